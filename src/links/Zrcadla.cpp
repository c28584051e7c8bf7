#include "Zrcadla.h"

#include <QFileInfo>

#include "Dataset.h"
#include "Filter.h"
#include "Katalog.h"
#include "Soubory.h"

namespace Zrcadla {

namespace {

QVariant castka(Castka c)
{
    return QVariant::fromValue(c);
}

bool jeAuto(Spoj s)
{
    return s == Spoj::PenezenkaAuto || s == Spoj::UcetAuto;
}

// The logbook column a cost goes to.
QByteArray sloupecNakladu(Naklad n)
{
    return n == Naklad::PohonneHmoty ? QByteArrayLiteral("CENA") : QByteArrayLiteral("OSTATNI_C");
}

// Description of a mirror in an account or the wallet, chosen by the
// source amount's sign.
QString popisPenezni(Spoj spoj, const Zdroj& z, Castka a)
{
    const bool prijem = a > Castka();
    switch (spoj) {
    case Spoj::PenezenkaUcet:
        return prijem ? kDotacePenezenky : kVkladZPenezenky;
    case Spoj::UcetPenezenka:
        return (prijem ? kDotaceUctu : kVkladZUctu) + z.cisloUctu;
    case Spoj::AutoPenezenka:
    case Spoj::AutoUcet:
        return kAutomobil + z.spz;
    case Spoj::PenezenkaAuto:
    case Spoj::UcetAuto:
        break;
    }
    return {};
}

Filter podminka(const Hodnoty& klic)
{
    QList<Filter> casti;
    for (const Pole& p : klic)
        casti << Filter::equal(p.jmeno, p.hodnota);
    return Filter::all(casti);
}

bool zapis(Dataset& d, const Hodnoty& hodnoty, DataError* error)
{
    for (const Pole& p : hodnoty)
        if (!d.setValue(p.jmeno, p.hodnota, error))
            return false;
    return true;
}

// Opens a dataset on the target in stored order.
bool otevri(Dataset& d, const QString& slozkaDat, const Cil& cil, DataError* error)
{
    d.setFolder(slozkaDat);
    d.setLayout(cil.pole);
    return d.open(error);
}

Stav over(const QString& slozkaDat, const QString& registr, const char* klic, const QString& hodnota, DataError* error)
{
    Dataset d(QStringLiteral("registr"), registr);
    d.setFolder(slozkaDat);
    if (!d.open(error))
        return Stav::Chyba;
    const bool nalezen = !hodnota.trimmed().isEmpty() && d.locate(klic, hodnota);
    d.close();
    return nalezen ? Stav::Existuje : Stav::Chybi;
}

// A register entry whose table file is gone is a table error, found before
// any mirror of the same confirmation is written.
// The message names the account or car as the windows do; the file follows.
bool tabulkaExistuje(const QString& slozkaDat, const QString& soubor, const QString& chybi, DataError* error)
{
    if (QFileInfo::exists(najdiSoubor(slozkaDat, soubor)))
        return true;
    return fail(error, DataError::NotFound, QStringLiteral("%1 (soubor „%2“ chybí).").arg(chybi, soubor));
}

QStringList klice(const QString& slozkaDat, const QString& registr, const char* klic, DataError* error)
{
    Dataset d(QStringLiteral("registr"), registr);
    d.setFolder(slozkaDat);
    if (!d.open(error))
        return {};
    const QStringList out = d.ruzneHodnoty(klic, error);
    d.close();
    return out;
}

} // namespace

std::optional<Castka> negace(const QString& castkaText)
{
    const std::optional<Castka> a = Castka::cti(castkaText);
    if (!a)
        return std::nullopt;
    if (*a > Castka())
        return Castka::cti(QString(QLatin1Char('-') + castkaText.trimmed()));
    QString t = castkaText;
    const qsizetype minus = t.indexOf(QLatin1Char('-'));
    if (minus >= 0)
        t.remove(minus, 1);
    return Castka::cti(t);
}

std::optional<Hodnoty> nove(Spoj spoj, const Zdroj& z, QString* chyba)
{
    const std::optional<Castka> a = Castka::cti(z.castka, chyba);
    // The logbook's own rule puts "-" before the cost; for a cost above
    // zero that is the negation, and a negative cost is negated rather than
    // written as "--5", which no table could hold.
    const std::optional<Castka> m = negace(z.castka);
    if (!a || !m)
        return std::nullopt;
    if (jeAuto(spoj)) {
        Hodnoty h;
        if (spoj == Spoj::PenezenkaAuto)
            h << Pole{"OSOBA", z.osoba};
        h << Pole{"DATUM", z.datum} << Pole{"DATUM_DO", z.datum} << Pole{sloupecNakladu(z.naklad), castka(*m)};
        if (z.naklad == Naklad::Ostatni)
            h << Pole{"OSTATNI", z.popis} << Pole{"POPIS", kDoplnitOstatni};
        else
            h << Pole{"POPIS", kDoplnitTankovani};
        return h;
    }
    Hodnoty h{{"DATUM", z.datum}, {"CASTKA", castka(*m)}, {"POPIS", popisPenezni(spoj, z, *a)}};
    if (spoj == Spoj::AutoPenezenka)
        h << Pole{"OSOBA", z.osoba};
    return h;
}

std::optional<Hodnoty> hledani(Spoj spoj, const Zdroj& z)
{
    const std::optional<Castka> m = negace(z.castka);
    if (!m)
        return std::nullopt;
    if (jeAuto(spoj))
        return Hodnoty{{"DATUM", z.datum}, {sloupecNakladu(z.naklad), castka(*m)}};
    Hodnoty h{{"DATUM", z.datum}, {"CASTKA", castka(*m)}};
    // The logbook's mirrors are told apart by their description as well.
    if (spoj == Spoj::AutoPenezenka || spoj == Spoj::AutoUcet)
        h << Pole{"POPIS", QString(kAutomobil + z.spz)};
    return h;
}

std::optional<Hodnoty> zmeny(Spoj spoj, const Zdroj& novy)
{
    const std::optional<Castka> a = Castka::cti(novy.castka);
    const std::optional<Castka> m = negace(novy.castka);
    if (!a || !m)
        return std::nullopt;
    if (jeAuto(spoj)) {
        // DATUM_DO, OSOBA and POPIS stay: the user may have completed them.
        Hodnoty h{{"DATUM", novy.datum}, {sloupecNakladu(novy.naklad), castka(*m)}};
        if (novy.naklad == Naklad::Ostatni)
            h << Pole{"OSTATNI", novy.popis};
        return h;
    }
    if (spoj == Spoj::AutoPenezenka || spoj == Spoj::AutoUcet)
        return Hodnoty{{"DATUM", novy.datum}, {"CASTKA", castka(*m)}};
    return Hodnoty{{"DATUM", novy.datum}, {"CASTKA", castka(*m)}, {"POPIS", popisPenezni(spoj, novy, *a)}};
}

Cil penezenka()
{
    return {Katalog::kPenezenka, Katalog::polePenezenky()};
}

Stav overUcet(const QString& slozkaDat, const QString& cislo, std::optional<Cil>* cil, DataError* error)
{
    const Stav s = over(slozkaDat, Katalog::kUcty, "CISLO", cislo, error);
    if (s != Stav::Existuje)
        return s;
    const std::optional<QString> soubor = Katalog::tabulkaUctu(cislo, error);
    if (!soubor ||
        !tabulkaExistuje(slozkaDat, *soubor, QStringLiteral("Účet %1 nemá tabulku pohybů").arg(cislo.trimmed()), error))
        return Stav::Chyba;
    if (cil)
        *cil = Cil{*soubor, Katalog::poleUctu()};
    return s;
}

Stav overAuto(const QString& slozkaDat, const QString& spz, std::optional<Cil>* cil, DataError* error)
{
    const Stav s = over(slozkaDat, Katalog::kAuta, "SPZ", spz, error);
    if (s != Stav::Existuje)
        return s;
    const std::optional<QString> soubor = Katalog::tabulkaAuta(spz, error);
    if (!soubor ||
        !tabulkaExistuje(slozkaDat, *soubor, QStringLiteral("Automobil %1 nemá knihu jízd").arg(spz.trimmed()), error))
        return Stav::Chyba;
    if (cil)
        *cil = Cil{*soubor, Katalog::poleKnihyJizd()};
    return s;
}

QStringList cislaUctu(const QString& slozkaDat, DataError* error)
{
    return klice(slozkaDat, Katalog::kUcty, "CISLO", error);
}

QStringList spzAut(const QString& slozkaDat, DataError* error)
{
    return klice(slozkaDat, Katalog::kAuta, "SPZ", error);
}

int najdi(const QString& slozkaDat, const Cil& cil, const Hodnoty& klic, DataError* error)
{
    Dataset d(QStringLiteral("zrcadlo"), cil.soubor);
    if (!otevri(d, slozkaDat, cil, error))
        return -2;
    if (!d.setFilter(podminka(klic), error))
        return -2;
    const int row = d.isEmpty() ? -1 : (d.first(), d.currentRow());
    d.close();
    return row;
}

bool pridej(const QString& slozkaDat, const Cil& cil, const Hodnoty& hodnoty, DataError* error)
{
    Dataset d(QStringLiteral("zrcadlo"), cil.soubor);
    if (!otevri(d, slozkaDat, cil, error))
        return false;
    const bool ok = d.append(error) && zapis(d, hodnoty, error) && d.post(error);
    d.close(); // drops the new record when a value was refused
    return ok;
}

Vysledek uprav(const QString& slozkaDat, const Cil& cil, const Hodnoty& klic, const Hodnoty& zmeny,
               const Hodnoty& kdyzChybi, DataError* error)
{
    Dataset d(QStringLiteral("zrcadlo"), cil.soubor);
    if (!otevri(d, slozkaDat, cil, error) || !d.setFilter(podminka(klic), error))
        return Vysledek::Chyba;
    Vysledek v = Vysledek::Nenalezeno;
    if (!d.isEmpty()) {
        d.first();
        v = d.edit(error) && zapis(d, zmeny, error) && d.post(error) ? Vysledek::Upraveno : Vysledek::Chyba;
    } else if (!kdyzChybi.isEmpty()) {
        d.clearFilter();
        v = d.append(error) && zapis(d, kdyzChybi, error) && d.post(error) ? Vysledek::Pridano : Vysledek::Chyba;
    }
    d.close();
    return v;
}

Vysledek smaz(const QString& slozkaDat, const Cil& cil, const Hodnoty& klic, DataError* error)
{
    Dataset d(QStringLiteral("zrcadlo"), cil.soubor);
    if (!otevri(d, slozkaDat, cil, error) || !d.setFilter(podminka(klic), error))
        return Vysledek::Chyba;
    Vysledek v = Vysledek::Nenalezeno;
    if (!d.isEmpty()) {
        d.first();
        v = d.remove(error) ? Vysledek::Smazano : Vysledek::Chyba;
    }
    d.close();
    return v;
}

} // namespace Zrcadla
