// kvbench-skala: how the program's steps grow with the size of the household.
// Builds its own households (twenty years, scale 1 and 10 by default) in a
// temporary folder with the domacnost library and runs the real program in
// process through the composition root, on the offscreen platform (or the X
// server of DISPLAY with --x11): start to the login window, login to the
// home page, entering each module page, the wallet's and an account's
// balance, opening the wallet filter dialog cold, jumping and paging in the
// wallet grid, and the whole wallet's report up to its laid-out pages.
//
// Every run is a fresh process (this program again with --child), so that
// each step is measured cold as a user meets it; the figures are medians of
// the runs. Wall time and CPU time of the process in milliseconds, resident
// memory after the step in MiB (MiB = 2^20 bytes).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "Domacnost.h"
#include "Modul.h"
#include "ModulovaStranka.h"
#include "MrizkaZaznamu.h"
#include "Napoveda.h"
#include "Okna.h"
#include "PenezenkaPanel.h"
#include "Sestava.h"
#include "Splash.h"
#include "Spusteni.h"
#include "TDataModule1.h"
#include "THlavniDialog.h"
#include "TiskDialog.h"
#include "TPrihlaseniDialog.h"
#include "UctyPanel.h"
#include "Vystup.h"
#include "Zpravy.h"
#include "ZpravySkript.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

// Runs as two kinds of process from one program. The parent, mereni, builds or reuses a household
// per scale and starts the program again with --child for each run; the child, potomek, drives the
// real windows and prints a tab-separated line per step. The parent reads these lines from the
// child's output and collects the figures by step name, so hlas, the closing lines of potomek and
// the parsing in mereni must keep to one format. A step that fails ends the child through konec,
// and its exit code makes the parent stop as well.
const char* const kPouziti = "usage: kvbench-skala [--runs N] [--scales 1,10] [--years N] [--keep DIR] [--x11]\n"
                             "Builds a household of N years (default 20) at each scale (default 1 and 10)\n"
                             "and runs the real program in process on it, each run a fresh process\n"
                             "(default 3 runs): start to the login window, login to the home page, entering\n"
                             "each module page, balances, the wallet filter dialog cold, jumps and paging in\n"
                             "the wallet grid, and the whole wallet's report laid out. Prints the medians:\n"
                             "wall and CPU milliseconds and resident MiB after each step.\n"
                             "  --keep DIR  keeps the households in DIR/skalaS and reuses them next time\n"
                             "  --x11       the X server of DISPLAY instead of the offscreen platform\n";

// -------------------------------------------------------------- measuring

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Takes the number after "VmRSS:", which is in kB: "VmRSS: 81920 kB" gives 80 MiB. Returns -1 when
// the file or the line is missing.
double rssMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& radek : f.readAll().split('\n'))
        if (radek.startsWith("VmRSS:"))
            return radek.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// Lets posted events and zero timers run, as the event loop would before the
// user sees the result.
void dobehni()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Takes the CPU reading first, then starts the wall clock, both on construction. Assigning a new
// Stopky restarts an existing one, which the report step relies on.
struct Stopky
{
    QElapsedTimer wall;
    double cpu0 = cpuMs();
    Stopky() { wall.start(); }
};

// One line per step for the parent: name, wall ms, CPU ms, resident MiB.
void hlas(const QString& krok, const Stopky& s)
{
    // Wall time is read first, so that reading /proc and printing stay out of it. The step name
    // must not contain a tab, as the parent expects exactly five fields.
    const double wall = double(s.wall.nsecsElapsed()) / 1e6;
    std::printf("krok\t%s\t%.3f\t%.3f\t%.1f\n", qPrintable(krok), wall, cpuMs() - s.cpu0, rssMiB());
    // Output to a pipe is buffered, and konec ends the process without writing buffers out; the
    // flush keeps the finished steps.
    std::fflush(stdout);
}

// _Exit runs no destructors and no exit handlers, so open windows are not torn down. It need not
// flush either, hence the flush before it.
[[noreturn]] void konec(const QString& proc)
{
    std::fprintf(stderr, "kvbench-skala: %s\n", qPrintable(proc));
    std::fflush(stderr);
    std::_Exit(1);
}

template <class T> T* viditelny()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// ----------------------------------------------------------------- one run

int potomek(const QString& slozka, const Stopky& odStartu)
{
    ZpravySkript odpovedi; // a message would stop the run; it is reported below
    Sestava::nastavVystupce({});

    auto* splash = new Splash;
    Spusteni::Vysledek program = Spusteni::spust(slozka, *splash);
    if (!program.hlavni)
        konec(QStringLiteral("the program did not start in %1").arg(slozka));
    THlavniDialog& hlavni = *program.hlavni;
    hlavni.show();
    dobehni();
    auto* prihlaseni = viditelny<TPrihlaseniDialog>();
    if (!prihlaseni)
        konec(QStringLiteral("no login window"));
    // This clock was started in main before QApplication was made, so the figure includes starting
    // Qt.
    hlas(QStringLiteral("start to the login window"), odStartu);

    prihlaseni->jmeno()->setEditText(QStringLiteral("administrátor"));
    prihlaseni->heslo()->setText(QStringLiteral("kvelbor"));
    {
        Stopky s;
        prihlaseni->prihlasit()->click();
        dobehni();
        // Both signs are needed: a user is set and the login window is gone.
        if (hlavni.uzivatel().isEmpty() || prihlaseni->isVisible())
            konec(QStringLiteral("the login failed"));
        hlas(QStringLiteral("login to the home page"), s);
    }

    for (const Modul* m : Moduly::vsechny()) {
        const StrankaId id = m->popis.id;
        Stopky s;
        hlavni.ukazStranku(id);
        dobehni();
        if (hlavni.viditelnaStranka() == nullptr)
            konec(QStringLiteral("the page %1 did not open").arg(id));
        hlas(QStringLiteral("entering %1").arg(m->popis.nazev), s);
        // Back to the home page after the figure is reported, so each module is entered from the
        // same place and the way back is not timed.
        hlavni.ukazUvod();
        dobehni();
    }

    // The accounts: choosing the first account opens its movements and computes the balance.
    const Modul* ucty = nullptr;
    const Modul* penezenka = nullptr;
    for (const Modul* m : Moduly::vsechny()) {
        if (m->popis.id == QLatin1String("Ucty"))
            ucty = m;
        if (m->popis.id == QLatin1String("Penezenka"))
            penezenka = m;
    }
    // The accounts are optional: without the module, its panel or an account the steps are left
    // out. The wallet below is required.
    if (ucty) {
        hlavni.ukazStranku(ucty->popis.id);
        dobehni();
        if (auto* panel = qobject_cast<UctyPanel*>(hlavni.viditelnaStranka());
            panel && panel->seznamUctu()->count() > 0) {
            panel->seznamUctu()->setCurrentIndex(0);
            {
                Stopky s;
                panel->vyberUcet();
                dobehni();
                hlas(QStringLiteral("choosing an account"), s);
            }
            Stopky s;
            panel->obnovZustatek();
            hlas(QStringLiteral("the account's balance"), s);
        }
        hlavni.ukazUvod();
        dobehni();
    }
    if (!penezenka)
        konec(QStringLiteral("no wallet module"));
    hlavni.ukazStranku(penezenka->popis.id);
    dobehni();
    auto* panel = qobject_cast<PenezenkaPanel*>(hlavni.viditelnaStranka());
    if (!panel)
        konec(QStringLiteral("the wallet page did not open"));
    {
        Stopky s;
        panel->obnovHotovost();
        hlas(QStringLiteral("the wallet's balance"), s);
    }
    {
        Stopky s;
        // spust has to return while the dialog is still open, since the code goes on to look for
        // it.
        panel->spust(Stranka::kProvestVyber);
        dobehni();
        QWidget* dialog = QApplication::activeModalWidget();
        // A dialog that is not modal is not reported by activeModalWidget, so the visible windows
        // are searched by class name.
        if (!dialog) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w != &hlavni && w->inherits("VyberDialog"))
                    dialog = w;
        }
        if (!dialog)
            konec(QStringLiteral("the filter dialog did not open"));
        hlas(QStringLiteral("opening the wallet filter cold"), s);
        QTest::keyClick(dialog, Qt::Key_Escape);
        dobehni();
        // Hidden by force if Escape did not close it, so that it does not stand in front of the
        // grid steps.
        if (dialog->isVisible())
            dialog->hide();
    }
    MrizkaZaznamu* mrizka = panel->mrizka();
    {
        Stopky s;
        QTest::keyClick(mrizka, Qt::Key_Home, Qt::ControlModifier);
        dobehni();
        hlas(QStringLiteral("wallet grid: to the first record"), s);
    }
    {
        Stopky s;
        QTest::keyClick(mrizka, Qt::Key_End, Qt::ControlModifier);
        dobehni();
        hlas(QStringLiteral("wallet grid: to the last record"), s);
    }
    {
        Stopky s;
        // Starts from the last record, where the step before sent the grid. Events run after each
        // key, so every page gets its chance to be painted; the figure is for all twenty, and 200
        // ms would mean 10 ms a page.
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(mrizka, Qt::Key_PageUp);
            dobehni();
        }
        hlas(QStringLiteral("wallet grid: 20 pages up"), s);
    }

    // The whole wallet's report: from the report dialog's main button to the laid-out pages.
    int stran = -1;
    double hotovoMs = -1, hotovoCpu = -1;
    Stopky s;
    // Called with the laid-out pages. The times are taken inside it, so work after the layout is
    // not counted. It holds s by reference and reads whatever clock s has at that moment.
    Sestava::nastavVystupce([&](const Sestava::Dokument& dokument, Sestava::Druh) {
        stran = int(dokument.stranky.size());
        hotovoMs = double(s.wall.nsecsElapsed()) / 1e6;
        hotovoCpu = cpuMs() - s.cpu0;
    });
    panel->spust(Sestava::text(Sestava::Druh::Nahled));
    dobehni();
    TiskDialog* tisk = viditelny<TiskDialog>();
    if (!tisk)
        konec(QStringLiteral("the wallet's report dialog did not open"));
    QPushButton* akce = tisk->akce();
    if (!akce || !akce->isEnabled())
        konec(QStringLiteral("the report cannot be run"));
    // Restarts the same variable that the handler refers to, which leaves opening the dialog out
    // of the time; a new variable would leave the handler reading the old clock.
    s = Stopky();
    akce->click();
    dobehni();
    if (stran < 0)
        konec(QStringLiteral("the report was not laid out"));
    // Printed here and not through hlas, because the times were already taken in the handler; the
    // five fields are the same.
    std::printf("krok\t%s\t%.3f\t%.3f\t%.1f\n",
                qPrintable(QStringLiteral("whole wallet report laid out (%1 pages)").arg(stran)), hotovoMs, hotovoCpu,
                rssMiB());
    // Line breaks become spaces, since the parent takes each line as one record.
    for (const Zpravy::Zprava& z : odpovedi.zpravy)
        std::printf("zprava\t%s\n", qPrintable(QString(z.text).replace(u'\n', u' ')));
    std::fflush(stdout);
    // The handler refers to locals of this function, so it is taken away before the window closes.
    Sestava::nastavVystupce({});
    hlavni.close();
    std::_Exit(0); // the figures are out; tearing the windows down is not measured
}

// ------------------------------------------------------------------ parent

struct Krok
{
    QList<double> wall, cpu, rss;
};

// Works on a copy, so the stored order stays. The default 3 runs give the middle value, an even
// count the mean of the middle two, an empty list -1.
double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n == 0 ? -1 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Measures each scale in turn: household, runs, table of medians. A failure in any run ends the
// whole program, so no medians are printed from fewer runs than asked for.
int mereni(const QString& self, const QList<double>& meritka, int roky, int behu, const QString& ponechat, bool x11)
{
    QTemporaryDir tmp;
    const QString zaklad = ponechat.isEmpty() ? tmp.path() : QDir(ponechat).absolutePath();
    for (double meritko : meritka) {
        const QString slozka = zaklad + QStringLiteral("/skala%1").arg(meritko);
        // An existing Data folder means that the household is used as it is. The folder's name
        // holds only the scale, such as skala10, so a kept household keeps the years it was built
        // with.
        if (!QFile::exists(slozka + QStringLiteral("/Data"))) {
            QDir().mkpath(slozka);
            std::printf("building the household: %d years at scale %g in %s ...\n", roky, meritko, qPrintable(slozka));
            std::fflush(stdout);
            Domacnost::Volby volby;
            volby.roky = roky;
            volby.meritko = meritko;
            Domacnost::Souhrn souhrn;
            DataError chyba;
            QElapsedTimer t;
            t.start();
            if (!Domacnost::vytvor(slozka, volby, &souhrn, &chyba))
                konec(chyba.message);
            std::printf("  wallet %lld, account movements %lld, logbooks %lld, warranties %lld, readings %lld; "
                        "%.1f MB in %.1f s\n",
                        souhrn.penezenka, souhrn.pohyby, souhrn.knihaJizd, souhrn.zaruky, souhrn.odecty,
                        double(souhrn.bajtu) / 1e6, double(t.elapsed()) / 1000);
        }
        // The settings file a run changes (the page orders, the last user) is put back before each run.
        QFile ini(slozka + QStringLiteral("/KV2004.ini"));
        QByteArray puvodniIni;
        if (ini.open(QIODevice::ReadOnly))
            puvodniIni = ini.readAll();
        ini.close();

        QStringList poradi;
        QMap<QString, Krok> kroky;
        QStringList zpravy;
        for (int beh = 0; beh < behu; ++beh) {
            if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                ini.write(puvodniIni);
                ini.close();
            }
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            if (!x11)
                env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            p.setProcessEnvironment(env);
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.start(self, {QStringLiteral("--child"), slozka});
            // Waits up to ten minutes. A timeout, a crash and a non-zero exit code all count as
            // failure.
            if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
                konec(QStringLiteral("run %1 at scale %2 failed").arg(beh + 1).arg(meritko));
            for (const QByteArray& radek : p.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> pole = radek.split('\t');
                if (pole.size() == 2 && pole[0] == "zprava")
                    zpravy << QString::fromUtf8(pole[1]);
                // Passes over anything else that the child prints, including the empty piece after
                // the last line break.
                if (pole.size() != 5 || pole[0] != "krok")
                    continue;
                // The report's page count is part of its name; the same in every run.
                const QString jmeno = QString::fromUtf8(pole[1]);
                // QMap sorts by name, so the order in which the steps ran is kept separately.
                if (!kroky.contains(jmeno))
                    poradi << jmeno;
                Krok& k = kroky[jmeno];
                k.wall << pole[2].toDouble();
                k.cpu << pole[3].toDouble();
                k.rss << pole[4].toDouble();
            }
        }
        // Once more after the last run, so a kept household does not carry over that run's
        // changes.
        if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            ini.write(puvodniIni);
            ini.close();
        }
        std::printf("\nscale %g, median of %d runs%s:\n", meritko, behu, x11 ? " (X11)" : " (offscreen)");
        std::printf("  %-46s %10s %10s %10s\n", "step", "wall ms", "CPU ms", "RSS MiB");
        for (const QString& jmeno : poradi) {
            const Krok& k = kroky[jmeno];
            // Padded as text: printf counts the bytes of "Účty", not its letters.
            std::printf("  %s %10.1f %10.1f %10.1f\n", qPrintable(jmeno.leftJustified(46)), median(k.wall),
                        median(k.cpu), median(k.rss));
        }
        zpravy.removeDuplicates();
        for (const QString& z : zpravy)
            std::printf("  a message came up: %s\n", qPrintable(z));
        std::printf("\n");
        std::fflush(stdout);
    }
    // The targets are printed for comparison only; the exit status does not depend on them.
    std::printf("targets at scale 10: login to the home page under 150 ms of CPU and 80 MiB; entering a page "
                "under 100 ms; balances under 30 ms; the filter dialog under 100 ms cold\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (Napoveda::pozadana(argc, argv, kPouziti))
        return 0;
    const Stopky odStartu;
    if (argc == 3 && QByteArray(argv[1]) == "--child") {
        QApplication aplikace(argc, argv);
        return potomek(QString::fromLocal8Bit(argv[2]), odStartu);
    }
    // The parent shows no windows, so the plain application object is enough and needs no display.
    QCoreApplication aplikace(argc, argv);
    int behu = 3;
    int roky = 20;
    QList<double> meritka{1, 10};
    QString ponechat;
    bool x11 = false;
    const QStringList args = aplikace.arguments();
    for (int i = 1; i < args.size(); ++i) {
        bool ok = true;
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size()) {
            // 0 and negative counts become 1, but text that is not a number clears ok and leads to
            // the usage text.
            behu = qMax(1, args[++i].toInt(&ok));
        } else if (args[i] == QLatin1String("--years") && i + 1 < args.size()) {
            roky = args[++i].toInt(&ok);
            ok = ok && roky >= 1 && roky <= 100;
        } else if (args[i] == QLatin1String("--scales") && i + 1 < args.size()) {
            meritka.clear();
            for (const QString& m : args[++i].split(u',')) {
                const double d = m.toDouble(&ok);
                if (!ok || d <= 0)
                    break;
                meritka << d;
            }
        } else if (args[i] == QLatin1String("--keep") && i + 1 < args.size()) {
            ponechat = args[++i];
        } else if (args[i] == QLatin1String("--x11")) {
            x11 = true;
        } else {
            ok = false;
        }
        if (!ok) {
            std::fputs(kPouziti, stderr);
            return 2;
        }
    }
    // The path of the running program itself, whatever name or folder it was started from.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return mereni(self, meritka, roky, behu, ponechat, x11);
}
