/*
 * Decides which folder the program writes to and which it reads its shipped files from. zjisti
 * collects the facts of the running process and urci weighs them in a fixed order: own data beside
 * the executable, then a shared installation, then plain writability. The path methods join names
 * to the chosen folders without checking that anything exists there.
 */
#include "Umisteni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Serves both as the mark of a portable folder and as the name nastaveni() returns, so the two
// cannot drift apart.
const QString kNastaveni = QStringLiteral("KV2004.ini");

// Data of any letter case counts, as Katalog::slozkaDat finds it.
bool maVlastniData(const QDir& slozka)
{
    if (QFileInfo(slozka.filePath(kNastaveni)).isFile())
        return true;
    for (const QString& e : slozka.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (e.compare(QLatin1String("Data"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

Umisteni Umisteni::prenosnaSlozka(const QString& slozka)
{
    return {slozka, slozka, true};
}

// "/srv/d" gives "/srv/d/kvelbor"; an empty or relative value with the home "/home/u" gives
// "/home/u/.local/share/kvelbor".
QString Umisteni::uzivatelskaSlozka(const QString& xdgDataHome, const QString& domov)
{
    const QString zaklad = !xdgDataHome.isEmpty() && QDir::isAbsolutePath(xdgDataHome)
                               ? xdgDataHome
                               : QDir(domov).filePath(QStringLiteral(".local/share"));
    return QDir::cleanPath(QDir(zaklad).filePath(QStringLiteral("kvelbor")));
}

Umisteni Umisteni::urci(const Vstup& vstup)
{
    const QDir program(vstup.slozkaProgramu);
    // Running as root makes /usr/bin writable; only a folder that already
    // holds data of its own keeps the installed program portable.
    if (vstup.zapisovatelna && maVlastniData(program))
        return prenosnaSlozka(vstup.slozkaProgramu);
    // For a program in /usr/bin this is /usr/share/kvelbor; cleanPath resolves the ".." in the
    // text alone.
    const QString sdilena = QDir::cleanPath(program.filePath(QStringLiteral("../share/kvelbor")));
    const QString uzivatel = uzivatelskaSlozka(vstup.xdgDataHome, vstup.domov);
    // Tested before mere writability, so an installed program run with write access to its folder
    // still keeps its data in the user's folder.
    if (QFileInfo(sdilena).isDir())
        return {uzivatel, sdilena, false};
    if (vstup.zapisovatelna)
        return prenosnaSlozka(vstup.slozkaProgramu);
    return {uzivatel, vstup.slozkaProgramu, false};
}

// Everything taken from the process is read here and passed on as Vstup, so urci can be called
// with made-up folders; it still looks at the disk itself.
Umisteni Umisteni::zjisti()
{
    Vstup v;
    v.slozkaProgramu = QCoreApplication::applicationDirPath();
    v.zapisovatelna = QFileInfo(v.slozkaProgramu).isWritable();
    v.xdgDataHome = qEnvironmentVariable("XDG_DATA_HOME");
    v.domov = QDir::homePath();
    return urci(v);
}

QString Umisteni::nastaveni() const
{
    return QDir(pracovni).filePath(kNastaveni);
}

QString Umisteni::manual() const
{
    return QDir(sdilena).filePath(QStringLiteral("Manual"));
}

QString Umisteni::pomocnik() const
{
    return QDir(sdilena).filePath(QStringLiteral("Pomocnik"));
}

QString Umisteni::sablony() const
{
    return QDir(sdilena).filePath(QStringLiteral("Sablony"));
}
