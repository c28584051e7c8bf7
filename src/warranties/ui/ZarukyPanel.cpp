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
    if (prikaz == QStringLiteral("Náhled") || prikaz == QLatin1String("Tisk")) {
        // The main button is captioned by the command that opened the dialog.
        TZarukyTDialog* dialog = Okna::dej<TZarukyTDialog>();
        if (dialog)
            dialog->nastavPrikaz(prikaz);
        return dialog;
    }
    return nullptr;
}
