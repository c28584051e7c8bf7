/*
 * Checks how a program message is shown in a modal QMessageBox and which answer the caller gets
 * back. Zpravy::zobraz blocks until the box closes, so a test first arms a zero timer through
 * kdyzSeOtevre; the timer fires in the box's own event loop, notes labels, title and icon in the
 * members, and presses something. The checks then run on those members and on the returned button.
 * The last test puts a ZpravySkript in place of the box and reads the recorded messages instead.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Zpravy.h"
#include "ZpravySkript.h"

// QtTest stores table columns as QVariant, so addColumn and QFETCH need both types declared.
Q_DECLARE_METATYPE(Zpravy::Tlacitka)
Q_DECLARE_METATYPE(Zpravy::Tlacitko)

// The one message of the program, shown as a plain modal box.
class TestZpravy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tlacitkaVPoradi_data();
    void tlacitkaVPoradi();
    void zavreniBezTlacitka_data();
    void zavreniBezTlacitka();
    void skriptOdpovidaAZapisuje();

private:
    // Runs after the box opens: notes its buttons and title, then acts.
    void kdyzSeOtevre(std::function<void(QMessageBox*)> akce);
    QStringList m_popisky;
    QString m_titulek;
    QMessageBox::Icon m_ikona = QMessageBox::NoIcon;
};

// Has to be called before the message is raised, once for each box, because the timer is a single
// shot. The action has to close the box, or zobraz does not return.
void TestZpravy::kdyzSeOtevre(std::function<void(QMessageBox*)> akce)
{
    // A test may open two boxes; without this the labels of the second would follow those of the
    // first.
    m_popisky.clear();
    QTimer::singleShot(0, this, [this, akce]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        m_titulek = box->windowTitle();
        m_ikona = box->icon();
        QList<QPushButton*> tlacitka = box->findChildren<QPushButton*>();
        // findChildren returns the buttons in child order, so they are sorted by screen position
        // to compare what the user reads from left to right.
        std::sort(tlacitka.begin(), tlacitka.end(), [](QPushButton* a, QPushButton* b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        for (QPushButton* t : tlacitka)
            m_popisky << t->text();
        akce(box);
    });
}

void TestZpravy::tlacitkaVPoradi_data()
{
    QTest::addColumn<Zpravy::Tlacitka>("tlacitka");
    QTest::addColumn<QStringList>("popisky");
    QTest::addColumn<int>("stisknout");
    QTest::addColumn<Zpravy::Tlacitko>("vysledek");

    // The column holds the flag set, so a lone button is converted explicitly; a bare Zpravy::OK
    // would have the enum's type and not match the column.
    QTest::newRow("warning") << Zpravy::Tlacitka(Zpravy::OK) << QStringList{"&OK"} << 0 << Zpravy::OK;
    QTest::newRow("question, Ano") << (Zpravy::Ano | Zpravy::Ne) << QStringList{"&Ano", "&Ne"} << 0 << Zpravy::Ano;
    QTest::newRow("question, Ne") << (Zpravy::Ano | Zpravy::Ne) << QStringList{"&Ano", "&Ne"} << 1 << Zpravy::Ne;
    QTest::newRow("floppy question, Zpět")
        << (Zpravy::Ano | Zpravy::Zpet) << QStringList{"&Ano", "Zpět"} << 1 << Zpravy::Zpet;
    // The flags are joined in another order on purpose: the box still shows &Ano 0, &Ne 1, &OK 2,
    // Zpět 3, so pressing index 2 gives OK.
    QTest::newRow("all four") << (Zpravy::Zpet | Zpravy::OK | Zpravy::Ne | Zpravy::Ano)
                              << QStringList{"&Ano", "&Ne", "&OK", "Zpět"} << 2 << Zpravy::OK;
}

void TestZpravy::tlacitkaVPoradi()
{
    QFETCH(Zpravy::Tlacitka, tlacitka);
    QFETCH(QStringList, popisky);
    QFETCH(int, stisknout);
    QFETCH(Zpravy::Tlacitko, vysledek);

    // Capturing by reference works here because zobraz returns only after the box is closed, while
    // the locals still exist.
    kdyzSeOtevre([&](QMessageBox* box) {
        QList<QPushButton*> t = box->findChildren<QPushButton*>();
        std::sort(t.begin(), t.end(), [](QPushButton* a, QPushButton* b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        t.value(stisknout)->click();
    });
    const Zpravy::Tlacitko stisknuto = Zpravy::zobraz(
        {Zpravy::Druh::Dotaz, Zpravy::kTitulek, QStringLiteral("Opravdu?"), Zpravy::Typ::Potvrzeni, tlacitka});
    QCOMPARE(m_popisky, popisky);
    QCOMPARE(m_titulek, QStringLiteral("Kvelbor 2004"));
    QCOMPARE(m_ikona, QMessageBox::Question);
    QCOMPARE(stisknuto, vysledek);
}

void TestZpravy::zavreniBezTlacitka_data()
{
    QTest::addColumn<Zpravy::Tlacitka>("tlacitka");
    QTest::addColumn<Zpravy::Tlacitko>("vysledek");
    QTest::newRow("question counts as Ne") << (Zpravy::Ano | Zpravy::Ne) << Zpravy::Ne;
    QTest::newRow("floppy question counts as Zpět") << (Zpravy::Ano | Zpravy::Zpet) << Zpravy::Zpet;
    QTest::newRow("warning") << Zpravy::Tlacitka(Zpravy::OK) << Zpravy::OK;
}

// Each row goes through both ways of leaving without a button, Escape and then close(), and both
// have to give the same answer.
void TestZpravy::zavreniBezTlacitka()
{
    QFETCH(Zpravy::Tlacitka, tlacitka);
    QFETCH(Zpravy::Tlacitko, vysledek);
    kdyzSeOtevre([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    QCOMPARE(Zpravy::zobraz(
                 {Zpravy::Druh::Dotaz, Zpravy::kTitulek, QStringLiteral("Smazat?"), Zpravy::Typ::Potvrzeni, tlacitka}),
             vysledek);
    kdyzSeOtevre([](QMessageBox* box) { box->close(); });
    QCOMPARE(Zpravy::zobraz(
                 {Zpravy::Druh::Dotaz, Zpravy::kTitulek, QStringLiteral("Smazat?"), Zpravy::Typ::Potvrzeni, tlacitka}),
             vysledek);
}

void TestZpravy::skriptOdpovidaAZapisuje()
{
    ZpravySkript skript;
    // One answer is queued for two questions: the first takes Ano, and the second finds the queue
    // empty.
    skript.odpovez(Zpravy::Ano);
    QVERIFY(Zpravy::dotaz(QStringLiteral("Opravdu chcete tento záznam odstranit?")));
    QVERIFY(!Zpravy::dotaz(QStringLiteral("Ještě jednou?"))); // nobody answers: closed, counts as Ne
    Zpravy::obecnaChyba(QStringLiteral("„zaruky.dbf“: soubor nelze otevřít."));
    // Index 0 is the answered question, 1 the unanswered one and 2 the error, which is recorded
    // too although it asks nothing.
    QCOMPARE(skript.zpravy.size(), 3);
    QCOMPARE(skript.zpravy[0].druh, Zpravy::Druh::Dotaz);
    QCOMPARE(Zpravy::nazevDruhu(skript.zpravy[0].druh), QStringLiteral("Dotaz"));
    QCOMPARE(skript.zpravy[0].typ, Zpravy::Typ::Potvrzeni);
    QCOMPARE(skript.zpravy[0].tlacitka, Zpravy::Ano | Zpravy::Ne);
    QCOMPARE(skript.zpravy[2].typ, Zpravy::Typ::Chyba);
    QCOMPARE(skript.zpravy[2].titulek, QStringLiteral("Kvelbor 2004"));
}

QTEST_MAIN(TestZpravy)
#include "TestZpravy.moc"
