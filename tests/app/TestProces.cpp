// The real program as separate processes on a virtual X display, driven
// with xdotool as a person would: how it ends, and two copies on one folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include "VirtualniDisplej.h"

namespace {

// Joins the names and contents of the files directly in a folder into one value, so two states can
// be compared at once. Sorting by name keeps the result independent of directory order. Hidden
// files count, subfolders don't, and a file that can't be opened is left out.
QByteArray obsahSlozky(const QString& slozka)
{
    QByteArray out;
    QDir dir(slozka);
    for (const QString& jmeno : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile f(dir.filePath(jmeno));
        if (f.open(QIODevice::ReadOnly))
            out += jmeno.toUtf8() + '\n' + f.readAll() + '\n';
    }
    return out;
}

} // namespace

// The virtual display is started once and shared by all cases, while the application folder is
// replaced before each one.
class TestProces : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void escAtTheLogin();
    void quitAfterALogin();
    void secondCopyLeavesTheTablesAlone();

private:
    QProcess* spust();
    // Returns the identifier of the window as text for xdotool; the cases treat an empty string as
    // a window that didn't appear.
    QString okno(QProcess* program, const QString& titulek) { return m_displej.okno(program, titulek); }
    void xdotool(const QStringList& argumenty) { QVERIFY(m_displej.xdotool(argumenty)); }
    void skonci(QProcess* program, int kod);
    QString kontrola() const;

    VirtualniDisplej m_displej;
    std::unique_ptr<QTemporaryDir> m_slozka;
};

void TestProces::initTestCase()
{
    const QString chyba = m_displej.spust();
    QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
}

void TestProces::cleanupTestCase()
{
    m_displej.ukonci();
}

void TestProces::init()
{
    // Each case starts from a new application folder with its own copy of
    // the executable: the program keeps Data and KV2004.ini beside itself.
    m_slozka = std::make_unique<QTemporaryDir>();
    QVERIFY(m_slozka->isValid());
    // KVELBOR must be a string literal holding the path of the built program. QFile::copy carries
    // the permissions over, so the copy can be executed.
    QVERIFY(QFile::copy(QStringLiteral(KVELBOR), m_slozka->filePath(QStringLiteral("kvelbor"))));
}

QProcess* TestProces::spust()
{
    return m_displej.spustProgram(m_slozka->filePath(QStringLiteral("kvelbor")),
                                  QProcessEnvironment::systemEnvironment());
}

// Separates three outcomes: the program still running after the time limit, a crash, and a normal
// end with a different exit code.
void TestProces::skonci(QProcess* program, int kod)
{
    QVERIFY2(program->waitForFinished(VirtualniDisplej::kCekaniMs), "the program did not end");
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), kod);
}

// Gives back the first line starting with "Kontrola=", whatever section it is in. The other two
// results are texts of their own, so a failed comparison shows whether the file or the line was
// missing.
QString TestProces::kontrola() const
{
    QFile f(m_slozka->filePath(QStringLiteral("KV2004.ini")));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("no settings file");
    for (const QByteArray& radek : f.readAll().split('\n')) {
        if (radek.trimmed().startsWith("Kontrola="))
            return QString::fromLatin1(radek.trimmed());
    }
    return QStringLiteral("no Kontrola");
}

void TestProces::escAtTheLogin()
{
    QProcess* program = spust();
    const QString prihlaseni = okno(program, QStringLiteral("Přihlášení uživatele"));
    QVERIFY(!prihlaseni.isEmpty());
    // With --sync, xdotool waits until the window has the focus before it sends the key, which
    // would otherwise go to whatever had the focus.
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), prihlaseni, QStringLiteral("key"),
             QStringLiteral("Escape")});
    skonci(program, 0);
    // The settings file is read only after the process has ended, so the value is the one left by
    // the shutdown.
    QCOMPARE(kontrola(), QStringLiteral("Kontrola=0"));
}

void TestProces::quitAfterALogin()
{
    QProcess* program = spust();
    QVERIFY2(m_displej.prihlas(program), "the login did not succeed");
    // Ctrl+Q ends the program the way "Konec programu" does.
    const QString hlavni = okno(program, QStringLiteral("Kvelbor 2004"));
    QVERIFY(!hlavni.isEmpty());
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), hlavni, QStringLiteral("key"),
             QStringLiteral("ctrl+q")});
    skonci(program, 0);
    QCOMPARE(kontrola(), QStringLiteral("Kontrola=0"));
}

void TestProces::secondCopyLeavesTheTablesAlone()
{
    QProcess* prvni = spust();
    QVERIFY(!okno(prvni, QStringLiteral("Přihlášení uživatele")).isEmpty());
    const QString data = m_slozka->filePath(QStringLiteral("Data"));
    // Both snapshots are taken once the first copy shows its login, when its startup files exist.
    // The second one covers the application folder without Data, which is why two are needed.
    const QByteArray tabulky = obsahSlozky(data);
    const QByteArray nastaveni = obsahSlozky(m_slozka->path());

    QProcess* druha = spust();
    const QString zprava = okno(druha, QStringLiteral("Kvelbor 2004"));
    QVERIFY2(!zprava.isEmpty(), "the second copy showed no message");
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), zprava, QStringLiteral("key"),
             QStringLiteral("Return")});
    // The refused copy must end with code 1, unlike the 0 of a normal quit, and only after its
    // message has been confirmed with Return.
    skonci(druha, 1);
    QCOMPARE(obsahSlozky(data), tabulky);
    QCOMPARE(obsahSlozky(m_slozka->path()), nastaveni);
    QCOMPARE(prvni->state(), QProcess::Running);

    // A copy that was killed leaves its lock behind; the next start takes it over.
    ::kill(pid_t(prvni->processId()), SIGKILL);
    // SIGKILL gives the program no chance to clean up. Waiting here makes sure the process is gone
    // before the third copy starts, so that copy meets a lock whose owner no longer exists.
    QVERIFY(prvni->waitForFinished());
    QProcess* treti = spust();
    const QString prihlaseni = okno(treti, QStringLiteral("Přihlášení uživatele"));
    QVERIFY2(!prihlaseni.isEmpty(),
             qPrintable(QStringLiteral("a stale lock kept the program from starting (running: %1, exit code %2)")
                            .arg(treti->state() == QProcess::Running)
                            .arg(treti->exitCode())));
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), prihlaseni, QStringLiteral("key"),
             QStringLiteral("Escape")});
    // The copy that took over the lock must also end normally, as after any other cancelled login.
    skonci(treti, 0);
}

QTEST_GUILESS_MAIN(TestProces)
#include "TestProces.moc"
