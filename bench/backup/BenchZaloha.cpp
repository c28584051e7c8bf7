// kvbench-zaloha: speed and memory of the backup archive against gzip.
//
//   kvbench-zaloha [--runs N] [--mb SIZE] [--dir FOLDER]   speed: backup at clFastest vs `gzip -1`,
//                                                          restore vs `gzip -d`, on the same bytes
//   kvbench-zaloha --memory [--dir FOLDER]                 peak memory for one 6 MB and one 600 MB file
//
// Every measured run is its own process (this program started again with
// --child, or gzip), timed from start to exit; its peak resident memory (VmHWM)
// is read from /proc while it runs, so the figures of different sizes compare.
// MB here is 2^20 bytes.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include "TBackupFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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
    bool ok = false;
    if (args[2] == QLatin1String("backup")) {
        archive.setCompressionLevel(clFastest);
        ok = archive.Backup({args[4] + "/*"}, args[3]);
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
    const QString gz = base + "/vse.bin.gz";
    const QString restored = base + "/Obnova";
    const QString unzipped = base + "/vse.out";

    std::vector<double> tBackup, tGzip, tRestore, tGunzip;
    long rssBackup = 0, rssGzip = 0, rssRestore = 0, rssGunzip = 0;
    std::printf("%-4s %12s %12s %12s %12s   (seconds)\n", "run", "backup", "gzip -1", "restore", "gzip -d");
    for (int i = 0; i <= runs; ++i) { // run 0 warms the page cache and is not counted
        QDir(restored).removeRecursively();
        QFile::remove(unzipped);
        const Run b = runProcess({self, "--child", "backup", archive, data});
        const Run g = runProcess({"gzip", "-1", "-c", all}, gz);
        const Run r = runProcess({self, "--child", "restore", archive, restored});
        const Run d = runProcess({"gzip", "-d", "-c", gz}, unzipped);
        if (!b.ok || !g.ok || !r.ok || !d.ok) {
            std::fprintf(stderr, "a run failed (backup %d, gzip %d, restore %d, gunzip %d)\n", b.ok, g.ok, r.ok, d.ok);
            return 1;
        }
        std::printf("%-4s %12.3f %12.3f %12.3f %12.3f\n", i ? qPrintable(QString::number(i)) : "warm", b.seconds,
                    g.seconds, r.seconds, d.seconds);
        if (i == 0)
            continue;
        tBackup.push_back(b.seconds);
        tGzip.push_back(g.seconds);
        tRestore.push_back(r.seconds);
        tGunzip.push_back(d.seconds);
        rssBackup = std::max(rssBackup, b.maxRssKb);
        rssGzip = std::max(rssGzip, g.maxRssKb);
        rssRestore = std::max(rssRestore, r.maxRssKb);
        rssGunzip = std::max(rssGunzip, d.maxRssKb);
    }
    // The restored files must be the originals.
    for (const QString& name : QDir(data).entryList(QDir::Files)) {
        QFile a(data + "/" + name), c(restored + "/" + name);
        if (!a.open(QIODevice::ReadOnly) || !c.open(QIODevice::ReadOnly) || a.readAll() != c.readAll()) {
            std::fprintf(stderr, "restored %s differs\n", qPrintable(name));
            return 1;
        }
    }
    const double mb = double(bytes) / kMB;
    const double vb = mb / median(tBackup), vg = mb / median(tGzip), vr = mb / median(tRestore),
                 vd = mb / median(tGunzip);
    std::printf("\nmedian of %d runs over %.0f MB (MB = 2^20 bytes):\n", runs, mb);
    std::printf("  backup clFastest  %7.1f MB/s   peak RSS %6ld KB   archive %lld bytes\n", vb, rssBackup,
                QFileInfo(archive).size());
    std::printf("  gzip -1           %7.1f MB/s   peak RSS %6ld KB   .gz     %lld bytes\n", vg, rssGzip,
                QFileInfo(gz).size());
    std::printf("  restore           %7.1f MB/s   peak RSS %6ld KB\n", vr, rssRestore);
    std::printf("  gzip -d           %7.1f MB/s   peak RSS %6ld KB\n", vd, rssGunzip);
    std::printf("  backup / gzip -1 = %.2f x (target 1.40)   restore / gzip -d = %.2f x (target 1.00)\n", vb / vg,
                vr / vd);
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

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() > 1 && args[1] == QLatin1String("--child"))
        return child(args);

    int runs = 5;
    qint64 bytes = 64 * kMB;
    bool mem = false;
    QString dir;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--runs" && i + 1 < args.size())
            runs = qMax(1, args[++i].toInt());
        else if (args[i] == "--mb" && i + 1 < args.size())
            bytes = qMax(1, args[++i].toInt()) * kMB;
        else if (args[i] == "--dir" && i + 1 < args.size())
            dir = args[++i];
        else if (args[i] == "--memory")
            mem = true;
        else {
            std::fprintf(stderr,
                         "usage: kvbench-zaloha [--runs N] [--mb SIZE] [--dir FOLDER] | --memory [--dir FOLDER]\n");
            return 2;
        }
    }
    QTemporaryDir temp(dir.isEmpty() ? QDir::tempPath() + "/kvbench-zaloha-XXXXXX" : dir + "/kvbench-zaloha-XXXXXX");
    if (!temp.isValid())
        return 1;
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    qputenv("KVBENCH_PEAK_FILE", QFile::encodeName(temp.filePath("peak")));
    return mem ? memory(self, temp.path()) : speed(self, temp.path(), runs, bytes);
}
