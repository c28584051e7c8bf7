#pragma once

#include "Castka.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// A bank statement read into movements, whatever format it came in. Every
// reader takes the file's bytes and returns the movements, or the first
// fault as a Czech message naming the line.
namespace Vypis {

enum class Format
{
    Neznamy,
    Gpc, // ABO: "074" header, one "075" line per movement
    Csv,
    Ofx, // 1.x SGML and 2.x XML
    Qif,
};
QString nazev(Format f); // "GPC", "CSV", ...

// The longest description an account movement holds (POPIS C(50)).
constexpr int kDelkaPopisu = 50;

struct Polozka
{
    int radek = 0; // line of the file it came from (1-based), 0 when unknown
    QDate datum;
    Castka castka;
    QString protiucet; // counterparty account with "/bank code" where known
    QString vs, ks, ss;
    QString zprava;  // the bank's message or the payee
    QString idBanky; // the bank's own transaction identifier, empty when the format has none
    QString poznamka;

    // Counterparty account, "VS " + variable symbol and the message, joined
    // by ", "; a text longer than a movement holds ends in "…" at its limit.
    QString popis() const;
    // Everything that does not go into the description: the full text when
    // it had to be shortened, the other symbols, the bank's id, the note.
    QString zbytek() const;
};

struct Vysledek
{
    Format format = Format::Neznamy;
    QString ucet; // the statement's own account number, when it names one
    QList<Polozka> polozky;
    QString chyba; // empty: read whole
    bool ok() const { return chyba.isEmpty(); }
};

// The format from the content, never from the file name.
Format rozpoznej(const QByteArray& data);

// "řádek N: " + co.
QString naRadku(int radek, const QString& co);

// Text of a file that is UTF-8 (with or without a byte-order mark) or
// otherwise Windows-1250.
enum class Kodovani
{
    Utf8,
    Cp1250,
};
Kodovani odhadniKodovani(const QByteArray& data);
QString dekoduj(const QByteArray& data, Kodovani k);
// The lines without their ends (CRLF, LF or CR), a last line without an end included.
QList<QByteArray> radky(const QByteArray& data);

// Dates as the banks write them: d.M.yyyy, d.M.yy, yyyy-MM-dd, d/M/yyyy,
// yyyyMMdd; nothing for a date that does not exist.
std::optional<QDate> ctiDatum(QStringView text);
// An amount with the given decimal mark; blanks and the other mark used as
// thousands separators are left out; at most two decimal places. Nothing
// (and *chyba) otherwise.
std::optional<Castka> ctiCastku(QStringView text, QChar desetinna, QString* chyba = nullptr);

// Account numbers compared as the digits of prefix and number, without the
// bank code, separators and leading zeros: "0000192000145399" (the GPC
// header's 16 digits) and "19-2000145399/0800" are the same account,
// "2000145399" and "19-2000145399/0800" are not.
bool stejnyUcet(const QString& a, const QString& b);

Vysledek ctiGpc(const QByteArray& data);
Vysledek ctiQif(const QByteArray& data);
// OFX through libofx; the file must be complete (its closing </OFX>).
Vysledek ctiOfx(const QByteArray& data);

} // namespace Vypis
