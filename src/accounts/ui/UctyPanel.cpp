/*
 * Runs the accounts page: it picks an account, opens its movement table on the shared data module
 * and keeps the balance and the filter sum in step with it. A cover lies over the page while no
 * account is shown, and the commands do nothing then. Entering the module and the "Vybrat" button
 * both go through ukazUcet, which opens the table, fills the labels and then lifts the cover.
 * After a dialog signals a change the balance is computed again from the data, not adjusted.
 */
#include "UctyPanel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "Dataset.h"
#include "MrizkaZaznamu.h"
#include "KlavesovyFiltr.h"
#include "Katalog.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "TUctyEDialog.h"
#include "TUctyIDialog.h"
#include "TUctyKDialog.h"
#include "TUctyODialog.h"
#include "TUctySDialog.h"
#include "TUctySRDialog.h"
#include "TUctyTDialog.h"
#include "TUctyZDialog.h"
#include "UctyLogika.h"
#include "UctyRegistr.h"
#include "UctyStranka.h"
#include "Zpravy.h"
#include "UctyData.h"

UctyPanel::UctyPanel(TDataModule1* data, QWidget* parent) : ModulovaStranka(uctyStranka(), data, parent)
{
    setTextRazeni(QStringLiteral("řazeno dle datumu"));
    m_seznam = new QComboBox(this);
    m_seznam->setObjectName(QStringLiteral("seznamUctu"));
    // Editable although typing is blocked below: only an editable combo box lets setEditText blank
    // or fill the shown text independently of the selected item.
    m_seznam->setEditable(true);
    m_seznam->setInsertPolicy(QComboBox::NoInsert);
    m_seznam->setCompleter(nullptr);
    m_seznam->setMinimumWidth(180);
    // An account is chosen from the list only.
    KlavesovyFiltr::zakazPsani(m_seznam);
    m_vybrat = new QPushButton(QStringLiteral("Vybrat"), this);
    auto* vyber = new QHBoxLayout;
    vyber->addWidget(new QLabel(QStringLiteral("Vybrat účet :"), this));
    vyber->addWidget(m_seznam);
    vyber->addWidget(m_vybrat);
    vyber->addStretch(1);
    horniOblast()->addLayout(vyber);
    connect(m_vybrat, &QPushButton::clicked, this, &UctyPanel::vyberUcet);

    auto* radky = new QGridLayout;
    const QString popisky[3] = {QStringLiteral("Číslo účtu :"), QStringLiteral("Název bankovního ústavu :"),
                                QStringLiteral("Majitel účtu :")};
    for (int i = 0; i < 3; ++i) {
        m_info[i] = new QLabel(this);
        radky->addWidget(new QLabel(popisky[i], this), i, 0);
        radky->addWidget(m_info[i], i, 1, 1, 2);
    }
    m_zustatek = new QLabel(this);
    m_zustatek->setObjectName(QStringLiteral("zustatek"));
    m_soucet = new QLabel(this);
    m_soucet->setObjectName(QStringLiteral("soucetVyberu"));
    radky->addWidget(new QLabel(QStringLiteral("Zústatek na účtu :"), this), 3, 0);
    radky->addWidget(m_zustatek, 3, 1);
    radky->addWidget(new QLabel(QStringLiteral("Kč"), this), 3, 2);
    radky->addWidget(new QLabel(QStringLiteral("Částka za použitý výběr :"), this), 4, 0);
    radky->addWidget(m_soucet, 4, 1);
    radky->addWidget(new QLabel(QStringLiteral("Kč"), this), 4, 2);
    radky->setColumnStretch(3, 1);
    podMrizkou()->addLayout(radky);
    // Another program replaced the movements (a restore): the balance and
    // the filter sum are those of the table as it is now.
    connect(mrizka(), &MrizkaZaznamu::znovuNacteno, this, [this] {
        obnovZustatek();
        poVyberu();
    });
}

// Empty while covered, because the label itself keeps the number of the account shown last and
// nothing clears it.
QString UctyPanel::cislo() const
{
    return jeKryta() ? QString() : m_info[0]->text();
}

QString UctyPanel::banka() const
{
    return m_info[1]->text();
}

QString UctyPanel::majitel() const
{
    return m_info[2]->text();
}

QString UctyPanel::zustatek() const
{
    return m_zustatek->text();
}

QString UctyPanel::soucetVyberu() const
{
    return m_soucet->text();
}

QString UctyPanel::poleRazeni() const
{
    const RazeniVolba* r = Stranka::najdiRazeni(popis(), Nastaveni::text(Ucty::kRazeni));
    // A stored setting that matches no known sort order falls back to the date.
    return r ? r->pole : QStringLiteral("DATUM");
}

// The cover goes up first and comes down only in ukazUcet, so each early return leaves the page
// covered.
void UctyPanel::vstupModulu()
{
    setKryta(true);
    m_seznam->clear();
    m_soucet->clear();
    DataError chyba;
    const QStringList cisla = Zrcadla::cislaUctu(data()->dataFolder(), &chyba);
    if (chyba.isError()) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    m_seznam->addItems(cisla);
    // Adding items to an empty combo box selects the first one, which would look like a chosen
    // account.
    m_seznam->setCurrentIndex(-1);
    m_seznam->setEditText(QString());
    const QString vychozi = Nastaveni::text(Ucty::kDefault);
    // The account of the last visit; a table gone since then leaves the cover up without a word.
    if (vychozi.isEmpty() || !ukazUcet(vychozi, false)) {
        // Needed for an empty setting too, where ukazUcet did not run and so closed nothing.
        Ucty::zavriUcet(*data());
        m_seznam->setEditText(QString());
        obnovMrizku();
        return;
    }
    m_seznam->setEditText(vychozi);
}

// Opens the account's table and returns whether the account is now shown. On failure the cursors
// are closed again and the cover stays as the caller left it. hlasitChybejici matters only when
// the outcome is something other than Chyba, as with a missing table; Chyba is reported either
// way.
bool UctyPanel::ukazUcet(const QString& cislo, bool hlasitChybejici)
{
    DataError chyba;
    // An account not found in the register does not stop the opening; its bank and owner labels
    // are then blank.
    const std::optional<Ucty::Ucet> ucet = Ucty::najdiUcet(data()->dataFolder(), cislo, &chyba);
    const Ucty::Otevreni o = Ucty::otevriUcet(*data(), cislo, poleRazeni(), &chyba);
    if (o != Ucty::Otevreni::Otevreno) {
        if (o == Ucty::Otevreni::Chyba || hlasitChybejici)
            Zpravy::obecnaChyba(chyba.message);
        Ucty::zavriUcet(*data());
        return false;
    }
    // The caption follows the order the dataset reports, not the one asked for.
    for (const RazeniVolba& r : popis().razeni) {
        if (r.pole == mrizkaDataset()->order())
            setTextRazeni(r.text);
    }
    // The filter and its sum belong to the account shown before, so both go before the new figures
    // appear.
    vynulujVyber();
    m_soucet->clear();
    m_info[0]->setText(cislo);
    m_info[1]->setText(ucet ? ucet->banka : QString());
    m_info[2]->setText(ucet ? ucet->majitel : QString());
    obnovZustatek();
    // Lifted after the labels and the balance are set, so the previous account's values are not
    // uncovered.
    setKryta(false);
    obnovMrizku();
    return true;
}

void UctyPanel::vyberUcet()
{
    const QString cislo = m_seznam->currentText();
    DataError chyba;
    // Checked before anything changes, so a refused choice leaves the shown account as it was. No
    // result without an error means the number is not registered, which gets a warning.
    if (!Ucty::najdiUcet(data()->dataFolder(), cislo, &chyba)) {
        if (chyba.isError())
            Zpravy::obecnaChyba(chyba.message);
        else
            Zpravy::vystraha(Ucty::kUcetNeexistuje);
        return;
    }
    setKryta(true);
    // Remembered for the next visit before the table is opened. A failed save is reported but does
    // not keep the account from being shown.
    if (!Nastaveni::nastav(Ucty::kDefault, cislo, &chyba))
        Zpravy::obecnaChyba(chyba.message);
    if (ukazUcet(cislo, true))
        m_seznam->setEditText(QString());
    else
        obnovMrizku();
}

void UctyPanel::obnovZustatek()
{
    DataError chyba;
    const std::optional<QString> z = Ucty::zustatek(*data(), &chyba);
    if (!z) {
        // Cleared so that the previous balance does not stand there as if it were current.
        m_zustatek->clear();
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    m_zustatek->setText(*z);
}

void UctyPanel::poVyberu()
{
    // Without a filter there is no selection to sum, so the field is blank and not zero.
    if (!mrizkaDataset()->isFiltered()) {
        m_soucet->clear();
        return;
    }
    DataError chyba;
    const std::optional<QString> s = Ucty::soucetVyberu(*data(), mrizkaDataset()->filter(), &chyba);
    if (!s) {
        m_soucet->clear();
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    m_soucet->setText(*s);
}

// Prepares a dialog that changes movements: it is told the current account and its changes are
// tied to the balance. Returns null while the page is covered. D has to derive from ZaznamDialog
// and offer nastavUcet.
template <class D> D* UctyPanel::sledovany()
{
    D* d = Okna::dej<D>();
    if (!d || jeKryta())
        return nullptr;
    d->nastavUcet(cislo());
    // This runs for each command, so a plain connect on the same dialog would pile up and
    // recompute the balance several times per change. Qt::UniqueConnection needs a member function
    // as the slot; it does not work with a lambda.
    connect(d, &ZaznamDialog::zmeneno, this, &UctyPanel::obnovZustatek, Qt::UniqueConnection);
    return d;
}

ZaznamDialog* UctyPanel::dialogNovy()
{
    return sledovany<TUctyZDialog>();
}

ZaznamDialog* UctyPanel::dialogEditace()
{
    return sledovany<TUctyEDialog>();
}

ZaznamDialog* UctyPanel::dialogOdstraneni()
{
    return sledovany<TUctyODialog>();
}

VyberDialog* UctyPanel::dialogVyberu()
{
    // Filtering changes no movement, so this dialog is not tied to the balance.
    return jeKryta() ? nullptr : Okna::dej<TUctyKDialog>();
}

KvDialog* UctyPanel::dialogCtvrty(const QString& prikaz)
{
    if (jeKryta())
        return nullptr;
    if (prikaz == UctyPrikaz::kMesicni)
        return Okna::dej<TUctySDialog>();
    // Unlike the monthly statistics, the yearly ones need the account number, which names the
    // account in the charts.
    if (prikaz == UctyPrikaz::kRocni) {
        TUctySRDialog* d = Okna::dej<TUctySRDialog>();
        if (d)
            d->nastavUcet(cislo());
        return d;
    }
    if (prikaz == Stranka::Id::kNahled || prikaz == Stranka::Id::kTisk) {
        TUctyTDialog* dialog = Okna::dej<TUctyTDialog>();
        if (dialog) {
            // One dialog serves both commands, so the kind is set each time; otherwise a preview
            // after a print would keep the printing choice.
            dialog->nastavDruh(prikaz == Stranka::Id::kTisk ? Sestava::Druh::Tisk : Sestava::Druh::Nahled);
            dialog->nastavUcet(mrizkaDataset()->tableName(), cislo(), banka());
        }
        return dialog;
    }
    return nullptr;
}

void UctyPanel::ctvrtyPrikaz(const QString& id)
{
    // Only the import is handled here, because it starts with choosing a file; other commands go
    // to the base class.
    if (id != UctyPrikaz::kImport) {
        ModulovaStranka::ctvrtyPrikaz(id);
        return;
    }
    if (jeKryta())
        return;
    const QString cesta = QFileDialog::getOpenFileName(
        this, QStringLiteral("Importovat výpis…"), QDir::homePath(),
        QStringLiteral("Bankovní výpisy (*.gpc *.abo *.csv *.ofx *.qfx *.qif *.txt);;Všechny soubory (*)"));
    if (!cesta.isEmpty())
        importujVypis(cesta);
}

void UctyPanel::importujVypis(const QString& cesta)
{
    if (jeKryta())
        return;
    TUctyIDialog* dialog = importDialog();
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly)) {
        Zpravy::obecnaChyba(
            QStringLiteral("„%1“: soubor nelze přečíst (%2).").arg(QFileInfo(cesta).fileName(), soubor.errorString()));
        return;
    }
    // The whole file is read into memory, so the dialog needs only the bytes and the bare file
    // name, and the file can close when this method ends.
    const QByteArray obsah = soubor.readAll();
    connect(dialog, &TUctyIDialog::importovano, this, &UctyPanel::poImportu, Qt::UniqueConnection);
    dialog->otevri(data(), cislo(), obsah, QFileInfo(cesta).fileName());
}

TUctyIDialog* UctyPanel::importDialog()
{
    // Made at its first use, not at start-up: most sessions import nothing.
    if (!m_import)
        m_import = new TUctyIDialog(window());
    return m_import;
}

void UctyPanel::poImportu()
{
    obnovZustatek();
    // A filter may still be active, and imported movements that match it change its sum.
    poVyberu();
    // The grid's cursor last stood on the table as it was; the newest
    // movement is where the user looks after an import, as after choosing
    // the account, and the commands then follow the new records.
    mrizkaDataset()->last();
    obnovMrizku();
}
