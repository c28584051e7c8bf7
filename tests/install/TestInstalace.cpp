// The Debian package as a household installs it: cpack builds it in this
// build folder, dpkg -x unpacks it into a scratch root, and the unpacked
// program runs on a virtual display with a scratch home. Installed, it keeps
// its data in the user's XDG data folder; a copy beside Data or KV2004.ini
// stays portable.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "DbfTable.h"
#include "Katalog.h"
#include "VirtualniDisplej.h"
#include "Cile.h"

namespace {

struct Beh
{
    int kod = -1;
    QByteArray vystup;
};

Beh spust(const QString& program, const QStringList& argumenty, const QString& slozka = {})
{
    QProcess p;
    p.setWorkingDirectory(slozka);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, argumenty);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return {-1, p.readAll()};
    return {p.exitCode(), p.readAll()};
}

QByteArray obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Width and height from a PNG's IHDR chunk; {0, 0} when it is no PNG.
QSize velikostPng(const QString& soubor)
{
    const QByteArray b = obsah(soubor);
    if (b.size() < 24 || !b.startsWith("\x89PNG\r\n\x1a\n") || b.mid(12, 4) != "IHDR")
        return {};
    auto cislo = [&b](int at) {
        return int(quint32(uchar(b[at])) << 24 | quint32(uchar(b[at + 1])) << 16 | quint32(uchar(b[at + 2])) << 8 |
                   quint32(uchar(b[at + 3])));
    };
    return {cislo(16), cislo(20)};
}

QStringList soubory(const QString& slozka)
{
    QStringList out;
    QDirIterator it(slozka, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(slozka).relativeFilePath(it.next());
    out.sort();
    return out;
}

// The members' names stored in a family table.
QStringList clenove(const QString& rodina)
{
    DataError e;
    auto t = DbfTable::openFile(rodina, &e);
    if (!t)
        return {QStringLiteral("unreadable: ") + e.message};
    QStringList jmena;
    const int osoba = t->fieldIndex("OSOBA");
    for (int row = 0; row < t->physicalCount(); ++row)
        if (!t->isDeleted(row))
            jmena << t->text(row, osoba).trimmed();
    return jmena;
}

QString kontrola(const QString& ini)
{
    for (const QByteArray& radek : obsah(ini).split('\n'))
        if (radek.trimmed().startsWith("Kontrola="))
            return QString::fromLatin1(radek.trimmed());
    return QStringLiteral("no Kontrola in ") + ini;
}

} // namespace

class TestInstalace : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void packageHoldsTheProgramAndNoTests();
    void metainfoValidates();
    void menuEntryValidates();
    void manPagesRenderWithoutWarnings();
    void installedProgramKeepsItsDataInTheHome();
    void portableCopyKeepsItsDataBesideIt_data();
    void portableCopyKeepsItsDataBesideIt();

private:
    QString koren(const QString& cesta) const { return m_koren.filePath(cesta); }
    QProcessEnvironment prostredi(const QString& domov) const;
    void skonci(QProcess* program, int kod);

    VirtualniDisplej m_displej;
    QTemporaryDir m_balik;
    QTemporaryDir m_koren;
    QString m_deb;
};

void TestInstalace::initTestCase()
{
    // A build folder configured without the package tools cannot prove the
    // package; that is a failure, not a pass.
    const QList<QPair<const char*, const char*>> nastroje{{KV_DPKG_DEB, "dpkg-deb (Debian package dpkg)"},
                                                          {KV_DPKG_SHLIBDEPS, "dpkg-shlibdeps (dpkg-dev)"},
                                                          {KV_RSVG_CONVERT, "rsvg-convert (librsvg2-bin)"}};
    for (const auto& [cesta, nazev] : nastroje)
        QVERIFY2(*cesta, qPrintable(QStringLiteral("%1 was missing when the build folder was configured; "
                                                   "scripts/setup installs it, then configure again")
                                        .arg(QLatin1String(nazev))));
    QVERIFY(m_balik.isValid() && m_koren.isValid());

    // cpack directly: the test runs while nothing else builds, and the
    // package goes to a scratch folder, not into the build folder.
    const Beh cpack = spust(QStringLiteral(KV_CPACK),
                            {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), m_balik.path(),
                             QStringLiteral("--config"), QStringLiteral(KV_BUILD_DIR "/CPackConfig.cmake")},
                            QStringLiteral(KV_BUILD_DIR));
    QVERIFY2(cpack.kod == 0, cpack.vystup.constData());
    const QStringList deb = QDir(m_balik.path()).entryList({QStringLiteral("kvelbor_*.deb")}, QDir::Files);
    QCOMPARE(deb.size(), 1);
    m_deb = m_balik.filePath(deb.first());
    const Beh x = spust(QStringLiteral(KV_DPKG_DEB), {QStringLiteral("-x"), m_deb, m_koren.path()});
    QVERIFY2(x.kod == 0, x.vystup.constData());

    const QString chyba = m_displej.spust();
    QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
}

void TestInstalace::cleanupTestCase()
{
    m_displej.ukonci();
}

QProcessEnvironment TestInstalace::prostredi(const QString& domov) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), domov);
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    return env;
}

void TestInstalace::skonci(QProcess* program, int kod)
{
    QVERIFY2(program->waitForFinished(VirtualniDisplej::kCekaniMs), "the program did not end");
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), kod);
}

void TestInstalace::packageHoldsTheProgramAndNoTests()
{
    const Beh pole = spust(QStringLiteral(KV_DPKG_DEB),
                           {QStringLiteral("-f"), m_deb, QStringLiteral("Package"), QStringLiteral("Depends"),
                            QStringLiteral("Maintainer"), QStringLiteral("Section"), QStringLiteral("Description")});
    QCOMPARE(pole.kod, 0);
    const QString control = QString::fromUtf8(pole.vystup);
    QVERIFY2(control.contains(QStringLiteral("Package: kvelbor\n")), qPrintable(control));
    // Dependencies come from dpkg-shlibdeps, with versions, for every library linked.
    for (const char* knihovna :
         {"libc6 (>=", "libqt6widgets6 (>=", "libqt6core6 (>=", "libdeflate0 (>=", "libnettle", "libofx7 (>="})
        QVERIFY2(control.contains(QLatin1String(knihovna)), qPrintable(control));
    QVERIFY2(control.contains(QRegularExpression(QStringLiteral("Maintainer: .+ <.+@.+>"))), qPrintable(control));
    QVERIFY2(control.contains(QRegularExpression(QStringLiteral("Section: \\w+"))), qPrintable(control));

    // Only the program and its two tools; no test program or benchmark.
    QCOMPARE(soubory(koren(QStringLiteral("usr/bin"))),
             (QStringList{QStringLiteral("kvdbf"), QStringLiteral("kvelbor"), QStringLiteral("kvzaloha")}));
    const QStringList vse = soubory(koren(QStringLiteral("usr")));
    for (const QString& s : vse)
        QVERIFY2(!s.contains(QLatin1String("Test")) && !s.contains(QLatin1String("bench")), qPrintable(s));
    if (*KV_FILE) {
        // The package carries no debug information (the build keeps it).
        const Beh file =
            spust(QStringLiteral(KV_FILE), {QStringLiteral("-b"), koren(QStringLiteral("usr/bin/kvelbor"))});
        QVERIFY2(file.vystup.contains(", stripped"), file.vystup.constData());
    }

    // The plug-ins loaded on first use: the charts and the OFX reader.
    QCOMPARE(soubory(koren(QStringLiteral("usr/lib/kvelbor"))),
             (QStringList{QStringLiteral("kvgrafy.so"), QStringLiteral("kvofx.so")}));

    const QString share = koren(QStringLiteral("usr/share/kvelbor"));
    QVERIFY(QFileInfo(QDir(share).filePath(QStringLiteral("Manual/index.htm"))).size() > 0);
    QVERIFY(!QDir(QDir(share).filePath(QStringLiteral("Pomocnik"))).entryList({QStringLiteral("*.aal")}).isEmpty());
    // The templates are the catalogue's layouts.
    const QList<QPair<QString, const QList<DbfFieldDef>*>> sablony{{Cile::kSablonaUctu, &Cile::poleUctu()},
                                                                   {Cile::kSablonaAuta, &Cile::poleKnihyJizd()}};
    for (const auto& [soubor, pole] : sablony) {
        DataError e;
        auto t = DbfTable::openFile(QDir(share).filePath(QStringLiteral("Sablony/") + soubor), &e);
        QVERIFY2(t, qPrintable(e.message));
        QCOMPARE(t->checkLayout(*pole).message, QString());
        QCOMPARE(t->physicalCount(), 0);
    }

    QVERIFY(vse.contains(QStringLiteral("share/applications/cz.orvanta.kvelbor.desktop")));
    QVERIFY(vse.contains(QStringLiteral("share/metainfo/cz.orvanta.kvelbor.metainfo.xml")));
    QVERIFY(vse.contains(QStringLiteral("share/icons/hicolor/scalable/apps/kvelbor.svg")));
    for (int n : {16, 24, 32, 48, 64, 128, 256})
        QCOMPARE(velikostPng(koren(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/kvelbor.png").arg(n))),
                 QSize(n, n));
    for (const char* stranka : {"kvelbor", "kvdbf", "kvzaloha"}) {
        const QByteArray gz = obsah(koren(QStringLiteral("usr/share/man/man1/%1.1.gz").arg(QLatin1String(stranka))));
        QVERIFY2(gz.startsWith("\x1f\x8b"), stranka);
    }
}

void TestInstalace::metainfoValidates()
{
    if (!*KV_APPSTREAMCLI)
        QSKIP("appstreamcli was not found (Debian package appstream; scripts/setup installs it)");
    // The metainfo, the desktop file it launches and the icon, as installed.
    const Beh a = spust(QStringLiteral(KV_APPSTREAMCLI),
                        {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), m_koren.path()});
    QVERIFY2(a.kod == 0, a.vystup.constData());
}

void TestInstalace::menuEntryValidates()
{
    if (!*KV_DESKTOP_FILE_VALIDATE)
        QSKIP("desktop-file-validate was not found (desktop-file-utils; scripts/setup installs it)");
    const Beh d = spust(QStringLiteral(KV_DESKTOP_FILE_VALIDATE),
                        {koren(QStringLiteral("usr/share/applications/cz.orvanta.kvelbor.desktop"))});
    QVERIFY2(d.kod == 0 && d.vystup.trimmed().isEmpty(), d.vystup.constData());
}

void TestInstalace::manPagesRenderWithoutWarnings()
{
    if (!*KV_MAN)
        QSKIP("man was not found (man-db)");
    for (const char* stranka : {"kvelbor", "kvdbf", "kvzaloha"}) {
        // groff reports an unknown macro or escape on stderr and still succeeds.
        QProcess man;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        man.setProcessEnvironment(env);
        man.start(QStringLiteral(KV_MAN),
                  {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"), QStringLiteral("-l"),
                   koren(QStringLiteral("usr/share/man/man1/%1.1.gz").arg(QLatin1String(stranka)))});
        QVERIFY(man.waitForFinished());
        const QByteArray chyby = man.readAllStandardError();
        QVERIFY2(man.exitCode() == 0 && chyby.isEmpty(), chyby.constData());
        QVERIFY2(man.readAllStandardOutput().contains("SYNOPSIS"), stranka);
    }
}

void TestInstalace::installedProgramKeepsItsDataInTheHome()
{
    QTemporaryDir domov;
    const QString data = domov.filePath(QStringLiteral(".local/share/kvelbor"));
    const QString program = koren(QStringLiteral("usr/bin/kvelbor"));
    QProcess* prvni = m_displej.spustProgram(program, prostredi(domov.path()));
    QVERIFY2(!m_displej.okno(prvni, QStringLiteral("Přihlášení uživatele")).isEmpty(), "no login window");

    // The tables, the lock and the templates copied from share/kvelbor are
    // the user's; nothing was written beside the executable.
    QVERIFY(QFileInfo(QDir(data).filePath(QStringLiteral("Data/rodina.dbf"))).isFile());
    QVERIFY(QFileInfo(QDir(data).filePath(QStringLiteral("KV2004.lock"))).isFile());
    QCOMPARE(obsah(QDir(data).filePath(QStringLiteral("Data/Zaloha/ucet.dbf"))),
             obsah(koren(QStringLiteral("usr/share/kvelbor/Sablony/ucet.dbf"))));
    QCOMPARE(soubory(koren(QStringLiteral("usr/bin"))).size(), 3);

    // A second start on the same data folder is refused with its message.
    QProcess* druhy = m_displej.spustProgram(program, prostredi(domov.path()));
    const QString zprava = m_displej.okno(druhy, QStringLiteral("Kvelbor 2004"));
    QVERIFY2(!zprava.isEmpty(), "the second start showed no message");
    QVERIFY(m_displej.pis(zprava, {{QStringLiteral("key"), QStringLiteral("Return")}}));
    skonci(druhy, 1);
    QCOMPARE(prvni->state(), QProcess::Running);
    // The packaged kvzaloha backs the folder up but will not restore into it meanwhile.
    const QString kvzaloha = koren(QStringLiteral("usr/bin/kvzaloha"));
    const QString archiv = domov.filePath(QStringLiteral("z.bkv"));
    const Beh zaloha =
        spust(kvzaloha, {QStringLiteral("backup"), archiv, QDir(data).filePath(QStringLiteral("Data/*"))});
    QVERIFY2(zaloha.kod == 0, zaloha.vystup.constData());
    const Beh obnova = spust(kvzaloha, {QStringLiteral("restore"), archiv, QDir(data).filePath(QStringLiteral("Data")),
                                        QStringLiteral("--yes")});
    QCOMPARE(obnova.kod, 1);
    QVERIFY2(obnova.vystup.contains("už běží"), obnova.vystup.constData());

    // Log in and add a household member from the home page.
    QVERIFY2(m_displej.prihlas(prvni), "the login did not succeed");
    const QString hlavni = m_displej.okno(prvni, QStringLiteral("Kvelbor 2004"));
    QVERIFY(!hlavni.isEmpty());
    // "Přidat člena" of the home page's member list, in the fixed-size main
    // window (client coordinates, the menu bar included).
    QVERIFY(m_displej.xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                               hlavni, QStringLiteral("244"), QStringLiteral("222"), QStringLiteral("click"),
                               QStringLiteral("1")}));
    const QString pridani = m_displej.okno(prvni, QStringLiteral("Přidání záznamu"));
    QVERIFY2(!pridani.isEmpty(), "\"Přidat člena\" opened no dialog: has the home page's layout changed?");
    // Name, then past the sex list to the date of birth; Enter adds.
    QVERIFY(m_displej.pis(
        pridani, {{QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("Jana")},
                  {QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("Tab")},
                  {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("1.2.1980")},
                  {QStringLiteral("key"), QStringLiteral("Return")}}));
    QVERIFY2(m_displej.zmizelo(prvni, QStringLiteral("Přidání záznamu")), "the member was not added");
    QVERIFY(m_displej.pis(hlavni, {{QStringLiteral("key"), QStringLiteral("ctrl+q")}}));
    skonci(prvni, 0);

    QCOMPARE(clenove(QDir(data).filePath(QStringLiteral("Data/rodina.dbf"))), QStringList{QStringLiteral("Jana")});
    QCOMPARE(kontrola(QDir(data).filePath(QStringLiteral("KV2004.ini"))), QStringLiteral("Kontrola=0"));
    QVERIFY(!QFileInfo::exists(QDir(data).filePath(QStringLiteral("KV2004.lock"))));
}

void TestInstalace::portableCopyKeepsItsDataBesideIt_data()
{
    QTest::addColumn<QString>("vedle"); // what makes the folder portable
    QTest::newRow("Data beside the executable") << "Data";
    QTest::newRow("KV2004.ini beside the executable") << "KV2004.ini";
}

void TestInstalace::portableCopyKeepsItsDataBesideIt()
{
    QFETCH(QString, vedle);
    // A copy of the installed bin folder that still sees share/kvelbor: only
    // what lies beside the executable keeps it portable.
    QTemporaryDir prefix, domov;
    const QDir p(prefix.path());
    QVERIFY(p.mkdir(QStringLiteral("bin")));
    QVERIFY(QFile::link(koren(QStringLiteral("usr/share")), p.filePath(QStringLiteral("share"))));
    const QDir bin(p.filePath(QStringLiteral("bin")));
    QVERIFY(QFile::copy(koren(QStringLiteral("usr/bin/kvelbor")), bin.filePath(QStringLiteral("kvelbor"))));
    if (vedle == QLatin1String("Data")) {
        DataError e;
        QVERIFY2(Katalog::zalozInstalaci(bin.path(), &e), qPrintable(e.message));
    } else {
        QFile ini(bin.filePath(QStringLiteral("KV2004.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Nastaveni]\nNabidky=0\n");
    }

    QProcess* program = m_displej.spustProgram(bin.filePath(QStringLiteral("kvelbor")), prostredi(domov.path()));
    const QString prihlaseni = m_displej.okno(program, QStringLiteral("Přihlášení uživatele"));
    QVERIFY2(!prihlaseni.isEmpty(), "no login window");
    QVERIFY(QFileInfo(bin.filePath(QStringLiteral("Data/rodina.dbf"))).isFile());
    QVERIFY(QFileInfo(bin.filePath(QStringLiteral("KV2004.lock"))).isFile());
    QVERIFY(m_displej.pis(prihlaseni, {{QStringLiteral("key"), QStringLiteral("Escape")}}));
    skonci(program, 0);
    QCOMPARE(kontrola(bin.filePath(QStringLiteral("KV2004.ini"))), QStringLiteral("Kontrola=0"));
    QVERIFY2(!QFileInfo::exists(domov.filePath(QStringLiteral(".local/share/kvelbor"))),
             "a portable copy wrote into the user's data folder");
}

QTEST_GUILESS_MAIN(TestInstalace)
#include "TestInstalace.moc"
