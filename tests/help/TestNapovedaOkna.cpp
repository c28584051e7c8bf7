// The help windows on the offscreen platform: choosing the character, the
// about window and the manual panel, answered by a message script.
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QLayout>
#include <QtTest>

#include "ManualObsah.h"
#include "ManualPanel.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "Pomocnik.h"
#include "Prehravac.h"
#include "Spusteni.h"
#include "TOProgramuDialog.h"
#include "TVybratDialog.h"
#include "ZpravySkript.h"

namespace {

// Stands in for the main window, which the dialogs disable while shown.
class Hlavni : public QWidget, public HlavniOkno
{
public:
    // The tests read isEnabled() on this same widget to see whether a dialog has blocked the main
    // window and released it again.
    QWidget* okno() override { return this; }
    QString uzivatel() const override { return {}; }
    void nastavUzivatele(const QString&) override {}
    void ukazUvod() override {}
    void ukazStranku(StrankaId) override {}
    void ukazManual(StrankaId) override {}
    void obnovPocty() override {}
    int animaceSkupin() const override { return 0; }
};

// Replaces what the file held before. The QFile closes when it goes out of scope, so the bytes are
// on disk once the call returns. A failed open ends only this helper, though it still marks the
// test as failed.
void zapis(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

// Gives a null pointer when no item has exactly this text; the clicking helpers need an existing
// item.
QListWidgetItem* polozka(QListWidget* seznam, const QString& text)
{
    const QList<QListWidgetItem*> nalezene = seznam->findItems(text, Qt::MatchExactly);
    return nalezene.isEmpty() ? nullptr : nalezene.first();
}

// Item views take mouse events on their viewport, and visualItemRect is given in the viewport's
// coordinates, so both have to be used together.
void klikni(QListWidget* seznam, QListWidgetItem* polozka)
{
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualItemRect(polozka).center());
}

// As a mouse does it: the item view needs the press before the double click.
void dvojklik(QListWidget* seznam, QListWidgetItem* polozka)
{
    // Taken once before the first event, so that the press and the double click land on the same
    // spot.
    const QPoint bod = seznam->visualItemRect(polozka).center();
    QTest::mousePress(seznam->viewport(), Qt::LeftButton, {}, bod);
    QTest::mouseRelease(seznam->viewport(), Qt::LeftButton, {}, bod);
    QTest::mouseDClick(seznam->viewport(), Qt::LeftButton, {}, bod);
    QTest::mouseRelease(seznam->viewport(), Qt::LeftButton, {}, bod);
}

} // namespace

class TestNapovedaOkna : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void vyberUkazeUlozenehoPomocnika();
    void vybratBezVyberu();
    void vybratUlozi_data();
    void vybratUlozi();
    void vybratOdmitnePoskozeny();
    void oProgramu();
    void manualBezSlozky();
    void manualModulyAStranky();
    void manualCteJenSvouSlozku();

private:
    // A new folder for each test run; it holds the settings file, the characters and, where a test
    // makes it, the manual.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Hlavni> m_hlavni;
    std::unique_ptr<Pomocnik> m_pomocnik;
    QString m_pomocnici; // the Pomocnik folder
};

void TestNapovedaOkna::initTestCase()
{
    // The manual panel lists what the registered modules declare.
    QCOMPARE(Spusteni::nastavModuly(), QString());
}

// Runs before each test function and each data row. The settings are pointed at the new folder
// first, so nothing stored by an earlier test is seen, and the characters are in place before the
// assistant gets their folder.
void TestNapovedaOkna::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    Nastaveni::useFile(m_dir->filePath(QStringLiteral("KV2004.ini")));
    m_pomocnici = m_dir->filePath(QStringLiteral("Pomocnik"));
    QVERIFY(QDir().mkpath(m_pomocnici));
    // Two real characters, one cut-off file and one with another extension: the selection list
    // should show three of the four.
    for (const QString& s : {QStringLiteral("Kvido.aal"), QStringLiteral("Sycek.aal")})
        QVERIFY(QFile::copy(QStringLiteral(KV_POMOCNIK_DIR "/") + s, m_pomocnici + QLatin1Char('/') + s));
    // The XML stops inside its first tag, so the file has the right extension but cannot be
    // parsed.
    zapis(m_pomocnici + QStringLiteral("/Vadny.aal"), "<kvpomocnik verze=\"1\"");
    zapis(m_pomocnici + QStringLiteral("/jiny-soubor.txt"), "nic");
    m_hlavni = std::make_unique<Hlavni>();
    m_hlavni->show();
    // Okna is handed a plain pointer while m_hlavni keeps ownership, which is why cleanup takes
    // the pointer back before destroying the window.
    Okna::nastavHlavni(m_hlavni.get());
    m_pomocnik = std::make_unique<Pomocnik>(m_pomocnici, m_hlavni.get());
}

// Undoes init in reverse. The assistant was given the main window and goes first, and the folder
// goes last, when nothing that was given its paths is left.
void TestNapovedaOkna::cleanup()
{
    m_pomocnik.reset();
    Okna::nastavHlavni(nullptr);
    m_hlavni.reset();
    m_dir.reset();
}

void TestNapovedaOkna::vyberUkazeUlozenehoPomocnika()
{
    // Stored before the dialog exists, because the dialog is expected to open with this file
    // already selected.
    QVERIFY(Nastaveni::nastav(Nastaveni::Klic::Pomocnik1, QStringLiteral("Sycek.aal")));
    TVybratDialog dialog(m_pomocnik.get(), m_hlavni.get());
    // show() returns at once, unlike exec(), so the test can go on clicking while the dialog is
    // open and the main window is disabled.
    dialog.show();
    QCOMPARE(dialog.seznam()->count(), 3); // the *.aal files only, a damaged one among them
    QVERIFY(polozka(dialog.seznam(), QStringLiteral("Vadny.aal")));
    QCOMPARE(dialog.seznam()->currentItem()->text(), QStringLiteral("Sycek.aal"));
    QCOMPARE(dialog.jmeno(), QStringLiteral("Sýček"));
    QCOMPARE(dialog.autor(), QStringLiteral("Orvanta"));
    QVERIFY(dialog.nahled()->hraje()); // the preview greets
    QCOMPARE(dialog.focusWidget()->objectName(), QStringLiteral("vybrat"));
    QVERIFY(!m_hlavni->isEnabled());

    // Another file previews at once, clicked as a user does.
    klikni(dialog.seznam(), polozka(dialog.seznam(), QStringLiteral("Kvido.aal")));
    QCOMPARE(dialog.jmeno(), QStringLiteral("Kvído"));
    // A damaged one shows nothing.
    klikni(dialog.seznam(), polozka(dialog.seznam(), QStringLiteral("Vadny.aal")));
    QCOMPARE(dialog.jmeno(), QString());
    QCOMPARE(dialog.autor(), QString());
    // The player reports -1 when it has no frame, so the picture of the character previewed before
    // must be gone too, not just the name and author.
    QCOMPARE(dialog.nahled()->snimek(), -1);

    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.nahled()->hraje()); // the preview stops
    QVERIFY(m_hlavni->isEnabled());
}

// No character is stored in the new settings file, so the dialog opens without a current item.
// Enter and the button are then expected to differ: the first is silent, the second warns.
void TestNapovedaOkna::vybratBezVyberu()
{
    TVybratDialog dialog(m_pomocnik.get(), m_hlavni.get());
    dialog.show();
    QCOMPARE(dialog.seznam()->currentItem(), nullptr);
    QCOMPARE(dialog.jmeno(), QString());
    // From here until the end of the test messages are recorded by the script instead of opening a
    // modal box that would hold up the test.
    ZpravySkript skript;
    // Enter with nothing selected does nothing.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(skript.zpravy.size(), 0);
    QVERIFY(dialog.isVisible());
    // "Vybrat" says so.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("vybrat")), Qt::LeftButton);
    QCOMPARE(skript.zpravy.size(), 1);
    QCOMPARE(skript.zpravy[0].text, QStringLiteral("Nebyl vybrán žádný pomocník!"));
    QCOMPARE(skript.zpravy[0].druh, Zpravy::Druh::Vystraha);
    QCOMPARE(skript.zpravy[0].typ, Zpravy::Typ::Chyba);
    QCOMPARE(skript.zpravy[0].tlacitka, Zpravy::Tlacitka(Zpravy::OK));
    QVERIFY(dialog.isVisible());
    // The refused choice must leave the setting as empty as it was in the new file.
    QCOMPARE(Nastaveni::text(Nastaveni::Klic::Pomocnik1), QString());
    // The warning left the dialog open, so the test closes it itself before the window and the
    // assistant go away.
    dialog.reject();
}

// The three ways of confirming share one test body; jak only picks the gesture, so each has to end
// in the same stored and shown state.
void TestNapovedaOkna::vybratUlozi_data()
{
    QTest::addColumn<QString>("jak");
    QTest::newRow("Vybrat") << "button";
    QTest::newRow("double click") << "double";
    QTest::newRow("Enter") << "enter";
}

void TestNapovedaOkna::vybratUlozi()
{
    QFETCH(QString, jak);
    // Starts from the opposite of what is expected: the setting says hidden and Kvido is loaded
    // but not shown. The later 1, the name Sýček and jeZobrazen() can therefore come only from the
    // choice made in the dialog.
    QVERIFY(Nastaveni::nastav(Nastaveni::Klic::Pomocnik, 0));
    QVERIFY(Nastaveni::nastav(Nastaveni::Klic::Pomocnik1, QStringLiteral("Kvido.aal")));
    QVERIFY(m_pomocnik->nacti(QStringLiteral("Kvido.aal")));
    TVybratDialog dialog(m_pomocnik.get(), m_hlavni.get());
    dialog.show();
    QListWidgetItem* sycek = polozka(dialog.seznam(), QStringLiteral("Sycek.aal"));
    dialog.seznam()->setCurrentItem(sycek);
    ZpravySkript skript;
    if (jak == QLatin1String("button")) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("vybrat")), Qt::LeftButton);
    } else if (jak == QLatin1String("double")) {
        dvojklik(dialog.seznam(), sycek);
    } else {
        // Sent to the list, where the focus would be after picking an item, and not to the dialog
        // as in vybratBezVyberu.
        QTest::keyClick(dialog.seznam(), Qt::Key_Return);
    }
    // A successful choice raises no message at all.
    QCOMPARE(skript.zpravy.size(), 0);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(Nastaveni::text(Nastaveni::Klic::Pomocnik1), QStringLiteral("Sycek.aal"));
    QCOMPARE(m_pomocnik->postava()->jmeno(), QStringLiteral("Sýček"));
    QVERIFY(m_pomocnik->jeZobrazen());
    // The chosen character is shown, and so it is at the next start.
    QCOMPARE(Nastaveni::cislo(Nastaveni::Klic::Pomocnik), 1);
    QVERIFY(m_hlavni->isEnabled());
}

void TestNapovedaOkna::vybratOdmitnePoskozeny()
{
    QVERIFY(Nastaveni::nastav(Nastaveni::Klic::Pomocnik1, QStringLiteral("Kvido.aal")));
    QVERIFY(m_pomocnik->nacti(QStringLiteral("Kvido.aal")));
    // Shown beforehand so that the last checks can tell that a refusal neither replaces nor hides
    // the character.
    m_pomocnik->ukaz();
    TVybratDialog dialog(m_pomocnik.get(), m_hlavni.get());
    dialog.show();
    dialog.seznam()->setCurrentItem(polozka(dialog.seznam(), QStringLiteral("Vadny.aal")));
    ZpravySkript skript;
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("vybrat")), Qt::LeftButton);
    QCOMPARE(skript.zpravy.size(), 1);
    // The message has to name the file, in Czech quotation marks, so the user knows which one is
    // damaged.
    QVERIFY(skript.zpravy[0].text.contains(QStringLiteral("„Vadny.aal“")));
    // Nothing is stored, the dialog stays, the character is the one before.
    QVERIFY(dialog.isVisible());
    QCOMPARE(Nastaveni::text(Nastaveni::Klic::Pomocnik1), QStringLiteral("Kvido.aal"));
    QCOMPARE(m_pomocnik->postava()->jmeno(), QStringLiteral("Kvído"));
    QVERIFY(m_pomocnik->jeZobrazen());
    dialog.reject();
}

void TestNapovedaOkna::oProgramu()
{
    TOProgramuDialog dialog(m_hlavni.get());
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    // One dialog object is shown twice. Round 0 leaves through the "zpet" button and round 1
    // through Escape, and both have to enable the main window again.
    for (int kolo = 0; kolo < 2; ++kolo) {
        dialog.show();
        // isHidden() looks at the widget's own state; isVisible() would also be false just because
        // the window around it is not shown.
        QVERIFY(dialog.podekovani()->isHidden());
        QCOMPARE(dialog.tlacitkoPodekovani()->text(), QStringLiteral("Poděkování"));
        QCOMPARE(dialog.focusWidget()->objectName(), QStringLiteral("zpet"));
        QVERIFY(!m_hlavni->isEnabled());
        QTest::mouseClick(dialog.tlacitkoPodekovani(), Qt::LeftButton);
        QVERIFY(dialog.podekovani()->isVisible());
        QTest::mouseClick(dialog.tlacitkoPodekovani(), Qt::LeftButton);
        QVERIFY(dialog.podekovani()->isHidden());
        // The third click leaves the acknowledgements open at closing time, so the next round
        // proves that show() puts them away.
        QTest::mouseClick(dialog.tlacitkoPodekovani(), Qt::LeftButton);
        // Shown again, it starts without the acknowledgements.
        if (kolo == 0)
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("zpet")), Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(m_hlavni->isEnabled());
    }
}

void TestNapovedaOkna::manualBezSlozky()
{
    ManualPanel panel(m_hlavni.get());
    // init creates no Manual folder, so the path is valid but leads nowhere.
    panel.setSlozka(m_dir->filePath(QStringLiteral("Manual")));
    ZpravySkript skript;
    panel.otevri(QStringLiteral("Energie"));
    QCOMPARE(skript.zpravy.size(), 1);
    QCOMPARE(skript.zpravy[0].text, QStringLiteral("Soubor s nápovědou není nainstalován!"));
    QCOMPARE(skript.zpravy[0].druh, Zpravy::Druh::Vystraha);
    // The panel shows with the list, without the viewer.
    QVERIFY(panel.isVisible());
    QVERIFY(panel.seznam(QStringLiteral("Energie"))->isVisible());
    QVERIFY(panel.prohlizec()->isHidden());
    // The title bar and the list keep their heights; the room below stays empty.
    panel.resize(260, 700);
    // Layout requests are posted, not handled at once. Delivering them and activating the layout
    // makes the heights read below the final ones for 260 by 700.
    QCoreApplication::sendPostedEvents();
    panel.layout()->activate();
    auto* lista = panel.findChild<QWidget*>(QStringLiteral("lista"));
    QVERIFY(lista);
    QCOMPARE(lista->height(), lista->sizeHint().height());
    // Of 700 pixels the list may reach no lower than 249, so it has not stretched into the room
    // left by the hidden viewer.
    QVERIFY(panel.seznam(QStringLiteral("Energie"))->geometry().bottom() < 250);
    panel.otevriTema(3);
    // The count goes up by one for each attempt: opening Energie 1, topic 3 makes 2, opening Ucty
    // 3, and the index -1 leaves it at 3.
    QCOMPARE(skript.zpravy.size(), 2);
    QVERIFY(panel.prohlizec()->isHidden());
    // Every opening says it again.
    panel.otevri(QStringLiteral("Ucty"));
    QCOMPARE(skript.zpravy.size(), 3);
    // A double click on no item does nothing.
    panel.otevriTema(-1);
    QCOMPARE(skript.zpravy.size(), 3);
}

void TestNapovedaOkna::manualModulyAStranky()
{
    const QString slozka = m_dir->filePath(QStringLiteral("Manual"));
    QVERIFY(QDir().mkpath(slozka));
    // Two start pages and one topic of each module. The second account topic, u14.htm, is left out
    // so that a missing page can be tried next to good ones.
    const QStringList stranky{QStringLiteral("index_e.htm"), QStringLiteral("index_u.htm"), QStringLiteral("u13.htm"),
                              QStringLiteral("e1.htm")};
    // Each page holds its own file name as text, so the viewer's content tells which file was
    // really loaded.
    for (const QString& s : stranky)
        zapis(slozka + QLatin1Char('/') + s, "<html><body>" + s.toUtf8() + "</body></html>");
    ManualPanel panel(m_hlavni.get());
    panel.setSlozka(slozka);
    ZpravySkript skript;

    panel.otevri(QStringLiteral("Energie"));
    QCOMPARE(panel.stranka(), QStringLiteral("index_e.htm"));
    panel.otevri(QStringLiteral("Ucty"));
    QCOMPARE(panel.stranka(), QStringLiteral("index_u.htm"));
    // Opening a module shows its list and hides the other ones; the comparison covers both
    // directions in one pass.
    for (StrankaId m : ManualObsah::moduly())
        QCOMPARE(panel.seznam(m)->isVisible(), m == QStringLiteral("Ucty"));
    QCOMPARE(skript.zpravy.size(), 0);

    // Double click on "Přidání / odebrání účtu".
    QListWidget* ucty = panel.seznam(QStringLiteral("Ucty"));
    QCOMPARE(ucty->item(0)->text(), QStringLiteral("Přidání / odebrání účtu"));
    // Row 0 of the account list stands for u13.htm, so this also checks that the panel opens by
    // the topic table and not by row number.
    dvojklik(ucty, ucty->item(0));
    QCOMPARE(panel.stranka(), QStringLiteral("u13.htm"));
    QVERIFY(panel.prohlizec()->toPlainText().contains(QStringLiteral("u13.htm")));

    // A topic whose page is missing hides the viewer; the next good page brings it back.
    panel.otevriTema(1); // u14.htm is not there
    QCOMPARE(skript.zpravy.size(), 1);
    QVERIFY(panel.prohlizec()->isHidden());
    panel.otevri(QStringLiteral("Energie"));
    // The viewer was hidden by the missing page just before, so this fails if the panel only loads
    // the page without showing the viewer again.
    QVERIFY(panel.prohlizec()->isVisible());
    QCOMPARE(panel.stranka(), QStringLiteral("index_e.htm"));

    // Hidden by its title bar button, it keeps its page until opened again.
    panel.otevriTema(0);
    QCOMPARE(panel.stranka(), QStringLiteral("e1.htm"));
    QTest::mouseClick(panel.findChild<QWidget*>(QStringLiteral("skryt")), Qt::LeftButton);
    QVERIFY(!panel.isVisible());
    // Hiding must not reset the page; stranka() still answers while the panel is out of sight.
    QCOMPARE(panel.stranka(), QStringLiteral("e1.htm"));
}

// Tries to leave the manual folder in three ways: by an absolute path, by a symbolic link and by
// "..". Each has to give nothing, while a file inside the folder is still read.
void TestNapovedaOkna::manualCteJenSvouSlozku()
{
    const QString slozka = m_dir->filePath(QStringLiteral("Manual"));
    QVERIFY(QDir().mkpath(slozka));
    // Lies one level above the manual folder, exactly where "../KV2004.ini" leads from a page. The
    // word Sifra is what the last check looks for in the viewer.
    zapis(m_dir->filePath(QStringLiteral("KV2004.ini")), "[Nastaveni]\r\nSifra=tajne\r\n");
    // Plain text under a picture's name is enough, since loadResource is compared by its raw bytes
    // and nothing needs to be decoded.
    zapis(slozka + QStringLiteral("/obrazek.png"), "neni to obrazek");
    // The name is inside the folder but the target is not, so comparing paths as text would let it
    // through; the link has to be resolved. /dev/zero has no end, so a read to the end would not
    // finish.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), slozka + QStringLiteral("/nula.png")));
    zapis(slozka + QStringLiteral("/index_e.htm"),
          "<html><body><p>Energie</p><img src=\"/dev/zero\"><img src=\"nula.png\">"
          "<a href=\"../KV2004.ini\">nastavení</a></body></html>");
    ManualPanel panel(m_hlavni.get());
    panel.setSlozka(slozka);
    ZpravySkript skript;
    panel.otevri(QStringLiteral("Energie"));
    QCOMPARE(panel.stranka(), QStringLiteral("index_e.htm"));
    QCOMPARE(skript.zpravy.size(), 0);

    QTextBrowser* p = panel.prohlizec();
    // Inside the folder: read; a link to a device or a file outside it: nothing.
    const auto nacti = [p](int typ, const QUrl& url) { return p->loadResource(typ, url).toByteArray(); };
    QCOMPARE(nacti(QTextDocument::ImageResource, QUrl(QStringLiteral("obrazek.png"))), QByteArray("neni to obrazek"));
    QVERIFY(nacti(QTextDocument::ImageResource, QUrl::fromLocalFile(QStringLiteral("/dev/zero"))).isEmpty());
    QVERIFY(nacti(QTextDocument::ImageResource, QUrl(QStringLiteral("nula.png"))).isEmpty());
    QVERIFY(nacti(QTextDocument::HtmlResource, QUrl(QStringLiteral("../KV2004.ini"))).isEmpty());

    // The link to the settings is refused with a message; the page stays.
    Q_EMIT p->anchorClicked(QUrl(QStringLiteral("../KV2004.ini")));
    // Loading refused pictures was silent, with no message up to here; a link the user follows is
    // answered with one.
    QCOMPARE(skript.zpravy.size(), 1);
    QVERIFY2(skript.zpravy[0].text.contains(QStringLiteral("mimo složku manuálu")), qPrintable(skript.zpravy[0].text));
    QCOMPARE(panel.stranka(), QStringLiteral("index_e.htm"));
    QVERIFY(!p->toPlainText().contains(QStringLiteral("Sifra")));
}

QTEST_MAIN(TestNapovedaOkna)
#include "TestNapovedaOkna.moc"
