#include "Zrcadla.h"

#include <QFileInfo>

#include "Dataset.h"
#include "Cile.h"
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

Castka negace(Castka castka)
{
    return -castka;
}

Hodnoty nove(Spoj spoj, const Zdroj& z)
{
    // The logbook's own rule puts "-" before the cost; for a cost above
    // zero that is the negation, and a negative cost is negated rather than
    // written as "--5", which no table could hold.
    const Castka m = negace(z.castka);
    if (jeAuto(spoj)) {
        Hodnoty h;
        if (spoj == Spoj::PenezenkaAuto)
            h << Pole{"OSOBA", z.osoba};
        h << Pole{"DATUM", z.datum} << Pole{"DATUM_DO", z.datum} << Pole{sloupecNakladu(z.naklad), castka(m)};
        if (z.naklad == Naklad::Ostatni)
            h << Pole{"OSTATNI", z.popis} << Pole{"POPIS", kDoplnitOstatni};
        else
            h << Pole{"POPIS", kDoplnitTankovani};
        return h;
    }
    Hodnoty h{{"DATUM", z.datum}, {"CASTKA", castka(m)}, {"POPIS", popisPenezni(spoj, z, z.castka)}};
    if (spoj == Spoj::AutoPenezenka)
        h << Pole{"OSOBA", z.osoba};
    return h;
}

Hodnoty hledani(Spoj spoj, const Zdroj& z)
{
    const Castka m = negace(z.castka);
    // A logbook mirror's description asks the user to complete the record
    // and is then replaced; only the kind's column tells it apart.
    if (jeAuto(spoj))
        return Hodnoty{{"DATUM", z.datum}, {sloupecNakladu(z.naklad), castka(m)}};
    return Hodnoty{{"DATUM", z.datum}, {"CASTKA", castka(m)}, {"POPIS", popisPenezni(spoj, z, z.castka)}};
}

Hodnoty zmeny(Spoj spoj, const Zdroj& novy)
{
    const Castka m = negace(novy.castka);
    if (jeAuto(spoj)) {
        // DATUM_DO, OSOBA and POPIS stay: the user may have completed them.
        Hodnoty h{{"DATUM", novy.datum}, {sloupecNakladu(novy.naklad), castka(m)}};
        if (novy.naklad == Naklad::Ostatni)
            h << Pole{"OSTATNI", novy.popis};
        return h;
    }
    if (spoj == Spoj::AutoPenezenka || spoj == Spoj::AutoUcet)
        return Hodnoty{{"DATUM", novy.datum}, {"CASTKA", castka(m)}};
    return Hodnoty{{"DATUM", novy.datum}, {"CASTKA", castka(m)}, {"POPIS", popisPenezni(spoj, novy, novy.castka)}};
}

Cil penezenka()
{
    const Katalog::Tabulka t = Cile::penezenka();
    return {t.soubor, t.pole ? *t.pole : QList<DbfFieldDef>()};
}

Stav overUcet(const QString& slozkaDat, const QString& cislo, std::optional<Cil>* cil, DataError* error)
{
    const Stav s = over(slozkaDat, Cile::kUcty, "CISLO", cislo, error);
    if (s != Stav::Existuje)
        return s;
    const std::optional<QString> soubor = Cile::tabulkaUctu(cislo, error);
    if (!soubor ||
        !tabulkaExistuje(slozkaDat, *soubor, QStringLiteral("Účet %1 nemá tabulku pohybů").arg(cislo.trimmed()), error))
        return Stav::Chyba;
    if (cil)
        *cil = Cil{*soubor, Cile::poleUctu()};
    return s;
}

Stav overAuto(const QString& slozkaDat, const QString& spz, std::optional<Cil>* cil, DataError* error)
{
    const Stav s = over(slozkaDat, Cile::kAuta, "SPZ", spz, error);
    if (s != Stav::Existuje)
        return s;
    const std::optional<QString> soubor = Cile::tabulkaAuta(spz, error);
    if (!soubor ||
        !tabulkaExistuje(slozkaDat, *soubor, QStringLiteral("Automobil %1 nemá knihu jízd").arg(spz.trimmed()), error))
        return Stav::Chyba;
    if (cil)
        *cil = Cil{*soubor, Cile::poleKnihyJizd()};
    return s;
}

QStringList cislaUctu(const QString& slozkaDat, DataError* error)
{
    return klice(slozkaDat, Cile::kUcty, "CISLO", error);
}

QStringList spzAut(const QString& slozkaDat, DataError* error)
{
    return klice(slozkaDat, Cile::kAuta, "SPZ", error);
}

} // namespace Zrcadla
