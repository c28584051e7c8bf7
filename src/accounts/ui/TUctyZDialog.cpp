#include "TUctyZDialog.h"

#include "Dataset.h"
#include "UctyPropojeni.h"
#include "Zpravy.h"

TUctyZDialog::TUctyZDialog(QWidget* parent)
    : UctyPohybDialog(QStringLiteral("Přidání záznamu"), QStringLiteral("Přidat"), parent)
{
    setObjectName(QStringLiteral("TUctyZDialog"));
}

void TUctyZDialog::otevri(Dataset* u, Puvod puvod)
{
    Q_UNUSED(puvod);
    DataError chyba;
    if (!u->open(&chyba) || !u->append(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    if (!zobraz(u, {}))
        u->cancel();
}

void TUctyZDialog::proved()
{
    const Ucty::Pohyb p = pohyb();
    const QString odmitnuti = Ucty::overPohyb(p);
    if (!odmitnuti.isEmpty()) {
        Zpravy::vystraha(odmitnuti);
        return;
    }
    Dataset* u = dataset();
    DataError chyba;
    if ((u->state() == Dataset::State::Browse && !u->edit(&chyba)) || !Ucty::ulozPohyb(*u, p, &chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    Q_EMIT zmeneno();
    Ucty::Cile cile;
    if (!propojeni()->overCile(&cile) || !propojeni()->zapis(Ucty::Zmena::Pridani, cile, cisloUctu(), {}, p))
        return;
    accept();
}
