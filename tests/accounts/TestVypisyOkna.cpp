// "Importovat výpis…" and "Exportovat do CSV…" on the Účty page, on the
// offscreen platform: the preview marks what the account holds, the user
// unticks, confirms, and the page's balance and grid follow; the export is
// read back and compared with the grid. The readers are tested in TestVypisy.
#include "DomovskeTabulky.h"
#include "Modul.h"
#include "MrizkaZaznamu.h"
#include "DatasetModel.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "Prostredi.h"
#include "StrankaUctu.h"
#include "CsvZapis.h"
#include "TUctyIDialog.h"
#include "UctyModul.h"
#include "UctyPanel.h"
#include "ZkusebniHlavniOkno.h"
#include "ZpravySkript.h"

#include <QAction>
#include <QFile>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace TestUctu;

namespace {

struct Prostredi : StrankaUctu
{
    // Enters the page and chooses the account.
    bool vyberUcet()
    {
        if (!stranka->vstup(*domov))
            return false;
        stranka->seznamUctu()->setCurrentIndex(0);
        QTest::mouseClick(stranka->vybrat(), Qt::LeftButton);
        return !stranka->jeKryta();
    }
    QPushButton* importovat() { return stranka->importDialog()->findChild<QPushButton*>(QStringLiteral("akce")); }
};

QString cesta(const char* jmeno)
{
    return QStringLiteral(TEST_DATA_DIR "/") + QString::fromLatin1(jmeno);
}

bool maPolozku(const QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions()) {
        if (a->text() == text || (a->menu() && maPolozku(a->menu(), text)))
            return true;
    }
    return false;
}

} // namespace

class TestVypisyOkna : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void prikazyNaStrance()
    {
        Prostredi p;
        ZpravySkript skript;
        QVERIFY(p.stranka->vstup(*p.domov));
        const QString import = QStringLiteral("Importovat výpis…");
        QVERIFY(p.stranka->akce(import));
        QVERIFY(p.stranka->akce(Stranka::kExportCsv));
        QVERIFY(maPolozku(p.stranka->popupMenu(), import));
        QVERIFY(maPolozku(p.stranka->popupMenu(), Stranka::kExportCsv));
        // Nothing to import into while no account is chosen.
        QVERIFY(!p.stranka->akce(import)->isEnabled());
        QVERIFY(p.vyberUcet());
        QVERIFY(p.stranka->akce(import)->isEnabled());
        QVERIFY(p.stranka->akce(Stranka::kExportCsv)->isEnabled()); // an empty grid exports its header
    }

    void nahledAPotvrzeni()
    {
        Prostredi p;
        ZpravySkript skript;
        QVERIFY(p.pridejPohyby({QStringLiteral("7.3.2024|-250,5|987654321/0100, VS 7788, Nájemné říjen")}));
        QVERIFY(p.vyberUcet());
        QCOMPARE(p.stranka->zustatek(), QStringLiteral("-250,5"));

        // The statement is of account 123456789, the page shows 123456/0800: the user says no.
        p.stranka->importujVypis(cesta("vypis-storna.gpc"));
        QCOMPARE(skript.zpravy.size(), 1);
        QVERIFY(skript.zpravy[0].text.contains(QStringLiteral("123456789")));
        QVERIFY(skript.zpravy[0].text.contains(kUcet));
        QVERIFY(!p.stranka->importDialog()->isVisible());

        skript.odpovez(Zpravy::Ano);
        p.stranka->importujVypis(cesta("vypis-storna.gpc"));
        TUctyIDialog* d = p.stranka->importDialog();
        QVERIFY(d->isVisible());
        QVERIFY(!d->mapovani()->isVisible());
        NahledModel* m = d->model();
        QCOMPARE(m->rowCount(), 4);
        // The rent the account holds is marked and unticked.
        QCOMPARE(m->data(m->index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(m->data(m->index(1, 3)).toString(), QStringLiteral("již v účtu"));
        QCOMPARE(m->data(m->index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(m->data(m->index(0, 1)).toString(), QStringLiteral("5.3.2024"));
        QCOMPARE(m->data(m->index(0, 2)).toString(), QStringLiteral("1500"));
        QCOMPARE(m->data(m->index(0, 3)).toString(), QString());
        QCOMPARE(m->data(m->index(0, 4)).toString(), QStringLiteral("19-2000145399/0800, VS 2024031, Výplata březen"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("souhrn"))->text(),
                 QStringLiteral("Pohybů ve výpisu : 4    již v účtu : 1    k importu : 3"));

        // The user unticks the reversed credit and confirms.
        QVERIFY(m->setData(m->index(3, 0), int(Qt::Unchecked), Qt::CheckStateRole));
        QTest::mouseClick(p.importovat(), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(p.stranka->zustatek(), QStringLiteral("1349,5"));
        QCOMPARE(p.stranka->mrizka()->zaznamy()->rowCount(), 3);
        QCOMPARE(p.pohyby().size(), 3);
        QCOMPARE(skript.zpravy.size(), 2);

        // The same statement again: everything is marked, nothing can be imported.
        skript.odpovez(Zpravy::Ano);
        p.stranka->importujVypis(cesta("vypis-storna.gpc"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("souhrn"))->text(),
                 QStringLiteral("Pohybů ve výpisu : 4    již v účtu : 3    k importu : 1"));
        d->reject();
        QCOMPARE(p.pohyby().size(), 3);
    }

    void spatnySouborNicNezapise()
    {
        Prostredi p;
        ZpravySkript skript;
        QVERIFY(p.vyberUcet());
        QTemporaryDir dir;
        const QString soubor = dir.filePath(QStringLiteral("vypis.txt"));
        QFile f(soubor);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(fixture());
        f.close();
        p.stranka->importujVypis(soubor);
        QCOMPARE(skript.zpravy.size(), 1);
        QCOMPARE(skript.zpravy[0].text,
                 QStringLiteral("Výpis „vypis.txt“ nelze načíst.\nŘádek 3: datum „300224“ neexistuje."));
        QVERIFY(!p.stranka->importDialog()->isVisible());
        QVERIFY(p.pohyby().isEmpty());

        p.stranka->importujVypis(dir.filePath(QStringLiteral("neni.gpc")));
        QCOMPARE(skript.zpravy.size(), 2);
        QVERIFY(skript.zpravy[1].text.startsWith(QStringLiteral("„neni.gpc“: soubor nelze přečíst")));
    }

    void csvSMapovanim()
    {
        Prostredi p;
        ZpravySkript skript;
        QVERIFY(p.vyberUcet());
        p.stranka->importujVypis(cesta("vypis-debet-kredit.csv"));
        TUctyIDialog* d = p.stranka->importDialog();
        QVERIFY(d->isVisible());
        QVERIFY(d->mapovani()->isVisible());
        QCOMPARE(d->model()->rowCount(), 3);
        Vypis::MapovaniCsv m = d->mapovaniCsv();
        QCOMPARE(int(m.kodovani), int(Vypis::Kodovani::Cp1250));

        // A mapping without the credit column reads nothing and cannot be confirmed.
        Vypis::MapovaniCsv bezKreditu = m;
        bezKreditu.kredit = -1;
        d->nastavMapovani(bezKreditu);
        QCOMPARE(d->model()->rowCount(), 0);
        QCOMPARE(d->chyba(), QStringLiteral("Zvolte sloupec s částkou, nebo dvojici sloupců debet a kredit."));
        QVERIFY(!p.importovat()->isEnabled());

        // The user takes the note from the description column too, and confirms.
        m.poznamka = 1;
        d->nastavMapovani(m);
        QCOMPARE(d->chyba(), QString());
        QVERIFY(p.importovat()->isEnabled());
        QTest::mouseClick(p.importovat(), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(p.stranka->zustatek(), QStringLiteral("1214,5"));
        QVERIFY(skript.zpravy.isEmpty());
        // The page's commands follow the new records: the cursor stands on the last one.
        QVERIFY(p.stranka->akceId(Stranka::Id::kEditovat)->isEnabled());
        QVERIFY(p.stranka->akceId(Stranka::Id::kPrvni)->isEnabled());
        QVERIFY(!p.stranka->akceId(Stranka::Id::kPosledni)->isEnabled());

        // The mapping is remembered for the account and used next time.
        QCOMPARE(Ucty::mapovaniUctu(kUcet), std::optional<Vypis::MapovaniCsv>(m));
        p.stranka->importujVypis(cesta("vypis-debet-kredit.csv"));
        QCOMPARE(d->mapovaniCsv(), m);
        QCOMPARE(d->model()->pocetZaskrtnutych(), 0); // all three are in the account now
        d->reject();
    }

    void exportOdpovidaMrizce()
    {
        Prostredi p;
        ZpravySkript skript;
        QVERIFY(p.pridejPohyby({QStringLiteral("2.1.2004|300|nájem; leden"), QStringLiteral("1.1.2004|-100,5|=1+1"),
                                QStringLiteral("3.1.2004|50|a \"b\""), QStringLiteral("4.1.2004|-7|mimo výběr")}));
        QVERIFY(p.vyberUcet());
        p.stranka->spust(QStringLiteral("Řadit dle částky"));
        QVERIFY(p.stranka->mrizkaDataset()->setFilter(Filter::compare("DATUM", Filter::Op::Less, QDate(2004, 1, 4))));
        p.stranka->obnovMrizku();
        QTemporaryDir dir;
        const QString soubor = dir.filePath(QStringLiteral("ucty.csv"));
        QVERIFY(p.stranka->exportujDo(soubor));
        QFile f(soubor);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray obsah = f.readAll();
        QVERIFY(obsah.startsWith("\xEF\xBB\xBF"));
        const QStringList radky = QString::fromUtf8(obsah.mid(3)).split(QStringLiteral("\r\n"));
        // The header, then the grid's rows in its order, then the end of the last line.
        const DatasetModel* model = p.stranka->mrizka()->zaznamy();
        QCOMPARE(radky.size(), model->rowCount() + 2);
        QCOMPARE(radky[0], QStringLiteral("Datum;Textový popis;Částka"));
        QCOMPARE(model->rowCount(), 3);
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList bunky;
            for (int c = 0; c < model->columnCount(); ++c)
                if (!model->sloupce()[c].pole.isEmpty())
                    bunky << model->data(model->index(r, c)).toString();
            QCOMPARE(radky[r + 1], CsvZapisRadek(bunky));
        }
        QCOMPARE(radky[1], QStringLiteral("1.1.2004;'=1+1;-100,5"));
        QCOMPARE(radky[2], QStringLiteral("3.1.2004;\"a \"\"b\"\"\";50"));
        QCOMPARE(radky[3], QStringLiteral("2.1.2004;\"nájem; leden\";300"));
        QCOMPARE(radky[4], QString());
    }

private:
    static QByteArray fixture()
    {
        // A GPC statement whose second movement has the date 30 February.
        const QByteArray h = "074" + QByteArray("0000000000123456") + QByteArray(20, ' ') + "010124\r\n";
        const auto radek = [](const char* datum) -> QByteArray {
            return "075" + QByteArray(16, '0') + QByteArray(16, '0') + QByteArray(13, '0') + "000000010000" + '2' +
                   QByteArray(30, '0') + "010124" + QByteArray(20, ' ') + "00203" + datum + "\r\n";
        };
        return h + radek("010224") + radek("300224");
    }
    static QString CsvZapisRadek(const QStringList& bunky)
    {
        QStringList b;
        for (const QString& x : bunky)
            b << CsvZapis::bunka(x);
        return b.join(QLatin1Char(';'));
    }
};

QTEST_MAIN(TestVypisyOkna)
#include "TestVypisyOkna.moc"
