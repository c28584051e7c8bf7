// kvzaloha: backups from scripts, over the same archive component as the dialogs.
//
//   kvzaloha backup ARCHIVE [--title T] [--level fastest|none|default|max] [--max-size BYTES]
//                           [--file-list] [--incremental] [--yes] SPEC...
//   kvzaloha restore ARCHIVE DIR [--mode all|no-overwrite|newer|existing|existing-newer] [--full-path] [--yes]
//   kvzaloha info ARCHIVE
//
// Exit status 0 only when the whole work was done; 1 on an error or a stop; 2 on a bad command line.

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "DosDatum.h"
#include "TBackupFile.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <unistd.h>

namespace {

const char kUsage[] = "usage:\n"
                      "  kvzaloha backup ARCHIVE [--title T] [--level fastest|none|default|max] [--max-size BYTES]\n"
                      "                          [--file-list] [--incremental] [--yes] SPEC...\n"
                      "  kvzaloha restore ARCHIVE DIR [--mode all|no-overwrite|newer|existing|existing-newer]\n"
                      "                          [--full-path] [--yes]\n"
                      "  kvzaloha info ARCHIVE\n"
                      "SPEC is a path with * and ?; \"PATH /s\" (or PATH followed by /s) takes subfolders too.\n"
                      "DIR \"\" restores every file to its stored path. A volume request asks on the terminal;\n"
                      "--yes goes on by itself (restore: when the next volume file is there).\n";

void print(FILE* to, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
}

int usage(const char* problem)
{
    if (problem)
        std::fprintf(stderr, "kvzaloha: %s\n", problem);
    std::fputs(kUsage, stderr);
    return 2;
}

// Asks on the terminal; Enter goes on, "q" or the end of the input stops.
bool askTerminal(const QString& text)
{
    print(stderr, QStringLiteral("\n%1 [Enter = OK, q = Cancel] ").arg(text));
    std::fflush(stderr);
    char line[256];
    if (!std::fgets(line, sizeof line, stdin))
        return false;
    return line[0] != 'q' && line[0] != 'Q';
}

struct Options
{
    QStringList positional;
    std::map<QString, QString> values; // options with a value
    QStringList flags;
};

bool parse(int argc, char** argv, Options& options, const QStringList& withValue, const QStringList& flags,
           QString& problem)
{
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--"))) {
            if (withValue.contains(arg)) {
                if (i + 1 >= argc) {
                    problem = arg + QLatin1String(" needs a value");
                    return false;
                }
                options.values[arg] = QString::fromLocal8Bit(argv[++i]);
            } else if (flags.contains(arg)) {
                options.flags << arg;
            } else {
                problem = QLatin1String("unknown option ") + arg;
                return false;
            }
        } else if (arg.compare(QLatin1String("/s"), Qt::CaseInsensitive) == 0 && options.positional.size() > 1) {
            options.positional.last() += QLatin1String(" /s");
        } else {
            options.positional << arg;
        }
    }
    return true;
}

struct Terminal
{
    bool tty = isatty(STDERR_FILENO);
    int lastPercent = -1;

    void progress(const QString& file, int percent)
    {
        if (!tty || percent == lastPercent)
            return;
        lastPercent = percent;
        print(stderr, QStringLiteral("\r%1 %  %2\x1b[K").arg(percent, 3).arg(QFileInfo(file).fileName()));
        if (percent == 100)
            std::fputc('\n', stderr);
        std::fflush(stderr);
    }
};

void installHandlers(TBackupFile& archive, Terminal& terminal)
{
    archive.OnProgress = [&terminal](TBackupFile*, const QString& file, int percent, bool&) {
        terminal.progress(file, percent);
    };
    archive.OnError = [](TBackupFile*, int error, const QString& text) {
        print(stderr, QStringLiteral("kvzaloha: %1 (error %2)\n").arg(text).arg(error));
    };
}

int runBackup(int argc, char** argv)
{
    Options o;
    QString problem;
    if (!parse(argc, argv, o, {"--title", "--level", "--max-size"}, {"--file-list", "--incremental", "--yes"}, problem))
        return usage(qPrintable(problem));
    if (o.positional.size() < 2)
        return usage("backup needs ARCHIVE and at least one SPEC");

    TBackupFile archive;
    Terminal terminal;
    installHandlers(archive, terminal);
    archive.setBackupTitle(o.values.count("--title")
                               ? o.values["--title"]
                               : QStringLiteral("Záloha programu Kvelbor 2004 ze dne ") +
                                     QLocale(QLocale::Czech).toString(QDate::currentDate(), QLocale::ShortFormat));
    const std::map<QString, TCompressionLevel> levels = {
        {"fastest", clFastest}, {"none", clNone}, {"default", clDefault}, {"max", clMax}};
    const QString level = o.values.count("--level") ? o.values["--level"] : QStringLiteral("fastest");
    if (!levels.count(level))
        return usage("--level must be fastest, none, default or max");
    archive.setCompressionLevel(levels.at(level));
    if (o.values.count("--max-size")) {
        bool ok = false;
        const int size = o.values["--max-size"].toInt(&ok);
        if (!ok || size < 0)
            return usage("--max-size must be a number of bytes from 0 to 2147483647");
        archive.setMaxSize(size);
    }
    archive.setSaveFileID(o.flags.contains("--file-list"));
    archive.setBackupMode(o.flags.contains("--incremental") ? bmIncremental : bmAll);
    const bool yes = o.flags.contains("--yes");
    archive.OnNeedDisk = [yes](TBackupFile*, quint16 disk, bool& cont) {
        const QString text = TBackupFile::diskRequestText(disk);
        if (yes) {
            print(stderr, text + QLatin1Char('\n'));
            cont = true;
        } else {
            cont = askTerminal(text);
        }
    };
    const QString name = o.positional.takeFirst();
    if (archive.Backup(o.positional, name))
        return 0;
    if (archive.lastError() == TBackupFile::NoError)
        std::fputs("kvzaloha: backup stopped, the archive is incomplete\n", stderr);
    return 1;
}

int runRestore(int argc, char** argv)
{
    Options o;
    QString problem;
    if (!parse(argc, argv, o, {"--mode"}, {"--full-path", "--yes"}, problem))
        return usage(qPrintable(problem));
    if (o.positional.size() != 2)
        return usage("restore needs ARCHIVE and DIR");

    TBackupFile archive;
    Terminal terminal;
    installHandlers(archive, terminal);
    const std::map<QString, TRestoreMode> modes = {{"all", rmAll},
                                                   {"no-overwrite", rmNoOverwrite},
                                                   {"newer", rmNewer},
                                                   {"existing", rmExisting},
                                                   {"existing-newer", rmExistingNewer}};
    const QString mode = o.values.count("--mode") ? o.values["--mode"] : QStringLiteral("all");
    if (!modes.count(mode))
        return usage("--mode must be all, no-overwrite, newer, existing or existing-newer");
    archive.setRestoreMode(modes.at(mode));
    archive.setRestoreFullPath(o.flags.contains("--full-path"));
    const QString name = o.positional.at(0);
    const bool yes = o.flags.contains("--yes");
    archive.OnNeedDisk = [yes, name](TBackupFile*, quint16 disk, bool& cont) {
        const QString text = TBackupFile::diskRequestText(disk);
        if (yes && QFileInfo::exists(TBackupFile::volumeName(name, disk))) {
            print(stderr, text + QLatin1Char('\n'));
            cont = true;
        } else {
            cont = askTerminal(text);
        }
    };
    if (!QFileInfo::exists(name)) {
        print(stderr, QStringLiteral("kvzaloha: %1 (error %2)\n")
                          .arg(TBackupFile::errorText(TBackupFile::CannotReadArchive))
                          .arg(int(TBackupFile::CannotReadArchive)));
        return 1;
    }
    if (archive.Restore(name, o.positional.at(1)))
        return 0;
    if (archive.lastError() == TBackupFile::NoError)
        std::fputs("kvzaloha: restore stopped, nothing was changed\n", stderr);
    return 1;
}

int runInfo(int argc, char** argv)
{
    Options o;
    QString problem;
    if (!parse(argc, argv, o, {}, {}, problem))
        return usage(qPrintable(problem));
    if (o.positional.size() != 1)
        return usage("info needs ARCHIVE");
    const QString name = o.positional.at(0);
    TBackupFile archive;
    Terminal terminal;
    installHandlers(archive, terminal);
    if (!QFileInfo::exists(name)) {
        print(stderr, QStringLiteral("kvzaloha: %1 (error %2)\n")
                          .arg(TBackupFile::errorText(TBackupFile::CannotReadArchive))
                          .arg(int(TBackupFile::CannotReadArchive)));
        return 1;
    }
    QStringList ids;
    QString title;
    if (!archive.GetArchiveInfo(name, &ids, title))
        return 1;
    // Kilobytes to the nearest whole number, halves to even.
    const qint64 total = archive.TotalSize();
    qint64 kb = total / 1024;
    const qint64 rest = total % 1024;
    if (rest > 512 || (rest == 512 && (kb & 1)))
        ++kb;
    print(stdout, QStringLiteral("Název archivu: %1\n").arg(title));
    print(stdout, QStringLiteral("Obsah archivu: %1 soubor(ů), %2 KB celkem\n").arg(archive.FileCount()).arg(kb));
    if (ids.isEmpty())
        print(stdout, QStringLiteral("Tento archiv neobsahuje informace o záloze KV 2004.\n"));
    for (const QString& line : std::as_const(ids)) {
        // path TAB date = size
        const qsizetype tab = line.lastIndexOf(u'\t');
        const qsizetype eq = line.indexOf(u'=', tab + 1);
        if (tab < 0 || eq < 0) {
            print(stdout, line + QLatin1Char('\n'));
            continue;
        }
        const QDateTime date = DosDatum::unpack(line.mid(tab + 1, eq - tab - 1).toInt());
        print(stdout, QStringLiteral("%1 ze dne %2, %3 bytů\n")
                          .arg(line.left(tab), date.isValid() ? date.toString(QStringLiteral("d.M.yyyy")) : QString(),
                               line.mid(eq + 1)));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage(nullptr);
    const char* command = argv[1];
    if (!std::strcmp(command, "backup"))
        return runBackup(argc, argv);
    if (!std::strcmp(command, "restore"))
        return runRestore(argc, argv);
    if (!std::strcmp(command, "info"))
        return runInfo(argc, argv);
    if (!std::strcmp(command, "--help") || !std::strcmp(command, "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    return usage("unknown command");
}
