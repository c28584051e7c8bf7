/*
 * Gives the application its style, palette and font, and builds the widgets that windows share:
 * the title strip, the birthday panel and the password field. Icons come from two sources:
 * pridejIkonu files a drawing function under a name, and ikona looks there before it asks the icon
 * theme. The first ikona call for such a name draws the icon and keeps it, so a function
 * registered again after that no longer changes the picture.
 */
#include "Vzhled.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QHelpEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// A value label that never widens its window: when the value does not fit,
// it ends in a visible "…" and the whole value shows as a tooltip; text()
// stays the whole value.
class ZkracujiciPopisek : public QLabel
{
public:
    using QLabel::QLabel;

    // The hint is capped at the width of "MMM…", so a layout may shrink the label below its text;
    // a shorter text keeps its own smaller hint.
    QSize minimumSizeHint() const override
    {
        QSize s = QLabel::minimumSizeHint();
        s.setWidth(qMin(s.width(), fontMetrics().horizontalAdvance(QStringLiteral("MMM…"))));
        return s;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!zkraceny()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter p(this);
        // The shortened text is made for this painting alone, from the current width, so text() is
        // untouched and widening the window brings the value back.
        const QRect r = contentsRect();
        const QString t = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
        style()->drawItemText(&p, r, int(alignment()), palette(), isEnabled(), t, foregroundRole());
    }

    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip) {
            // The tooltip carries the value only while it is cut; otherwise one still showing is
            // hidden.
            if (zkraceny())
                QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
            else
                QToolTip::hideText();
            return true;
        }
        return QLabel::event(e);
    }

private:
    // Measures the text as a single line. The comparison is strict: 100 pixels of text in 100
    // pixels of room count as fitting.
    bool zkraceny() const { return fontMetrics().horizontalAdvance(text()) > contentsRect().width(); }
};

} // namespace

namespace Vzhled {

void nastav(QApplication& app)
{
    // create() returns null for an unknown style; the current one then stays.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    // Starts from a copy so that the roles not set below keep their colours.
    QPalette p = app.palette();
    p.setColor(QPalette::Window, QColor(250, 250, 252));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, kSudyRadek);
    p.setColor(QPalette::Highlight, QColor(60, 90, 170));
    p.setColor(QPalette::Link, kNavy);
    app.setPalette(p);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(8.5);
    app.setFont(f);
    // A steady text cursor: a blinking one wakes the idle program twice a second.
    QApplication::setCursorFlashTime(0);
    // Without a desktop session Qt knows no icon theme; the installed one has PNG icons.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
}

namespace {

// Built on the first call, so a registration that runs during static initialisation already finds
// the table ready.
QHash<QByteArray, QIcon (*)()>& kresby()
{
    static QHash<QByteArray, QIcon (*)()> k;
    return k;
}

} // namespace

void pridejIkonu(const char* jmeno, QIcon (*kresba)())
{
    kresby().insert(QByteArray(jmeno), kresba);
}

QIcon ikona(const char* jmeno)
{
    // A registered drawing wins over a theme icon of the same name.
    if (const auto it = kresby().constFind(QByteArray(jmeno)); it != kresby().constEnd()) {
        // Drawn once, on first use.
        static QHash<QByteArray, QIcon> nakreslene;
        auto hotova = nakreslene.constFind(it.key());
        // The drawing function runs here, on request, not at registration: pixmaps need a running
        // application object.
        if (hotova == nakreslene.constEnd())
            hotova = nakreslene.insert(it.key(), (*it)());
        return *hotova;
    }
    return QIcon::fromTheme(QString::fromLatin1(jmeno));
}

namespace {

class PrechodovaCara : public QWidget
{
public:
    explicit PrechodovaCara(QWidget* parent) : QWidget(parent) { setFixedHeight(3); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The gradient spans the current width, so its stops move with resizing: at 1000 pixels
        // the middle colour sits at 600.
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, kNavy);
        g.setColorAt(0.6, QColor(90, 120, 210));
        g.setColorAt(1, Qt::white);
        p.fillRect(rect(), g);
    }
};

} // namespace

// The strip and everything in it belong to parent through Qt's ownership.
QWidget* titulek(const QString& nazev, QWidget* parent)
{
    auto* pas = new QWidget(parent);
    auto* svisle = new QVBoxLayout(pas);
    svisle->setContentsMargins(10, 4, 10, 0);
    svisle->setSpacing(2);
    auto* radek = new QHBoxLayout;
    auto* jmeno = new QLabel(nazev, pas);
    jmeno->setObjectName(QStringLiteral("nazevStranky"));
    QFont velke = jmeno->font();
    velke.setPointSize(18);
    velke.setBold(true);
    jmeno->setFont(velke);
    QPalette barva = jmeno->palette();
    barva.setColor(QPalette::WindowText, kNavy);
    jmeno->setPalette(barva);
    radek->addWidget(jmeno);
    radek->addStretch();
    // Two plain labels rather than one rich-text label: every window has
    // this banner, and a rich-text label keeps a whole text document.
    auto* podpis = new QVBoxLayout;
    podpis->setSpacing(0);
    auto* vyrobce = new QLabel(kVyrobce, pas);
    QFont male = vyrobce->font();
    male.setPointSize(7);
    vyrobce->setFont(male);
    auto* program = new QLabel(kProgram, pas);
    QFont tucne = program->font();
    tucne.setBold(true);
    program->setFont(tucne);
    for (QLabel* l : {vyrobce, program}) {
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setPalette(barva);
        podpis->addWidget(l);
    }
    podpis->addStretch();
    radek->addLayout(podpis);
    svisle->addLayout(radek);
    svisle->addWidget(new PrechodovaCara(pas));
    return pas;
}

// hodnoty must have room for four pointers. The labels belong to the returned frame, so the
// pointers are valid no longer than it is.
QWidget* ramecNarozenin(QWidget* parent, QLabel* hodnoty[4], bool tucnyNadpis)
{
    auto* ramec = new QFrame(parent);
    ramec->setObjectName(QStringLiteral("narozeniny"));
    ramec->setFrameShape(QFrame::StyledPanel);
    // Without this the frame would not paint the Window colour set below.
    ramec->setAutoFillBackground(true);
    QPalette modra = ramec->palette();
    modra.setColor(QPalette::Window, kPanel);
    ramec->setPalette(modra);
    auto* mrizka = new QGridLayout(ramec);
    mrizka->setContentsMargins(8, 4, 8, 4);
    mrizka->setVerticalSpacing(1);
    const QStringList popisky{QStringLiteral("V nejbližších dnech má narozeniny :"), QStringLiteral("datum narození:"),
                              QStringLiteral("věk :"), QStringLiteral("za kolik dní má narozeniny?")};
    QFont tucne = ramec->font();
    tucne.setBold(true);
    for (int i = 0; i < 4; ++i) {
        auto* popisek = new QLabel(popisky[i], ramec);
        if (i == 0 && tucnyNadpis)
            popisek->setFont(tucne);
        mrizka->addWidget(popisek, i, 0);
        hodnoty[i] = new ZkracujiciPopisek(ramec);
        hodnoty[i]->setFont(tucne);
        mrizka->addWidget(hodnoty[i], i, 1);
    }
    // Spare width goes to the values, which are the labels that shorten when space runs out.
    mrizka->setColumnStretch(1, 1);
    return ramec;
}

QLineEdit* poleHesla(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setEchoMode(QLineEdit::Password);
    // The style's bullet is a glyph some fonts lack; "*" is what the user expects.
    e->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    return e;
}

} // namespace Vzhled
