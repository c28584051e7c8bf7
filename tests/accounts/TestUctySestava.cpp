// The account report read as laid-out pages: its header text, the movements
// of the period in date order whatever the page shows, and the pages.
#include "Prostredi.h"
#include "UctySestava.h"

using namespace TestUctu;

class TestUctySestava : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rokVPoradiData()
    {
        Slozka s;
        QVERIFY(s.pridejPohyby({"5.6.2004|-80|Nájem", "31.12.2003|10|před", "1.1.2004|1250,5|Výplata", "||",
                                "31.12.2004|-0,01|Poplatek", "1.1.2005|5|po"}));
        Kriterium::Obdobi o;
        o.vybrano = true;
        o.rok = QStringLiteral("2004");
        DataError e;
        const auto radky = Ucty::nactiSestavu(s.data, kSouborUctu, o, &e);
        QVERIFY2(radky, qPrintable(e.message));
        QStringList popisy;
        for (const Ucty::RadekSestavy& r : *radky)
            popisy << r.popis;
        QCOMPARE(popisy, (QStringList{"Výplata", "Nájem", "Poplatek"}));

        // Without a period every movement but the one with neither date nor amount.
        const auto vse = Ucty::nactiSestavu(s.data, kSouborUctu, Kriterium::Obdobi{}, &e);
        QVERIFY(vse);
        QCOMPARE(vse->size(), 5);
    }

    void zahlaviAStranky()
    {
        QList<Ucty::RadekSestavy> radky;
        for (int i = 0; i < 150; ++i)
            radky.append({QDate(2004, 1, 1).addDays(i), QStringLiteral("Pohyb %1").arg(i),
                          Castka::cti(QStringLiteral("-1234567890123,45"))});
        Sestava::Metriky m;
        const Sestava::Dokument d = Ucty::rozvrhniSestavu(radky, QDate(2004, 3, 1), QStringLiteral("Banka"),
                                                          QStringLiteral("123456/0800"), m);
        QCOMPARE(Ucty::hlavickaUctu(QStringLiteral("Banka"), QStringLiteral("123456/0800")),
                 QStringLiteral("Banka - č.ú: 123456/0800"));
        QCOMPARE(d.titulek, QStringLiteral("Kvelbor 2003"));
        QVERIFY(d.stranky.size() >= 2);
        int pohybu = 0;
        for (int i = 0; i < d.stranky.size(); ++i) {
            const QStringList r = Sestava::radky(d.stranky[i]);
            // Every page carries the header and its own number.
            QCOMPARE(r.value(0), QStringLiteral("Seznam finančních operací"));
            QCOMPARE(r.value(1), QStringLiteral("(Kvelbor 2004 - Účty)"));
            QCOMPARE(r.value(2), QStringLiteral("Aktuální stav ze dne : 1.3.2004 | Banka - č.ú: 123456/0800"));
            QCOMPARE(r.value(3), QStringLiteral("Datum | Popis | Cena"));
            QCOMPARE(r.last(), QStringLiteral("Stránka číslo : %1 | Orvanta").arg(i + 1));
            for (const QString& l : r) {
                if (!l.startsWith(QStringLiteral("- | ")))
                    continue;
                QCOMPARE(l, QStringLiteral("- | %1 | Pohyb %2 | -1234567890123,45 | Kč")
                                .arg(radky[pohybu].datum.toString(QStringLiteral("d.M.yyyy")))
                                .arg(pohybu));
                ++pohybu;
            }
        }
        QCOMPARE(pohybu, radky.size()); // in order, none lost between pages

        // The widest values fit their boxes: nothing is cut.
        for (const Sestava::Stranka& st : d.stranky)
            for (const Sestava::Text& t : st.texty)
                QVERIFY2(m.sirka(t.text, t.pismo) <= t.obdelnik.width() + 0.01, qPrintable(t.text));
    }
};

QTEST_MAIN(TestUctySestava)
#include "TestUctySestava.moc"
