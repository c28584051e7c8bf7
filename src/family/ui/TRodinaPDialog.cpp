/*
 * Fills a read-only form from the dataset's current record and shows it, with no button of its own
 * and nothing written back.
 */
#include "TRodinaPDialog.h"

#include <QVBoxLayout>

#include "ClenFormular.h"
#include "Dataset.h"
#include "Vzhled.h"

TRodinaPDialog::TRodinaPDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TRodinaPDialog"));
    setWindowTitle(QStringLiteral("Podrobnosti záznamu"));
    m_formular = new ClenFormular(ClenFormular::Rezim::Cteni, this);
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(0, 0, 0, 10);
    svisle->addWidget(Vzhled::titulek(QStringLiteral("Rodina"), this));
    auto* telo = new QVBoxLayout;
    telo->setContentsMargins(10, 4, 10, 0);
    telo->addWidget(m_formular);
    svisle->addLayout(telo);
}

void TRodinaPDialog::otevri(const Dataset* rodina, Rodina::Puvod puvod)
{
    Q_UNUSED(puvod); // nothing is written, so the origin changes nothing
    // The dialog can be opened repeatedly, so the previous member's values are cleared first.
    m_formular->vymaz();
    m_formular->setClen(Rodina::nactiClena(*rodina));
    ukaz();
}
