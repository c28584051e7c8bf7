// The warranty print options on the offscreen platform: the page command
// captions the main button, every showing starts with only the description
// ticked, and the main button hands the report with the chosen items to
// the output (captured here) while the main window stays disabled.
#include "Dataset.h"
#include "DomovskeTabulky.h"
#include "Hodiny.h"
#include "Katalog.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "TZarukyT1Dialog.h"
#include "TZarukyTDialog.h"
#include "Vystup.h"
#include "ZarukyModul.h"
#include "ZarukyPanel.h"
#include "ZkusebniHlavniOkno.h"
#include "ZpravySkript.h"
#include "ZarukyData.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// One call of the output as the captured handler saw it. The document is copied, so a test can
// still read it after the click has returned and the dialog is hidden.
struct Zachyceno
{
    Sestava::Dokument dokument;
    Sestava::Druh druh;
    // Sampled inside the output call, because the main window is enabled again by the time the
    // click returns.
    bool hlavniPovolene;
};

// A whole installation in a temporary folder with the page and both dialogs registered. Members
// are destroyed in reverse order, so the folder declared first outlives the data module and the
// home tables that work in it.
struct Prostredi
{
    Prostredi()
    {
        Nastaveni::useFile(app.filePath(QStringLiteral("KV2004.ini")));
        Hodiny::nastavDnes(QDate(2004, 12, 14));
        DataError e;
        QVERIFY2(Katalog::zalozInstalaci(app.path(), &e), qPrintable(e.message));
        data = std::make_unique<TDataModule1>(Katalog::slozkaDat(app.path()));
        // The module is registered before the datasets are declared, as that call is given just
        // the data module to fill.
        Moduly::nastav({&Zaruky::modul()});
        Moduly::deklarujDatasety(*data);
        domov = std::make_unique<DomovskeTabulky>(data->dataFolder());
        domov->deklaruj();
        Okna::nastavData(data.get());
        Okna::nastavHlavni(&hlavni);
        Okna::pridej(new TZarukyT1Dialog());
        stranka = new ZarukyPanel(data.get(), hlavni.okno());
        Okna::pridej(new TZarukyTDialog(hlavni.okno()));
        // The handler holds this object's address, so the destructor has to take it back before
        // the object goes.
        Sestava::nastavVystupce([this](const Sestava::Dokument& d, Sestava::Druh druh) {
            vystupy.append({d, druh, hlavni.okno()->isEnabled()});
        });
    }
    // Undoes the global settings of the constructor, so that the next test starts from a clean
    // registry, with no output handler and no fixed day.
    ~Prostredi()
    {
        Sestava::nastavVystupce({});
        // Everything is hidden in a first pass, while all the windows still exist, and deleted
        // only in the second.
        for (QWidget* w : Okna::vsechna())
            w->hide();
        for (QWidget* w : Okna::vsechna())
            delete w;
        // The page is not in the window registry and is deleted here by hand, while the main
        // window it was built with still exists.
        delete stranka;
        Okna::vyprazdni();
        Okna::nastavHlavni(nullptr);
        Okna::nastavData(nullptr);
        Hodiny::nastavDnes(QDate());
    }
    // Warranties "NAZEV|DATUM|OP1N", then the page entered.
    void zaruky(const QStringList& radky)
    {
        Dataset d(QStringLiteral("plneni"), Zaruky::kSoubor);
        d.setFolder(data->dataFolder());
        QVERIFY(d.open());
        for (const QString& r : radky) {
            // Empty parts are kept by the split, so "Lednice|3.4.2002|" gives three parts with an
            // empty repair. The closing bar is required, since p[2] is read without a check.
            const QStringList p = r.split(u'|');
            QVERIFY(d.append());
            QVERIFY(d.setText("NAZEV", p[0]));
            QVERIFY(d.setDate("DATUM", QDate::fromString(p[1], QStringLiteral("d.M.yyyy"))));
            QVERIFY(d.setText("OP1N", p[2]));
            QVERIFY(d.post());
        }
        // The filling dataset is closed before the page enters, so the page reads records already
        // posted.
        d.close();
        QVERIFY(stranka->vstup(*domov));
        stranka->obnovStav();
    }
    TZarukyTDialog* dialog() { return Okna::dej<TZarukyTDialog>(); }

    QTemporaryDir app;
    std::unique_ptr<TDataModule1> data;
    std::unique_ptr<DomovskeTabulky> domov;
    ZkusebniHlavniOkno hlavni;
    ZarukyPanel* stranka = nullptr;
    QList<Zachyceno> vystupy;
};

} // namespace

class TestZarukySestavaOkna : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both commands use the same registered dialog. The first round leaves every box ticked, so
    // the second round proves that showing it again clears them.
    void otevreniAPopisek()
    {
        Prostredi p;
        ZpravySkript zpravy;
        p.zaruky({"Lednice|3.4.2002|"});
        for (const QString& prikaz : {QStringLiteral("Tisk"), QStringLiteral("Náhled")}) {
            p.stranka->spust(prikaz);
            TZarukyTDialog* d = p.dialog();
            QVERIFY(d->isVisible());
            QCOMPARE(d->windowTitle(), QStringLiteral("Tisk / náhled"));
            QCOMPARE(d->akce()->text(), prikaz);
            QVERIFY(d->akce()->isEnabled());
            QVERIFY(!p.hlavni.okno()->isEnabled());
            const QList<QCheckBox*> c = d->zaskrtavatka();
            QCOMPARE(c[0]->text(), QStringLiteral("Název spotřebiče"));
            QVERIFY(c[0]->isChecked());
            QVERIFY(!c[0]->isEnabled());
            for (int i = 1; i < c.size(); ++i) {
                QVERIFY(!c[i]->isChecked()); // every showing starts unchecked
                QVERIFY(c[i]->isEnabled());
                c[i]->setChecked(true);
            }
            // Escape leaves without printing, which the empty output list after the loop confirms
            // for both commands.
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(!d->isVisible());
            QVERIFY(p.hlavni.okno()->isEnabled());
        }
        QVERIFY(p.vystupy.isEmpty());
    }

    void tlacitkoPredaSestavuSVolbami()
    {
        Prostredi p;
        ZpravySkript zpravy;
        p.zaruky({"Televize|1.2.2003|Displej", "Lednice|3.4.2002|", "Televize|5.6.2004|"});
        // The page filtered to one warranty; the report lists them all.
        p.stranka->mrizkaDataset()->setFilter(Filter::equal("NAZEV", QStringLiteral("Lednice")));
        p.stranka->spust(QStringLiteral("Náhled"));
        TZarukyTDialog* d = p.dialog();
        d->zaskrtavatka()[1]->setChecked(true); // "Datum pořízení"
        d->zaskrtavatka()[5]->setChecked(true); // "Záruční opravy"
        // Return is pressed on a check box, not on the button, so this also covers the keyboard
        // path to the main button.
        QTest::keyClick(d->zaskrtavatka()[1], Qt::Key_Return);
        QCOMPARE(p.vystupy.size(), 1);
        const Zachyceno& z = p.vystupy[0];
        QCOMPARE(z.druh, Sestava::Druh::Nahled);
        QVERIFY(!z.hlavniPovolene);
        const QStringList r = Sestava::radky(z.dokument.stranky[0]);
        // Cuts the two header lines and the footer: 10 lines on the page leave mid(2, 7), the
        // seven expected below. Only the first Televize has a repair, so the repairs heading
        // appears once, and without a cost the line ends at the name.
        QCOMPARE(r.mid(2, r.size() - 3),
                 (QStringList{"Lednice", "Pořízení : | 3.4.2002", "Televize", "Pořízení : | 1.2.2003",
                              "Záruční opravy :", "- | Displej", "Pořízení : | 5.6.2004"}));
        QVERIFY(!d->isVisible());
        QVERIFY(p.hlavni.okno()->isEnabled());
        QVERIFY(zpravy.zpravy.isEmpty());
    }

    // The table disappears between opening the dialog and clicking, so the report fails at
    // reading. One message naming the file is expected, no output, and the dialog stays up.
    void chybaTabulkyNechaDialogOtevreny()
    {
        Prostredi p;
        ZpravySkript zpravy;
        p.zaruky({"Lednice|3.4.2002|"});
        p.stranka->spust(QStringLiteral("Tisk"));
        // The datasets are closed first, because some platforms refuse to remove a file that is
        // still open.
        p.data->zavriVse();
        QVERIFY(QFile::remove(p.data->dataFolder() + QStringLiteral("/") + Zaruky::kSoubor));
        p.dialog()->akce()->click();
        QVERIFY(p.vystupy.isEmpty());
        QCOMPARE(zpravy.zpravy.size(), 1);
        QVERIFY2(zpravy.zpravy[0].text.contains(Zaruky::kSoubor), qPrintable(zpravy.zpravy[0].text));
        QVERIFY(p.dialog()->isVisible());
    }
};

QTEST_MAIN(TestZarukySestavaOkna)
#include "TestZarukySestavaOkna.moc"
