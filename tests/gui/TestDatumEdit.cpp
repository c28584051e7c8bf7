/*
 * Types into a date field key by key and checks what stays in it, which date it stands for and
 * whether it counts as empty. Further tests cover what leaving the field does to a short year, the
 * key filter on plain line edits, and the calendar with its Czech names and its button for today.
 * Tests whose result depends on the current day pin it through Hodiny first, and cleanup() takes
 * the pinned day back after each test.
 */
#include <QCalendarWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "DatumEdit.h"
#include "KlavesovyFiltr.h"
#include "Pomocne.h"

// The date field and the key filter shared by every dialog.
class TestDatumEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function and data row, so a pinned day does not reach the next one.
    void cleanup() { Hodiny::nastavDnes(QDate()); }
    void psani_data();
    void psani();
    void dvoucifernyRokPoOpusteni();
    void klavesyBezZnakuProjdou();
    void kalendarCesky();
    void tlacitkoDnes();
};

void TestDatumEdit::psani_data()
{
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<bool>("prazdne");

    QTest::newRow("a date") << "15.6.2004"
                            << "15.6.2004" << QDate(2004, 6, 15) << false;
    QTest::newRow("leading zeros") << "05.03.2004"
                                   << "05.03.2004" << QDate(2004, 3, 5) << false;
    // What remains after filtering is read as a date: the dots survive, the letters and the blank
    // do not.
    QTest::newRow("letters and blanks are ignored") << "1a.b6. 2004x"
                                                    << "1.6.2004" << QDate(2004, 6, 1) << false;
    QTest::newRow("only letters") << "abc"
                                  << "" << QDate() << true;
    QTest::newRow("nothing") << ""
                             << "" << QDate() << true;
    // Being empty is a matter of the text, not of the date: this field has no valid date and still
    // is not empty.
    QTest::newRow("no such day") << "31.2.2004"
                                 << "31.2.2004" << QDate() << false;
    QTest::newRow("slashes refused") << "1/6/2004"
                                     << "162004" << QDate() << false;
}

void TestDatumEdit::psani()
{
    QFETCH(QString, napsano);
    QFETCH(QString, text);
    QFETCH(QDate, datum);
    QFETCH(bool, prazdne);
    DatumEdit pole;
    // Real key events are needed here, since setText() would go past the handling of keys.
    QTest::keyClicks(&pole, napsano);
    QCOMPARE(pole.text(), text);
    QCOMPARE(pole.datum(), datum);
    QCOMPARE(pole.jePrazdne(), prazdne);
}

void TestDatumEdit::dvoucifernyRokPoOpusteni()
{
    // The field shows the year a two-digit year was read as once it is left;
    // a year the date function refuses stays as typed for the form to name.
    Hodiny::nastavDnes(QDate(2026, 12, 13));
    const QList<QPair<QString, QString>> pripady{{QStringLiteral("15.3.85"), QStringLiteral("15.3.1985")},
                                                 {QStringLiteral("1.1.24"), QStringLiteral("1.1.2024")},
                                                 {QStringLiteral("1.1.985"), QStringLiteral("1.1.985")}};
    for (const auto& [napsano, ukazano] : pripady) {
        DatumEdit pole;
        QTest::keyClicks(&pole, napsano);
        // Return finishes the editing of a line edit, which stands in for leaving the field.
        QTest::keyClick(&pole, Qt::Key_Return);
        QCOMPARE(pole.text(), ukazano);
    }
}

void TestDatumEdit::klavesyBezZnakuProjdou()
{
    QLineEdit pole;
    KlavesovyFiltr::povol(&pole, QStringLiteral("0123456789,"));
    QTest::keyClicks(&pole, QStringLiteral("12x,5"));
    QCOMPARE(pole.text(), QStringLiteral("12,5"));
    // From "12,5" Backspace takes the 5, and Delete after Home takes the 1. A filter that stopped
    // keys outside its list would leave the text unchanged.
    QTest::keyClick(&pole, Qt::Key_Backspace);
    QTest::keyClick(&pole, Qt::Key_Home);
    QTest::keyClick(&pole, Qt::Key_Delete);
    QCOMPARE(pole.text(), QStringLiteral("2,"));

    QLineEdit seznam;
    KlavesovyFiltr::zakazPsani(&seznam);
    QTest::keyClicks(&seznam, QStringLiteral("123/456"));
    QCOMPARE(seznam.text(), QString());
}

void TestDatumEdit::kalendarCesky()
{
    DatumEdit pole;
    pole.setDatum(QDate(2004, 7, 15));
    pole.otevriKalendar();
    QCalendarWidget* k = pole.kalendar();
    QVERIFY(k);
    QCOMPARE(k->selectedDate(), QDate(2004, 7, 15));
    auto* tabulka = k->findChild<QTableView*>();
    QVERIFY(tabulka);
    QStringList dny;
    // Row 0 of the calendar's table holds the day names. They start at column 0 only while no week
    // numbers are shown.
    for (int c = 0; c < 7; ++c)
        dny << tabulka->model()->data(tabulka->model()->index(0, c)).toString();
    QCOMPARE(dny, DatumEdit::nazvyDnu());
    QCOMPARE(dny.first(), QStringLiteral("po"));
    // This name is given by Qt inside QCalendarWidget; the month's text can be reached through no
    // public method.
    auto* mesic = k->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    QVERIFY(mesic);
    QCOMPARE(mesic->text(), QStringLiteral("červenec"));
    // Turning the page makes Qt write the month anew, so the Czech name has to hold after that
    // too.
    k->showNextMonth();
    QCOMPARE(mesic->text(), QStringLiteral("srpen"));
}

void TestDatumEdit::tlacitkoDnes()
{
    Hodiny::nastavDnes(QDate(2004, 6, 15));
    DatumEdit pole;
    pole.otevriKalendar();
    QPushButton* dnes = nullptr;
    // The button is known by its caption, and is found only as long as the calendar belongs to the
    // field.
    for (QPushButton* b : pole.findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("Dnes"))
            dnes = b;
    }
    QVERIFY(dnes);
    dnes->click();
    QCOMPARE(pole.text(), QStringLiteral("15.6.2004"));
    QCOMPARE(pole.datum(), QDate(2004, 6, 15));
}

QTEST_MAIN(TestDatumEdit)
#include "TestDatumEdit.moc"
