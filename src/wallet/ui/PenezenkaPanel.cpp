#include "PenezenkaPanel.h"

#include "Okna.h"
#include "PenezenkaStranka.h"
#include "TPenezenkaEDialog.h"
#include "TPenezenkaKDialog.h"
#include "TPenezenkaNDialog.h"
#include "TPenezenkaODialog.h"
#include "TPenezenkaSDialog.h"
#include "TPenezenkaSRDialog.h"
#include "TPenezenkaTDialog.h"

PenezenkaPanel::PenezenkaPanel(TDataModule1* data, QWidget* parent) : ModulovaStranka(penezenkaStranka(), data, parent)
{
}

KvDialog* PenezenkaPanel::dialogNovy()
{
    return Okna::dej<TPenezenkaNDialog>();
}

KvDialog* PenezenkaPanel::dialogEditace()
{
    return Okna::dej<TPenezenkaEDialog>();
}

KvDialog* PenezenkaPanel::dialogOdstraneni()
{
    return Okna::dej<TPenezenkaODialog>();
}

KvDialog* PenezenkaPanel::dialogVyberu()
{
    return Okna::dej<TPenezenkaKDialog>();
}

KvDialog* PenezenkaPanel::dialogCtvrty(const QString& prikaz)
{
    if (prikaz == QStringLiteral("Měsíční pohyby"))
        return Okna::dej<TPenezenkaSDialog>();
    if (prikaz == QStringLiteral("Roční pohyby"))
        return Okna::dej<TPenezenkaSRDialog>();
    if (prikaz == QStringLiteral("Náhled"))
        return Okna::dej<TPenezenkaTDialog>();
    if (prikaz == QLatin1String("Tisk"))
        return Okna::dej<TPenezenkaTDialog>();
    return nullptr;
}
