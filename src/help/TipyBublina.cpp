/*
 * Steps through a list of tips fetched once at construction. The buttons, the constructor and
 * zacni() all end in ukazTip(), which keeps the index, the text and the counter in step. Only
 * moving forward or back emits tipZmenen; starting over is silent.
 */
#include "TipyBublina.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Pruvodce.h"

TipyBublina::TipyBublina(QWidget* parent) : BublinaOkno(parent), m_tipy(Pruvodce::tipy())
{
    setObjectName(QStringLiteral("TipyBublina"));
    setWindowTitle(QStringLiteral("Tipy"));
    auto* titulek = new QLabel(QStringLiteral("Tipy"), this);
    QFont tucne = titulek->font();
    tucne.setBold(true);
    tucne.setPointSizeF(tucne.pointSizeF() * 1.2);
    titulek->setFont(tucne);
    m_cislo = new QLabel(this);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setFixedWidth(260);
    // Room for three lines keeps the buttons in place between short tips; a longer tip still makes
    // the label grow.
    m_text->setMinimumHeight(m_text->fontMetrics().lineSpacing() * 3);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* svisle = new QVBoxLayout(this);
    auto* hlava = new QHBoxLayout;
    hlava->addWidget(titulek);
    hlava->addStretch(1);
    hlava->addWidget(m_cislo);
    svisle->addLayout(hlava);
    svisle->addWidget(m_text);
    auto* radek = new QHBoxLayout;
    radek->addStretch(1);
    const QStringList popisky{QStringLiteral("Předchozí"), QStringLiteral("Další"), QStringLiteral("Zavřít")};
    QList<QPushButton*> tlacitka;
    for (const QString& p : popisky) {
        auto* b = new QPushButton(p, this);
        b->setObjectName(p);
        b->setAutoDefault(false);
        radek->addWidget(b);
        tlacitka.append(b);
    }
    // The indexes here and in the connections below follow the order of popisky.
    tlacitka[1]->setDefault(true);
    svisle->addLayout(radek);
    connect(tlacitka[0], &QPushButton::clicked, this, &TipyBublina::predchozi);
    connect(tlacitka[1], &QPushButton::clicked, this, &TipyBublina::dalsi);
    connect(tlacitka[2], &QPushButton::clicked, this, &QWidget::hide);
    ukazTip(0);
}

void TipyBublina::zacni()
{
    ukazTip(0);
}

QString TipyBublina::text() const
{
    return m_text->text();
}

// Wraps after the last tip: with 5 tips, index 4 gives 5 % 5 = 0. The list must not be empty, as
// its size is the divisor.
void TipyBublina::dalsi()
{
    ukazTip((m_tip + 1) % int(m_tipy.size()));
    Q_EMIT tipZmenen(m_tip);
}

void TipyBublina::predchozi()
{
    // The size is added first because % keeps a negative sign in C++: with 5 tips, index 0 gives 4
    // % 5 = 4, not -1.
    ukazTip((m_tip + int(m_tipy.size()) - 1) % int(m_tipy.size()));
    Q_EMIT tipZmenen(m_tip);
}

void TipyBublina::ukazTip(int tip)
{
    m_tip = tip;
    m_text->setText(m_tipy.value(tip));
    m_cislo->setText(QStringLiteral("%1 / %2").arg(tip + 1).arg(m_tipy.size()));
}
