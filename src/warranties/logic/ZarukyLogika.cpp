/*
 * Turns the text held by the warranty dialogs into checked table writes, filters and day counts. A
 * record passes overZaznam() before ulozZaznam(), which parses the same text again and posts it;
 * nactiZaznam() leads back from the table to text. Filter input passes lzeVybrat() and then
 * sestavVyber(), while the home-page reminder builds its own filter on the end of warranty. The
 * functions keep no changing state between calls, and repair n sits at index n - 1 of the arrays.
 */
#include "ZarukyLogika.h"

#include "Dataset.h"
#include "Formaty.h"
#include "Katalog.h"
#include "ZarukyData.h"

#include <QList>
#include <QSet>

namespace Zaruky {

namespace {

const QString kBez = QStringLiteral("bez výběru");

// An empty numeric field stays empty in the table; anything else is a number.
std::optional<Castka> cislo(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return Castka::cti(text.trimmed());
}

QString overCislo(const QString& text, const char* pole, const QString& popisek)
{
    return Katalog::overCislo(text, *Katalog::pole(Zaruky::pole(), pole), popisek);
}

QString overDatum(const QString& text, const QString& popisek)
{
    QString chyba;
    if (ctiDatum(text.trimmed(), &chyba).isValid())
        return {};
    // An invalid date for which ctiDatum() gives no reason is reported as not entered.
    return QStringLiteral("Pole „%1“ neobsahuje platné datum: %2")
        .arg(popisek, chyba.isEmpty() ? QStringLiteral("datum není zadáno.") : chyba);
}

// Empty text clears the field instead of storing zero, so an unknown price and a price of 0 stay
// different in the table.
bool zapisCislo(Dataset& z, const char* pole, const QString& text, DataError* error)
{
    const std::optional<Castka> c = cislo(text);
    return c ? z.setCastka(pole, *c, error) : z.clear(pole, error);
}

Kriterium::Porovnani porizovaciCena(const Kriteria& k)
{
    return {k.podleCeny, k.op, k.cena};
}

} // namespace

const char* polePopisuOpravy(int n)
{
    static const char* const pole[kOprav] = {"OP1N", "OP2N", "OP3N", "OP4N", "OP5N"};
    // Q_ASSERT checks nothing in release builds, so the caller must keep n in range, as the loops
    // below do by running from 1 to kOprav.
    Q_ASSERT(n >= 1 && n <= kOprav); // repairs are numbered 1..5
    return pole[n - 1];
}

// Looked up rather than built from n because of the irregular first name: n = 1 gives OPAC, n = 2
// gives OP2C.
const char* poleCenyOpravy(int n)
{
    // The first repair's cost has always been stored in OPAC, not OP1C.
    static const char* const pole[kOprav] = {"OPAC", "OP2C", "OP3C", "OP4C", "OP5C"};
    Q_ASSERT(n >= 1 && n <= kOprav); // repairs are numbered 1..5
    return pole[n - 1];
}

bool jeVyplnen(const Zaznam& z)
{
    // Tests only that there is text; whether the dates are real is left to overZaznam().
    return !z.datum.trimmed().isEmpty() && !z.nazev.isEmpty() && !z.zaruka.trimmed().isEmpty();
}

QString overZaznam(const Zaznam& z)
{
    // Each later check runs only while chyba is empty, so the user gets the first problem in the
    // order date, end of warranty, price, repairs.
    QString chyba = overDatum(z.datum, QStringLiteral("Pořízení"));
    if (chyba.isEmpty())
        chyba = overDatum(z.zaruka, QStringLiteral("Záruka"));
    if (chyba.isEmpty())
        chyba = overCislo(z.cena, "CENA", QStringLiteral("Částka"));
    for (int n = 1; n <= kOprav && chyba.isEmpty(); ++n)
        chyba = overCislo(z.opravaCena[n - 1], poleCenyOpravy(n), QStringLiteral("Cena opravy č. %1").arg(n));
    return chyba;
}

bool ulozZaznam(Dataset& z, const Zaznam& zaznam, DataError* error)
{
    Q_ASSERT(overZaznam(zaznam).isEmpty()); // the dialogs refuse a bad record before this
    // The chain stops at the first failing field, so error describes that one. Fields set before
    // it stay in the unposted record, which the caller has to cancel or save again.
    if (!z.setDate("DATUM", ctiDatum(zaznam.datum.trimmed()), error) ||
        !z.setDate("ZARUKA", ctiDatum(zaznam.zaruka.trimmed()), error) || !z.setText("NAZEV", zaznam.nazev, error) ||
        !z.setText("ULOZENI", zaznam.ulozeni, error) || !zapisCislo(z, "CENA", zaznam.cena, error))
        return false;
    for (int n = 1; n <= kOprav; ++n) {
        if (!z.setText(polePopisuOpravy(n), zaznam.opravaPopis[n - 1], error) ||
            !zapisCislo(z, poleCenyOpravy(n), zaznam.opravaCena[n - 1], error))
            return false;
    }
    return z.post(error);
}

Zaznam nactiZaznam(const Dataset& z)
{
    Zaznam out;
    // Dates become short text here, and ulozZaznam() reads them back with ctiDatum().
    out.datum = kratkeDatum(z.date("DATUM"));
    out.zaruka = kratkeDatum(z.date("ZARUKA"));
    out.nazev = z.text("NAZEV");
    out.cena = z.text("CENA");
    out.ulozeni = z.text("ULOZENI");
    for (int n = 1; n <= kOprav; ++n) {
        out.opravaPopis[n - 1] = z.text(polePopisuOpravy(n));
        out.opravaCena[n - 1] = z.text(poleCenyOpravy(n));
    }
    return out;
}

QStringList ruzneHodnoty(Dataset& z1, QByteArrayView pole, DataError* error)
{
    QStringList out;
    if (!z1.open(error))
        return out;
    z1.clearFilter();
    const QStringList serazene = z1.ruzneHodnoty(pole, error);
    // Closed before the result is looked at, so the cursor does not stay open after a failed read.
    z1.close();
    // "Pračka", "pračka", "Pračka" may follow each other in the text order.
    QSet<QString> pridane;
    // The set compares exactly and the list keeps the order of first appearance: the three values
    // above give "Pračka", "pračka".
    for (const QString& h : serazene) {
        if (!pridane.contains(h)) {
            out.append(h);
            pridane.insert(h);
        }
    }
    return out;
}

std::optional<int> zbyvaDni(const QDate& zaruka, const QDate& dnes)
{
    // The comparison is strict, so the last day itself still counts and gives 0 rather than
    // nothing.
    if (!zaruka.isValid() || dnes > zaruka)
        return std::nullopt;
    return rozdilDnu(zaruka, dnes);
}

QString zbyvaText(const QDate& zaruka, const QDate& dnes)
{
    const std::optional<int> dni = zbyvaDni(zaruka, dnes);
    return dni ? QString::number(*dni) : QString();
}

// --- Filter ---

bool lzeVybrat(const Kriteria& k)
{
    if (!k.podleData && !k.podleCeny && !k.podleTextu)
        return false;
    const Kriterium::Obdobi datum = Kriterium::zTextu(k);
    // Only the years of the list: a purchase year is chosen, not typed freely.
    if (!Kriterium::jeUplne(datum) ||
        (datum.vybrano && datum.volba == Kriterium::Obdobi::Volba::Rok && !Kriterium::rokZeSeznamu(datum)))
        return false;
    // Only completeness is tested; a price that is not a number is found later, in sestavVyber().
    return Kriterium::jeUplne(porizovaciCena(k)) && (!k.podleTextu || !k.text.isEmpty());
}

std::optional<Vyber> sestavVyber(const Kriteria& k, QString* chyba)
{
    // An incomplete choice gives nothing and leaves *chyba untouched, unlike a bad price, so a
    // caller that wants a message should ask lzeVybrat() first.
    if (!lzeVybrat(k))
        return std::nullopt;
    const Kriterium::Obdobi datum = Kriterium::zTextu(k);
    const Kriterium::Porovnani porovnani = porizovaciCena(k);
    const std::optional<Filter> podleCeny = Kriterium::filtr(porovnani, "CENA");
    if (!podleCeny) {
        if (chyba)
            *chyba = QStringLiteral("Pole „Částka“ neobsahuje číslo: „%1“.").arg(k.cena.trimmed());
        return std::nullopt;
    }
    Vyber v;
    // One line each for date, description, price and end of warranty. The last keeps its default
    // here, as this filter has no such criterion.
    v.popis = QStringList{kBez, kBez, kBez, kBez};
    // The date and price parts are added even when unticked, because their criteria carry the
    // ticked flag into Kriterium::filtr(). The text has no such flag and joins only when ticked.
    QList<Filter> casti{Kriterium::filtr(datum, "DATUM")};
    if (k.podleData)
        v.popis[0] = Kriterium::popisVyberu(datum); // the dates as the page writes them
    if (k.podleTextu) {
        casti << Filter::equal("NAZEV", k.text);
        v.popis[1] = k.text;
    }
    casti << *podleCeny;
    if (k.podleCeny)
        v.popis[2] = Kriterium::popis(porovnani, QStringLiteral("Kč"));
    v.filtr = Filter::all(casti);
    return v;
}

// --- Reminder on the home page ---

Filter filtrKoncicich(const QDate& dnes)
{
    // Both bounds count: for 1 March the filter runs to 31 March.
    return Filter::between("ZARUKA", dnes, dnes.addDays(kDniPredKoncem));
}

Vyber vyberKoncicich(const QDate& dnes)
{
    Vyber v;
    v.filtr = filtrKoncicich(dnes);
    // The text states the same bounds as filtrKoncicich(), so the two must change together. The 30
    // in kOznameni is written out and does not follow kDniPredKoncem.
    v.popis = QStringList{
        kBez, kBez, kBez,
        QStringLiteral("končí do %1 dnů (od %2 do %3)")
            .arg(QString::number(kDniPredKoncem), kratkeDatum(dnes), kratkeDatum(dnes.addDays(kDniPredKoncem)))};
    return v;
}

std::optional<int> pocetKoncicich(const QString& dataFolder, const QDate& dnes, DataError* error)
{
    // A cursor of its own, so the page's filter, order and position stay as they are.
    Dataset z(QStringLiteral("ZarukyKonci"), Zaruky::kSoubor);
    z.setFolder(dataFolder);
    if (!z.open(error))
        return std::nullopt;
    // Stays empty when the filter cannot be set, which tells a table error from a count of 0; the
    // cursor is closed either way.
    std::optional<int> pocet;
    if (z.setFilter(filtrKoncicich(dnes), error))
        pocet = z.recordCount();
    z.close();
    return pocet;
}

} // namespace Zaruky
