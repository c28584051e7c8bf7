#include "ZarukyPanel.h"

#include "Okna.h"
#include "ZarukyStranka.h"
#include "TZarukyEDialog.h"
#include "TZarukyKDialog.h"
#include "TZarukyNDialog.h"
#include "TZarukyODialog.h"
#include "TZarukyTDialog.h"

ZarukyPanel::ZarukyPanel(TDataModule1* data, QWidget* parent) : ModulovaStranka(zarukyStranka(), data, parent) {}

ZaznamDialog* ZarukyPanel::dialogNovy()
{
    return Okna::dej<TZarukyNDialog>();
}

ZaznamDialog* ZarukyPanel::dialogEditace()
{
    return Okna::dej<TZarukyEDialog>();
}

ZaznamDialog* ZarukyPanel::dialogOdstraneni()
{
    return Okna::dej<TZarukyODialog>();
}

VyberDialog* ZarukyPanel::dialogVyberu()
{
    return Okna::dej<TZarukyKDialog>();
}

KvDialog* ZarukyPanel::dialogCtvrty(const QString& prikaz)
{
    if (prikaz == QStringLiteral("Náhled"))
        return Okna::dej<TZarukyTDialog>();
    if (prikaz == QLatin1String("Tisk"))
        return Okna::dej<TZarukyTDialog>();
    return nullptr;
}
