// kvzaloha: backups from scripts, over the same archive component as the dialogs.
//
//   kvzaloha backup ARCHIVE [--title T] [--level fastest|none|default|max] [--max-size BYTES]
//                           [--file-list] [--incremental] [--yes] PATTERN...
//   kvzaloha restore ARCHIVE DIR [--mode all|no-overwrite|newer|existing|existing-newer] [--full-path] [--yes]
//   kvzaloha restore ARCHIVE --stored-paths [--mode ...] [--yes]
//   kvzaloha info ARCHIVE
//
// Exit status 0 only when the whole work was done; 1 on an error, a refusal or a stop; 2 on a bad command line.

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "ChybaZalohy.h"
#include "DosDatum.h"
#include "TBackupFile.h"
#include "ZamekDat.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <unistd.h>

namespace {

// The one help text: usage() prints it to stderr after a bad command line, and main() prints it to
// stdout for --help. It goes out through fputs, so a per cent sign added here would need no
// escaping.
const char kUsage[] = "usage:\n"
                      "  kvzaloha backup ARCHIVE [--title T] [--level fastest|none|default|max] [--max-size BYTES]\n"
                      "                          [--file-list] [--incremental] [--yes] PATTERN...\n"
                      "  kvzaloha restore ARCHIVE DIR [--mode all|no-overwrite|newer|existing|existing-newer]\n"
                      "                          [--full-path] [--yes]\n"
                      "  kvzaloha restore ARCHIVE --stored-paths [--mode ...] [--yes]\n"
                      "  kvzaloha info ARCHIVE\n"
                      "PATTERN is a path with * and ?; \"PATH /s\" (or PATH followed by /s) takes subfolders too.\n"
                      "Links are not followed: a linked file or folder is left out and reported.\n"
                      "restore refuses a DIR that a running Kvelbor 2004 uses, and any file that a link would lead\n"
                      "out of DIR. --stored-paths writes every file back to the place the archive names, after\n"
                      "listing them and asking. A volume request asks on the terminal; --yes goes on by itself\n"
                      "(restore: when the next volume file is there) and answers the --stored-paths question.\n";

// The text is converted to the locale's 8-bit encoding and written by length, not as a printf
// format, so per cent signs in titles and file names come out as they are.
void print(FILE* to, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
}

// Returns 2, the status for a bad command line, so that a caller can write "return usage(...)". A
// null problem prints the help text alone.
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
    // A closed or exhausted input counts as Cancel, so a script without a terminal stops here
    // instead of going on unasked.
    if (!std::fgets(line, sizeof line, stdin))
        return false;
    // The first character decides: a bare Enter leaves '\n' there and goes on, while "q" and
    // "quit" both stop.
    return line[0] != 'q' && line[0] != 'Q';
}

// A yes/no question whose answer is no unless "a" (ano) or "y" is typed.
bool confirmTerminal(const QString& text)
{
    print(stderr, QStringLiteral("%1 [a = ano, Enter = ne] ").arg(text));
    std::fflush(stderr);
    char line[256];
    // The default is the reverse of askTerminal(): the end of the input and a bare Enter both mean
    // no, because a yes lets files be overwritten.
    if (!std::fgets(line, sizeof line, stdin))
        return false;
    return line[0] == 'a' || line[0] == 'A' || line[0] == 'y' || line[0] == 'Y';
}

// The message is filled in last, so a "%1" inside it is not taken for a place to fill.
void printError(int code, const QString& message)
{
    print(stderr, QStringLiteral("kvzaloha: chyba %1: %2\n").arg(code).arg(message));
}

// The archive that restore and info read; reports and returns false when it is not there.
bool archiveExists(const QString& name)
{
    // Existence is all that is tested, so the reason given below is the system's text for ENOENT.
    // A link whose target is gone counts as missing too.
    if (QFileInfo::exists(name))
        return true;
    printError(TBackupFile::CannotReadArchive,
               QStringLiteral("%1: archiv nelze otevřít (%2).")
                   .arg(ChybaZalohy::nazev(name), ChybaZalohy::duvod(QString::fromLocal8Bit(std::strerror(ENOENT)))));
    return false;
}

// The command line after the command word, sorted by parse(). Names of options keep their leading
// dashes, so look them up as "--mode", not "mode".
struct Options
{
    QStringList positional;
    // One value for each name: when an option is repeated, the last value replaces the earlier
    // ones.
    std::map<QString, QString> values; // options with a value
    QStringList flags;
};

// Sorts the arguments by the two lists the caller allows. On failure it returns false with the
// reason in problem and leaves the printing to the caller; what was already put into options stays
// there.
bool parse(int argc, char** argv, Options& options, const QStringList& withValue, const QStringList& flags,
           QString& problem)
{
    // Starts at 2 because argv[0] is the program and argv[1] the command that main() has already
    // looked at.
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--"))) {
            if (withValue.contains(arg)) {
                if (i + 1 >= argc) {
                    problem = arg + QLatin1String(" needs a value");
                    return false;
                }
                // The next argument is taken whatever it looks like, so "--title --yes" gives the
                // title "--yes" and sets no flag.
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

// Progress shown on one line of stderr that is rewritten in place.
struct Terminal
{
    // Tested on stderr, where the progress goes: when that is redirected to a file, no control
    // sequences get into it.
    bool tty = isatty(STDERR_FILENO);
    // No percentage equals -1, so the first call is drawn even at 0 %.
    int lastPercent = -1;

    void progress(const QString& file, int percent)
    {
        // Redraws when the percentage changes, not when the file does: small files that pass
        // within one per cent are not named.
        if (!tty || percent == lastPercent)
            return;
        lastPercent = percent;
        // "\r" goes back to the start of the line and the escape sequence erases to its end, so
        // nothing is left of a longer name drawn before.
        print(stderr, QStringLiteral("\r%1 %  %2\x1b[K").arg(percent, 3).arg(QFileInfo(file).fileName()));
        // The finished line is closed, so that later output starts on a line of its own.
        if (percent == 100)
            std::fputc('\n', stderr);
        std::fflush(stderr);
    }
};

// Both handlers stay in the archive after this returns, and the first keeps a reference to
// terminal, so terminal must exist for as long as the archive may report progress.
void installHandlers(TBackupFile& archive, Terminal& terminal)
{
    archive.OnProgress = [&terminal](TBackupFile*, const QString& file, int percent, bool&) {
        terminal.progress(file, percent);
    };
    // The text is taken from the sender's errorMessage(), not from the handler's own argument.
    // Errors are printed here as they happen, so the callers add a message just for a stop.
    archive.OnError = [](TBackupFile* sender, int error, const QString&) { printError(error, sender->errorMessage()); };
}

// All options are checked before Backup() is called, so a bad command line returns 2 without an
// archive having been started.
int runBackup(int argc, char** argv)
{
    Options o;
    QString problem;
    if (!parse(argc, argv, o, {"--title", "--level", "--max-size"}, {"--file-list", "--incremental", "--yes"}, problem))
        return usage(qPrintable(problem));
    if (o.positional.size() < 2)
        return usage("backup needs ARCHIVE and at least one PATTERN");

    TBackupFile archive;
    Terminal terminal;
    installHandlers(archive, terminal);
    // The presence of the option is tested, not its text: --title "" gives an empty title, while
    // leaving it out gives the default with today's date in the short Czech form.
    archive.setBackupTitle(o.values.count("--title")
                               ? o.values["--title"]
                               : QStringLiteral("Záloha programu Kvelbor 2004 ze dne ") +
                                     QLocale(QLocale::Czech).toString(QDate::currentDate(), QLocale::ShortFormat));
    const std::map<QString, TCompressionLevel> levels = {
        {"fastest", clFastest}, {"none", clNone}, {"default", clDefault}, {"max", clMax}};
    const QString level = o.values.count("--level") ? o.values["--level"] : QStringLiteral("fastest");
    // Must come before levels.at() below, which throws for a key that is not in the map.
    if (!levels.count(level))
        return usage("--level must be fastest, none, default or max");
    archive.setCompressionLevel(levels.at(level));
    if (o.values.count("--max-size")) {
        bool ok = false;
        const int size = o.values["--max-size"].toInt(&ok);
        // toInt() fails on text and on numbers above 2147483647 alike, so ok covers the upper
        // limit and the second test the lower one. 2147483648 is refused by the first, -1 by the
        // second.
        if (!ok || size < 0)
            return usage("--max-size must be a number of bytes from 0 to 2147483647");
        archive.setMaxSize(size);
    }
    archive.setSaveFileID(o.flags.contains("--file-list"));
    archive.setBackupMode(o.flags.contains("--incremental") ? bmIncremental : bmAll);
    const bool yes = o.flags.contains("--yes");
    // With --yes the request is still printed, so the log shows where a new volume began, but no
    // answer is awaited. Unlike in runRestore(), no volume file is looked for first.
    archive.OnNeedDisk = [yes](TBackupFile*, quint16 disk, bool& cont) {
        const QString text = TBackupFile::diskRequestText(disk);
        if (yes) {
            print(stderr, text + QLatin1Char('\n'));
            cont = true;
        } else {
            cont = askTerminal(text);
        }
    };
    // Takes the archive out of the list, so that what remains is exactly the patterns passed to
    // Backup().
    const QString name = o.positional.takeFirst();
    const bool ok = archive.Backup(o.positional, name);
    // Links left out are reported after a success as well as after a failure, and they do not
    // change the exit status.
    for (const QString& link : archive.skippedLinks())
        print(stderr, QStringLiteral("kvzaloha: %1 je odkaz, záloha odkazy nesleduje; vynechán.\n")
                          .arg(ChybaZalohy::nazev(link)));
    if (ok)
        return 0;
    // A failure without an error code is a stop, for example "q" at a volume request. Real errors
    // were already printed by OnError, so they get no second message here.
    if (archive.lastError() == TBackupFile::NoError)
        print(stderr, QStringLiteral("kvzaloha: záloha byla zastavena, archiv %1 nebyl zapsán (dřívější archiv "
                                     "téhož jména zůstal beze změny).\n")
                          .arg(ChybaZalohy::nazev(name)));
    return 1;
}

// Where a restore to the stored places would write, read from the archive
// without writing anything. False when the archive could not be read through.
bool storedTargets(const QString& name, TBackupFile& archive, QStringList& targets, int& homeless)
{
    // The handlers are kept and put back at the end because runRestore() uses the same archive
    // object for the real restore afterwards.
    const TBackupFile::RestoreFileEvent handler = archive.OnRestoreFile;
    const TBackupFile::ProgressEvent progress = archive.OnProgress;
    archive.OnProgress = nullptr; // nothing is written: no progress to show
    archive.OnRestoreFile = [&](TBackupFile*, QString& target, int, bool& doRestore) {
        // The flag arrives already set by the component, so a file it has decided to pass over is
        // neither listed nor counted. An empty target means that the stored name has no place on
        // this system.
        if (doRestore) {
            if (target.isEmpty())
                ++homeless;
            else
                targets << target;
        }
        // Refused for every file, which is what turns the Restore() call below into a mere
        // listing.
        doRestore = false;
    };
    // The empty folder stands for the stored places, the same argument the real restore gets.
    const bool ok = archive.Restore(name, QString());
    // Put back whether or not the reading succeeded. If the listing handler stayed, the real
    // restore would refuse each file too.
    archive.OnRestoreFile = handler;
    archive.OnProgress = progress;
    return ok;
}

// Checks the command line, then that no running program uses the target, then that the archive
// exists. With --stored-paths the archive is read twice: once for the list of places and once to
// restore.
int runRestore(int argc, char** argv)
{
    Options o;
    QString problem;
    if (!parse(argc, argv, o, {"--mode"}, {"--full-path", "--yes", "--stored-paths"}, problem))
        return usage(qPrintable(problem));
    const bool storedPaths = o.flags.contains("--stored-paths");
    // DIR and --full-path both say where files go, which --stored-paths leaves to the archive, so
    // the combination is refused rather than one of them ignored.
    if (storedPaths && (o.positional.size() != 1 || o.flags.contains("--full-path")))
        return usage("restore --stored-paths needs ARCHIVE only, without DIR and --full-path");
    if (!storedPaths && o.positional.size() != 2)
        return usage("restore needs ARCHIVE and DIR (or --stored-paths)");
    // An empty folder would mean the stored places to Restore(). A script calling "restore a.bkv
    // "$D"" with D unset is stopped here instead of writing all over the system.
    if (!storedPaths && o.positional.at(1).isEmpty())
        return usage("DIR is empty; --stored-paths restores to the places the archive names");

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
    // Set before storedTargets() runs, so the listing is made under the same mode as the restore.
    archive.setRestoreMode(modes.at(mode));
    archive.setRestoreFullPath(o.flags.contains("--full-path"));
    const QString name = o.positional.at(0);
    const QString dir = storedPaths ? QString() : o.positional.at(1);
    const bool yes = o.flags.contains("--yes");

    // A running program keeps its tables open and would overwrite what is restored.
    // Cleaned, so that "Data/" has its parent looked at like "Data".
    QString busy;
    // A relative DIR is resolved against the current folder first. With --stored-paths there is no
    // DIR to test yet; the folders are tested below, once the listing has named them.
    if (!storedPaths && ZamekDat::obsazeno(QDir::cleanPath(QDir::current().absoluteFilePath(dir)), &busy)) {
        print(stderr, QStringLiteral("kvzaloha: %1\n").arg(busy));
        return 1;
    }
    archive.OnNeedDisk = [yes, name](TBackupFile*, quint16 disk, bool& cont) {
        const QString text = TBackupFile::diskRequestText(disk);
        // --yes goes on by itself when the file of the next volume can be seen. Otherwise the
        // question is asked in spite of --yes, and with the input closed it ends the run.
        if (yes && QFileInfo::exists(TBackupFile::volumeName(name, disk))) {
            print(stderr, text + QLatin1Char('\n'));
            cont = true;
        } else {
            cont = askTerminal(text);
        }
    };
    if (!archiveExists(name))
        return 1;

    if (storedPaths) {
        // The archive decides where every file goes: show the places first.
        QStringList targets;
        int homeless = 0;
        // An error has already been printed: storedTargets() replaces other handlers but leaves
        // OnError in place.
        if (!storedTargets(name, archive, targets, homeless))
            return 1;
        print(stdout, QStringLiteral("Obnova na uložená místa zapíše %1 soubor(ů):\n").arg(targets.size()));
        for (const QString& target : std::as_const(targets))
            print(stdout, QStringLiteral("  %1\n").arg(target));
        if (homeless > 0)
            print(stdout, QStringLiteral("%1 uložených jmen nemá na tomto systému místo; obnova proto skončí "
                                         "chybou.\n")
                              .arg(homeless));
        // The list goes to stdout and the question to stderr. Without the flush the question could
        // appear before the list it is about.
        std::fflush(stdout);
        // A set, so that a folder is tested once however many files go into it: three files for
        // /d/Data make one test.
        std::set<QString> folders;
        for (const QString& target : std::as_const(targets))
            folders.insert(QFileInfo(target).absolutePath());
        for (const QString& folder : folders) {
            if (ZamekDat::obsazeno(folder, &busy)) {
                print(stderr, QStringLiteral("kvzaloha: %1\n").arg(busy));
                return 1;
            }
        }
        // --yes skips this question but not the test of the folders above. A refusal ends with 1,
        // as the work was not done.
        if (!yes && !confirmTerminal(QStringLiteral("Obnovit tyto soubory na jejich uložená místa?"))) {
            print(stderr, QStringLiteral("kvzaloha: obnova byla odmítnuta, nic nebylo změněno.\n"));
            return 1;
        }
    }
    // In the stored-places case dir is empty here and the handlers are the ones that were in place
    // before the listing.
    if (archive.Restore(name, dir))
        return 0;
    if (archive.lastError() == TBackupFile::NoError)
        print(stderr, QStringLiteral("kvzaloha: obnova byla zastavena, nic nebylo změněno.\n"));
    return 1;
}

int runInfo(int argc, char** argv)
{
    Options o;
    QString problem;
    // Both lists are empty, so anything that starts with "--" is reported as an unknown option.
    if (!parse(argc, argv, o, {}, {}, problem))
        return usage(qPrintable(problem));
    if (o.positional.size() != 1)
        return usage("info needs ARCHIVE");
    const QString name = o.positional.at(0);
    TBackupFile archive;
    Terminal terminal;
    installHandlers(archive, terminal);
    if (!archiveExists(name))
        return 1;
    QStringList ids;
    QString title;
    // Must come before TotalSize() and FileCount(), which are asked about the archive read here. A
    // failure was already printed by OnError.
    if (!archive.GetArchiveInfo(name, &ids, title))
        return 1;
    // Kilobytes to the nearest whole number, halves to even.
    const qint64 total = archive.TotalSize();
    qint64 kb = total / 1024;
    const qint64 rest = total % 1024;
    // 3584 bytes are 3 KB and 512 over: 3 is odd, so it becomes 4. 4608 bytes are 4 KB and 512
    // over and stay 4; 4609 become 5.
    if (rest > 512 || (rest == 512 && (kb & 1)))
        ++kb;
    print(stdout, QStringLiteral("Název archivu: %1\n").arg(title));
    print(stdout, QStringLiteral("Obsah archivu: %1 soubor(ů), %2 KB celkem\n").arg(archive.FileCount()).arg(kb));
    if (ids.isEmpty())
        print(stdout, QStringLiteral("Tento archiv neobsahuje informace o záloze KV 2004.\n"));
    for (const QString& line : std::as_const(ids)) {
        // path TAB date = size
        const qsizetype tab = line.lastIndexOf(u'\t');
        // Searched from behind the last tab, so an "=" in the path does no harm: in "a=b.db", tab,
        // "123=10" the second one is found.
        const qsizetype eq = line.indexOf(u'=', tab + 1);
        // A line of another form is shown unchanged rather than dropped.
        if (tab < 0 || eq < 0) {
            print(stdout, line + QLatin1Char('\n'));
            continue;
        }
        const QDateTime date = DosDatum::unpack(line.mid(tab + 1, eq - tab - 1).toInt());
        // All three texts are filled in by one call, so a path containing "%2" is not mistaken for
        // a place to fill. An invalid date leaves its place empty.
        print(stdout, QStringLiteral("%1 ze dne %2, %3 bytů\n")
                          .arg(line.left(tab), date.isValid() ? date.toString(QStringLiteral("d.M.yyyy")) : QString(),
                               line.mid(eq + 1)));
    }
    return 0;
}

} // namespace

// The command word is compared exactly, in lower case, and what the chosen function returns
// becomes the exit status.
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
    // Recognised in place of a command; after one, parse() reports --help as an unknown option.
    // Help that was asked for goes to stdout and counts as success.
    if (!std::strcmp(command, "--help") || !std::strcmp(command, "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    return usage("unknown command");
}
