#include "TBackupFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <QtEndian>

#include "ArchivniAtribut.h"
#include "Cp1250.h"
#include "DosDatum.h"

#include <cstring>
#include <limits>
#include <unistd.h>
#include <zlib.h>

namespace {

constexpr char kMarker[4] = {'E', 'C', '2', '\0'};
constexpr int kVolumeReserve = TBackupFile::kBlockSize + 100; // one raw block, the closing 0 and NEXT:DISK fit
const QLatin1StringView kStreamName(":STREAM");
const QByteArray kFileList = QByteArrayLiteral("FILE:LIST");
const QByteArray kNextDisk = QByteArrayLiteral("NEXT:DISK");

int zlibLevel(TCompressionLevel level)
{
    switch (level) {
    case clFastest:
        return 1;
    case clNone:
        return 0;
    case clDefault:
        return Z_DEFAULT_COMPRESSION;
    case clMax:
        return 9;
    }
    return Z_DEFAULT_COMPRESSION;
}

// 100 * part / whole to the nearest whole number, halves to even, kept within 0..100
// (a corrupt archive may state a total smaller than its contents).
int percentOf(qint64 part, qint64 whole)
{
    if (whole <= 0 || part <= 0)
        return 0;
    if (part >= whole)
        return 100;
    const qint64 n = 100 * part; // part < whole, both far below 2^56
    qint64 q = n / whole;
    const qint64 twice = 2 * (n % whole);
    if (twice > whole || (twice == whole && (q & 1)))
        ++q;
    return int(q);
}

QByteArray lowerName(const QString& text)
{
    return Cp1250::toLower(Cp1250::encode(text));
}

// Windows finds a file whatever the case of its name. Follows absolute from the
// root; a part that does not exist as written takes the name of an existing
// entry that differs from it only in case.
QString resolveCase(const QString& absolute)
{
    if (QFileInfo::exists(absolute))
        return absolute;
    const QStringList parts = absolute.split(u'/', Qt::SkipEmptyParts);
    QString path;
    bool missing = false;
    for (const QString& part : parts) {
        QString next = path + u'/' + part;
        if (!missing) {
            const QFileInfo info(next);
            if (!info.exists() && !info.isSymLink()) {
                missing = true;
                const QDir dir(path.isEmpty() ? QStringLiteral("/") : path);
                if (Cp1250::representable(part)) {
                    const QByteArray wanted = lowerName(part);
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

struct Item
{
    QString path;    // where the file is read from
    QByteArray name; // what the archive calls it: lower case, Windows-1250
};

struct Listing
{
    QList<Item> items;
    QSet<QString> seen; // canonical paths, so a file reached twice is packed once
    QString archiveKey; // canonical path of the archive being written
    bool incremental = false;
};

void expandFolder(const QString& folder, const Pattern& pattern, bool recursive, Listing& listing)
{
    const QDir dir(folder);
    if (recursive) {
        // Linked folders are not followed: a link to a parent would never end.
        const QFileInfoList subfolders =
            dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& sub : subfolders)
            if (!sub.isSymLink())
                expandFolder(sub.absoluteFilePath(), pattern, true, listing);
    }
    // Files of any attribute, but only regular ones: a FIFO or device would block or never end.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        if (!pattern.matches(file.fileName()))
            continue;
        const QString path = file.absoluteFilePath();
        QString key = file.canonicalFilePath();
        if (key.isEmpty())
            key = path;
        if (listing.seen.contains(key) || key == listing.archiveKey)
            continue;
        if (listing.incremental && !ArchivniAtribut::isSet(path))
            continue;
        listing.seen.insert(key);
        listing.items.append({path, lowerName(path)});
    }
}

void expand(const QString& spec, Listing& listing)
{
    QString text = spec;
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
    expandFolder(resolveCase(QDir::cleanPath(QDir::current().absoluteFilePath(folder))), Pattern(pattern), recursive,
                 listing);
}

QString archiveKey(const QString& archive)
{
    const QFileInfo info(archive);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

// Reads up to size bytes; fewer only at the end of the file. -1 on a read error.
qint64 readFull(QFile& file, char* buffer, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file.read(buffer + done, size - done);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

QString uniqueSibling(const QString& folder, const char* prefix)
{
    return QStringLiteral("%1/.%2%3")
        .arg(folder, QLatin1String(prefix))
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QChar(u'0'));
}

} // namespace

struct TBackupFile::Zlib
{
    z_stream deflater{};
    z_stream inflater{};
    bool deflaterReady = false;
    bool inflaterReady = false;
    int level = 0;

    ~Zlib()
    {
        if (deflaterReady)
            deflateEnd(&deflater);
        if (inflaterReady)
            inflateEnd(&inflater);
    }
};

std::function<void(int, const QString&)> TBackupFile::errorBox;
std::function<bool(const QString&)> TBackupFile::diskBox;
std::function<void()> TBackupFile::processEvents = [] {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
};

TBackupFile::TBackupFile() : m_inBuffer(new char[kBlockSize]), m_outBuffer(new char[kBlockSize]), m_zlib(new Zlib) {}

TBackupFile::~TBackupFile()
{
    rollbackRestore();
}

void TBackupFile::setBackupMode(TBackupMode mode)
{
    m_backupMode = mode;
    if (mode == bmIncremental)
        m_setArchiveFlag = true;
}

QString TBackupFile::errorText(int error)
{
    switch (error) {
    case CannotReadFile:
        return QStringLiteral("Cannot read file");
    case OverwriteFailed:
        return QStringLiteral("Overwriting file failed");
    case CannotReadArchive:
        return QStringLiteral("Cannot read archive");
    case CannotWriteArchive:
        return QStringLiteral("Cannot write to archive");
    case InvalidArchive:
        return QStringLiteral("Invalid archive type");
    case CompressionError:
        return QStringLiteral("Compression error");
    case CannotSaveFileIds:
        return QStringLiteral("Cannot create temporary file to save the file IDs");
    default:
        return {};
    }
}

QString TBackupFile::diskRequestText(int disk)
{
    return QStringLiteral("Please insert disk %1 and click OK to continue.").arg(disk);
}

QString TBackupFile::volumeName(const QString& archive, int volume)
{
    const QString extension = QStringLiteral(".%1").arg(volume, 3, 10, QChar(u'0'));
    const qsizetype slash = archive.lastIndexOf(u'/');
    const qsizetype dot = archive.lastIndexOf(u'.');
    return dot > slash ? archive.left(dot) + extension : archive + extension;
}

QString TBackupFile::targetPath(const QByteArray& storedName, const QString& targetFolder, bool fullPath)
{
    const QString name = Cp1250::decode(storedName);
    QString base;
    QStringList parts;
    if (targetFolder.isEmpty()) {
        // Back to the stored place, which must be a path of this system.
        QString path = name;
        path.replace(u'\\', u'/');
        if (!path.startsWith(u'/'))
            return {};
        base = QStringLiteral("/");
        parts = path.split(u'/', Qt::SkipEmptyParts);
    } else {
        base = QDir::cleanPath(QDir::current().absoluteFilePath(targetFolder));
        if (fullPath) {
            // Drop the root: "c:\" of names from Windows, "/" of ours.
            QString path = name;
            if (path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter() && path.at(0).unicode() < 0x80)
                path = path.mid(2);
            path.replace(u'\\', u'/');
            parts = path.split(u'/', Qt::SkipEmptyParts);
        } else {
            const qsizetype cut = qMax(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
            parts = QStringList{name.mid(cut + 1)};
        }
    }
    parts.removeAll(QStringLiteral("."));
    // A stored name never leads out of the target: no "..", and no NUL that would cut the path short.
    if (parts.isEmpty() || parts.last().isEmpty())
        return {};
    for (const QString& part : std::as_const(parts))
        if (part == QLatin1String("..") || part.contains(QChar(u'\0')))
            return {};
    return resolveCase(QDir::cleanPath(base + u'/' + parts.join(u'/')));
}

// ---------------------------------------------------------------- shared

void TBackupFile::start()
{
    rollbackRestore();
    m_running = true;
    m_error = NoError;
    m_lastError = NoError;
    m_restoredCount = 0;
    m_processed = 0;
    m_total = 0;
    m_volume = 1;
    m_currentFile.clear();
    m_entryRestoring = false;
    m_entryPending = -1;
}

void TBackupFile::fail(int error)
{
    if (m_error == NoError)
        m_error = error;
    m_running = false;
}

void TBackupFile::finish()
{
    m_running = false;
    m_lastError = m_error;
    if (m_error == NoError)
        return;
    const QString text = errorText(m_error);
    if (OnError)
        OnError(this, m_error, text);
    else if (errorBox)
        errorBox(m_error, text);
}

void TBackupFile::progress(int percent)
{
    if (!OnProgress)
        return;
    bool cont = true;
    OnProgress(this, m_currentFile, percent, cont);
    if (!cont)
        m_running = false;
}

void TBackupFile::afterBlock(bool report)
{
    if (processEvents)
        processEvents();
    if (report)
        progress(percentOf(m_processed, m_total));
}

bool TBackupFile::askForDisk(int disk)
{
    bool cont = true;
    if (OnNeedDisk)
        OnNeedDisk(this, quint16(disk), cont);
    else
        cont = diskBox ? diskBox(diskRequestText(disk)) : false;
    return cont;
}

// ---------------------------------------------------------------- writer

bool TBackupFile::openOutput(const QString& name)
{
    m_volumePos = 0;
    m_volumeHasBlock = false;
    if (name == kStreamName) {
        m_io = m_stream;
        if (m_io && !m_io->isOpen())
            m_io->open(QIODevice::WriteOnly);
        if (!m_io || !m_io->isWritable()) {
            m_io = nullptr;
            fail(CannotWriteArchive);
            return false;
        }
        return true;
    }
    m_archiveFile.setFileName(name);
    if (!m_archiveFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(CannotWriteArchive);
        return false;
    }
    m_io = &m_archiveFile;
    return true;
}

bool TBackupFile::closeOutput()
{
    if (!m_io)
        return true;
    bool ok = true;
    if (m_io == &m_archiveFile) {
        ok = m_archiveFile.flush();
        m_archiveFile.close();
    }
    m_io = nullptr;
    if (!ok)
        fail(CannotWriteArchive);
    return ok;
}

bool TBackupFile::put(const void* data, qint64 size)
{
    if (m_io->write(static_cast<const char*>(data), size) != size) {
        fail(CannotWriteArchive);
        return false;
    }
    m_volumePos += size;
    return true;
}

bool TBackupFile::putInt(qint32 value)
{
    const qint32 le = qToLittleEndian(value);
    return put(&le, 4);
}

// One block sequence of source, from where the last one stopped. pendingSize
// holds a block read but not yet written: reading ahead tells a file that ends
// exactly at a full volume (no switch) from one that goes on.
TBackupFile::SequenceEnd TBackupFile::writeSequence(QFile& source, int& pendingSize)
{
    if (!put(kMarker, 4))
        return SequenceEnd::Stopped;
    const bool limited = m_maxSize > 0 && m_io == &m_archiveFile;
    bool full = false;
    z_stream& z = m_zlib->deflater;
    while (m_running) {
        if (pendingSize == 0) {
            const qint64 n = readFull(source, m_inBuffer.get(), kBlockSize);
            if (n < 0) {
                fail(CannotReadFile);
                break;
            }
            if (n == 0)
                break;
            pendingSize = int(n);
            m_processed += n;
        }
        // A continuation volume takes at least one block, so a MaxSize too small
        // for the reserve still makes progress instead of asking for disks forever.
        if (limited && (m_volume == 1 || m_volumeHasBlock) && m_volumePos >= qint64(m_maxSize) - kVolumeReserve) {
            full = true;
            break;
        }
        z.next_in = reinterpret_cast<Bytef*>(m_inBuffer.get());
        z.avail_in = uInt(pendingSize);
        z.next_out = reinterpret_cast<Bytef*>(m_outBuffer.get());
        z.avail_out = uInt(kBlockSize);
        const int rc = deflate(&z, Z_FINISH);
        if (rc == Z_STREAM_END) {
            const int length = kBlockSize - int(z.avail_out);
            if (!putInt(length) || !put(m_outBuffer.get(), length))
                break;
        } else if (rc == Z_OK || rc == Z_BUF_ERROR) {
            // Did not fit the buffer: store the block raw.
            if (!putInt(-pendingSize) || !put(m_inBuffer.get(), pendingSize))
                break;
        } else {
            fail(CompressionError);
            break;
        }
        if (deflateReset(&z) != Z_OK) {
            fail(CompressionError);
            break;
        }
        pendingSize = 0;
        m_volumeHasBlock = true;
        afterBlock(true);
    }
    if (m_error != NoError || !putInt(0))
        return SequenceEnd::Stopped;
    if (full)
        return SequenceEnd::VolumeFull;
    return m_running ? SequenceEnd::Done : SequenceEnd::Stopped;
}

bool TBackupFile::switchVolumeOut()
{
    ++m_volume;
    if (m_volume > 999) { // the volume number has three digits
        fail(CannotWriteArchive);
        return false;
    }
    const QByteArray next = kNextDisk + QByteArray::number(m_volume).rightJustified(3, '0');
    if (!putInt(qint32(next.size())) || !put(next.constData(), next.size()) || !closeOutput())
        return false;
    if (!askForDisk(m_volume)) {
        m_running = false; // refused: a stop, not an error
        return false;
    }
    return openOutput(volumeName(m_archive, m_volume));
}

bool TBackupFile::Backup(const QStringList& fileSpecs, const QString& archive)
{
    start();
    m_archive = archive;
    const bool toStream = archive == kStreamName;

    Listing listing;
    listing.incremental = m_backupMode == bmIncremental;
    if (!toStream)
        listing.archiveKey = archiveKey(archive);
    for (const QString& spec : fileSpecs)
        expand(spec, listing);
    QList<Item>& items = listing.items;
    const qint32 fileCount = qint32(items.size());
    progress(0);

    qint64 total = 0;
    QByteArray fileIds;
    for (const Item& item : std::as_const(items)) {
        const QFileInfo info(item.path);
        if (!info.exists())
            continue;
        total += info.size();
        if (m_saveFileId)
            fileIds += item.name + '\t' + QByteArray::number(DosDatum::pack(info.lastModified())) + '=' +
                       QByteArray::number(info.size()) + "\r\n";
    }

    QTemporaryFile fileIdFile(QDir::tempPath() + QLatin1String("/FIDXXXXXX"));
    bool fileIdsHead = false;
    if (m_running && m_saveFileId) {
        if (!fileIdFile.open() || fileIdFile.write(fileIds) != fileIds.size() || !fileIdFile.flush()) {
            fail(CannotSaveFileIds);
        } else {
            fileIdFile.close();
            items.prepend({fileIdFile.fileName(), kFileList});
            total += fileIds.size();
            fileIdsHead = true;
        }
    }
    m_total = total;

    z_stream& z = m_zlib->deflater;
    const int level = zlibLevel(m_compressionLevel);
    if (m_running && (!m_zlib->deflaterReady || m_zlib->level != level)) {
        if (m_zlib->deflaterReady)
            deflateEnd(&z);
        z = z_stream{};
        m_zlib->deflaterReady = deflateInit2(&z, level, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
        m_zlib->level = level;
        if (!m_zlib->deflaterReady)
            fail(CompressionError);
    }

    bool complete = false;
    if (m_running && openOutput(archive)) {
        const QByteArray title = Cp1250::encode(m_backupTitle);
        // The header holds 32 bits; a larger total is kept at the largest value it can hold.
        const qint32 storedTotal = qint32(qMin<qint64>(total, std::numeric_limits<qint32>::max()));
        if (putInt(qint32(title.size())) && put(title.constData(), title.size()) && putInt(storedTotal) &&
            putInt(fileCount)) {
            for (qsizetype i = 0; i < items.size() && m_running; ++i) {
                const Item& item = items.at(i);
                QFile source(item.path);
                if (!source.exists())
                    continue;
                m_currentFile = item.path;
                if (!putInt(qint32(item.name.size())) || !put(item.name.constData(), item.name.size()))
                    break;
                if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
                    fail(CannotReadFile);
                    break;
                }
                if (!putInt(DosDatum::pack(QFileInfo(source).lastModified())))
                    break;
                int pendingSize = 0;
                SequenceEnd end = writeSequence(source, pendingSize);
                while (end == SequenceEnd::VolumeFull && switchVolumeOut())
                    end = writeSequence(source, pendingSize);
                source.close();
                if (end != SequenceEnd::Done)
                    break;
                if (m_setArchiveFlag && !(fileIdsHead && i == 0))
                    ArchivniAtribut::clear(item.path);
            }
            if (m_running && m_error == NoError)
                complete = putInt(0);
        }
    }
    if (!closeOutput())
        complete = false;
    if (!fileIdFile.fileName().isEmpty())
        fileIdFile.remove();
    progress(100);
    finish();
    return complete && m_error == NoError;
}

// ---------------------------------------------------------------- reader

bool TBackupFile::openInput(const QString& name)
{
    if (name == kStreamName) {
        m_io = m_stream;
        if (m_io && !m_io->isOpen())
            m_io->open(QIODevice::ReadOnly);
        if (!m_io || !m_io->isReadable()) {
            m_io = nullptr;
            return false;
        }
        return true;
    }
    m_archiveFile.setFileName(name);
    if (!m_archiveFile.open(QIODevice::ReadOnly))
        return false;
    m_io = &m_archiveFile;
    return true;
}

void TBackupFile::closeInput()
{
    if (m_io == &m_archiveFile)
        m_archiveFile.close();
    m_io = nullptr;
}

bool TBackupFile::get(void* data, qint64 size)
{
    return size == 0 || (m_io && m_io->read(static_cast<char*>(data), size) == size);
}

bool TBackupFile::getInt(qint32& value)
{
    qint32 le;
    if (!get(&le, 4))
        return false;
    value = qFromLittleEndian(le);
    return true;
}

// False when fewer than size bytes are left. A sequential device cannot tell;
// its reads then fail at the end instead.
bool TBackupFile::enoughLeft(qint64 size) const
{
    return m_io->isSequential() || m_io->size() - m_io->pos() >= size;
}

bool TBackupFile::readHeader(QByteArray& title, qint32& total, qint32& count)
{
    qint32 length;
    if (!getInt(length) || length < 0 || length > kMaxNameLength || !enoughLeft(length))
        return false;
    title.resize(length);
    return get(title.data(), length) && getInt(total) && getInt(count);
}

bool TBackupFile::inflateBlock(int length, int& produced)
{
    z_stream& z = m_zlib->inflater;
    if (!m_zlib->inflaterReady) {
        z = z_stream{};
        m_zlib->inflaterReady = inflateInit(&z) == Z_OK;
        if (!m_zlib->inflaterReady) {
            fail(CompressionError);
            return false;
        }
    }
    z.next_in = reinterpret_cast<Bytef*>(m_inBuffer.get());
    z.avail_in = uInt(length);
    z.next_out = reinterpret_cast<Bytef*>(m_outBuffer.get());
    z.avail_out = uInt(kBlockSize);
    const int rc = inflate(&z, Z_FINISH);
    // One whole stream, nothing after it, and no more than one buffer of output.
    bool ok = rc == Z_STREAM_END && z.avail_in == 0;
    produced = kBlockSize - int(z.avail_out);
    if (inflateReset(&z) != Z_OK)
        ok = false;
    if (!ok)
        fail(CompressionError);
    return ok;
}

// Reads one block sequence. Its data goes to out (a file being restored), to
// memory (the file ID list), or nowhere (skipped). False on an error or a stop.
bool TBackupFile::readSequence(QIODevice* out, QByteArray* memory)
{
    char marker[4];
    if (!get(marker, 4)) {
        fail(CannotReadArchive);
        return false;
    }
    if (std::memcmp(marker, kMarker, 4) != 0) {
        fail(InvalidArchive);
        return false;
    }
    while (m_running) {
        qint32 length;
        if (!getInt(length)) {
            fail(CannotReadArchive);
            return false;
        }
        if (length == 0)
            return true;
        const qint64 size = length < 0 ? -qint64(length) : qint64(length);
        if (size > kBlockSize) {
            fail(InvalidArchive);
            return false;
        }
        if (!get(m_inBuffer.get(), size)) {
            fail(CannotReadArchive);
            return false;
        }
        if (out || memory) {
            const char* data = m_inBuffer.get();
            qint64 n = size;
            if (length > 0) {
                int produced = 0;
                if (!inflateBlock(length, produced))
                    return false;
                data = m_outBuffer.get();
                n = produced;
            }
            if (out) {
                if (out->write(data, n) != n) {
                    fail(CannotReadFile);
                    return false;
                }
                m_processed += n;
            } else {
                if (memory->size() + n > kMaxFileIdListSize) {
                    fail(InvalidArchive);
                    return false;
                }
                memory->append(data, n);
            }
        }
        afterBlock(out != nullptr);
    }
    return false;
}

// Creates the temporary file that stands for target until the restore is committed.
bool TBackupFile::beginTarget(const QString& target)
{
    const QFileInfo info(target);
    if (target.isEmpty() || (info.isDir() && !info.isSymLink())) {
        fail(CannotReadFile);
        return false;
    }
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        // Make the missing parents one by one, to take them away again on failure.
        QStringList missing;
        for (QString f = folder; !QFileInfo::exists(f) && f != QLatin1String("/"); f = QFileInfo(f).absolutePath())
            missing.prepend(f);
        for (const QString& f : std::as_const(missing)) {
            if (!QDir().mkdir(f)) {
                fail(CannotReadFile);
                return false;
            }
            m_createdFolders.append(f);
        }
        if (!QFileInfo(folder).isDir()) {
            fail(CannotReadFile);
            return false;
        }
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_target.setFileName(uniqueSibling(folder, "kvobnova-"));
        if (m_target.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
    }
    if (!m_target.isOpen()) {
        fail(CannotReadFile);
        return false;
    }
    if (info.exists())
        m_target.setPermissions(info.permissions()); // a replaced file keeps its rights
    m_pending.append({m_target.fileName(), target, m_entryDate});
    m_entryPending = int(m_pending.size() - 1);
    return true;
}

bool TBackupFile::reopenTarget()
{
    m_target.setFileName(m_pending.at(m_entryPending).temporary);
    if (!m_target.open(QIODevice::WriteOnly | QIODevice::Append)) {
        fail(CannotReadFile);
        return false;
    }
    return true;
}

// After one part of a restored file: the handler, the stored date, close.
bool TBackupFile::endTargetPart()
{
    QString name = m_pending.at(m_entryPending).target;
    if (OnFileRestored)
        OnFileRestored(this, name, m_target);
    bool ok = m_target.flush(); // before the date, or the last write would change it again
    const QDateTime date = DosDatum::unpack(m_entryDate);
    if (ok && date.isValid())
        m_target.setFileTime(date, QFileDevice::FileModificationTime);
    m_target.close();
    ok = ok && m_target.error() == QFileDevice::NoError;
    if (!ok)
        fail(CannotReadFile);
    return ok;
}

// Moves every restored file into place. Each replaced file is kept under a
// second name (a hard link where the file system has them) until all moves
// succeeded, so a failure on the way puts everything back.
bool TBackupFile::commitRestore()
{
    struct Move
    {
        QByteArray target;
        QByteArray kept; // the replaced file, empty when there was none
        bool linked = false;
        bool moved = false;
    };
    QList<Move> moves;
    bool ok = true;
    for (const Pending& p : std::as_const(m_pending)) {
        Move m;
        m.target = QFile::encodeName(p.target);
        const QFileInfo info(p.target);
        if (info.exists() || info.isSymLink()) {
            if (info.isDir() && !info.isSymLink()) {
                ok = false;
                break;
            }
            m.kept = QFile::encodeName(uniqueSibling(info.absolutePath(), "kvpuvodni-"));
            if (::link(m.target.constData(), m.kept.constData()) == 0) {
                m.linked = true;
            } else if (::rename(m.target.constData(), m.kept.constData()) != 0) {
                ok = false;
                break;
            }
        }
        moves.append(m);
        if (::rename(QFile::encodeName(p.temporary).constData(), m.target.constData()) != 0) {
            ok = false;
            break;
        }
        moves.last().moved = true;
    }
    if (!ok) {
        for (qsizetype i = moves.size() - 1; i >= 0; --i) {
            const Move& m = moves.at(i);
            if (m.kept.isEmpty()) {
                if (m.moved)
                    ::unlink(m.target.constData());
            } else if (m.linked && !m.moved) {
                ::unlink(m.kept.constData());
            } else {
                ::rename(m.kept.constData(), m.target.constData());
            }
        }
        fail(CannotReadFile);
        return false;
    }
    for (const Move& m : std::as_const(moves))
        if (!m.kept.isEmpty())
            ::unlink(m.kept.constData());
    m_pending.clear();
    m_createdFolders.clear();
    return true;
}

// Takes away every temporary file and created folder of an unfinished restore.
void TBackupFile::rollbackRestore()
{
    if (m_target.isOpen())
        m_target.close();
    for (const Pending& p : std::as_const(m_pending))
        QFile::remove(p.temporary);
    m_pending.clear();
    for (qsizetype i = m_createdFolders.size() - 1; i >= 0; --i)
        QDir().rmdir(m_createdFolders.at(i));
    m_createdFolders.clear();
    m_entryPending = -1;
}

bool TBackupFile::switchVolumeIn(const QByteArray& name)
{
    closeInput();
    const QByteArray digits = name.mid(kNextDisk.size());
    bool numeric = digits.size() == 3;
    for (char c : digits)
        numeric = numeric && c >= '0' && c <= '9';
    if (!numeric) {
        fail(InvalidArchive);
        return false;
    }
    if (m_archive == kStreamName) { // a stream has no further volumes
        fail(CannotReadArchive);
        return false;
    }
    const int disk = digits.toInt();
    const QString next = volumeName(m_archive, disk);
    do {
        if (!askForDisk(disk)) {
            m_running = false;
            return false;
        }
    } while (!QFileInfo::exists(next));
    if (!openInput(next)) {
        fail(CannotReadArchive);
        return false;
    }
    m_volume = disk;
    if (m_entryRestoring && !reopenTarget())
        return false;
    if (!readSequence(m_entryRestoring ? &m_target : nullptr, nullptr))
        return false;
    return !m_entryRestoring || endTargetPart();
}

bool TBackupFile::Restore(const QString& archive, const QString& targetFolder)
{
    start();
    m_archive = archive;
    if (archive != kStreamName && !QFileInfo::exists(archive)) {
        m_running = false;
        return false;
    }
    if (!openInput(archive)) {
        fail(CannotReadArchive);
        finish();
        return false;
    }
    QByteArray title;
    qint32 total = 0;
    qint32 count = 0;
    if (!readHeader(title, total, count)) {
        closeInput();
        fail(CannotReadArchive);
        finish();
        return false;
    }
    m_totalSize = total;
    m_fileCount = count;
    m_total = total;

    while (m_running) {
        qint32 length;
        if (!getInt(length)) {
            fail(CannotReadArchive);
            break;
        }
        if (length == 0)
            break;
        if (length < 0 || length > kMaxNameLength || !enoughLeft(length)) {
            fail(InvalidArchive);
            break;
        }
        QByteArray name(length, Qt::Uninitialized);
        if (!get(name.data(), length)) {
            fail(CannotReadArchive);
            break;
        }
        if (name.startsWith(kNextDisk)) {
            if (!switchVolumeIn(name))
                break;
            continue;
        }
        if (!getInt(m_entryDate)) {
            fail(CannotReadArchive);
            break;
        }
        m_entryRestoring = false;
        m_entryPending = -1;
        if (name != kFileList) {
            QString target = targetPath(name, targetFolder, m_restoreFullPath);
            m_currentFile = target;
            // A file written earlier in this run counts as there, with its stored date.
            bool exists = false;
            qint32 existingDate = 0;
            for (qsizetype i = m_pending.size() - 1; i >= 0 && !target.isEmpty(); --i) {
                if (m_pending.at(i).target == target) {
                    exists = true;
                    existingDate = m_pending.at(i).date;
                    break;
                }
            }
            if (!exists && !target.isEmpty()) {
                const QFileInfo info(target);
                exists = info.exists();
                if (exists)
                    existingDate = DosDatum::pack(info.lastModified());
            }
            const bool older = exists && DosDatum::earlier(existingDate, m_entryDate);
            bool doRestore = false;
            switch (m_restoreMode) {
            case rmAll:
                doRestore = true;
                break;
            case rmNoOverwrite:
                doRestore = !exists;
                break;
            case rmNewer:
                doRestore = !exists || older;
                break;
            case rmExisting:
                doRestore = exists;
                break;
            case rmExistingNewer:
                doRestore = older;
                break;
            }
            if (OnRestoreFile)
                OnRestoreFile(this, target, m_entryDate, doRestore);
            if (doRestore) {
                m_currentFile = target;
                if (!beginTarget(target))
                    break;
                m_entryRestoring = true;
            }
        }
        if (!readSequence(m_entryRestoring ? &m_target : nullptr, nullptr))
            break;
        if (m_entryRestoring) {
            ++m_restoredCount;
            if (!endTargetPart())
                break;
        }
    }
    closeInput();
    if (m_target.isOpen())
        m_target.close();
    const bool ok = m_running && m_error == NoError && commitRestore();
    if (!ok)
        rollbackRestore();
    progress(100);
    finish();
    return ok;
}

bool TBackupFile::GetArchiveInfo(const QString& archive, QStringList* fileIds, QString& title)
{
    start();
    title.clear();
    m_totalSize = 0;
    m_fileCount = 0;
    if (fileIds)
        fileIds->clear();
    if (archive != kStreamName && !QFileInfo::exists(archive)) {
        m_running = false;
        return false;
    }
    if (!openInput(archive)) {
        fail(CannotReadArchive);
        finish();
        return false;
    }
    do {
        QByteArray rawTitle;
        qint32 total = 0;
        qint32 count = 0;
        if (!readHeader(rawTitle, total, count)) {
            fail(InvalidArchive);
            break;
        }
        title = Cp1250::decode(rawTitle);
        m_totalSize = total;
        m_fileCount = count;
        qint32 length;
        if (!getInt(length)) {
            fail(InvalidArchive);
            break;
        }
        if (length <= 0 || !fileIds)
            break;
        if (length > kMaxNameLength || !enoughLeft(length)) {
            fail(InvalidArchive);
            break;
        }
        QByteArray name(length, Qt::Uninitialized);
        qint32 date;
        if (!get(name.data(), length)) {
            fail(InvalidArchive);
            break;
        }
        if (name != kFileList)
            break;
        QByteArray text;
        if (!getInt(date) || !readSequence(nullptr, &text)) {
            fail(InvalidArchive); // whatever went wrong inside, the info reader has one code
            m_error = InvalidArchive;
            break;
        }
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
        QStringList lines = Cp1250::decode(text).split(lineEnd);
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        *fileIds = lines;
    } while (false);
    closeInput();
    finish();
    return m_error == NoError;
}
