#pragma once

#include <QString>

// The archive attribute of a file: set while the file has changed since it was
// last backed up. Linux keeps no such flag, so clearing it stores the file's
// modification time and size in the extended attribute "user.kv.archive"; the
// flag counts as set again as soon as either differs, or when the attribute is
// missing (a new file, a file replaced by rename, a restored file).
namespace ArchivniAtribut {

inline constexpr const char* kXattrName = "user.kv.archive";

// True when the file changed since its flag was cleared, or the flag was never
// cleared. On a file system without extended attributes every file counts as
// changed, so an incremental backup never misses one.
bool isSet(const QString& path);

// Clears the flag (records the file's present state). Returns false when the
// attribute cannot be written (no support on the file system, no rights); the
// flag then stays set.
bool clear(const QString& path);

// The file's present state as clear() records it; empty when it cannot be read.
QByteArray state(const QString& path);
// Clears the flag only while the file is still in `state` (taken by state()
// when it was read): a file changed since keeps its flag. Returns false when
// it changed or the attribute cannot be written.
bool clear(const QString& path, const QByteArray& state);

// Sets the flag again. Returns false only when an existing record could not be removed.
bool set(const QString& path);

} // namespace ArchivniAtribut
