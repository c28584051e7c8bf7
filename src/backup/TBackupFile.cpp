/*
 * Packs files into an archive of one or more volumes, restores them, and reads an archive's title
 * and file list. Backup(), Restore() and GetArchiveInfo() each begin with start(), record trouble
 * through fail() and report it in finish(). They share m_io, the open volume or the caller's
 * stream, and m_running, which falls to false on an error and also when a handler stops the work,
 * in which case no error is set. ArchivZapis and ArchivCteni handle the format and call back after
 * blocks; a backup's volumes and a restore's files both carry temporary names until all is
 * complete.
 */
#include "TBackupFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>

#include "ArchivCteni.h"
#include "ArchivFormat.h"
#include "ArchivZapis.h"
#include "ArchivniAtribut.h"
#include "Cesty.h"
#include "Cp1250.h"
#include "DosDatum.h"
#include "ObnovaTransakce.h"
#include "Soubory.h"
#include "VyberSouboru.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>
#include <zlib.h>

namespace {

// Given as the archive name, this selects the caller's m_stream instead of a file. The comparison
// is exact.
const QLatin1StringView kStreamName(":STREAM");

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
    // Rounded in whole numbers: 1 of 8 gives 12 remainder 4, exactly half, and the even 12 stays;
    // 3 of 8 gives 37 remainder 4, and the odd 37 becomes 38.
    qint64 q = n / whole;
    const qint64 twice = 2 * (n % whole);
    if (twice > whole || (twice == whole && (q & 1)))
        ++q;
    return int(q);
}

QString systemReason()
{
    return ChybaZalohy::duvod(QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

// Shared by all objects and used only when the object has no OnError handler.
std::function<void(int, const QString&)> TBackupFile::errorBox;
// The same for OnNeedDisk. With neither set, a request for another disk counts as refused.
std::function<bool(const QString&)> TBackupFile::diskBox;
// Runs after each block so that a window stays responsive; the check lets the class work in a
// program without a Qt application object.
std::function<void()> TBackupFile::processEvents = [] {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
};

TBackupFile::TBackupFile() = default;

TBackupFile::~TBackupFile()
{
    // Removes the temporary volumes of a backup that never got to its end; after a finished one
    // the list is already empty.
    finishVolumes(false);
}

void TBackupFile::setBackupMode(TBackupMode mode)
{
    m_backupMode = mode;
    // An incremental backup depends on the flags being cleared by the one before. Going back to
    // another mode leaves m_setArchiveFlag on.
    if (mode == bmIncremental)
        m_setArchiveFlag = true;
}

QString TBackupFile::errorText(int error)
{
    // These short texts go to OnError or errorBox; the detailed message stays in m_lastMessage. An
    // unknown code gives an empty string.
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
    // The extension is replaced only when the dot belongs to the file name: /z/data.abc becomes
    // /z/data.002, while /z.old/data has its last dot before the slash and becomes
    // /z.old/data.002. Three digits are a minimum, so volume 1000 keeps all four.
    return dot > slash ? archive.left(dot) + extension : archive + extension;
}

QString TBackupFile::targetPath(const QByteArray& storedName, const QString& targetFolder, bool fullPath)
{
    return Cesty::cilObnovy(storedName, targetFolder, fullPath);
}

// ---------------------------------------------------------------- shared

void TBackupFile::start()
{
    // Clears what the last run left behind. Without this an old m_error would block the new run's
    // first error in fail().
    m_running = true;
    m_error = {};
    m_lastError = NoError;
    m_lastMessage.clear();
    m_restoredCount = 0;
    m_processed = 0;
    m_total = 0;
    m_currentFile.clear();
}

void TBackupFile::fail(const ChybaZalohy& error)
{
    // Only the first error is kept, but m_running falls in any case, which ends the loops that
    // watch it.
    if (!m_error.jeChyba())
        m_error = error;
    m_running = false;
}

void TBackupFile::fail(int code, const QString& message)
{
    fail(ChybaZalohy{code, message});
}

void TBackupFile::finish()
{
    m_running = false;
    // Published before the handler is called, so that it can already read them. A stop by the user
    // arrives here without an error and shows nothing.
    m_lastError = m_error.kod;
    m_lastMessage = m_error.zprava;
    if (!m_error.jeChyba())
        return;
    const QString text = errorText(m_error.kod);
    if (OnError)
        OnError(this, m_error.kod, text);
    else if (errorBox)
        errorBox(m_error.kod, text);
}

void TBackupFile::progress(int percent)
{
    if (!OnProgress)
        return;
    // A handler that leaves cont alone lets the work go on. It can only stop the run, never start
    // a stopped one again.
    bool cont = true;
    OnProgress(this, m_currentFile, percent, cont);
    if (!cont)
        m_running = false;
}

// After every block: events, then progress when report is set. False once the work stops.
bool TBackupFile::afterBlock(qint64 bytes, bool report)
{
    // Bytes count even when they are not reported, so the next report includes data that was
    // merely read past.
    m_processed += bytes;
    if (processEvents)
        processEvents();
    if (report)
        progress(percentOf(m_processed, m_total));
    return m_running;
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

int TBackupFile::workersFor(qint64 bytes, bool compressing) const
{
    // A set m_threads wins over the rules below, 0 included. Otherwise, with 8 cores, a large
    // backup gets 7 workers and a large restore 8; one core still gives 1, and 32 cores are cut to
    // 16.
    if (m_threads >= 0)
        return m_threads;
    // clNone stores full blocks raw: nothing to share out.
    if ((compressing && m_compressionLevel == clNone) || bytes < kSmallInput)
        return 0;
    // A backup's calling thread reads little and compresses the blocks no
    // worker has begun, so it takes a core's share; a restore's writes.
    return qBound(1, QThread::idealThreadCount() - (compressing ? 1 : 0), 16);
}

// ---------------------------------------------------------------- writer

// Creates the file that stands for volume target until the backup is complete.
QIODevice* TBackupFile::openVolume(const QString& target, ChybaZalohy& error)
{
    const QFileInfo info(target);
    // The file lies in the target's folder so that finishVolumes() can simply rename it. The loop
    // does not run while m_archiveFile is open, so closeVolume() has to come before the next
    // volume.
    for (int attempt = 0; attempt < 100 && !m_archiveFile.isOpen(); ++attempt) {
        m_archiveFile.setFileName(QStringLiteral("%1/.%2.kvzaloha-%3")
                                      .arg(info.absolutePath(), info.fileName())
                                      .arg(QRandomGenerator::global()->generate64(), 16, 16, QChar(u'0')));
        m_archiveFile.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    if (!m_archiveFile.isOpen()) {
        error = {CannotWriteArchive,
                 QStringLiteral("%1: archiv nelze vytvořit (%2). Zvolte jinou složku nebo jiný disk.")
                     .arg(ChybaZalohy::nazev(target), ChybaZalohy::duvod(m_archiveFile.errorString()))};
        return nullptr;
    }
    // Listed only after it was created; finishVolumes() removes or renames exactly what is listed
    // here.
    m_volumes.append({m_archiveFile.fileName(), target});
    m_io = &m_archiveFile;
    return m_io;
}

bool TBackupFile::closeVolume(ChybaZalohy& error)
{
    // Nothing open is no error, so this may be called again after a volume change that failed
    // halfway.
    if (!m_io)
        return true;
    bool ok = true;
    if (m_io == &m_archiveFile) {
        // On the disk before the volume is renamed into place.
        errno = 0;
        ok = m_archiveFile.flush() && synchronizuj(m_archiveFile.handle());
        // The reason is taken before close(), which may change the file's error state.
        const QString reason = ok ? QString() : ChybaZalohy::duvodZapisu(m_archiveFile);
        m_archiveFile.close();
        ok = ok && m_archiveFile.error() == QFileDevice::NoError;
        if (!ok)
            error = {CannotWriteArchive,
                     QStringLiteral("%1: do archivu nelze zapisovat (%2). Uvolněte místo nebo zvolte jiný disk.")
                         .arg(ChybaZalohy::nazev(m_volumes.last().target),
                              reason.isEmpty() ? ChybaZalohy::duvod(m_archiveFile.errorString()) : reason)};
    }
    // A caller's stream is only let go here, not closed.
    m_io = nullptr;
    return ok;
}

// Gives the volumes their names when the archive is complete, else takes them away.
bool TBackupFile::finishVolumes(bool complete)
{
    // A volume may still be open when the object is destroyed in the middle of a backup.
    if (m_archiveFile.isOpen())
        m_archiveFile.close();
    m_io = nullptr;
    bool ok = complete;
    // The first volume last: if a rename fails, an older archive of the name still starts as it did.
    for (qsizetype i = m_volumes.size() - 1; i >= 0 && ok; --i) {
        const Volume& v = m_volumes.at(i);
        if (::rename(QFile::encodeName(v.temporary).constData(), QFile::encodeName(v.target).constData()) != 0) {
            fail(CannotWriteArchive, QStringLiteral("%1: hotový archiv nelze uložit pod jeho jménem (%2).")
                                         .arg(ChybaZalohy::nazev(v.target), systemReason()));
            ok = false;
            // With three volumes, when the last was renamed and the middle one fails, i is 1 and
            // the list shrinks to two: those temporary files are removed below, the renamed third
            // stays.
            m_volumes.resize(i + 1); // the renamed ones are complete volumes now
        }
    }
    if (!ok)
        for (const Volume& v : std::as_const(m_volumes))
            QFile::remove(v.temporary);
    else if (!m_volumes.isEmpty())
        synchronizujSlozku(QFileInfo(m_volumes.first().target).absolutePath()); // the new names too
    // The empty list makes a further call harmless.
    m_volumes.clear();
    return ok;
}

bool TBackupFile::Backup(const QStringList& patterns, const QString& archive)
{
    start();
    m_archive = archive;
    // Drops anything left from an earlier run before m_archiveFile is used again.
    finishVolumes(false);
    const bool toStream = archive == kStreamName;

    VyberSouboru vyber = VyberSouboru::rozvin(patterns, toStream ? QString() : archive, m_backupMode == bmIncremental);
    m_skippedLinks = vyber.odkazy;
    // A reference into vyber, so the prepend below changes the list that is packed.
    QList<VyberSouboru::Soubor>& items = vyber.soubory;
    // Counted before the file list is prepended, so the header's count does not include the list
    // itself.
    const qint32 fileCount = qint32(items.size());
    progress(0);

    qint64 total = 0;
    QByteArray fileIds;
    for (const VyberSouboru::Soubor& item : std::as_const(items)) {
        const QFileInfo info(item.cesta);
        if (!info.exists())
            continue;
        total += info.size();
        // One line per file: stored name, tab, packed date, equals sign, size, CR LF. Restore()
        // reads the name and size back from it, so both sides must change together.
        if (m_saveFileId)
            fileIds += item.jmeno + '\t' + QByteArray::number(DosDatum::pack(info.lastModified())) + '=' +
                       QByteArray::number(info.size()) + "\r\n";
    }

    QTemporaryFile fileIdFile(QDir::tempPath() + QLatin1String("/FIDXXXXXX"));
    bool fileIdsHead = false;
    if (m_running && m_saveFileId) {
        if (!fileIdFile.open() || fileIdFile.write(fileIds) != fileIds.size() || !fileIdFile.flush()) {
            fail(CannotSaveFileIds,
                 QStringLiteral("Dočasný seznam souborů nelze zapsat do složky %1 (%2). Nastavte "
                                "proměnnou TMPDIR na složku, do které lze psát.")
                     .arg(ChybaZalohy::nazev(QDir::tempPath()), ChybaZalohy::duvod(fileIdFile.errorString())));
        } else {
            fileIdFile.close();
            // Put first because Restore() and GetArchiveInfo() recognise the list only as the
            // first entry. The file is closed by now, and the loop below reads it by name like any
            // other.
            items.prepend({fileIdFile.fileName(), ArchivFormat::seznamSouboru()});
            total += fileIds.size();
            fileIdsHead = true;
        }
    }
    m_total = total;

    ArchivZapis writer(zlibLevel(m_compressionLevel), workersFor(total, true));
    // A stream gets 0 instead of m_maxSize, as switchVolumeIn() cannot continue from a stream to
    // another volume.
    writer.setMaxVelikost(toStream ? 0 : m_maxSize);
    // The result is m_running, which is how a stop in a handler reaches the writer.
    writer.poBloku = [this](qint64 bytes) { return afterBlock(bytes, true); };
    writer.dalsiSvazek = [this, &archive](int volume, ChybaZalohy& error) -> ArchivZapis::Svazek {
        // The full volume is flushed and closed before the user is asked, since its disk may be
        // taken out then. An empty result means a refusal when error is unset, otherwise a
        // failure.
        if (!closeVolume(error))
            return {};
        if (!askForDisk(volume)) {
            m_running = false; // refused: a stop, not an error
            return {};
        }
        const QString target = volumeName(archive, volume);
        return {openVolume(target, error), target};
    };

    bool complete = false;
    // Files packed whole, with their state when read. Their archive flags are
    // cleared only when the whole archive is there: a backup that does not
    // complete leaves no archive, so every file stays flagged for the next one.
    QList<QPair<QString, QByteArray>> packed;
    QIODevice* first = nullptr;
    ChybaZalohy openError;
    if (m_running && toStream) {
        first = m_stream;
        // A stream that is not open yet is opened here and stays open after the backup.
        if (first && !first->isOpen())
            first->open(QIODevice::WriteOnly);
        if (!first || !first->isWritable()) {
            first = nullptr;
            fail(CannotWriteArchive,
                 QStringLiteral("%1: proud pro archiv není otevřen pro zápis.").arg(ChybaZalohy::nazev(archive)));
        }
        m_io = first;
    } else if (m_running) {
        first = openVolume(archive, openError);
        if (!first)
            fail(openError);
    }
    if (first) {
        writer.zacni(first, archive);
        // The header holds 32 bits; a larger total is kept at the largest value it can hold.
        const qint32 storedTotal = qint32(qMin<qint64>(total, std::numeric_limits<qint32>::max()));
        // The order of calls makes the format: header, then for each file its name, date, data and
        // end, and at last dokonci(). going turns false at the first step that fails.
        bool going = writer.hlavicka(Cp1250::encode(m_backupTitle), storedTotal, fileCount);
        for (qsizetype i = 0; i < items.size() && going; ++i) {
            const VyberSouboru::Soubor& item = items.at(i);
            QFile source(item.cesta);
            if (!source.exists())
                continue;
            const QString path = item.cesta;
            // The action holds its own copy of the path, so it does not depend on the loop's
            // variables when the writer runs it.
            going = writer.akce([this, path] { m_currentFile = path; }) && writer.jmeno(item.jmeno);
            if (!going)
                break;
            if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
                // Handed to the writer rather than to fail(); the check after dokonci() passes it
                // on.
                writer.chyba(
                    {CannotReadFile, QStringLiteral("%1: soubor nelze otevřít (%2).")
                                         .arg(ChybaZalohy::nazev(path), ChybaZalohy::duvod(source.errorString()))});
                break;
            }
            // Taken before the data: a file that changes while it is packed stays flagged.
            const QByteArray state = m_setArchiveFlag ? ArchivniAtribut::state(path) : QByteArray();
            going = writer.datum(DosDatum::pack(QFileInfo(source).lastModified())) && writer.data(&source, path);
            source.close();
            going = going && writer.konecSouboru();
            // The file list at index 0 is a temporary file of this backup and has no archive flag
            // to clear.
            if (going && m_setArchiveFlag && !(fileIdsHead && i == 0))
                going = writer.akce([&packed, path, state] { packed.append({path, state}); });
        }
        complete = writer.dokonci();
        if (writer.chyba().jeChyba())
            fail(writer.chyba());
    }
    ChybaZalohy closeError;
    if (!closeVolume(closeError)) {
        fail(closeError);
        complete = false;
    }
    // A finished writer is not enough: a stop in a handler or an error in closing also means the
    // archive must not get its name.
    complete = complete && m_running && !m_error.jeChyba();
    // Called for a failed backup too, as it then removes the temporary volumes. A stream has none,
    // and what was already written to it stays there.
    if (!toStream && !finishVolumes(complete))
        complete = false;
    if (complete)
        for (const auto& [path, state] : std::as_const(packed))
            ArchivniAtribut::clear(path, state);
    // The name is empty until open() has made the file.
    if (!fileIdFile.fileName().isEmpty())
        fileIdFile.remove();
    // Sent after a failure as well. complete is already decided, so a stop asked for here no
    // longer changes the result.
    progress(100);
    finish();
    return complete && !m_error.jeChyba();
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
            // m_io is null again at this point, so closeInput() has nothing to close.
            fail(CannotReadArchive,
                 QStringLiteral("%1: proud s archivem není otevřen pro čtení.").arg(ChybaZalohy::nazev(name)));
            return false;
        }
        return true;
    }
    m_archiveFile.setFileName(name);
    if (!m_archiveFile.open(QIODevice::ReadOnly)) {
        fail(CannotReadArchive, QStringLiteral("%1: archiv nelze otevřít (%2).")
                                    .arg(ChybaZalohy::nazev(name), ChybaZalohy::duvod(m_archiveFile.errorString())));
        return false;
    }
    m_io = &m_archiveFile;
    return true;
}

void TBackupFile::closeInput()
{
    // Only the object's own file is closed; the stream belongs to the caller and stays open.
    if (m_io == &m_archiveFile)
        m_archiveFile.close();
    m_io = nullptr;
}

bool TBackupFile::switchVolumeIn(ArchivCteni& reader, ObnovaTransakce& transaction, const QByteArray& name,
                                 bool& restoring)
{
    // Closed before the question, so that the disk can be changed.
    closeInput();
    // The entry's name carries the number of the next disk; a negative result means that it holds
    // none.
    const int disk = ArchivFormat::cisloDalsihoDisku(name);
    if (disk < 0) {
        fail(InvalidArchive, ChybaZalohy::neniZaloha(m_archive));
        return false;
    }
    if (m_archive == kStreamName) {
        fail(CannotReadArchive, QStringLiteral("%1: archiv pokračuje svazkem %2, proud ale žádný další svazek nemá.")
                                    .arg(ChybaZalohy::nazev(m_archive))
                                    .arg(disk));
        return false;
    }
    // Built from the first archive's name, not from the current volume's.
    const QString next = volumeName(m_archive, disk);
    // Asks again as long as the volume is not there; only a refusal ends the loop, and that is a
    // stop without an error.
    do {
        if (!askForDisk(disk)) {
            m_running = false;
            return false;
        }
    } while (!QFileInfo::exists(next));
    if (!openInput(next))
        return false;
    reader.setZarizeni(m_io, next);
    if (restoring && !transaction.pokracuj()) {
        fail(transaction.chyba());
        return false;
    }
    // Reads the rest of the entry that was cut at the end of the last volume. If that entry is not
    // being restored, there is no file to write to and its data is only read past.
    if (!reader.sekvence(restoring ? &transaction.soubor() : nullptr, transaction.cil(), nullptr)) {
        if (reader.chyba().jeChyba())
            fail(reader.chyba());
        return false;
    }
    // Each part ends this way, so OnFileRestored comes once per part for a file that spans
    // volumes; m_restoredCount counts it once, in Restore().
    if (restoring && !transaction.ukonciCast([this](QString& n, QFile& f) {
            if (OnFileRestored)
                OnFileRestored(this, n, f);
        })) {
        fail(transaction.chyba());
        return false;
    }
    return true;
}

bool TBackupFile::Restore(const QString& archive, const QString& targetFolder)
{
    start();
    m_archive = archive;
    if (archive != kStreamName && !QFileInfo::exists(archive)) {
        // A missing archive returns false quietly: no error is set and no handler is called.
        m_running = false;
        return false;
    }
    if (!openInput(archive)) {
        finish();
        return false;
    }
    ArchivCteni reader;
    reader.setZarizeni(m_io, archive);
    // All blocks are counted, but progress is reported only for those that go to a file.
    reader.poBloku = [this](qint64 bytes, bool toFile) { return afterBlock(bytes, toFile); };
    QByteArray title;
    qint32 total = 0;
    qint32 count = 0;
    if (!reader.hlavicka(title, total, count)) {
        closeInput();
        // Whatever code the reader has, a bad header is reported as CannotReadArchive.
        fail(CannotReadArchive, reader.chyba().zprava);
        finish();
        return false;
    }
    m_totalSize = total;
    m_fileCount = count;
    // Backup() caps the stored total at the 32-bit limit, so for a larger archive the percentage
    // reaches 100 early and percentOf() holds it there.
    m_total = total;
    reader.setThreads(workersFor(total, false));

    // Made absolute and clean for the check in zacni() that targets stay inside. With no target
    // folder it is empty, which turns that check off.
    const QString folder =
        targetFolder.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(targetFolder));
    const auto fileRestored = [this](QString& name, QFile& file) {
        if (OnFileRestored)
            OnFileRestored(this, name, file);
    };
    // Any return from here on undoes the restore through its destructor unless potvrd() succeeded.
    ObnovaTransakce transaction;
    bool restoring = false; // the last entry's data goes to a file (and goes on there after a volume switch)
    // The archive's own file list: the name and size of every entry, in order.
    // A bit error in a name or in a file's length then cannot restore a wrong file.
    QList<QPair<QByteArray, qint64>> listed;
    bool hasList = false;
    qsizetype entry = 0; // entries read so far, the list not counted
    QString sizeTarget;  // the last restored file, its size checked once it is whole
    qint64 sizeExpected = -1;
    const auto damaged = [&](const QString& what) {
        fail(InvalidArchive, QStringLiteral("%1: archiv je poškozený (%2); nic nebylo obnoveno.")
                                 .arg(ChybaZalohy::nazev(archive), what));
        return false;
    };
    const auto checkSize = [&]() {
        if (sizeTarget.isEmpty())
            return true;
        const qint64 written = transaction.velikost(sizeTarget);
        // Emptied as it is taken, so each file is checked once.
        const QString target = std::exchange(sizeTarget, QString());
        if (written == sizeExpected)
            return true;
        return damaged(QStringLiteral("soubor %1 má %2 bajtů, seznam souborů uvádí %3")
                           .arg(ChybaZalohy::nazev(target))
                           .arg(written)
                           .arg(sizeExpected));
    };
    while (m_running) {
        QByteArray name;
        if (!reader.jmeno(name)) {
            fail(reader.chyba());
            break;
        }
        // A volume mark means that the last file still goes on, so its size is checked only at the
        // next real name or at the end.
        if (!name.startsWith(ArchivFormat::dalsiDisk()) && !checkSize())
            break;
        // An empty name ends the archive. Names are compared entry by entry below, but only this
        // count notices files missing at the end: a list of 5 with 4 entries read is damaged.
        if (name.isEmpty()) {
            if (hasList && entry != listed.size())
                damaged(QStringLiteral("seznam souborů uvádí %1 souborů, archiv jich obsahuje %2")
                            .arg(listed.size())
                            .arg(entry));
            break;
        }
        if (name.startsWith(ArchivFormat::dalsiDisk())) {
            if (!switchVolumeIn(reader, transaction, name, restoring))
                break;
            continue;
        }
        qint32 date = 0;
        if (!reader.datum(date)) {
            fail(reader.chyba());
            break;
        }
        // Reset only after the volume switch above, which needs the value of the entry before.
        restoring = false;
        QString target;
        // Only the very first entry is taken as the list, and it is read into memory instead of a
        // file.
        if (name == ArchivFormat::seznamSouboru() && entry == 0 && !hasList) {
            QByteArray text;
            if (!reader.sekvence(nullptr, QString(), &text)) {
                if (reader.chyba().jeChyba())
                    fail(reader.chyba());
                break;
            }
            hasList = true;
            for (const QByteArray& line : text.split('\n')) {
                const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
                // The last tab and the last equals sign are used, since a name may contain either:
                // a=b.txt, tab, 7=120 gives the name a=b.txt and the size 120. A line without a
                // usable size gets -1, which skips the size check.
                const qsizetype tab = l.lastIndexOf('\t');
                const qsizetype eq = l.lastIndexOf('=');
                if (!l.isEmpty())
                    listed.append({l.left(tab), tab >= 0 && eq > tab ? l.mid(eq + 1).toLongLong() : -1});
            }
            continue;
        }
        // Entries must follow the list in the same order. The test comes before ++entry, so entry
        // is still the index from 0, and the message adds 1.
        if (hasList && (entry >= listed.size() || listed.at(entry).first != name)) {
            damaged(entry >= listed.size()
                        ? QStringLiteral("soubor „%1“ v seznamu souborů chybí").arg(Cp1250::decode(name))
                        : QStringLiteral("soubor č. %1 se v archivu jmenuje „%2“, seznam souborů uvádí „%3“")
                              .arg(entry + 1)
                              .arg(Cp1250::decode(name), Cp1250::decode(listed.at(entry).first)));
            break;
        }
        const qint64 listedSize = hasList ? listed.at(entry).second : -1;
        ++entry;
        // A later entry with the list's name is not restored; its data is read past below.
        if (name != ArchivFormat::seznamSouboru()) {
            QString reason;
            target = Cesty::cilObnovy(name, targetFolder, m_restoreFullPath, &reason);
            // Remembered to see whether the OnRestoreFile handler chooses another target.
            const QString computed = target;
            m_currentFile = target;
            // A file written earlier in this run counts as there, with its stored date.
            qint32 existingDate = 0;
            // The transaction is asked first, because its files still have temporary names and the
            // disk would show the old state.
            bool exists = !target.isEmpty() && transaction.zapsan(target, &existingDate);
            if (!exists && !target.isEmpty()) {
                const QFileInfo info(target);
                exists = info.exists();
                if (exists)
                    existingDate = DosDatum::pack(info.lastModified());
            }
            bool doRestore =
                RezimObnovy::obnovit(m_restoreMode, exists, exists && DosDatum::earlier(existingDate, date));
            // The handler has the last word: it may change both the target and the decision.
            if (OnRestoreFile)
                OnRestoreFile(this, target, date, doRestore);
            if (doRestore) {
                m_currentFile = target;
                // An empty target counts as not existing, so rmAll, rmNoOverwrite and rmNewer come
                // here and fail with the reason, while rmExisting and rmExistingNewer pass the
                // entry over.
                if (target.isEmpty()) {
                    fail(CannotReadFile, !reason.isEmpty() ? reason
                                                           : QStringLiteral("%1: soubor nemá kam obnovit.")
                                                                 .arg(ChybaZalohy::nazev(Cp1250::decode(name))));
                    break;
                }
                // A name the handler chose is its own business; the stored one must stay inside the target.
                if (!transaction.zacni(target, date, target == computed ? folder : QString())) {
                    fail(transaction.chyba());
                    break;
                }
                restoring = true;
            }
        }
        // Runs for skipped entries as well, since the next name can be read only after this
        // entry's data.
        if (!reader.sekvence(restoring ? &transaction.soubor() : nullptr, target, nullptr)) {
            if (reader.chyba().jeChyba())
                fail(reader.chyba());
            break;
        }
        if (restoring) {
            ++m_restoredCount;
            if (!transaction.ukonciCast(fileRestored)) {
                fail(transaction.chyba());
                break;
            }
            if (listedSize >= 0) {
                // Not checked yet, as the file may go on in the next volume; checkSize() does it
                // when the next name is read.
                sizeTarget = transaction.cil();
                sizeExpected = listedSize;
            }
        }
    }
    closeInput();
    // Still open when reading the entry's data failed or was stopped.
    if (transaction.soubor().isOpen())
        transaction.soubor().close();
    // A stop in a handler leaves no error but still must not move any file into place.
    bool ok = m_running && !m_error.jeChyba();
    if (ok && !transaction.potvrd()) {
        fail(transaction.chyba());
        ok = false;
    }
    // Undone before finish(), so OnError is called after the clean-up.
    if (!ok)
        transaction.vrat();
    progress(100);
    finish();
    return ok;
}

bool TBackupFile::GetArchiveInfo(const QString& archive, QStringList* fileIds, QString& title)
{
    start();
    // The outputs are cleared first, so a failed call does not leave values of an earlier archive.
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
        finish();
        return false;
    }
    ArchivCteni reader;
    reader.setZarizeni(m_io, archive);
    reader.poBloku = [this](qint64 bytes, bool toFile) { return afterBlock(bytes, toFile); };
    // Runs once; break jumps to the shared clean-up below.
    do {
        QByteArray rawTitle;
        qint32 total = 0;
        qint32 count = 0;
        if (!reader.hlavicka(rawTitle, total, count))
            break;
        title = Cp1250::decode(rawTitle);
        m_totalSize = total;
        m_fileCount = count;
        // Without fileIds only the header is wanted, and the rest is not read.
        if (!fileIds)
            break;
        qint32 length;
        if (!reader.cislo(length) || length <= 0)
            break;
        QByteArray name;
        qint32 date;
        // An archive whose first entry is not the list is no error: fileIds stays empty and the
        // title is still returned.
        if (!reader.jmenoDelky(length, name) || name != ArchivFormat::seznamSouboru())
            break;
        QByteArray text;
        if (!reader.datum(date) || !reader.sekvence(nullptr, QString(), &text))
            break;
        // CR LF stands first, or each such pair would count as two line ends and add an empty line
        // between entries.
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
        QStringList lines = Cp1250::decode(text).split(lineEnd);
        // The text ends with a line end, so the split leaves one empty piece: a, CR LF, b, CR LF
        // gives a, b and an empty string.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        *fileIds = lines;
    } while (false);
    // Whatever went wrong inside, the info reader has one code.
    if (reader.chyba().jeChyba())
        fail(InvalidArchive, reader.chyba().zprava);
    closeInput();
    finish();
    // Only an error makes this false; a title read before it is kept.
    return !m_error.jeChyba();
}
