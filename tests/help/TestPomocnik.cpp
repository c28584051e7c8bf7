// The assistant on the offscreen platform: its balloon answering the
// program's messages, the gestures towards it, the guide and its search,
// the tips, closing the character from its own window, and the show/hide
// button with the settings file.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "MluvniBublina.h"
#include "Nastaveni.h"
#include "Pomocnik.h"
#include "PostavaOkno.h"
#include "Prehravac.h"
#include "Pruvodce.h"
#include "PruvodceBublina.h"
#include "TipyBublina.h"
#include "ZpravySkript.h"

// Both types are columns in the tables for bublinaOdpovida and zavreniZOkna, which QtTest keeps as
// QVariant.
Q_DECLARE_METATYPE(Zpravy::Tlacitka)
Q_DECLARE_METATYPE(Zpravy::Tlacitko)

namespace {

// The folder with the real character files. The tests only read it; the one that needs a damaged
// file works in a folder of its own.
const QString kSlozka = QStringLiteral(KV_POMOCNIK_DIR);

// Types like a keyboard; QTest::keyClicks knows only ASCII.
void pis(QWidget* w, const QString& text)
{
    // Each character is sent as its own key click. The line edit inserts the event's text, so the
    // key code can stay unknown even for letters such as á or ě.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The row counts from 0 and has to exist, because its rectangle is taken from the item.
void klikniNaRadek(QListWidget* seznam, int radek)
{
    const QRect r = seznam->visualItemRect(seznam->item(radek));
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, r.center());
}

// The whole settings file as text, or an empty string when it cannot be opened. Comparing two such
// texts shows whether anything at all was written in between.
QString ini(const QTemporaryDir& dir)
{
    QFile f(dir.filePath(QStringLiteral("KV2004.ini")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

class TestPomocnik : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void umisteniBubliny_data();
    void umisteniBubliny();
    void bublinaOdpovida_data();
    void bublinaOdpovida();
    void zavreniBublinyBezTlacitka();
    void skriptMaPrednost();
    void obecnaChybaZustavaVeSkrince();
    void gestoKBubline();
    void zavreniZOkna_data();
    void zavreniZOkna();
    void pruvodceHledaAPise();
    void temaPoHledani();
    void tipyBlokujiPruvodce();
    void klikNaPostavu();
    void tlacitkoZobrazitSkryt();
    void odmitnutyPomocnik();

private:
    // Runs when the next modal balloon is up: notes it and acts on it.
    void kdyzSeOtevre(std::function<void(MluvniBublina*)> akce);

    // A new folder for each test, so the settings written by one are not read by the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_hlavni;
    std::unique_ptr<Pomocnik> m_pomocnik;
};

// The assistant is created without a character. Tests that need one call nacti() themselves; the
// others show that balloons, the guide and scripts work without it.
void TestPomocnik::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Has to come before the assistant is created, so that it works with the temporary settings
    // and not with the user's.
    Nastaveni::useFile(m_dir->filePath(QStringLiteral("KV2004.ini")));
    m_hlavni = std::make_unique<QWidget>();
    m_hlavni->resize(742, 523);
    m_hlavni->show();
    m_pomocnik = std::make_unique<Pomocnik>(kSlozka, m_hlavni.get());
}

void TestPomocnik::cleanup()
{
    // The assistant goes before the window it was given, and the check on nositel() makes sense
    // only after it is destroyed.
    m_pomocnik.reset();
    m_hlavni.reset();
    QCOMPARE(Zpravy::nositel(), nullptr); // the assistant takes itself away
    m_dir.reset();
}

// Arms a zero timer that fires in the event loop of the next modal balloon, so it has to be called
// before each message. The action must answer or close the balloon, because the code that raised
// the message waits for it. The action is copied into the timer, which outlives this call.
void TestPomocnik::kdyzSeOtevre(std::function<void(MluvniBublina*)> akce)
{
    QTimer::singleShot(0, this, [akce]() {
        auto* bublina = qobject_cast<MluvniBublina*>(QApplication::activeModalWidget());
        QVERIFY(bublina);
        akce(bublina);
    });
}

// The expected numbers are places around the character. Read together with the size check in the
// test, 1, 2, 5 and 6 are above or below it, and 3, 4, 7 and 8 beside it.
void TestPomocnik::umisteniBubliny_data()
{
    QTest::addColumn<QRect>("postava");
    QTest::addColumn<int>("pozice");
    const QRect obrazovka(0, 0, 1280, 1024);
    // The character covers rows 804 to 943 of 1024. The 80 rows below it cannot hold a body 200
    // high, so the balloon has to go above.
    QTest::newRow("lower right, as placed at start") << QRect(1150, 804, 120, 140) << 1;
    // Nothing fits above or to the left of a character at 0, 0, so place 4 is to its right; in the
    // opposite corner place 7 is to its left.
    QTest::newRow("top left corner") << QRect(0, 0, 120, 140) << 4;
    QTest::newRow("top right corner") << QRect(1160, 0, 120, 140) << 7;
    QTest::newRow("middle of the top edge") << QRect(600, 0, 120, 140) << 7;
    QTest::newRow("lower left corner") << QRect(0, 884, 120, 140) << 2;
    QTest::newRow("left edge, middle") << QRect(0, 400, 120, 140) << 2;
}

void TestPomocnik::umisteniBubliny()
{
    QFETCH(QRect, postava);
    QFETCH(int, pozice);
    const QRect obrazovka(0, 0, 1280, 1024);
    const QSize telo(300, 200);
    const BublinaOkno::Umisteni u = BublinaOkno::umisti(telo, postava, obrazovka);
    QCOMPARE(u.pozice, pozice);
    QVERIFY(obrazovka.contains(u.okno));
    QVERIFY(!u.okno.intersects(postava));
    // The tail adds its length on the side towards the character and points at its edge.
    const bool svisle = pozice <= 2 || pozice == 5 || pozice == 6;
    // At place 1 the window is 300 wide and 200 plus kOcas high; at place 4 it is 300 plus kOcas
    // wide and 200 high.
    QCOMPARE(u.okno.size(), svisle ? QSize(300, 200 + BublinaOkno::kOcas) : QSize(300 + BublinaOkno::kOcas, 200));
    // The tip may lie on the character's border or one pixel outside it, hence the rectangle grown
    // by one on each side.
    QVERIFY(postava.adjusted(-1, -1, 1, 1).contains(u.spicka));

    // A balloon bigger than the screen still starts on it.
    const BublinaOkno::Umisteni velka = BublinaOkno::umisti(QSize(2000, 1500), postava, obrazovka);
    // A body of 2000 by 1500 cannot fit on 1280 by 1024, so only its start is checked: the title
    // and the beginning of the text stay in view.
    QCOMPARE(velka.okno.topLeft(), obrazovka.topLeft());

    // Without the character: the middle of the main window.
    const QRect okno(100, 100, 742, 523);
    const BublinaOkno::Umisteni bez = BublinaOkno::umistiDoOkna(telo, okno, obrazovka);
    // Place 0 means there is no character to point at. The centre expected here is 470, 361.
    QCOMPARE(bez.pozice, 0);
    QCOMPARE(bez.okno.center(), okno.center());
    // An empty rectangle stands for no main window, and the balloon falls back to the middle of
    // the screen.
    QCOMPARE(BublinaOkno::umistiDoOkna(telo, QRect(), obrazovka).okno.center(), obrazovka.center());
}

void TestPomocnik::bublinaOdpovida_data()
{
    QTest::addColumn<bool>("zobrazen");
    QTest::addColumn<Zpravy::Tlacitka>("tlacitka");
    QTest::addColumn<QStringList>("popisky");
    QTest::addColumn<int>("stisknout");
    QTest::addColumn<Zpravy::Tlacitko>("vysledek");

    // The same five questions are asked with the character shown and hidden, which makes ten rows;
    // the answer must not depend on the character.
    for (bool zobrazen : {true, false}) {
        const char* kde = zobrazen ? "beside the character" : "character hidden";
        QTest::addRow("%s: warning", kde)
            << zobrazen << Zpravy::Tlacitka(Zpravy::OK) << QStringList{"&OK"} << 0 << Zpravy::OK;
        QTest::addRow("%s: question, Ano", kde)
            << zobrazen << (Zpravy::Ano | Zpravy::Ne) << QStringList{"&Ano", "&Ne"} << 0 << Zpravy::Ano;
        QTest::addRow("%s: question, Ne", kde)
            << zobrazen << (Zpravy::Ano | Zpravy::Ne) << QStringList{"&Ano", "&Ne"} << 1 << Zpravy::Ne;
        QTest::addRow("%s: floppy, Zpět", kde)
            << zobrazen << (Zpravy::Ano | Zpravy::Zpet) << QStringList{"&Ano", "Zpět"} << 1 << Zpravy::Zpet;
        QTest::addRow("%s: all four in order", kde)
            << zobrazen << (Zpravy::Zpet | Zpravy::OK | Zpravy::Ne | Zpravy::Ano)
            << QStringList{"&Ano", "&Ne", "&OK", "Zpět"} << 2 << Zpravy::OK;
    }
}

void TestPomocnik::bublinaOdpovida()
{
    QFETCH(bool, zobrazen);
    QFETCH(Zpravy::Tlacitka, tlacitka);
    QFETCH(QStringList, popisky);
    QFETCH(int, stisknout);
    QFETCH(Zpravy::Tlacitko, vysledek);

    // Loaded in both cases, so the hidden rows test a character that exists but is not on screen.
    QVERIFY(m_pomocnik->nacti(QStringLiteral("Kvido.aal")));
    if (zobrazen)
        m_pomocnik->ukaz();
    QStringList videne;
    QString titulek, text;
    int pozice = -1;
    // The locals are captured by reference because zobraz below does not return before this has
    // run and the balloon is gone.
    kdyzSeOtevre([&](MluvniBublina* b) {
        titulek = b->titulek();
        text = b->text();
        pozice = b->pozice();
        for (QPushButton* t : b->tlacitka())
            videne << t->text();
        // Pressing comes last, as it closes the balloon; labels, texts and place are noted while
        // it is still open.
        b->tlacitka().value(stisknout)->click();
    });
    const Zpravy::Tlacitko stisknuto =
        Zpravy::zobraz({Zpravy::Druh::Dotaz, Zpravy::kTitulek, QStringLiteral("Opravdu chcete tento záznam odstranit?"),
                        Zpravy::Typ::Potvrzeni, tlacitka});
    QCOMPARE(stisknuto, vysledek);
    QCOMPARE(videne, popisky);
    QCOMPARE(titulek, QStringLiteral("Kvelbor 2004"));
    QCOMPARE(text, QStringLiteral("Opravdu chcete tento záznam odstranit?"));
    // Beside the character it stands at one of its eight places; hidden, over the main window.
    if (zobrazen)
        QVERIFY(pozice >= 1 && pozice <= 8);
    else
        QCOMPARE(pozice, 0);
    // Once answered, the message must no longer count as waiting, or the assistant would believe a
    // balloon is still open.
    QVERIFY(!m_pomocnik->cekajiciZprava());
}

void TestPomocnik::zavreniBublinyBezTlacitka()
{
    // Esc counts as "&Ne" for a question, as "Zpět" where that is offered, else as "&OK".
    const QList<QPair<Zpravy::Tlacitka, Zpravy::Tlacitko>> pripady{
        {Zpravy::Ano | Zpravy::Ne, Zpravy::Ne}, {Zpravy::Ano | Zpravy::Zpet, Zpravy::Zpet}, {Zpravy::OK, Zpravy::OK}};
    for (const auto& [tlacitka, vysledek] : pripady) {
        // Armed anew in each pass, since one timer serves one balloon.
        kdyzSeOtevre([](MluvniBublina* b) { QTest::keyClick(b, Qt::Key_Escape); });
        QCOMPARE(Zpravy::zobraz({Zpravy::Druh::Dotaz, Zpravy::kTitulek, QStringLiteral("Smazat?"),
                                 Zpravy::Typ::Potvrzeni, tlacitka}),
                 vysledek);
    }
    // Enter presses the first button.
    kdyzSeOtevre([](MluvniBublina* b) { QTest::keyClick(b, Qt::Key_Return); });
    // dotaz is true only when the answer is Ano, so this shows that Enter pressed the first button
    // and not the one Escape stands for.
    QVERIFY(Zpravy::dotaz(QStringLiteral("Smazat?")));
}

// The assistant is registered here as in the other tests, yet the script gets the message first.
// No timer is armed, so if a balloon did open, dotaz would wait for an answer that nobody gives.
void TestPomocnik::skriptMaPrednost()
{
    ZpravySkript skript;
    skript.odpovez(Zpravy::Ano);
    QVERIFY(Zpravy::dotaz(QStringLiteral("Opravdu?")));
    QCOMPARE(skript.zpravy.size(), 1);
    QCOMPARE(skript.zpravy[0].druh, Zpravy::Druh::Dotaz);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestPomocnik::obecnaChybaZustavaVeSkrince()
{
    // Errors of the tables and files are the general error box's, not the character's.
    bool box = false;
    // kdyzSeOtevre cannot serve here, as it insists on a balloon. This one notes whether a message
    // box came up, and closes whatever modal window it finds, so a wrong window fails the test
    // instead of blocking it.
    QTimer::singleShot(0, this, [&box]() {
        auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        box = b != nullptr;
        if (b)
            b->close();
        else if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    Zpravy::obecnaChyba(QStringLiteral("„ucty.dbf“: soubor nelze otevřít."));
    QVERIFY(box);
}

void TestPomocnik::gestoKBubline()
{
    QVERIFY(m_pomocnik->nacti(QStringLiteral("Kvido.aal")));
    m_pomocnik->ukaz();
    // Attached after ukaz(), so groups played while the character appears are not counted.
    QSignalSpy skupiny(m_pomocnik.get(), &Pomocnik::skupina);
    QString hraje;
    int pozice = 0;
    kdyzSeOtevre([&](MluvniBublina* b) {
        // Read while the balloon is still open; after the answer the player is expected to be at
        // rest.
        hraje = m_pomocnik->prehravac()->aktualni();
        pozice = b->pozice();
        b->tlacitka().first()->click();
    });
    Zpravy::vystraha(QStringLiteral("Nebyl vybrán žádný pomocník!"));
    // The kind's gesture first, then the pointing towards the balloon.
    QCOMPARE(hraje, QStringLiteral("Výstraha"));
    QCOMPARE(skupiny.size(), 1);
    // Indexed by place minus one, two neighbouring places sharing a group: places 1 and 2 give 14,
    // and place 7 reads index 6 and gives 13.
    const int ocekavana[] = {14, 14, 12, 12, 11, 11, 13, 13};
    QCOMPARE(skupiny[0][0].toInt(), ocekavana[pozice - 1]);
    // Answered: the character stands at rest again.
    QVERIFY(!m_pomocnik->prehravac()->hraje());

    // Hidden: no gesture at all.
    m_pomocnik->skryj();
    skupiny.clear();
    // The message itself still appears and has to be answered; only the gesture is missing.
    kdyzSeOtevre([](MluvniBublina* b) { b->tlacitka().first()->click(); });
    Zpravy::informace(QStringLiteral("Hotovo."));
    QCOMPARE(skupiny.size(), 0);
}

void TestPomocnik::zavreniZOkna_data()
{
    QTest::addColumn<Zpravy::Tlacitko>("odpoved");
    QTest::addColumn<bool>("zustava");
    QTest::newRow("Ano closes") << Zpravy::Ano << false;
    QTest::newRow("Ne keeps it") << Zpravy::Ne << true;
    // The answer is taken from Zpravy's own rule for closing without a button, so the row follows
    // that rule instead of repeating its result.
    QTest::newRow("closing the question keeps it") << Zpravy::zavrenaBezTlacitka(Zpravy::Ano | Zpravy::Ne) << true;
}

void TestPomocnik::zavreniZOkna()
{
    QFETCH(Zpravy::Tlacitko, odpoved);
    QFETCH(bool, zustava);
    QVERIFY(Nastaveni::nastav(Nastaveni::Klic::Pomocnik, 1));
    QVERIFY(m_pomocnik->nacti(QStringLiteral("Sycek.aal")));
    m_pomocnik->ukaz();
    // Taken after the setup has been stored, so any difference at the end would come from closing
    // the character.
    const QString predtim = ini(*m_dir);

    ZpravySkript skript;
    // Queued beforehand, because close() asks its question before it returns.
    skript.odpovez(odpoved);
    m_pomocnik->okno()->close(); // the window's own close asks as well
    QCOMPARE(skript.zpravy.size(), 1);
    const Zpravy::Zprava& z = skript.zpravy[0];
    // Here the title is the character's own name instead of the program's, which goes with the
    // type Vlastni and no kind of message.
    QCOMPARE(z.titulek, QStringLiteral("Sýček"));
    QCOMPARE(z.text, QStringLiteral("Opravdu chcete uzavřít pomocníka?"));
    QCOMPARE(z.typ, Zpravy::Typ::Vlastni);
    QCOMPARE(z.druh, Zpravy::Druh::Zadny);
    QCOMPARE(z.tlacitka, Zpravy::Ano | Zpravy::Ne);
    QCOMPARE(m_pomocnik->jeZobrazen(), zustava);
    QCOMPARE(ini(*m_dir), predtim); // the next start shows it as before
}

void TestPomocnik::pruvodceHledaAPise()
{
    QVERIFY(m_pomocnik->nacti(QStringLiteral("Kvido.aal")));
    m_pomocnik->ukaz();
    // Stops what ukaz() may have started, so the animation seen later is the one caused by typing.
    m_pomocnik->zastav();
    // The same balloon object serves every opening in this test, so the pointer is fetched once
    // and its content can be compared across openings.
    PruvodceBublina* p = m_pomocnik->pruvodce();
    m_pomocnik->otevriPruvodce();
    QVERIFY(p->isVisible());
    QCOMPARE(p->popis(), Pruvodce::kPopis);
    QCOMPARE(p->seznam(), Pruvodce::temata());
    QCOMPARE(p->pozadavek()->text(), Pruvodce::kPozadavek);

    QSignalSpy skupiny(m_pomocnik.get(), &Pomocnik::skupina);
    // The field holds a prompt after opening; typing without clearing it would search for the
    // prompt and the word together.
    p->pozadavek()->clear();
    pis(p->pozadavek(), QStringLiteral("Záloha"));
    // Typing into the field is enough to start the writing animation, and the search below ends
    // it.
    QVERIFY(m_pomocnik->pise());
    QCOMPARE(m_pomocnik->prehravac()->aktualni(), QStringLiteral("Write"));
    QTest::mouseClick(p->tlacitko(QStringLiteral("Vyhledat")), Qt::LeftButton);
    QVERIFY(!m_pomocnik->pise());
    QCOMPARE(p->popis(), Pruvodce::textTematu(17));
    QCOMPARE(p->seznam(), Pruvodce::temataNalezena());
    QCOMPARE(skupiny.size(), 1);
    // A successful search plays group 6 and a failed one group 7, as the empty request further
    // down shows.
    QCOMPARE(skupiny[0][0].toInt(), 6);

    // Enter in the box searches too; "zpět" brings the whole list back.
    p->pozadavek()->clear();
    pis(p->pozadavek(), QStringLiteral("zpět"));
    QTest::keyClick(p->pozadavek(), Qt::Key_Return);
    QCOMPARE(p->popis(), Pruvodce::kPopis);
    // The list restored by a search is compared with temataPoHledani(), not with temata(), which
    // the guide shows when first opened.
    QCOMPARE(p->seznam(), Pruvodce::temataPoHledani());

    // An empty request: the not-found text, the full list, group 7.
    skupiny.clear();
    p->pozadavek()->clear();
    QTest::mouseClick(p->tlacitko(QStringLiteral("Vyhledat")), Qt::LeftButton);
    QCOMPARE(p->popis(), Pruvodce::kNenalezeno);
    QCOMPARE(skupiny.size(), 1);
    QCOMPARE(skupiny[0][0].toInt(), 7);

    // The guide keeps what it shows between openings; closing it ends the writing.
    pis(p->pozadavek(), QStringLiteral("x"));
    QVERIFY(m_pomocnik->pise());
    QTest::mouseClick(p->tlacitko(QStringLiteral("Zavřít")), Qt::LeftButton);
    QVERIFY(!p->isVisible());
    QVERIFY(!m_pomocnik->pise());
    m_pomocnik->otevriPruvodce();
    // Reopened without a new search, it still shows the not-found text of the last one.
    QCOMPARE(p->popis(), Pruvodce::kNenalezeno);
}

// Runs without a character, so the path from search to topic text and back must not need one.
void TestPomocnik::temaPoHledani()
{
    PruvodceBublina* p = m_pomocnik->pruvodce();
    m_pomocnik->otevriPruvodce();
    p->pozadavek()->setText(QStringLiteral("energie"));
    QTest::mouseClick(p->tlacitko(QStringLiteral("Vyhledat")), Qt::LeftButton);
    QCOMPARE(p->seznam().size(), 2);
    // The second of the two entries shows the keyword list, the text of row 1.
    klikniNaRadek(p->temata(), 1);
    // This balloon is not modal, so the test goes on at once and needs no timer.
    MluvniBublina* text = m_pomocnik->textovaBublina();
    QVERIFY(text->isVisible());
    QVERIFY(text->tlacitka().isEmpty());
    // The topic texts separate their lines with carriage returns, while the balloon holds
    // newlines, so the expected text is converted before comparing.
    QCOMPARE(text->text(), Pruvodce::textTematu(1).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    QVERIFY(!p->isVisible());
    // When the text goes, the guide comes back as it was.
    text->hide();
    QVERIFY(p->isVisible());
    QCOMPARE(p->seznam().size(), 2);
}

// Follows the tips from the guide and back. While they are open they take the guide's place, and
// opening it has no effect until they are hidden.
void TestPomocnik::tipyBlokujiPruvodce()
{
    QVERIFY(m_pomocnik->nacti(QStringLiteral("Sycek.aal")));
    m_pomocnik->ukaz();
    QSignalSpy skupiny(m_pomocnik.get(), &Pomocnik::skupina);
    PruvodceBublina* p = m_pomocnik->pruvodce();
    TipyBublina* t = m_pomocnik->tipy();
    m_pomocnik->otevriPruvodce();
    QTest::mouseClick(p->tlacitko(QStringLiteral("Tipy")), Qt::LeftButton);
    QVERIFY(t->isVisible());
    QCOMPARE(t->text(), Pruvodce::tipy().first());
    // Opening the tips plays one group, 53; each step to another tip then plays one that points at
    // the balloon.
    QCOMPARE(skupiny.size(), 1);
    QCOMPARE(skupiny[0][0].toInt(), 53);

    // F1 and "Nápověda" do nothing while the tips are open.
    m_pomocnik->otevriPruvodce();
    QVERIFY(!p->isVisible());

    t->dalsi();
    QCOMPARE(t->text(), Pruvodce::tipy().at(1));
    // Again indexed by place minus one; each number is six higher than in gestoKBubline, for
    // example 20 in place of 14 at place 1.
    const int ocekavana[] = {20, 20, 18, 18, 17, 17, 19, 19};
    QCOMPARE(skupiny.size(), 2);
    QCOMPARE(skupiny[1][0].toInt(), ocekavana[t->pozice() - 1]);
    // From index 1 this step leads to 0 and the next one wraps round to the end.
    t->predchozi();
    t->predchozi(); // round to the last one
    QCOMPARE(t->text(), Pruvodce::tipy().last());

    t->hide();
    QVERIFY(p->isVisible()); // back to the guide the tips came from
    // Opened again, the tips start with the first one.
    QTest::mouseClick(p->tlacitko(QStringLiteral("Tipy")), Qt::LeftButton);
    // The last tip was showing when they were hidden, so the first one here proves that the
    // position is not kept, unlike the guide's content.
    QCOMPARE(t->text(), Pruvodce::tipy().first());
}

// The same spot on the character opens the guide with a double click and closes it with a single
// one.
void TestPomocnik::klikNaPostavu()
{
    QVERIFY(m_pomocnik->nacti(QStringLiteral("Kvido.aal")));
    m_pomocnik->ukaz();
    PostavaOkno* okno = m_pomocnik->okno();
    const QPoint stred = okno->rect().center();
    QTest::mouseDClick(okno, Qt::LeftButton, {}, stred);
    QVERIFY(m_pomocnik->pruvodce()->isVisible());
    QTest::mouseClick(okno, Qt::LeftButton, {}, stred);
    QVERIFY(!m_pomocnik->pruvodce()->isVisible());
}

void TestPomocnik::tlacitkoZobrazitSkryt()
{
    // Only the file name is stored and nacti() is not called: showing the character has to load it
    // from this setting.
    QVERIFY(Nastaveni::nastav(Nastaveni::Klic::Pomocnik1, QStringLiteral("Kvido.aal")));
    QToolButton tlacitko;
    tlacitko.setText(Pomocnik::kZobrazit);
    m_pomocnik->nastavTlacitko(&tlacitko);
    QVERIFY(tlacitko.isEnabled());
    QVERIFY(!m_pomocnik->jeZobrazen());

    m_pomocnik->prepni(&tlacitko);
    QCOMPARE(tlacitko.text(), QStringLiteral("Skrýt pomocníka"));
    QVERIFY(m_pomocnik->jeZobrazen());
    // Each switch is written at once, 1 for shown and 0 for hidden, so the next start can follow
    // it.
    QCOMPARE(Nastaveni::cislo(Nastaveni::Klic::Pomocnik), 1);

    m_pomocnik->prepni(&tlacitko);
    QCOMPARE(tlacitko.text(), QStringLiteral("Zobrazit pomocníka"));
    QVERIFY(!m_pomocnik->jeZobrazen());
    QCOMPARE(Nastaveni::cislo(Nastaveni::Klic::Pomocnik), 0);
    // Hiding changes only the flag; the chosen file stays stored, so the character can be shown
    // again.
    QCOMPARE(Nastaveni::text(Nastaveni::Klic::Pomocnik1), QStringLiteral("Kvido.aal"));

    // A message while hidden is still shown and answered.
    kdyzSeOtevre([](MluvniBublina* b) { b->tlacitka().first()->click(); });
    QVERIFY(Zpravy::dotaz(QStringLiteral("Opravdu?")));
}

void TestPomocnik::odmitnutyPomocnik()
{
    // A damaged file is refused with the reason and leaves the character it had.
    QTemporaryDir slozka;
    // A folder of its own, because a damaged file is needed beside a good one and the real folder
    // is not to be written to.
    QVERIFY(QFile::copy(kSlozka + QStringLiteral("/Kvido.aal"), slozka.filePath(QStringLiteral("Kvido.aal"))));
    QFile vadny(slozka.filePath(QStringLiteral("Vadny.aal")));
    QVERIFY(vadny.open(QIODevice::WriteOnly));
    // The header is complete but the root element is never closed, so the file fails only when it
    // is read to the end.
    vadny.write("<kvpomocnik verze=\"1\" sirka=\"20\" vyska=\"20\"><jmeno>Vadny</jmeno>");
    // Closed now so that the bytes are on disk before the assistant reads the file.
    vadny.close();
    Pomocnik pomocnik(slozka.path(), m_hlavni.get());
    // A good character is loaded and shown first, so there is something the three refusals could
    // wrongly replace.
    QVERIFY(pomocnik.nacti(QStringLiteral("Kvido.aal")));
    pomocnik.ukaz();

    ZpravySkript skript;
    // Three reasons for refusal: damaged content, a name that leads out of the folder, and a file
    // that does not exist. Each gives one warning with the same beginning, and the script keeps
    // them in this order.
    QVERIFY(!pomocnik.nacti(QStringLiteral("Vadny.aal")));
    QVERIFY(!pomocnik.nacti(QStringLiteral("../Kvido.aal")));
    QVERIFY(!pomocnik.nacti(QStringLiteral("Neni.aal")));
    QCOMPARE(skript.zpravy.size(), 3);
    for (const Zpravy::Zprava& z : skript.zpravy) {
        QCOMPARE(z.druh, Zpravy::Druh::Vystraha);
        QVERIFY(z.text.startsWith(QStringLiteral("Pomocníka nelze načíst.")));
    }
    QVERIFY(skript.zpravy[0].text.contains(QStringLiteral("„Vadny.aal“: soubor pomocníka je poškozený")));
    QVERIFY(skript.zpravy[2].text.contains(QStringLiteral("„Neni.aal“: soubor pomocníka nebyl nalezen.")));
    QCOMPARE(pomocnik.postava()->jmeno(), QStringLiteral("Kvído"));
    QVERIFY(pomocnik.jeZobrazen());
    // The file name is found whatever its letter case.
    QVERIFY(pomocnik.nacti(QStringLiteral("KVIDO.AAL")));
}

// The balloons are widgets, so a full QApplication is needed.
QTEST_MAIN(TestPomocnik)
#include "TestPomocnik.moc"
