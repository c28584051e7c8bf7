/*
 * Shows a caption bar above a body of command buttons and opens or closes the body by moving its
 * maximum height. setOtevrena stores the wanted state and either applies it at once or starts the
 * timer, whose ticks run krok until the body has reached its target. The state in m_otevrena is
 * thus already the new one while the body is still moving. The panel does not collapse its
 * neighbours itself; it only emits aktivovana and leaves that to the listener.
 */
#include "SkupinaPanel.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "Vzhled.h"

namespace {

// The caption bar's background, a gradient across the full width that turns grey while the group
// is disabled.
class Hlavicka : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), 0);
        const bool aktivni = isEnabled();
        g.setColorAt(0, aktivni ? Vzhled::kTitulekSkupiny : QColor(150, 155, 170));
        g.setColorAt(1, aktivni ? QColor(120, 145, 210) : QColor(200, 204, 214));
        p.fillRect(rect(), g);
    }
};

} // namespace

SkupinaPanel::SkupinaPanel(const QString& titulek, QWidget* parent) : QFrame(parent)
{
    setObjectName(titulek);
    setFrameShape(QFrame::StyledPanel);
    auto* vrstva = new QVBoxLayout(this);
    vrstva->setContentsMargins(0, 0, 0, 0);
    vrstva->setSpacing(0);

    m_hlavicka = new Hlavicka(this);
    m_hlavicka->setFixedHeight(22);
    m_hlavicka->setCursor(Qt::PointingHandCursor);
    auto* radek = new QHBoxLayout(m_hlavicka);
    radek->setContentsMargins(5, 0, 0, 0);
    radek->setSpacing(0);
    m_titulek = new QLabel(titulek, m_hlavicka);
    QFont tucne = m_titulek->font();
    tucne.setBold(true);
    tucne.setPointSizeF(8);
    m_titulek->setFont(tucne);
    QPalette bila = m_titulek->palette();
    bila.setColor(QPalette::WindowText, Qt::white);
    m_titulek->setPalette(bila);
    radek->addWidget(m_titulek, 1);
    m_prepinac = new QToolButton(m_hlavicka);
    m_prepinac->setAutoRaise(true);
    m_prepinac->setArrowType(Qt::DownArrow);
    m_prepinac->setFixedSize(16, 18);
    m_prepinac->setPalette(bila);
    radek->addWidget(m_prepinac);
    vrstva->addWidget(m_hlavicka);

    m_telo = new QWidget(this);
    m_telo->setAutoFillBackground(true);
    QPalette pozadi = m_telo->palette();
    pozadi.setColor(QPalette::Window, Qt::white);
    m_telo->setPalette(pozadi);
    m_prikazy = new QVBoxLayout(m_telo);
    m_prikazy->setContentsMargins(2, 2, 2, 2);
    m_prikazy->setSpacing(0);
    vrstva->addWidget(m_telo);

    // The open/close button gets no filter, because a click on it may also close the group; its
    // own handler below emits aktivovana only after opening.
    m_hlavicka->installEventFilter(this);
    m_titulek->installEventFilter(this);
    m_telo->installEventFilter(this);

    m_casovac.setInterval(kKrokMs);
    connect(&m_casovac, &QTimer::timeout, this, &SkupinaPanel::krok);
    connect(m_prepinac, &QToolButton::clicked, this, [this]() {
        setOtevrena(!m_otevrena);
        if (m_otevrena)
            Q_EMIT aktivovana(this);
    });
}

QString SkupinaPanel::titulek() const
{
    return m_titulek->text();
}

QToolButton* SkupinaPanel::pridejPrikaz(QAction* akce)
{
    auto* tlacitko = new QToolButton(m_telo);
    tlacitko->setDefaultAction(akce);
    tlacitko->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlacitko->setAutoRaise(true);
    tlacitko->setIconSize(QSize(16, 16));
    tlacitko->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tlacitko->setFixedHeight(21);
    m_prikazy->addWidget(tlacitko);
    return tlacitko;
}

// The size hint comes from the layout of the commands and does not depend on the maximum height,
// so it gives the full height even in the middle of an animation.
int SkupinaPanel::vyskaTela() const
{
    return m_telo->sizeHint().height();
}

void SkupinaPanel::setOtevrena(bool otevrena)
{
    // While the timer runs, even a call with the same state goes on and starts a new run from the
    // height reached so far.
    if (otevrena == m_otevrena && !m_casovac.isActive())
        return;
    m_otevrena = otevrena;
    m_prepinac->setArrowType(otevrena ? Qt::DownArrow : Qt::RightArrow);
    // Nobody would see a hidden panel move, and zero steps must not start the timer because krok
    // divides by m_kroky. The height limit is lifted because an interrupted run may have left one.
    if (m_kroky <= 0 || !isVisible()) {
        m_casovac.stop();
        m_telo->setMaximumHeight(QWIDGETSIZE_MAX);
        m_telo->setVisible(otevrena);
        return;
    }
    // Starting from the present height lets a reversal halfway continue without a jump. The limit
    // is set before the body is shown, so an opening body does not flash at full size.
    m_odVysky = m_telo->isVisible() ? m_telo->height() : 0;
    m_telo->setMaximumHeight(m_odVysky);
    m_telo->setVisible(true);
    m_krok = 0;
    m_casovac.start();
}

void SkupinaPanel::krok()
{
    ++m_krok;
    const int cil = m_otevrena ? vyskaTela() : 0;
    // Multiplying before dividing keeps the rounding small, and the last step lands exactly on
    // cil. Opening from 0 to 88 in 5 steps gives 17, 35, 52, 70 and 88; closing from 100 gives 80,
    // 60, 40, 20 and 0.
    const int vyska = m_odVysky + (cil - m_odVysky) * m_krok / m_kroky;
    m_telo->setMaximumHeight(vyska);
    if (m_krok >= m_kroky) {
        m_casovac.stop();
        // Without a limit the open body can grow again when commands are added.
        m_telo->setMaximumHeight(QWIDGETSIZE_MAX);
        m_telo->setVisible(m_otevrena);
    }
}

bool SkupinaPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The press is only observed and then passed on, so the watched widget still receives it. A
    // disabled group does not report it.
    if (event->type() == QEvent::MouseButtonPress && isEnabled())
        Q_EMIT aktivovana(this);
    return QFrame::eventFilter(watched, event);
}
