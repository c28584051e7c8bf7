/*
 * Drives the backup and restore dialogs with key presses and clicks against a program started in a
 * temporary folder, then checks messages, home-page counts and hashes of the Data files. Each test
 * begins with ZACNI(), which starts the program, passes the login and creates the message script.
 * Answers go into m_skript before the press that raises the message, because a run and its
 * messages finish inside the simulated key or click. otisk() taken before and after a run shows
 * whether Data changed, and m_volby whether a target file was asked for. cleanup() takes
 * everything down in reverse order.
 */
#include <QCryptographicHash>
#include <QtEndian>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "DosDatum.h"
#include "Formaty.h"
#include "PomocZalohy.h"
#include "HlavniPanel.h"
#include "Hodiny.h"
#include "Spusteny.h"
#include "TBackupFile.h"
#include "TObnoveniDialog.h"
#include "TPrihlaseniDialog.h"
#include "TZalohaDialog.h"
#include "ZpravySkript.h"
#include "Cile.h"
#include "RodinaData.h"

using Odpovedi = QList<Zpravy::Tlacitko>;

// start() checks with QVERIFY, which only leaves start() itself.
#define ZACNI()                                                                                                        \
    do {                                                                                                               \
        start();                                                                                                       \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)
// Lets a list of answers be stored in a QVariant, which is how the QTest data columns carry it
// from the _data() slot to QFETCH.
Q_DECLARE_METATYPE(Odpovedi)

// The backup and restore dialogs driven as a user would, on a started program.
class TestZalohaDialogy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void zalohaAObnovaTamAZpet();
    void zalohaOdmitnuta_data();
    void zalohaOdmitnuta();
    void nepovedenaZalohaNezanechaArchiv_data();
    void nepovedenaZalohaNezanechaArchiv();
    void nepovedenaObnovaNicNezmeni();
    void archivZJinehoPocitace();
    void zastaveniBehu_data();
    void zastaveniBehu();
    void souborBkvKteryNeniArchiv();

private:
    void start();
    QString slozkaDat() const { return m_program->data()->dataFolder(); }
    QString slozkaZaloh() const { return m_dir->filePath(QStringLiteral("Zaloha")); }
    void pridejCleny(const QString& slozka, int pocet);
    int clenuDoma() const;                   // the home page's family table
    QStringList pocty() const;               // the home page's four counts, sorted
    QMap<QString, QByteArray> otisk() const; // every file of Data by name, hashed
    TZalohaDialog* zaloha(const QString& cil);
    QStringList texty() const;
    QStringList bkv(const QString& slozka) const;

    // Members are destroyed in reverse order of declaration, so even without cleanup() the script
    // goes before the program and the program before its folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Spusteny> m_program;
    std::unique_ptr<ZpravySkript> m_skript;
    int m_volby = 0; // how often the save dialog was asked
};

void TestZalohaDialogy::init()
{
    // A new folder for each test, so tables and archives of one test cannot reach the next.
    // QTemporaryDir deletes it again on destruction.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_volby = 0;
}

void TestZalohaDialogy::cleanup()
{
    // A dialog left open by a failed test would keep the next program's main window disabled.
    if (m_program) {
        Okna::dej<TZalohaDialog>()->hide();
        Okna::dej<TObnoveniDialog>()->hide();
    }
    // The folder goes last: the program works on files inside it until it is destroyed. After a
    // start() that broke off, m_skript is still null and resetting it does nothing.
    m_skript.reset();
    m_program.reset();
    m_dir.reset();
}

// Brings the program to the state after a login without typing a password: the user is set
// directly and the login dialog is just hidden. The enabled main window is the proof that this
// worked, since an open dialog keeps it disabled.
void TestZalohaDialogy::start()
{
    m_program = std::make_unique<Spusteny>(m_dir->path());
    m_program->hlavni()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_program->hlavni()));
    auto* prihlaseni = Okna::dej<TPrihlaseniDialog>();
    m_program->hlavni()->nastavUzivatele(QStringLiteral("administrátor"));
    prihlaseni->hide();
    QVERIFY(m_program->hlavni()->isEnabled());
    // Created after the login, so texty() holds nothing from the start of the program.
    m_skript = std::make_unique<ZpravySkript>();
}

// Appends rows through a Dataset of its own, apart from the one the home page holds. Numbering
// restarts at each call: adding 2 and then 3 gives "Člen 0", 1, 0, 1, 2, which is five rows. The
// birthdays run from 1 March 1970, so pocet must stay at 31 or below for valid dates. A failed
// check leaves just this helper, and the calling test goes on.
void TestZalohaDialogy::pridejCleny(const QString& slozka, int pocet)
{
    DataError chyba;
    Dataset r(QStringLiteral("pridani"), Rodina::kSoubor);
    r.setFolder(slozka);
    QVERIFY2(r.open(&chyba), qPrintable(chyba.message));
    for (int i = 0; i < pocet; ++i) {
        QVERIFY(r.append(&chyba));
        QVERIFY(r.setValue("OSOBA", QStringLiteral("Člen %1").arg(i), &chyba));
        QVERIFY(r.setValue("NAROZENINY", QDate(1970, 3, 1 + i), &chyba));
        QVERIFY2(r.post(&chyba), qPrintable(chyba.message));
    }
    // Closed before returning, so the rows are no longer held by this Dataset when a backup, a
    // hash or a copy reads the file.
    r.close();
}

// Returns -1 when the table is known but closed and -2 when the home page has no such table.
// Neither can equal an expected count, so a restore that left the table closed fails the
// comparison.
int TestZalohaDialogy::clenuDoma() const
{
    for (Dataset* d : m_program->hlavni()->tabulky().vsechny())
        if (d->tableName().compare(Rodina::kSoubor, Qt::CaseInsensitive) == 0)
            return d->isOpen() ? d->recordCount() : -1;
    return -2;
}

// Sorting frees the tests from knowing which corner shows the members. The order is that of
// strings, which suits the single digits used here: one "5" among zeros gives 0, 0, 0, 5.
QStringList TestZalohaDialogy::pocty() const
{
    QStringList p;
    for (auto s :
         {HlavniPanel::VlevoNahore, HlavniPanel::VpravoNahore, HlavniPanel::VlevoDole, HlavniPanel::VpravoDole})
        p.append(m_program->hlavni()->domov()->pocet(s));
    p.sort();
    return p;
}

// Comparing two of these maps finds added, removed and changed files at once, but not changed file
// times. A file that cannot be opened is left out and so shows up as missing. Subfolders are not
// entered.
QMap<QString, QByteArray> TestZalohaDialogy::otisk() const
{
    QMap<QString, QByteArray> soubory;
    for (const QFileInfo& f : QDir(slozkaDat()).entryInfoList(QDir::Files)) {
        QFile s(f.absoluteFilePath());
        if (s.open(QIODevice::ReadOnly))
            soubory.insert(f.fileName(), QCryptographicHash::hash(s.readAll(), QCryptographicHash::Sha1));
    }
    return soubory;
}

// Shows the backup dialog with its two outside questions answered by the test: the save dialog
// returns cil, where an empty string means cancelled, and the target counts as fixed media.
// Callers that need other answers replace the callbacks afterwards.
TZalohaDialog* TestZalohaDialogy::zaloha(const QString& cil)
{
    auto* d = Okna::dej<TZalohaDialog>();
    // cil is captured by copy because the dialog keeps the callback after this function has
    // returned. If the dialog proposes a wrong start folder, the callback returns a name that no
    // test expects, and the later checks on the archive fail.
    d->nastavVolbuSouboru([this, cil](QWidget*, const QString& slozka) {
        ++m_volby;
        // The save dialog starts in the Zaloha folder beside Data.
        return QFileInfo(slozka) == QFileInfo(slozkaZaloh()) ? cil : QStringLiteral("spatna-slozka");
    });
    d->nastavTestVymennych([](const QString&) { return false; });
    d->show();
    return d;
}

QStringList TestZalohaDialogy::texty() const
{
    QStringList t;
    for (const Zpravy::Zprava& z : m_skript->zpravy)
        t.append(z.text);
    return t;
}

// There is no name filter and hidden files count too, so a leftover volume or temporary file is
// noticed as well as an archive. A folder that does not exist gives an empty list.
QStringList TestZalohaDialogy::bkv(const QString& slozka) const
{
    return QDir(slozka).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Backup by Enter (stays open) and by the button (closes); the data changes;
// the restore shows the archive, puts the backed-up tables back, leaves a
// table created since, and opens the home tables on the restored files.
void TestZalohaDialogy::zalohaAObnovaTamAZpet()
{
    ZACNI();
    pridejCleny(slozkaDat(), 2);
    m_program->hlavni()->ukazUvod();
    QCOMPARE(clenuDoma(), 2);

    const QString archiv = QDir(slozkaZaloh()).filePath(QStringLiteral("zaloha.bkv"));
    TZalohaDialog* z = zaloha(archiv);
    auto* nazev = z->findChild<QLineEdit*>(QStringLiteral("nazev"));
    QCOMPARE(nazev->text(), QStringLiteral("Záloha programu Kvelbor 2004 ze dne ") + kratkeDatum(Hodiny::dnes()));
    // Kept for the restore below, where the archive must report this number although Data has
    // gained a file by then.
    const int souboru = z->soubory().size();
    QCOMPARE(souboru, int(QDir(slozkaDat()).entryList(QDir::Files).size()));
    // While the dialog is open, the main window must not take input.
    QVERIFY(!m_program->hlavni()->isEnabled());

    // Queued first, since the closing message appears before keyClick() returns.
    m_skript->odpovez(Zpravy::OK);
    QTest::keyClick(nazev, Qt::Key_Return);
    QCOMPARE(texty(), QStringList{QStringLiteral("Záloha databází byla dokončena.")});
    QVERIFY(z->isVisible());
    QVERIFY(QFileInfo::exists(archiv));
    // After success the bar stays full; the tests of failed and stopped runs expect 0 instead.
    QCOMPARE(z->findChild<QProgressBar*>(QStringLiteral("prubeh"))->value(), 100);
    m_skript->odpovez(Zpravy::OK);
    // The second backup goes to the same name, so it also covers writing over an existing archive.
    QTest::mouseClick(z->findChild<QPushButton*>(QStringLiteral("akce")), Qt::LeftButton);
    QVERIFY(!z->isVisible());
    QVERIFY(m_program->hlavni()->isEnabled());
    // One question for a file per run, the Return run and the button run. The restore below
    // expects the same number again.
    QCOMPARE(m_volby, 2);
    // The state the restore has to bring back, taken before Data is changed.
    const auto zazalohovano = otisk();

    // Data moves away from the archive: 2 members plus 3 make 5, so a restore that did nothing
    // could not pass for a good one.
    pridejCleny(slozkaDat(), 3);
    m_program->hlavni()->ukazUvod();
    QCOMPARE(clenuDoma(), 5);
    QCOMPARE(pocty(),
             QStringList({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("5")}));
    // A table the archive does not know. It is a copy of an existing one, so it is a real table
    // and not just a file with that name.
    const QString novy = QDir(slozkaDat()).filePath(QStringLiteral("ucet_novy.dbf"));
    QFile::copy(QDir(slozkaDat()).filePath(Cile::kUcty), novy);

    auto* o = Okna::dej<TObnoveniDialog>();
    o->show();
    QVERIFY(o->vyber(slozkaZaloh(), QStringLiteral("zaloha.bkv")));
    auto* soubory = o->findChild<QListWidget*>(QStringLiteral("soubory"));
    // Item views receive mouse events on their viewport, so the click goes there, at the centre of
    // the current row. This click is what shows the archive; the title is checked right after it.
    QTest::mouseClick(soubory->viewport(), Qt::LeftButton, {},
                      soubory->visualItemRect(soubory->currentItem()).center());
    QCOMPARE(o->findChild<QLineEdit*>(QStringLiteral("nazev"))->text(), nazev->text());
    QVERIFY(o->findChild<QLineEdit*>(QStringLiteral("obsah"))
                ->text()
                .startsWith(QStringLiteral("%1 soubor(ů), ").arg(souboru)));
    const QStringList radky =
        o->findChild<QPlainTextEdit*>(QStringLiteral("seznam"))->toPlainText().split(QLatin1Char('\n'));
    // One line for each archived file, hence without ucet_novy.dbf.
    QCOMPARE(radky.size(), souboru);
    const QString rodina = QDir(slozkaDat()).filePath(Rodina::kSoubor);
    QVERIFY2(std::any_of(radky.cbegin(), radky.cend(),
                         [&](const QString& r) {
                             // Archives keep paths in lower case.
                             return r.startsWith(QString(rodina.toLower() + QStringLiteral(" ze dne ") +
                                                         kratkeDatum(QFileInfo(rodina).lastModified().date()) +
                                                         QStringLiteral(", "))) &&
                                    r.endsWith(QStringLiteral(" bytů"));
                         }),
             qPrintable(radky.join(QLatin1Char('\n'))));

    // A second run is refused while the restore runs.
    auto prubeh = o->archiv().OnProgress;
    // Limits the attempts to one, at the first report above 0 percent.
    bool zkouseno = false;
    // Stays at -1 if the callback never gets that far, so the later check for a value above 0
    // covers that case too.
    int prubehBehem = -1;
    // The dialog's own handler is called first, so the bar already shows this report when its
    // value is read. The lambda refers to local variables and must be taken out of the archive
    // object before the test ends.
    o->archiv().OnProgress = [&](TBackupFile* s, const QString& f, int p, bool& dal) {
        prubeh(s, f, p, dal);
        if (zkouseno || p == 0)
            return;
        // Set before the two calls: if one of them did start a run, its reports could come back
        // here and start another.
        zkouseno = true;
        prubehBehem = o->findChild<QProgressBar*>(QStringLiteral("prubeh"))->value();
        QVERIFY(!soubory->isEnabled());
        // Both dialogs are tried, the busy one and the hidden backup dialog. Refusal shows later
        // as a single message and as m_volby still at 2.
        o->obnov(true);
        z->zalohuj(true);
    };
    // Drops the messages of the two backups, so the comparison below sees the restore alone.
    m_skript->zpravy.clear();
    m_skript->odpovez(Zpravy::OK);
    QTest::keyClick(soubory, Qt::Key_Return);
    // Puts the dialog's own handler back, because the dialog outlives the variables the lambda
    // refers to.
    o->archiv().OnProgress = prubeh;
    QVERIFY(zkouseno);
    QVERIFY(prubehBehem > 0);
    QCOMPARE(texty(), QStringList{QStringLiteral("Databáze jsou obnoveny ze zálohy.")});
    QCOMPARE(m_volby, 2);
    QVERIFY(o->isVisible());
    QVERIFY(soubory->isEnabled());

    // The newer table is checked and taken out first. The rest must then match the backup exactly,
    // which also rules out leftover files in Data.
    auto obnoveno = otisk();
    QVERIFY(obnoveno.contains(QStringLiteral("ucet_novy.dbf")));
    obnoveno.remove(QStringLiteral("ucet_novy.dbf"));
    QCOMPARE(obnoveno, zazalohovano);
    // Counted without calling ukazUvod(): the restore itself must have reopened the home table on
    // the restored file.
    QCOMPARE(clenuDoma(), 2);
    QCOMPARE(pocty(),
             QStringList({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2")}));

    // Return left the dialog open; a second restore by the button closes it.
    m_skript->odpovez(Zpravy::OK);
    QTest::mouseClick(o->findChild<QPushButton*>(QStringLiteral("akce")), Qt::LeftButton);
    QVERIFY(!o->isVisible());
    QVERIFY(m_program->hlavni()->isEnabled());
    // Closing computes the nearest birthday from the restored members, as a login would.
    QVERIFY2(m_program->hlavni()->domov()->narozeniny().constFirst().startsWith(QStringLiteral("Člen ")),
             qPrintable(m_program->hlavni()->domov()->narozeniny().join(u'|')));

    // The lists keep their place for the next showing.
    o->show();
    // The condition guards against a list without a current item, which then fails the comparison
    // instead of crashing the test.
    QCOMPARE(soubory->currentItem() ? soubory->currentItem()->text() : QString(), QStringLiteral("zaloha.bkv"));
    o->hide();
}

void TestZalohaDialogy::zalohaOdmitnuta_data()
{
    QTest::addColumn<bool>("vymazatNazev");
    QTest::addColumn<QString>("cil"); // empty: the save dialog is cancelled
    QTest::addColumn<bool>("vymenne");
    // One answer for each question the two presses raise; messages without a queued answer appear
    // in the next column alone.
    QTest::addColumn<Odpovedi>("odpovedi");
    QTest::addColumn<QStringList>("zpravy"); // after two presses of "Zálohovat"
    QTest::addColumn<int>("volby");

    const QString nazev = QStringLiteral("Nebyl zadán název archivu!");
    const QString disketa = QStringLiteral("Opravdu mám provést zálohu na disketu?");
    // The title is checked before the file is asked for, so two presses give two messages and 0
    // questions.
    QTest::newRow("cleared title") << true << QStringLiteral("x.bkv") << false << Odpovedi{}
                                   << QStringList{nazev, nazev} << 0;
    // The list stays: the second press asks for the file again.
    QTest::newRow("save cancelled, then again") << false << QString() << false << Odpovedi{} << QStringList{} << 2;
    // Media are reported as fixed here, so the drive letter alone has to raise the floppy
    // question.
    QTest::newRow("drive A:, Zpět") << false << QStringLiteral("A:/zaloha.bkv") << false
                                    << Odpovedi{Zpravy::Zpet, Zpravy::Zpet} << QStringList{disketa, disketa} << 2;
    // The opposite case: an ordinary path, and the answer about the media alone raises the same
    // question.
    QTest::newRow("removable media, Zpět")
        << false << QStringLiteral("vymenny.bkv") << true << Odpovedi{Zpravy::Zpet, Zpravy::Zpet}
        << QStringList{disketa, disketa} << 2;
}

// Nothing is written, and what the dialog keeps for the next press.
void TestZalohaDialogy::zalohaOdmitnuta()
{
    QFETCH(bool, vymazatNazev);
    QFETCH(QString, cil);
    QFETCH(bool, vymenne);
    QFETCH(Odpovedi, odpovedi);
    QFETCH(QStringList, zpravy);
    QFETCH(int, volby);

    ZACNI();
    TZalohaDialog* z = zaloha(cil.isEmpty() ? cil : QDir(slozkaZaloh()).filePath(cil));
    // Where drive letters mean nothing, filePath() would put the Zaloha folder before
    // "A:/zaloha.bkv", so this row returns the path untouched. cil is held by reference, which is
    // good for this test only; zaloha() installs a new callback at its next call.
    if (cil.startsWith(QLatin1String("A:")))
        z->nastavVolbuSouboru([&](QWidget*, const QString&) {
            ++m_volby;
            return cil;
        });
    z->nastavTestVymennych([vymenne](const QString&) { return vymenne; });
    if (vymazatNazev)
        z->findChild<QLineEdit*>(QStringLiteral("nazev"))->clear();
    for (Zpravy::Tlacitko t : odpovedi)
        m_skript->odpovez(t);
    QTest::mouseClick(z->findChild<QPushButton*>(QStringLiteral("akce")), Qt::LeftButton);
    // The second press shows what the first one left behind. In the cancelled and floppy rows it
    // must ask for the file again, which makes m_volby 2.
    QTest::mouseClick(z->findChild<QPushButton*>(QStringLiteral("akce")), Qt::LeftButton);
    QCOMPARE(texty(), zpravy);
    QCOMPARE(m_volby, volby);
    QVERIFY(z->isVisible());
    QCOMPARE(bkv(slozkaZaloh()), QStringList());
    // The path is relative where drive letters mean nothing, so a folder named "A:" would have
    // appeared in the working directory.
    QVERIFY(!QFileInfo::exists(QStringLiteral("A:")));

    // The next showing builds the list again.
    z->hide();
    z->show();
    QCOMPARE(z->soubory().size(), int(QDir(slozkaDat()).entryList(QDir::Files).size()));
    z->hide();
}

void TestZalohaDialogy::nepovedenaZalohaNezanechaArchiv_data()
{
    QTest::addColumn<bool>("cilJeSlozka"); // else: floppy volumes and the second disk refused
    QTest::addColumn<bool>("chybovaZprava");
    // The message flag tells which text comes last: an error that names the archive, or just the
    // request for the second disk.
    QTest::newRow("archive cannot be created") << true << true;
    QTest::newRow("second disk refused") << false << false;
}

// Whole or absent: a backup that does not complete leaves no archive and no volume.
void TestZalohaDialogy::nepovedenaZalohaNezanechaArchiv()
{
    QFETCH(bool, cilJeSlozka);
    QFETCH(bool, chybovaZprava);

    ZACNI();
    const QString cil = QDir(slozkaZaloh()).filePath(QStringLiteral("zaloha.bkv"));
    // For the first row a folder takes the archive's name, so no file can be created there. The
    // other row gets just the parent folder.
    QVERIFY(QDir().mkpath(cilJeSlozka ? cil : slozkaZaloh()));
    if (!cilJeSlozka) {
        // Incompressible data over one floppy's size asks for the second disk.
        QFile velky(QDir(slozkaDat()).filePath(QStringLiteral("velky.bin")));
        QVERIFY(velky.open(QIODevice::WriteOnly));
        // Twice the floppy size, so random data cannot fit on one volume. The fixed seed gives the
        // same bytes in each run, and the division by 4 is there because fillRange() counts 32-bit
        // numbers.
        QByteArray data(2 * TZalohaDialog::kDisketa, Qt::Uninitialized);
        QRandomGenerator gen(7);
        gen.fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
        velky.write(data);
    }
    TZalohaDialog* z = zaloha(cil);
    // Replaces the "fixed" answer from zaloha(), so both rows write volumes of floppy size, as the
    // MaxSize() check confirms.
    z->nastavTestVymennych([](const QString&) { return true; });
    m_skript->odpovez(Zpravy::Ano);  // the floppy question, if asked
    // Answers are used up in order, so this one reaches the disk request after the floppy question
    // has taken the first.
    m_skript->odpovez(Zpravy::Zpet); // the second disk
    QTest::mouseClick(z->findChild<QPushButton*>(QStringLiteral("akce")), Qt::LeftButton);

    QVERIFY(z->isVisible());
    QCOMPARE(z->findChild<QProgressBar*>(QStringLiteral("prubeh"))->value(), 0);
    QCOMPARE(z->archiv().MaxSize(), TZalohaDialog::kDisketa);
    const Zpravy::Zprava posledni = m_skript->zpravy.constLast();
    if (chybovaZprava) {
        QVERIFY2(posledni.text.endsWith(QStringLiteral("Záloha nebyla zapsána, archiv nevznikl.")),
                 qPrintable(posledni.text));
        QVERIFY2(posledni.text.contains(QStringLiteral("zaloha.bkv")), qPrintable(posledni.text));
        QCOMPARE(bkv(slozkaZaloh()), QStringList());
        // The obstacle must still be a folder and empty: the failed backup may neither replace it
        // nor leave something inside. bkv() would not show this, as it lists files and not
        // folders.
        QVERIFY(QFileInfo(cil).isDir());
        QVERIFY(QDir(cil).isEmpty());
    } else {
        QCOMPARE(posledni.text, TBackupFile::diskRequestText(2));
        // The first volume had been filled before the second disk was asked for, and it must be
        // gone too.
        QCOMPARE(bkv(slozkaZaloh()), QStringList());
    }
    z->hide();
}

// All or nothing: a restore that breaks off leaves Data as it was and says so.
void TestZalohaDialogy::nepovedenaObnovaNicNezmeni()
{
    ZACNI();
    const QString archiv = QDir(slozkaZaloh()).filePath(QStringLiteral("useknuty.bkv"));
    TZalohaDialog* z = zaloha(archiv);
    m_skript->odpovez(Zpravy::OK);
    QTest::mouseClick(z->findChild<QPushButton*>(QStringLiteral("akce")), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(archiv));
    {
        QFile f(archiv);
        // Everything before the last 40 bytes is intact, so a restore can get through earlier data
        // before it meets the break. That makes unchanged files a real test of all or nothing.
        QVERIFY(f.resize(f.size() - 40)); // cut into the last file's blocks
    }
    // Makes Data differ from the archive, so even a partly applied restore changes a hash or the
    // count of 4.
    pridejCleny(slozkaDat(), 4);
    m_program->hlavni()->ukazUvod();
    const auto predtim = otisk();

    auto* o = Okna::dej<TObnoveniDialog>();
    o->show();
    QVERIFY(o->vyber(slozkaZaloh(), QStringLiteral("useknuty.bkv")));
    // Shows the archive directly, without the click on the list that the round-trip test uses.
    o->ukazArchiv(archiv);
    m_skript->zpravy.clear();
    QTest::mouseClick(o->findChild<QPushButton*>(QStringLiteral("akce")), Qt::LeftButton);
    // Exactly one message: the failure must not be followed by a report of success.
    QCOMPARE(m_skript->zpravy.size(), 1);
    QVERIFY2(m_skript->zpravy[0].text.endsWith(QStringLiteral("Obnovení neproběhlo, databáze zůstaly beze změny.")),
             qPrintable(m_skript->zpravy[0].text));
    QVERIFY(o->isVisible());
    QCOMPARE(otisk(), predtim);
    QCOMPARE(o->findChild<QProgressBar*>(QStringLiteral("prubeh"))->value(), 0);
    QCOMPARE(clenuDoma(), 4);
    QVERIFY(o->findChild<QListWidget*>(QStringLiteral("soubory"))->isEnabled());
    o->hide();
}

void TestZalohaDialogy::zastaveniBehu_data()
{
    QTest::addColumn<bool>("obnova");   // else the backup
    QTest::addColumn<bool>("klavesou"); // Esc, else "Zpět"
    QTest::newRow("backup, Zpět") << false << false;
    QTest::newRow("backup, Esc") << false << true;
    QTest::newRow("restore, Zpět") << true << false;
    QTest::newRow("restore, Esc") << true << true;
}

// "Zpět" and Esc stop a run: the archive stays whole or absent, Data as it
// was, the dialog says so and stays open, the bar back at 0.
void TestZalohaDialogy::zastaveniBehu()
{
    QFETCH(bool, obnova);
    QFETCH(bool, klavesou);

    ZACNI();
    {
        // Incompressible data: many blocks, so the run is still under way when stopped.
        QFile velky(QDir(slozkaDat()).filePath(QStringLiteral("velky.bin")));
        QVERIFY(velky.open(QIODevice::WriteOnly));
        QByteArray data(4 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator gen(11);
        // A fixed seed keeps the data, and with it the course of the run, the same each time.
        gen.fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
        velky.write(data);
    }
    const QString archiv = QDir(slozkaZaloh()).filePath(QStringLiteral("zaloha.bkv"));
    TZalohaDialog* z = zaloha(archiv);
    if (obnova) {
        m_skript->odpovez(Zpravy::OK);
        QTest::mouseClick(z->findChild<QPushButton*>(QStringLiteral("akce")), Qt::LeftButton);
        QVERIFY(QFileInfo::exists(archiv));
        pridejCleny(slozkaDat(), 2); // Data now differs from the archive
    }
    // Taken after the large file and the added members, so it is the state in which the stopped
    // run finds Data.
    const auto predtim = otisk();
    // Both dialogs are handled through their common base from here on, so the four rows share the
    // same steps.
    ArchivDialog* d = z;
    TBackupFile* a = &z->archiv();
    if (obnova) {
        auto* o = Okna::dej<TObnoveniDialog>();
        o->show();
        QVERIFY(o->vyber(slozkaZaloh(), QStringLiteral("zaloha.bkv")));
        o->ukazArchiv(archiv);
        d = o;
        a = &o->archiv();
    }
    auto prubeh = a->OnProgress;
    // Counts reports above 0 percent. The press comes at the third: the run has begun by then, and
    // reports 4, 5 and later pass without a second press.
    int hlaseni = 0;
    QString behemZastaveni;
    a->OnProgress = [&](TBackupFile* s, const QString& f, int p, bool& dal) {
        prubeh(s, f, p, dal);
        if (p == 0 || ++hlaseni != 3)
            return;
        if (klavesou)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            QTest::mouseClick(d->tlacitkoZpet(), Qt::LeftButton);
        // Read during the run, because afterwards the button has its usual text back. It is also
        // disabled, so a stop cannot be asked for twice.
        behemZastaveni = d->tlacitkoZpet()->text();
        QVERIFY(!d->tlacitkoZpet()->isEnabled());
        QVERIFY(d->isVisible());
    };
    m_skript->zpravy.clear();
    m_skript->odpovez(Zpravy::OK);
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("akce")), Qt::LeftButton);
    // The lambda holds references to local variables, so the dialog must get its own handler back
    // before they go out of scope.
    a->OnProgress = prubeh;

    QCOMPARE(behemZastaveni, QStringLiteral("Zastavuji…"));
    // A single message, the one about stopping; a run that finished in spite of the press would
    // report completion instead.
    QCOMPARE(texty(), QStringList{obnova ? TObnoveniDialog::kZastaveno : TZalohaDialog::kZastavena});
    QVERIFY(d->isVisible());
    QCOMPARE(d->tlacitkoZpet()->text(), QStringLiteral("Zpět"));
    QVERIFY(d->tlacitkoZpet()->isEnabled());
    QCOMPARE(d->findChild<QProgressBar*>(QStringLiteral("prubeh"))->value(), 0);
    QCOMPARE(otisk(), predtim);
    // A stopped restore leaves the archive it was reading, while a stopped backup leaves no file.
    QCOMPARE(bkv(slozkaZaloh()), obnova ? QStringList{QStringLiteral("zaloha.bkv")} : QStringList());
    if (obnova)
        QCOMPARE(clenuDoma(), 2);

    // Zpět now closes the dialog as usual.
    QTest::mouseClick(d->tlacitkoZpet(), Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QVERIFY(m_program->hlavni()->isEnabled());
}

// Written on another computer under a Windows path and without the file
// list: the table lands in this Data folder under its own name.
void TestZalohaDialogy::archivZJinehoPocitace()
{
    ZACNI();
    const QString jinde = m_dir->filePath(QStringLiteral("jinde"));
    QVERIFY(QDir().mkpath(jinde));
    // Copying the empty table gives the foreign archive a real table structure, to which three
    // members are then added outside Data.
    QVERIFY(QFile::copy(QDir(slozkaDat()).filePath(Rodina::kSoubor), QDir(jinde).filePath(Rodina::kSoubor)));
    pridejCleny(jinde, 3);
    QFile zdroj(QDir(jinde).filePath(Rodina::kSoubor));
    QVERIFY(zdroj.open(QIODevice::ReadOnly));
    const QByteArray tabulka = zdroj.readAll();
    // The layout below writes the table as a single block, so it must fit into one.
    QVERIFY(tabulka.size() <= TBackupFile::kBlockSize);

    // The layout by hand: header, one entry with one raw block, end mark.
    QByteArray bajty;
    // Numbers in the archive are 32-bit and little-endian; the conversion keeps the bytes the same
    // on any machine.
    const auto cislo = [&](qint32 n) {
        const qint32 le = qToLittleEndian(n);
        bajty.append(reinterpret_cast<const char*>(&le), 4);
    };
    // A text is its length followed by its bytes, without a closing zero. The 24 characters of the
    // title below start with 18 00 00 00 in hexadecimal.
    const auto text = [&](const QByteArray& t) {
        cislo(qint32(t.size()));
        bajty.append(t);
    };
    text("Zaloha z jineho pocitace");
    // The total size of the files, which the dialog later shows in kilobytes, then the number of
    // files.
    cislo(qint32(tabulka.size()));
    cislo(1);
    text("d:\\program files\\orvanta\\kvelbor 2004\\data\\rodina.dbf");
    cislo(DosDatum::pack(QDateTime(QDate(2004, 6, 15), QTime(10, 0))));
    // The length of 4 takes in the closing zero of the literal.
    bajty.append("EC2", 4);
    // The negative length marks the block as stored raw.
    cislo(-qint32(tabulka.size()));
    bajty.append(tabulka);
    cislo(0);
    cislo(0);
    QVERIFY(QDir().mkpath(slozkaZaloh()));
    const QString archiv = QDir(slozkaZaloh()).filePath(QStringLiteral("cizi.bkv"));
    QFile f(archiv);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bajty);
    f.close();
    // Data holds no members yet, so the 3 counted after the restore can come from the archive
    // alone.
    QCOMPARE(clenuDoma(), 0);

    auto* o = Okna::dej<TObnoveniDialog>();
    o->show();
    QVERIFY(o->vyber(slozkaZaloh(), QStringLiteral("cizi.bkv")));
    o->ukazArchiv(archiv);
    QCOMPARE(o->findChild<QLineEdit*>(QStringLiteral("nazev"))->text(), QStringLiteral("Zaloha z jineho pocitace"));
    QCOMPARE(o->findChild<QLineEdit*>(QStringLiteral("obsah"))->text(),
             QStringLiteral("1 soubor(ů), %1 KB celkem").arg(PomocZalohy::kilobajty(tabulka.size())));
    QCOMPARE(o->findChild<QPlainTextEdit*>(QStringLiteral("seznam"))->toPlainText(),
             QStringLiteral("Tento archiv neobsahuje informace o záloze KV 2004."));
    m_skript->odpovez(Zpravy::OK);
    QTest::keyClick(o, Qt::Key_Return);
    QCOMPARE(texty(), QStringList{QStringLiteral("Databáze jsou obnoveny ze zálohy.")});
    QVERIFY(o->isVisible());
    QCOMPARE(clenuDoma(), 3);
    // The file gets the time stored in the entry, not the time of the restore.
    QCOMPARE(QFileInfo(QDir(slozkaDat()).filePath(Rodina::kSoubor)).lastModified().date(), QDate(2004, 6, 15));
    // The folders of the foreign path must not have been created below Data.
    QCOMPARE(QDir(slozkaDat()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Zaloha")});

    // Entering the folder tree or the volume list forgets the archive shown.
    for (const char* seznam : {"strom", "jednotky"}) {
        o->ukazArchiv(archiv);
        QVERIFY(!o->findChild<QLineEdit*>(QStringLiteral("nazev"))->text().isEmpty());
        // Sent directly, so the result does not depend on which window the desktop has made
        // active.
        QFocusEvent vstup(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(o->findChild<QWidget*>(QLatin1String(seznam)), &vstup);
        QVERIFY(o->findChild<QLineEdit*>(QStringLiteral("nazev"))->text().isEmpty());
        QVERIFY(o->findChild<QLineEdit*>(QStringLiteral("obsah"))->text().isEmpty());
        QVERIFY(o->findChild<QPlainTextEdit*>(QStringLiteral("seznam"))->toPlainText().isEmpty());
    }
    QTest::mouseClick(o->findChild<QPushButton*>(QStringLiteral("akce")), Qt::LeftButton);
    QCOMPARE(m_skript->zpravy.constLast().text, QStringLiteral("Nebyl vybrán žádný soubor se zálohou!"));

    // An arrow key in the file list shows the archive it moves to.
    {
        // The name sorts after "cizi.bkv", so one press of the Down key reaches it. The content is
        // the same, so the title is too.
        QFile druhy(QDir(slozkaZaloh()).filePath(QStringLiteral("druhy.bkv")));
        QVERIFY(druhy.open(QIODevice::WriteOnly));
        druhy.write(bajty);
    }
    QVERIFY(o->vyber(slozkaZaloh(), QStringLiteral("cizi.bkv")));
    auto* soubory = o->findChild<QListWidget*>(QStringLiteral("soubory"));
    // A widget reports focus only in the active window, so the dialog is activated before
    // setFocus().
    QApplication::setActiveWindow(o);
    soubory->setFocus();
    QVERIFY(soubory->hasFocus());
    QTest::keyClick(soubory, Qt::Key_Down);
    QCOMPARE(soubory->currentItem()->text(), QStringLiteral("druhy.bkv"));
    QCOMPARE(o->findChild<QLineEdit*>(QStringLiteral("nazev"))->text(), QStringLiteral("Zaloha z jineho pocitace"));
    o->hide();
}

// Not every *.bkv is an archive: nothing is shown and "Obnovit" has nothing to restore.
void TestZalohaDialogy::souborBkvKteryNeniArchiv()
{
    ZACNI();
    QVERIFY(QDir().mkpath(slozkaZaloh()));
    const QString falesny = QDir(slozkaZaloh()).filePath(QStringLiteral("dopis.bkv"));
    {
        QFile f(falesny);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Toto je dopis, žádná záloha.\n");
    }
    const auto predtim = otisk();
    auto* o = Okna::dej<TObnoveniDialog>();
    o->show();
    QVERIFY(o->vyber(slozkaZaloh(), QStringLiteral("dopis.bkv")));
    o->ukazArchiv(falesny);
    QVERIFY(o->findChild<QLineEdit*>(QStringLiteral("nazev"))->text().isEmpty());
    QVERIFY(o->findChild<QLineEdit*>(QStringLiteral("obsah"))->text().isEmpty());
    QVERIFY(o->findChild<QPlainTextEdit*>(QStringLiteral("seznam"))->toPlainText().isEmpty());
    // The message comes from showing the file and names it; pressing the button below adds a
    // separate one.
    QCOMPARE(m_skript->zpravy.size(), 1);
    QVERIFY2(m_skript->zpravy[0].text.contains(QStringLiteral("dopis.bkv")), qPrintable(m_skript->zpravy[0].text));

    QTest::mouseClick(o->findChild<QPushButton*>(QStringLiteral("akce")), Qt::LeftButton);
    QCOMPARE(m_skript->zpravy.constLast().text, QStringLiteral("Nebyl vybrán žádný soubor se zálohou!"));
    QCOMPARE(otisk(), predtim);
    o->hide();
}

// Creates a QApplication, which widgets need. The .moc file is included below because the class
// with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestZalohaDialogy)
#include "TestZalohaDialogy.moc"
