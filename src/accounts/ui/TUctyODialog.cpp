/*
 * Shows one movement read-only and deletes it together with its linked records through the
 * UctyPropojeni widget. Opening takes a snapshot of the movement, and confirming passes that
 * snapshot on with the dataset and the account number, which the caller sets beforehand with
 * nastavUcet.
 */
#include "TUctyODialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Dataset.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "UctyPropojeni.h"
#include "Zpravy.h"

TUctyODialog::TUctyODialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TUctyODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
    for (QLineEdit*& l : m_pole) {
        l = new QLineEdit(this);
        l->setReadOnly(true);
    }
    m_pole[2]->setMinimumWidth(260);
    m_propojeni = new UctyPropojeni(this);
    auto* castka = new QHBoxLayout;
    castka->addWidget(m_pole[1]);
    castka->addWidget(new QLabel(QStringLiteral("Kč"), this));
    auto* telo = new QFormLayout;
    telo->addRow(QStringLiteral("Datum"), m_pole[0]);
    telo->addRow(QStringLiteral("Částka"), castka);
    telo->addRow(QStringLiteral("Popis"), m_pole[2]);
    telo->addRow(m_propojeni);
    m_odstranit = rozvrhni(QStringLiteral("Účty"), telo, QStringLiteral("Odstranit"));
    connect(m_odstranit, &QPushButton::clicked, this, &TUctyODialog::odstran);
}

void TUctyODialog::otevri(Dataset* u, Puvod puvod)
{
    Q_UNUSED(puvod);
    if (!u->isOpen() || u->isEmpty() || !m_propojeni->priprav())
        return;
    m_u = u;
    m_pohyb = Ucty::nactiPohyb(*u);
    m_pole[0]->setText(m_pohyb.datum);
    m_pole[1]->setText(m_pohyb.castka);
    m_pole[2]->setText(m_pohyb.popis);
    ukaz();
    m_odstranit->setFocus();
}

void TUctyODialog::hideEvent(QHideEvent* event)
{
    ZaznamDialog::hideEvent(event);
    // A deleted wallet mirror changes the home page's wallet list and count.
    if (!event->spontaneous())
        if (HlavniOkno* hlavni = Okna::hlavni())
            hlavni->obnovPocty();
}

void TUctyODialog::odstran()
{
    if (!m_u || !Okna::data() || m_u->isEmpty() || !Zpravy::dotaz(Ucty::kOtazka))
        return;
    bool zmena = false;
    // Nothing is edited here, so the one snapshot taken at opening fills both movement arguments.
    const bool hotovo = m_propojeni->proved(Spoje::Operace::Smazani, *m_u, m_cislo, m_pohyb, m_pohyb, &zmena);
    // A change and a finished deletion are told apart: if something was written but the work did
    // not finish, the page still recomputes its balance while the dialog stays open.
    if (zmena)
        Q_EMIT zmeneno();
    if (!hotovo)
        return;
    accept();
}
