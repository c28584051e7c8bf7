/*
 * Supplies the wallet's monthly figures to the statistics base class. statistika() dereferences
 * Okna::data(), so the data module must exist before it is called.
 */
#include "TPenezenkaSDialog.h"

#include "Okna.h"
#include "PenezenkaLogika.h"
#include "TDataModule1.h"

TPenezenkaSDialog::TPenezenkaSDialog(QWidget* parent)
    : StatistikaObdobiDialog(QStringLiteral("TPenezenkaSDialog"), QStringLiteral("Peněženka"),
                             QStringLiteral("Měsíční statistika"), true, parent)
{
}

std::optional<Kniha::Statistika> TPenezenkaSDialog::statistika(int mesic, int rok, DataError* error)
{
    return Penezenka::mesicni(*Okna::data(), mesic, rok, error);
}
