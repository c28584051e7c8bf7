/*
 * Checks the shipped manual as a set of linked HTML files. initTestCase registers the modules and
 * reads the *.htm pages into m_obsah, which the page, link and reachability tests use instead of
 * reading the files again. odkazy and kotvy pull links and anchors out of that text with regular
 * expressions. On top of them one test resolves each link to a file and an anchor, and another
 * walks from the contents page to find pages nobody links to. The last test compares the topic
 * table in ManualObsah with fixed counts and entries.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

#include "ManualObsah.h"
#include "Spusteni.h"

// The manual we ship: every page the panel opens is there, every link and
// picture inside it leads to a file of the manual, and every page can be
// reached from the contents page.
class TestManual : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void strankyPanelu_data();
    void strankyPanelu();
    void odkazyVedouNaSoubory();
    void vseJeDosazitelneZObsahu();
    void tabulkaPanelu();

private:
    struct Odkaz
    {
        QString soubor; // relative to the manual folder, empty for the same page
        // The part after the number sign, without the sign itself; empty when the link names a
        // whole page.
        QString kotva;
    };
    // Links that cannot belong to the manual are not returned but described in chyby, so the
    // caller decides whether they fail the test.
    QList<Odkaz> odkazy(const QString& stranka, QStringList* chyby) const;
    QSet<QString> kotvy(const QString& stranka) const;

    // KV_MANUAL_DIR is a macro that has to expand to a string literal.
    QDir m_manual{QStringLiteral(KV_MANUAL_DIR)};
    // Keyed by bare file name, such as u13.htm, the same form in which links and topics name a
    // page. Filled once and only read afterwards.
    QHash<QString, QString> m_obsah; // page -> text
};

// A failed check here makes QtTest skip the test functions, so none of them runs on a half-filled
// m_obsah.
void TestManual::initTestCase()
{
    // Each module declares its own pages; the program's modules are registered as at start-up.
    QCOMPARE(Spusteni::nastavModuly(), QString());
    QVERIFY(m_manual.exists());
    for (const QString& s : m_manual.entryList({QStringLiteral("*.htm")}, QDir::Files)) {
        QFile f(m_manual.filePath(s));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bajty = f.readAll();
        // A decoder object is used because it remembers invalid sequences; QString::fromUtf8 would
        // quietly put replacement characters in their place.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bajty);
        QVERIFY2(!utf8.hasError(), qPrintable(s + QStringLiteral(": not UTF-8")));
        // The viewer decodes by the page's own declaration.
        QVERIFY2(text.contains(QStringLiteral("<meta charset=\"utf-8\">"), Qt::CaseInsensitive), qPrintable(s));
        m_obsah.insert(s, text);
    }
}

// QtTest calls this after initTestCase, so the modules are already registered and moduly() can
// list them. The rows are the contents page, then each module's start page followed by its topics.
void TestManual::strankyPanelu_data()
{
    QTest::addColumn<QString>("stranka");
    QTest::newRow(qPrintable(ManualObsah::kObsah)) << ManualObsah::kObsah;
    for (StrankaId m : ManualObsah::moduly()) {
        const QString start = ManualObsah::startovniStranka(m);
        QTest::newRow(qPrintable(start)) << start;
        for (const ManualObsah::Tema& t : ManualObsah::temata(m))
            QTest::newRow(qPrintable(start + QLatin1Char(' ') + t.stranka)) << t.stranka;
    }
}

void TestManual::strankyPanelu()
{
    QFETCH(QString, stranka);
    QVERIFY2(m_obsah.contains(stranka), qPrintable(stranka + QStringLiteral(" is missing")));
    // A page names its topic in its title.
    QVERIFY2(m_obsah.value(stranka).contains(QRegularExpression(QStringLiteral("<title>[^<]+</title>"))),
             qPrintable(stranka));
}

// Web and mail addresses are skipped. For the rest, "u1.htm#x" gives soubor "u1.htm" and kotva
// "x", while "#x" gives an empty soubor and kotva "x". A page that is not in m_obsah has empty
// text and so yields no links.
QList<TestManual::Odkaz> TestManual::odkazy(const QString& stranka, QStringList* chyby) const
{
    // Matches double-quoted values only; the first capture is the value without its quotes.
    static const QRegularExpression vzor(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    QList<Odkaz> seznam;
    for (const QRegularExpressionMatch& m : vzor.globalMatch(m_obsah.value(stranka))) {
        const QString cil = m.captured(1);
        if (cil.startsWith(QLatin1String("http://")) || cil.startsWith(QLatin1String("https://")) ||
            cil.startsWith(QLatin1String("mailto:")))
            continue;
        const QString soubor = cil.section(QLatin1Char('#'), 0, 0);
        const QString kotva = cil.section(QLatin1Char('#'), 1);
        // Cleaned before the check so that a detour shows itself: "a/../../x" becomes "../x" and
        // is reported, while "a/../u1.htm" becomes "u1.htm" and passes.
        const QString cesta = QDir::cleanPath(soubor);
        if (cil.isEmpty() || cesta.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(cesta) ||
            cil.contains(QLatin1Char('\\'))) {
            chyby->append(stranka + QStringLiteral(": ") + cil + QStringLiteral(" leads out of the manual"));
            continue;
        }
        seznam.append({soubor.isEmpty() ? QString() : cesta, kotva});
    }
    return seznam;
}

QSet<QString> TestManual::kotvy(const QString& stranka) const
{
    // The word boundary keeps longer attribute names out, so nickname="x" is not taken for an
    // anchor.
    static const QRegularExpression vzor(QStringLiteral("\\b(?:id|name)\\s*=\\s*\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    QSet<QString> seznam;
    for (const QRegularExpressionMatch& m : vzor.globalMatch(m_obsah.value(stranka)))
        seznam.insert(m.captured(1));
    return seznam;
}

// Problems are gathered over the whole manual and reported together, so one run lists them all.
void TestManual::odkazyVedouNaSoubory()
{
    QStringList chyby;
    int pocet = 0;
    for (auto it = m_obsah.cbegin(); it != m_obsah.cend(); ++it) {
        for (const Odkaz& o : odkazy(it.key(), &chyby)) {
            ++pocet;
            // A link such as "#x" found on u1.htm is looked up in u1.htm itself.
            const QString cil = o.soubor.isEmpty() ? it.key() : o.soubor;
            if (!QFileInfo(m_manual.filePath(cil)).isFile()) {
                chyby << it.key() + QStringLiteral(": missing ") + cil;
                // Without the file there are no anchors to look for, so one missing page gives one
                // message for the link, not two.
                continue;
            }
            if (!o.kotva.isEmpty() && !kotvy(cil).contains(o.kotva))
                chyby << it.key() + QStringLiteral(": no anchor ") + cil + QLatin1Char('#') + o.kotva;
        }
    }
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
    QVERIFY(pocet > m_obsah.size()); // every page links somewhere
}

// A breadth-first walk from the contents page. What remains in m_obsah but not in videne is a page
// the reader could not reach by clicking.
void TestManual::vseJeDosazitelneZObsahu()
{
    QSet<QString> videne{ManualObsah::kObsah};
    QStringList fronta{ManualObsah::kObsah};
    QStringList chyby;
    while (!fronta.isEmpty()) {
        const QString s = fronta.takeFirst();
        for (const Odkaz& o : odkazy(s, &chyby)) {
            // Pictures and same-page links, whose soubor is empty, do not end in .htm and are
            // passed over.
            if (o.soubor.endsWith(QLatin1String(".htm")) && !videne.contains(o.soubor)) {
                // Marked when queued, not when read, so pages that link to each other enter the
                // queue once and the loop ends.
                videne.insert(o.soubor);
                fronta.append(o.soubor);
            }
        }
    }
    QStringList sirotci;
    for (const QString& s : m_obsah.keys()) {
        if (!videne.contains(s))
            sirotci << s;
    }
    QVERIFY2(sirotci.isEmpty(), qPrintable(sirotci.join(QLatin1Char(' '))));
}

void TestManual::tabulkaPanelu()
{
    // The lists as the panel shows them: counts, the first and last entries, and the
    // account and car lists that open with their register topics.
    QCOMPARE(ManualObsah::moduly().size(), 6);
    QCOMPARE(ManualObsah::temata(QStringLiteral("Energie")).size(), 10);
    QCOMPARE(ManualObsah::temata(QStringLiteral("Zaruky")).size(), 9);
    QCOMPARE(ManualObsah::temata(QStringLiteral("Rodina")).size(), 8);
    QCOMPARE(ManualObsah::temata(QStringLiteral("Auta")).size(), 15);
    QCOMPARE(ManualObsah::temata(QStringLiteral("Penezenka")).size(), 11);
    QCOMPARE(ManualObsah::temata(QStringLiteral("Ucty")).size(), 15);
    // The list does not follow the page numbers: it opens with u13, u14, u12 and u1, yet u15 still
    // closes it.
    QCOMPARE(ManualObsah::temata(QStringLiteral("Ucty")).last().stranka, QStringLiteral("u15.htm"));
    const QList<ManualObsah::Tema> ucty = ManualObsah::temata(QStringLiteral("Ucty"));
    QCOMPARE(ucty[0].nazev, QStringLiteral("Přidání / odebrání účtu"));
    QCOMPARE(ucty[0].stranka, QStringLiteral("u13.htm"));
    QCOMPARE(ucty[1].stranka, QStringLiteral("u14.htm"));
    QCOMPARE(ucty[2].stranka, QStringLiteral("u12.htm"));
    QCOMPARE(ucty[3].stranka, QStringLiteral("u1.htm"));
    const QList<ManualObsah::Tema> auta = ManualObsah::temata(QStringLiteral("Auta"));
    QCOMPARE(auta[0].stranka, QStringLiteral("a14.htm"));
    QCOMPARE(auta[1].stranka, QStringLiteral("a15.htm"));
    QCOMPARE(auta[2].nazev, QStringLiteral("Výběr auta"));
    QCOMPARE(auta[2].stranka, QStringLiteral("a13.htm"));
    QCOMPARE(ManualObsah::temata(QStringLiteral("Energie")).last().stranka, QStringLiteral("e10.htm"));
    QCOMPARE(ManualObsah::startovniStranka(QStringLiteral("Penezenka")), QStringLiteral("index_p.htm"));
}

// Only files and text are handled, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(TestManual)
#include "TestManual.moc"
