// The three car reports read as laid-out pages: the travel log with its
// optional lines, the fuel report with its statistics block (the
// initial-state entry left out of the consumption), and the other expenses.
#include "AutaLogika.h"
#include "AutaSestava.h"
#include "Dataset.h"
#include "Katalog.h"
#include "Nastaveni.h"
#include "TDataModule1.h"
#include "Sloupce.h"
#include "TestTabulky.h"
#include "Cile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString kAuto = u"1A2 3456"_s;
const QDate kDnes(2004, 12, 14);
const QString kRadek = u"Fabia - SPZ: 1A2 3456"_s;

// Flattens a whole document into one list, page after page, so repeated headers and footers appear
// in it too. The tests address rows by index: on a one-page report rows 0 to 3 are the heading,
// entries start at row 4 and the footer comes last.
QStringList radky(const Sestava::Dokument& d)
{
    QStringList out;
    for (const Sestava::Stranka& s : d.stranky)
        out << Sestava::radky(s);
    return out;
}

// Selects one calendar year. The year is passed as text, and vybrano is set along with it to mark
// the period as chosen; a default Obdobi, as nacti() passes when called bare, selects no period.
Kriterium::Obdobi rok(const QString& r)
{
    Kriterium::Obdobi o;
    o.vybrano = true;
    o.volba = Kriterium::Obdobi::Volba::Rok;
    o.rok = r;
    return o;
}
} // namespace

// All tests share one car book, written once in initTestCase and only read afterwards, so they do
// not depend on each other's order. Each goes the same way: nacti() reads entries for a period, a
// report function lays them out with m_m, and radky() turns the pages into text rows to compare.
// The fuel report also needs statistics, which come through m_dm instead of the entry list.
class TestAutaSestava : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_app;
    QString m_data;
    std::unique_ptr<TDataModule1> m_dm;
    // Owned by hand: init() creates it before each test function and cleanup() deletes it
    // afterwards. It is still null while initTestCase runs.
    Sestava::Metriky* m_m = nullptr;

    // A failed read is only logged and gives an empty list, so it shows up in the caller as
    // missing rows, with the reason in the warning above.
    QList<Auta::ZaznamSestavy> nacti(const Kriterium::Obdobi& o = {})
    {
        DataError e;
        const auto z = Auta::nactiSestavu(m_data, kAuto, o, &e);
        if (!z)
            qWarning("%s", qPrintable(e.message));
        return z.value_or(QList<Auta::ZaznamSestavy>());
    }

private Q_SLOTS:
    // The order matters: the installation supplies the data folder, the settings file is
    // redirected into the temporary folder before nastavPocatek uses settings, and the book must
    // exist before zapis, which opens a table and appends but does not create one.
    void initTestCase()
    {
        DataError e;
        QVERIFY2(Katalog::zalozInstalaci(m_app.path(), &e), qPrintable(e.message));
        m_data = Katalog::slozkaDat(m_app.path());
        Nastaveni::useFile(m_app.filePath(u"KV2004.ini"_s));
        QVERIFY(Auta::zalozKnihu(m_data, kAuto, &e));
        // The initial-state entry (KM 15000 with the setting 15000), a trip with a
        // refuelling, a mirror from the wallet (no KM), another cost, a trip of 2005.
        QVERIFY(TestTabulky::zapis(
            m_data, kAuto + u".dbf"_s, Cile::poleKnihyJizd(),
            {"DATUM", "DATUM_DO", "POPIS", "KM", "OSOBA", "CAS", "CAS_DO", "TANKOVANI", "CENA", "OSTATNI", "OSTATNI_C"},
            {u"1.2.2004|1.2.2004|Start|15000|Jana|||40|1200||"_s,
             u"3.2.2004|4.2.2004|Brno a zpět|400|Petr|08:00|17:30|30|900||"_s,
             u"5.2.2004|5.2.2004|NUTNO DOPLNIT - TANKOVÁNÍ||Jana||||500||"_s,
             u"6.2.2004|6.2.2004|Servis|0|Jana|||||Výměna oleje|1450,5"_s,
             u"2.1.2005|2.1.2005|Praha|200|Jana|||||"_s}));
        // Equal to the KM of the first entry; this is how the statistics recognise it as the
        // initial state and not as a trip.
        QVERIFY(Auta::nastavPocatek(kAuto, u"15000"_s));
        m_dm = std::make_unique<TDataModule1>(m_data);
        // The alias A1 is bound to this car's table and then to the data folder, so that
        // statistikaPhm can reach the book through the data module.
        m_dm->pridej(u"A1"_s);
        m_dm->nasmeruj({u"A1"_s}, kAuto + u".dbf"_s, Cile::poleKnihyJizd());
        m_dm->sada(u"A1"_s).setFolder(m_data);
    }
    void init() { m_m = new Sestava::Metriky; }
    void cleanup() { delete m_m; }

    void denikBezVoleb()
    {
        const QStringList r = radky(Auta::cestovniDenik(nacti(rok(u"2004"_s)), {}, kRadek, kDnes, *m_m));
        QCOMPARE(r.mid(0, 4), (QStringList{u"Cestovní deník"_s, u"(Kvelbor 2004 - Automobil)"_s,
                                           u"Aktuální stav ze dne : 14.12.2004 | "_s + kRadek,
                                           u"Datum cesty | Popis cesty | Ujeté km | Řidič"_s}));
        // The 2005 trip is filtered out by the year. With no options set, the driver's name is
        // absent from the rows although the heading keeps its column.
        QCOMPARE(r.mid(4), (QStringList{u"- | od | 1.2.2004 | do | 1.2.2004 | Start | 15000 | km"_s,
                                        u"- | od | 3.2.2004 | do | 4.2.2004 | Brno a zpět | 400 | km"_s,
                                        u"- | od | 5.2.2004 | do | 5.2.2004 | NUTNO DOPLNIT - TANKOVÁNÍ | km"_s,
                                        u"- | od | 6.2.2004 | do | 6.2.2004 | Servis | 0 | km"_s,
                                        u"Stránka číslo : 1 | Orvanta"_s}));
    }

    void denikVolby()
    {
        Auta::VolbySestavy v;
        v.tankovani = true;
        QStringList r = radky(Auta::cestovniDenik(nacti(rok(u"2004"_s)), v, kRadek, kDnes, *m_m));
        // With refuelling alone switched on, the first entry takes rows 4 and 5, which moves the
        // second entry to row 6.
        QCOMPARE(r.value(5), u"Tankování : | 40 | litrů za | 1200 | Kč"_s);
        QCOMPARE(r.value(6), u"- | od | 3.2.2004 | do | 4.2.2004 | Brno a zpět | 400 | km"_s);
        // With all four options each entry takes three rows: the trip, times with refuelling, and
        // other expenses. The second entry starts at 4 + 3 = 7, and the fourth at 13, so its
        // expenses are on row 15.
        v = {true, true, true, true};
        r = radky(Auta::cestovniDenik(nacti(rok(u"2004"_s)), v, kRadek, kDnes, *m_m));
        QCOMPARE(r.value(7), u"- | od | 3.2.2004 | do | 4.2.2004 | Brno a zpět | 400 | km | Petr"_s);
        QCOMPARE(r.value(8),
                 u"Čas : | od | 08:00 | hod. | do | 17:30 | hod. | Tankování : | 30 | litrů za | 900 | Kč"_s);
        // An entry without other expenses still gets the line, with just the label and the
        // currency.
        QCOMPARE(r.value(9), u"Ostatní náklady : | Kč"_s);
        QCOMPARE(r.value(15), u"Ostatní náklady : | Výměna oleje | 1450,5 | Kč"_s);
    }

    // The fuel report: only entries with litres or price; the initial-state
    // entry's km are left out, its litres count.
    void phm()
    {
        DataError e;
        const auto s = Auta::statistikaPhm(*m_dm, kAuto, rok(u"2004"_s), &e);
        QVERIFY2(s, qPrintable(e.message));
        const QStringList r = radky(Auta::vydajeNaPhm(nacti(rok(u"2004"_s)), *s, kRadek, kDnes, *m_m));
        QCOMPARE(r.value(3), u"Datum tankování | Počet litrů | Cena"_s);
        QCOMPARE(r.mid(4, 3),
                 (QStringList{u"- | 1.2.2004 | 40 | litrů | 1200 | Kč"_s, u"- | 3.2.2004 | 30 | litrů | 900 | Kč"_s,
                              u"- | 5.2.2004 | litrů | 500 | Kč"_s}));
        // Litres are 40 + 30 = 70 and the price is 1200 + 900 + 500 = 2600, so a litre costs 2600
        // / 70 = 37,14. Consumption is 70 x 100 / 400 = 17,5; counting the initial 15000 km as
        // well would give about 0,45.
        QCOMPARE(r.mid(7, 5),
                 (QStringList{u"Statistika"_s, u"Zvolené období | rok 2004"_s,
                              u"Celkový počet natankovaných pohonných hmot za vybrané období | 70 litrů za 2600 Kč"_s,
                              u"Průměrná cena za 1 litr pohonných hmot za vybrané období | 37,14 Kč"_s,
                              u"Průměrná spotřeba pohonných hmot za vybrané období | 17,5 litrů na 100 km"_s}));
    }

    // Consumption without kilometres to divide by. On 1.2.2004 there is only the initial-state
    // entry, whose km are left out; in 2003 there are no entries. Both must succeed with the fixed
    // text instead of an error, and the empty year also leaves the total and the price per litre
    // empty.
    void phmBezKilometru()
    {
        Kriterium::Obdobi den;
        den.vybrano = true;
        den.volba = Kriterium::Obdobi::Volba::Datum;
        den.datum = QDate(2004, 2, 1);
        const auto s = Auta::statistikaPhm(*m_dm, kAuto, den);
        QVERIFY(s);
        QCOMPARE(s->obdobi, u"den 1.2.2004"_s);
        QCOMPARE(s->spotreba, Auta::kNelzeSpocitat);
        const auto prazdne = Auta::statistikaPhm(*m_dm, kAuto, rok(u"2003"_s));
        QVERIFY(prazdne);
        QVERIFY(prazdne->soucet.isEmpty() && prazdne->cena.isEmpty());
        QCOMPARE(prazdne->spotreba, Auta::kNelzeSpocitat);
    }

    void ostatni()
    {
        // No period is given, so the 2005 trip is read as well; it has no other expense and gets
        // no row. Comparing everything from row 4 to the end proves that nothing else is printed.
        const QStringList r = radky(Auta::ostatniVydaje(nacti(), kRadek, kDnes, *m_m));
        QCOMPARE(r.value(3), u"Datum | Popis | Cena"_s);
        QCOMPARE(r.mid(4),
                 (QStringList{u"- | 6.2.2004 | Výměna oleje | 1450,5 | Kč"_s, u"Stránka číslo : 1 | Orvanta"_s}));
    }

    // The widest values the fields can hold are printed whole in all three
    // reports: texts wrap, numbers get their full width.
    void bezOrezani()
    {
        Auta::ZaznamSestavy z;
        z.datum = z.datumDo = QDate(2004, 12, 28);
        z.popis = QString(50, u'W');
        z.osoba = u"Wolfgang Amadeus Mozartovský z Dlouhé Lhoty u Brna"_s;
        z.ostatni = u"Výměna oleje, filtrů a stěračů včetně kapaliny W"_s;
        z.km = u"-99999999,99"_s;
        z.cas = z.casDo = u"23:59"_s;
        z.tankovani = u"999999999,99"_s;
        z.cena = z.ostatniC = u"999999999999,99"_s;
        Auta::StatistikaPhm s{u"rozmezí 28.12.2004 - 28.12.2004"_s, u"999999999999,99 litrů za 999999999999,99 Kč"_s,
                              u"999999999999,99 Kč"_s, Auta::kNelzeSpocitat};
        const QString dlouhy = u"Škoda Octavia Combi 2.0 TDI Elegance s tažným zařízením - SPZ: 1A2 3456"_s;
        // The same metrics lay out the document and check it, so the measured widths agree. An
        // empty list means that no field overflows its space.
        for (const Sestava::Dokument& d :
             {Auta::cestovniDenik({z}, {true, true, true, true}, dlouhy, kDnes, *m_m),
              Auta::vydajeNaPhm({z}, s, dlouhy, kDnes, *m_m), Auta::ostatniVydaje({z}, dlouhy, kDnes, *m_m)})
            QCOMPARE(Sestava::presahujici(d, *m_m), QStringList());
    }

    // Many entries run onto further pages, each with header and footer.
    void strankovani()
    {
        QList<Auta::ZaznamSestavy> z;
        for (int i = 0; i < 200; ++i) {
            Auta::ZaznamSestavy zaznam;
            zaznam.datum = QDate(2004, 1, 1).addDays(i);
            zaznam.popis = u"Cesta %1"_s.arg(i);
            zaznam.km = u"10"_s;
            z.append(zaznam);
        }
        // Without options the entries stay short, so the 200 of them alone force the page breaks.
        // The last page must open with the title again, and its number must equal the page count,
        // which holds only if numbering starts at 1 and skips nothing.
        const Sestava::Dokument d = Auta::cestovniDenik(z, {}, kRadek, kDnes, *m_m);
        QVERIFY(d.stranky.size() > 2);
        QCOMPARE(Sestava::radky(d.stranky.last()).first(), u"Cestovní deník"_s);
        QCOMPARE(Sestava::radky(d.stranky.last()).last(), u"Stránka číslo : %1 | Orvanta"_s.arg(d.stranky.size()));
    }
};

QTEST_MAIN(TestAutaSestava)
#include "TestAutaSestava.moc"
