/*
 * Keeps the list of known tables with their field layouts, and creates, copies and deletes the
 * table files. registruj() checks a complete new list before it replaces the registry, which
 * tabulky(), sablony() and poleTabulky() then read. zalozInstalaci() creates what those lists
 * hold, so the modules must be registered before it runs; otherwise only the program's own tables
 * are made. File names are compared without regard to letter case throughout the registry.
 */
#include "Katalog.h"

#include "Soubory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Katalog {

const QList<DbfFieldDef>& polePomocne()
{
    // Each entry gives name, type, length and decimals. The list is static because Tabulka keeps
    // only a pointer to it.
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

namespace {

QList<TabulkyModulu>& registrovane()
{
    // Created on first use, so it exists even if another static initializer asks for it.
    static QList<TabulkyModulu> r;
    return r;
}

QList<Tabulka> programove()
{
    return {{kPomocna, &polePomocne()}, {kUzivatele, &poleUzivatelu()}};
}

} // namespace

bool registruj(const QList<TabulkyModulu>& moduly, DataError* error)
{
    // Work goes on in a copy: modules not named in moduly are carried over, the others give way to
    // their new version.
    QList<TabulkyModulu> nove;
    for (const TabulkyModulu& m : registrovane()) {
        const bool nahrazen =
            std::any_of(moduly.begin(), moduly.end(), [&m](const TabulkyModulu& n) { return n.modul == m.modul; });
        if (!nahrazen)
            nove.append(m);
    }
    nove.append(moduly);
    // Whose each file name is: the program's own first.
    QList<QPair<QString, QString>> vlastnici;
    // Listed first, so a module that claims pomocna.dbf in any letter case is told that the
    // program owns it.
    for (const Tabulka& t : programove())
        vlastnici.append({t.soubor, QStringLiteral("programu")});
    for (const TabulkyModulu& m : nove) {
        // Tables and templates share one set of names: even a single module cannot use the same
        // file name for both.
        for (const Tabulka& t : m.tabulky + m.sablony) {
            if (!t.pole || t.soubor.isEmpty())
                return fail(error, DataError::BadName,
                            QStringLiteral("Tabulka „%1“ modulu „%2“ nemá své pole.").arg(t.soubor, m.modul));
            for (const auto& [soubor, vlastnik] : vlastnici) {
                if (soubor.compare(t.soubor, Qt::CaseInsensitive) == 0)
                    return fail(
                        error, DataError::Exists,
                        QStringLiteral("Tabulka „%1“ modulu „%2“ už patří %3.").arg(t.soubor, m.modul, vlastnik));
            }
            vlastnici.append({t.soubor, QStringLiteral("modulu „%1“").arg(m.modul)});
        }
    }
    // Reached only when every name has passed; a refusal above returns with the registry
    // unchanged.
    registrovane() = nove;
    return true;
}

QList<Tabulka> tabulky()
{
    QList<Tabulka> out = programove();
    for (const TabulkyModulu& m : registrovane())
        out.append(m.tabulky);
    return out;
}

QList<Tabulka> sablony()
{
    QList<Tabulka> out;
    for (const TabulkyModulu& m : registrovane())
        out.append(m.sablony);
    return out;
}

// Templates are not searched, so a name registered only as a template gives null. The result
// points to the layout itself and not into the temporary list of programove(), so it stays valid
// after the return.
const QList<DbfFieldDef>* poleTabulky(const QString& soubor)
{
    for (const Tabulka& t : programove()) {
        if (t.soubor.compare(soubor, Qt::CaseInsensitive) == 0)
            return t.pole;
    }
    for (const TabulkyModulu& m : registrovane()) {
        for (const Tabulka& t : m.tabulky) {
            if (t.soubor.compare(soubor, Qt::CaseInsensitive) == 0)
                return t.pole;
        }
    }
    return nullptr;
}

QString slozkaDat(const QString& appFolder)
{
    // A restore from an archive of another system may have made "data";
    // an existing folder of any letter case is the data folder.
    const QDir dir(appFolder);
    const QString jmeno = QStringLiteral("Data");
    // Also true for a plain file called Data, which zalozInstalaci() then reports. The exact name
    // wins over other spellings.
    if (dir.exists(jmeno))
        return dir.filePath(jmeno);
    for (const QString& e : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        if (e.compare(jmeno, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    // Nothing found: this is the path where the folder would be created.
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
    // The templates' folder lies inside the data folder, so one mkpath() creates both.
    const QString cil = slozkaSablon(appFolder);
    if (!QDir().mkpath(cil))
        return fail(error, DataError::WriteFailed,
                    QStringLiteral("Složku „%1“ nelze vytvořit. Zkontrolujte, že do složky programu smíte zapisovat "
                                   "a že na disku je místo.")
                        .arg(QDir::toNativeSeparators(cil)));
    for (const Tabulka& t : tabulky())
        if (!DbfTable::create(QDir(data).filePath(t.soubor), *t.pole, error))
            return false;
    // The qualifier is needed because the parameter sablony hides the function of that name.
    for (const Tabulka& t : Katalog::sablony()) {
        // Without a folder of supplied templates dodana stays empty and every template is created
        // from its layout. The isFile() test below keeps a folder of the same name from being
        // copied.
        const QString dodana = sablony.isEmpty() ? QString() : najdiSoubor(sablony, t.soubor);
        const bool hotovo = !dodana.isEmpty() && QFileInfo(dodana).isFile()
                                ? kopirujTabulku(dodana, QDir(cil).filePath(t.soubor), error)
                                : DbfTable::create(QDir(cil).filePath(t.soubor), *t.pole, error);
        if (!hotovo)
            return false;
    }
    return true;
}

// A derived name must stay a plain file name inside the data folder.
std::optional<QString> bezpecneJmeno(const QString& zaklad, const QString& co, DataError* error)
{
    const QString jmeno = zaklad + QStringLiteral(".dbf");
    // Two dots are refused anywhere, so "a..b" fails as well, while "a.b" passes. Trimming serves
    // only the test for emptiness: blanks around a name stay in the file name.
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

namespace {
// Only the last extension is replaced: "a.b.dbf" leads to "a.b.mdx". Callers check that the result
// exists before using it.
QString mdxOf(const QString& path)
{
    const QFileInfo fi(path);
    return najdiSoubor(fi.absolutePath(), fi.completeBaseName() + QStringLiteral(".mdx"));
}
} // namespace

bool kopirujTabulku(const QString& from, const QString& to, DataError* error)
{
    const QFileInfo target(to);
    // The name is looked up through najdiSoubor(), as when deleting, and not just tested as it was
    // typed.
    if (QFileInfo::exists(najdiSoubor(target.absolutePath(), target.fileName())))
        return fail(error, DataError::Exists, QStringLiteral("Tabulka „%1“ již existuje.").arg(target.fileName()));
    // Written whole and synced: a full disk leaves no half table behind.
    QFile sablona(from);
    // Both the reason for the message and the sign of failure: each step runs only while it is
    // empty, and any text in it ends in WriteFailed.
    QString duvod;
    if (!sablona.open(QIODevice::ReadOnly))
        duvod = sablona.errorString();
    // Adds the owner's write permission to those the new file already has, because the copy is a
    // table to be written to.
    if (duvod.isEmpty() && zapisCelySoubor(to, sablona.readAll(), &duvod, false))
        QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner);
    if (!duvod.isEmpty())
        return fail(
            error, DataError::WriteFailed,
            QStringLiteral("Tabulku „%1“ nelze vytvořit ze šablony %2 (%3).").arg(target.fileName(), from, duvod));
    const QString mdx = mdxOf(from);
    // Takes the base name of the target, not of the source: copying a.dbf to b.dbf puts a.mdx
    // beside it as b.mdx.
    if (QFileInfo::exists(mdx))
        QFile::copy(mdx, target.absolutePath() + QLatin1Char('/') + target.completeBaseName() + QStringLiteral(".mdx"));
    return true;
}

bool smazTabulku(const QString& path, DataError* error)
{
    const QFileInfo fi(path);
    const QString dbf = najdiSoubor(fi.absolutePath(), fi.fileName());
    // A missing table goes on to the .mdx, so a leftover one is still removed. If the table cannot
    // be deleted, the function returns here and its .mdx stays.
    if (QFileInfo::exists(dbf) && !QFile::remove(dbf))
        return fail(error, DataError::WriteFailed, QStringLiteral("Tabulku „%1“ nelze smazat.").arg(fi.fileName()));
    const QString mdx = mdxOf(path);
    if (QFileInfo::exists(mdx))
        QFile::remove(mdx);
    return true;
}

// The name must match exactly, letter case included. The pointer leads into rozlozeni, so it is
// valid only as long as that list lives and is not changed.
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
    // Refused rather than rounded: three decimal places do not go into a field with two.
    if (c->desetinnaMista() > pole.decimals)
        return QStringLiteral("Pole „%1“ smí mít nejvýše %2.").arg(popisek, desetinnaMistaText(pole.decimals));
    // The same formatting the table writes with decides.
    DbfField f;
    f.type = pole.type;
    f.length = pole.length;
    f.decimals = pole.decimals;
    // A scratch buffer as wide as the field, 18 bytes for P_PLUS. The text written there is thrown
    // away; only whether it fits matters.
    QByteArray bajty(pole.length, ' ');
    if (!DbfTable::formatCastka(*c, f, bajty.data()))
        return QStringLiteral("Číslo v poli „%1“ je příliš velké: „%2“.").arg(popisek, t);
    return {};
}

} // namespace Katalog
