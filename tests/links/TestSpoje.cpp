// The one write of an entry with its mirrors: a write that fails part-way
// or a process killed between two writes leaves the three tables byte for
// byte as they were, and the retry writes everything once.
#include "Dataset.h"
#include "Katalog.h"
#include "Spoje.h"
#include "TestTabulky.h"
#include "Cile.h"
#include "PenezenkaData.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Spoje;
using Zrcadla::Spoj;

namespace {

using TestTabulky::obsah;
using TestTabulky::zapis;

const QString kUcet = QStringLiteral("123/0800");
const QString kAuto = QStringLiteral("1A2 3456");
const QString kPohyby = QStringLiteral("1230800.dbf");
const QString kKniha = QStringLiteral("1A2 3456.dbf");
const QList<QByteArray> kZaznam{"DATUM", "CASTKA", "POPIS", "OSOBA"};
const QList<QByteArray> kPohyb{"DATUM", "CASTKA", "POPIS"};
const QList<QByteArray> kJizda{"OSOBA", "DATUM", "DATUM_DO", "CENA", "POPIS"};

Zrcadla::Zdroj zdroj(const QString& radek)
{
    const QStringList v = radek.split(u'|');
    Zrcadla::Zdroj z;
    z.datum = QDate::fromString(v[0], QStringLiteral("d.M.yyyy"));
    z.castka = *Castka::cti(v[1]);
    z.popis = v.value(2);
    z.osoba = v.value(3);
    return z;
}

// Two wallet entries, the second linked to the account and the car; the
// account also holds an unrelated movement of the first entry's date and
// negated amount.
struct Slozka
{
    QTemporaryDir app;
    QString data;
    Slozka()
    {
        DataError e;
        Katalog::zalozInstalaci(app.path(), &e);
        data = Katalog::slozkaDat(app.path());
        DbfTable::create(data + u'/' + kPohyby, Cile::poleUctu(), &e);
        DbfTable::create(data + u'/' + kKniha, Cile::poleKnihyJizd(), &e);
        zapis(data, Cile::kUcty, Cile::poleUcty(), {"CISLO"}, {kUcet});
        zapis(data, Cile::kAuta, Cile::poleAut(), {"SPZ"}, {kAuto});
        zapis(data, Penezenka::kSoubor, Penezenka::pole(), kZaznam,
              {"1.2.2004|-80|Nákup|Jana", "3.2.2004|-1500,5|Benzín|Jana"});
        zapis(data, kPohyby, Cile::poleUctu(), kPohyb, {"1.2.2004|80|Nájem", "3.2.2004|1500,5|Vklad z peněženky"});
        zapis(data, kKniha, Cile::poleKnihyJizd(), kJizda, {"Jana|3.2.2004|3.2.2004|1500,5|NUTNO DOPLNIT - TANKOVÁNÍ"});
    }
    QByteArray bajty(const QString& soubor) const
    {
        QFile f(data + u'/' + soubor);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QList<QByteArray> tabulky() const { return {bajty(Penezenka::kSoubor), bajty(kPohyby), bajty(kKniha)}; }
};

// The records of a table file as stored, deletion flag included.
QList<QByteArray> zaznamy(const QByteArray& dbf)
{
    if (dbf.size() < 12)
        return {};
    const auto u16 = [&](int i) { return int(uchar(dbf[i])) | int(uchar(dbf[i + 1])) << 8; };
    const int pocet = u16(4) | u16(6) << 16;
    const int hlavicka = u16(8);
    const int delka = u16(10);
    QList<QByteArray> out;
    for (int i = 0; i < pocet; ++i)
        out << dbf.mid(hlavicka + qsizetype(i) * delka, delka);
    return out;
}

// What a dialog hands over: the new values of the second entry (or a new
// one; novyRadek instead of the usual ones when given), both links ticked.
// The cursor is put where the dialog puts it.
Zadani zadani(Dataset& p, Operace op, const QString& auto_ = kAuto, const QString& novyRadek = {})
{
    const Zrcadla::Zdroj stary = zdroj(QStringLiteral("3.2.2004|-1500,5|Benzín|Jana"));
    const Zrcadla::Zdroj novy = zdroj(!novyRadek.isEmpty()       ? novyRadek
                                      : op == Operace::Pridani ? QStringLiteral("5.2.2004|-300|Olej|Petr")
                                                               : QStringLiteral("4.2.2004|-1600|Benzín|Jana"));
    Zadani z;
    z.operace = op;
    z.zaznam = &p;
    z.vypln = [novy](Dataset& d, DataError* e) {
        return d.setDate("DATUM", novy.datum, e) && d.setCastka("CASTKA", novy.castka, e) &&
               d.setText("POPIS", novy.popis, e) && d.setText("OSOBA", novy.osoba, e);
    };
    z.odkazy << odkaz(Spoj::PenezenkaUcet, kUcet, op, stary, novy)
             << odkaz(Spoj::PenezenkaAuto, auto_, op, stary, novy);
    return z;
}

// The wallet's page cursor as the dialog of op leaves it.
void priprav(Dataset& p, const QString& data, Operace op)
{
    p.setFolder(data);
    QVERIFY(p.open());
    if (op == Operace::Pridani) {
        QVERIFY(p.append());
        return;
    }
    QVERIFY(p.moveToRow(1));
    if (op == Operace::Editace)
        QVERIFY(p.edit());
}

} // namespace

class TestSpoje : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { nastavZasah({}); }

    // What a clean run writes, as text.
    void zapisSeZrcadly_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QStringList>("penezenka");
        QTest::addColumn<QStringList>("pohyby");
        QTest::addColumn<QStringList>("kniha");
        QTest::newRow("add") << int(Operace::Pridani)
                             << QStringList{"1.2.2004|-80|Nákup|Jana", "3.2.2004|-1500,5|Benzín|Jana",
                                            "5.2.2004|-300|Olej|Petr"}
                             << QStringList{"1.2.2004|80|Nájem", "3.2.2004|1500,5|Vklad z peněženky",
                                            "5.2.2004|300|Vklad z peněženky"}
                             << QStringList{"Jana|3.2.2004|3.2.2004|1500,5|NUTNO DOPLNIT - TANKOVÁNÍ",
                                            "Petr|5.2.2004|5.2.2004|300|NUTNO DOPLNIT - TANKOVÁNÍ"};
        QTest::newRow("edit") << int(Operace::Editace)
                              << QStringList{"1.2.2004|-80|Nákup|Jana", "4.2.2004|-1600|Benzín|Jana"}
                              << QStringList{"1.2.2004|80|Nájem", "4.2.2004|1600|Vklad z peněženky"}
                              << QStringList{"Jana|4.2.2004|3.2.2004|1600|NUTNO DOPLNIT - TANKOVÁNÍ"};
        QTest::newRow("delete") << int(Operace::Smazani) << QStringList{"1.2.2004|-80|Nákup|Jana"}
                                << QStringList{"1.2.2004|80|Nájem"} << QStringList{};
    }
    void zapisSeZrcadly()
    {
        QFETCH(int, op);
        QFETCH(QStringList, penezenka);
        QFETCH(QStringList, pohyby);
        QFETCH(QStringList, kniha);
        Slozka s;
        {
            Dataset p(QStringLiteral("P"), Penezenka::kSoubor);
            priprav(p, s.data, Operace(op));
            const Vysledek v = proved(s.data, zadani(p, Operace(op)));
            QVERIFY2(v.stav == Stav::Hotovo, qPrintable(v.chyba.message));
            QCOMPARE(v.zaznamUlozen, Operace(op) != Operace::Smazani);
        }
        QCOMPARE(obsah(s.data, Penezenka::kSoubor, kZaznam), penezenka);
        QCOMPARE(obsah(s.data, kPohyby, kPohyb), pohyby);
        QCOMPARE(obsah(s.data, kKniha, kJizda), kniha);
        QVERIFY(!QFile::exists(denik(s.data)));
    }

    // {add, edit, delete} x {account write fails, car write fails, killed
    // after each table write}: the tables are as before, byte for byte; the
    // retry (or the retry after a restart) writes what a clean run writes.
    void poruchy_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("krok"); // 0 the entry, 1 the account, 2 the car, 3 after the last write
        QTest::addColumn<int>("zasah");
        const std::pair<const char*, Operace> operace[] = {
            {"add", Operace::Pridani}, {"edit", Operace::Editace}, {"delete", Operace::Smazani}};
        for (const auto& [jmeno, op] : operace) {
            QTest::addRow("%s, account write fails", jmeno) << int(op) << 1 << int(Zasah::Selhat);
            QTest::addRow("%s, car write fails", jmeno) << int(op) << 2 << int(Zasah::Selhat);
            QTest::addRow("%s, entry write fails", jmeno) << int(op) << 0 << int(Zasah::Selhat);
            for (int krok = 0; krok <= 3; ++krok)
                QTest::addRow("%s, killed after %d writes", jmeno, krok) << int(op) << krok << int(Zasah::Prerusit);
        }
    }
    void poruchy()
    {
        QFETCH(int, op);
        QFETCH(int, krok);
        QFETCH(int, zasah);
        const Operace o = Operace(op);
        Slozka cista;
        {
            Dataset p(QStringLiteral("P"), Penezenka::kSoubor);
            priprav(p, cista.data, o);
            QCOMPARE(proved(cista.data, zadani(p, o)).stav, Stav::Hotovo);
        }
        const QList<QByteArray> ocekavane = cista.tabulky();

        Slozka s;
        const QList<QByteArray> pred = s.tabulky();
        auto p = std::make_unique<Dataset>(QStringLiteral("P"), Penezenka::kSoubor);
        priprav(*p, s.data, o);
        nastavZasah([&](int k) { return k == krok ? Zasah(zasah) : Zasah::Pokracovat; });
        const Vysledek v = proved(s.data, zadani(*p, o));
        nastavZasah({});
        QCOMPARE(v.stav, Stav::Chyba);
        QVERIFY(!v.zaznamUlozen);
        if (Zasah(zasah) == Zasah::Selhat) {
            // Undone at once; the message names the file that failed.
            const QString soubor = QList<QString>{Penezenka::kSoubor, kPohyby, kKniha}[krok];
            QVERIFY2(v.chyba.message.contains(soubor), qPrintable(v.chyba.message));
            QVERIFY(s.tabulky() == pred);
            QVERIFY(!QFile::exists(denik(s.data)));
            // The cursor is back on the entry, as the dialog left it.
            if (o != Operace::Pridani)
                QCOMPARE(p->currentRow(), 1);
        } else {
            // The process dies here; the next start undoes what the journal names.
            p.reset();
            DataError e;
            QVERIFY2(dokonciPrerusene(s.data, &e), qPrintable(e.message));
            QVERIFY(!QFile::exists(denik(s.data)));
            QVERIFY(s.tabulky() == pred);
            p = std::make_unique<Dataset>(QStringLiteral("P"), Penezenka::kSoubor);
            priprav(*p, s.data, o);
        }
        // The dialog is confirmed again.
        const Vysledek znovu = proved(s.data, zadani(*p, o));
        QVERIFY2(znovu.stav == Stav::Hotovo, qPrintable(znovu.chyba.message));
        p.reset();
        QVERIFY(s.tabulky() == ocekavane);
    }

    // A car the register does not know: adding saves the entry alone and
    // the corrected confirmation writes each mirror once; editing and
    // deleting change nothing and keep the cursor as it was.
    void chybejiciCil_data()
    {
        QTest::addColumn<int>("op");
        QTest::newRow("add") << int(Operace::Pridani);
        QTest::newRow("edit") << int(Operace::Editace);
        QTest::newRow("delete") << int(Operace::Smazani);
    }
    void chybejiciCil()
    {
        QFETCH(int, op);
        const Operace o = Operace(op);
        Slozka cista;
        {
            Dataset p(QStringLiteral("P"), Penezenka::kSoubor);
            priprav(p, cista.data, o);
            QCOMPARE(proved(cista.data, zadani(p, o)).stav, Stav::Hotovo);
        }
        Slozka s;
        const QList<QByteArray> pred = s.tabulky();
        Dataset p(QStringLiteral("P"), Penezenka::kSoubor);
        priprav(p, s.data, o);
        const Vysledek v = proved(s.data, zadani(p, o, QStringLiteral("1A2 3465")));
        QCOMPARE(v.stav, Stav::ChybiCil);
        QCOMPARE(v.chybejici, 1);
        QCOMPARE(v.zaznamUlozen, o == Operace::Pridani);
        if (o == Operace::Pridani) {
            QCOMPARE(obsah(s.data, Penezenka::kSoubor, kZaznam).size(), 3);
            QVERIFY(s.bajty(kPohyby) == pred[1]);
            QVERIFY(s.bajty(kKniha) == pred[2]);
        } else {
            QVERIFY(s.tabulky() == pred);
            QCOMPARE(p.state(), o == Operace::Editace ? Dataset::State::Edit : Dataset::State::Browse);
        }
        QCOMPARE(proved(s.data, zadani(p, o)).stav, Stav::Hotovo);
        p.close();
        QVERIFY(s.tabulky() == cista.tabulky());
    }

    // A target that opens read-only or damaged stops everything before the
    // entry is written.
    void poskozenyCil()
    {
        Slozka s;
        const QList<QByteArray> pred = s.tabulky();
        QFile kniha(s.data + u'/' + kKniha);
        QVERIFY(kniha.open(QIODevice::ReadWrite));
        QVERIFY(kniha.resize(kniha.size() - 40)); // the header counts a record the file no longer holds
        kniha.close();
        Dataset p(QStringLiteral("P"), Penezenka::kSoubor);
        priprav(p, s.data, Operace::Pridani);
        const Vysledek v = proved(s.data, zadani(p, Operace::Pridani));
        QCOMPARE(v.stav, Stav::Chyba);
        QVERIFY2(v.chyba.message.contains(kKniha), qPrintable(v.chyba.message));
        QCOMPARE(p.state(), Dataset::State::Insert);
        p.close();
        QVERIFY(s.bajty(Penezenka::kSoubor) == pred[0]);
        QVERIFY(s.bajty(kPohyby) == pred[1]);
    }

    // Only a record with the mirror's own description is a mirror: an
    // unrelated movement of the same date and amount stays.
    void zrcadloPodlePopisu()
    {
        Slozka s;
        QVERIFY(zapis(s.data, kPohyby, Cile::poleUctu(), kPohyb, {"1.2.2004|80|Vklad z peněženky"}));
        Dataset p(QStringLiteral("P"), Penezenka::kSoubor);
        priprav(p, s.data, Operace::Smazani);
        QVERIFY(p.moveToRow(0)); // 1.2.2004 -80
        Zadani z;
        z.operace = Operace::Smazani;
        z.zaznam = &p;
        z.odkazy << odkaz(Spoj::PenezenkaUcet, kUcet, z.operace, zdroj(QStringLiteral("1.2.2004|-80|Nákup|Jana")), {});
        QCOMPARE(proved(s.data, z).stav, Stav::Hotovo);
        QCOMPARE(obsah(s.data, kPohyby, kPohyb),
                 (QStringList{"1.2.2004|80|Nájem", "3.2.2004|1500,5|Vklad z peněženky"}));
    }

    // Two records in a target that are both mirrors of the entry: the edit
    // changes the first in stored order, the deletion deletes it; the
    // second stays byte for byte.
    void prvniZeShodnych_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QStringList>("pohyby");
        QTest::addColumn<QStringList>("kniha");
        QTest::newRow("edit") << int(Operace::Editace)
                              << QStringList{"1.2.2004|80|Nájem", "4.2.2004|1600|Vklad z peněženky",
                                             "3.2.2004|1500,5|Vklad z peněženky"}
                              << QStringList{"Jana|4.2.2004|3.2.2004|1600|NUTNO DOPLNIT - TANKOVÁNÍ",
                                             "Petr|3.2.2004|3.2.2004|1500,5|Tankování Brno"};
        QTest::newRow("delete") << int(Operace::Smazani)
                                << QStringList{"1.2.2004|80|Nájem", "3.2.2004|1500,5|Vklad z peněženky"}
                                << QStringList{"Petr|3.2.2004|3.2.2004|1500,5|Tankování Brno"};
    }
    void prvniZeShodnych()
    {
        QFETCH(int, op);
        QFETCH(QStringList, pohyby);
        QFETCH(QStringList, kniha);
        const Operace o = Operace(op);
        Slozka s;
        QVERIFY(zapis(s.data, kPohyby, Cile::poleUctu(), kPohyb, {"3.2.2004|1500,5|Vklad z peněženky"}));
        QVERIFY(zapis(s.data, kKniha, Cile::poleKnihyJizd(), kJizda, {"Petr|3.2.2004|3.2.2004|1500,5|Tankování Brno"}));
        const QList<QByteArray> pohybyPred = zaznamy(s.bajty(kPohyby));
        const QList<QByteArray> knihaPred = zaznamy(s.bajty(kKniha));
        {
            Dataset p(QStringLiteral("P"), Penezenka::kSoubor);
            priprav(p, s.data, o);
            const Vysledek v = proved(s.data, zadani(p, o));
            QVERIFY2(v.stav == Stav::Hotovo, qPrintable(v.chyba.message));
        }
        QCOMPARE(obsah(s.data, kPohyby, kPohyb), pohyby);
        QCOMPARE(obsah(s.data, kKniha, kJizda), kniha);
        // Rows 1 and 0 are the first mirrors; every other row is as it was.
        const QList<QByteArray> pohybyPo = zaznamy(s.bajty(kPohyby));
        const QList<QByteArray> knihaPo = zaznamy(s.bajty(kKniha));
        QCOMPARE(pohybyPo.size(), pohybyPred.size());
        QCOMPARE(knihaPo.size(), knihaPred.size());
        QVERIFY(pohybyPo[1] != pohybyPred[1]);
        QVERIFY(knihaPo[0] != knihaPred[0]);
        QVERIFY(pohybyPo[0] == pohybyPred[0]);
        QVERIFY(pohybyPo[2] == pohybyPred[2]);
        QVERIFY(knihaPo[1] == knihaPred[1]);
    }

    // A mirror value its target's field cannot hold (an amount whose
    // negation is a character too wide, a description a module widened)
    // stops the operation with a message naming the target; no table is
    // changed, not even a mirror written before the refused one.
    void nevejdeSe_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("novy");
        QTest::addColumn<bool>("dlouhyPopis"); // the car mirror's description widened by the module
        QTest::addColumn<QString>("cil");
        QTest::newRow("add, amount too wide for the account")
            << int(Operace::Pridani) << QStringLiteral("5.2.2004|999999999999,99|Olej|Petr") << false << kPohyby;
        QTest::newRow("edit, amount too wide for the account")
            << int(Operace::Editace) << QStringLiteral("4.2.2004|999999999999,99|Benzín|Jana") << false << kPohyby;
        QTest::newRow("add, description too wide for the car") << int(Operace::Pridani) << QString() << true << kKniha;
        QTest::newRow("edit, description too wide for the car") << int(Operace::Editace) << QString() << true << kKniha;
    }
    void nevejdeSe()
    {
        QFETCH(int, op);
        QFETCH(QString, novy);
        QFETCH(bool, dlouhyPopis);
        QFETCH(QString, cil);
        const Operace o = Operace(op);
        Slozka s;
        const QList<QByteArray> pred = s.tabulky();
        Dataset p(QStringLiteral("P"), Penezenka::kSoubor);
        priprav(p, s.data, o);
        Zadani z = zadani(p, o, kAuto, novy);
        if (dlouhyPopis) {
            const Zrcadla::Pole popis{"POPIS", QString(51, u'x')};
            z.odkazy[1].nove << popis;
            z.odkazy[1].zmeny << popis;
        }
        const Vysledek v = proved(s.data, z);
        QCOMPARE(v.stav, Stav::Chyba);
        QVERIFY(!v.zaznamUlozen);
        QVERIFY2(v.chyba.message.contains(cil), qPrintable(v.chyba.message));
        p.close();
        QVERIFY(s.tabulky() == pred);
        QVERIFY(!QFile::exists(denik(s.data)));
    }

    // A journal cut inside its last line: that write never began.
    void useknutyDenik()
    {
        Slozka s;
        const QList<QByteArray> pred = s.tabulky();
        {
            Dataset p(QStringLiteral("P"), Penezenka::kSoubor);
            priprav(p, s.data, Operace::Editace);
            nastavZasah([](int k) { return k == 3 ? Zasah::Prerusit : Zasah::Pokracovat; });
            QCOMPARE(proved(s.data, zadani(p, Operace::Editace)).stav, Stav::Chyba);
            nastavZasah({});
        }
        QFile f(denik(s.data));
        QVERIFY(f.open(QIODevice::Append));
        f.write("Z\tPenezenka.dbf\t0\t2a2a");
        f.close();
        DataError e;
        QVERIFY2(dokonciPrerusene(s.data, &e), qPrintable(e.message));
        QVERIFY(s.tabulky() == pred);
        QVERIFY(dokonciPrerusene(s.data)); // nothing left to do
    }
};

QTEST_GUILESS_MAIN(TestSpoje)
#include "TestSpoje.moc"
