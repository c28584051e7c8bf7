/*
 * Draws a small frameless window entirely by hand from three stored values: the maximum, the
 * position and the text. ukaz, setText and krok repaint at once through prekresli, while
 * setMaximum and setPozice only store a number that shows with the next repaint.
 */
#include "Splash.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "Vzhled.h"

Splash::Splash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Splash"));
    setFixedSize(419, 219);
    // paintEvent covers the whole area, so Qt needn't clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
}

void Splash::ukaz()
{
    // Has to come first, as prekresli does nothing while the window is hidden.
    show();
    prekresli();
}

void Splash::setMaximum(int maximum)
{
    m_maximum = maximum;
}

void Splash::setPozice(int pozice)
{
    m_pozice = pozice;
}

void Splash::setText(const QString& text)
{
    m_text = text;
    prekresli();
}

void Splash::krok(const QString& text)
{
    // Raised before setText, so that one repaint shows both changes.
    ++m_pozice;
    setText(text);
}

void Splash::prekresli()
{
    if (!isVisible())
        return;
    repaint();
    // No event loop runs yet; let the window system take the new picture.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Splash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Vzhled::kNavy);
    const QRect vnitrek = rect().adjusted(3, 3, -3, -3);
    p.fillRect(vnitrek, Qt::white);

    QFont f = font();
    f.setBold(true);
    f.setPointSize(9);
    p.setFont(f);
    p.setPen(Vzhled::kNavy);
    p.drawText(QRect(24, 30, 370, 20), Qt::AlignLeft | Qt::AlignVCenter, Vzhled::kVyrobce);
    f.setPointSize(28);
    p.setFont(f);
    p.drawText(QRect(22, 50, 380, 52), Qt::AlignLeft | Qt::AlignVCenter, Vzhled::kProgram);

    QLinearGradient g(24, 0, 395, 0);
    g.setColorAt(0, Vzhled::kNavy);
    g.setColorAt(0.6, QColor(90, 120, 210));
    g.setColorAt(1, Qt::white);
    p.fillRect(QRect(24, 110, 371, 3), g);

    f.setPointSize(8);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(40, 40, 60));
    p.drawText(QRect(24, 146, 371, 18), Qt::AlignLeft | Qt::AlignVCenter, m_text);

    const QRect rozchod(24, 170, 371, 14);
    p.setPen(QColor(150, 155, 180));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rozchod.adjusted(0, 0, -1, -1));
    if (m_maximum > 0 && m_pozice > 0) {
        // The inner width is 371 - 4 = 367, so 30 of 100 gives 110 pixels. Multiplying first keeps
        // the integer division from yielding 0, and qMin holds the bar inside the frame when there
        // are more steps than announced.
        const int sirka = (rozchod.width() - 4) * qMin(m_pozice, m_maximum) / m_maximum;
        p.fillRect(QRect(rozchod.left() + 2, rozchod.top() + 2, sirka, rozchod.height() - 4), Vzhled::kNavy);
    }
}
