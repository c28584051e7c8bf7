// libFuzzer target for the archive reader. The first input byte picks the
// options (full path, restore mode, file or stream, worker threads, file ID
// list); the rest is the archive. Run from the build folder:
//   bin/fuzz_zaloha -dict=fuzz/backup/zaloha.dict CORPUS_COPY fuzz/backup/corpus

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "TBackupFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir& scratch()
{
    // tmpfs where there is one: every input restores files.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/fuzz_zaloha-XXXXXX")
                                                                       : QDir::tempPath() + "/fuzz_zaloha-XXXXXX");
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t options = data[0];
    const QByteArray archive = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString root = scratch().path();
    const QString target = root + QStringLiteral("/cil");

    TBackupFile b;
    b.setRestoreFullPath(options & 0x01);
    b.setRestoreMode(TRestoreMode((options >> 1) % 5));
    b.setThreads((options & 0x20) ? 2 : 0);
    int disks = 0;
    b.OnNeedDisk = [&disks](TBackupFile*, quint16, bool& cont) { cont = ++disks <= 3; };

    QString source = QStringLiteral(":STREAM");
    QBuffer stream;
    if (options & 0x10) {
        // From a file, with the same bytes as every further volume.
        source = root + QStringLiteral("/a.bkv");
        for (const QString& name : {source, TBackupFile::volumeName(source, 2), TBackupFile::volumeName(source, 3)}) {
            QFile f(name);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(archive);
        }
    } else {
        stream.setData(archive);
        b.setStream(&stream);
    }

    // Never without a target folder: stored places would be this machine's files.
    b.OnRestoreFile = [&target](TBackupFile*, QString& name, int, bool&) {
        if (!name.isEmpty() && !name.startsWith(target + u'/'))
            __builtin_trap(); // a stored name led out of the target folder
    };
    b.Restore(source, target);
    QDir(target).removeRecursively();

    if (stream.isOpen())
        stream.close();
    QStringList ids;
    QString title;
    b.GetArchiveInfo(source, (options & 0x40) ? nullptr : &ids, title);
    return 0;
}
