#include "TPenezenkaEDialog.h"

#include "Dataset.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Zpravy.h"

TPenezenkaEDialog::TPenezenkaEDialog(const Sluzby& sluzby, QWidget* parent)
    : PohybDialog(sluzby, QStringLiteral("Editace záznamu"), QStringLiteral("Editovat"), parent)
{
    setObjectName(QStringLiteral("TPenezenkaEDialog"));
}

void TPenezenkaEDialog::otevri(Dataset* p, Puvod puvod)
{
    m_stary = Penezenka::nactiZaznam(*p);
    DataError chyba;
    if (!p->edit(&chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    if (!zobraz(p, puvod, m_stary))
        p->cancel();
}

bool TPenezenkaEDialog::zapisZrcadla(const Penezenka::Propojeni& p, const Penezenka::Cile& c, DataError* error)
{
    const bool ok = Penezenka::zrcadlaEditace(Okna::data()->dataFolder(), p, c, Penezenka::zdroj(m_stary, p.naklad),
                                              Penezenka::zdroj(zaznam(), p.naklad), error);
    if (ok)
        m_stary = zaznam(); // the mirrors now carry the new values
    return ok;
}
