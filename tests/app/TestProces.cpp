// The real program as separate processes on a virtual X display, driven
// with xdotool as a person would: how it ends, and two copies on one folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

constexpr int kCekaniMs = 30000;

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
    QString okno(QProcess* program, const QString& titulek);
    bool zmizelo(QProcess* program, const QString& titulek);
    void xdotool(const QStringList& argumenty);
    void skonci(QProcess* program, int kod);
    QString kontrola() const;

    QProcess m_xvfb;
    QString m_display;
    std::unique_ptr<QTemporaryDir> m_slozka;
    QList<QProcess*> m_programy;
};

void TestProces::initTestCase()
{
    for (const char* nastroj : {"Xvfb", "xdotool"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(nastroj)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing; scripts/setup installs it").arg(QLatin1String(nastroj))));
    // Xvfb picks a free display and tells its number on the given descriptor.
    // Without -noreset it resets whenever its last client leaves and refuses
    // a program that connects meanwhile.
    m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                                          QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(m_xvfb.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine(), kCekaniMs);
    m_display = QLatin1Char(':') + QString::fromLatin1(m_xvfb.readLine().trimmed());
}

void TestProces::cleanupTestCase()
{
    for (QProcess* p : m_programy) {
        p->kill();
        p->waitForFinished();
        delete p;
    }
    m_xvfb.terminate();
    m_xvfb.waitForFinished();
}

void TestProces::init()
{
    // Each case starts from a new application folder with its own copy of
    // the executable: the program keeps Data and KV2004.ini beside itself.
    m_slozka = std::make_unique<QTemporaryDir>();
    QVERIFY(m_slozka->isValid());
    QVERIFY(QFile::copy(QStringLiteral(KVELBOR), m_slozka->filePath(QStringLiteral("kvelbor"))));
}

QProcess* TestProces::spust()
{
    auto* p = new QProcess;
    m_programy.append(p);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(m_slozka->filePath(QStringLiteral("kvelbor")), {});
    p->waitForStarted();
    return p;
}

// The visible window of that process with that title, once it is there.
QString TestProces::okno(QProcess* program, const QString& titulek)
{
    QString id;
    QElapsedTimer hodiny;
    hodiny.start();
    while (id.isEmpty() && hodiny.elapsed() < kCekaniMs && program->state() == QProcess::Running) {
        QProcess hledani;
        hledani.setProcessEnvironment(program->processEnvironment());
        hledani.start(QStringLiteral("xdotool"),
                      {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                       QStringLiteral("--pid"), QString::number(program->processId()), QStringLiteral("--name"),
                       QLatin1Char('^') + titulek + QLatin1Char('$')});
        hledani.waitForFinished();
        id = QString::fromLatin1(hledani.readAllStandardOutput()).split(QLatin1Char('\n')).value(0).trimmed();
        if (id.isEmpty())
            QTest::qWait(100);
    }
    return id;
}

bool TestProces::zmizelo(QProcess* program, const QString& titulek)
{
    QElapsedTimer hodiny;
    hodiny.start();
    while (hodiny.elapsed() < kCekaniMs) {
        QProcess hledani;
        hledani.setProcessEnvironment(program->processEnvironment());
        hledani.start(QStringLiteral("xdotool"),
                      {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                       QStringLiteral("--pid"), QString::number(program->processId()), QStringLiteral("--name"),
                       QLatin1Char('^') + titulek + QLatin1Char('$')});
        hledani.waitForFinished();
        if (hledani.readAllStandardOutput().trimmed().isEmpty())
            return true;
        QTest::qWait(100);
    }
    return false;
}

void TestProces::xdotool(const QStringList& argumenty)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), argumenty);
    QVERIFY(p.waitForFinished());
    QCOMPARE(p.exitCode(), 0);
}

void TestProces::skonci(QProcess* program, int kod)
{
    QVERIFY2(program->waitForFinished(kCekaniMs), "the program did not end");
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), kod);
}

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
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), prihlaseni, QStringLiteral("key"),
             QStringLiteral("Escape")});
    skonci(program, 0);
    QCOMPARE(kontrola(), QStringLiteral("Kontrola=0"));
}

void TestProces::quitAfterALogin()
{
    QProcess* program = spust();
    const QString prihlaseni = okno(program, QStringLiteral("Přihlášení uživatele"));
    QVERIFY(!prihlaseni.isEmpty());
    // Only plain letters are typed ("admin", completed from the list of
    // users): xdotool types a letter outside the keyboard map by remapping a
    // key, which a busy program may read before the new map.
    for (const QStringList& kroky : {QStringList{QStringLiteral("type"), QStringLiteral("--delay"),
                                                 QStringLiteral("50"), QStringLiteral("admin")},
                                     QStringList{QStringLiteral("key"), QStringLiteral("Tab")},
                                     QStringList{QStringLiteral("type"), QStringLiteral("--delay"),
                                                 QStringLiteral("50"), QStringLiteral("kvelbor")},
                                     QStringList{QStringLiteral("key"), QStringLiteral("Return")}})
        xdotool(QStringList{QStringLiteral("windowfocus"), QStringLiteral("--sync"), prihlaseni} + kroky);
    QVERIFY2(zmizelo(program, QStringLiteral("Přihlášení uživatele")), "the login did not succeed");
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
    const QByteArray tabulky = obsahSlozky(data);
    const QByteArray nastaveni = obsahSlozky(m_slozka->path());

    QProcess* druha = spust();
    const QString zprava = okno(druha, QStringLiteral("Kvelbor 2004"));
    QVERIFY2(!zprava.isEmpty(), "the second copy showed no message");
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), zprava, QStringLiteral("key"),
             QStringLiteral("Return")});
    skonci(druha, 1);
    QCOMPARE(obsahSlozky(data), tabulky);
    QCOMPARE(obsahSlozky(m_slozka->path()), nastaveni);
    QCOMPARE(prvni->state(), QProcess::Running);

    // A copy that was killed leaves its lock behind; the next start takes it over.
    ::kill(pid_t(prvni->processId()), SIGKILL);
    QVERIFY(prvni->waitForFinished());
    QProcess* treti = spust();
    const QString prihlaseni = okno(treti, QStringLiteral("Přihlášení uživatele"));
    QVERIFY2(!prihlaseni.isEmpty(),
             qPrintable(QStringLiteral("a stale lock kept the program from starting (running: %1, exit code %2)")
                            .arg(treti->state() == QProcess::Running)
                            .arg(treti->exitCode())));
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), prihlaseni, QStringLiteral("key"),
             QStringLiteral("Escape")});
    skonci(treti, 0);
}

QTEST_GUILESS_MAIN(TestProces)
#include "TestProces.moc"
