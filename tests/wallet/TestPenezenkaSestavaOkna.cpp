// The wallet's print options on the offscreen platform: the page command
// captions the main button, the period rule enables it, and the main button
// hands the laid-out report to the output (captured here instead of a
// preview or a printer) while the main window stays disabled.
#include "Dataset.h"
#include "DatumEdit.h"
#include "DomovskeTabulky.h"
#include "Hodiny.h"
#include "Katalog.h"
#include "Nastaveni.h"
#include "ObdobiVolba.h"
#include "Okna.h"
#include "PenezenkaModul.h"
#include "PenezenkaPanel.h"
#include "TDataModule1.h"
#include "TPenezenkaT1Dialog.h"
#include "TPenezenkaTDialog.h"
#include "Vystup.h"
#include "ZkusebniHlavniOkno.h"
#include "ZpravySkript.h"
#include "PenezenkaData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// What reached the output instead of a preview or a printer.
struct Zachyceno
{
    Sestava::Dokument dokument;
    Sestava::Druh druh;
    bool hlavniPovolene; // the main window's state while the report was out
};

// Each instance is a whole small installation: a temporary folder with its data, the data module,
// the home tables, a test main window, the page and both dialogs. It also changes state outside
// itself (the output handler, the window list, the day taken as today), which the destructor
// resets.
struct Prostredi
{
    Prostredi()
    {
        Nastaveni::useFile(app.filePath(QStringLiteral("KV2004.ini")));
        // The report header prints this day, so the fixed date lets a test compare the whole line
        // "Aktuální stav ze dne : 14.12.2004".
        Hodiny::nastavDnes(QDate(2004, 12, 14));
        DataError e;
        QVERIFY2(Katalog::zalozInstalaci(app.path(), &e), qPrintable(e.message));
        data = std::make_unique<TDataModule1>(Katalog::slozkaDat(app.path()));
        Moduly::nastav({&Penezenka::modul()});
        Moduly::deklarujDatasety(*data);
        domov = std::make_unique<DomovskeTabulky>(data->dataFolder());
        domov->deklaruj();
        Okna::nastavData(data.get());
        Okna::nastavHlavni(&hlavni);
        // The window list is how the destructor finds the two dialogs to delete them; this one
        // gets no parent, the other gets the main window.
        Okna::pridej(new TPenezenkaT1Dialog());
        stranka = new PenezenkaPanel(data.get(), hlavni.okno());
        Okna::pridej(new TPenezenkaTDialog(hlavni.okno()));
        // The enabled state is read at the moment of the hand-over; by the time a test looks, the
        // main window is enabled again. The lambda holds this, so the destructor has to take it
        // back.
        Sestava::nastavVystupce([this](const Sestava::Dokument& d, Sestava::Druh druh) {
            vystupy.append({d, druh, hlavni.okno()->isEnabled()});
        });
    }
    // The order matters: the output handler goes first because it points into this object, then
    // all windows are hidden before the first is deleted. The list is emptied only after both
    // loops have used it. The page goes while its data module still lives, since members are
    // destroyed after this body.
    ~Prostredi()
    {
        Sestava::nastavVystupce({});
        for (QWidget* w : Okna::vsechna())
            w->hide();
        for (QWidget* w : Okna::vsechna())
            delete w;
        delete stranka;
        Okna::vyprazdni();
        Okna::nastavHlavni(nullptr);
        Okna::nastavData(nullptr);
        Hodiny::nastavDnes(QDate());
    }
    // Entries "d.M.yyyy|popis|castka", then the page entered.
    void zaznamy(const QStringList& radky)
    {
        // A separate cursor writes straight into the table file, so the entries exist before the
        // page is entered.
        Dataset d(QStringLiteral("plneni"), Penezenka::kSoubor);
        d.setFolder(data->dataFolder());
        QVERIFY(d.open());
        for (const QString& r : radky) {
            const QStringList p = r.split(u'|');
            QVERIFY(d.append());
            QVERIFY(d.setDate("DATUM", QDate::fromString(p[0], QStringLiteral("d.M.yyyy"))));
            QVERIFY(d.setText("POPIS", p[1]));
            // The parsed amount is used without a check, so every entry needs all three parts and
            // a readable amount.
            QVERIFY(d.setCastka("CASTKA", *Castka::cti(p[2])));
            QVERIFY(d.post());
        }
        // The writing cursor is closed before the page opens its own view of the data.
        d.close();
        QVERIFY(stranka->vstup(*domov));
        stranka->obnovStav();
    }
    TPenezenkaTDialog* dialog() { return Okna::dej<TPenezenkaTDialog>(); }

    // Declared first and so destroyed last: the folder is removed only after the data module and
    // the home tables are gone.
    QTemporaryDir app;
    std::unique_ptr<TDataModule1> data;
    std::unique_ptr<DomovskeTabulky> domov;
    ZkusebniHlavniOkno hlavni;
    PenezenkaPanel* stranka = nullptr;
    QList<Zachyceno> vystupy;
};

// The bold date lines of every page.
QStringList datumy(const Sestava::Dokument& d)
{
    // The column headings are bold too and come back on every page, so they are told from date
    // lines by their text.
    static const QStringList nadpisy{QStringLiteral("Datum"), QStringLiteral("Popis"),
                                     QStringLiteral("Podrobný popis"), QStringLiteral("Cena"), QStringLiteral("Osoba")};
    QStringList out;
    for (const Sestava::Stranka& s : d.stranky) {
        for (const Sestava::Text& t : s.texty) {
            if (t.pismo == Sestava::Pismo::Tucne && !nadpisy.contains(t.text))
                out << t.text;
        }
    }
    return out;
}

} // namespace

// Every test builds its own Prostredi, so no window state, entry or captured output carries over
// from one test or data row to the next.
class TestPenezenkaSestavaOkna : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void popisekPodlePrikazu()
    {
        Prostredi p;
        ZpravySkript zpravy;
        p.zaznamy({"1.3.2004|Chléb|-25"});
        // "Náhled" comes twice, so the caption must also change back after "Tisk" on the same
        // dialog.
        for (const QString& prikaz : {QStringLiteral("Náhled"), QStringLiteral("Tisk"), QStringLiteral("Náhled")}) {
            p.stranka->spust(prikaz);
            TPenezenkaTDialog* d = p.dialog();
            QVERIFY(d->isVisible());
            QCOMPARE(d->windowTitle(), QStringLiteral("Tisk / náhled"));
            QCOMPARE(d->akce()->text(), prikaz);
            QCOMPARE(d->druh(), *Sestava::druhPrikazu(prikaz));
            QVERIFY(!p.hlavni.okno()->isEnabled());
            QVERIFY(d->akce()->isEnabled()); // no period ticked
            d->tlacitkoZpet()->click();
            QVERIFY(!d->isVisible());
            QVERIFY(p.hlavni.okno()->isEnabled());
        }
        QVERIFY(p.vystupy.isEmpty()); // "Zpět" runs nothing
        QVERIFY(zpravy.zpravy.isEmpty());
    }

    void stavTlacitka_data()
    {
        QTest::addColumn<bool>("vybrat");
        QTest::addColumn<int>("volba"); // 0 year, 1 date, 2 range
        QTest::addColumn<QString>("rok");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("od");
        QTest::addColumn<QString>("do_");
        QTest::addColumn<bool>("povoleno");
        // The range lacks its end, as in the last row, yet the button is enabled: without the tick
        // the fields don't count.
        QTest::newRow("not ticked") << false << 2 << "" << "" << "5.5.2004" << "" << true;
        // The filled date doesn't help, because only the field of the chosen option decides.
        QTest::newRow("year empty") << true << 0 << "" << "1.1.2004" << "" << "" << false;
        QTest::newRow("year typed") << true << 0 << "2004" << "" << "" << "" << true;
        QTest::newRow("date empty") << true << 1 << "2004" << "" << "" << "" << false;
        QTest::newRow("date") << true << 1 << "" << "15.6.2004" << "" << "" << true;
        QTest::newRow("date that is none") << true << 1 << "" << "31.2.2004" << "" << "" << false;
        QTest::newRow("range") << true << 2 << "" << "" << "1.6.2004" << "30.6.2004" << true;
        QTest::newRow("range, od after do") << true << 2 << "" << "" << "1.7.2004" << "30.6.2004" << false;
        QTest::newRow("range, equal ends") << true << 2 << "" << "" << "30.6.2004" << "30.6.2004" << true;
        QTest::newRow("range, do missing") << true << 2 << "" << "" << "1.6.2004" << "" << false;
    }
    void stavTlacitka()
    {
        QFETCH(bool, vybrat);
        QFETCH(int, volba);
        QFETCH(QString, rok);
        QFETCH(QString, datum);
        QFETCH(QString, od);
        QFETCH(QString, do_);
        QFETCH(bool, povoleno);
        Prostredi p;
        ZpravySkript zpravy;
        p.zaznamy({"15.6.2004|Chléb|-25"});
        p.stranka->spust(QStringLiteral("Tisk"));
        TPenezenkaTDialog* d = p.dialog();
        ObdobiVolba* o = d->obdobi();
        o->vybrat()->setChecked(vybrat);
        // The number from the data row picks the radio button by its place in this list: 0 year, 1
        // date, 2 range.
        QList<QRadioButton*>{o->volbaRok(), o->volbaDatum(), o->volbaRozmezi()}[volba]->setChecked(true);
        o->rok()->setEditText(rok);
        o->datum()->setText(datum);
        o->od()->setText(od);
        o->do_()->setText(do_);
        QCOMPARE(d->akce()->isEnabled(), povoleno);
        // Pressing a disabled button, or Enter, runs nothing.
        QTest::keyClick(o->od(), Qt::Key_Return);
        // Enter is sent to the "od" field whichever option is chosen; an enabled button gives
        // exactly one output and closes the dialog, a disabled one leaves it open.
        QCOMPARE(p.vystupy.size(), povoleno ? 1 : 0);
        QCOMPARE(d->isVisible(), !povoleno);
    }

    void tlacitkoPredaSestavuVybranehoRoku()
    {
        Prostredi p;
        ZpravySkript zpravy;
        p.zaznamy({"31.12.2003|a|1", "1.1.2004|b|-2", "31.12.2004|c|3", "1.1.2005|d|4", "1.1.2004|e|5,5"});
        // The page filtered to one entry; the report still reads the whole year.
        p.stranka->mrizkaDataset()->setFilter(Filter::equal("POPIS", QStringLiteral("c")));
        p.stranka->spust(QStringLiteral("Náhled"));
        TPenezenkaTDialog* d = p.dialog();
        d->obdobi()->vybrat()->setChecked(true);
        d->obdobi()->volbaRok()->setChecked(true);
        d->obdobi()->rok()->setEditText(QStringLiteral("2004"));
        QTest::mouseClick(d->akce(), Qt::LeftButton);
        QCOMPARE(p.vystupy.size(), 1);
        const Zachyceno& z = p.vystupy[0];
        QCOMPARE(z.druh, Sestava::Druh::Nahled);
        QVERIFY(!z.hlavniPovolene);
        // Of five entries three fall in 2004, and the two of 1.1.2004 share a date line, so two
        // dates remain; both ends of the year are included.
        QCOMPARE(datumy(z.dokument), (QStringList{"1.1.2004", "31.12.2004"}));
        QCOMPARE(Sestava::radky(z.dokument.stranky[0]).at(2), QStringLiteral("Aktuální stav ze dne : 14.12.2004"));
        QVERIFY(!d->isVisible());
        QVERIFY(p.hlavni.okno()->isEnabled());
        QVERIFY(zpravy.zpravy.isEmpty());
    }

    // The year option is never clicked here: ticking the period and typing a year must be enough.
    // A count of one also shows that Enter in the combo box doesn't start the report twice.
    void enterVRokuSpustiJednou()
    {
        Prostredi p;
        ZpravySkript zpravy;
        p.zaznamy({"1.1.2004|b|-2"});
        p.stranka->spust(QStringLiteral("Tisk"));
        TPenezenkaTDialog* d = p.dialog();
        d->obdobi()->vybrat()->setChecked(true);
        QTest::keyClicks(d->obdobi()->rok()->lineEdit(), QStringLiteral("2x0a04")); // letters are refused
        QCOMPARE(d->obdobi()->rok()->currentText(), QStringLiteral("2004"));
        QTest::keyClick(d->obdobi()->rok()->lineEdit(), Qt::Key_Return);
        QCOMPARE(p.vystupy.size(), 1);
        QCOMPARE(p.vystupy[0].druh, Sestava::Druh::Tisk);
        QCOMPARE(datumy(p.vystupy[0].dokument), QStringList{"1.1.2004"});
    }

    void kazdeOtevreniZacinaZnovu()
    {
        Prostredi p;
        ZpravySkript zpravy;
        p.zaznamy({"1.1.2004|b|-2"});
        p.stranka->spust(QStringLiteral("Tisk"));
        // The pointer is kept across closing and reopening, so the test relies on the dialog being
        // reused, not built anew.
        ObdobiVolba* o = p.dialog()->obdobi();
        o->vybrat()->setChecked(true);
        o->volbaRozmezi()->setChecked(true);
        o->rok()->setEditText(QStringLiteral("2010"));
        // All three date fields are filled, not just those of the range, so that the clearing is
        // proved for each.
        for (DatumEdit* e : {o->datum(), o->od(), o->do_()})
            e->setText(QStringLiteral("1.1.2004"));
        p.dialog()->reject();
        p.stranka->spust(QStringLiteral("Tisk"));
        QVERIFY(!o->vybrat()->isChecked());
        for (DatumEdit* e : {o->datum(), o->od(), o->do_()})
            QVERIFY(e->jePrazdne());
        QCOMPARE(o->rok()->currentText(), QStringLiteral("2010")); // the year list keeps its text
        QVERIFY(p.dialog()->akce()->isEnabled());
    }
};

// Widgets need a QApplication, which this macro creates; the moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPenezenkaSestavaOkna)
#include "TestPenezenkaSestavaOkna.moc"
