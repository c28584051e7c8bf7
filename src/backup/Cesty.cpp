/*
 * Turns names stored in an archive into paths on this disk. cilObnovy splits the decoded name into
 * parts, refuses those that climb upwards, matches the rest to existing entries with
 * najdiBezOhleduNaVelikost, and last lets uvnitr compare real paths from realna. No state is kept
 * and nothing is created, so an answer describes the disk at the moment of the call.
 */
#include "Cesty.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "ChybaZalohy.h"
#include "Cp1250.h"

namespace {

// Both names being compared pass through here, each after Cp1250::representable has accepted it.
QByteArray lowerName(const QString& text)
{
    return Cp1250::toLower(Cp1250::encode(text));
}

} // namespace

namespace Cesty {

QString najdiBezOhleduNaVelikost(const QString& cesta)
{
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(cesta));
    // The exact spelling wins, even if a neighbour differs only in case.
    if (QFileInfo::exists(absolute))
        return absolute;
    const QStringList parts = absolute.split(u'/', Qt::SkipEmptyParts);
    QString path;
    bool missing = false;
    for (const QString& part : parts) {
        QString next = path + u'/' + part;
        if (!missing) {
            const QFileInfo info(next);
            // exists() follows links and is false for a dangling one; isSymLink() keeps such a
            // link as a match for its exact name.
            if (!info.exists() && !info.isSymLink()) {
                // Stays set when no entry matches: nothing can exist below a missing folder, so
                // later parts are appended without a look at the disk.
                missing = true;
                const QDir dir(path.isEmpty() ? QStringLiteral("/") : path);
                if (Cp1250::representable(part)) {
                    const QByteArray wanted = lowerName(part);
                    // Sorted, so that among several entries differing only in case the first by
                    // name is taken.
                    const QStringList names = dir.entryList(
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
                    for (const QString& name : names) {
                        if (Cp1250::representable(name) && lowerName(name) == wanted) {
                            next = path + u'/' + name;
                            missing = false;
                            break;
                        }
                    }
                }
            }
        }
        path = next;
    }
    return path.isEmpty() ? QStringLiteral("/") : path;
}

QString realna(const QString& cesta)
{
    QString path = QDir::cleanPath(QDir::current().absoluteFilePath(cesta));
    QStringList rest; // parts that do not exist yet
    // Climbs to the nearest existing ancestor and resolves that. With /data a link to /mnt/d and
    // nothing below it, /data/a/b collects "b", then "a", and gives /mnt/d/a/b.
    for (;;) {
        const QFileInfo info(path);
        if (info.exists()) {
            const QString real = info.canonicalFilePath();
            if (real.isEmpty() || rest.isEmpty())
                return real;
            // The root already ends in a slash; dropping it avoids "//a".
            return (real == QLatin1String("/") ? QString() : real) + u'/' + rest.join(u'/');
        }
        if (info.isSymLink() || path == QLatin1String("/"))
            return {}; // a link to nothing: where a write through it lands cannot be told
        rest.prepend(info.fileName());
        path = info.absolutePath();
    }
}

bool uvnitr(const QString& cesta, const QString& slozka)
{
    const QString c = realna(cesta);
    const QString s = realna(slozka);
    // A path that cannot be resolved counts as outside, so cilObnovy refuses it.
    if (c.isEmpty() || s.isEmpty())
        return false;
    // The added slash keeps /data2 from passing as part of /data; the root needs its own test
    // because "//" would match nothing.
    return c == s || s == QLatin1String("/") || c.startsWith(s + u'/');
}

QString cilObnovy(const QByteArray& ulozene, const QString& slozka, bool plnaCesta, QString* duvod)
{
    const QString name = Cp1250::decode(ulozene);
    auto odmitni = [&](const QString& text) {
        if (duvod)
            *duvod = text;
        return QString();
    };
    QString base;
    QStringList parts;
    if (slozka.isEmpty()) {
        // Back to the stored place, which must be a path of this system.
        QString path = name;
        path.replace(u'\\', u'/');
        if (!path.startsWith(u'/'))
            return odmitni(QStringLiteral("%1: uložená cesta není cestou tohoto systému, na původní místo ji nelze "
                                          "obnovit. Obnovte do zvolené složky.")
                               .arg(ChybaZalohy::nazev(name)));
        base = QStringLiteral("/");
        parts = path.split(u'/', Qt::SkipEmptyParts);
    } else {
        base = QDir::cleanPath(QDir::current().absoluteFilePath(slozka));
        if (plnaCesta) {
            // Drop the root: "c:\" of names from Windows, "/" of ours.
            QString path = name;
            // For "c:\data\x.dbf" this leaves "\data\x.dbf", and the split below drops the leading
            // separator.
            if (path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter() && path.at(0).unicode() < 0x80)
                path = path.mid(2);
            path.replace(u'\\', u'/');
            parts = path.split(u'/', Qt::SkipEmptyParts);
        } else {
            // Without a separator both searches give -1 and the whole name is kept; a name ending
            // in one gives an empty part, refused below.
            const qsizetype cut = qMax(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
            parts = QStringList{name.mid(cut + 1)};
        }
    }
    parts.removeAll(QStringLiteral("."));
    // A stored name never leads out of the target: no "..", and no NUL that would cut the path short.
    bool ok = !parts.isEmpty() && !parts.last().isEmpty();
    // Checked before cleanPath, which would fold ".." away unnoticed.
    for (const QString& part : std::as_const(parts))
        ok = ok && part != QLatin1String("..") && !part.contains(QChar(u'\0'));
    if (!ok)
        return odmitni(QStringLiteral("%1: uložené jméno nemá v cílové složce místo (obsahuje „..“ nebo nemá jméno "
                                      "souboru). Archiv je poškozený nebo nebyl zapsán tímto programem.")
                           .arg(ChybaZalohy::nazev(name)));
    // Case is matched before the link check, so that a link found under another spelling is the
    // one resolved.
    const QString target = najdiBezOhleduNaVelikost(QDir::cleanPath(base + u'/' + parts.join(u'/')));
    if (!slozka.isEmpty() && !uvnitr(target, base))
        return odmitni(QStringLiteral("%1: cesta vede přes odkaz mimo cílovou složku %2, obnova tam nezapisuje. "
                                      "Odstraňte odkaz, nebo obnovte do jiné složky.")
                           .arg(ChybaZalohy::nazev(target), ChybaZalohy::nazev(base)));
    return target;
}

} // namespace Cesty
