// The assistant wired into the main window: its buttons, the menu entry and
// F1, the settings it writes, and the end of the program.
#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "HlavniPanel.h"
#include "Pomocnik.h"
#include "PostavaOkno.h"
#include "Postava.h"
#include "PruvodceBublina.h"
#include "Spusteny.h"
#include "TPrihlaseniDialog.h"
#include "TVybratDialog.h"
#include "TipyBublina.h"
#include "ZpravySkript.h"

// QtTest runs init() before and cleanup() after each test function and each data row, so every run
// gets a program of its own on a fresh temporary folder. The tests press the real widgets and then
// compare what the screen shows with what Nastaveni holds, because the two have to change
// together.
class TestPomocnikHlavni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void nositelZprav();
    void napovedaOtevrePruvodce_data();
    void napovedaOtevrePruvodce();
    void zobrazitASkrytPomocnika();
    void vybratPomocnika();
    void prikazOdpovidaObrazovce_data();
    void prikazOdpovidaObrazovce();
    void konecSkryjePomocnika();

private:
    // Declared before m_program so that it is destroyed after it: the program is started on this
    // folder, which must outlast it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Spusteny> m_program;
    // Both accessors ask the current program on each call, so they stay right after a test
    // replaces m_program. Pointers fetched earlier still belong to the old one.
    THlavniDialog* hlavni() const { return m_program->hlavni(); }
    Pomocnik* pomocnik() const { return hlavni()->pomocnik(); }
};

void TestPomocnikHlavni::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // QFile::copy() creates no folders, so this one has to exist first.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("Pomocnik")));
    QVERIFY(QFile::copy(QStringLiteral(KV_POMOCNIK_DIR "/Kvido.aal"),
                        m_dir->filePath(QStringLiteral("Pomocnik/Kvido.aal"))));
    // Pomocnik1 names the character file, and Pomocnik=0 makes the helper start hidden, the state
    // the tests count on.
    m_program = std::make_unique<Spusteny>(m_dir->path(), QByteArray("[Nastaveni]\nPomocnik1=Kvido.aal\nPomocnik=0\n"));
    hlavni()->show();
    // Nobody logs in here: the login is put away so the main window takes input.
    Okna::dej<TPrihlaseniDialog>()->hide();
    QVERIFY(hlavni()->isEnabled());
}

void TestPomocnikHlavni::cleanup()
{
    // The program ends while its folder still exists, since QTemporaryDir deletes the folder when
    // destroyed. The check in between shows that no message carrier stays registered for the next
    // test.
    m_program.reset();
    QCOMPARE(Zpravy::nositel(), nullptr);
    m_dir.reset();
}

void TestPomocnikHlavni::nositelZprav()
{
    QCOMPARE(Zpravy::nositel(), static_cast<Zpravy::Nositel*>(pomocnik()));
}

void TestPomocnikHlavni::napovedaOtevrePruvodce_data()
{
    QTest::addColumn<QString>("jak");
    QTest::newRow("Nápověda button") << "button";
    QTest::newRow("menu entry") << "menu";
    QTest::newRow("F1") << "F1";
}

void TestPomocnikHlavni::napovedaOtevrePruvodce()
{
    QFETCH(QString, jak);
    // Called twice with the same route: the first call must open the guide, the second, with the
    // tips open, must leave it closed.
    auto otevri = [&]() {
        if (jak == QLatin1String("button")) {
            hlavni()->domov()->tlacitko(QStringLiteral("Nápověda"))->click();
        } else if (jak == QLatin1String("menu")) {
            const QList<QAction*> nabidky = hlavni()->menuBar()->actions();
            // The help entry is found by position, as the first action of the only menu, so adding
            // a second menu fails here.
            QCOMPARE(nabidky.size(), 1);
            nabidky.first()->menu()->actions().first()->trigger();
        } else {
            hlavni()->activateWindow();
            // Qt matches window shortcuts only in the active window, so activation is awaited
            // before the key is sent.
            QVERIFY(QTest::qWaitForWindowActive(hlavni()));
            QTest::keyClick(hlavni()->domov(), Qt::Key_F1);
        }
    };
    otevri();
    QVERIFY(pomocnik()->pruvodce()->isVisible());
    // Not while the tips are open.
    pomocnik()->pruvodce()->tlacitko(QStringLiteral("Tipy"))->click();
    QVERIFY(pomocnik()->tipy()->isVisible());
    otevri();
    QVERIFY(!pomocnik()->pruvodce()->isVisible());
    pomocnik()->ukonci();
}

void TestPomocnikHlavni::zobrazitASkrytPomocnika()
{
    QToolButton* tlacitko = hlavni()->tlacitkoPomocnika();
    // The caption names the next action, not the present state. Caption, visibility and stored
    // value move together over the two clicks, the value going 0, 1, 0.
    QCOMPARE(tlacitko->text(), QStringLiteral("Zobrazit pomocníka"));
    QVERIFY(!pomocnik()->jeZobrazen());
    tlacitko->click();
    QCOMPARE(tlacitko->text(), QStringLiteral("Skrýt pomocníka"));
    QVERIFY(pomocnik()->jeZobrazen());
    QCOMPARE(Nastaveni::cislo(Nastaveni::Klic::Pomocnik), 1);
    tlacitko->click();
    QCOMPARE(tlacitko->text(), QStringLiteral("Zobrazit pomocníka"));
    QVERIFY(!pomocnik()->jeZobrazen());
    QCOMPARE(Nastaveni::cislo(Nastaveni::Klic::Pomocnik), 0);
}

void TestPomocnikHlavni::vybratPomocnika()
{
    hlavni()->domov()->tlacitko(QStringLiteral("Vybrat pomocníka"))->click();
    auto* dialog = Okna::dej<TVybratDialog>();
    QVERIFY(dialog->isVisible());
    // The name comes with its accent, Kvído, so it is not just the file name Kvido.aal cut short.
    QCOMPARE(dialog->jmeno(), QStringLiteral("Kvído"));
    // click() has returned with the dialog still open, so the main window is held back by being
    // disabled, and closing the dialog has to enable it again.
    QVERIFY(!hlavni()->isEnabled());
    dialog->reject();
    QVERIFY(hlavni()->isEnabled());
}

void TestPomocnikHlavni::prikazOdpovidaObrazovce_data()
{
    QTest::addColumn<QString>("jak");
    QTest::addColumn<bool>("zobrazen");
    // zobrazen is the state expected after the action: choosing a character also shows it, closing
    // its window hides it.
    QTest::newRow("chosen while hidden") << "vybrat" << true;
    QTest::newRow("shown, then closed from its own window") << "zavrit" << false;
}

// The show/hide command always says what the screen shows; a chosen
// character is the one shown at the next start.
void TestPomocnikHlavni::prikazOdpovidaObrazovce()
{
    QFETCH(QString, jak);
    QFETCH(bool, zobrazen);
    QToolButton* tlacitko = hlavni()->tlacitkoPomocnika();
    ZpravySkript skript;
    if (jak == QLatin1String("vybrat")) {
        hlavni()->domov()->tlacitko(QStringLiteral("Vybrat pomocníka"))->click();
        auto* dialog = Okna::dej<TVybratDialog>();
        QVERIFY(dialog->isVisible());
        dialog->seznam()->setCurrentRow(0); // Kvido.aal, the only one
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("vybrat")), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    } else {
        tlacitko->click();
        QVERIFY(pomocnik()->jeZobrazen());
        // The answer is set before close(), because the test gets no turn to answer a question
        // asked during that call.
        skript.odpovez(Zpravy::Ano);
        pomocnik()->okno()->close();
    }
    QCOMPARE(pomocnik()->jeZobrazen(), zobrazen);
    QVERIFY(tlacitko->isEnabled());
    QCOMPARE(tlacitko->text(), zobrazen ? Pomocnik::kSkryt : Pomocnik::kZobrazit);
    // One press does what the caption says.
    tlacitko->click();
    QCOMPARE(pomocnik()->jeZobrazen(), !zobrazen);

    if (jak == QLatin1String("vybrat")) {
        tlacitko->click(); // shown again, then the program starts anew
        // Without this reset the assignment below would build the second program while the first
        // still ran on the same folder. No settings text is passed this time, so the helper can
        // appear only from what the first run left there. tlacitko belonged to the old program,
        // hence the fresh lookups.
        m_program.reset();
        m_program = std::make_unique<Spusteny>(m_dir->path());
        QVERIFY(hlavni()->tlacitkoPomocnika()->isEnabled());
        QVERIFY(pomocnik()->jeZobrazen());
        QCOMPARE(pomocnik()->postava()->jmeno(), QStringLiteral("Kvído"));
        QCOMPARE(hlavni()->tlacitkoPomocnika()->text(), Pomocnik::kSkryt);
        pomocnik()->ukonci();
    }
}

void TestPomocnikHlavni::konecSkryjePomocnika()
{
    // The helper starts hidden, so this click shows it and stores 1, the value that must survive
    // close().
    hlavni()->tlacitkoPomocnika()->click();
    pomocnik()->otevriPruvodce();
    QVERIFY(pomocnik()->jeZobrazen());
    hlavni()->close();
    QVERIFY(!pomocnik()->jeZobrazen());
    QVERIFY(!pomocnik()->pruvodce()->isVisible());
    // Hiding at the end does not change what the next start shows.
    QCOMPARE(Nastaveni::cislo(Nastaveni::Klic::Pomocnik), 1);
}

// The widgets need the QApplication that QTEST_MAIN creates. The .moc file is included because a
// class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TestPomocnikHlavni)
#include "TestPomocnikHlavni.moc"
