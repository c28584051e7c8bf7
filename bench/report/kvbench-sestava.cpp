// kvbench-sestava: the wallet report of one year (about 5,000 entries) from a
// wallet of 100,000 entries over twenty years (about 32 MB): reading through
// the report's own cursor, laying the pages out, writing the PDF.
//   kvbench-sestava [--keep DIR] [--runs N] [--year Y]
// Target: reading, layout and PDF together under 1.5 s (median).
// Exit status: 0 target met, 2 target missed, 1 the run itself failed.

#include "Napoveda.h"
#include "Cp1250.h"
#include "DbfTable.h"
#include "Katalog.h"
#include "Malir.h"
#include "Metriky.h"
#include "PenezenkaSestava.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int kZaznamu = 100000;
const QDate kPrvniDen(1990, 1, 1);
constexpr int kDnu = 20 * 365; // about 5,000 entries a year
constexpr double kCilMs = 1500;

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

[[noreturn]] void konec(const QString& proc)
{
    QTextStream(stderr) << "kvbench-sestava: " << proc << Qt::endl;
    std::exit(1);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

const QStringList kPopisy = {
    QStringLiteral("Nákup potravin"),
    QStringLiteral("Výplata"),
    QStringLiteral("Benzín Čerpací stanice"),
    QStringLiteral("Chléb a rohlíky"),
    QStringLiteral("Dárek k narozeninám"),
    QStringLiteral("Oběd v restauraci"),
    QStringLiteral("Lékárna"),
    QStringLiteral("Kapesné"),
    QStringLiteral("Zálohy na elektřinu"),
    QStringLiteral("Časopisy a noviny"),
    QStringLiteral("Řezník - maso"),
    QStringLiteral("Šaty a boty"),
};
const QStringList kOsoby = {QStringLiteral("Jana Nováková"), QStringLiteral("Petr Novák"),
                            QStringLiteral("Žofie Nováková"), QStringLiteral("Čeněk Novák")};
const QStringList kPoznamky = {
    QStringLiteral("Placeno v hotovosti, účtenka uložena v šuplíku v kuchyni."),
    QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy."),
    QString(),
    QStringLiteral("Vráceno po reklamaci; viz záruční list č. 2004/117."),
};

void text(const DbfTable& t, QByteArray& rec, const char* pole, const QString& hodnota)
{
    const DbfField& f = t.fields()[t.fieldIndex(pole)];
    Cp1250::encodeInto(hodnota, rec.data() + f.offset, hodnota.size());
}

// The wallet written through the table's own append, dates in random order.
void vytvorPenezenku(const QString& cesta)
{
    DataError e;
    if (!DbfTable::create(cesta, Katalog::polePenezenky(), &e))
        konec(e.message);
    auto t = DbfTable::openFile(cesta, &e);
    if (!t)
        konec(e.message);
    const DbfField& datum = t->fields()[t->fieldIndex("DATUM")];
    const DbfField& castka = t->fields()[t->fieldIndex("CASTKA")];
    std::mt19937 rng(2004);
    t->beginBatch(); // one sync to disk for the whole made table
    for (int i = 0; i < kZaznamu; ++i) {
        QByteArray rec = t->blankRecord();
        const qint64 halere = rng() % 10 == 0 ? qint64(rng() % 3000000) : -qint64(rng() % 500000);
        if (!DbfTable::formatDate(kPrvniDen.addDays(rng() % kDnu), datum, rec.data() + datum.offset) ||
            !DbfTable::formatCastka(Castka::zDesetitisicin(halere * 100), castka, rec.data() + castka.offset))
            konec(QStringLiteral("a value does not fit its field"));
        text(*t, rec, "POPIS", kPopisy[rng() % kPopisy.size()] + QStringLiteral(" %1").arg(rng() % 1000));
        text(*t, rec, "OSOBA", kOsoby[rng() % kOsoby.size()]);
        text(*t, rec, "POZNAMKA", kPoznamky[rng() % kPoznamky.size()]);
        if (t->append(rec, &e) < 0)
            konec(e.message);
    }
    if (!t->endBatch(&e))
        konec(e.message);
}

} // namespace

int main(int argc, char** argv)
{
    if (Napoveda::pozadana(argc, argv,
                           "usage: kvbench-sestava [--keep DIR] [--runs N] [--year Y]\n"
                           "The wallet report of one year from a wallet of 100,000 entries: reading,\n"
                           "layout and PDF, medians of N runs (default 5). --keep writes the wallet and\n"
                           "the PDF into DIR. Exit status: 0 target met, 2 target missed, 1 failed.\n"))
        return 0;
    // Fonts need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString ponechat;
    int behu = 5;
    int rok = 2004;
    const QStringList arg = app.arguments();
    for (int i = 1; i < arg.size(); ++i) {
        if (arg[i] == QLatin1String("--keep") && i + 1 < arg.size())
            ponechat = arg[++i];
        else if (arg[i] == QLatin1String("--runs") && i + 1 < arg.size())
            behu = std::max(1, arg[++i].toInt());
        else if (arg[i] == QLatin1String("--year") && i + 1 < arg.size())
            rok = arg[++i].toInt();
        else
            konec(QStringLiteral("usage: kvbench-sestava [--keep DIR] [--runs N] [--year Y]"));
    }

    QTemporaryDir tmp;
    const QString slozka = ponechat.isEmpty() ? tmp.path() : ponechat;
    QDir().mkpath(slozka);
    const QString tabulka = slozka + QStringLiteral("/") + Katalog::kPenezenka;
    QFile::remove(tabulka);
    QElapsedTimer t;
    t.start();
    vytvorPenezenku(tabulka);
    out() << QStringLiteral("wallet: %1 entries, %2 MB, made in %3 ms\n")
                 .arg(kZaznamu)
                 .arg(double(QFileInfo(tabulka).size()) / 1e6, 0, 'f', 1)
                 .arg(ms(t), 0, 'f', 0);

    Kriterium::Obdobi obdobi;
    obdobi.vybrano = true;
    obdobi.volba = Kriterium::Obdobi::Volba::Rok;
    obdobi.rok = QString::number(rok);
    const QString pdf = slozka + QStringLiteral("/penezenka-%1.pdf").arg(rok);

    std::vector<double> cteni, rozvrh, zapis, celkem;
    int radku = 0, dnu = 0, stran = 0;
    Sestava::Metriky metriky; // made once, as the report window keeps it
    for (int b = 0; b < behu; ++b) {
        QElapsedTimer c;
        c.start();
        DataError e;
        const auto dny = Penezenka::nactiSestavu(slozka, obdobi, &e);
        if (!dny)
            konec(e.message);
        const double t1 = ms(c);
        const Sestava::Dokument d = Penezenka::rozvrhniSestavu(*dny, QDate(2004, 12, 14), metriky);
        const double t2 = ms(c);
        QString chyba;
        if (!Sestava::zapisPdf(d, pdf, &chyba))
            konec(chyba);
        const double t3 = ms(c);
        cteni.push_back(t1);
        rozvrh.push_back(t2 - t1);
        zapis.push_back(t3 - t2);
        celkem.push_back(t3);
        dnu = int(dny->size());
        radku = 0;
        for (const Penezenka::DenSestavy& den : *dny)
            radku += int(den.radky.size());
        stran = int(d.stranky.size());
    }
    out() << QStringLiteral("report of %1: %2 entries on %3 days, %4 pages, PDF %5 kB\n")
                 .arg(rok)
                 .arg(radku)
                 .arg(dnu)
                 .arg(stran)
                 .arg(QFileInfo(pdf).size() / 1024);
    out() << QStringLiteral("median of %1 runs: read %2 ms, layout %3 ms, PDF %4 ms, total %5 ms (target < %6 ms)\n")
                 .arg(behu)
                 .arg(median(cteni), 0, 'f', 1)
                 .arg(median(rozvrh), 0, 'f', 1)
                 .arg(median(zapis), 0, 'f', 1)
                 .arg(median(celkem), 0, 'f', 1)
                 .arg(kCilMs, 0, 'f', 0);
    out().flush();
    return median(celkem) < kCilMs ? 0 : 2;
}
