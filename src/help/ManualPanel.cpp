#include "ManualPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "Vzhled.h"

ManualPanel::ManualPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("ManualPanel"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette bila = palette();
    bila.setColor(QPalette::Window, Qt::white);
    setPalette(bila);
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(1, 1, 1, 1);
    auto* lista = new QWidget(this);
    lista->setAutoFillBackground(true);
    QPalette modra = lista->palette();
    modra.setColor(QPalette::Window, Vzhled::kTitulekSkupiny);
    modra.setColor(QPalette::WindowText, Qt::white);
    modra.setColor(QPalette::ButtonText, Qt::white);
    lista->setPalette(modra);
    auto* radek = new QHBoxLayout(lista);
    radek->setContentsMargins(6, 2, 2, 2);
    auto* nazev = new QLabel(QStringLiteral("Manuál"), lista);
    QFont tucne = nazev->font();
    tucne.setBold(true);
    nazev->setFont(tucne);
    radek->addWidget(nazev, 1);
    auto* skryt = new QToolButton(lista);
    skryt->setArrowType(Qt::LeftArrow);
    skryt->setAutoRaise(true);
    skryt->setToolTip(QStringLiteral("Skrýt manuál"));
    connect(skryt, &QToolButton::clicked, this, &QWidget::hide);
    radek->addWidget(skryt);
    svisle->addWidget(lista);
    svisle->addStretch(1);
}

void ManualPanel::otevri(StrankaId modul)
{
    m_modul = modul;
    show();
    raise();
}
