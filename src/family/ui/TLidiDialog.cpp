/*
 * Lets the user pick a person from a small tool window and passes the name to a callback. vyber()
 * reopens the private dataset, fills the list and disables the calling widget; moving in the list
 * moves the dataset's cursor, and vloz() reads the name from there. hideEvent() is the shared end
 * of confirming, cancelling and closing: it closes the dataset, drops the callback and enables the
 * caller again.
 */
#include "TLidiDialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "Katalog.h"
#include "Okna.h"
#include "RodinaLogika.h"
#include "TDataModule1.h"
#include "Vzhled.h"
#include "Zpravy.h"
#include "RodinaData.h"

TLidiDialog::TLidiDialog(QWidget* parent) : KvDialog(parent), m_rodina(QStringLiteral("Lidi"), Rodina::kSoubor)
{
    setObjectName(QStringLiteral("TLidiDialog"));
    setWindowTitle(QStringLiteral("Výběr osoby"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(220, 291);

    auto* hlava = new QLabel(
        QStringLiteral("<span style='font-size:7pt'>%1</span><br><b>%2</b>").arg(Vzhled::kVyrobce, Vzhled::kProgram),
        this);
    hlava->setAlignment(Qt::AlignRight);
    QPalette navy = hlava->palette();
    navy.setColor(QPalette::WindowText, Vzhled::kNavy);
    hlava->setPalette(navy);

    m_seznam = new QListWidget(this);
    m_seznam->setObjectName(QStringLiteral("seznam"));
    m_seznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_vlozit = new QPushButton(QStringLiteral("Vložit"), this);
    m_vlozit->setObjectName(QStringLiteral("akce"));
    m_vlozit->setDefault(true);
    m_zpet = new QPushButton(QStringLiteral("Zpět"), this);
    m_zpet->setObjectName(QStringLiteral("zpet"));
    m_zpet->setAutoDefault(false);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(m_vlozit);
    tlacitka->addWidget(m_zpet);
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(8, 4, 8, 8);
    svisle->addWidget(hlava);
    svisle->addWidget(m_seznam, 1);
    svisle->addLayout(tlacitka);

    connect(m_seznam, &QListWidget::currentItemChanged, this, &TLidiDialog::zvolen);
    connect(m_seznam, &QListWidget::itemDoubleClicked, this, &TLidiDialog::vloz);
    connect(m_vlozit, &QPushButton::clicked, this, &TLidiDialog::vloz);
    connect(m_zpet, &QPushButton::clicked, this, &QDialog::reject);
}

void TLidiDialog::vyber(QWidget* volajici, Vlozit vlozit)
{
    m_prijemce = std::move(vlozit);
    m_volajici = volajici;

    m_rodina.close();
    if (TDataModule1* data = Okna::data())
        m_rodina.setFolder(data->dataFolder());
    m_rodina.setOrder(QStringLiteral("OSOBA"));
    DataError chyba;
    if (!m_rodina.open(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        // Leaves before the caller is disabled and the window shown, so a failed open cannot lock
        // the caller.
        return;
    }
    m_seznam->clear();
    for (const Rodina::Osoba& o : Rodina::seznamOsob(m_rodina)) {
        auto* polozka = new QListWidgetItem(o.jmeno, m_seznam);
        // The list item keeps its record's row number, which zvolen() uses to find the record
        // again.
        polozka->setData(Qt::UserRole, o.radek);
    }
    // Selecting a row also fires zvolen(), which puts the cursor on the first person, so "Vložit"
    // works at once.
    if (m_seznam->count() > 0)
        m_seznam->setCurrentRow(0);

    if (m_volajici)
        m_volajici->setEnabled(false);
    // Centres the window: on an available area of 1920 by 1040 at the origin, (959, 519) minus
    // (109, 145) puts the corner at (850, 374).
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    ukaz();
    m_seznam->setFocus();
}

void TLidiDialog::zvolen(QListWidgetItem* polozka)
{
    if (polozka)
        m_rodina.moveToRow(polozka->data(Qt::UserRole).toInt());
}

void TLidiDialog::vloz()
{
    // Nothing listed: the caller's field keeps what it holds.
    if (!m_seznam->currentItem() || !m_rodina.isOpen())
        return;
    // The callback runs before accept(), because hiding clears m_prijemce and closes the dataset.
    if (m_prijemce)
        m_prijemce(m_rodina.text("OSOBA"));
    accept();
}

void TLidiDialog::hideEvent(QHideEvent* event)
{
    KvDialog::hideEvent(event);
    // A spontaneous hide comes from the window system, such as minimising, and the choice is still
    // open.
    if (event->spontaneous())
        return;
    m_rodina.close();
    m_prijemce = {};
    if (m_volajici)
        m_volajici->setEnabled(true);
}
