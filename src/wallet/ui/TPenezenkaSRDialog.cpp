#include "TPenezenkaSRDialog.h"

#include "Okna.h"
#include "PenezenkaLogika.h"
#include "TDataModule1.h"

TPenezenkaSRDialog::TPenezenkaSRDialog(QWidget* parent)
    : StatistikaObdobiDialog(QStringLiteral("TPenezenkaSRDialog"), QStringLiteral("Peněženka"),
                             QStringLiteral("Měsíční statistika"), false, parent)
{
}

std::optional<Kniha::Statistika> TPenezenkaSRDialog::statistika(int, int rok, DataError* error)
{
    return Penezenka::rocni(*Okna::data(), rok, error);
}
