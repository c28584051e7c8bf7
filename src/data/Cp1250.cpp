/*
 * Converts text between code page bytes and UTF-16 and lower-cases bytes, all by table lookup.
 * Only the upper half of the code page is written out; the reverse and lower-case tables are
 * derived from it on first use, so a change to kHigh reaches both directions.
 */
#include "Cp1250.h"

#include <array>

namespace {

// Bytes 0x80..0xFF; 0x00..0x7F are ASCII.
constexpr char16_t kHigh[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// fromUnicode has an entry for each 16-bit code unit, so lookups need no bounds check. A character
// outside the basic plane arrives as two surrogates without a byte and encodes as two question
// marks.
struct Tables
{
    std::array<unsigned char, 65536> fromUnicode{}; // 0 = no byte (except U+0000)
    std::array<unsigned char, 256> lower{};
};

Tables makeTables()
{
    Tables t;
    for (int b = 0; b < 128; ++b)
        t.fromUnicode[b] = static_cast<unsigned char>(b);
    for (int i = 0; i < 128; ++i)
        t.fromUnicode[kHigh[i]] = static_cast<unsigned char>(0x80 + i);
    // Must follow both loops above, since the lower-case character is turned back into a byte
    // through the finished fromUnicode.
    for (int b = 0; b < 256; ++b) {
        const char16_t u = b < 128 ? char16_t(b) : kHigh[b - 128];
        const char16_t l = QChar(u).toLower().unicode();
        const unsigned char lb = t.fromUnicode[l];
        // A byte whose lower-case character is not in the code page stays as it is; the test for l
        // == 0 lets the real zero byte through.
        t.lower[b] = (lb != 0 || l == 0) ? lb : static_cast<unsigned char>(b);
    }
    return t;
}

const Tables& tables()
{
    // Built on the first call; C++ makes other threads wait until the initialization is done.
    static const Tables t = makeTables();
    return t;
}

} // namespace

namespace Cp1250 {

QString decode(const char* data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        // char may be signed, and a byte above 0x7F would then be negative and give a wrong index.
        const auto b = static_cast<unsigned char>(data[i]);
        d[i] = b < 0x80 ? QChar(char16_t(b)) : QChar(kHigh[b - 0x80]);
    }
    return out;
}

bool encodeInto(const QString& text, char* out, qsizetype size)
{
    const auto& map = tables().fromUnicode;
    bool ok = true;
    // Handles the shorter of the two lengths. Text beyond size is dropped without affecting the
    // result, and the rest of a longer buffer is left untouched, so the caller must fill it.
    const qsizetype n = qMin(size, text.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text.at(i).unicode();
        const unsigned char b = map[u];
        if (b == 0 && u != 0) {
            out[i] = '?';
            ok = false;
        } else {
            out[i] = static_cast<char>(b);
        }
    }
    return ok;
}

QByteArray encode(const QString& text)
{
    // One byte for each UTF-16 unit, so the sizes match. The result of encodeInto is ignored here;
    // call representable first where a loss matters.
    QByteArray out(text.size(), Qt::Uninitialized);
    encodeInto(text, out.data(), out.size());
    return out;
}

bool representable(const QString& text)
{
    const auto& map = tables().fromUnicode;
    for (QChar c : text)
        if (map[c.unicode()] == 0 && c.unicode() != 0)
            return false;
    return true;
}

char toLower(char byte)
{
    return static_cast<char>(tables().lower[static_cast<unsigned char>(byte)]);
}

QByteArray toLower(const QByteArray& bytes)
{
    QByteArray out = bytes;
    // The non-const loop detaches the copy from the shared data, so the caller's array is not
    // changed.
    for (char& c : out)
        c = toLower(c);
    return out;
}

} // namespace Cp1250
