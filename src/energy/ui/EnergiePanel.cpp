#include "EnergiePanel.h"

#include "Okna.h"
#include "EnergieStranka.h"
#include "TEnergieEDialog.h"
#include "TEnergieKDialog.h"
#include "TEnergieNDialog.h"
#include "TEnergieODialog.h"
#include "TEnergieSDialog.h"
#include "TEnergieSRDialog.h"
#include "TEnergieSVDialog.h"

EnergiePanel::EnergiePanel(TDataModule1* data, QWidget* parent) : ModulovaStranka(energieStranka(), data, parent) {}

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
    if (prikaz == QStringLiteral("Měsíční spotřeba"))
        return Okna::dej<TEnergieSDialog>();
    if (prikaz == QStringLiteral("Roční spotřeba"))
        return Okna::dej<TEnergieSRDialog>();
    if (prikaz == QStringLiteral("Vybrané období"))
        return Okna::dej<TEnergieSVDialog>();
    return nullptr;
}
