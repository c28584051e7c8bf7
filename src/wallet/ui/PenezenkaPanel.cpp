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

ZaznamDialog* PenezenkaPanel::dialogNovy()
{
    return Okna::dej<TPenezenkaNDialog>();
}

ZaznamDialog* PenezenkaPanel::dialogEditace()
{
    return Okna::dej<TPenezenkaEDialog>();
}

ZaznamDialog* PenezenkaPanel::dialogOdstraneni()
{
    return Okna::dej<TPenezenkaODialog>();
}

VyberDialog* PenezenkaPanel::dialogVyberu()
{
    return Okna::dej<TPenezenkaKDialog>();
}

KvDialog* PenezenkaPanel::dialogCtvrty(const QString& prikaz)
{
    if (prikaz == QStringLiteral("Měsíční pohyby"))
        return Okna::dej<TPenezenkaSDialog>();
    if (prikaz == QStringLiteral("Roční pohyby"))
        return Okna::dej<TPenezenkaSRDialog>();
    if (prikaz == QStringLiteral("Náhled") || prikaz == QLatin1String("Tisk")) {
        // The main button is captioned by the command that opened the dialog.
        TPenezenkaTDialog* dialog = Okna::dej<TPenezenkaTDialog>();
        if (dialog)
            dialog->nastavPrikaz(prikaz);
        return dialog;
    }
    return nullptr;
}
