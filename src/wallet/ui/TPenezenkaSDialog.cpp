#include "TPenezenkaSDialog.h"

#include <QComboBox>

#include "Hodiny.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "VyberovySeznam.h"
#include "Zpravy.h"

TPenezenkaSDialog::TPenezenkaSDialog(QWidget* parent) : PohybyDialog(QStringLiteral("TPenezenkaSDialog"), parent)
{
    m_mesic = VyberovySeznam::novy(this);
    m_mesic->addItems(Penezenka::nazvyMesicu());
    pridejVstup(QStringLiteral("Měsíc"), m_mesic);
    pridejVstup(QStringLiteral("Rok"), rok());
}

bool TPenezenkaSDialog::vyplneno() const
{
    return !m_mesic->currentText().isEmpty() && PohybyDialog::vyplneno();
}

void TPenezenkaSDialog::pripravVstupy()
{
    const QDate dnes = Hodiny::dnes();
    m_mesic->setCurrentIndex(dnes.month() - 1);
    m_mesic->setEditText(Penezenka::nazvyMesicu().value(dnes.month() - 1));
    rok()->setEditText(QString::number(dnes.year()));
    ukaz({});
    m_mesic->setFocus();
}

void TPenezenkaSDialog::spocitej()
{
    const int mesic = Penezenka::mesicZNazvu(m_mesic->currentText());
    if (mesic == 0)
        return; // a month that is none of the twelve computes nothing
    const std::optional<int> r = Penezenka::rokZTextu(rok()->currentText());
    if (!r) {
        Zpravy::vystraha(QStringLiteral("„%1“ není rok o čtyřech číslicích.").arg(rok()->currentText()));
        return;
    }
    DataError chyba;
    const auto s = Penezenka::mesicni(*Okna::data(), mesic, *r, &chyba);
    if (!s) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    ukaz(*s);
}
