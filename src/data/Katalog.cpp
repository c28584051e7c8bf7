#include "Katalog.h"

#include "Soubory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Katalog {

// Amounts keep two decimals and up to a thousand billion; counts and
// odometer readings are whole or have two decimals as typed.
const QList<DbfFieldDef>& poleUcty()
{
    static const QList<DbfFieldDef> f = {{"CISLO", 'C', 20}, {"BANKA", 'C', 50}, {"MAJITEL", 'C', 50}};
    return f;
}

const QList<DbfFieldDef>& poleUctu()
{
    static const QList<DbfFieldDef> f = {{"DATUM", 'D', 8}, {"POPIS", 'C', 50}, {"CASTKA", 'N', 15, 2}};
    return f;
}

const QList<DbfFieldDef>& polePenezenky()
{
    static const QList<DbfFieldDef> f = {
        {"DATUM", 'D', 8}, {"POPIS", 'C', 50}, {"CASTKA", 'N', 15, 2}, {"OSOBA", 'C', 50}, {"POZNAMKA", 'C', 200}};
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

const QList<DbfFieldDef>& poleRodiny()
{
    static const QList<DbfFieldDef> f = {
        {"OSOBA", 'C', 50},  {"POHLAVI", 'C', 4}, {"NAROZENINY", 'D', 8}, {"SVATEK", 'C', 50},  {"POZNAMKY", 'C', 254},
        {"OP", 'C', 50},     {"PAS", 'C', 50},    {"RODNE", 'C', 50},     {"RIDICAK", 'C', 50}, {"KARTA1", 'C', 50},
        {"PIN1", 'C', 10},   {"KARTA2", 'C', 50}, {"PIN2", 'C', 10},      {"KARTA3", 'C', 50},  {"PIN3", 'C', 10},
        {"KARTA4", 'C', 50}, {"PIN4", 'C', 10},   {"DEN", 'C', 2},        {"MESIC", 'C', 2},    {"POMOCNA", 'D', 8}};
    return f;
}

const QList<DbfFieldDef>& poleZaruk()
{
    static const QList<DbfFieldDef> f = {
        {"DATUM", 'D', 8},    {"ZARUKA", 'D', 8},   {"NAZEV", 'C', 50},   {"CENA", 'N', 15, 2}, {"OP1N", 'C', 200},
        {"OP2N", 'C', 200},   {"OP3N", 'C', 200},   {"OP4N", 'C', 200},   {"OP5N", 'C', 200},   {"OPAC", 'N', 15, 2},
        {"OP2C", 'N', 15, 2}, {"OP3C", 'N', 15, 2}, {"OP4C", 'N', 15, 2}, {"OP5C", 'N', 15, 2}, {"ULOZENI", 'C', 100}};
    return f;
}

const QList<DbfFieldDef>& poleEnergie()
{
    // Unit prices of energy have four decimals (4,5678 Kč/kWh), readings three.
    static const QList<DbfFieldDef> f = {{"ENERGIE", 'C', 50}, {"SPOTREBA", 'N', 15, 3}, {"DATUM", 'D', 8},
                                         {"CENA", 'N', 15, 4}, {"PEVNA", 'N', 15, 2},    {"ZALOHA", 'N', 15, 2}};
    return f;
}

const QList<DbfFieldDef>& polePomocne()
{
    static const QList<DbfFieldDef> f = {{"P_PLUS", 'N', 18, 2},   {"P_MINUS", 'N', 18, 2}, {"P_CELKEM", 'N', 18, 2},
                                         {"A_CELKEM", 'N', 18, 2}, {"A_CENA", 'N', 18, 2},  {"E_CELKEM", 'N', 18, 2},
                                         {"U_PLUS", 'N', 18, 2},   {"U_MINUS", 'N', 18, 2}, {"U_CELKEM", 'N', 18, 2}};
    return f;
}

const QList<DbfFieldDef>& poleUzivatelu()
{
    static const QList<DbfFieldDef> f = {{"UZIVATEL", 'C', 100}, {"HESLO", 'C', 254}};
    return f;
}

QList<Tabulka> tabulky()
{
    return {{kUcty, poleUcty()},       {kPenezenka, polePenezenky()}, {kAuta, poleAut()},
            {kRodina, poleRodiny()},   {kZaruky, poleZaruk()},        {kEnergie, poleEnergie()},
            {kPomocna, polePomocne()}, {kUzivatele, poleUzivatelu()}};
}

const QList<DbfFieldDef>* poleTabulky(const QString& soubor)
{
    static const QList<QPair<QString, const QList<DbfFieldDef>*>> vsechny = [] {
        QList<QPair<QString, const QList<DbfFieldDef>*>> v;
        v.append({kUcty, &poleUcty()});
        v.append({kPenezenka, &polePenezenky()});
        v.append({kAuta, &poleAut()});
        v.append({kRodina, &poleRodiny()});
        v.append({kZaruky, &poleZaruk()});
        v.append({kEnergie, &poleEnergie()});
        v.append({kPomocna, &polePomocne()});
        v.append({kUzivatele, &poleUzivatelu()});
        return v;
    }();
    for (const auto& [jmeno, pole] : vsechny)
        if (jmeno.compare(soubor, Qt::CaseInsensitive) == 0)
            return pole;
    return nullptr;
}

QString slozkaDat(const QString& appFolder)
{
    // A restore from an archive of another system may have made "data";
    // an existing folder of any letter case is the data folder.
    const QDir dir(appFolder);
    const QString jmeno = QStringLiteral("Data");
    if (dir.exists(jmeno))
        return dir.filePath(jmeno);
    for (const QString& e : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        if (e.compare(jmeno, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return dir.filePath(jmeno);
}

QString slozkaSablon(const QString& appFolder)
{
    return QDir(slozkaDat(appFolder)).filePath(QStringLiteral("Zaloha"));
}

bool zalozInstalaci(const QString& appFolder, DataError* error, const QString& sablony)
{
    const QString data = slozkaDat(appFolder);
    const QFileInfo info(data);
    if (info.isDir())
        return true;
    if (info.exists())
        return fail(error, DataError::BadName,
                    QStringLiteral("„%1“ je soubor, ne složka. Program v tomto místě potřebuje složku Data se svými "
                                   "tabulkami: soubor přejmenujte nebo přesuňte jinam a program spusťte znovu.")
                        .arg(QDir::toNativeSeparators(data)));
    const QString cil = slozkaSablon(appFolder);
    if (!QDir().mkpath(cil))
        return fail(error, DataError::WriteFailed,
                    QStringLiteral("Složku „%1“ nelze vytvořit. Zkontrolujte, že do složky programu smíte zapisovat "
                                   "a že na disku je místo.")
                        .arg(QDir::toNativeSeparators(cil)));
    for (const Tabulka& t : tabulky())
        if (!DbfTable::create(QDir(data).filePath(t.soubor), t.pole, error))
            return false;
    const auto sablona = [&](const QString& soubor, const QList<DbfFieldDef>& pole) {
        const QString dodana = sablony.isEmpty() ? QString() : najdiSoubor(sablony, soubor);
        if (!dodana.isEmpty() && QFileInfo(dodana).isFile())
            return kopirujTabulku(dodana, QDir(cil).filePath(soubor), error);
        return DbfTable::create(QDir(cil).filePath(soubor), pole, error);
    };
    return sablona(kSablonaUctu, poleUctu()) && sablona(kSablonaAuta, poleKnihyJizd());
}

namespace {

// A derived name must stay a plain file name inside the data folder.
std::optional<QString> bezpecneJmeno(const QString& zaklad, const QString& co, DataError* error)
{
    const QString jmeno = zaklad + QStringLiteral(".dbf");
    const bool spatne = zaklad.trimmed().isEmpty() || zaklad.contains(QLatin1Char('/')) ||
                        zaklad.contains(QLatin1Char('\\')) || zaklad.contains(QLatin1Char(':')) ||
                        zaklad.contains(QStringLiteral("..")) || zaklad.contains(QChar(0));
    if (spatne) {
        fail(error, DataError::BadName,
             QStringLiteral("%1 „%2“ nelze použít jako název tabulky: nesmí obsahovat znaky / \\ : ani „..“.")
                 .arg(co, zaklad));
        return std::nullopt;
    }
    return jmeno;
}

} // namespace

std::optional<QString> tabulkaUctu(const QString& cislo, DataError* error)
{
    QString zaklad = cislo.trimmed();
    const qsizetype lomitko = zaklad.indexOf(QLatin1Char('/'));
    if (lomitko >= 0)
        zaklad.remove(lomitko, 1);
    return bezpecneJmeno(zaklad, QStringLiteral("Číslo účtu"), error);
}

std::optional<QString> tabulkaAuta(const QString& spz, DataError* error)
{
    // Trailing blanks are padding of the field, not part of the plate.
    QString zaklad = spz;
    while (zaklad.endsWith(QLatin1Char(' ')))
        zaklad.chop(1);
    return bezpecneJmeno(zaklad, QStringLiteral("SPZ"), error);
}

namespace {
QString mdxOf(const QString& path)
{
    const QFileInfo fi(path);
    return najdiSoubor(fi.absolutePath(), fi.completeBaseName() + QStringLiteral(".mdx"));
}
} // namespace

bool kopirujTabulku(const QString& from, const QString& to, DataError* error)
{
    const QFileInfo target(to);
    if (QFileInfo::exists(najdiSoubor(target.absolutePath(), target.fileName())))
        return fail(error, DataError::Exists, QStringLiteral("Tabulka „%1“ již existuje.").arg(target.fileName()));
    if (!QFile::copy(from, to))
        return fail(error, DataError::WriteFailed,
                    QStringLiteral("Tabulku „%1“ nelze vytvořit ze šablony %2.").arg(target.fileName(), from));
    QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner);
    const QString mdx = mdxOf(from);
    if (QFileInfo::exists(mdx))
        QFile::copy(mdx, target.absolutePath() + QLatin1Char('/') + target.completeBaseName() + QStringLiteral(".mdx"));
    return true;
}

bool smazTabulku(const QString& path, DataError* error)
{
    const QFileInfo fi(path);
    const QString dbf = najdiSoubor(fi.absolutePath(), fi.fileName());
    if (QFileInfo::exists(dbf) && !QFile::remove(dbf))
        return fail(error, DataError::WriteFailed, QStringLiteral("Tabulku „%1“ nelze smazat.").arg(fi.fileName()));
    const QString mdx = mdxOf(path);
    if (QFileInfo::exists(mdx))
        QFile::remove(mdx);
    return true;
}

const DbfFieldDef* pole(const QList<DbfFieldDef>& rozlozeni, QByteArrayView jmeno)
{
    for (const DbfFieldDef& f : rozlozeni)
        if (jmeno == QByteArrayView(f.name))
            return &f;
    return nullptr;
}

QString overCislo(const QString& text, const DbfFieldDef& pole, const QString& popisek)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    const std::optional<Castka> c = Castka::cti(t);
    if (!c)
        return QStringLiteral("Pole „%1“ neobsahuje číslo: „%2“.").arg(popisek, t);
    if (c->desetinnaMista() > pole.decimals)
        return QStringLiteral("Pole „%1“ smí mít nejvýše %2.").arg(popisek, desetinnaMistaText(pole.decimals));
    // The same formatting the table writes with decides.
    DbfField f;
    f.type = pole.type;
    f.length = pole.length;
    f.decimals = pole.decimals;
    QByteArray bajty(pole.length, ' ');
    if (!DbfTable::formatCastka(*c, f, bajty.data()))
        return QStringLiteral("Číslo v poli „%1“ je příliš velké: „%2“.").arg(popisek, t);
    return {};
}

} // namespace Katalog
