#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "ChybaZalohy.h"
#include "RezimObnovy.h"

class ArchivCteni;
class ObnovaTransakce;
class QIODevice;

// Stored in this order; the dialogs keep the values, archives do not.
enum TBackupMode
{
    bmAll,
    bmIncremental
};
// zlib levels 1, 0, -1 (zlib's default) and 9.
enum TCompressionLevel
{
    clFastest,
    clNone,
    clDefault,
    clMax
};

// Packs files into one backup archive (".bkv", optionally split into volumes)
// and unpacks it again; the layout is in ArchivFormat.h. No user interface:
// errors are codes handed to OnError, or to the replaceable errorBox hook when
// no handler is set, with a Czech message in errorMessage().
//
// The work is shared out: VyberSouboru picks the files, ArchivZapis and
// ArchivCteni write and read the layout (blocks compressed and inflated on
// worker threads), ObnovaTransakce makes a restore all or nothing. This class
// holds the properties and events and runs one operation at a time on the
// calling thread; events are called on that thread.
class TBackupFile
{
public:
    enum Error
    {
        NoError = ChybaZalohy::Zadna,
        CannotReadFile = ChybaZalohy::CteniSouboru,     // a source (backup) or target (restore) file failed
        OverwriteFailed = ChybaZalohy::Prepis,          // never raised; kept so the codes stay the same
        CannotReadArchive = ChybaZalohy::CteniArchivu,  // the archive cannot be opened, or ends early
        CannotWriteArchive = ChybaZalohy::ZapisArchivu, // creating or writing the archive or a volume failed
        InvalidArchive = ChybaZalohy::NeplatnyArchiv,   // not an archive, or a length in it is impossible
        CompressionError = ChybaZalohy::Komprese,       // zlib failed on a block
        CannotSaveFileIds = ChybaZalohy::SeznamSouboru, // the temporary file ID list cannot be written
    };

    // Bytes of file data in one block.
    static constexpr int kBlockSize = 16384;

    using ProgressEvent = std::function<void(TBackupFile* sender, const QString& filename, int percent, bool& cont)>;
    using NeedDiskEvent = std::function<void(TBackupFile* sender, quint16 diskId, bool& cont)>;
    using RestoreFileEvent = std::function<void(TBackupFile* sender, QString& filename, int fa, bool& doRestore)>;
    using FileRestoredEvent = std::function<void(TBackupFile* sender, QString& filename, QFile& stream)>;
    using ErrorEvent = std::function<void(TBackupFile* sender, int error, const QString& errString)>;

    TBackupFile();
    ~TBackupFile();
    TBackupFile(const TBackupFile&) = delete;
    TBackupFile& operator=(const TBackupFile&) = delete;

    // Always "5.10"; the setter exists for symmetry and does nothing.
    QString Version() const { return QStringLiteral("5.10"); }
    void setVersion(const QString&) {}

    QString BackupTitle() const { return m_backupTitle; }
    void setBackupTitle(const QString& title) { m_backupTitle = title; }
    TBackupMode BackupMode() const { return m_backupMode; }
    void setBackupMode(TBackupMode mode); // bmIncremental also sets SetArchiveFlag
    TCompressionLevel CompressionLevel() const { return m_compressionLevel; }
    void setCompressionLevel(TCompressionLevel level) { m_compressionLevel = level; }
    TRestoreMode RestoreMode() const { return m_restoreMode; }
    void setRestoreMode(TRestoreMode mode) { m_restoreMode = mode; }
    qint32 MaxSize() const { return m_maxSize; } // bytes per volume; 0 (or less): one volume
    void setMaxSize(qint32 bytes) { m_maxSize = bytes; }
    bool SetArchiveFlag() const { return m_setArchiveFlag; }
    void setSetArchiveFlag(bool on) { m_setArchiveFlag = on; }
    bool RestoreFullPath() const { return m_restoreFullPath; }
    void setRestoreFullPath(bool on) { m_restoreFullPath = on; }
    bool SaveFileID() const { return m_saveFileId; }
    void setSaveFileID(bool on) { m_saveFileId = on; }

    // Worker threads for compressing and inflating blocks. -1 (the default):
    // one per core for a restore and one fewer for a backup, whose calling
    // thread compresses too, and none for clNone or less than kSmallInput
    // bytes, where threads do not pay. 0: everything on the calling thread. The archive
    // written is the same byte for byte whatever the number.
    int threads() const { return m_threads; }
    void setThreads(int threads) { m_threads = threads; }
    static constexpr qint64 kSmallInput = 256 * 1024;

    // The header's total size and file count, as read by the last GetArchiveInfo or Restore.
    qint32 TotalSize() const { return m_totalSize; }
    qint32 FileCount() const { return m_fileCount; }

    // The device that the archive name ":STREAM" stands for. Not owned. Backup
    // opens it for writing and Restore/GetArchiveInfo for reading if it is closed.
    // A stream holds one volume: MaxSize is not applied to it.
    void setStream(QIODevice* stream) { m_stream = stream; }

    // Packs the files that the patterns name (each a path with * and ?,
    // optionally followed by " /s" for subfolders too) into archive. Returns true
    // when the archive was written completely with its end mark; false on an
    // error (reported once at the end), a refused disk or a stop from OnProgress.
    // Whole or absent: the archive and each volume are written under temporary
    // names beside their targets and renamed when the last one is complete; a
    // backup that does not complete removes them and leaves an existing archive
    // of the same name as it was. (A stream gets what was written until the end.)
    // Links are not followed: linked files and folders are left out, see skippedLinks().
    bool Backup(const QStringList& patterns, const QString& archive);

    // Unpacks archive into targetFolder (empty: every file goes back to its stored
    // path). All or nothing: restored files are written beside their targets under
    // temporary names and moved into place only when the whole archive was read
    // without error and without a stop; otherwise nothing in the target changes.
    // A stored name whose place would lie outside targetFolder (through "..", or
    // through a link) is refused with error 1. Returns false at once, without an
    // error, when the archive does not exist.
    bool Restore(const QString& archive, const QString& targetFolder);

    // Reads the header into title, TotalSize and FileCount and, when fileIds is
    // given and the first entry is the file ID list, that list's lines ("path\tdate=size").
    // A missing archive gives an empty title and zero counters without an error.
    // Returns false on error 3 (cannot open) or 5 (cannot read the header or list).
    bool GetArchiveInfo(const QString& archive, QStringList* fileIds, QString& title);

    // The code of the error that the last operation reported, 0 if none.
    int lastError() const { return m_lastError; }
    // Its Czech message: the file, the system's reason and, where there is one,
    // the way out. Empty when there was no error.
    QString errorMessage() const { return m_lastMessage; }
    // The number of files that the last Restore wrote.
    int restoredCount() const { return m_restoredCount; }
    // Links that the last Backup left out.
    QStringList skippedLinks() const { return m_skippedLinks; }

    // The fixed text of an error code, as OnError and errorBox receive it.
    static QString errorText(int error);
    // "Please insert disk %s and click OK to continue." with the number in place of %s.
    static QString diskRequestText(int disk);
    // archive with its extension replaced by ".NNN" (name.bkv -> name.002).
    static QString volumeName(const QString& archive, int volume);
    // Where Restore puts a stored name (Windows-1250 bytes) for the given target
    // folder, before OnRestoreFile may change it: see Cesty::cilObnovy. Empty
    // for a name that has no place there.
    static QString targetPath(const QByteArray& storedName, const QString& targetFolder, bool fullPath);

    ProgressEvent OnProgress;
    NeedDiskEvent OnNeedDisk; // unset: diskBox hook with diskRequestText()
    // FA carries the stored MS-DOS file date. filename is empty for a stored name
    // that has no place here (see targetPath); restoring it anyway fails with error 1.
    RestoreFileEvent OnRestoreFile;
    FileRestoredEvent OnFileRestored; // stream is the file being written (under its temporary name)
    ErrorEvent OnError;               // unset: errorBox hook

    // Stand-ins for the message boxes when no handler is set; the GUI installs
    // real ones. Without them an error is only kept in lastError() and a disk
    // request is refused.
    static std::function<void(int error, const QString& text)> errorBox;
    static std::function<bool(const QString& text)> diskBox; // true: OK, false: Cancel
    // Called after every block so the user interface stays responsive. The
    // default processes pending events when a QCoreApplication exists.
    static std::function<void()> processEvents;

private:
    struct Volume
    {
        QString temporary; // written beside target
        QString target;
    };

    void start();
    void fail(const ChybaZalohy& error);
    void fail(int code, const QString& message);
    void finish();
    void progress(int percent);
    bool afterBlock(qint64 bytes, bool report);
    bool askForDisk(int disk);
    int workersFor(qint64 bytes, bool compressing) const;

    // writer
    QIODevice* openVolume(const QString& target, ChybaZalohy& error);
    bool closeVolume(ChybaZalohy& error);
    bool finishVolumes(bool complete);

    // reader
    bool openInput(const QString& name);
    void closeInput();
    bool switchVolumeIn(ArchivCteni& reader, ObnovaTransakce& transaction, const QByteArray& name, bool& restoring);

    QString m_backupTitle;
    TBackupMode m_backupMode = bmAll;
    TCompressionLevel m_compressionLevel = clDefault;
    TRestoreMode m_restoreMode = rmAll;
    qint32 m_maxSize = 0;
    bool m_setArchiveFlag = false;
    bool m_restoreFullPath = false;
    bool m_saveFileId = false;
    int m_threads = -1;
    qint32 m_totalSize = 0;
    qint32 m_fileCount = 0;
    QIODevice* m_stream = nullptr;

    // One operation's state.
    bool m_running = false;
    ChybaZalohy m_error;
    int m_lastError = NoError;
    QString m_lastMessage;
    int m_restoredCount = 0;
    QStringList m_skippedLinks;
    QString m_archive;
    QString m_currentFile;  // passed to OnProgress
    qint64 m_processed = 0; // bytes read from sources (backup) or written to targets (restore)
    qint64 m_total = 0;     // what m_processed counts towards

    QFile m_archiveFile;
    QIODevice* m_io = nullptr; // the archive volume being written or read
    QList<Volume> m_volumes;   // backup: the volumes written so far
};
