#pragma once

#include <QByteArray>
#include <QString>

// Paths of the archive component. Archives store full paths in lower case,
// as Windows saw them, and Windows finds a file whatever the case of its name;
// this file system does not, so stored names are matched against what exists.
namespace Cesty {

// The absolute path with each part that does not exist as written replaced
// by an existing entry whose name differs from it only in case ("data" finds
// an existing "Data"). Parts with no such entry keep their own case. The
// program finds its data folder this way too.
QString najdiBezOhleduNaVelikost(const QString& cesta);

// The real path of cesta with every link resolved, also when its last parts do
// not exist yet. Empty when a link on the way leads nowhere.
QString realna(const QString& cesta);

// True when the real path of cesta is slozka or lies below it (links resolved).
bool uvnitr(const QString& cesta, const QString& slozka);

// Where a stored name (Windows-1250 bytes) is restored for the target folder
// slozka: the folder plus the name's file part, or with plnaCesta the folder
// plus the name without its root; with no folder the stored place itself,
// which must then be an absolute path of this system. Returns an empty string
// and a Czech reason in *duvod for a name that has no place there: ".." parts,
// no file name, or a real path (links resolved) outside the target folder.
QString cilObnovy(const QByteArray& ulozene, const QString& slozka, bool plnaCesta, QString* duvod = nullptr);

} // namespace Cesty
