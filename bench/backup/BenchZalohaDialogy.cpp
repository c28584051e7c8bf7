// Not a test: run by hand (offscreen, a quiet machine).
//
//   kvbench-zaloha-dialogy [--runs N] [--mb SIZE]
//
// Backs up and restores one generated Data folder through TZalohaDialog and
// TObnoveniDialog, and the same folder through the archive component alone,
// side by side, and prints the medians. It also prints the longest time the
// interface went without turning its event loop during a dialog's run (a
// 5 ms timer counts the turns), which is how long the window would not
// repaint.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "Napoveda.h"
#include "Okna.h"
#include "Splash.h"
#include "Spusteni.h"
#include "TBackupFile.h"
#include "TDataModule1.h"
#include "THlavniDialog.h"
#include "TObnoveniDialog.h"
#include "TZalohaDialog.h"
#include "ZpravySkript.h"

namespace {

constexpr qint64 kMB = 1024 * 1024;

// Text-like records with numbers, and one eighth random bytes: roughly what
// tables and attachments compress like.
bool napln(const QString& slozka, qint64 bajtu)
{
    static const char* const slova[] = {"Nákup potravin ", "Benzín ", "Nájem ",  "Elektřina ", "Plyn ",
                                        "Pojištění ",      "Dárek ",  "Oprava ", "Výplata ",   "Záloha "};
    QRandomGenerator gen(7);
    const qint64 nahodnych = bajtu / 8;
    qint64 zbyva = bajtu - nahodnych;
    for (int n = 1; zbyva > 0; ++n) {
        const qint64 velikost = qMin(zbyva, qint64(8) * kMB);
        QByteArray b;
        b.reserve(velikost);
        while (b.size() < velikost) {
            b += slova[gen.bounded(int(std::size(slova)))];
            b += QByteArray::number(gen.bounded(100000)) + ' ';
        }
        b.truncate(velikost);
        QFile f(QStringLiteral("%1/tabulka%2.dbf").arg(slozka).arg(n, 3, 10, QChar(u'0')));
        if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size())
            return false;
        zbyva -= velikost;
    }
    QByteArray r(nahodnych, Qt::Uninitialized);
    gen.fillRange(reinterpret_cast<quint32*>(r.data()), nahodnych / 4);
    QFile f(slozka + QStringLiteral("/priloha.bin"));
    return f.open(QIODevice::WriteOnly) && f.write(r) == r.size();
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// Runs work and measures it, with a 5 ms timer noting the longest gap
// between two turns of the event loop.
double zmer(const std::function<void()>& prace, qint64* nejdelsiMezera = nullptr)
{
    QElapsedTimer hodiny, mezera;
    qint64 nejdelsi = 0;
    QTimer tik;
    tik.setInterval(5);
    QObject::connect(&tik, &QTimer::timeout, [&] { nejdelsi = qMax(nejdelsi, mezera.restart()); });
    tik.start();
    hodiny.start();
    mezera.start();
    prace();
    const double sekund = hodiny.nsecsElapsed() / 1e9;
    nejdelsi = qMax(nejdelsi, mezera.elapsed());
    tik.stop();
    if (nejdelsiMezera)
        *nejdelsiMezera = nejdelsi;
    return sekund;
}

} // namespace

int main(int argc, char* argv[])
{
    if (Napoveda::pozadana(argc, argv,
                           "usage: kvbench-zaloha-dialogy [--runs N] [--mb SIZE]\n"
                           "Backs up and restores a generated Data folder of SIZE MB (default 64) through\n"
                           "the backup and restore dialogs and through the archive component alone, and\n"
                           "prints the medians of N runs (default 5) and the longest time the event loop\n"
                           "did not turn during a dialog's run.\n"))
        return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int behu = 5;
    qint64 mb = 64;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            behu = qMax(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--mb"))
            mb = qMax(1, args[i + 1].toInt());
    }

    QTemporaryDir dir;
    auto* splash = new Splash;
    Spusteni::Vysledek program = Spusteni::spust(dir.path(), *splash);
    if (!program.hlavni)
        return 1;
    program.hlavni->show();
    program.hlavni->nastavUzivatele(QStringLiteral("administrátor"));
    const QString data = program.data->dataFolder();
    const QString zalohy = dir.filePath(QStringLiteral("Zaloha"));
    QDir().mkpath(zalohy);
    std::printf("Generating %lld MB in %s ...\n", mb, qPrintable(data));
    if (!napln(data, mb * kMB))
        return 1;
    ZpravySkript odpovedi; // every message closed with its only button

    auto* z = Okna::dej<TZalohaDialog>();
    auto* o = Okna::dej<TObnoveniDialog>();
    const QString archivDialogu = QDir(zalohy).filePath(QStringLiteral("dialog.bkv"));
    const QString archivSamotny = QDir(zalohy).filePath(QStringLiteral("samotny.bkv"));
    z->nastavVolbuSouboru([&](QWidget*, const QString&) { return archivDialogu; });
    z->nastavTestVymennych([](const QString&) { return false; });

    QList<double> zDialog, zSamotna, oDialog, oSamotna;
    qint64 mezeraZalohy = 0, mezeraObnovy = 0;
    for (int beh = 0; beh < behu; ++beh) {
        QFile::remove(archivDialogu);
        QFile::remove(archivSamotny);
        z->show();
        qint64 m = 0;
        zDialog << zmer([&] { z->zalohuj(true); }, &m);
        mezeraZalohy = qMax(mezeraZalohy, m);
        z->hide();
        zSamotna << zmer([&] {
            TBackupFile b;
            b.setCompressionLevel(clFastest);
            b.setBackupMode(bmAll);
            b.Backup(z->soubory(), archivSamotny);
        });

        o->show();
        o->vyber(zalohy, QStringLiteral("dialog.bkv"));
        // As a click on the archive does: its title and contents are read.
        auto* seznam = o->findChild<QListWidget*>(QStringLiteral("soubory"));
        Q_EMIT seznam->itemClicked(seznam->currentItem());
        oDialog << zmer([&] { o->obnov(true); }, &m);
        mezeraObnovy = qMax(mezeraObnovy, m);
        o->hide();
        oSamotna << zmer([&] {
            TBackupFile r;
            r.setRestoreMode(rmAll);
            r.setRestoreFullPath(false); // as the dialog restores: names into the Data folder
            r.Restore(archivDialogu, data);
        });
        std::printf("run %d: backup dialog %.3f s, alone %.3f s; restore dialog %.3f s, alone %.3f s\n", beh + 1,
                    zDialog.last(), zSamotna.last(), oDialog.last(), oSamotna.last());
    }
    std::printf("median of %d: backup dialog %.3f s, component %.3f s (%+.1f %%); restore dialog %.3f s, component "
                "%.3f s (%+.1f %%)\n",
                behu, median(zDialog), median(zSamotna), 100 * (median(zDialog) / median(zSamotna) - 1),
                median(oDialog), median(oSamotna), 100 * (median(oDialog) / median(oSamotna) - 1));
    std::printf("longest time without an event-loop turn: backup %lld ms, restore %lld ms\n", mezeraZalohy,
                mezeraObnovy);
    std::fflush(stdout);
    delete program.hlavni;
    return 0;
}
