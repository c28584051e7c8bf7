#include "Sifra.h"

#include "Cp1250.h"

#include <nettle/blowfish.h>
#include <nettle/cfb.h>
#include <nettle/sha1.h>

#include <array>

namespace Sifra {

namespace {

constexpr char kAbeceda[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of a significant Base64 character. Stored texts were read by a
// decoder that took anything it did not know as "/", so we do the same.
quint32 hodnota(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return u - u'A';
    if (u >= u'a' && u <= u'z')
        return 26 + (u - u'a');
    if (u >= u'0' && u <= u'9')
        return 52 + (u - u'0');
    if (u == u'+')
        return 62;
    return 63;
}

using Blok = std::array<unsigned char, BLOWFISH_BLOCK_SIZE>;

// 8-bit cipher feedback (nettle's): each byte is XORed with the first byte of
// the enciphered shift register, and the cipher byte is shifted in. The
// register starts as the encipherment of eight 0xFF bytes.
QByteArray cfb8(QByteArrayView data, const QString& fraze, bool sifrovat)
{
    const QByteArray k = klic(fraze);
    blowfish_ctx ctx;
    // The return value only flags a weak key; the schedule is complete either way.
    blowfish_set_key(&ctx, size_t(k.size()), reinterpret_cast<const uint8_t*>(k.constData()));
    Blok iv;
    iv.fill(0xFF);
    blowfish_encrypt(&ctx, BLOWFISH_BLOCK_SIZE, iv.data(), iv.data());
    QByteArray out(data.size(), Qt::Uninitialized);
    auto* cil = reinterpret_cast<uint8_t*>(out.data());
    const auto* zdroj = reinterpret_cast<const uint8_t*>(data.data());
    auto* sifra = reinterpret_cast<nettle_cipher_func*>(blowfish_encrypt);
    if (sifrovat)
        cfb8_encrypt(&ctx, sifra, BLOWFISH_BLOCK_SIZE, iv.data(), size_t(data.size()), cil, zdroj);
    else
        cfb8_decrypt(&ctx, sifra, BLOWFISH_BLOCK_SIZE, iv.data(), size_t(data.size()), cil, zdroj);
    return out;
}

} // namespace

Blowfish::Blowfish(QByteArrayView key) : m_ctx(std::make_unique<blowfish_ctx>())
{
    Q_ASSERT(key.size() >= 1 && key.size() <= BLOWFISH_MAX_KEY_SIZE); // klic() gives 20 bytes
    // The return value only flags a weak key; the schedule is complete either way.
    blowfish_set_key(m_ctx.get(), size_t(key.size()), reinterpret_cast<const uint8_t*>(key.data()));
}

Blowfish::~Blowfish() = default;

void Blowfish::encrypt(const unsigned char* in, unsigned char* out) const
{
    blowfish_encrypt(m_ctx.get(), BLOWFISH_BLOCK_SIZE, out, in);
}

QByteArray Blowfish::encrypt(QByteArrayView block) const
{
    Q_ASSERT(block.size() == BLOWFISH_BLOCK_SIZE); // one block, no padding
    QByteArray out(BLOWFISH_BLOCK_SIZE, Qt::Uninitialized);
    encrypt(reinterpret_cast<const unsigned char*>(block.data()), reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

QByteArray klic(const QString& fraze)
{
    const QByteArray bajty = Cp1250::encode(fraze);
    sha1_ctx ctx;
    sha1_init(&ctx);
    sha1_update(&ctx, size_t(bajty.size()), reinterpret_cast<const uint8_t*>(bajty.constData()));
    QByteArray digest(SHA1_DIGEST_SIZE, Qt::Uninitialized);
    sha1_digest(&ctx, SHA1_DIGEST_SIZE, reinterpret_cast<uint8_t*>(digest.data()));
    return digest;
}

QByteArray zasifrujBajty(QByteArrayView data, const QString& fraze)
{
    return cfb8(data, fraze, true);
}

QByteArray desifrujBajty(QByteArrayView data, const QString& fraze)
{
    return cfb8(data, fraze, false);
}

QString base64(QByteArrayView data)
{
    QString out;
    out.reserve((data.size() + 2) / 3 * 4);
    qsizetype i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        const quint32 v = quint32(quint8(data[i])) << 16 | quint32(quint8(data[i + 1])) << 8 | quint8(data[i + 2]);
        out += QLatin1Char(kAbeceda[v >> 18]);
        out += QLatin1Char(kAbeceda[(v >> 12) & 63]);
        out += QLatin1Char(kAbeceda[(v >> 6) & 63]);
        out += QLatin1Char(kAbeceda[v & 63]);
    }
    const qsizetype zbytek = data.size() - i;
    if (zbytek == 1) {
        const quint32 v = quint32(quint8(data[i])) << 16;
        out += QLatin1Char(kAbeceda[v >> 18]);
        out += QLatin1Char(kAbeceda[(v >> 12) & 63]);
        out += QLatin1String("==");
    } else if (zbytek == 2) {
        const quint32 v = quint32(quint8(data[i])) << 16 | quint32(quint8(data[i + 1])) << 8;
        out += QLatin1Char(kAbeceda[v >> 18]);
        out += QLatin1Char(kAbeceda[(v >> 12) & 63]);
        out += QLatin1Char(kAbeceda[(v >> 6) & 63]);
        out += QLatin1Char('=');
    }
    return out;
}

std::optional<QByteArray> zBase64(QStringView text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    qsizetype vyplne = 0;
    while (vyplne < 2 && vyplne < text.size() && text[text.size() - 1 - vyplne] == u'=')
        ++vyplne;
    const qsizetype vyznamne = text.size() - vyplne;

    QByteArray out;
    out.reserve(text.size() / 4 * 3);
    quint32 bity = 0; // not yet written, in the low `pocet` bits
    int pocet = 0;
    for (qsizetype i = 0; i < vyznamne; ++i) {
        bity = (bity << 6) | hodnota(text[i]);
        pocet += 6;
        if (pocet >= 8) {
            pocet -= 8;
            out.append(static_cast<char>((bity >> pocet) & 0xFF));
            bity &= (1u << pocet) - 1;
        }
    }
    // Whatever is left in `bity` are the unused low bits of the last character.
    return out;
}

QString zasifruj(const QString& heslo, const QString& fraze)
{
    return base64(zasifrujBajty(Cp1250::encode(heslo), fraze));
}

std::optional<QString> desifruj(const QString& heslo, const QString& fraze, QString* chyba)
{
    const std::optional<QByteArray> sifra = zBase64(heslo);
    if (!sifra) {
        if (chyba)
            *chyba = kChybaBase64;
        return std::nullopt;
    }
    return Cp1250::decode(desifrujBajty(*sifra, fraze));
}

} // namespace Sifra
