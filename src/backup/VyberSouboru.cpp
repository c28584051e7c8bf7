#include "VyberSouboru.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "ArchivniAtribut.h"
#include "Cesty.h"
#include "Cp1250.h"

namespace {

// A file pattern with the two wildcards of Windows; every other character stands for itself.
struct Pattern
{
    QRegularExpression re;
    bool dotStar = false; // "name.*" also takes files without any dot, as "*.*" does on Windows

    explicit Pattern(const QString& text)
    {
        QString rx;
        for (QChar c : text) {
            if (c == u'*')
                rx += QLatin1String(".*");
            else if (c == u'?')
                rx += u'.';
            else
                rx += QRegularExpression::escape(QString(c));
        }
        re.setPattern(QRegularExpression::anchoredPattern(rx));
        re.setPatternOptions(QRegularExpression::CaseInsensitiveOption |
                             QRegularExpression::DotMatchesEverythingOption);
        dotStar = text.endsWith(QLatin1String(".*"));
    }

    bool matches(const QString& name) const
    {
        if (re.match(name).hasMatch())
            return true;
        return dotStar && !name.contains(u'.') && re.match(name + u'.').hasMatch();
    }
};

struct Listing
{
    VyberSouboru vyber;
    QSet<QString> seen; // canonical paths, so a file reached twice is packed once
    QString archiveKey; // canonical path of the archive being written
    bool incremental = false;
};

void expandFolder(const QString& folder, const Pattern& pattern, bool recursive, Listing& listing)
{
    const QDir dir(folder);
    if (recursive) {
        const QFileInfoList subfolders =
            dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& sub : subfolders) {
            if (sub.isSymLink())
                listing.vyber.odkazy.append(sub.absoluteFilePath()); // a link to a parent would never end
            else
                expandFolder(sub.absoluteFilePath(), pattern, true, listing);
        }
    }
    // Files of any attribute, but only regular ones: a FIFO or device would block or never end.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        if (!pattern.matches(file.fileName()))
            continue;
        const QString path = file.absoluteFilePath();
        if (file.isSymLink()) {
            // Its data lies elsewhere, perhaps outside what the user meant to back up.
            if (!listing.vyber.odkazy.contains(path))
                listing.vyber.odkazy.append(path);
            continue;
        }
        QString key = file.canonicalFilePath();
        if (key.isEmpty())
            key = path;
        if (listing.seen.contains(key) || key == listing.archiveKey)
            continue;
        if (listing.incremental && !ArchivniAtribut::isSet(path))
            continue;
        listing.seen.insert(key);
        listing.vyber.soubory.append({path, Cp1250::toLower(Cp1250::encode(path))});
    }
}

void expand(const QString& vzor, Listing& listing)
{
    QString text = vzor;
    bool recursive = false;
    const qsizetype at = text.indexOf(QLatin1String(" /s"), 0, Qt::CaseInsensitive);
    if (at >= 0) {
        recursive = true;
        text = text.left(at).trimmed();
    }
    const qsizetype slash = text.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : text.left(slash);
    const QString pattern = text.mid(slash + 1);
    if (pattern.isEmpty())
        return;
    expandFolder(Cesty::najdiBezOhleduNaVelikost(folder), Pattern(pattern), recursive, listing);
}

QString archiveKey(const QString& archive)
{
    const QFileInfo info(archive);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

} // namespace

VyberSouboru VyberSouboru::rozvin(const QStringList& vzory, const QString& archiv, bool jenZmenene)
{
    Listing listing;
    listing.incremental = jenZmenene;
    if (!archiv.isEmpty())
        listing.archiveKey = archiveKey(archiv);
    for (const QString& vzor : vzory)
        expand(vzor, listing);
    return listing.vyber;
}
