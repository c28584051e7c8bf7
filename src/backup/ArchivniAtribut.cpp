/*
 * Detects changes by comparing text stamps: the present mtime and size are formatted and matched
 * byte for byte with the stamp kept in an extended attribute. A caller can take state() before
 * reading a file and pass it to the two-argument clear() afterwards. Nothing is kept in memory
 * between calls.
 */
#include "ArchivniAtribut.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

// "<mtime seconds>.<nanoseconds> <size>", the state that clear() saw.
bool stamp(const QByteArray& path, char* out, size_t size, int* length)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return false;
    *length = std::snprintf(out, size, "%lld.%09ld %lld", static_cast<long long>(st.st_mtim.tv_sec),
                            static_cast<long>(st.st_mtim.tv_nsec), static_cast<long long>(st.st_size));
    // snprintf returns the full length wanted, so size or more means a truncated stamp. 42 bytes
    // modified at 1000 s and 5 ns give "1000.000000005 42", length 17.
    return *length > 0 && size_t(*length) < size;
}

} // namespace

namespace ArchivniAtribut {

bool isSet(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    char now[64];
    int nowLength = 0;
    if (!stamp(native, now, sizeof now, &nowLength))
        return true;
    char stored[64];
    const ssize_t n = ::getxattr(native.constData(), kXattrName, stored, sizeof stored);
    if (n < 0)
        return true; // never cleared, or no extended attributes here
    // Lengths are compared first, so memcmp stays within both stamps.
    return n != nowLength || std::memcmp(stored, now, size_t(n)) != 0;
}

bool clear(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    char now[64];
    int nowLength = 0;
    if (!stamp(native, now, sizeof now, &nowLength))
        return false;
    return ::setxattr(native.constData(), kXattrName, now, size_t(nowLength), 0) == 0;
}

QByteArray state(const QString& path)
{
    char now[64];
    int nowLength = 0;
    if (!stamp(QFile::encodeName(path), now, sizeof now, &nowLength))
        return {};
    return QByteArray(now, nowLength);
}

bool clear(const QString& path, const QByteArray& state)
{
    const QByteArray native = QFile::encodeName(path);
    char now[64];
    int nowLength = 0;
    if (state.isEmpty() || !stamp(native, now, sizeof now, &nowLength) || QByteArray(now, nowLength) != state)
        return false;
    // Writes the stamp just compared; a later change no longer matches it, so the flag reads as
    // set.
    return ::setxattr(native.constData(), kXattrName, now, size_t(nowLength), 0) == 0;
}

bool set(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::removexattr(native.constData(), kXattrName) == 0)
        return true;
    // Either way no record exists, which isSet() already reports as set.
    return errno == ENODATA || errno == ENOTSUP;
}

} // namespace ArchivniAtribut
