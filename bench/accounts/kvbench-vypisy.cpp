// Speed of a bank statement brought into an account: a GPC statement of
// 10,000 movements read, recognised and shown in the preview with its
// duplicates marked against an account of 100,000 movements (budget
// 300 ms), and the ticked movements imported in one write (budget 500 ms).
// Runs on the offscreen platform; prints medians in milliseconds.
//
//   kvbench-vypisy [--runs N]
#include "Napoveda.h"
#include "UcetBenchmarku.h"
#include "DomovskeTabulky.h"
#include "Cile.h"
#include "Katalog.h"
#include "Modul.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "TUctyIDialog.h"
#include "UctyLogika.h"
#include "UctyModul.h"
#include "UctyPanel.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The account must hold more movements than kDuplicit, and kVypis should stay a whole multiple of
// kDuplicit, because zalozUcet() steps through the statement by their integer quotient, here 10000
// / 2000 = 5.
constexpr int kPohybu = 100000;
constexpr int kVypis = 10000;
constexpr int kDuplicit = 2000; // statement movements the account holds already
const QString kUcet = QStringLiteral("123456789/0100");
const QString kTabulka = QStringLiteral("1234567890100.dbf");

// Exit status 1 lets a calling script tell a failed run from a slow one.
[[noreturn]] void konec(const QString& proc)
{
    std::fprintf(stderr, "%s\n", qPrintable(proc));
    std::exit(1);
}

using UcetBenchmarku::Pohyb;

// The statement's movements: every one a payment to 987654321/0100 with its own variable symbol.
QList<Pohyb> pohybyVypisu()
{
    QList<Pohyb> out;
    for (int i = 0; i < kVypis; ++i) {
        const qint64 halere = (i % 3 == 0 ? 1 : -1) * (100 + (qint64(i) * 7919) % 5000000);
        out << Pohyb{QDate(2024, 1, 1).addDays(i % 365), halere,
                     QStringLiteral("987654321/0100, VS %1, Platba %2").arg(i + 1).arg(i % 300)};
    }
    return out;
}

// Lays the movements out as fixed-width text: one 074 header, then one 075 record each, all 128
// characters plus CR LF. Fields have no separators, so a value wider than its padding would shift
// everything after it.
QByteArray gpc(const QList<Pohyb>& pohyby)
{
    QByteArray out = "074" + QByteArray("0000000123456789") + QByteArray("Jana").leftJustified(20, ' ') + "010124" +
                     QByteArray(14, '0') + '+' + QByteArray(14, '0') + '+' + QByteArray(14, '0') + '0' +
                     QByteArray(14, '0') + '0' + "001311224" + QByteArray(14, ' ') + "\r\n";
    for (int i = 0; i < pohyby.size(); ++i) {
        const Pohyb& p = pohyby[i];
        const QByteArray datum = p.datum.toString(QStringLiteral("ddMMyy")).toLatin1();
        // The amount is written without its sign, and the digit after it carries the direction: 1
        // for negative, 2 for positive. For i = 1 that gives 000000008019 followed by 1, then the
        // symbol 0000000002.
        out += "075" + QByteArray("0000000123456789") + QByteArray("0000000987654321") +
               QByteArray::number(i + 1).rightJustified(13, '0') +
               QByteArray::number(std::abs(p.halere)).rightJustified(12, '0') + (p.halere < 0 ? '1' : '2') +
               QByteArray::number(i + 1).rightJustified(10, '0') + "000100" + "0000" + QByteArray(10, '0') + datum +
               QStringLiteral("Platba %1").arg(i % 300).toLatin1().leftJustified(20, ' ') + "00203" + datum + "\r\n";
    }
    return out;
}

// The register with the account, and its movement table written straight
// as a file: 100,000 movements over twenty years, kDuplicit of them the
// statement's own.
void zalozUcet(const QString& slozkaDat, const QList<Pohyb>& vypis)
{
    UcetBenchmarku::Nahoda nahoda;
    QString chyba;
    // The first 2,000 rows of the account take statement movements 0, 5, 10 up to 9995, so the
    // duplicates are spread over the whole statement; the remaining 98,000 come from the
    // generator.
    const auto pohyb = [&](int i) { return i < kDuplicit ? vypis[i * (kVypis / kDuplicit)] : nahoda.dalsi(); };
    if (!UcetBenchmarku::zalozUcet(slozkaDat, kUcet, kTabulka, kPohybu, pohyb, &chyba))
        konec(chyba);
}


double ms(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (Napoveda::pozadana(argc, argv,
                           "usage: kvbench-vypisy [--runs N]\n"
                           "Times a GPC statement of 10,000 movements read, recognised and shown in the import\n"
                           "preview with its duplicates marked against an account of 100,000 movements (budget\n"
                           "300 ms), and the import of the ticked movements in one write (budget 500 ms).\n"
                           "Offscreen platform; prints the medians of N runs in milliseconds (default 5).\n"))
        return 0;
    // Has to precede QApplication, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    const QStringList args = aplikace.arguments();
    int behu = 5;
    // Text that is not a number converts to 0 and is raised to 1, so the medians below always have
    // a value to take.
    if (args.size() == 3 && args[1] == QLatin1String("--runs"))
        behu = qMax(1, args[2].toInt());
    else if (args.size() != 1)
        konec(QStringLiteral("Usage: kvbench-vypisy [--runs N] (--help tells more)"));

    QTemporaryDir app;
    Nastaveni::useFile(app.filePath(QStringLiteral("KV2004.ini")));
    DataError e;
    if (!Katalog::zalozInstalaci(app.path(), &e))
        konec(e.message);
    const QString slozkaDat = Katalog::slozkaDat(app.path());
    const QList<Pohyb> vypis = pohybyVypisu();
    zalozUcet(slozkaDat, vypis);
    const QString tabulka = slozkaDat + u'/' + kTabulka;
    // An untouched copy of the account, from which each run restores its table; otherwise the
    // second run would find the whole statement already imported.
    const QString zaloha = app.filePath(QStringLiteral("ucet.kopie"));
    QFile::copy(tabulka, zaloha);
    const QString soubor = app.filePath(QStringLiteral("vypis.gpc"));
    {
        // The enclosing block closes the file, which flushes it to disk before the import reads
        // it.
        QFile f(soubor);
        const QByteArray obsah = gpc(vypis);
        if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size())
            konec(QStringLiteral("cannot write the statement"));
    }

    TDataModule1 data(slozkaDat);
    DomovskeTabulky domov(slozkaDat);
    Moduly::nastav({&Ucty::modul()});
    Moduly::deklarujDatasety(data);
    domov.deklaruj();
    UcetBenchmarku::TichyHlavni hlavni;
    Okna::nastavData(&data);
    Okna::nastavHlavni(&hlavni);
    auto* stranka = new UctyPanel(&data, hlavni.okno());
    stranka->resize(900, 600);
    stranka->show();
    if (!stranka->vstup(domov))
        konec(QStringLiteral("entering the page failed"));

    QList<double> nahledy, importy;
    int duplicit = 0, importovano = 0;
    for (int beh = 0; beh < behu; ++beh) {
        // The account as it was before the last run's import.
        Ucty::zavriUcet(data);
        // QFile::copy() does not overwrite, so the old table has to go first. Restoring and
        // choosing the account again stay outside both timings.
        QFile::remove(tabulka);
        if (!QFile::copy(zaloha, tabulka))
            konec(QStringLiteral("cannot restore the account"));
        stranka->seznamUctu()->setEditText(kUcet);
        stranka->vyberUcet();
        QCoreApplication::processEvents();
        if (stranka->jeKryta())
            konec(QStringLiteral("choosing the account failed"));

        // The first timing runs until the pending events are handled, so showing the dialog counts
        // as well as reading the statement. The checks come after the clock is read.
        QElapsedTimer t;
        t.start();
        stranka->importujVypis(soubor);
        TUctyIDialog* d = stranka->importDialog();
        QCoreApplication::processEvents();
        nahledy << ms(t);
        if (!d->isVisible() || d->model()->rowCount() != kVypis)
            konec(QStringLiteral("the preview did not show the statement: ") + d->chyba());
        // Duplicates keep their row but lose their tick, so the unticked rows are the ones
        // recognised: 2,000 if exactly the planted ones are found, leaving 8,000 to import.
        // Counted before the click, while the preview is still as shown.
        duplicit = kVypis - d->model()->pocetZaskrtnutych();
        importovano = d->model()->pocetZaskrtnutych();

        t.restart();
        // The button is looked up by its object name, which must stay the same in the dialog.
        // click() runs the connected slots directly, and a dialog still visible afterwards means
        // the import did not finish.
        d->findChild<QPushButton*>(QStringLiteral("akce"))->click();
        QCoreApplication::processEvents();
        importy << ms(t);
        if (d->isVisible())
            konec(QStringLiteral("the import failed"));
    }
    // With an even number of runs, the element at size / 2 is the upper of the two middle ones:
    // the third smallest of four.
    std::sort(nahledy.begin(), nahledy.end());
    std::sort(importy.begin(), importy.end());
    std::printf("statement of %d movements against an account of %d; median of %d runs\n", kVypis, kPohybu, behu);
    std::printf("read, recognise, mark duplicates, show the preview: %8.2f ms  (budget 300 ms)\n",
                nahledy[nahledy.size() / 2]);
    std::printf("  %d marked as held already\n", duplicit);
    std::printf("import of the ticked movements (one write), page updated: %8.2f ms  (budget 500 ms)\n",
                importy[importy.size() / 2]);
    std::printf("  %d movements, balance %s Kč\n", importovano, qPrintable(stranka->zustatek()));
    // Deleted by hand while data, domov and hlavni, which the page was given, still exist.
    delete stranka;
    return 0;
}
