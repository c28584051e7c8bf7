#include "AutaPanel.h"

#include "Okna.h"
#include "AutaStranka.h"
#include "TAutaEDialog.h"
#include "TAutaKDialog.h"
#include "TAutaODialog.h"
#include "TAutaPSDialog.h"
#include "TAutaSDialog.h"
#include "TAutaSRDialog.h"
#include "TAutaTDialog.h"
#include "TAutaZDialog.h"

AutaPanel::AutaPanel(TDataModule1* data, QWidget* parent) : ModulovaStranka(autaStranka(), data, parent) {}

ZaznamDialog* AutaPanel::dialogNovy()
{
    return Okna::dej<TAutaZDialog>();
}

ZaznamDialog* AutaPanel::dialogEditace()
{
    return Okna::dej<TAutaEDialog>();
}

ZaznamDialog* AutaPanel::dialogOdstraneni()
{
    return Okna::dej<TAutaODialog>();
}

VyberDialog* AutaPanel::dialogVyberu()
{
    return Okna::dej<TAutaKDialog>();
}

KvDialog* AutaPanel::dialogCtvrty(const QString& prikaz)
{
    if (prikaz == QStringLiteral("Měsíční tankování"))
        return Okna::dej<TAutaSDialog>();
    if (prikaz == QStringLiteral("Roční tankování"))
        return Okna::dej<TAutaSRDialog>();
    if (prikaz == QStringLiteral("Průměrná spotřeba"))
        return Okna::dej<TAutaPSDialog>();
    if (prikaz == QStringLiteral("Náhled"))
        return Okna::dej<TAutaTDialog>();
    if (prikaz == QLatin1String("Tisk"))
        return Okna::dej<TAutaTDialog>();
    return nullptr;
}
