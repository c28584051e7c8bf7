/*
 * Adds the area under the grid, with the days left and the repair tabs, and supplies the dialogs
 * the page pattern asks for. postavZaznam() builds the labels once; from then on grid moves, timer
 * ticks and entry to the module all end in ukazZaznam(), which refills them from the current
 * record. That method remembers a fingerprint of what it last showed, so callers may call it
 * freely without knowing whether anything changed.
 */
#include "ZarukyPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Dataset.h"
#include "Hodiny.h"
#include "MrizkaZaznamu.h"
#include "Okna.h"
#include "ZarukyStranka.h"
#include "TZarukyEDialog.h"
#include "TZarukyKDialog.h"
#include "TZarukyNDialog.h"
#include "TZarukyODialog.h"
#include "TZarukyTDialog.h"

ZarukyPanel::ZarukyPanel(TDataModule1* data, QWidget* parent) : ModulovaStranka(zarukyStranka(), data, parent)
{
    postavZaznam();
}

void ZarukyPanel::postavZaznam()
{
    auto* zbyva = new QHBoxLayout;
    zbyva->setSpacing(4);
    zbyva->addWidget(new QLabel(QStringLiteral("Do konce záruky zbývá "), this));
    m_zbyva = new QLabel(this);
    m_zbyva->setObjectName(QStringLiteral("zbyva"));
    QFont tucne = m_zbyva->font();
    tucne.setBold(true);
    m_zbyva->setFont(tucne);
    // Room for any count, so the line does not jump while records are browsed.
    m_zbyva->setMinimumWidth(QFontMetrics(tucne).horizontalAdvance(QStringLiteral("00000")));
    m_zbyva->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zbyva->addWidget(m_zbyva);
    zbyva->addWidget(new QLabel(QStringLiteral("dnů"), this));
    zbyva->addStretch(1);
    podMrizkou()->addLayout(zbyva);

    auto* nadpis = new QLabel(QStringLiteral("Záruční opravy"), this);
    nadpis->setFont(tucne);
    podMrizkou()->addWidget(nadpis);
    m_opravy = new QTabWidget(this);
    m_opravy->setObjectName(QStringLiteral("opravy"));
    for (int n = 1; n <= Zaruky::kOprav; ++n) {
        auto* karta = new QWidget(m_opravy);
        auto* mrizka = new QGridLayout(karta);
        mrizka->setContentsMargins(6, 4, 6, 4);
        m_opravaPopis[n - 1] = new QLabel(karta);
        m_opravaPopis[n - 1]->setWordWrap(true);
        m_opravaCena[n - 1] = new QLabel(karta);
        m_opravaCena[n - 1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mrizka->addWidget(new QLabel(QStringLiteral("Popis :"), karta), 0, 0, Qt::AlignTop);
        mrizka->addWidget(m_opravaPopis[n - 1], 0, 1);
        mrizka->addWidget(new QLabel(QStringLiteral("Cena :"), karta), 1, 0);
        auto* cena = new QHBoxLayout;
        cena->addWidget(m_opravaCena[n - 1]);
        cena->addWidget(new QLabel(QStringLiteral("Kč"), karta));
        cena->addStretch(1);
        mrizka->addLayout(cena, 1, 1);
        mrizka->setColumnStretch(1, 1);
        m_opravy->addTab(karta, QStringLiteral("Oprava č. %1").arg(n));
    }
    podMrizkou()->addWidget(m_opravy);

    // A click, a command or a dialog moves the record; the grid follows each of them.
    connect(mrizka(), &MrizkaZaznamu::presunuto, this, &ZarukyPanel::ukazZaznam);
    // The slot takes no arguments, so Qt drops the two indexes of this signal and ukazZaznam()
    // asks the dataset for the record. If one move raises both signals, the second call finds an
    // equal fingerprint and returns.
    if (QItemSelectionModel* vyber = mrizka()->selectionModel())
        connect(vyber, &QItemSelectionModel::currentRowChanged, this, &ZarukyPanel::ukazZaznam);
    // The first fill has to come after the loop above, because ukazZaznam() writes to the labels
    // of every tab.
    ukazZaznam();
}

void ZarukyPanel::ukazZaznam()
{
    const Dataset* z = mrizkaDataset();
    const bool otevrena = z->isOpen();
    // Row -1 stands for a closed or an empty table, and the row and version are read only from an
    // open one. For example, row 3 at version 8 on the same day returns early below, while version
    // 9, another row or a new day redraws.
    const Otisk otisk{otevrena && !z->isEmpty() ? z->currentRow() : -1, otevrena ? z->table()->version() : 0,
                      Hodiny::dnes()};
    if (m_otisk && *m_otisk == otisk)
        return;
    m_otisk = otisk;
    const bool zaznam = otisk.radek >= 0;
    // The day comes from the fingerprint and is not read again, so the number shown belongs to the
    // day that the next call compares with, even if midnight falls in between.
    m_zbyva->setText(zaznam ? Zaruky::zbyvaText(z->date("ZARUKA"), otisk.dnes) : QString());
    for (int n = 1; n <= Zaruky::kOprav; ++n) {
        m_opravaPopis[n - 1]->setText(zaznam ? z->text(Zaruky::polePopisuOpravy(n)) : QString());
        m_opravaCena[n - 1]->setText(zaznam ? z->text(Zaruky::poleCenyOpravy(n)) : QString());
    }
}

QString ZarukyPanel::zbyva() const
{
    return m_zbyva->text();
}

QString ZarukyPanel::opravaPopis(int n) const
{
    // Repairs count from 1 like the tab captions, so n = 1 reads element 0. The caller must keep n
    // within 1..kOprav.
    return m_opravaPopis[n - 1]->text();
}

QString ZarukyPanel::opravaCena(int n) const
{
    return m_opravaCena[n - 1]->text();
}

void ZarukyPanel::tik()
{
    ukazZaznam();
}

void ZarukyPanel::vstupModulu()
{
    // Dropping the fingerprint forces a redraw on entry, even if row, version and day equal those
    // shown last.
    m_otisk.reset();
    ukazZaznam();
}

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
    if (prikaz == Stranka::Id::kNahled || prikaz == Stranka::Id::kTisk) {
        // The main button is captioned by the command that opened the dialog.
        TZarukyTDialog* dialog = Okna::dej<TZarukyTDialog>();
        // Preview and print share one dialog class, so the kind is set before the dialog is handed
        // over. A null dialog skips this and is passed on as null.
        if (dialog)
            dialog->nastavDruh(prikaz == Stranka::Id::kTisk ? Sestava::Druh::Tisk : Sestava::Druh::Nahled);
        return dialog;
    }
    return nullptr;
}
