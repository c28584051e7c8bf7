/*
 * Appends a record and shows it in the shared form, which posts it or drops it on closing.
 */
#include "TEnergieNDialog.h"

#include <QLineEdit>

#include "Dataset.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Zpravy.h"

TEnergieNDialog::TEnergieNDialog(QWidget* parent)
    : OdecetDialog(QStringLiteral("Přidání záznamu"), QStringLiteral("Přidat"), parent)
{
    setObjectName(QStringLiteral("TEnergieNDialog"));
}

void TEnergieNDialog::otevri(Dataset* e, Puvod puvod)
{
    Q_UNUSED(puvod); // only the page adds readings
    DataError chyba;
    Dataset* e1 = Okna::data() ? Okna::data()->dataset(QStringLiteral("E1")) : nullptr;
    const QStringList druhy = e1 ? Energie::seznamDruhu(*e1, false, &chyba) : QStringList();
    // A failure at one step stops the chain with its message, so the form does not open without a
    // record in append mode.
    if (chyba.isError() || !e->open(&chyba) || !e->append(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    zobraz(e, {}, druhy);
}

void TEnergieNDialog::druhZmenen(const std::optional<Energie::Platby>& platby)
{
    // An empty optional becomes default payments, so the amounts of the previously chosen kind do
    // not linger.
    const Energie::Platby p = platby.value_or(Energie::Platby{});
    cena()->setText(p.cena);
    pevna()->setText(p.pevna);
    zaloha()->setText(p.zaloha);
}
