#include "Vzhled.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace Vzhled {

void nastav(QApplication& app)
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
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

// The icon theme has no car; this one is drawn.
QIcon ikonaAuta()
{
    QIcon ikona;
    for (int strana : {16, 22, 32}) {
        QPixmap obraz(strana, strana);
        obraz.fill(Qt::transparent);
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(strana / 32.0, strana / 32.0);
        p.setPen(QPen(kNavy, 1.5));
        p.setBrush(QColor(70, 110, 200));
        QPainterPath karoserie;
        karoserie.moveTo(3, 22);
        karoserie.lineTo(3, 16);
        karoserie.lineTo(8, 15);
        karoserie.lineTo(12, 9);
        karoserie.lineTo(22, 9);
        karoserie.lineTo(26, 15);
        karoserie.lineTo(29, 16);
        karoserie.lineTo(29, 22);
        karoserie.closeSubpath();
        p.drawPath(karoserie);
        p.setBrush(QColor(210, 225, 250));
        p.drawRect(QRectF(13, 11, 8, 4));
        p.setBrush(QColor(40, 40, 50));
        p.drawEllipse(QPointF(9, 23), 3.5, 3.5);
        p.drawEllipse(QPointF(23, 23), 3.5, 3.5);
        p.end();
        ikona.addPixmap(obraz);
    }
    return ikona;
}

} // namespace

QIcon ikona(const char* jmeno)
{
    if (qstrcmp(jmeno, "kv-auto") == 0) {
        static const QIcon auto_ = ikonaAuta();
        return auto_;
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
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, kNavy);
        g.setColorAt(0.6, QColor(90, 120, 210));
        g.setColorAt(1, Qt::white);
        p.fillRect(rect(), g);
    }
};

} // namespace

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

QWidget* ramecNarozenin(QWidget* parent, QLabel* hodnoty[4], bool tucnyNadpis)
{
    auto* ramec = new QFrame(parent);
    ramec->setObjectName(QStringLiteral("narozeniny"));
    ramec->setFrameShape(QFrame::StyledPanel);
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
        hodnoty[i] = new QLabel(ramec);
        hodnoty[i]->setFont(tucne);
        mrizka->addWidget(hodnoty[i], i, 1);
    }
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
