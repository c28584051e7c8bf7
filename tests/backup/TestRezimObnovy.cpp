// The restore-mode decision: which files each mode writes.

#include <QTest>

#include "RezimObnovy.h"

class TestRezimObnovy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void obnovit_data();
    void obnovit();
};

void TestRezimObnovy::obnovit_data()
{
    QTest::addColumn<int>("rezim");
    QTest::addColumn<bool>("existuje");
    QTest::addColumn<bool>("starsi");
    QTest::addColumn<bool>("obnovit");

    // "older": the target's date is earlier than the archived file's. A target
    // of the same date or newer is not older.
    const struct
    {
        const char* name;
        TRestoreMode rezim;
        bool missing, older, notOlder;
    } rows[] = {
        {"rmAll", rmAll, true, true, true},
        {"rmNoOverwrite", rmNoOverwrite, true, false, false},
        {"rmNewer", rmNewer, true, true, false},
        {"rmExisting", rmExisting, false, true, true},
        {"rmExistingNewer", rmExistingNewer, false, true, false},
    };
    for (const auto& r : rows) {
        QTest::addRow("%s, missing", r.name) << int(r.rezim) << false << false << r.missing;
        QTest::addRow("%s, older", r.name) << int(r.rezim) << true << true << r.older;
        QTest::addRow("%s, same or newer", r.name) << int(r.rezim) << true << false << r.notOlder;
    }
}

void TestRezimObnovy::obnovit()
{
    QFETCH(int, rezim);
    QFETCH(bool, existuje);
    QFETCH(bool, starsi);
    QFETCH(bool, obnovit);
    QCOMPARE(RezimObnovy::obnovit(TRestoreMode(rezim), existuje, starsi), obnovit);
}

QTEST_GUILESS_MAIN(TestRezimObnovy)
#include "TestRezimObnovy.moc"
