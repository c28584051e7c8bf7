/*
 * Collects the period for printing one account and starts the report dialog with it. nastavUcet
 * must have been called first: an empty table name or an incomplete period keeps lzeSpustit false.
 */
#include "TUctyTDialog.h"

#include <QShowEvent>
#include <QVBoxLayout>

#include "ObdobiVolba.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "TUctyT1Dialog.h"
#include "Zpravy.h"

TUctyTDialog::TUctyTDialog(QWidget* parent) : TiskDialog(parent)
{
    setObjectName(QStringLiteral("TUctyTDialog"));
    m_obdobi = new ObdobiVolba(this);
    auto* telo = new QVBoxLayout;
    telo->addWidget(m_obdobi);
    postav(QStringLiteral("Účty"), telo);
    connect(m_obdobi, &ObdobiVolba::zmeneno, this, &TUctyTDialog::aktualizuj);
}

void TUctyTDialog::nastavUcet(const QString& tabulka, const QString& cislo, const QString& banka)
{
    m_tabulka = tabulka;
    m_cislo = cislo;
    m_banka = banka;
}

bool TUctyTDialog::lzeSpustit() const
{
    return !m_tabulka.isEmpty() && Kriterium::jeUplne(m_obdobi->obdobi());
}

void TUctyTDialog::showEvent(QShowEvent* event)
{
    // Showing the dialog anew resets the period, while a spontaneous show, such as restoring a
    // minimised window, keeps the user's choice. The reset comes before the base handler, which
    // therefore runs with the cleared period.
    if (!event->spontaneous())
        m_obdobi->vynuluj();
    TiskDialog::showEvent(event);
}

bool TUctyTDialog::spust()
{
    TUctyT1Dialog* sestava = Okna::dej<TUctyT1Dialog>();
    TDataModule1* data = Okna::data();
    if (!sestava || !data)
        return false;
    DataError chyba;
    if (!sestava->spust(data->dataFolder(), m_tabulka, m_cislo, m_banka, m_obdobi->obdobi(), druh(), this,
                        &chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    return true;
}
