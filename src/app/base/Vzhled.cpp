/*
 * Gives the program one look: nastav() puts the style, colours, font and, where none is usable, an
 * icon theme on the application object. ikona() then looks its pictures up in whichever theme is
 * current, and titulek() builds a page heading whose title font starts from the label's own. No
 * state is kept here between calls.
 */
#include "Vzhled.h"

#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace Vzhled {

void nastav(QApplication& app)
{
    // create() gives null for a style it does not have, and the current style then stays.
    // setStyle() takes ownership.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    // Read after setStyle(), which can change the palette, so the roles not set below keep the
    // values that go with the new style.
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
    // Without a desktop session Qt knows no icon theme; the installed one has PNG icons.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
}

QIcon ikona(const char* jmeno)
{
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
        // Built at each painting because the stops are fractions of the current width: at 500
        // pixels the middle colour sits at 300.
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
    // No bottom margin, so the gradient line closes the strip at its lower edge.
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
    // Both texts go into one arg() call, so a "%2" inside the first would not be replaced by the
    // second.
    auto* program = new QLabel(QStringLiteral("<span style='font-size:7pt'>%1</span><br><b>%2</b>")
                                   .arg(kVyrobce, kProgram),
                               pas);
    program->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    program->setPalette(barva);
    radek->addWidget(program);
    svisle->addLayout(radek);
    svisle->addWidget(new PrechodovaCara(pas));
    return pas;
}

} // namespace Vzhled
