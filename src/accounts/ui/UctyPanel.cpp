#include "UctyPanel.h"

#include "Okna.h"
#include "UctyStranka.h"
#include "TUctyEDialog.h"
#include "TUctyKDialog.h"
#include "TUctyODialog.h"
#include "TUctySDialog.h"
#include "TUctySRDialog.h"
#include "TUctyTDialog.h"
#include "TUctyZDialog.h"

UctyPanel::UctyPanel(TDataModule1* data, QWidget* parent) : ModulovaStranka(uctyStranka(), data, parent) {}

ZaznamDialog* UctyPanel::dialogNovy()
{
    return Okna::dej<TUctyZDialog>();
}

ZaznamDialog* UctyPanel::dialogEditace()
{
    return Okna::dej<TUctyEDialog>();
}

ZaznamDialog* UctyPanel::dialogOdstraneni()
{
    return Okna::dej<TUctyODialog>();
}

VyberDialog* UctyPanel::dialogVyberu()
{
    return Okna::dej<TUctyKDialog>();
}

KvDialog* UctyPanel::dialogCtvrty(const QString& prikaz)
{
    if (prikaz == QStringLiteral("Měsíční pohyby"))
        return Okna::dej<TUctySDialog>();
    if (prikaz == QStringLiteral("Roční pohyby"))
        return Okna::dej<TUctySRDialog>();
    if (prikaz == QStringLiteral("Náhled"))
        return Okna::dej<TUctyTDialog>();
    if (prikaz == QLatin1String("Tisk"))
        return Okna::dej<TUctyTDialog>();
    return nullptr;
}
