/*
 * Lets the user choose a period and starts the wallet report for it. lzeSpustit() accepts only a
 * complete period, and spust() passes it to the report object with the output kind.
 */
#include "TPenezenkaTDialog.h"

#include <QShowEvent>
#include <QVBoxLayout>

#include "ObdobiVolba.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "TPenezenkaT1Dialog.h"
#include "Zpravy.h"

TPenezenkaTDialog::TPenezenkaTDialog(QWidget* parent) : TiskDialog(parent)
{
    setObjectName(QStringLiteral("TPenezenkaTDialog"));
    m_obdobi = new ObdobiVolba(this);
    auto* telo = new QVBoxLayout;
    telo->addWidget(m_obdobi);
    postav(QStringLiteral("Peněženka"), telo);
    connect(m_obdobi, &ObdobiVolba::zmeneno, this, &TPenezenkaTDialog::aktualizuj);
}

bool TPenezenkaTDialog::lzeSpustit() const
{
    return Kriterium::jeUplne(m_obdobi->obdobi());
}

void TPenezenkaTDialog::showEvent(QShowEvent* event)
{
    // Restoring a minimised window also sends a show event, but a spontaneous one; the chosen
    // period survives it and is reset only when the program shows the dialog.
    if (!event->spontaneous())
        m_obdobi->vynuluj();
    TiskDialog::showEvent(event);
}

bool TPenezenkaTDialog::spust()
{
    TPenezenkaT1Dialog* sestava = Okna::dej<TPenezenkaT1Dialog>();
    TDataModule1* data = Okna::data();
    if (!sestava || !data)
        return false;
    DataError chyba;
    if (!sestava->spust(data->dataFolder(), m_obdobi->obdobi(), druh(), this, &chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    return true;
}
