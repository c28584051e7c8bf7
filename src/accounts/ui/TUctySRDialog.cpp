/*
 * Supplies one year's income, expenses and net result to the shared period statistics dialog and
 * adds a button that charts the entered year.
 */
#include "TUctySRDialog.h"

#include <QPushButton>

#include "GrafOkno.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "UctyLogika.h"

TUctySRDialog::TUctySRDialog(QWidget* parent)
    : StatistikaObdobiDialog(QStringLiteral("TUctySRDialog"), QStringLiteral("Účty"),
                             QStringLiteral("Roční statistika"), false, parent)
{
    connect(pridejTlacitko(QStringLiteral("Graf")), &QPushButton::clicked, this, [this]() {
        const std::optional<int> r = rokVstupu();
        if (!r)
            return;
        // The year is captured by value because r ends with this handler; the account name is read
        // from m_ucet when the function runs.
        GrafOkno::ukazNad(this, [this, rok = *r](DataError* e) { return Ucty::prehled(*Okna::data(), m_ucet, rok, e); });
    });
}

std::optional<Kniha::Statistika> TUctySRDialog::statistika(int, int rok, DataError* error)
{
    const std::optional<Ucty::Statistika> s = Ucty::rocni(*Okna::data(), rok, error);
    if (!s)
        return std::nullopt;
    return Kniha::Statistika{s->prijmy, s->vydaje, s->bilance};
}
