/*
 * Adds the nearest-birthday frame to the common page and supplies the parts the base class asks
 * for: a filter for the current user and the four dialogs. The birthday texts come from the shared
 * PosledniNarozeniny object, so a recalculation made elsewhere reaches this page as well. Entering
 * the page triggers a recalculation of its own.
 */
#include "RodinaPanel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "Dataset.h"
#include "Okna.h"
#include "RodinaStranka.h"
#include "TDataModule1.h"
#include "TRodinaEDialog.h"
#include "TRodinaKDialog.h"
#include "TRodinaNDialog.h"
#include "TRodinaODialog.h"
#include "Vzhled.h"
#include "Zpravy.h"

RodinaPanel::RodinaPanel(TDataModule1* data, QWidget* parent) : ModulovaStranka(rodinaStranka(), data, parent)
{
    // Fills m_narozeniny with its labels, so it has to precede ukazNarozeniny(), which writes to
    // them.
    QWidget* ramec = Vzhled::ramecNarozenin(this, m_narozeniny, false);
    podMrizkou()->addWidget(ramec);

    Rodina::PosledniNarozeniny& posledni = Rodina::PosledniNarozeniny::instance();
    connect(&posledni, &Rodina::PosledniNarozeniny::zmeneno, this, &RodinaPanel::ukazNarozeniny);
    // The signal reports later changes; a value computed before this page existed is read here.
    ukazNarozeniny(posledni.hodnota());
}

QStringList RodinaPanel::narozeniny() const
{
    QStringList texty;
    for (const QLabel* l : m_narozeniny)
        texty << l->text();
    return texty;
}

void RodinaPanel::ukazNarozeniny(const Rodina::NejblizsiNarozeniny& n)
{
    m_narozeniny[0]->setText(n.jmeno);
    m_narozeniny[1]->setText(n.datumNarozeni);
    m_narozeniny[2]->setText(n.vek);
    m_narozeniny[3]->setText(n.dni);
}

QString RodinaPanel::uzivatel() const
{
    HlavniOkno* hlavni = Okna::hlavni();
    // Without a main window the user name is empty.
    return hlavni ? hlavni->uzivatel() : QString();
}

void RodinaPanel::vstupModulu()
{
    // The common steps opened R and R1, set the remembered order and the
    // visibility filter.
    DataError chyba;
    if (!Rodina::prepocitejNarozeniny(data()->dataFolder(), &chyba))
        Zpravy::obecnaChyba(chyba.message);
}

Filter RodinaPanel::zakladniFiltr() const
{
    return Rodina::filtrViditelnosti(uzivatel());
}

ZaznamDialog* RodinaPanel::dialogNovy()
{
    return Okna::dej<TRodinaNDialog>();
}

ZaznamDialog* RodinaPanel::dialogEditace()
{
    return Okna::dej<TRodinaEDialog>();
}

ZaznamDialog* RodinaPanel::dialogOdstraneni()
{
    return Okna::dej<TRodinaODialog>();
}

VyberDialog* RodinaPanel::dialogVyberu()
{
    return Okna::dej<TRodinaKDialog>();
}
