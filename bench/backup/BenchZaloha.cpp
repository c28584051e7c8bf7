// kvbench-zaloha: speed and memory of the backup archive against pigz, gzip and zstd.
//
//   kvbench-zaloha [--runs N] [--mb SIZE] [--dir FOLDER] [--threads N]
//       speed: backup at clFastest vs `pigz -1`, `gzip -1` and `zstd -1`, restore vs
//       `pigz -d`, `gzip -d` and `zstd -d`, on the same bytes (the data folder's files
//       concatenated). --threads sets the component's worker threads (default: automatic).
//   kvbench-zaloha --memory [--dir FOLDER] [--threads N]
//       peak memory for one 6 MB and one 600 MB file
//   kvbench-zaloha --generate FOLDER [--mb SIZE]
//       only writes the data set (FOLDER/Data, FOLDER/vse.bin), to look at by hand
//   kvbench-zaloha --household FOLDER [--runs N] [--threads N]
//   kvbench-zaloha --scale S [--years N] [--runs N] [--dir FOLDER] [--threads N]
//       a household's Data folder (an application folder of kvdomacnost, or one
//       made at scale S): backup at clFastest vs `tar | zstd -1 -T2` and
//       `tar | pigz -1`, restore vs `pigz -dc | tar x`, each pair run after the other
//
// Every measured run is its own process (this program started again with
// --child, or the tool), timed from start to exit; its peak resident memory
// (VmHWM) is read from /proc while it runs, so the figures of different sizes
// compare. Run 0 warms the page cache and is not counted; the figures are
// medians. MB here is 2^20 bytes. Other work on the machine disturbs the
// figures: run it on a quiet machine, niced, and repeat if they scatter.

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include "Domacnost.h"
#include "Napoveda.h"
#include "TBackupFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr qint64 kMB = 1 << 20;

// ------------------------------------------------------------------ data

// A dBASE III table: 32-byte header, field descriptors, 0x0D, records, 0x1A.
// Values come from small vocabularies, as in a household's tables.
QByteArray dbfTable(qint64 bytes, quint32 seed)
{
    struct Field
    {
        const char* name;
        char type;
        int length;
    };
    const Field fields[] = {
        {"DATUM", 'D', 8}, {"POPIS", 'C', 40}, {"CASTKA", 'N', 12}, {"OSOBA", 'C', 30}, {"KATEGORIE", 'C', 20}};
    const char* popisy[] = {"N\xE1kup potravin",
                            "Benz\xEDn Natural 95",
                            "Elekt\xF8ina - z\xE1loha",
                            "N\xE1jem",
                            "Telefon",
                            "Oprava vozu",
                            "D\xE1rek k narozenin\xE1m",
                            "Pojistn\xE9",
                            "V\xFD"
                            "b\xEC"
                            "r z bankomatu",
                            "Obl\xE9"
                            "ceni"};
    const char* osoby[] = {"Jan Nov\xE1k", "Marie Nov\xE1kov\xE1", "Petr Nov\xE1k", "administr\xE1tor"};
    const char* kategorie[] = {"Dom\xE1"
                               "cnost",
                               "Auto", "Energie",
                               "Z\xE1"
                               "bava",
                               "Ostatn\xED"};

    int recordLength = 1;
    for (const Field& f : fields)
        recordLength += f.length;
    const int headerLength = 32 + 32 * int(std::size(fields)) + 1;
    const qint64 records = qMax<qint64>(1, (bytes - headerLength - 1) / recordLength);

    QByteArray out;
    out.reserve(bytes);
    QByteArray header(32, '\0');
    header[0] = 0x03;
    header[1] = char(104);
    header[2] = 1;
    header[3] = 15;
    qToLittleEndian<quint32>(quint32(records), header.data() + 4);
    qToLittleEndian<quint16>(quint16(headerLength), header.data() + 8);
    qToLittleEndian<quint16>(quint16(recordLength), header.data() + 10);
    out += header;
    for (const Field& f : fields) {
        QByteArray d(32, '\0');
        std::memcpy(d.data(), f.name, std::strlen(f.name));
        d[11] = f.type;
        d[16] = char(f.length);
        d[17] = f.type == 'N' ? 2 : 0;
        out += d;
    }
    out += '\x0D';
    QRandomGenerator gen(seed);
    QDate date(2004, 1, 1);
    for (qint64 r = 0; r < records; ++r) {
        if (gen.bounded(4) == 0)
            date = date.addDays(1);
        QByteArray rec(" ");
        rec += date.toString("yyyyMMdd").toLatin1();
        rec += QByteArray(popisy[gen.bounded(int(std::size(popisy)))]).leftJustified(40, ' ', true);
        const double amount = (gen.bounded(2000000) - 1000000) / 100.0;
        rec += QByteArray::number(amount, 'f', 2).rightJustified(12, ' ', true);
        rec += QByteArray(osoby[gen.bounded(int(std::size(osoby)))]).leftJustified(30, ' ', true);
        rec += QByteArray(kategorie[gen.bounded(int(std::size(kategorie)))]).leftJustified(20, ' ', true);
        out += rec;
    }
    out += '\x1A';
    return out;
}

QByteArray randomBytes(qint64 bytes, quint32 seed)
{
    QByteArray out(bytes, Qt::Uninitialized);
    QRandomGenerator gen(seed);
    gen.fillRange(reinterpret_cast<quint32*>(out.data()), bytes / 4);
    return out;
}

bool writeFile(const QString& path, const QByteArray& data, QFile* also = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        return false;
    return !also || also->write(data) == data.size();
}

// Tables of mixed sizes and 1/8 random bytes (compressed attachments, say),
// totalling `bytes`; the same bytes concatenated go to `all` for gzip.
bool makeDataFolder(const QString& folder, qint64 bytes, const QString& all)
{
    QDir().mkpath(folder);
    QFile concatenated(all);
    if (!concatenated.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qint64 randomTotal = bytes / 8;
    qint64 left = bytes - randomTotal;
    const qint64 sizes[] = {24 * kMB, 12 * kMB, 8 * kMB, 4 * kMB, 2 * kMB, kMB, 512 * 1024, 100 * 1024, 20 * 1024};
    int n = 0;
    for (int round = 0; left > 0; ++round) {
        for (qint64 s : sizes) {
            const qint64 size = qMin(s, left);
            if (size <= 0)
                break;
            const QString name = QStringLiteral("%1/tabulka%2.dbf").arg(folder).arg(++n, 3, 10, QChar(u'0'));
            if (!writeFile(name, dbfTable(size, quint32(n)), &concatenated))
                return false;
            left -= size;
        }
    }
    return writeFile(folder + "/priloha1.bin", randomBytes(randomTotal / 2, 1), &concatenated) &&
           writeFile(folder + "/priloha2.bin", randomBytes(randomTotal - randomTotal / 2, 2), &concatenated);
}

// ------------------------------------------------------------------ child processes

struct Run
{
    double seconds = 0;
    long maxRssKb = 0;
    bool ok = false;
};

// Runs argv as its own process, its standard output to outFile (or /dev/null).
Run runProcess(const QStringList& args, const QString& outFile = {})
{
    std::vector<QByteArray> bytes;
    for (const QString& a : args)
        bytes.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    const QByteArray out = outFile.isEmpty() ? QByteArray("/dev/null") : QFile::encodeName(outFile);

    // Closed on exec: its end of file tells that the child runs the new program.
    int execPipe[2];
    if (pipe2(execPipe, O_CLOEXEC) != 0)
        return {};
    timespec start, end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(execPipe[0]);
        const int fd = ::open(out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0)
            _exit(127);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    ::close(execPipe[1]);
    Run r;
    if (pid < 0) {
        ::close(execPipe[0]);
        return r;
    }
    char ignored;
    while (::read(execPipe[0], &ignored, 1) < 0 && errno == EINTR) {
    }
    ::close(execPipe[0]);
    // The peak comes from the child's own /proc status, read while it runs
    // after its exec: wait4()'s ru_maxrss would also count this parent's
    // memory, which a forked child carries over its exec.
    const QByteArray statusFile = "/proc/" + QByteArray::number(pid) + "/status";
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR))
            break;
        QFile f(QString::fromLatin1(statusFile));
        if (f.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : f.readAll().split('\n'))
                if (line.startsWith("VmHWM:"))
                    r.maxRssKb = std::max(r.maxRssKb, line.mid(6).trimmed().split(' ').first().toLong());
        }
        usleep(1000);
    }
    clock_gettime(CLOCK_MONOTONIC, &end);
    const QString report = qEnvironmentVariable("KVBENCH_PEAK_FILE");
    QFile reported(report);
    if (!report.isEmpty() && reported.open(QIODevice::ReadOnly)) {
        r.maxRssKb = std::max(r.maxRssKb, reported.readAll().toLong());
        reported.close();
        reported.remove();
    }
    r.seconds = double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

int child(const QStringList& args)
{
    // --child backup ARCHIVE FOLDER | --child restore ARCHIVE FOLDER
    if (args.size() != 5)
        return 2;
    TBackupFile archive;
    const QByteArray threads = qgetenv("KVBENCH_THREADS");
    if (!threads.isEmpty())
        archive.setThreads(threads.toInt());
    bool ok = false;
    if (args[2] == QLatin1String("backup")) {
        archive.setCompressionLevel(clFastest);
        ok = archive.Backup({args[4] + "/*"}, args[3]);
    } else if (args[2] == QLatin1String("backup-tree")) {
        archive.setCompressionLevel(clFastest);
        ok = archive.Backup({args[4] + "/* /s"}, args[3]);
    } else if (args[2] == QLatin1String("restore")) {
        ok = archive.Restore(args[3], args[4]);
    } else {
        return 2;
    }
    // The exact peak, which polling from outside can miss in the last moments of a short run.
    const QString report = qEnvironmentVariable("KVBENCH_PEAK_FILE");
    if (!report.isEmpty()) {
        QFile status(QStringLiteral("/proc/self/status"));
        QFile out(report);
        if (status.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmHWM:"))
                    out.write(line.mid(6).trimmed().split(' ').first());
    }
    return ok ? 0 : 1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// ------------------------------------------------------------------ benchmarks

bool haveTool(const char* name)
{
    return runProcess({QString::fromLatin1(name), "--version"}).ok;
}

struct Measured
{
    std::string label;
    std::vector<double> seconds;
    long peakKb = 0;
    qint64 outputBytes = 0;
    bool present = true;

    double median() const { return ::median(seconds); }
};

int speed(const QString& self, const QString& base, int runs, qint64 bytes)
{
    const QString data = base + "/Data";
    const QString all = base + "/vse.bin";
    std::printf("Generating %lld MB of tables and random bytes in %s ...\n", bytes / kMB, qPrintable(base));
    if (!makeDataFolder(data, bytes, all)) {
        std::fprintf(stderr, "cannot write the data\n");
        return 1;
    }
    const QString archive = base + "/zaloha.bkv";
    const QString restored = base + "/Obnova";
    const QString unpacked = base + "/vse.out";

    // What each tool packs into and unpacks from: the same bytes, one file.
    struct Tool
    {
        const char* name;
        QStringList pack;
        QString packed;
        QStringList unpack;
    };
    const QList<Tool> tools = {
        {"pigz", {"pigz", "-1", "-c", all}, base + "/vse.pigz.gz", {"pigz", "-d", "-c", base + "/vse.pigz.gz"}},
        {"gzip", {"gzip", "-1", "-c", all}, base + "/vse.gzip.gz", {"gzip", "-d", "-c", base + "/vse.gzip.gz"}},
        {"zstd", {"zstd", "-1", "-q", "-c", all}, base + "/vse.zst", {"zstd", "-d", "-q", "-c", base + "/vse.zst"}},
    };
    Measured backup{"backup clFastest", {}}, restore{"restore", {}};
    QList<Measured> packs, unpacks;
    QList<bool> present;
    for (const Tool& t : tools) {
        const bool have = haveTool(t.name);
        present << have;
        packs << Measured{std::string(t.name) + " -1", {}};
        unpacks << Measured{std::string(t.name) + " -d", {}};
        packs.last().present = unpacks.last().present = have;
        if (!have)
            std::printf("%s is not installed: left out\n", t.name);
    }

    std::printf("%-4s %10s", "run", "backup");
    for (const Measured& m : packs)
        if (m.present)
            std::printf(" %10s", m.label.c_str());
    std::printf(" %10s", "restore");
    for (const Measured& m : unpacks)
        if (m.present)
            std::printf(" %10s", m.label.c_str());
    std::printf("   (seconds)\n");

    auto take = [](Measured& m, const Run& r, bool counted) {
        if (!counted)
            return;
        m.seconds.push_back(r.seconds);
        m.peakKb = std::max(m.peakKb, r.maxRssKb);
    };
    for (int i = 0; i <= runs; ++i) { // run 0 warms the page cache and is not counted
        const bool counted = i > 0;
        std::printf("%-4s", i ? qPrintable(QString::number(i)) : "warm");
        QFile::remove(archive);
        const Run b = runProcess({self, "--child", "backup", archive, data});
        if (!b.ok) {
            std::fprintf(stderr, "\nthe backup failed\n");
            return 1;
        }
        take(backup, b, counted);
        std::printf(" %10.3f", b.seconds);
        for (qsizetype t = 0; t < tools.size(); ++t) {
            if (!present[t])
                continue;
            const Run r = runProcess(tools[t].pack, tools[t].packed);
            if (!r.ok) {
                std::fprintf(stderr, "\n%s failed\n", tools[t].name);
                return 1;
            }
            take(packs[t], r, counted);
            std::printf(" %10.3f", r.seconds);
        }
        QDir(restored).removeRecursively();
        const Run r = runProcess({self, "--child", "restore", archive, restored});
        if (!r.ok) {
            std::fprintf(stderr, "\nthe restore failed\n");
            return 1;
        }
        take(restore, r, counted);
        std::printf(" %10.3f", r.seconds);
        for (qsizetype t = 0; t < tools.size(); ++t) {
            if (!present[t])
                continue;
            QFile::remove(unpacked);
            const Run u = runProcess(tools[t].unpack, unpacked);
            if (!u.ok || QFileInfo(unpacked).size() != QFileInfo(all).size()) {
                std::fprintf(stderr, "\n%s -d failed\n", tools[t].name);
                return 1;
            }
            take(unpacks[t], u, counted);
            std::printf(" %10.3f", u.seconds);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    // The restored files must be the originals.
    for (const QString& name : QDir(data).entryList(QDir::Files)) {
        QFile a(data + "/" + name), c(restored + "/" + name);
        if (!a.open(QIODevice::ReadOnly) || !c.open(QIODevice::ReadOnly) || a.readAll() != c.readAll()) {
            std::fprintf(stderr, "restored %s differs\n", qPrintable(name));
            return 1;
        }
    }
    backup.outputBytes = QFileInfo(archive).size();
    for (qsizetype t = 0; t < tools.size(); ++t)
        packs[t].outputBytes = QFileInfo(tools[t].packed).size();

    const double mb = double(bytes) / kMB;
    std::printf("\nmedian of %d runs over %.0f MB (MB = 2^20 bytes), %d cores:\n", runs, mb,
                int(sysconf(_SC_NPROCESSORS_ONLN)));
    std::printf("  %-18s %8s %9s %12s %14s\n", "", "seconds", "MB/s", "peak RSS KB", "output bytes");
    auto row = [&](const Measured& m, bool withOutput) {
        if (!m.present || m.seconds.empty())
            return;
        std::printf("  %-18s %8.3f %9.1f %12ld", m.label.c_str(), m.median(), mb / m.median(), m.peakKb);
        if (withOutput)
            std::printf(" %14lld", m.outputBytes);
        std::printf("\n");
    };
    row(backup, true);
    for (const Measured& m : packs)
        row(m, true);
    row(restore, false);
    for (const Measured& m : unpacks)
        row(m, false);
    // Speed ratios: of the medians, and the median of each run's own ratio.
    // The second holds up better when other work disturbs some runs, as the
    // two programs of one row ran right after each other.
    auto ratio = [](const Measured& ours, const Measured& theirs) {
        return theirs.present && !theirs.seconds.empty() ? theirs.median() / ours.median() : 0.0;
    };
    auto rowRatio = [](const Measured& ours, const Measured& theirs) {
        if (!theirs.present || theirs.seconds.size() != ours.seconds.size())
            return 0.0;
        std::vector<double> r;
        for (size_t i = 0; i < ours.seconds.size(); ++i)
            r.push_back(theirs.seconds[i] / ours.seconds[i]);
        return ::median(r);
    };
    std::printf("\n  backup speed:  %.2f x pigz -1 (target 1.00; per run %.2f), %.2f x gzip -1 (per run %.2f), "
                "%.2f x zstd -1\n",
                ratio(backup, packs[0]), rowRatio(backup, packs[0]), ratio(backup, packs[1]),
                rowRatio(backup, packs[1]), ratio(backup, packs[2]));
    std::printf("  restore speed: %.2f x pigz -d (target 1.30; per run %.2f), %.2f x gzip -d, %.2f x zstd -d\n",
                ratio(restore, unpacks[0]), rowRatio(restore, unpacks[0]), ratio(restore, unpacks[1]),
                ratio(restore, unpacks[2]));
    return 0;
}

qint64 folderBytes(const QString& folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// The same files, every one compared byte by byte (restore without full paths
// flattens subfolders, so files are looked up by name).
bool sameFiles(const QString& original, const QString& restored)
{
    QDirIterator it(original, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        QFile a(it.filePath()), c(restored + "/" + it.fileName().toLower()); // names are stored in lower case
        if (!a.open(QIODevice::ReadOnly) || !c.open(QIODevice::ReadOnly) || a.size() != c.size())
            return false;
        while (!a.atEnd())
            if (a.read(4 * kMB) != c.read(4 * kMB))
                return false;
    }
    return true;
}

// A household's Data folder against tar with zstd and pigz, as a user would
// back the folder up by hand. Each run times our backup, then the tools',
// then our restore, then the tools' restore, so that each pair meets the
// same state of the machine.
int household(const QString& self, const QString& base, const QString& app, int runs)
{
    const QString data = app + "/Data";
    if (!QFileInfo(data).isDir()) {
        std::fprintf(stderr, "%s has no Data folder\n", qPrintable(app));
        return 1;
    }
    for (const char* tool : {"tar", "zstd", "pigz"}) {
        if (!haveTool(tool)) {
            std::fprintf(stderr, "%s is not installed\n", tool);
            return 1;
        }
    }
    const qint64 bytes = folderBytes(data);
    const QString archive = base + "/zaloha.bkv";
    const QString zst = base + "/data.tar.zst";
    const QString gz = base + "/data.tar.gz";
    const QString restored = base + "/Obnova";
    const QString untarred = base + "/Rozbaleno";
    auto sh = [](const QString& line) -> QStringList { return QStringList{"sh", "-c", line}; };
    auto quoted = [](const QString& path) -> QString { return "'" + QString(path).replace("'", "'\\''") + "'"; };

    Measured backup{"backup clFastest", {}}, tarZstd{"tar | zstd -1 -T2", {}}, tarPigz{"tar | pigz -1", {}};
    Measured restore{"restore", {}}, pigzTar{"pigz -dc | tar x", {}};
    std::printf("%s: %.1f MB (MB = 2^20 bytes) in Data\n", qPrintable(app), double(bytes) / kMB);
    std::printf("%-4s %10s %10s %10s %10s %10s   (seconds)\n", "run", "backup", "tar|zstd", "tar|pigz", "restore",
                "pigz|tar");
    for (int i = 0; i <= runs; ++i) { // run 0 warms the page cache and is not counted
        const bool counted = i > 0;
        std::printf("%-4s", i ? qPrintable(QString::number(i)) : "warm");
        QFile::remove(archive);
        const Run b = runProcess({self, "--child", "backup-tree", archive, data});
        const Run z = runProcess(sh("tar -cf - -C " + quoted(app) + " Data | zstd -1 -T2 -q -c"), zst);
        const Run g = runProcess(sh("tar -cf - -C " + quoted(app) + " Data | pigz -1 -c"), gz);
        if (!b.ok || !z.ok || !g.ok) {
            std::fprintf(stderr, "\na backup failed\n");
            return 1;
        }
        QDir(restored).removeRecursively();
        const Run r = runProcess({self, "--child", "restore", archive, restored});
        QDir(untarred).removeRecursively();
        QDir().mkpath(untarred);
        const Run u = runProcess(sh("pigz -dc " + quoted(gz) + " | tar -xf - -C " + quoted(untarred)));
        if (!r.ok || !u.ok) {
            std::fprintf(stderr, "\na restore failed\n");
            return 1;
        }
        std::printf(" %10.3f %10.3f %10.3f %10.3f %10.3f\n", b.seconds, z.seconds, g.seconds, r.seconds, u.seconds);
        std::fflush(stdout);
        if (counted) {
            backup.seconds.push_back(b.seconds);
            tarZstd.seconds.push_back(z.seconds);
            tarPigz.seconds.push_back(g.seconds);
            restore.seconds.push_back(r.seconds);
            pigzTar.seconds.push_back(u.seconds);
        }
    }
    if (!sameFiles(data, restored)) {
        std::fprintf(stderr, "the restored files differ from the originals\n");
        return 1;
    }
    backup.outputBytes = QFileInfo(archive).size();
    tarZstd.outputBytes = QFileInfo(zst).size();
    tarPigz.outputBytes = QFileInfo(gz).size();
    const double mb = double(bytes) / kMB;
    std::printf("\nmedian of %d runs, %d cores:\n", runs, int(sysconf(_SC_NPROCESSORS_ONLN)));
    std::printf("  %-18s %8s %9s %14s\n", "", "seconds", "MB/s", "output bytes");
    for (const Measured* m : {&backup, &tarZstd, &tarPigz, &restore, &pigzTar}) {
        std::printf("  %-18s %8.3f %9.1f", m->label.c_str(), m->median(), mb / m->median());
        if (m->outputBytes > 0)
            std::printf(" %14lld", m->outputBytes);
        std::printf("\n");
    }
    // Per run: the two programs of one ratio ran right after each other.
    auto rowRatio = [](const Measured& ours, const Measured& theirs) {
        std::vector<double> r;
        for (size_t i = 0; i < ours.seconds.size(); ++i)
            r.push_back(theirs.seconds[i] / ours.seconds[i]);
        return ::median(r);
    };
    std::printf(
        "\n  backup speed:  %.2f x tar | zstd -1 -T2 (target 1.00 or more; per run %.2f), %.2f x tar | pigz -1\n",
        tarZstd.median() / backup.median(), rowRatio(backup, tarZstd), tarPigz.median() / backup.median());
    std::printf("  restore speed: %.2f x pigz -dc | tar x (target 1.30 or more; per run %.2f)\n",
                pigzTar.median() / restore.median(), rowRatio(restore, pigzTar));
    return 0;
}

int memory(const QString& self, const QString& base)
{
    std::printf("%-8s %16s %16s\n", "file", "backup peak KB", "restore peak KB");
    for (qint64 size : {6 * kMB, 600 * kMB}) {
        const QString folder = base + "/Pamet";
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        {
            // One file, in 1 MB pieces of table and random bytes, written piece by piece.
            QFile f(folder + "/velka.dbf");
            if (!f.open(QIODevice::WriteOnly))
                return 1;
            for (qint64 at = 0; at < size; at += kMB)
                f.write(at / kMB % 8 == 7 ? randomBytes(kMB, quint32(at / kMB)) : dbfTable(kMB, quint32(at / kMB)));
        }
        const QString archive = base + "/pamet.bkv";
        const Run b = runProcess({self, "--child", "backup", archive, folder});
        QDir(base + "/PametObnova").removeRecursively();
        const Run r = runProcess({self, "--child", "restore", archive, base + "/PametObnova"});
        if (!b.ok || !r.ok)
            return 1;
        std::printf("%5lld MB %16ld %16ld\n", size / kMB, b.maxRssKb, r.maxRssKb);
        QDir(folder).removeRecursively();
        QDir(base + "/PametObnova").removeRecursively();
        QFile::remove(archive);
    }
    return 0;
}

} // namespace

const char* const kUsage = "usage: kvbench-zaloha [--runs N] [--mb SIZE] [--dir FOLDER] [--threads N]\n"
                           "       kvbench-zaloha --memory [--dir FOLDER] [--threads N]\n"
                           "       kvbench-zaloha --household FOLDER [--runs N] [--dir FOLDER] [--threads N]\n"
                           "       kvbench-zaloha --scale S [--years N] [--runs N] [--dir FOLDER] [--threads N]\n"
                           "       kvbench-zaloha --generate FOLDER [--mb SIZE]\n"
                           "Backup and restore speed of the archive against other tools (default 5 runs).\n"
                           "  (default)    SIZE MB (default 64) of tables and random bytes vs pigz, gzip, zstd\n"
                           "  --memory     peak memory for one 6 MB and one 600 MB file\n"
                           "  --household  the Data folder of an application folder (kvdomacnost makes one)\n"
                           "               vs tar | zstd -1 -T2 and tar | pigz -1, restore vs pigz -dc | tar x\n"
                           "  --scale      the same on a household of N years (default 20) made at scale S\n"
                           "  --generate   only writes the data set of the default mode into FOLDER\n"
                           "  --dir        where the temporary files go (default the system's temporary folder)\n"
                           "  --threads    the component's worker threads (default automatic)\n";

int main(int argc, char** argv)
{
    if (Napoveda::pozadana(argc, argv, kUsage))
        return 0;
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() > 1 && args[1] == QLatin1String("--child"))
        return child(args);
    if (args.size() > 2 && args[1] == QLatin1String("--generate")) {
        const qint64 size =
            args.size() > 4 && args[3] == QLatin1String("--mb") ? qMax(1, args[4].toInt()) * kMB : 64 * kMB;
        return makeDataFolder(args[2] + "/Data", size, args[2] + "/vse.bin") ? 0 : 1;
    }

    int runs = 5;
    qint64 bytes = 64 * kMB;
    bool mem = false;
    QString dir;
    QString app;
    double scale = 0;
    int years = 20;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--runs" && i + 1 < args.size())
            runs = qMax(1, args[++i].toInt());
        else if (args[i] == "--mb" && i + 1 < args.size())
            bytes = qMax(1, args[++i].toInt()) * kMB;
        else if (args[i] == "--dir" && i + 1 < args.size())
            dir = args[++i];
        else if (args[i] == "--memory")
            mem = true;
        else if (args[i] == "--household" && i + 1 < args.size())
            app = QDir(args[++i]).absolutePath();
        else if (args[i] == "--scale" && i + 1 < args.size() && (scale = args[i + 1].toDouble()) > 0)
            ++i;
        else if (args[i] == "--years" && i + 1 < args.size() && (years = args[i + 1].toInt()) >= 1 && years <= 100)
            ++i;
        else if (args[i] == "--threads" && i + 1 < args.size())
            qputenv("KVBENCH_THREADS", args[++i].toLatin1());
        else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    QTemporaryDir temp(dir.isEmpty() ? QDir::tempPath() + "/kvbench-zaloha-XXXXXX" : dir + "/kvbench-zaloha-XXXXXX");
    if (!temp.isValid())
        return 1;
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    qputenv("KVBENCH_PEAK_FILE", QFile::encodeName(temp.filePath("peak")));
    if (scale > 0 && app.isEmpty()) {
        app = temp.filePath("Domacnost");
        std::printf("Making a household of %d years at scale %g in %s ...\n", years, scale, qPrintable(app));
        std::fflush(stdout);
        Domacnost::Volby volby;
        volby.roky = years;
        volby.meritko = scale;
        DataError error;
        QCoreApplication qapp(argc, argv); // the household's settings file
        if (!Domacnost::vytvor(app, volby, nullptr, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error.message));
            return 1;
        }
    }
    if (!app.isEmpty())
        return household(self, temp.path(), app, runs);
    return mem ? memory(self, temp.path()) : speed(self, temp.path(), runs, bytes);
}
