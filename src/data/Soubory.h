#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The file of that name inside folder, matched without regard to letter case
// ("Rodina.dbf" finds "rodina.dbf"); folder/name when there is none.
QString najdiSoubor(const QString& folder, const QString& name);

// Why a system call failed, in Czech; a full disk (ENOSPC, EDQUOT, EFBIG)
// says so and what to do, instead of the system's bare text.
QString duvodChyby(int errnum);
bool jePlnyDisk(int errnum);

// Brings a file's data to the disk (fdatasync). False with errno set.
bool synchronizuj(int fd);
// Brings a folder's entries (a rename, a new file) to the disk.
bool synchronizujSlozku(const QString& folder);

// Writes a whole file: the bytes go to a hidden file beside path, are
// checked and synced, and only then replace path (with overwrite false, a
// path that exists meanwhile is left alone and the call fails). On any
// failure path is left byte for byte as it was, no temporary stays behind
// and *duvod says why.
bool zapisCelySoubor(const QString& path, const QByteArray& bytes, QString* duvod, bool overwrite = true);

// Reads a small file that is data, not trusted: it must be a regular file
// lying inside folder once links are resolved, at most limit bytes. A FIFO
// or a device is refused without waiting on it. Nothing, and *duvod, when the
// file is not such a one.
std::optional<QByteArray> ctiMalySoubor(const QString& path, const QString& folder, qint64 limit, QString* duvod);
// True when path, links resolved, names an existing entry inside folder.
bool leziUvnitr(const QString& path, const QString& folder);
