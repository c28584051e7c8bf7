#include "TPenezenkaSRDialog.h"

#include <QComboBox>

#include "Hodiny.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Zpravy.h"

TPenezenkaSRDialog::TPenezenkaSRDialog(QWidget* parent) : PohybyDialog(QStringLiteral("TPenezenkaSRDialog"), parent)
{
    pridejVstup(QStringLiteral("Rok"), rok());
}

void TPenezenkaSRDialog::pripravVstupy()
{
    rok()->setEditText(QString::number(Hodiny::dnes().year()));
    ukaz({});
    rok()->setFocus();
}

void TPenezenkaSRDialog::spocitej()
{
    const std::optional<int> r = Penezenka::rokZTextu(rok()->currentText());
    if (!r) {
        Zpravy::vystraha(QStringLiteral("„%1“ není rok o čtyřech číslicích.").arg(rok()->currentText()));
        return;
    }
    DataError chyba;
    const auto s = Penezenka::rocni(*Okna::data(), *r, &chyba);
    if (!s) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    ukaz(*s);
}
