// Where restored files land: stored names in lower case find existing
// folders and files whatever their case, and no stored name gets out of the
// target folder, through ".." or through a link. Backup leaves links out.

#include <QTemporaryDir>
#include <QTest>

#include "Cesty.h"
#include "DosDatum.h"
#include "TBackupFile.h"
#include "ZalohaTest.h"

using namespace ZalohaTest;

class TestCesty : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void najdiBezOhleduNaVelikost_data();
    void najdiBezOhleduNaVelikost();
    void restoreTarget_data();
    void restoreTarget();
    void backupLeavesLinksOut();

private:
    // Made anew before each row and deleted after it together with its files, so links and
    // restored files of one row cannot affect the next.
    QTemporaryDir* m_dir = nullptr;
    QString path(const QString& rel) const { return m_dir->filePath(rel); }
    // QFile::link takes the destination first and the link's name second, the reverse of this
    // helper: from "Data/ven" and to "Venku" make Data/ven lead to Venku.
    void link(const QString& from, const QString& to) const { QVERIFY(QFile::link(path(to), path(from))); }
};

// Builds the tree the rows rely on: mixed-case names in Data for the case rows, and Venku beside
// it with a file whose content must survive each restore.
void TestCesty::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    QVERIFY(writeFile(path("Data/Ucty.DBF"), "ucty"));
    QVERIFY(QDir().mkpath(path("Data/Zaloha")));
    QVERIFY(writeFile(path("Venku/tajne.dbf"), "venku"));
}

void TestCesty::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
}

void TestCesty::najdiBezOhleduNaVelikost_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");
    QTest::newRow("exists as written") << "Data/Ucty.DBF"
                                       << "Data/Ucty.DBF";
    QTest::newRow("folder in another case") << "data"
                                            << "Data";
    QTest::newRow("every part in another case") << "DATA/ucty.dbf"
                                                << "Data/Ucty.DBF";
    // Only the parts that exist take their case from the disk: data/zaloha becomes Data/Zaloha,
    // while Nova.bkv has no match and stays as asked.
    QTest::newRow("new file in an existing folder keeps its case") << "data/zaloha/Nova.bkv"
                                                                   << "Data/Zaloha/Nova.bkv";
    QTest::newRow("nothing matches: as written") << "novy/Soubor.dbf"
                                                 << "novy/Soubor.dbf";
}

void TestCesty::najdiBezOhleduNaVelikost()
{
    QFETCH(QString, asked);
    QFETCH(QString, found);
    QCOMPARE(Cesty::najdiBezOhleduNaVelikost(path(asked)), path(found));
}

void TestCesty::restoreTarget_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("target"); // folder restored into, below the temporary folder
    QTest::addColumn<bool>("fullPath");
    QTest::addColumn<QStringList>("links"); // "link=where it leads", made before the restore
    QTest::addColumn<QString>("lands");     // where the data is found afterwards; empty: refused

    QTest::newRow("case: the stored data\\ finds Data")
        << QByteArray("c:\\data\\rodina.dbf") << "" << true << QStringList{} << "Data/rodina.dbf";
    // Without the full path only the file name counts: the stored folders are dropped and ucty.dbf
    // is looked up in Data. With it, as in the row above, everything after the drive is followed
    // from the target folder.
    QTest::newRow("case: the stored file finds Ucty.DBF")
        << QByteArray("c:\\kv\\data\\ucty.dbf") << "Data" << false << QStringList{} << "Data/Ucty.DBF";
    QTest::newRow("case: nothing matches, the stored case")
        << QByteArray("c:\\nova\\ucty.dbf") << "" << true << QStringList{} << "nova/ucty.dbf";
    QTest::newRow("link: folder leading outside")
        << QByteArray("c:\\ven\\tajne.dbf") << "Data" << true << QStringList{"Data/ven=Venku"} << "";
    QTest::newRow("link and case: VEN finds the link ven")
        << QByteArray("c:\\VEN\\tajne.dbf") << "Data" << true << QStringList{"Data/ven=Venku"} << "";
    QTest::newRow("link: the file itself leads outside") << QByteArray("c:\\kv\\data\\auta.dbf") << "Data" << false
                                                         << QStringList{"Data/auta.dbf=Venku/tajne.dbf"} << "";
    // The destination does not exist, yet writing through the link would create Venku/neni.dbf, so
    // a dangling link must be refused like one that leads to a real file.
    QTest::newRow("link: leading nowhere")
        << QByteArray("c:\\kv\\data\\auta.dbf") << "Data" << false << QStringList{"Data/auta.dbf=Venku/neni.dbf"} << "";
    QTest::newRow("link: the target folder itself is one")
        << QByteArray("c:\\kv\\data\\auta.dbf") << "Odkaz" << false << QStringList{"Odkaz=Data"} << "Data/auta.dbf";
    // A link is no reason for refusal in itself: this one ends in Data/Zaloha, still inside the
    // target, so the file lands there.
    QTest::newRow("link: inside the target folder") << QByteArray("c:\\kopie\\auta.dbf") << "Data" << true
                                                    << QStringList{"Data/kopie=Data/Zaloha"} << "Data/Zaloha/auta.dbf";
}

void TestCesty::restoreTarget()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, target);
    QFETCH(bool, fullPath);
    QFETCH(QStringList, links);
    QFETCH(QString, lands);
    // Splits at the first equals sign: "Data/ven=Venku" gives the link Data/ven and its
    // destination Venku.
    for (const QString& l : links)
        link(l.section('=', 0, 0), l.section('=', 1));
    const QString archive = path("z.bkv");
    // An ordinary file stands before the one under test. If names were checked one at a time while
    // writing, jiny.dbf would already be on the disk when the second name is refused, and the
    // snapshots would differ.
    QVERIFY(writeFile(archive, Builder()
                                   .header("Cesty", 7, 2)
                                   .file("c:\\kv\\data\\jiny.dbf", DosDatum::pack(QDateTime::currentDateTime()), "jiny")
                                   .file(stored, DosDatum::pack(QDateTime::currentDateTime()), "z archivu")
                                   .end()
                                   .bytes));
    // Taken once the links and the archive are in place, so a refused restore must leave exactly
    // this state.
    const auto before = snapshot(m_dir->path());
    // A target folder below the temporary one; "" restores relative to the temporary folder itself.
    const QString folder = target.isEmpty() ? m_dir->path() : path(target);

    TBackupFile b;
    b.setRestoreFullPath(fullPath);
    const bool ok = b.Restore(archive, folder);
    if (lands.isEmpty()) {
        QVERIFY(!ok);
        QCOMPARE(b.lastError(), 1);
        QVERIFY2(b.errorMessage().contains(QStringLiteral("mimo cílovou složku")), qPrintable(b.errorMessage()));
        QCOMPARE(snapshot(m_dir->path()), before); // outside untouched, and the other file not restored either
        QCOMPARE(readFile(path("Venku/tajne.dbf")), QByteArray("venku"));
        return;
    }
    QVERIFY2(ok, qPrintable(b.errorMessage()));
    QCOMPARE(readFile(path(lands)), QByteArray("z archivu"));
    QVERIFY(!QFile::exists(path("data"))); // no second folder beside Data
    QCOMPARE(readFile(path("Venku/tajne.dbf")), QByteArray("venku"));
}

void TestCesty::backupLeavesLinksOut()
{
    link("Data/tajne.dbf", "Venku/tajne.dbf");
    link("Data/Venku", "Venku");
    TBackupFile b;
    // The archive goes beside Data, not into it, so the pattern does not take in the archive being
    // written.
    QVERIFY(b.Backup({path("Data/* /s")}, path("z.bkv")));
    QStringList names;
    for (const Entry& e : parse(readFile(path("z.bkv"))).entries)
        names << QFileInfo(QString::fromLatin1(e.name)).fileName();
    // Following either link would add tajne.dbf here, once through the link to the file and once
    // through the link to its folder.
    QCOMPARE(names, QStringList{"ucty.dbf"});
    // Links are reported under their own paths, not their destinations. The order is compared too:
    // the folder link comes first.
    QCOMPARE(b.skippedLinks(), (QStringList{path("Data/Venku"), path("Data/tajne.dbf")}));
}

QTEST_GUILESS_MAIN(TestCesty)
#include "TestCesty.moc"
