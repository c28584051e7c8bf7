/*
 * Lets the user tick the report's items and starts the report. The check boxes are the only store
 * of the choice: showEvent clears them when the program shows the dialog, and volby reads them at
 * the moment of the run. spust passes the result on with the data folder and shows the error if
 * the table cannot be read.
 */
#include "TZarukyTDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Okna.h"
#include "TDataModule1.h"
#include "TZarukyT1Dialog.h"
#include "Zpravy.h"

TZarukyTDialog::TZarukyTDialog(QWidget* parent) : TiskDialog(parent)
{
    setObjectName(QStringLiteral("TZarukyTDialog"));
    auto* nadpis = new QLabel(QStringLiteral("Abecední seznam spotřebičů"), this);
    QFont f = nadpis->font();
    f.setBold(true);
    nadpis->setFont(f);
    m_nazev = new QCheckBox(QStringLiteral("Název spotřebiče"), this);
    m_nazev->setChecked(true);
    m_nazev->setEnabled(false); // the description always prints
    m_datum = new QCheckBox(QStringLiteral("Datum pořízení"), this);
    m_zaruka = new QCheckBox(QStringLiteral("Datum záruky"), this);
    m_cena = new QCheckBox(QStringLiteral("Pořizovací cena"), this);
    m_ulozeni = new QCheckBox(QStringLiteral("Místo uložení ZL"), this);
    m_opravy = new QCheckBox(QStringLiteral("Záruční opravy"), this);
    auto* telo = new QVBoxLayout;
    telo->addWidget(nadpis);
    telo->addWidget(new QLabel(QStringLiteral("Vyberte si položky, které se budou tisknout"), this));
    // The list also sets the order on the form, and all boxes must exist by now.
    for (QCheckBox* c : zaskrtavatka())
        telo->addWidget(c);
    postav(QStringLiteral("Záruky"), telo);
}

QList<QCheckBox*> TZarukyTDialog::zaskrtavatka() const
{
    return {m_nazev, m_datum, m_zaruka, m_cena, m_ulozeni, m_opravy};
}

Zaruky::VolbySestavy TZarukyTDialog::volby() const
{
    // m_nazev is left out, since the description is not optional.
    Zaruky::VolbySestavy v;
    v.datum = m_datum->isChecked();
    v.zaruka = m_zaruka->isChecked();
    v.cena = m_cena->isChecked();
    v.ulozeni = m_ulozeni->isChecked();
    v.opravy = m_opravy->isChecked();
    return v;
}

void TZarukyTDialog::showEvent(QShowEvent* event)
{
    // A spontaneous show, such as restoring a minimised window, must not lose the ticks. m_nazev
    // is missing from the loop because it has to stay ticked.
    if (!event->spontaneous()) {
        for (QCheckBox* c : {m_datum, m_zaruka, m_cena, m_ulozeni, m_opravy})
            c->setChecked(false);
    }
    TiskDialog::showEvent(event);
}

bool TZarukyTDialog::spust()
{
    TZarukyT1Dialog* sestava = Okna::dej<TZarukyT1Dialog>();
    TDataModule1* data = Okna::data();
    // Ends without a message, unlike a failed read below.
    if (!sestava || !data)
        return false;
    DataError chyba;
    if (!sestava->spust(data->dataFolder(), volby(), druh(), this, &chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    return true;
}
