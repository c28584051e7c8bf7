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
    QWidget* ramec = Vzhled::ramecNarozenin(this, m_narozeniny, false);
    podMrizkou()->addWidget(ramec);

    Rodina::PosledniNarozeniny& posledni = Rodina::PosledniNarozeniny::instance();
    connect(&posledni, &Rodina::PosledniNarozeniny::zmeneno, this, &RodinaPanel::ukazNarozeniny);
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
    return hlavni ? hlavni->uzivatel() : QString();
}

void RodinaPanel::vstupModulu()
{
    // The common steps opened R and R1 and set the remembered order.
    DataError chyba;
    if (!Rodina::prepocitejNarozeniny(data()->dataFolder(), &chyba))
        Zpravy::obecnaChyba(chyba.message);
    mrizkaDataset()->setFilter(Rodina::filtrViditelnosti(uzivatel()));
    mrizkaDataset()->last();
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

void RodinaPanel::novyZaznam()
{
    auto* d = Okna::dej<TRodinaNDialog>();
    if (!d || !mrizkaDataset()->isOpen())
        return;
    connect(d, &ClenDialog::zmeneno, this, &RodinaPanel::poZmene, Qt::UniqueConnection);
    d->otevri(mrizkaDataset(), Rodina::Puvod::Stranka);
}

void RodinaPanel::editovatZaznam()
{
    auto* d = Okna::dej<TRodinaEDialog>();
    if (!d || !mrizkaDataset()->isOpen() || mrizkaDataset()->isEmpty())
        return;
    connect(d, &ClenDialog::zmeneno, this, &RodinaPanel::poZmene, Qt::UniqueConnection);
    d->otevri(mrizkaDataset(), Rodina::Puvod::Stranka);
}

void RodinaPanel::odstranitZaznam()
{
    auto* d = Okna::dej<TRodinaODialog>();
    if (!d || !mrizkaDataset()->isOpen() || mrizkaDataset()->isEmpty())
        return;
    connect(d, &TRodinaODialog::zmeneno, this, &RodinaPanel::poZmene, Qt::UniqueConnection);
    d->otevri(mrizkaDataset(), Rodina::Puvod::Stranka);
}

void RodinaPanel::provestVyber()
{
    auto* d = Okna::dej<TRodinaKDialog>();
    if (!d)
        return;
    connect(d, &TRodinaKDialog::vybrano, this, &RodinaPanel::pouzijVyber, Qt::UniqueConnection);
    d->otevri(mrizkaDataset(), prohledavaciDataset(), uzivatel());
}

void RodinaPanel::pouzijVyber(const Rodina::Vyber& vyber)
{
    setPopisVyberu(0, vyber.jmeno);
    setPopisVyberu(1, vyber.datumNarozeni);
    obnovMrizku();
}

void RodinaPanel::zrusitVyber()
{
    // A user other than the administrator still sees only his own record.
    mrizkaDataset()->setFilter(Rodina::filtrViditelnosti(uzivatel()));
    vynulujVyber();
}

void RodinaPanel::poZmene()
{
    // The dialogs leave R in name order after adding or deleting; the sort
    // line must not go on naming another order.
    for (const RazeniVolba& r : popis().razeni) {
        if (r.pole == mrizkaDataset()->order())
            setTextRazeni(r.text);
    }
    obnovMrizku();
}
