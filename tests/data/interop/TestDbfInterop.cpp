// Our tables and shapelib's (dbfdump, dbfcreate, dbfadd) read each other's
// values: Windows-1250 text, dates, amounts with two and four decimals, empties.
#include "Dataset.h"
#include "DbfTable.h"
#include "Katalog.h"
#include "EnergieData.h"
#include "PenezenkaData.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One record as dbfdump shows it: field name -> value, padding kept.
using DumpRecord = QMap<QByteArray, QString>;

// glibc's iconv does the Windows-1250 conversions, so a fault in our own code
// page table cannot hide behind the same table on both sides.
QByteArray runShell(const QString& command)
{
    QProcess p;
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(command), p.readAllStandardError().constData());
        return {};
    }
    return p.readAllStandardOutput();
}

// dbfdump -m (numbers as shapelib reads them) or -m -r (bytes as stored), text as UTF-8.
QList<DumpRecord> dbfdump(const QString& path, bool raw)
{
    const QByteArray out = runShell(QStringLiteral("dbfdump -m %1 '%2' | iconv -f CP1250 -t UTF-8")
                                        .arg(raw ? QStringLiteral("-r") : QString(), path));
    QList<DumpRecord> records;
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith("Record: ")) {
            records.append(DumpRecord());
            continue;
        }
        const qsizetype colon = line.indexOf(": ");
        if (colon > 0 && !records.isEmpty())
            records.last().insert(line.left(colon), QString::fromUtf8(line.mid(colon + 2)));
    }
    return records;
}

QString rightTrimmed(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// A sh word that expands to the Windows-1250 bytes of text: the UTF-8 bytes go
// through printf as octal escapes (no quoting trouble, no leading "-" read as
// an option) and then through iconv.
QString cp1250Word(const QString& text)
{
    QString esc;
    for (char c : text.toUtf8())
        esc += QStringLiteral("\\%1").arg(static_cast<unsigned char>(c), 3, 8, QLatin1Char('0'));
    return QStringLiteral("\"$(printf '%1' | iconv -f UTF-8 -t CP1250)\"").arg(esc);
}

struct Penize
{
    QDate datum;
    QString popis;
    QVariant castka; // as typed; null = empty
    QString osoba;
};

// Texts that show a wrong code page, a cut, or a lost empty.
const QList<Penize> kPenize = {
    {QDate(2004, 2, 29), QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy"), QStringLiteral("-1250,5"),
     QStringLiteral("Čeněk")},
    {QDate(1999, 12, 31), QStringLiteral("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ áčďéěíňóřšťúůýž äöüß"), QStringLiteral("32000"),
     QStringLiteral("Žofie")},
    {QDate(2010, 1, 1), QStringLiteral("Přesně padesát znaků: ščřžýáíéúů ŠČŘŽÝÁÍÉÚŮ 123456"),
     QStringLiteral("999999999999,99"), QStringLiteral("Ťuk, \"uvozovky\" a 'apostrofy'")},
    {QDate(1990, 6, 15), QStringLiteral("nula"), QStringLiteral("0"), QString()},
    {QDate(), QStringLiteral("bez data a bez částky"), QVariant(), QStringLiteral("Ďáblice")},
    {QDate(2023, 11, 30), QString(), QStringLiteral("-0,01"), QStringLiteral("Ěšek – s pomlčkou")},
};

} // namespace

class TestDbfInterop : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void ourWalletReadByDbfdump();
    void ourDecimalsReadByDbfdump_data();
    void ourDecimalsReadByDbfdump();
    void shapelibTableReadByUs();

private:
    QTemporaryDir m_dir;
};

void TestDbfInterop::initTestCase()
{
    for (const char* tool : {"dbfdump", "dbfcreate", "dbfadd"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 (shapelib) is not installed").arg(QLatin1String(tool))));
    QVERIFY(m_dir.isValid());
}

void TestDbfInterop::ourWalletReadByDbfdump()
{
    const QString folder = m_dir.filePath(QStringLiteral("penezenka"));
    QVERIFY(QDir().mkpath(folder));
    DataError e;
    QVERIFY2(DbfTable::create(QDir(folder).filePath(Penezenka::kSoubor), Penezenka::pole(), &e), qPrintable(e.message));
    Dataset p(QStringLiteral("P"), Penezenka::kSoubor);
    p.setFolder(folder);
    QVERIFY2(p.open(&e), qPrintable(e.message));
    for (const Penize& z : kPenize) {
        QVERIFY(p.append(&e));
        QVERIFY2(p.setValue("DATUM", z.datum, &e) && p.setValue("POPIS", z.popis, &e) &&
                     (z.castka.isNull() ? p.clear("CASTKA", &e)
                                        : p.setCastka("CASTKA", *Castka::cti(z.castka.toString()), &e)) &&
                     p.setValue("OSOBA", z.osoba, &e) && p.post(&e),
                 qPrintable(e.message));
    }
    // A deleted record is still in the file; dbfdump shows it, we skip it.
    p.last();
    QVERIFY(p.remove(&e));
    p.close();

    const QString path = QDir(folder).filePath(Penezenka::kSoubor);
    const QList<DumpRecord> shown = dbfdump(path, false);
    const QList<DumpRecord> raw = dbfdump(path, true);
    QCOMPARE(shown.size(), kPenize.size());
    QCOMPARE(raw.size(), kPenize.size());
    for (int i = 0; i < kPenize.size(); ++i) {
        const Penize& z = kPenize[i];
        const QString row = QStringLiteral("record %1").arg(i);
        // Texts: the bytes dbfdump prints, read as Windows-1250.
        QCOMPARE(rightTrimmed(raw[i].value("POPIS")), z.popis);
        QCOMPARE(rightTrimmed(raw[i].value("OSOBA")), z.osoba);
        QVERIFY2(rightTrimmed(raw[i].value("POZNAMKA")).isEmpty(), qPrintable(row));
        // Dates: stored as YYYYMMDD, an empty one as blanks.
        const QString datum = raw[i].value("DATUM").trimmed();
        QCOMPARE(datum.isEmpty() ? QDate() : QDate::fromString(datum, QStringLiteral("yyyyMMdd")), z.datum);
        // Amounts: the number shapelib reads, printed with the field's decimals.
        const QString castka = shown[i].value("CASTKA").trimmed();
        if (z.castka.isNull()) {
            QCOMPARE(castka, QStringLiteral("(NULL)"));
        } else {
            // shapelib reads a double and prints it with the field's two decimals.
            const double expected = z.castka.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            QCOMPARE(castka, QString::number(expected, 'f', 2));
        }
    }
}

void TestDbfInterop::ourDecimalsReadByDbfdump_data()
{
    // Energy prices and readings keep four and three decimals.
    QTest::addColumn<QString>("spotreba");
    QTest::addColumn<QString>("cena");
    QTest::addColumn<QString>("shownSpotreba");
    QTest::addColumn<QString>("shownCena");
    QTest::newRow("four decimals") << "1234,567"
                                   << "4,5678" << QStringLiteral("1234.567") << QStringLiteral("4.5678");
    QTest::newRow("smallest steps") << "0,001"
                                    << "0,0001" << QStringLiteral("0.001") << QStringLiteral("0.0001");
    QTest::newRow("negative, small") << "-0,125"
                                     << "-0,0001" << QStringLiteral("-0.125") << QStringLiteral("-0.0001");
    QTest::newRow("widest fitting") << "99999999999,999"
                                    << "9999999999,9999" << QStringLiteral("99999999999.999")
                                    << QStringLiteral("9999999999.9999");
}

void TestDbfInterop::ourDecimalsReadByDbfdump()
{
    QFETCH(QString, spotreba);
    QFETCH(QString, cena);
    QFETCH(QString, shownSpotreba);
    QFETCH(QString, shownCena);
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    DataError e;
    QVERIFY(DbfTable::create(QDir(folder).filePath(Energie::kSoubor), Energie::pole(), &e));
    Dataset d(QStringLiteral("E"), Energie::kSoubor);
    d.setFolder(folder);
    QVERIFY(d.open(&e));
    QVERIFY2(d.append(&e) && d.setValue("ENERGIE", QStringLiteral("Elektřina – nízký tarif"), &e) &&
                 d.setCastka("SPOTREBA", *Castka::cti(spotreba), &e) && d.setCastka("CENA", *Castka::cti(cena), &e) &&
                 d.setValue("DATUM", QDate(2004, 7, 1), &e) && d.post(&e),
             qPrintable(e.message));
    d.close();

    const QList<DumpRecord> shown = dbfdump(QDir(folder).filePath(Energie::kSoubor), false);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].value("SPOTREBA").trimmed(), shownSpotreba);
    QCOMPARE(shown[0].value("CENA").trimmed(), shownCena);
    QCOMPARE(rightTrimmed(shown[0].value("ENERGIE")), QStringLiteral("Elektřina – nízký tarif"));
    QCOMPARE(shown[0].value("PEVNA").trimmed(), QStringLiteral("(NULL)"));
}

void TestDbfInterop::shapelibTableReadByUs()
{
    // dbfcreate makes only text and number fields, so dates are checked the other way only.
    const QString folder = m_dir.filePath(QStringLiteral("shapelib"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("ucet.dbf"));
    runShell(
        QStringLiteral("dbfcreate '%1' -s POPIS 50 -n CASTKA 15 2 -n CENA 15 4 -n KUSY 5 0 -s OSOBA 50").arg(path));
    QVERIFY(QFile::exists(path));
    struct Row
    {
        QString popis;
        QString castka, cena, kusy; // as typed on dbfadd's command line; "" = empty
        QString osoba;
        QString ourCastka, ourCena; // as we show them
    };
    const QList<Row> rows = {
        {QStringLiteral("Příliš žluťoučký kůň"), "-1250.5", "4.5678", "3", QStringLiteral("Čeněk"), "-1250,5",
         "4,5678"},
        {QStringLiteral("ŠČŘŽÝÁÍÉ ťďň – €"), "0.01", "-0.0001", "0", QStringLiteral("Ďáblice"), "0,01", "-0,0001"},
        {QStringLiteral("prázdná čísla"), "", "", "", QString(), "0", "0"},
        {QStringLiteral("Přesně padesát znaků: ščřžýáíéúů ŠČŘŽÝÁÍÉÚŮ 123456"), "999999999999.99", "12345678.1234",
         "99999", QStringLiteral("x"), "999999999999,99", "12345678,1234"},
    };
    for (const Row& r : rows) {
        QString cmd = QStringLiteral("dbfadd '%1'").arg(path);
        for (const QString& v : {r.popis, r.castka, r.cena, r.kusy, r.osoba})
            cmd += QLatin1Char(' ') + cp1250Word(v);
        QVERIFY(!runShell(cmd + QStringLiteral(" && echo ok")).isEmpty());
    }

    // Read through a dataset, as a page would.
    Dataset u(QStringLiteral("U"), QStringLiteral("UCET.DBF")); // the name in another case
    u.setFolder(folder);
    DataError e;
    QVERIFY2(u.open(&e), qPrintable(e.message));
    QCOMPARE(u.recordCount(), rows.size());
    u.first();
    for (int i = 0; i < rows.size(); ++i, u.next()) {
        const Row& r = rows[i];
        QCOMPARE(u.text("POPIS"), r.popis);
        QCOMPARE(u.text("OSOBA"), r.osoba);
        QCOMPARE(u.isNull("CASTKA"), r.castka.isEmpty());
        QCOMPARE(u.isNull("CENA"), r.cena.isEmpty());
        QCOMPARE(u.isNull("KUSY"), r.kusy.isEmpty());
        QCOMPARE(u.castka("CASTKA").text(), r.ourCastka);
        QCOMPARE(u.castka("CENA").text(), r.ourCena);
        QCOMPARE(u.integer("KUSY"), r.kusy.isEmpty() ? 0 : r.kusy.toLongLong());
    }

    // Our append to shapelib's file: dbfdump still reads every record.
    QVERIFY2(u.append(&e) && u.setValue("POPIS", QStringLiteral("Přidáno námi")) &&
                 u.setCastka("CASTKA", *Castka::cti(QStringLiteral("-7,25"))) &&
                 u.setCastka("CENA", *Castka::cti(QStringLiteral("0,1234"))) && u.setInteger("KUSY", 12) && u.post(&e),
             qPrintable(e.message));
    u.close();
    const QList<DumpRecord> shown = dbfdump(path, false);
    QCOMPARE(shown.size(), rows.size() + 1);
    QCOMPARE(rightTrimmed(shown.last().value("POPIS")), QStringLiteral("Přidáno námi"));
    QCOMPARE(shown.last().value("CASTKA").trimmed(), QStringLiteral("-7.25"));
    QCOMPARE(shown.last().value("CENA").trimmed(), QStringLiteral("0.1234"));
    QCOMPARE(shown.last().value("KUSY").trimmed(), QStringLiteral("12"));
    QCOMPARE(rightTrimmed(shown[0].value("POPIS")), rows[0].popis);
}

QTEST_GUILESS_MAIN(TestDbfInterop)
#include "TestDbfInterop.moc"
