/*
 * Turns a parsed bank statement into finished table records, marks those the account already
 * holds, and posts the ticked ones. cti picks the parser by the data's format, nahled encodes each
 * movement into a RadekNahledu, and importuj posts those same bytes without encoding them again.
 * The id file beside the table ties one import to the next: importuj appends to it and nahled
 * reads it. The ticks are matched to the preview rows by index, so both lists must keep the same
 * order.
 */
#include "UctyImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cstring>

#include "Cp1250.h"
#include "Dataset.h"
#include "Nastaveni.h"

namespace Ucty {

namespace {

const QString kSekce = QStringLiteral("Vypisy");

// Date, amount and the description's stored bytes without their padding:
// no text is decoded for the 100,000 movements of a large account.
QByteArray klic(qint64 den, Castka castka, const char* popis, int delka)
{
    // Padding is cut so that fields differing only in it give the same key: "NAJEM" in an 8-byte
    // field leaves 5 bytes and makes a 21-byte key.
    while (delka > 0 && (popis[delka - 1] == ' ' || popis[delka - 1] == '\0'))
        --delka;
    // Day and amount take a fixed 16 bytes, so the description can follow without a separator. The
    // numbers stay in the machine's byte order, which is enough for keys compared only in memory.
    QByteArray k(16 + delka, Qt::Uninitialized);
    const qint64 c = castka.desetitisiciny();
    std::memcpy(k.data(), &den, 8);
    std::memcpy(k.data() + 8, &c, 8);
    std::memcpy(k.data() + 16, popis, delka);
    return k;
}

using DenCastka = QPair<qint64, qint64>;

QSet<QString> znamaId(const DbfTable& t)
{
    QSet<QString> out;
    // A table without a path or a file that cannot be opened counts as no known ids; the preview
    // then goes by date, amount and description alone.
    QFile f(souborIdBanky(t));
    if (f.fileName().isEmpty() || !f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& r : f.readAll().split('\n')) {
        // Trimming also drops a carriage return, and the empty piece after the last newline is
        // skipped below.
        const QString id = QString::fromUtf8(r).trimmed();
        if (!id.isEmpty())
            out.insert(id);
    }
    return out;
}

} // namespace

QString souborIdBanky(const DbfTable& t)
{
    if (t.path().isEmpty())
        return {};
    const QFileInfo tabulka(t.path());
    // Only the last suffix is replaced, so "a.b.dbf" gives "a.b.vid".
    return tabulka.dir().filePath(tabulka.completeBaseName() + QStringLiteral(".vid"));
}

// Works in three steps: encode the whole statement, count the matching stored movements, then use
// those counts up in two passes. With two identical stored movements and three such lines without
// ids, the first two are marked and the third is not.
std::optional<QList<RadekNahledu>> nahled(const Dataset& u1, const QList<Vypis::Polozka>& polozky, QString* chyba)
{
    Q_ASSERT(u1.isOpen()); // the page shows an account
    const DbfTable& t = *u1.table();
    const int iDatum = t.fieldIndex("DATUM"), iCastka = t.fieldIndex("CASTKA"), iPopis = t.fieldIndex("POPIS");
    if (iDatum < 0 || iCastka < 0 || iPopis < 0) {
        if (chyba)
            *chyba = QStringLiteral("„%1“: tabulka účtu nemá pole DATUM, CASTKA a POPIS.").arg(t.fileName());
        return std::nullopt;
    }
    const DbfField& fDatum = t.fields()[iDatum];
    const DbfField& fCastka = t.fields()[iCastka];
    const DbfField& fPopis = t.fields()[iPopis];

    QList<RadekNahledu> out;
    QList<QByteArray> klice;
    out.reserve(polozky.size());
    klice.reserve(polozky.size());
    // Every record starts as a copy of the blank one, so fields the statement does not supply keep
    // their blank bytes.
    const QByteArray prazdny = t.blankRecord();
    for (const Vypis::Polozka& p : polozky) {
        RadekNahledu r;
        r.polozka = p;
        r.zbytek = p.zbytek();
        r.zaznam = prazdny;
        char* z = r.zaznam.data();
        // One value that does not fit ends the whole preview, so no line is dropped silently.
        if (!DbfTable::formatCastka(p.castka, fCastka, z + fCastka.offset)) {
            if (chyba)
                *chyba = Vypis::naRadku(p.radek, QStringLiteral("částka %1 se do pole CASTKA (%2 míst) nevejde.")
                                                     .arg(p.castka.text())
                                                     .arg(fCastka.length));
            return std::nullopt;
        }
        if (!DbfTable::formatDate(p.datum, fDatum, z + fDatum.offset) || !p.datum.isValid()) {
            if (chyba)
                *chyba = Vypis::naRadku(p.radek, QStringLiteral("datum nelze uložit."));
            return std::nullopt;
        }
        // CP1250 has one byte per character, so a text cut to the field's length in characters
        // also fits it in bytes.
        Cp1250::encodeInto(p.popis().left(fPopis.length), z + fPopis.offset, fPopis.length);
        // Read back from the encoded bytes, so the preview shows the text as cut and converted.
        r.popis = DbfTable::fieldText(fPopis, z + fPopis.offset);
        // The key comes from the encoded bytes, not the statement's text, because it is compared
        // with bytes stored in the table.
        klice << klic(p.datum.toJulianDay(), p.castka, z + fPopis.offset, fPopis.length);
        out << r;
    }

    // The account's movements counted by date and amount, and by date, amount
    // and description, only where the statement has that date and amount: a
    // look-up per stored movement in a table of the statement's size.
    QHash<DenCastka, int> drzeneDny;
    drzeneDny.reserve(out.size());
    // A zero entry means only that the statement has this date and amount; it lets the scan below
    // skip other movements before building a key.
    for (const RadekNahledu& r : std::as_const(out))
        drzeneDny.insert({r.polozka.datum.toJulianDay(), r.polozka.castka.desetitisiciny()}, 0);
    QHash<QByteArray, int> drzene;
    drzene.reserve(out.size());
    u1.forEachRow([&](int row) {
        const char* r = t.record(row);
        const QDate d = DbfTable::parseDate(r + fDatum.offset, fDatum.length);
        // An unreadable stored amount counts as 0, and an invalid date below as day 0.
        const Castka c = DbfTable::parseCastka(r + fCastka.offset, fCastka.length).value_or(Castka());
        const qint64 den = d.isValid() ? d.toJulianDay() : 0;
        const auto it = drzeneDny.find({den, c.desetitisiciny()});
        if (it == drzeneDny.end())
            return;
        ++it.value();
        ++drzene[klic(den, c, r + fPopis.offset, fPopis.length)];
    });
    const QSet<QString> ulozenaId = znamaId(t);

    // Each stored movement marks one movement of the statement. Those the
    // bank's id names go first, so a twin of a known movement (the same day,
    // amount and text, another id) is not taken for it.
    const auto ubrat = [&](qsizetype i) {
        // Takes one stored movement out of both counts. The full count drops only where the text
        // still matches, so the count by day and amount has the last word. Say one movement "A" is
        // stored, and the statement has a known id with text "B" and a line "A" without id, all of
        // one day and amount: the first takes the day count from 1 to 0, the "A" count stays 1,
        // and the second line is still refused here and left unmarked.
        const RadekNahledu& r = out[i];
        auto den = drzeneDny.find({r.polozka.datum.toJulianDay(), r.polozka.castka.desetitisiciny()});
        if (den == drzeneDny.end() || den.value() == 0)
            return false;
        --den.value();
        auto cely = drzene.find(klice[i]);
        if (cely != drzene.end() && cely.value() > 0)
            --cely.value();
        return true;
    };
    QSet<QString> idVypisu;
    idVypisu.reserve(out.size());
    for (qsizetype i = 0; i < out.size(); ++i) {
        RadekNahledu& r = out[i];
        const QString& id = r.polozka.idBanky;
        if (id.isEmpty())
            continue;
        // A repeated id is marked without ubrat, so it uses up no stored movement.
        if (idVypisu.contains(id))
            r.duplicita = true; // the statement repeats it
        else if (ulozenaId.contains(id))
            r.duplicita = ubrat(i); // imported before and still there, its text perhaps edited since
        idVypisu.insert(id);
    }
    for (qsizetype i = 0; i < out.size(); ++i) {
        RadekNahledu& r = out[i];
        // A known id still unmarked after the first pass found no stored movement left for it; it
        // stays unmarked rather than being matched by text.
        if (r.duplicita || (!r.polozka.idBanky.isEmpty() && ulozenaId.contains(r.polozka.idBanky)))
            continue;
        // Typed by hand, or imported from a format without ids.
        auto it = drzene.find(klice[i]);
        if (it != drzene.end() && it.value() > 0)
            r.duplicita = ubrat(i);
    }
    return out;
}

Spoje::Vysledek importuj(const QString& slozkaDat, Dataset& u1, const QList<RadekNahledu>& radky,
                         const QList<bool>& zaskrtnute)
{
    QList<QByteArray> zaznamy;
    // value(i) gives false past the end of the list, so rows without a tick entry are left out.
    for (qsizetype i = 0; i < radky.size(); ++i)
        if (zaskrtnute.value(i))
            zaznamy << radky[i].zaznam;
    Spoje::Vysledek v = Spoje::pridejVse(slozkaDat, u1, zaznamy);
    // Ids are written only once the records are in; a refused import leaves the id file as it was.
    if (v.stav != Spoje::Stav::Hotovo)
        return v;
    QByteArray id;
    for (qsizetype i = 0; i < radky.size(); ++i) {
        if (zaskrtnute.value(i) && !radky[i].polozka.idBanky.isEmpty())
            id += radky[i].polozka.idBanky.simplified().toUtf8() + '\n';
    }
    const QString soubor = souborIdBanky(*u1.table());
    if (id.isEmpty() || soubor.isEmpty())
        return v;
    QFile f(soubor);
    // Append keeps the ids of earlier imports, and flush brings a failed buffered write to light
    // here, while it can still be reported.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write(id) != id.size() || !f.flush())
        v.chyba = DataError{DataError::WriteFailed,
                            QStringLiteral("Pohyby jsou importovány, ale „%1“ (identifikátory pohybů banky) nelze "
                                           "zapsat (%2); při dalším importu se pohyby poznají jen podle data, částky "
                                           "a popisu.")
                                .arg(QFileInfo(soubor).fileName(), f.errorString())};
    return v;
}

QString jinyUcet(const QString& vypis, const QString& ucet)
{
    if (vypis.isEmpty() || Vypis::stejnyUcet(vypis, ucet))
        return {};
    return QStringLiteral("Výpis je z účtu %1, vybraný účet je %2. Opravdu chcete pohyby importovat do účtu %2?")
        .arg(vypis, ucet);
}

std::optional<Vypis::MapovaniCsv> mapovaniUctu(const QString& cislo)
{
    // The account number is itself the key within the section; ulozMapovani must write under the
    // same one.
    const QString t = Nastaveni::ctiText(kSekce, cislo, QString());
    if (t.isEmpty())
        return std::nullopt;
    return Vypis::MapovaniCsv::zTextu(t);
}

bool ulozMapovani(const QString& cislo, const Vypis::MapovaniCsv& m, DataError* error)
{
    return Nastaveni::zapisText(kSekce, cislo, m.text(), error);
}

Vypis::Vysledek cti(const QByteArray& data, const Vypis::MapovaniCsv& csv)
{
    // There is no default branch, so a compiler can warn when a new format has no case here.
    switch (Vypis::rozpoznej(data)) {
    case Vypis::Format::Gpc:
        return Vypis::ctiGpc(data);
    case Vypis::Format::Ofx:
        return Vypis::ctiOfx(data);
    case Vypis::Format::Qif:
        return Vypis::ctiQif(data);
    case Vypis::Format::Csv:
        return Vypis::ctiCsv(data, csv);
    case Vypis::Format::Neznamy:
        break;
    }
    Vypis::Vysledek v;
    v.chyba = QStringLiteral("Soubor není bankovní výpis ve známém formátu (GPC, CSV, OFX, QIF).");
    return v;
}

} // namespace Ucty
