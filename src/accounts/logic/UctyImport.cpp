#include "UctyImport.h"

#include <QHash>
#include <QSet>

#include "Cp1250.h"
#include "Dataset.h"
#include "Nastaveni.h"

namespace Ucty {

namespace {

const QString kSekce = QStringLiteral("Vypisy");

QString klic(qint64 den, Castka castka, const QString& popis)
{
    return QString::number(den) + QLatin1Char('|') + QString::number(castka.desetitisiciny()) + QLatin1Char('|') +
           popis;
}

} // namespace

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

    QHash<QString, int> drzene;
    drzene.reserve(t.physicalCount());
    u1.forEachRow([&](int row) {
        const char* r = t.record(row);
        const QDate d = DbfTable::parseDate(r + fDatum.offset, fDatum.length);
        const Castka c = DbfTable::parseCastka(r + fCastka.offset, fCastka.length).value_or(Castka());
        ++drzene[klic(d.isValid() ? d.toJulianDay() : 0, c, DbfTable::fieldText(fPopis, r + fPopis.offset))];
    });

    QList<RadekNahledu> out;
    out.reserve(polozky.size());
    QSet<QString> idBanky;
    const QByteArray prazdny = t.blankRecord();
    for (const Vypis::Polozka& p : polozky) {
        RadekNahledu r;
        r.polozka = p;
        r.zbytek = p.zbytek();
        r.zaznam = prazdny;
        char* z = r.zaznam.data();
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
        Cp1250::encodeInto(p.popis().left(fPopis.length), z + fPopis.offset, fPopis.length);
        r.popis = DbfTable::fieldText(fPopis, z + fPopis.offset);
        if (!p.idBanky.isEmpty()) {
            if (idBanky.contains(p.idBanky))
                r.duplicita = true;
            idBanky.insert(p.idBanky);
        }
        if (!r.duplicita) {
            auto it = drzene.find(klic(p.datum.toJulianDay(), p.castka, r.popis));
            if (it != drzene.end() && it.value() > 0) {
                --it.value();
                r.duplicita = true;
            }
        }
        out << r;
    }
    return out;
}

Spoje::Vysledek importuj(const QString& slozkaDat, Dataset& u1, const QList<RadekNahledu>& radky,
                         const QList<bool>& zaskrtnute)
{
    QList<QByteArray> zaznamy;
    for (qsizetype i = 0; i < radky.size(); ++i)
        if (zaskrtnute.value(i))
            zaznamy << radky[i].zaznam;
    return Spoje::pridejVse(slozkaDat, u1, zaznamy);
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
