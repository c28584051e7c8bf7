/*
 * Removes the car that is current in the dataset when the dialog opens. After the user agrees,
 * Auta::odeberAuto deletes it, and the logbook cursors A and A1 are detached if they stood on a
 * file that no longer exists. Listeners are then told through zmeneno and the dialog closes.
 */
#include "TAutaODDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>

#include "AutaLogika.h"
#include "Dataset.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Zpravy.h"
#include "Cile.h"

TAutaODDialog::TAutaODDialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TAutaODDialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
    m_spz = new QLabel(this);
    m_nazev = new QLabel(this);
    auto* telo = new QFormLayout;
    telo->addRow(QStringLiteral("SPZ"), m_spz);
    telo->addRow(QStringLiteral("Název"), m_nazev);
    m_akce = rozvrhni(QStringLiteral("Automobil"), telo, QStringLiteral("Odstranit"));
    connect(m_akce, &QPushButton::clicked, this, &TAutaODDialog::odstran);
}

QString TAutaODDialog::spz() const
{
    return m_spz->text();
}

void TAutaODDialog::otevri(Dataset* dataset, Puvod puvod)
{
    Q_UNUSED(puvod);
    if (!dataset || !dataset->isOpen() || dataset->isEmpty())
        return;
    m_auta = dataset;
    m_spz->setText(dataset->text("SPZ"));
    m_nazev->setText(dataset->text("DRUH"));
    ukaz();
    m_akce->setFocus();
}

void TAutaODDialog::odstran()
{
    TDataModule1* data = Okna::data();
    if (!m_auta || !data || !Zpravy::dotaz(Auta::kOtazkaAuto))
        return;
    DataError chyba;
    // Copied before the removal, since afterwards the dataset no longer stands on this record and
    // the plate is still needed below.
    const QString spz = m_auta->text("SPZ");
    if (!Auta::odeberAuto(*m_auta, data->dataFolder(), &chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    // The page's cursors must not try to reopen a logbook that is gone.
    Dataset* a = data->dataset(QStringLiteral("A"));
    // Both conditions must hold: A shows this car's logbook, and its file is gone. If another
    // record shares the plate, the file remains and the cursors stay as they are.
    if (a && a->tableName() == Auta::souborKnihy(spz).value_or(QString()) &&
        !QFileInfo::exists(QDir(data->dataFolder()).filePath(a->tableName()))) {
        // Both cursors are closed before they are redirected to no table; A1 goes with A because
        // the two are pointed at a logbook together.
        a->close();
        data->sada(QStringLiteral("A1")).close();
        data->nasmeruj({QStringLiteral("A"), QStringLiteral("A1")}, QString(), Cile::poleKnihyJizd());
    }
    Q_EMIT zmeneno();
    accept();
}

void TAutaODDialog::hideEvent(QHideEvent* event)
{
    ZaznamDialog::hideEvent(event);
    // The counts are refreshed when the program hides the dialog, not when the window system does.
    if (!event->spontaneous())
        if (HlavniOkno* hlavni = Okna::hlavni())
            hlavni->obnovPocty();
}
