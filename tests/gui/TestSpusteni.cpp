/*
 * Starts the program in a fresh temporary folder for each test and checks what exists right after
 * the start and what is made only on request. Spusteny does the start, taking a folder or an
 * Umisteni and, where a test needs it, the settings text or a callback for each creation step. The
 * Okna registry and the main window's pages are then queried, and lookups that create are kept
 * apart from lookups that only report what exists. Two data-driven tests feed different KV2004.ini
 * contents into the start and compare the animation steps and the helper button that result.
 */
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QDir>

#include "HlavniPanel.h"
#include "ManualPanel.h"
#include "Modul.h"
#include "ModulovaStranka.h"
#include "SkupinaPanel.h"
#include "Pomocnik.h"
#include "Spusteny.h"
#include "TLidiDialog.h"
#include "ZpravySkript.h"
#include "Cile.h"

// The start-up: the main window and the login at once, every other window
// once on its first use, with the splash following.
class TestSpusteni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void poradiOkenAKrokyUkazatele();
    void kazdeOknoJednouSeSvymTitulkem();
    void osobyAzNaPozadani();
    void novaSlozkaDostaneTabulky();
    void instalaceCteSdilenouSlozku();
    // QTest pairs the slots by name: the one ending in _data fills the table, then its partner
    // runs once for each row.
    void animaceSkupinZeSouboru_data();
    void animaceSkupinZeSouboru();
    void tlacitkoPomocnika_data();
    void tlacitkoPomocnika();
};

namespace {

// One creation step, either expected or recorded: the class being made and what the splash showed
// at that moment.
struct Krok
{
    QString trida;
    int pozice;
    QString text;
};

// Page ids as the main window's stranka() takes them. Two tests also rely on this list to reach
// the groups and windows of each module, so a new module page belongs here too.
const QStringList kModuly{QStringLiteral("Rodina"), QStringLiteral("Ucty"),   QStringLiteral("Penezenka"),
                          QStringLiteral("Auta"),   QStringLiteral("Zaruky"), QStringLiteral("Energie")};

} // namespace

void TestSpusteni::poradiOkenAKrokyUkazatele()
{
    // Before the login only the data module, the main window and the login
    // are made; the splash advances once for each of the first two.
    const QList<Krok> ocekavane{{QStringLiteral("TDataModule1"), 1, QStringLiteral("Inicializuji databáze")},
                                {QStringLiteral("THlavniDialog"), 2, QStringLiteral("Inicializuji databáze")},
                                {QStringLiteral("TPrihlaseniDialog"), 2, QStringLiteral("Inicializuji databáze")}};
    // Declared before the program, so it is destroyed after it and the folder outlasts the running
    // program.
    QTemporaryDir dir;
    QList<Krok> videne;
    // The callback runs during construction, so the list it fills must already exist. Position and
    // text are copied at each step because the splash object itself moves on.
    Spusteny program(dir.path(), {}, [&](const QString& trida, const Splash& splash) {
        videne.append({trida, splash.pozice(), splash.text()});
    });
    // The login adds no step of its own: the positions run 1, 2, 2, so the splash is full as soon
    // as the main window is counted.
    QCOMPARE(program.splash->maximum(), 2);
    QCOMPARE(program.splash->pozice(), 2);
    // Sizes are compared first, because the loop indexes both lists and a missing step would read
    // past the end.
    QCOMPARE(videne.size(), ocekavane.size());
    for (int i = 0; i < ocekavane.size(); ++i) {
        QCOMPARE(videne[i].trida, ocekavane[i].trida);
        QCOMPARE(videne[i].pozice, ocekavane[i].pozice);
        QCOMPARE(videne[i].text, ocekavane[i].text);
    }
    // Three steps were recorded but two windows are counted: the data module is not among the
    // windows of the registry.
    QCOMPARE(Okna::vsechna().size(), 2);
    // existujiciStranka() only reports a page, whereas stranka() would build it and spoil the
    // check.
    for (const QString& id : kModuly)
        QVERIFY2(!program.hlavni()->existujiciStranka(id), qPrintable(id));
}

void TestSpusteni::kazdeOknoJednouSeSvymTitulkem()
{
    QTemporaryDir dir;
    Spusteny program(dir.path());
    // Every other window of the program is registered and made on its first request, once.
    const QStringList tridy = Okna::tovarny();
    QCOMPARE(tridy.size(), 58);
    // A set drops duplicates, so equal sizes prove that no class is registered twice.
    QCOMPARE(QSet<QString>(tridy.begin(), tridy.end()).size(), tridy.size());
    QVERIFY(!tridy.contains(QStringLiteral("THlavniDialog")));
    QVERIFY(!tridy.contains(QStringLiteral("TPrihlaseniDialog")));
    QStringList sestavy;
    // Collects the report classes from the module descriptions; they decide below which windows
    // must have no parent.
    for (const Modul* m : Moduly::vsechny()) {
        for (const OknoModulu& o : m->sestavy)
            sestavy << QString::fromLatin1(o.trida);
    }
    QCOMPARE(sestavy.size(), 6);
    for (const QString& trida : tridy) {
        const QByteArray jmeno = trida.toLatin1();
        // The first lookup by name creates the window. The lookups that follow, by meta-object and
        // again by name, must return the same pointer, which shows that nothing is made a second
        // time.
        QWidget* w = Okna::najdi(jmeno.constData());
        QVERIFY2(w, qPrintable(trida));
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), trida);
        QCOMPARE(Okna::najdi(w->metaObject()), w);
        QCOMPARE(Okna::najdi(jmeno.constData()), w);
        QVERIFY2(!w->windowTitle().isEmpty(), qPrintable(trida));
        QVERIFY2(!w->isVisible(), qPrintable(trida)); // made, not shown
        // Report layouts are windows of their own; every dialog belongs to the main window.
        const bool sestava = sestavy.contains(trida);
        QCOMPARE(w->parentWidget(), sestava ? nullptr : static_cast<QWidget*>(program.hlavni()));
    }
    const QList<QWidget*> okna = Okna::vsechna();
    // The 58 windows made on request plus the main window and the login. A window added to the
    // program changes both this number and the 58 above.
    QCOMPARE(okna.size(), 60);
    QSet<QString> videne;
    for (QWidget* w : okna) {
        const QString trida = QString::fromLatin1(w->metaObject()->className());
        QVERIFY2(!videne.contains(trida), qPrintable(trida));
        videne.insert(trida);
    }
    QCOMPARE(Okna::hlavni(), program.hlavni());
    QCOMPARE(program.hlavni()->windowTitle(), QStringLiteral("Kvelbor 2004"));
    QCOMPARE(Okna::najdi(&THlavniDialog::staticMetaObject)->parentWidget(), nullptr);
    QCOMPARE(Okna::data(), program.data());
    // A page is built on the first request, once, under the main window.
    for (const QString& id : kModuly) {
        ModulovaStranka* s = program.hlavni()->stranka(id);
        QVERIFY2(s, qPrintable(id));
        QCOMPARE(s->popis().id, id);
        QCOMPARE(program.hlavni()->stranka(id), s);
        QCOMPARE(program.hlavni()->existujiciStranka(id), s);
        // The main window has not been shown, so isVisible() would be false for any page.
        // isVisibleTo() tells whether the page would appear once its window is shown.
        QVERIFY(!s->isVisibleTo(program.hlavni()));
    }
    // An unknown id gives a null pointer, not a new page.
    QVERIFY(!program.hlavni()->stranka(QStringLiteral("Nic")));
}

void TestSpusteni::osobyAzNaPozadani()
{
    // The other modules' dialogs reach the person picker only through the
    // services; it is made when first asked for.
    QTemporaryDir dir;
    Spusteny program(dir.path());
    QVERIFY(program.start.sluzby->osoby);
    // existujici() looks without creating; dej() or najdi() here would make the picker and defeat
    // the test.
    QVERIFY(!Okna::existujici(&TLidiDialog::staticMetaObject));
    auto* volajici = Okna::najdi("TPenezenkaNDialog");
    QVERIFY(volajici);
    // Nobody is picked in this test, so the callback that would receive the name does nothing.
    program.start.sluzby->osoby->vyber(volajici, [](const QString&) {});
    auto* lide = qobject_cast<TLidiDialog*>(Okna::existujici(&TLidiDialog::staticMetaObject));
    QVERIFY(lide);
    QVERIFY(lide->isVisible());
    lide->hide();
    program.start.sluzby->osoby->vyber(volajici, [](const QString&) {});
    // The second request must reuse the first dialog, so the pointer has to be unchanged.
    QCOMPARE(Okna::dej<TLidiDialog>(), lide);
    lide->hide();
}

void TestSpusteni::novaSlozkaDostaneTabulky()
{
    QTemporaryDir dir;
    Spusteny program(dir.path());
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("Data/rodina.dbf"))));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("Data/Zaloha/ucet.dbf"))));
    QCOMPARE(Nastaveni::file(), dir.filePath(QStringLiteral("KV2004.ini")));
    program.hlavni()->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.hlavni()));
    // Once the main window is exposed the splash may be already destroyed or merely hidden; both
    // are accepted.
    QVERIFY(program.splash.isNull() || !program.splash->isVisible());
    QCOMPARE(program.hlavni()->domov()->pocet(HlavniPanel::VlevoNahore), QStringLiteral("0"));
}

void TestSpusteni::instalaceCteSdilenouSlozku()
{
    // Installed: tables and settings in the user's folder, the manual, the
    // characters and the templates from share/kvelbor, which stays untouched.
    QTemporaryDir uzivatel, sdilena;
    const QDir s(sdilena.path());
    QVERIFY(s.mkpath(QStringLiteral("Manual")) && s.mkpath(QStringLiteral("Pomocnik")) &&
            s.mkpath(QStringLiteral("Sablony")));
    DataError e;
    // The shared folder gets one real template, a logbook table, so the copy made at the start can
    // be told from a table the program makes itself.
    QVERIFY2(DbfTable::create(s.filePath(QStringLiteral("Sablony/auto.dbf")), Cile::poleKnihyJizd(), &e),
             qPrintable(e.message));
    // Listed before the start, to be compared with the same folder afterwards.
    const QStringList predtim = QDir(s.filePath(QStringLiteral("Sablony"))).entryList(QDir::Files);

    Spusteny program(Umisteni{uzivatel.path(), sdilena.path(), false});
    QVERIFY(program.hlavni());
    QCOMPARE(Nastaveni::file(), uzivatel.filePath(QStringLiteral("KV2004.ini")));
    QCOMPARE(program.data()->dataFolder(), uzivatel.filePath(QStringLiteral("Data")));
    QVERIFY(QFileInfo::exists(uzivatel.filePath(QStringLiteral("Data/uzivatele.DBF"))));
    QCOMPARE(program.hlavni()->manual()->slozka(), s.filePath(QStringLiteral("Manual")));
    QCOMPARE(program.hlavni()->pomocnik()->slozka(), s.filePath(QStringLiteral("Pomocnik")));
    // Compared byte for byte, so a freshly created table with other contents would not pass for
    // the supplied template.
    QFile dodana(s.filePath(QStringLiteral("Sablony/auto.dbf"))),
        kopie(uzivatel.filePath(QStringLiteral("Data/Zaloha/auto.dbf")));
    QVERIFY(dodana.open(QIODevice::ReadOnly) && kopie.open(QIODevice::ReadOnly));
    QCOMPARE(kopie.readAll(), dodana.readAll());
    // No ucet.dbf was put among the shared templates, yet the user's folder must still receive
    // one.
    QVERIFY(QFileInfo::exists(uzivatel.filePath(QStringLiteral("Data/Zaloha/ucet.dbf"))));
    // Hidden entries are listed as well, so a stray lock or settings file in the shared folder
    // would also fail the test.
    QCOMPARE(s.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{QStringLiteral("Manual"), QStringLiteral("Pomocnik"), QStringLiteral("Sablony")}));
    QCOMPARE(QDir(s.filePath(QStringLiteral("Sablony"))).entryList(QDir::Files), predtim);
}

void TestSpusteni::animaceSkupinZeSouboru_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("kroky");
    // Five steps is the default. Only an explicit 0 turns the animation off: 1, 7 and a missing
    // key all give 5.
    QTest::newRow("no settings file") << QByteArray() << 5;
    QTest::newRow("Nabidky=0") << QByteArray("[Nastaveni]\nNabidky=0\n") << 0;
    QTest::newRow("Nabidky=1") << QByteArray("[Nastaveni]\nNabidky=1\n") << 5;
    QTest::newRow("Nabidky=7") << QByteArray("[Nastaveni]\nNabidky=7\n") << 5;
    QTest::newRow("key missing") << QByteArray("[Nastaveni]\nPomocnik=0\n") << 5;
}

void TestSpusteni::animaceSkupinZeSouboru()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, kroky);
    QTemporaryDir dir;
    Spusteny program(dir.path(), ini);
    QCOMPARE(program.hlavni()->animaceSkupin(), kroky);
    int skupin = 0;
    for (const StrankaId& id : kModuly) {
        // stranka() builds the page here, after the settings were read, so its groups must take
        // over the value the main window holds.
        for (SkupinaPanel* s : program.hlavni()->stranka(id)->skupiny()) {
            QCOMPARE(s->animace(), kroky);
            ++skupin;
        }
    }
    // The total over the six pages keeps the loop from passing on pages that returned no groups.
    QCOMPARE(skupin, 23);
}

void TestSpusteni::tlacitkoPomocnika_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("povoleno");
    // The label is also how the button is found, so a wrong label shows up as a missing button.
    QTest::addColumn<QString>("popisek");
    QTest::addColumn<bool>("zobrazen");
    QTest::addColumn<int>("zprav");

    QTest::newRow("no settings file") << QByteArray() << false << "Zobrazit pomocníka" << false << 0;
    QTest::newRow("file there, hidden") << QByteArray("[Nastaveni]\nPomocnik1=Pepa.aal\nPomocnik=0\n") << true
                                        << "Zobrazit pomocníka" << false << 0;
    QTest::newRow("file there, shown") << QByteArray("[Nastaveni]\nPomocnik1=Pepa.aal\nPomocnik=1\n") << true
                                       << "Skrýt pomocníka" << true << 0;
    // The file on disk is Pepa.aal, so this row needs a match that ignores case even where the
    // file system does not.
    QTest::newRow("letter case of the name")
        << QByteArray("[Nastaveni]\nPomocnik1=PEPA.AAL\nPomocnik=1\n") << true << "Skrýt pomocníka" << true << 0;
    // A missing file only disables the button, without a message, unlike the damaged file in the
    // next row.
    QTest::newRow("no such file") << QByteArray("[Nastaveni]\nPomocnik1=Karel.aal\nPomocnik=1\n") << false
                                  << "Zobrazit pomocníka" << false << 0;
    // A file that is there but is no character is refused with a message; nothing can be shown.
    QTest::newRow("damaged file") << QByteArray("[Nastaveni]\nPomocnik1=Prazdny.aal\nPomocnik=1\n") << false
                                  << "Zobrazit pomocníka" << false << 1;
    // Only a plain name inside the Pomocnik folder counts, even when the path leads to a file.
    QTest::newRow("path out of the folder") << QByteArray("[Nastaveni]\nPomocnik1=../KV2004.ini\nPomocnik=1\n") << false
                                            << "Zobrazit pomocníka" << false << 0;
    // QDir::filePath() returns an absolute name unchanged, so joining it to the folder would not
    // keep it inside.
    QTest::newRow("absolute path") << QByteArray("[Nastaveni]\nPomocnik1=/etc/hostname\nPomocnik=1\n") << false
                                   << "Zobrazit pomocníka" << false << 0;
}

void TestSpusteni::tlacitkoPomocnika()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, povoleno);
    QFETCH(QString, popisek);
    QFETCH(bool, zobrazen);
    QFETCH(int, zprav);
    QTemporaryDir dir;
    // The folder and both files must be in place before the program starts, since the button's
    // state is checked right after the start.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Pomocnik")));
    QFile postava(dir.filePath(QStringLiteral("Pomocnik/Pepa.aal")));
    QVERIFY(postava.open(QIODevice::WriteOnly));
    // A character with one 20 by 20 part, d, and a single frame, klid, that draws it.
    postava.write("<kvpomocnik verze=\"1\" sirka=\"20\" vyska=\"20\"><jmeno>Pepa</jmeno>"
                  "<dil id=\"d\"><![CDATA[<rect width=\"20\" height=\"20\"/>]]></dil>"
                  "<snimek id=\"klid\" dily=\"d\"/></kvpomocnik>");
    postava.close();
    // Opening for writing creates the file with zero bytes; this is what the damaged row points
    // to.
    QFile prazdny(dir.filePath(QStringLiteral("Pomocnik/Prazdny.aal")));
    QVERIFY(prazdny.open(QIODevice::WriteOnly));
    prazdny.close();
    // Made before the program, so that messages raised during the start are already collected.
    ZpravySkript skript;
    Spusteny program(dir.path(), ini);
    QToolButton* tlacitko = program.hlavni()->domov()->tlacitko(popisek);
    QVERIFY(tlacitko);
    QCOMPARE(tlacitko->isEnabled(), povoleno);
    QCOMPARE(program.hlavni()->pomocnik()->jeZobrazen(), zobrazen);
    QCOMPARE(skript.zpravy.size(), zprav);
}

QTEST_MAIN(TestSpusteni)
#include "TestSpusteni.moc"
