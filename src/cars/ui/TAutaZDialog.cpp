/*
 * Adds one logbook entry: otevri starts a new record in the dataset and shows the form, and potvrd
 * passes the filled form to Auta::pridejZaznam and leaves the outcome to vysledek.
 */
#include "TAutaZDialog.h"

#include "Dataset.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Zpravy.h"

TAutaZDialog::TAutaZDialog(const Sluzby& sluzby, QWidget* parent)
    : JizdaDialog(sluzby, QStringLiteral("Přidání záznamu"), QStringLiteral("Přidat"), parent)
{
    setObjectName(QStringLiteral("TAutaZDialog"));
}

void TAutaZDialog::otevri(Dataset* dataset, Puvod puvod)
{
    Q_UNUSED(puvod); // only the page adds entries
    DataError chyba;
    if (!dataset->append(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    Auta::Zaznam z;
    const HlavniOkno* hlavni = Okna::hlavni();
    const QString uzivatel = hlavni ? hlavni->uzivatel() : QString();
    // The current user is prefilled as the person, except for the administrator account.
    if (uzivatel != QStringLiteral("administrátor"))
        z.osoba = uzivatel;
    // The append has already begun a record, so it must be cancelled when the form does not open.
    if (!zobraz(dataset, z))
        dataset->cancel();
}

void TAutaZDialog::potvrd(Auta::Cesta cesta)
{
    Q_UNUSED(cesta); // the button and Enter add alike
    TDataModule1* data = Okna::data();
    if (!dataset() || !data)
        return;
    DataError chyba;
    const Auta::Krok k =
        Auta::pridejZaznam(*dataset(), data->sada(QStringLiteral("A1")), potvrzeni(), zaznam(), &chyba);
    vysledek(k, chyba, Auta::kUcetChybiPridani);
}
