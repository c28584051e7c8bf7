/*
 * Finds, writes and reads whole files with plain system calls, so that errno can be turned into a
 * Czech reason by duvodChyby. Writing goes through a temporary in the target's folder: fill it,
 * sync it, close it, then give it the final name and sync the folder. Reading checks where the
 * path leads first, then checks the opened descriptor itself, and holds to the size limit even
 * while the file grows.
 */
#include "Soubory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString najdiSoubor(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (dir.exists(name))
        return dir.filePath(name);
    // An exact match has been tried already. The list is sorted by name, so of several spellings
    // the same one is picked on each call.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return dir.filePath(name);
}

bool jePlnyDisk(int errnum)
{
    return errnum == ENOSPC || errnum == EDQUOT || errnum == EFBIG;
}

QString duvodChyby(int errnum)
{
    if (jePlnyDisk(errnum))
        return QStringLiteral("disk je plný; uvolněte na něm místo (smažte nepotřebné soubory, vysypte koš) a akci "
                              "opakujte");
    if (errnum == EACCES || errnum == EPERM)
        return QStringLiteral("přístup odepřen; zkontrolujte, že do souboru i jeho složky smíte zapisovat");
    if (errnum == EROFS)
        return QStringLiteral("disk je jen pro čtení");
    if (errnum == EIO)
        return QStringLiteral("chyba vstupu a výstupu disku; disk může být vadný nebo odpojený");
    // With no error number there is no system text worth showing, so the message says just that
    // the write was not finished.
    if (errnum == 0)
        return QStringLiteral("zápis se nedokončil");
    return QString::fromLocal8Bit(std::strerror(errnum));
}

// A signal may interrupt the sync; it is then repeated, since EINTR says nothing about the data.
bool synchronizuj(int fd)
{
    int r;
    do
        r = ::fdatasync(fd);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

bool synchronizujSlozku(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int r;
    do
        r = ::fsync(fd);
    while (r != 0 && errno == EINTR);
    // close() may overwrite errno, which both the test below and the caller still need.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    // Some file systems cannot sync a folder; that is no failure of the write.
    return r == 0 || errno == EINVAL || errno == EROFS;
}

namespace {

// write() may take fewer bytes than offered, so the loop moves on by what was really taken. One
// call offers at most 1 GiB: 2.5 GiB needs at least three.
bool zapisVse(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(qMin<qint64>(size, 1 << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // No progress without an error would loop forever; it is reported as a full disk.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

bool zapisCelySoubor(const QString& path, const QByteArray& bytes, QString* duvod, bool overwrite)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    QByteArray temp;
    int fd = -1;
    // O_EXCL makes sure the temporary is newly created here. A name already taken leads to another
    // random one, up to 100 times; a different error ends the attempts at once. The number is
    // padded to eight hex digits: 255 gives "000000ff".
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = QFile::encodeName(QStringLiteral("%1/.%2.kvnovy-%3")
                                     .arg(folder, info.fileName())
                                     .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')));
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    // Takes the error number by value because close() and unlink() may change errno. It sees fd
    // and temp by reference, so their state at the time of the call decides what is cleaned up.
    auto selhani = [&](int errnum) {
        if (duvod)
            *duvod = duvodChyby(errnum);
        if (fd >= 0)
            ::close(fd);
        if (!temp.isEmpty())
            ::unlink(temp.constData());
        return false;
    };
    if (fd < 0) {
        const int e = errno;
        // The last name tried may belong to a file that is not ours, so selhani must not unlink
        // it.
        temp.clear();
        return selhani(e);
    }
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    struct stat old;
    if (::stat(target.constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777); // a replaced file keeps its rights
    // The bytes must be on the disk before the name changes; otherwise a crash could leave the
    // final name on incomplete data.
    if (!zapisVse(fd, bytes.constData(), bytes.size()) || !synchronizuj(fd))
        return selhani(errno);
    // fd is cleared before the close, so that selhani does not close the same number a second time
    // if close() reports an error.
    const int fdClosed = fd;
    fd = -1;
    if (::close(fdClosed) != 0)
        return selhani(errno);
    if (overwrite) {
        if (::rename(temp.constData(), target.constData()) != 0)
            return selhani(errno);
    } else {
        // link() refuses an existing target, so a file made meanwhile is never replaced.
        if (::link(temp.constData(), target.constData()) != 0)
            return selhani(errno);
        ::unlink(temp.constData());
    }
    // The result is not passed on: path already holds the new bytes, and a false would claim that
    // it was left unchanged.
    synchronizujSlozku(folder);
    return true;
}

// The added slash keeps "/data2/x" from counting as inside "/data", and the folder is not inside
// itself. A missing entry has an empty canonical path and gives false.
bool leziUvnitr(const QString& path, const QString& folder)
{
    const QString slozka = QFileInfo(folder).canonicalFilePath();
    const QString soubor = QFileInfo(path).canonicalFilePath();
    return !slozka.isEmpty() && !soubor.isEmpty() && soubor.startsWith(slozka + QLatin1Char('/'));
}

std::optional<QByteArray> ctiMalySoubor(const QString& path, const QString& folder, qint64 limit, QString* duvod)
{
    auto odmitni = [&](const QString& proc) {
        if (duvod)
            *duvod = proc;
        return std::nullopt;
    };
    if (!QFileInfo::exists(path))
        return odmitni(QStringLiteral("soubor neexistuje"));
    if (!leziUvnitr(path, folder))
        return odmitni(QStringLiteral("odkaz vede mimo složku %1").arg(QDir::toNativeSeparators(folder)));
    // O_NONBLOCK: opening a FIFO without a writer must not wait.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return odmitni(duvodChyby(errno));
    // Type and size are asked of the open descriptor, so they describe the very file that is read,
    // even if the path is changed meanwhile.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return odmitni(QStringLiteral("není to obyčejný soubor"));
    }
    if (st.st_size > limit) {
        ::close(fd);
        return odmitni(QStringLiteral("soubor je příliš velký"));
    }
    // The spare byte lets a file of unchanged size reach its end without growing the buffer: 10
    // bytes go into 11, and the next read returns 0.
    QByteArray data(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype mame = 0;
    for (;;) {
        // A full buffer means the file has grown since fstat. It is enlarged to limit + 1 bytes at
        // most; that one byte over is enough to prove the file too large.
        if (mame == data.size()) {
            if (mame > limit)
                break;
            data.resize(qMin<qsizetype>(limit + 1, mame * 2 + 1));
        }
        const ssize_t n = ::read(fd, data.data() + mame, size_t(data.size() - mame));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            return odmitni(duvodChyby(e));
        }
        if (n == 0)
            break;
        mame += n;
    }
    ::close(fd);
    if (mame > limit)
        return odmitni(QStringLiteral("soubor je příliš velký"));
    data.truncate(mame);
    return data;
}
