/*
 * Edits the current reading of the dataset it is given: otevri loads the kinds, switches the
 * dataset to edit or append mode and fills the shared form, whose base class saves.
 */
#include "TEnergieEDialog.h"

#include <QLineEdit>

#include "Dataset.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Zpravy.h"

TEnergieEDialog::TEnergieEDialog(QWidget* parent)
    : OdecetDialog(QStringLiteral("Editace záznamu"), QStringLiteral("Editovat"), parent)
{
    setObjectName(QStringLiteral("TEnergieEDialog"));
}

void TEnergieEDialog::otevri(Dataset* e, Puvod puvod)
{
    Q_UNUSED(puvod); // only the page edits readings
    DataError chyba;
    Dataset* e1 = Okna::data() ? Okna::data()->dataset(QStringLiteral("E1")) : nullptr;
    const QStringList druhy = e1 ? Energie::seznamDruhu(*e1, false, &chyba) : QStringList();
    if (chyba.isError() || !e->open(&chyba) || !(e->isEmpty() ? e->append(&chyba) : e->edit(&chyba))) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    zobraz(e, Energie::nactiOdecet(*e), druhy);
}

void TEnergieEDialog::druhZmenen(const std::optional<Energie::Platby>& platby)
{
    // An empty optional clears the price; the other two payments stay as they are.
    cena()->setText(platby ? platby->cena : QString());
}
