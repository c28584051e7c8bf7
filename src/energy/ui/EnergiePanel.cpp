#include "EnergiePanel.h"

#include "Dataset.h"
#include "EnergieLogika.h"
#include "MrizkaZaznamu.h"
#include "Okna.h"
#include "Zpravy.h"
#include "EnergieStranka.h"
#include "TEnergieEDialog.h"
#include "TEnergieKDialog.h"
#include "TEnergieNDialog.h"
#include "TEnergieODialog.h"
#include "TEnergieSDialog.h"
#include "TEnergieSRDialog.h"
#include "TEnergieSVDialog.h"

EnergiePanel::EnergiePanel(TDataModule1* data, QWidget* parent) : ModulovaStranka(energieStranka(), data, parent)
{
    // The table's stored order until a sort is chosen or read from the settings.
    setTextRazeni(QStringLiteral("řazeno dle datumu"));
    // The page has opened the add or edit dialog by now (connected earlier);
    // after a double click it offers every reading's kind, repeats included.
    connect(mrizka(), &MrizkaZaznamu::dvojklik, this, [this]() {
        for (OdecetDialog* d : {static_cast<OdecetDialog*>(Okna::dej<TEnergieNDialog>()),
                                static_cast<OdecetDialog*>(Okna::dej<TEnergieEDialog>())}) {
            if (!d || !d->isVisible())
                continue;
            DataError chyba;
            const QStringList druhy = Energie::seznamDruhu(*prohledavaciDataset(), true, &chyba);
            if (chyba.isError())
                Zpravy::obecnaChyba(chyba.message);
            else
                d->nabidniDruhy(druhy);
        }
    });
}

ZaznamDialog* EnergiePanel::dialogNovy()
{
    return Okna::dej<TEnergieNDialog>();
}

ZaznamDialog* EnergiePanel::dialogEditace()
{
    return Okna::dej<TEnergieEDialog>();
}

ZaznamDialog* EnergiePanel::dialogOdstraneni()
{
    return Okna::dej<TEnergieODialog>();
}

VyberDialog* EnergiePanel::dialogVyberu()
{
    return Okna::dej<TEnergieKDialog>();
}

KvDialog* EnergiePanel::dialogCtvrty(const QString& prikaz)
{
    if (prikaz == EnergiePrikaz::kMesicni)
        return Okna::dej<TEnergieSDialog>();
    if (prikaz == EnergiePrikaz::kRocni)
        return Okna::dej<TEnergieSRDialog>();
    if (prikaz == EnergiePrikaz::kObdobi)
        return Okna::dej<TEnergieSVDialog>();
    return nullptr;
}
