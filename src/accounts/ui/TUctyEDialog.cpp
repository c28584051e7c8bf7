#include "TUctyEDialog.h"

#include "Dataset.h"
#include "UctyPropojeni.h"
#include "Zpravy.h"

TUctyEDialog::TUctyEDialog(QWidget* parent)
    : UctyPohybDialog(QStringLiteral("Editace záznamu"), QStringLiteral("Editovat"), parent)
{
    setObjectName(QStringLiteral("TUctyEDialog"));
}

void TUctyEDialog::otevri(Dataset* u, Puvod puvod)
{
    Q_UNUSED(puvod);
    if (!u->isOpen() || u->isEmpty())
        return;
    m_stary = Ucty::nactiPohyb(*u);
    DataError chyba;
    if (!u->edit(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    if (!zobraz(u, m_stary))
        u->cancel();
}

void TUctyEDialog::proved()
{
    const Ucty::Pohyb p = pohyb();
    const QString odmitnuti = Ucty::overPohyb(p);
    if (!odmitnuti.isEmpty()) {
        Zpravy::vystraha(odmitnuti);
        return;
    }
    Ucty::Cile cile;
    if (!propojeni()->overCile(&cile))
        return;
    Dataset* u = dataset();
    DataError chyba;
    if ((u->state() == Dataset::State::Browse && !u->edit(&chyba)) || !Ucty::ulozPohyb(*u, p, &chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    Q_EMIT zmeneno();
    if (!propojeni()->zapis(Ucty::Zmena::Editace, cile, cisloUctu(), m_stary, p))
        return;
    m_stary = p; // the mirrors now carry the new values
    accept();
}
