// Speed and memory of one account of 100,000 movements (about 7 MB):
// choosing it on the Účty page (open, order, last movement, balance), the
// monthly statistic with the balance at the month's end, the report of one
// year laid out and written as a PDF, and the peak memory of a process with
// that account open on its page. Runs on the offscreen platform; prints
// medians in milliseconds.
//
//   kvbench-ucty [--runs N]
#include "Napoveda.h"
#include "UcetBenchmarku.h"
#include "DomovskeTabulky.h"
#include "Hodiny.h"
#include "Katalog.h"
#include "Malir.h"
#include "Modul.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "UctyLogika.h"
#include "UctyModul.h"
#include "UctyPanel.h"
#include "UctySestava.h"
#include "UctyData.h"
#include "Cile.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kPohybu = 100000;
const QString kUcet = QStringLiteral("123456/0800");
const QString kTabulka = QStringLiteral("1234560800.dbf");

[[noreturn]] void konec(const QString& proc)
{
    std::fprintf(stderr, "%s\n", qPrintable(proc));
    std::exit(1);
}

double zmer(int kolik, const std::function<void()>& krok)
{
    QList<double> casy;
    for (int i = 0; i < kolik; ++i) {
        QElapsedTimer t;
        t.start();
        krok();
        casy << t.nsecsElapsed() / 1e6;
    }
    std::sort(casy.begin(), casy.end());
    return casy[casy.size() / 2];
}

qint64 vmHwmKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression re(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
    return re.match(QString::fromLatin1(f.readAll())).captured(1).toLongLong();
}

// The register with the account and its movement table written straight as
// a file: dates over twenty years from 2000 (about 5,000 a year), 300
// descriptions, amounts of every size and sign in hellers.
void zalozUcet(const QString& slozkaDat)
{
    UcetBenchmarku::Nahoda nahoda;
    QString chyba;
    if (!UcetBenchmarku::zalozUcet(slozkaDat, kUcet, kTabulka, kPohybu, [&](int) { return nahoda.dalsi(); }, &chyba))
        konec(chyba);
}


struct Program
{
    explicit Program(const QString& app) : data(Katalog::slozkaDat(app)), domov(data.dataFolder())
    {
        Moduly::nastav({&Ucty::modul()});
        Moduly::deklarujDatasety(data);
        domov.deklaruj();
        Okna::nastavData(&data);
        Okna::nastavHlavni(&hlavni);
        stranka = new UctyPanel(&data, hlavni.okno());
        stranka->resize(900, 600);
        stranka->show();
        if (!stranka->vstup(domov))
            konec(QStringLiteral("entering the page failed"));
    }
    // "Vybrat" with the account in the list, as the user chooses it.
    void vyber()
    {
        stranka->seznamUctu()->setEditText(kUcet);
        stranka->vyberUcet();
        QCoreApplication::processEvents();
        if (stranka->jeKryta())
            konec(QStringLiteral("choosing the account failed"));
    }
    TDataModule1 data;
    DomovskeTabulky domov;
    UcetBenchmarku::TichyHlavni hlavni;
    UctyPanel* stranka;
};

// A fresh process that chooses the account on its page; prints its peak memory.
int potomek(const QString& app)
{
    Nastaveni::useFile(app + QStringLiteral("/KV2004.ini"));
    Program p(app);
    p.vyber();
    std::printf("%lld\n", vmHwmKb());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (Napoveda::pozadana(argc, argv,
                           "usage: kvbench-ucty [--runs N]\n"
                           "Speed and memory of one account of 100,000 movements on the offscreen platform:\n"
                           "choosing it on the page, the monthly statistic, the report of one year laid out\n"
                           "and written as a PDF, and the peak memory with the account open. Prints medians\n"
                           "in milliseconds (default 9 runs).\n"))
        return 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    const QStringList args = aplikace.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--potomek"))
        return potomek(args[2]);
    int behu = 9;
    if (args.size() == 3 && args[1] == QLatin1String("--runs"))
        behu = qMax(1, args[2].toInt());

    QTemporaryDir app;
    Nastaveni::useFile(app.filePath(QStringLiteral("KV2004.ini")));
    DataError e;
    if (!Katalog::zalozInstalaci(app.path(), &e))
        konec(e.message);
    const QString slozkaDat = Katalog::slozkaDat(app.path());
    zalozUcet(slozkaDat);
    std::printf("account: %d movements, %.1f MB; median of %d runs\n", kPohybu,
                QFile(slozkaDat + u'/' + kTabulka).size() / 1e6, behu);

    Program p(app.path());
    Nastaveni::nastav(Ucty::kRazeni, QStringLiteral("1"));
    const double vyber = zmer(behu, [&]() { p.vyber(); });
    std::printf("choosing the account (open, order by date, last, balance): %8.2f ms  (budget 50 ms)\n", vyber);
    std::printf("  balance %s Kč\n", qPrintable(p.stranka->zustatek()));

    std::optional<Ucty::Statistika> s;
    const double mesic = zmer(behu, [&]() {
        if (!(s = Ucty::mesicni(p.data, 6, 2010, &e)))
            konec(e.message);
    });
    std::printf("monthly statistic with the month-end balance:           %8.2f ms  (budget 10 ms)\n", mesic);
    std::printf("  6/2010: %s, %s, %s, end %s\n", qPrintable(s->prijmy), qPrintable(s->vydaje), qPrintable(s->bilance),
                qPrintable(s->zustatek));

    Kriterium::Obdobi rok;
    rok.vybrano = true;
    rok.rok = QStringLiteral("2010");
    const QString pdf = app.filePath(QStringLiteral("ucet-2010.pdf"));
    Sestava::Metriky metriky;
    int stran = 0, radku = 0;
    const double sestava = zmer(behu, [&]() {
        const auto radky = Ucty::nactiSestavu(slozkaDat, kTabulka, rok, &e);
        if (!radky)
            konec(e.message);
        const Sestava::Dokument d =
            Ucty::rozvrhniSestavu(*radky, Hodiny::dnes(), QStringLiteral("Banka"), kUcet, metriky);
        QString chyba;
        if (!Sestava::zapisPdf(d, pdf, &chyba))
            konec(chyba);
        stran = int(d.stranky.size());
        radku = int(radky->size());
    });
    std::printf("report of one year to PDF (read, lay out, write):        %8.2f ms  (budget 1000 ms)\n", sestava);
    std::printf("  %d movements on %d pages, %lld kB\n", radku, stran, QFileInfo(pdf).size() / 1024);

    QProcess potomek;
    potomek.start(aplikace.applicationFilePath(), {QStringLiteral("--potomek"), app.path()});
    if (!potomek.waitForFinished(120000) || potomek.exitCode() != 0)
        konec(QStringLiteral("the measuring process failed: ") +
              QString::fromLocal8Bit(potomek.readAllStandardError()));
    const double mib = QString::fromLatin1(potomek.readAllStandardOutput()).trimmed().toLongLong() / 1024.0;
    std::printf("peak memory (VmHWM) with the account open on its page:   %8.1f MiB (budget 80 MiB)\n", mib);
    return 0;
}
