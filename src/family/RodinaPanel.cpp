/*
 * Supplies ModulovaStranka with the Family page's description and its four dialogs. Each hook
 * fetches its dialog by type through Okna::dej and returns it as a KvDialog, so the base class
 * needs no family types.
 */
#include "RodinaPanel.h"

#include "Okna.h"
#include "RodinaStranka.h"
#include "TRodinaEDialog.h"
#include "TRodinaKDialog.h"
#include "TRodinaNDialog.h"
#include "TRodinaODialog.h"

RodinaPanel::RodinaPanel(TDataModule1* data, QWidget* parent) : ModulovaStranka(rodinaStranka(), data, parent)
{
}

KvDialog* RodinaPanel::dialogNovy()
{
    return Okna::dej<TRodinaNDialog>();
}

KvDialog* RodinaPanel::dialogEditace()
{
    return Okna::dej<TRodinaEDialog>();
}

KvDialog* RodinaPanel::dialogOdstraneni()
{
    return Okna::dej<TRodinaODialog>();
}

KvDialog* RodinaPanel::dialogVyberu()
{
    return Okna::dej<TRodinaKDialog>();
}
