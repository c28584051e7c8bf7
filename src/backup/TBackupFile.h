#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;

// Stored in this order; the dialogs keep the values, archives do not.
enum TBackupMode
{
    bmAll,
    bmIncremental
};
enum TRestoreMode
{
    rmAll,
    rmNoOverwrite,
    rmNewer,
    rmExisting,
    rmExistingNewer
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
// and unpacks it again. No user interface: errors are codes with texts handed
// to OnError, or to the replaceable errorBox hook when no handler is set.
//
// Archive layout (integers are 32-bit signed little-endian, strings are
// Windows-1250 bytes preceded by their length, no terminator):
//   header   TitleLen Title TotalSize FileCount
//   entry    NameLen Name FileDate sequence          (Name in lower case, or "FILE:LIST")
//   sequence "EC2\0" { BlockLen data } 0             (BlockLen > 0: one zlib stream of at
//                                                     most 16384 bytes inflating to at most
//                                                     16384; < 0: -BlockLen raw bytes)
//   end      NameLen 0
// A volume ends after a sequence's 0 with the pseudo entry NameLen 12 "NEXT:DISK002";
// the next volume (name.002) starts with the sequence that continues the same file.
class TBackupFile
{
public:
    enum Error
    {
        NoError = 0,
        CannotReadFile = 1,     // a source (backup) or target (restore) file failed
        OverwriteFailed = 2,    // never raised; kept so the codes stay the same
        CannotReadArchive = 3,  // the archive cannot be opened, or ends early
        CannotWriteArchive = 4, // creating or writing the archive or a volume failed
        InvalidArchive = 5,     // not an archive, or a length in it is impossible
        CompressionError = 6,   // zlib failed on a block
        CannotSaveFileIds = 7,  // the temporary file ID list cannot be written
    };

    // Bytes of file data in one block, and the size of each of the two buffers.
    static constexpr int kBlockSize = 16384;
    // A name or title longer than this is taken for a corrupt length.
    static constexpr int kMaxNameLength = 1 << 20;
    // A file ID list that inflates to more than this is taken for a corrupt archive.
    static constexpr qint64 kMaxFileIdListSize = 64 << 20;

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

    // The header's total size and file count, as read by the last GetArchiveInfo or Restore.
    qint32 TotalSize() const { return m_totalSize; }
    qint32 FileCount() const { return m_fileCount; }

    // The device that the archive name ":STREAM" stands for. Not owned. Backup
    // opens it for writing and Restore/GetArchiveInfo for reading if it is closed.
    // A stream holds one volume: MaxSize is not applied to it.
    void setStream(QIODevice* stream) { m_stream = stream; }

    // Packs the files that the specifications name (each a path with * and ?,
    // optionally followed by " /s" for subfolders too) into archive. Returns true
    // when the archive was written completely with its end mark; false on an
    // error (reported once at the end), a refused disk or a stop from OnProgress.
    bool Backup(const QStringList& fileSpecs, const QString& archive);

    // Unpacks archive into targetFolder (empty: every file goes back to its stored
    // path). All or nothing: restored files are written beside their targets under
    // temporary names and moved into place only when the whole archive was read
    // without error and without a stop; otherwise nothing in the target changes.
    // Returns false at once, without an error, when the archive does not exist.
    bool Restore(const QString& archive, const QString& targetFolder);

    // Reads the header into title, TotalSize and FileCount and, when fileIds is
    // given and the first entry is the file ID list, that list's lines ("path\tdate=size").
    // A missing archive gives an empty title and zero counters without an error.
    // Returns false on error 3 (cannot open) or 5 (cannot read the header or list).
    bool GetArchiveInfo(const QString& archive, QStringList* fileIds, QString& title);

    // The code of the error that the last operation reported, 0 if none.
    int lastError() const { return m_lastError; }
    // The number of files that the last Restore wrote.
    int restoredCount() const { return m_restoredCount; }

    static QString errorText(int error);
    // "Please insert disk %s and click OK to continue." with the number in place of %s.
    static QString diskRequestText(int disk);
    // archive with its extension replaced by ".NNN" (name.bkv -> name.002).
    static QString volumeName(const QString& archive, int volume);
    // Where Restore puts a stored name (Windows-1250 bytes) for the given target
    // folder, before OnRestoreFile may change it. Returns an empty string for a
    // name that would leave the target folder (".." parts, no file name) or,
    // without a target folder, that is no absolute path of this system. An
    // existing file or folder whose name differs only in case is used as it is.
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
    struct Pending
    {
        QString temporary; // written beside target
        QString target;
        qint32 date = 0; // stored date, for later entries with the same target
    };
    enum class SequenceEnd
    {
        Done,
        VolumeFull,
        Stopped
    };

    void start();
    void fail(int error);
    void finish();
    void progress(int percent);
    void afterBlock(bool report);
    bool askForDisk(int disk);

    // writer
    bool openOutput(const QString& name);
    bool closeOutput();
    bool put(const void* data, qint64 size);
    bool putInt(qint32 value);
    SequenceEnd writeSequence(QFile& source, int& pendingSize);
    bool switchVolumeOut();

    // reader
    bool openInput(const QString& name);
    void closeInput();
    bool get(void* data, qint64 size);
    bool getInt(qint32& value);
    bool enoughLeft(qint64 size) const;
    bool readHeader(QByteArray& title, qint32& total, qint32& count);
    bool readSequence(QIODevice* out, QByteArray* memory);
    bool inflateBlock(int length, int& produced);
    bool switchVolumeIn(const QByteArray& name);
    bool beginTarget(const QString& target);
    bool reopenTarget();
    bool endTargetPart();
    bool commitRestore();
    void rollbackRestore();

    QString m_backupTitle;
    TBackupMode m_backupMode = bmAll;
    TCompressionLevel m_compressionLevel = clDefault;
    TRestoreMode m_restoreMode = rmAll;
    qint32 m_maxSize = 0;
    bool m_setArchiveFlag = false;
    bool m_restoreFullPath = false;
    bool m_saveFileId = false;
    qint32 m_totalSize = 0;
    qint32 m_fileCount = 0;
    QIODevice* m_stream = nullptr;

    // One operation's state.
    bool m_running = false;
    int m_error = NoError;
    int m_lastError = NoError;
    int m_restoredCount = 0;
    QString m_archive;
    QString m_currentFile;  // passed to OnProgress
    qint64 m_processed = 0; // bytes read from sources (backup) or written to targets (restore)
    qint64 m_total = 0;     // what m_processed counts towards
    int m_volume = 1;

    QFile m_archiveFile;
    QIODevice* m_io = nullptr; // the archive volume being written or read
    qint64 m_volumePos = 0;    // bytes written to the current volume
    bool m_volumeHasBlock = false;

    // Restore: the entry whose block sequence is being read, and what waits to be moved into place.
    QFile m_target;
    bool m_entryRestoring = false;
    qint32 m_entryDate = 0;
    int m_entryPending = -1; // index into m_pending
    QList<Pending> m_pending;
    QStringList m_createdFolders;

    // Two 16 KiB buffers and one zlib stream per direction, reused for every block.
    std::unique_ptr<char[]> m_inBuffer;
    std::unique_ptr<char[]> m_outBuffer;
    struct Zlib;
    std::unique_ptr<Zlib> m_zlib;
};
