#pragma once

// The real program as separate processes on a virtual X display (Xvfb),
// driven with xdotool as a person would. Shared by the tests that start the
// built or the installed executable.
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class VirtualniDisplej
{
public:
    static constexpr int kCekaniMs = 30000;

    VirtualniDisplej() = default;
    VirtualniDisplej(const VirtualniDisplej&) = delete;
    VirtualniDisplej& operator=(const VirtualniDisplej&) = delete;
    ~VirtualniDisplej() { ukonci(); }

    // Starts Xvfb. Returns what is missing or went wrong; empty once it runs.
    QString spust()
    {
        for (const char* nastroj : {"Xvfb", "xdotool"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(nastroj)).isEmpty())
                return QStringLiteral("%1 is missing; scripts/setup installs it").arg(QLatin1String(nastroj));
        // Xvfb picks a free display and tells its number on the given descriptor.
        // Without -noreset it resets whenever its last client leaves and refuses
        // a program that connects meanwhile.
        m_xvfb.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                      QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_xvfb.waitForStarted())
            return QStringLiteral("Xvfb did not start");
        QElapsedTimer hodiny;
        hodiny.start();
        while (!m_xvfb.canReadLine() && hodiny.elapsed() < kCekaniMs && m_xvfb.state() == QProcess::Running)
            m_xvfb.waitForReadyRead(100);
        if (!m_xvfb.canReadLine())
            return QStringLiteral("Xvfb named no display");
        m_display = QLatin1Char(':') + QString::fromLatin1(m_xvfb.readLine().trimmed());
        return {};
    }

    // Kills the programs still running, then the display.
    void ukonci()
    {
        for (QProcess* p : std::as_const(m_programy)) {
            p->kill();
            p->waitForFinished();
            delete p;
        }
        m_programy.clear();
        if (m_xvfb.state() != QProcess::NotRunning) {
            m_xvfb.terminate();
            m_xvfb.waitForFinished();
        }
    }

    // env with this display and Qt's X11 platform.
    QProcessEnvironment prostredi(QProcessEnvironment env = QProcessEnvironment::systemEnvironment()) const
    {
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }

    // Starts a program on this display; it stays owned here.
    QProcess* spustProgram(const QString& program, const QProcessEnvironment& env)
    {
        auto* p = new QProcess;
        m_programy.append(p);
        p->setProcessEnvironment(prostredi(env));
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(program, {});
        p->waitForStarted();
        return p;
    }

    // The visible window of that process with that title, once it is there;
    // empty when it did not come or the process ended.
    QString okno(QProcess* program, const QString& titulek)
    {
        QString id;
        QElapsedTimer hodiny;
        hodiny.start();
        while (id.isEmpty() && hodiny.elapsed() < kCekaniMs && program->state() == QProcess::Running) {
            id = hledej(program, titulek);
            if (id.isEmpty())
                QTest::qWait(100);
        }
        return id;
    }

    bool zmizelo(QProcess* program, const QString& titulek)
    {
        QElapsedTimer hodiny;
        hodiny.start();
        while (hodiny.elapsed() < kCekaniMs) {
            if (hledej(program, titulek).isEmpty())
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    bool xdotool(const QStringList& argumenty) const
    {
        QProcess p;
        p.setProcessEnvironment(prostredi());
        p.start(QStringLiteral("xdotool"), argumenty);
        return p.waitForFinished() && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // Types into a window: focus it, then the steps one by one.
    bool pis(const QString& okno, const QList<QStringList>& kroky) const
    {
        for (const QStringList& krok : kroky)
            if (!xdotool(QStringList{QStringLiteral("windowfocus"), QStringLiteral("--sync"), okno} + krok))
                return false;
        return true;
    }

    // Logs in as the administrator of a new data folder; true once the login
    // window has gone. Only plain letters are typed ("admin", completed from
    // the list of users): xdotool types a letter outside the keyboard map by
    // remapping a key, which a busy program may read before the new map.
    bool prihlas(QProcess* program)
    {
        const QString prihlaseni = okno(program, QStringLiteral("Přihlášení uživatele"));
        return !prihlaseni.isEmpty() &&
               pis(prihlaseni,
                   {{QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("admin")},
                    {QStringLiteral("key"), QStringLiteral("Tab")},
                    {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"),
                     QStringLiteral("kvelbor")},
                    {QStringLiteral("key"), QStringLiteral("Return")}}) &&
               zmizelo(program, QStringLiteral("Přihlášení uživatele"));
    }

private:
    QString hledej(QProcess* program, const QString& titulek) const
    {
        QProcess hledani;
        hledani.setProcessEnvironment(program->processEnvironment());
        hledani.start(QStringLiteral("xdotool"),
                      {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                       QStringLiteral("--pid"), QString::number(program->processId()), QStringLiteral("--name"),
                       QLatin1Char('^') + titulek + QLatin1Char('$')});
        hledani.waitForFinished();
        return QString::fromLatin1(hledani.readAllStandardOutput()).split(QLatin1Char('\n')).value(0).trimmed();
    }

    QProcess m_xvfb;
    QString m_display;
    QList<QProcess*> m_programy;
};
