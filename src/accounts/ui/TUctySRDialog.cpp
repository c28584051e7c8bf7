#include "TUctySRDialog.h"

#include "Okna.h"
#include "TDataModule1.h"
#include "UctyLogika.h"

TUctySRDialog::TUctySRDialog(QWidget* parent)
    : StatistikaObdobiDialog(QStringLiteral("TUctySRDialog"), QStringLiteral("Účty"),
                             QStringLiteral("Měsíční statistika"), false, parent)
{
}

std::optional<Kniha::Statistika> TUctySRDialog::statistika(int, int rok, DataError* error)
{
    const std::optional<Ucty::Statistika> s = Ucty::rocni(*Okna::data(), rok, error);
    if (!s)
        return std::nullopt;
    return Kniha::Statistika{s->prijmy, s->vydaje, s->bilance};
}
