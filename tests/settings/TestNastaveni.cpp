// The settings file: defaults, case, untouched neighbours, no cache, refused
// writes and key names that an INI line cannot hold as they are.
#include "Cp1250.h"
#include "Nastaveni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Nastaveni;

namespace {
// Keys of the kind a module declares for itself.
constexpr Klic kUctyDefault{"Ucty", "Default", ""};
constexpr Klic kUctyRazeni{"Ucty", "Razeni", ""};
constexpr Klic kRodinaRazeni{"Rodina", "Razeni", ""};
constexpr Klic kZarukyRazeni{"Zaruky", "Razeni", ""};
constexpr Klic kAutomobilRazeni{"Automobil", "Razeni", ""};
constexpr Klic kAutomobilUcet{"Automobil", "Ucet", ""};
constexpr Klic kAutomobilDefault{"Automobil", "Default", ""};
} // namespace

class TestNastaveni : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void defaultsWithoutAFile();
    void readsWhatWindowsWrote();
    void writeKeepsEverythingElse();
    void nothingIsCached();
    void refusedWriteNamesTheFile();
    void awkwardKeyNamesRoundTrip_data();
    void awkwardKeyNamesRoundTrip();
    void valuesStayOneLine();

private:
    QTemporaryDir m_dir;
    QString m_ini;
    void writeFile(const QByteArray& bytes)
    {
        QFile f(m_ini);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray readFile()
    {
        QFile f(m_ini);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

void TestNastaveni::init()
{
    m_ini = m_dir.filePath(QStringLiteral("KV2004.ini"));
    QFile::remove(m_ini);
    useFile(m_ini);
}

void TestNastaveni::defaultsWithoutAFile()
{
    QCOMPARE(cislo(Klic::Pomocnik), 0); // assistant hidden
    QCOMPARE(text(Klic::Pomocnik1), QString());
    QVERIFY(cislo(Klic::Nabidky) != 0);           // side panels slide
    QCOMPARE(text(kUctyDefault), QString());      // no account opened
    QCOMPARE(text(kRodinaRazeni), QString());
    QVERIFY(!QFile::exists(m_ini)); // reading creates nothing
}

void TestNastaveni::readsWhatWindowsWrote()
{
    // Another program's file: CRLF, other letter case, Windows-1250, a
    // number that is not a number, blanks around names and values.
    writeFile("[NASTAVENI]\r\npomocnik = 1\r\nNabidky=abc\r\n\r\n[automobil]\r\n"
              "1A2 3456=15320\r\nUcet=\"123/0800\"\r\nDefault=\xC8"
              "B 12\r\n");
    QCOMPARE(cislo(Klic::Pomocnik), 1);
    QVERIFY(cislo(Klic::Nabidky) != 0); // not a number: the default
    QCOMPARE(ctiText(QStringLiteral("Automobil"), QStringLiteral("1a2 3456"), QString()), QStringLiteral("15320"));
    QCOMPARE(text(kAutomobilUcet), QStringLiteral("123/0800"));
    QCOMPARE(text(kAutomobilDefault), QStringLiteral("ČB 12"));
    QCOMPARE(ctiText(QStringLiteral("Automobil"), QStringLiteral("1A2"), QStringLiteral("x")), QStringLiteral("x"));
}

void TestNastaveni::writeKeepsEverythingElse()
{
    writeFile("; poznámka\r\n[Nastaveni]\r\nPomocnik=1\r\nJiny=zustava\r\n[Rodina]\r\nRazeni=1\r\n");
    QVERIFY(nastav(Klic::Nabidky, 0));
    QVERIFY(nastav(kRodinaRazeni, QStringLiteral("2")));
    QVERIFY(nastav(kZarukyRazeni, QStringLiteral("3")));
    QCOMPARE(QString::fromUtf8(readFile()),
             QStringLiteral("; poznámka\r\n[Nastaveni]\r\nPomocnik=1\r\nJiny=zustava\r\nNabidky=0\r\n"
                            "[Rodina]\r\nRazeni=2\r\n\r\n[Zaruky]\r\nRazeni=3\r\n"));
    QCOMPARE(cislo(Klic::Pomocnik), 1);
    QCOMPARE(cislo(Klic::Nabidky), 0);
    // Our own UTF-8 file reads back with its diacritics.
    QVERIFY(nastav(kUctyDefault, QStringLiteral("Účet ř")));
    QCOMPARE(text(kUctyDefault), QStringLiteral("Účet ř"));
}

void TestNastaveni::nothingIsCached()
{
    QVERIFY(nastav(kUctyRazeni, QStringLiteral("2")));
    writeFile("[Ucty]\nRazeni=3\n");
    QCOMPARE(text(kUctyRazeni), QStringLiteral("3"));
    QFile::remove(m_ini);
    QCOMPARE(text(kUctyRazeni), QString());
}

void TestNastaveni::refusedWriteNamesTheFile()
{
    // A folder in the way cannot be written, even by root.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked.ini"));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("blocked.ini/x")));
    useFile(blocked);
    DataError e;
    QVERIFY(!nastav(Klic::Kontrola, 0, &e));
    // Czech, naming the file, the system's reason and the way out.
    QVERIFY2(e.message.startsWith(QStringLiteral("Nastavení nelze uložit do souboru „%1“ (").arg(blocked)),
             qPrintable(e.message));
    QVERIFY2(e.message.contains(QStringLiteral("smíte zapisovat")), qPrintable(e.message));
    QCOMPARE(cislo(Klic::Pomocnik), 0);
}

void TestNastaveni::awkwardKeyNamesRoundTrip_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("equals sign") << "A=B 12";
    QTest::newRow("brackets") << "[AB] 12";
    QTest::newRow("line break") << "AB\n[Nastaveni]\nPomocnik";
    QTest::newRow("percent") << "AB%3D";
    QTest::newRow("leading semicolon") << ";AB";
    QTest::newRow("blanks at the ends") << " AB 1 ";
    QTest::newRow("Czech letters") << "ŘŽ 1234";
}

void TestNastaveni::awkwardKeyNamesRoundTrip()
{
    QFETCH(QString, key);
    writeFile("[Nastaveni]\r\nPomocnik=1\r\n[Automobil]\r\nRazeni=4\r\n");
    QVERIFY(zapisText(QStringLiteral("Automobil"), key, QStringLiteral("777")));
    QCOMPARE(ctiText(QStringLiteral("Automobil"), key, QString()), QStringLiteral("777"));
    // Nothing else moved: no new section, no other key changed.
    QCOMPARE(cislo(Klic::Pomocnik), 1);
    QCOMPARE(text(kAutomobilRazeni), QStringLiteral("4"));
    QCOMPARE(readFile().count("\r\n"), 5);
    QCOMPARE(dekodujKlic(zakodujKlic(key)), key);
}

void TestNastaveni::valuesStayOneLine()
{
    QVERIFY(
        zapisText(QStringLiteral("Ucty"), QStringLiteral("Default"), QStringLiteral("12\r\n[Nastaveni]\nPomocnik=1")));
    QCOMPARE(cislo(Klic::Pomocnik), 0);
    QCOMPARE(text(kUctyDefault), QStringLiteral("12  [Nastaveni] Pomocnik=1"));
    // Values read back with at most 2047 characters.
    QVERIFY(nastav(kUctyDefault, QString(3000, QLatin1Char('x'))));
    QCOMPARE(text(kUctyDefault).size(), 2047);
}

QTEST_GUILESS_MAIN(TestNastaveni)
#include "TestNastaveni.moc"
