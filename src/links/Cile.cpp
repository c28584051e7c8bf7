/*
 * Supplies the field layouts of the account and car tables, turns an account number or plate into
 * a table name, and bundles key field, template and naming rule for each register. The wallet's
 * table is the only state that changes: it is held here from nastavPenezenku() on, and penezenka()
 * hands out copies.
 */
#include "Cile.h"

namespace Cile {

namespace {
Katalog::Tabulka g_penezenka;
} // namespace

const QList<DbfFieldDef>& poleUcty()
{
    static const QList<DbfFieldDef> f = {{"CISLO", 'C', 20}, {"BANKA", 'C', 50}, {"MAJITEL", 'C', 50}};
    return f;
}

const QList<DbfFieldDef>& poleUctu()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A width of 15 includes the point and two decimals, leaving 12 places for digits and a
    // minus sign.
    static const QList<DbfFieldDef> f = {{"DATUM", 'D', 8}, {"POPIS", 'C', 50}, {"CASTKA", 'N', 15, 2}};
    return f;
}

const QList<DbfFieldDef>& poleAut()
{
    static const QList<DbfFieldDef> f = {{"SPZ", 'C', 15}, {"DRUH", 'C', 50}};
    return f;
}

const QList<DbfFieldDef>& poleKnihyJizd()
{
    static const QList<DbfFieldDef> f = {
        {"OSOBA", 'C', 50}, {"DATUM", 'D', 8},    {"DATUM_DO", 'D', 8},      {"CAS", 'C', 5},
        {"CAS_DO", 'C', 5}, {"KM", 'N', 12, 2},   {"TANKOVANI", 'N', 12, 2}, {"CENA", 'N', 15, 2},
        {"POPIS", 'C', 50}, {"OSTATNI", 'C', 50}, {"OSTATNI_C", 'N', 15, 2}, {"TACHOMETR", 'N', 12, 2}};
    return f;
}

// Only the first slash goes: " 123/0800 " becomes "1230800". A second one stays in the name and is
// left to bezpecneJmeno() to judge.
std::optional<QString> tabulkaUctu(const QString& cislo, DataError* error)
{
    QString zaklad = cislo.trimmed();
    const qsizetype lomitko = zaklad.indexOf(QLatin1Char('/'));
    if (lomitko >= 0)
        zaklad.remove(lomitko, 1);
    return Katalog::bezpecneJmeno(zaklad, QStringLiteral("Číslo účtu"), error);
}

std::optional<QString> tabulkaAuta(const QString& spz, DataError* error)
{
    // Trailing blanks are padding of the field, not part of the plate.
    QString zaklad = spz;
    while (zaklad.endsWith(QLatin1Char(' ')))
        zaklad.chop(1);
    return Katalog::bezpecneJmeno(zaklad, QStringLiteral("SPZ"), error);
}

RegistrTabulek::Popis registrUctu()
{
    return {"CISLO", kSablonaUctu, [](const QString& k, DataError* e) { return tabulkaUctu(k, e); }};
}

RegistrTabulek::Popis registrAut()
{
    return {"SPZ", kSablonaAuta, [](const QString& k, DataError* e) { return tabulkaAuta(k, e); }};
}

void nastavPenezenku(const Katalog::Tabulka& tabulka)
{
    g_penezenka = tabulka;
}

Katalog::Tabulka penezenka()
{
    return g_penezenka;
}

} // namespace Cile
