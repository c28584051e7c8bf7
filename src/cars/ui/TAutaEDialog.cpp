/*
 * Edits the current logbook entry in the shared form. Opening keeps the old values in m_stary,
 * works out the running total and puts the dataset into editing before the form appears.
 * Confirming passes the old and new values together to Auta::upravZaznam.
 */
#include "TAutaEDialog.h"

#include <QRadioButton>

#include "Dataset.h"
#include "Formaty.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Zpravy.h"

TAutaEDialog::TAutaEDialog(const Sluzby& sluzby, QWidget* parent)
    : JizdaDialog(sluzby, QStringLiteral("Editace záznamu"), QStringLiteral("Editovat"), parent)
{
    setObjectName(QStringLiteral("TAutaEDialog"));
}

void TAutaEDialog::otevri(Dataset* dataset, Puvod puvod)
{
    Q_UNUSED(puvod);
    TDataModule1* data = Okna::data();
    if (!data)
        return;
    QString km;
    m_stary = Auta::nactiZaznam(*dataset, &km);
    DataError chyba;
    const std::optional<QString> porovnani =
        Auta::porovnavaciHodnota(data->sada(QStringLiteral("A1")), ctiDatum(m_stary.datum), m_stary.popis, km, &chyba);
    if (!porovnani || !dataset->edit(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    Auta::Zaznam z = m_stary;
    // The field shows the running total, the entry's own reading while the chain is intact.
    z.tachometr = *porovnani == QStringLiteral("0") ? QString() : *porovnani;
    // Editing has already begun here, so a form that could not be shown must cancel it or the
    // dataset would stay in edit.
    if (!zobraz(dataset, z)) {
        dataset->cancel();
        return;
    }
    // Compares the raw value, not the field: for "0" the field is blank, yet a starting value of
    // "0" still selects ano.
    const QString spz = potvrzeni().spz;
    (Auta::pocatek(spz) == *porovnani ? ano() : ne())->setChecked(true);
}

void TAutaEDialog::potvrd(Auta::Cesta cesta)
{
    TDataModule1* data = Okna::data();
    if (!dataset() || !data)
        return;
    DataError chyba;
    const Auta::Krok k =
        Auta::upravZaznam(*dataset(), data->sada(QStringLiteral("A1")), potvrzeni(), cesta, m_stary, zaznam(), &chyba);
    vysledek(k, chyba, Auta::kUcetChybi);
}
