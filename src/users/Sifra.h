#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

struct blowfish_ctx;

// The stored form of a password in HESLO of the users table.
//
// HESLO = Base64(CFB-8 over the password's Windows-1250 bytes), one cipher
// byte per password byte. The Blowfish key is the SHA-1 digest (all 20
// bytes) of the passphrase's Windows-1250 bytes; the vector is the Blowfish
// encryption of eight 0xFF bytes. The vector is fixed, so one password always
// gives one text: the login deciphers HESLO and compares it with what was
// typed. Tables written under one passphrase are read only under the same one.
namespace Sifra {

// Base64 of 189 bytes is 252 characters; 190 bytes would need 256 and HESLO
// holds 254.
inline constexpr int kNejdelsiHeslo = 189;

// The error of a HESLO whose length is not a multiple of 4.
inline const QString kChybaBase64 = QStringLiteral("Base64: Incorrect string format");

// Blowfish (64-bit blocks, big-endian halves) under one key.
class Blowfish
{
public:
    // key: 1 to 56 bytes. Weak keys are used like any other: stored tables
    // were written with whatever key the passphrase gave.
    explicit Blowfish(QByteArrayView key);
    ~Blowfish();
    Blowfish(const Blowfish&) = delete;
    Blowfish& operator=(const Blowfish&) = delete;

    // Encrypts one 8-byte block.
    QByteArray encrypt(QByteArrayView block) const;
    void encrypt(const unsigned char* in, unsigned char* out) const; // 8 bytes each

private:
    std::unique_ptr<blowfish_ctx> m_ctx;
};

// SHA-1 of the passphrase's Windows-1250 bytes: the 20-byte Blowfish key.
QByteArray klic(const QString& fraze);

// CFB-8 under the passphrase's key, starting from the fixed vector. The output
// has as many bytes as the input.
QByteArray zasifrujBajty(QByteArrayView data, const QString& fraze);
QByteArray desifrujBajty(QByteArrayView data, const QString& fraze);

// Base64 of RFC 4648 with "=" padding.
QString base64(QByteArrayView data);
// Decodes leniently, the way stored HESLO values are read: only a length that
// is not a multiple of 4 fails (nothing returned). "=" counts as padding only
// at the end of the text (at most two); any other character outside the
// alphabet decodes as 63, and the unused low bits of the last character are
// ignored.
std::optional<QByteArray> zBase64(QStringView text);

// The HESLO text of a password. Characters outside Windows-1250 become '?'
// and the text is not checked against the field's width: callers refuse
// such passwords first.
QString zasifruj(const QString& heslo, const QString& fraze);
// The password of a HESLO text. Nothing, and *chyba = kChybaBase64, when the
// text cannot be decoded. An empty text is the empty password.
std::optional<QString> desifruj(const QString& heslo, const QString& fraze, QString* chyba = nullptr);

} // namespace Sifra
