/*
 * Shows the wallet page with two figures above the grid, the cash balance and the sum of the
 * filtered entries. The overridden hooks recompute these figures or supply the dialog for a
 * command. The add, edit and delete dialogs report a change through zmeneno, and the balance is
 * then recomputed if they were opened from this page. Both figures come from functions that return
 * nothing on failure, and the labels themselves hold the last result.
 */
#include "PenezenkaPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "Dataset.h"
#include "MrizkaZaznamu.h"
#include "Okna.h"
#include "PenezenkaLogika.h"
#include "PenezenkaStranka.h"
#include "TDataModule1.h"
#include "TPenezenkaEDialog.h"
#include "TPenezenkaKDialog.h"
#include "TPenezenkaNDialog.h"
#include "TPenezenkaODialog.h"
#include "TPenezenkaSDialog.h"
#include "TPenezenkaSRDialog.h"
#include "TPenezenkaTDialog.h"
#include "Zpravy.h"

PenezenkaPanel::PenezenkaPanel(TDataModule1* data, QWidget* parent) : ModulovaStranka(penezenkaStranka(), data, parent)
{
    setTextRazeni(QStringLiteral("řazeno dle datumu"));
    m_hotovost = new QLabel(this);
    m_hotovost->setObjectName(QStringLiteral("hotovost"));
    m_soucet = new QLabel(this);
    m_soucet->setObjectName(QStringLiteral("soucetVyberu"));
    auto* radky = new QGridLayout;
    radky->addWidget(new QLabel(QStringLiteral("Momentální hotovost :"), this), 0, 0);
    radky->addWidget(m_hotovost, 0, 1);
    radky->addWidget(new QLabel(QStringLiteral("Kč"), this), 0, 2);
    radky->addWidget(new QLabel(QStringLiteral("Částka za použitý výběr :"), this), 1, 0);
    radky->addWidget(m_soucet, 1, 1);
    radky->addWidget(new QLabel(QStringLiteral("Kč"), this), 1, 2);
    radky->setColumnStretch(3, 1);
    horniOblast()->addLayout(radky);
    // Another program replaced the table (a restore): the balance and the
    // filter sum are those of the table as it is now.
    connect(mrizka(), &MrizkaZaznamu::znovuNacteno, this, [this] {
        obnovHotovost();
        poVyberu();
    });
}

QString PenezenkaPanel::hotovost() const
{
    return m_hotovost->text();
}

QString PenezenkaPanel::soucetVyberu() const
{
    return m_soucet->text();
}

void PenezenkaPanel::obnovHotovost()
{
    DataError chyba;
    const std::optional<QString> h = Penezenka::hotovost(*data(), &chyba);
    // On a failure the previous balance stays on screen, unlike the filter sum in poVyberu, which
    // is cleared.
    if (!h) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    m_hotovost->setText(*h);
}

void PenezenkaPanel::vstupModulu()
{
    m_soucet->clear();
    obnovHotovost();
}

void PenezenkaPanel::poVyberu()
{
    if (!mrizkaDataset()->isFiltered()) {
        m_soucet->clear();
        return;
    }
    DataError chyba;
    const std::optional<QString> s = Penezenka::soucetVyberu(*data(), mrizkaDataset()->filter(), &chyba);
    // A sum left over from the previous filter would pass for the result of this one, so the label
    // is emptied before the error is shown.
    if (!s) {
        m_soucet->clear();
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    m_soucet->setText(*s);
}

template <class D> D* PenezenkaPanel::sledovany()
{
    D* d = Okna::dej<D>();
    // This runs at each request for a dialog, and Okna may hand out the same object again.
    // Qt::UniqueConnection prevents a second connection, which would recompute the balance once
    // more for each earlier opening. It works with member functions but not with lambdas, hence
    // the separate dialogZmenil.
    if (d)
        connect(d, &ZaznamDialog::zmeneno, this, &PenezenkaPanel::dialogZmenil, Qt::UniqueConnection);
    return d;
}

void PenezenkaPanel::dialogZmenil()
{
    // Domov is the starting value so that a sender of neither type changes nothing. The delete
    // dialog is tried separately because it has a puvod() of its own. A direct call has no
    // sender() and therefore no effect.
    Puvod puvod = Puvod::Domov;
    if (const auto* d = qobject_cast<const PohybDialog*>(sender()))
        puvod = d->puvod();
    else if (const auto* d = qobject_cast<const TPenezenkaODialog*>(sender()))
        puvod = d->puvod();
    if (puvod == Puvod::Stranka)
        obnovHotovost();
}

ZaznamDialog* PenezenkaPanel::dialogNovy()
{
    return sledovany<TPenezenkaNDialog>();
}

ZaznamDialog* PenezenkaPanel::dialogEditace()
{
    return sledovany<TPenezenkaEDialog>();
}

ZaznamDialog* PenezenkaPanel::dialogOdstraneni()
{
    return sledovany<TPenezenkaODialog>();
}

VyberDialog* PenezenkaPanel::dialogVyberu()
{
    return Okna::dej<TPenezenkaKDialog>();
}

KvDialog* PenezenkaPanel::dialogCtvrty(const QString& prikaz)
{
    if (prikaz == PenezenkaPrikaz::kMesicni)
        return Okna::dej<TPenezenkaSDialog>();
    if (prikaz == PenezenkaPrikaz::kRocni)
        return Okna::dej<TPenezenkaSRDialog>();
    // Preview and print share a dialog, so its kind is set at every request; otherwise it could
    // keep the one from the previous command.
    if (prikaz == Stranka::Id::kNahled || prikaz == Stranka::Id::kTisk) {
        // The main button is captioned by the command that opened the dialog.
        TPenezenkaTDialog* dialog = Okna::dej<TPenezenkaTDialog>();
        if (dialog)
            dialog->nastavDruh(prikaz == Stranka::Id::kTisk ? Sestava::Druh::Tisk : Sestava::Druh::Nahled);
        return dialog;
    }
    return nullptr;
}
