// The made-up household of the benchmarks and the demonstration folder must
// be one the program itself would have written: tables in the catalogue's
// layouts, logbooks whose kilometres follow the odometer, mirrors that match
// their sources, and never a household's own folder overwritten.

#include "Domacnost.h"

#include "DbfTable.h"
#include "Katalog.h"
#include "Nastaveni.h"
#include "Cile.h"
#include "PenezenkaData.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <tuple>

namespace {

// Hands back the table even when it is damaged and only logs the reason, so a caller has to check
// for null and, where it matters, ask damage() itself.
std::shared_ptr<DbfTable> otevri(const QString& cesta)
{
    DataError e;
    auto t = DbfTable::openFile(cesta, &e);
    if (!t || t->damage().isError())
        qWarning() << e.message << (t ? t->damage().message : QString());
    return t;
}

// Fingerprint of the files lying directly in the data folder. They are taken in name order, so the
// order of the directory listing cannot change the result, and the name is hashed with the
// content, so a renamed file shows as a change too.
QByteArray otisk(const QString& slozka)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    const QDir data(Katalog::slozkaDat(slozka));
    for (const QString& soubor : data.entryList(QDir::Files, QDir::Name)) {
        QFile f(data.filePath(soubor));
        f.open(QIODevice::ReadOnly);
        h.addData(soubor.toUtf8());
        h.addData(f.readAll());
    }
    return h.result().toHex();
}

// The last day and the seed are fixed rather than taken from the clock, so runs can be compared.
// The row counts expected below depend on these values: a shorter span or a smaller scale can push
// them under their limits.
Domacnost::Volby male()
{
    Domacnost::Volby v;
    v.roky = 2;
    v.meritko = 0.5;
    v.posledniDen = QDate(2024, 3, 1); // a leap day inside
    v.semeno = 7;
    return v;
}

} // namespace

// Each test builds its own household in a temporary folder that vanishes at the end of the test,
// so the tests do not depend on one another's order.
class TestDomacnost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabulkyMajiRozvrhKatalogu()
    {
        QTemporaryDir tmp;
        Domacnost::Souhrn s;
        DataError e;
        QVERIFY2(Domacnost::vytvor(tmp.path(), male(), &s, &e), qPrintable(e.message));
        // Lower bounds, not exact counts: they keep the layout checks below from passing on nearly
        // empty tables.
        QVERIFY(s.penezenka > 1000 && s.pohyby > 500 && s.knihaJizd > 300 && s.zaruky > 50 && s.odecty > 100);

        const QDir data(Katalog::slozkaDat(tmp.path()));
        const QStringList soubory = data.entryList({QStringLiteral("*.dbf"), QStringLiteral("*.DBF")}, QDir::Files);
        QCOMPARE(soubory.size(), 12); // eight of the catalogue, two accounts, two cars
        for (const QString& soubor : soubory) {
            auto t = otevri(data.filePath(soubor));
            QVERIFY2(t, qPrintable(soubor));
            const QList<DbfFieldDef>* pole = Katalog::poleTabulky(soubor);
            // The catalogue knows its tables by file name and gives null for the others. Of those,
            // a table with a TACHOMETR column is held to the logbook's layout and one without it
            // to the account's. The table is asked for the column here, so the null check has to
            // come first.
            const QList<DbfFieldDef>& ocekavane =
                pole ? *pole : (t->fieldIndex("TACHOMETR") >= 0 ? Cile::poleKnihyJizd() : Cile::poleUctu());
            QVERIFY2(!t->checkLayout(ocekavane).isError(), qPrintable(soubor));
            QVERIFY(!t->damage().isError());
        }
    }

    // Two households with equal options in different folders must agree byte for byte, so neither
    // the path nor the time may reach the files. The third, with seed 8, shows that the seed has
    // an effect; without it a generator that ignored the seed would pass.
    void stejneSemenoStejneBajty()
    {
        QTemporaryDir a, b, c;
        Domacnost::Volby jine = male();
        jine.semeno = 8;
        QVERIFY(Domacnost::vytvor(a.path(), male(), nullptr, nullptr));
        QVERIFY(Domacnost::vytvor(b.path(), male(), nullptr, nullptr));
        QVERIFY(Domacnost::vytvor(c.path(), jine, nullptr, nullptr));
        QCOMPARE(otisk(a.path()), otisk(b.path()));
        QVERIFY(otisk(a.path()) != otisk(c.path()));
    }

    // Kilometres are the odometer's differences in date order, the first
    // entry's the whole reading, which is the car's initial reading setting.
    void knihyJizdSledujiTachometr()
    {
        QTemporaryDir tmp;
        QVERIFY(Domacnost::vytvor(tmp.path(), male(), nullptr, nullptr));
        // Settings are read through one current file, so it has to be switched to this household's
        // before the initial reading is compared at the end of the loop.
        Nastaveni::useFile(QDir(tmp.path()).filePath(QStringLiteral("KV2004.ini")));
        const QString data = Katalog::slozkaDat(tmp.path());
        for (const QString& spz : {QStringLiteral("1A2 3456"), QStringLiteral("5AB 7890")}) {
            auto t = otevri(QDir(data).filePath(*Cile::tabulkaAuta(spz)));
            QVERIFY(t && t->physicalCount() > 0);
            const int km = t->fieldIndex("KM"), tach = t->fieldIndex("TACHOMETR"), datum = t->fieldIndex("DATUM");
            // Both start values let the first row go through the same checks as the rest: the
            // amount starts at zero, so readings of 45000 and 45120 call for KM of 45000 and 120,
            // and a null QDate sorts before every valid date.
            Castka predchozi;
            QDate den;
            for (int r = 0; r < t->physicalCount(); ++r) {
                // Equal dates are allowed, as a car can have several entries on one day.
                QVERIFY(t->date(r, datum) >= den);
                den = t->date(r, datum);
                const Castka stav = t->castka(r, tach);
                QCOMPARE(t->castka(r, km), Castka::zDesetitisicin(stav.desetitisiciny() - predchozi.desetitisiciny()));
                predchozi = stav;
            }
            // Compared as text, so the setting must be written the same way as the table shows the
            // number, not merely have the same value.
            QCOMPARE(Nastaveni::ctiText(QStringLiteral("Automobil"), spz, {}), t->text(0, km));
        }
    }

    // Every mirror has its source: a withdrawal's cash in the wallet, a
    // car's costs in the wallet or the main account.
    void zrcadlaMajiZdroj()
    {
        QTemporaryDir tmp;
        QVERIFY(Domacnost::vytvor(tmp.path(), male(), nullptr, nullptr));
        const QDir data(Katalog::slozkaDat(tmp.path()));
        using Klic = std::tuple<QDate, qint64, QString>;
        // Counts rather than sets, so two equal withdrawals on one day need two mirrors. A source
        // is filed under the key its mirror should have: a withdrawal of -2000 goes in as +2000
        // with the deposit text naming its account.
        std::map<Klic, int> zdroje;  // source entries, by date, negated amount and mirror text
        std::map<Klic, int> zrcadla; // entries written as mirrors
        const auto ctiPenize = [&](const QString& soubor, const QString& ucet) {
            auto t = otevri(data.filePath(soubor));
            QVERIFY(t);
            const int d = t->fieldIndex("DATUM"), p = t->fieldIndex("POPIS"), c = t->fieldIndex("CASTKA");
            for (int r = 0; r < t->physicalCount(); ++r) {
                const QString popis = t->text(r, p);
                const qint64 castka = t->castka(r, c).desetitisiciny();
                // Mirrors are told from ordinary entries by the start of their text alone,
                // whichever of the three tables they lie in.
                if (popis.startsWith(QStringLiteral("Vklad z účtu č. ")) || popis.startsWith(QStringLiteral("Automobil - ")))
                    ++zrcadla[{t->date(r, d), castka, popis}];
                if (popis == QStringLiteral("Výběr z bankomatu"))
                    ++zdroje[{t->date(r, d), -castka, QStringLiteral("Vklad z účtu č. ") + ucet}];
            }
        };
        ctiPenize(Penezenka::kSoubor, {});
        ctiPenize(*Cile::tabulkaUctu(QStringLiteral("19-2000145399/0800")), QStringLiteral("19-2000145399/0800"));
        ctiPenize(*Cile::tabulkaUctu(QStringLiteral("2400123456/2010")), QStringLiteral("2400123456/2010"));
        for (const QString& spz : {QStringLiteral("1A2 3456"), QStringLiteral("5AB 7890")}) {
            auto t = otevri(data.filePath(*Cile::tabulkaAuta(spz)));
            QVERIFY(t);
            const int d = t->fieldIndex("DATUM"), cena = t->fieldIndex("CENA"), ost = t->fieldIndex("OSTATNI_C");
            for (int r = 0; r < t->physicalCount(); ++r) {
                // A logbook entry's two costs are mirrored as one sum: 900 and 50 call for a
                // single entry of -950. An entry whose costs add up to zero expects no mirror.
                const qint64 castka = t->castka(r, cena).desetitisiciny() + t->castka(r, ost).desetitisiciny();
                if (castka)
                    ++zdroje[{t->date(r, d), -castka, QStringLiteral("Automobil - ") + spz}];
            }
        }
        // Two empty maps would be equal, so the comparison means something only when enough
        // sources were found.
        QVERIFY(zdroje.size() > 20);
        // Equality works both ways: a source without a mirror, a mirror without a source and a
        // differing count all fail.
        QVERIFY(zdroje == zrcadla);
    }

    void slozkuSDatyNeprepise()
    {
        QTemporaryDir tmp;
        QVERIFY(Domacnost::vytvor(tmp.path(), male(), nullptr, nullptr));
        // Taken before the second attempt, so that a refusal which had already touched a file
        // would show.
        const QByteArray pred = otisk(tmp.path());
        DataError e;
        QVERIFY(!Domacnost::vytvor(tmp.path(), male(), nullptr, &e));
        QCOMPARE(e.code, DataError::Exists);
        QCOMPARE(otisk(tmp.path()), pred);

        QTemporaryDir jenNastaveni; // a KV2004.ini alone marks a folder in use too
        QFile ini(QDir(jenNastaveni.path()).filePath(QStringLiteral("KV2004.ini")));
        // Opening for writing creates the file and nothing is put in it, so its mere presence must
        // be enough for the refusal.
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.close();
        QVERIFY(!Domacnost::vytvor(jenNastaveni.path(), male(), nullptr, &e));
        // The refusal has to come before the data folder is created.
        QVERIFY(!QDir(jenNastaveni.path()).exists(QStringLiteral("Data")));
    }
};

QTEST_GUILESS_MAIN(TestDomacnost)
#include "TestDomacnost.moc"
