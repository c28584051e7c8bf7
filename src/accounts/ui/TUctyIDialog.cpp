/*
 * Shows a bank statement as a tickable preview and imports the ticked movements into an account.
 * otevri recognises the format, settles the CSV mapping and fills the preview; each later mapping
 * change goes through zMapovani and nastavMapovani to prectiZnovu, which parses the kept bytes
 * again and refills NahledModel. The model reports tick changes, and obnovStav turns them into the
 * counts and the state of the import button, which importuj relies on. m_csv is the mapping in
 * force, and the controls are a view of it.
 */
#include "TUctyIDialog.h"

#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "Dataset.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Zpravy.h"

namespace {

// The order gives the column numbers used in data(), the widths and the titles in headerData(); a
// column inserted here needs its title at the same place, and PocetSloupcu must stay last as it is
// the count.
enum Sloupec
{
    SloupecZaskrtnuti,
    SloupecDatum,
    SloupecCastka,
    SloupecStav, // before the wide texts, so a mark is seen without scrolling sideways
    SloupecPopis,
    SloupecZbytek,
    PocetSloupcu
};

const QString kDuplicita = QStringLiteral("již v účtu");

} // namespace

// Replaces all rows and derives the ticks afresh, so ticks the user changed by hand are lost when
// the statement is read again. The two lists run in parallel: tick i belongs to row i.
void NahledModel::nastav(const QList<Ucty::RadekNahledu>& radky)
{
    beginResetModel();
    m_radky = radky;
    m_zaskrtnute.resize(m_radky.size());
    for (qsizetype i = 0; i < m_radky.size(); ++i)
        m_zaskrtnute[i] = !m_radky[i].duplicita;
    endResetModel();
    Q_EMIT zaskrtnutiZmeneno();
}

int NahledModel::pocetZaskrtnutych() const
{
    return int(m_zaskrtnute.count(true));
}

int NahledModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_radky.size());
}

int NahledModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : PocetSloupcu;
}

QVariant NahledModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_radky.size())
        return {};
    const Ucty::RadekNahledu& r = m_radky[index.row()];
    if (role == Qt::CheckStateRole && index.column() == SloupecZaskrtnuti)
        return m_zaskrtnute[index.row()] ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole)
        return int((index.column() == SloupecCastka || index.column() == SloupecDatum ? Qt::AlignRight : Qt::AlignLeft) |
                   Qt::AlignVCenter);
    if (role == Qt::FontRole && r.duplicita) {
        QFont f;
        f.setItalic(true);
        return f;
    }
    if (role == Qt::ToolTipRole && index.column() == SloupecPopis)
        return r.popis;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case SloupecDatum:
        return r.polozka.datum.toString(QStringLiteral("d.M.yyyy"));
    case SloupecCastka:
        return r.polozka.castka.text();
    case SloupecPopis:
        return r.popis;
    case SloupecZbytek:
        return r.zbytek;
    case SloupecStav:
        return r.duplicita ? kDuplicita : QString();
    default:
        return {};
    }
}

bool NahledModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != SloupecZaskrtnuti || role != Qt::CheckStateRole)
        return false;
    // duplicita is not looked at: a movement marked as already held can still be ticked by the
    // user.
    m_zaskrtnute[index.row()] = value.toInt() == Qt::Checked;
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    Q_EMIT zaskrtnutiZmeneno();
    return true;
}

Qt::ItemFlags NahledModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == SloupecZaskrtnuti)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant NahledModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // One title per column of Sloupec, 0 to 5 in the same order; fromUtf8 because some hold Czech
    // letters.
    static const char* const titulky[] = {"", "Datum", "Částka", "Stav", "Popis", "Ostatní údaje"};
    return QString::fromUtf8(titulky[section]);
}

TUctyIDialog::TUctyIDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TUctyIDialog"));
    setWindowTitle(QStringLiteral("Import výpisu"));
    auto* telo = new QVBoxLayout;
    m_soubor = new QLabel(this);
    m_souhrn = new QLabel(this);
    m_souhrn->setObjectName(QStringLiteral("souhrn"));
    telo->addWidget(m_soubor);

    m_mapovani = new QGroupBox(QStringLiteral("Sloupce výpisu CSV"), this);
    m_mapovani->setObjectName(QStringLiteral("mapovani"));
    auto* mapa = new QHBoxLayout(m_mapovani);
    auto* vlevo = new QFormLayout;
    auto* vpravo = new QFormLayout;
    mapa->addLayout(vlevo);
    mapa->addLayout(vpravo);
    m_kodovani = new QComboBox(this);
    // The items carry their value as data, so naplnMapovani finds an item by value and zMapovani
    // reads it back whatever the caption says.
    m_kodovani->addItem(QStringLiteral("UTF-8"), int(Vypis::Kodovani::Utf8));
    m_kodovani->addItem(QStringLiteral("Windows-1250"), int(Vypis::Kodovani::Cp1250));
    m_oddelovac = new QComboBox(this);
    m_oddelovac->addItem(QStringLiteral("středník ;"), QChar(QLatin1Char(';')));
    m_oddelovac->addItem(QStringLiteral("čárka ,"), QChar(QLatin1Char(',')));
    m_oddelovac->addItem(QStringLiteral("tabulátor"), QChar(QLatin1Char('\t')));
    m_oddelovac->addItem(QStringLiteral("svislá čára |"), QChar(QLatin1Char('|')));
    m_desetinna = new QComboBox(this);
    m_desetinna->addItem(QStringLiteral("čárka ,"), QChar(QLatin1Char(',')));
    m_desetinna->addItem(QStringLiteral("tečka ."), QChar(QLatin1Char('.')));
    m_zahlavi = new QSpinBox(this);
    m_zahlavi->setRange(0, 99);
    vlevo->addRow(QStringLiteral("Kódování :"), m_kodovani);
    vlevo->addRow(QStringLiteral("Oddělovač :"), m_oddelovac);
    vlevo->addRow(QStringLiteral("Desetinná značka :"), m_desetinna);
    vlevo->addRow(QStringLiteral("Řádky záhlaví :"), m_zahlavi);
    m_datum = new QComboBox(this);
    m_castka = new QComboBox(this);
    m_debet = new QComboBox(this);
    m_kredit = new QComboBox(this);
    m_poznamka = new QComboBox(this);
    m_popis = new QListWidget(this);
    m_popis->setMaximumHeight(90);
    vlevo->addRow(QStringLiteral("Datum :"), m_datum);
    vlevo->addRow(QStringLiteral("Částka :"), m_castka);
    vpravo->addRow(QStringLiteral("Debet :"), m_debet);
    vpravo->addRow(QStringLiteral("Kredit :"), m_kredit);
    vpravo->addRow(QStringLiteral("Popis :"), m_popis);
    vpravo->addRow(QStringLiteral("Poznámka :"), m_poznamka);
    telo->addWidget(m_mapovani);

    m_chyba = new QLabel(this);
    m_chyba->setObjectName(QStringLiteral("chyba"));
    m_chyba->setWordWrap(true);
    QPalette cervena = m_chyba->palette();
    cervena.setColor(QPalette::WindowText, Qt::darkRed);
    m_chyba->setPalette(cervena);
    telo->addWidget(m_chyba);

    m_model = new NahledModel(this);
    m_tabulka = new QTableView(this);
    m_tabulka->setObjectName(QStringLiteral("nahled"));
    m_tabulka->setModel(m_model);
    m_tabulka->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabulka->verticalHeader()->hide();
    m_tabulka->verticalHeader()->setDefaultSectionSize(m_tabulka->fontMetrics().height() + 6);
    m_tabulka->setWordWrap(false);
    const QFontMetrics fm = m_tabulka->fontMetrics();
    m_tabulka->setColumnWidth(SloupecZaskrtnuti, 28);
    m_tabulka->setColumnWidth(SloupecDatum, fm.horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
    m_tabulka->setColumnWidth(SloupecCastka, fm.horizontalAdvance(QStringLiteral("-000000000,00")) + 12);
    m_tabulka->setColumnWidth(SloupecStav, fm.horizontalAdvance(kDuplicita) + 16);
    // A stored description is at most 50 characters: as wide as the widest of them.
    m_tabulka->setColumnWidth(SloupecPopis, fm.horizontalAdvance(QString(Vypis::kDelkaPopisu - 10, QLatin1Char('M'))));
    m_tabulka->setColumnWidth(SloupecZbytek, 260);
    m_tabulka->horizontalHeader()->setStretchLastSection(true);
    m_tabulka->setMinimumSize(900, 380);
    telo->addWidget(m_tabulka, 1);
    telo->addWidget(m_souhrn);

    m_importovat = rozvrhni(QStringLiteral("Účty"), telo, QStringLiteral("Importovat"));
    connect(m_importovat, &QPushButton::clicked, this, &TUctyIDialog::importuj);
    connect(m_model, &NahledModel::zaskrtnutiZmeneno, this, &TUctyIDialog::obnovStav);

    const auto zmena = [this]() { zMapovani(); };
    // Queued: a change refills the controls, the one that signalled included.
    for (QComboBox* c : {m_kodovani, m_oddelovac, m_desetinna, m_datum, m_castka, m_debet, m_kredit, m_poznamka})
        connect(c, &QComboBox::currentIndexChanged, this, zmena, Qt::QueuedConnection);
    connect(m_zahlavi, &QSpinBox::valueChanged, this, zmena, Qt::QueuedConnection);
    connect(m_popis, &QListWidget::itemChanged, this, zmena, Qt::QueuedConnection);
}

QString TUctyIDialog::chyba() const
{
    return m_chyba->text();
}

// Returns false before anything is shown when the format is unknown, a statement other than CSV
// cannot be read or the user declines another account. The members are set first, because the
// later steps take the account, the bytes and the format from them.
bool TUctyIDialog::otevri(TDataModule1* data, const QString& cislo, const QByteArray& obsah, const QString& jmeno)
{
    m_data = data;
    m_cislo = cislo;
    m_obsah = obsah;
    m_format = Vypis::rozpoznej(obsah);
    if (m_format == Vypis::Format::Neznamy) {
        Zpravy::vystraha(QStringLiteral("Soubor „%1“ není bankovní výpis ve známém formátu (GPC, CSV, OFX, QIF).")
                             .arg(jmeno));
        return false;
    }
    m_soubor->setText(QStringLiteral("Soubor : %1    formát : %2    účet : %3")
                          .arg(jmeno, Vypis::nazev(m_format), cislo));
    m_mapovani->setVisible(m_format == Vypis::Format::Csv);
    if (m_format == Vypis::Format::Csv) {
        // A mapping saved for this account wins over the guess of odhadniCsv, which value_or has
        // evaluated in either case.
        m_csv = Ucty::mapovaniUctu(cislo).value_or(Vypis::odhadniCsv(obsah));
        naplnMapovani();
    }
    // This reading serves only the checks for an error and another account; prectiZnovu reads
    // again to fill the preview.
    const Vypis::Vysledek v = Ucty::cti(obsah, m_csv);
    // A CSV failure passes, because the mapping shown above the preview can be corrected by hand.
    if (!v.ok() && m_format != Vypis::Format::Csv) {
        Zpravy::vystraha(QStringLiteral("Výpis „%1“ nelze načíst.\n%2").arg(jmeno, v.chyba));
        return false;
    }
    if (const QString otazka = Ucty::jinyUcet(v.ucet, cislo); !otazka.isEmpty() && !Zpravy::dotaz(otazka))
        return false;
    prectiZnovu();
    m_tabulka->scrollToTop(); // a statement opened before may have left the view elsewhere
    m_tabulka->horizontalScrollBar()->setValue(0);
    ukaz();
    return true;
}

void TUctyIDialog::naplnMapovani()
{
    m_kodovani->setCurrentIndex(m_kodovani->findData(int(m_csv.kodovani)));
    // findData gives -1 for a value not on the list, and max(0, -1) picks the first item instead
    // of leaving the box without a choice.
    m_oddelovac->setCurrentIndex(std::max(0, m_oddelovac->findData(m_csv.oddelovac)));
    m_desetinna->setCurrentIndex(std::max(0, m_desetinna->findData(m_csv.desetinna)));
    m_zahlavi->setValue(m_csv.zahlavi);
    // Only the captions come from these rows, so just the first 256 * 1024 = 262144 bytes are
    // parsed; prectiZnovu reads the whole content.
    const QList<Vypis::RadekCsv> radky =
        Vypis::bunkyCsv(m_obsah.left(256 * 1024), m_csv.kodovani, m_csv.oddelovac);
    const QStringList sloupce = Vypis::sloupceCsv(radky, m_csv);
    // Each item's data is its column number, with -1 for the leading "none" entry. Column 2
    // therefore sits at position 3, and an unset -1 finds position 0; a column beyond the
    // statement's last is not found and falls back to 0 as well.
    const auto napln = [&](QComboBox* c, const QString& zadny, int vybrany) {
        c->clear();
        c->addItem(zadny, -1);
        for (int i = 0; i < sloupce.size(); ++i)
            c->addItem(sloupce[i], i);
        c->setCurrentIndex(std::max(0, c->findData(vybrany)));
    };
    napln(m_datum, QStringLiteral("(žádný)"), m_csv.datum);
    napln(m_castka, QStringLiteral("(dvojice debet a kredit)"), m_csv.castka);
    napln(m_debet, QStringLiteral("(žádný)"), m_csv.debet);
    napln(m_kredit, QStringLiteral("(žádný)"), m_csv.kredit);
    napln(m_poznamka, QStringLiteral("(žádná)"), m_csv.poznamka);
    m_popis->clear();
    for (int i = 0; i < sloupce.size(); ++i) {
        auto* p = new QListWidgetItem(sloupce[i], m_popis);
        p->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        p->setCheckState(m_csv.popis.contains(i) ? Qt::Checked : Qt::Unchecked);
    }
}

// Builds a mapping from all the controls and applies it if it differs from m_csv. The connections
// are queued, so this runs after a refill is complete and not on half-filled boxes; the comparison
// is what stops refill and signal from chasing each other.
void TUctyIDialog::zMapovani()
{
    Vypis::MapovaniCsv m;
    m.kodovani = Vypis::Kodovani(m_kodovani->currentData().toInt());
    m.oddelovac = m_oddelovac->currentData().toChar();
    m.desetinna = m_desetinna->currentData().toChar();
    m.zahlavi = m_zahlavi->value();
    m.datum = m_datum->currentData().toInt();
    m.castka = m_castka->currentData().toInt();
    m.debet = m_debet->currentData().toInt();
    m.kredit = m_kredit->currentData().toInt();
    m.poznamka = m_poznamka->currentData().toInt();
    // Columns are collected in ascending order, not in the order of ticking: ticking 4 and then 1
    // gives {1, 4}.
    for (int i = 0; i < m_popis->count(); ++i)
        if (m_popis->item(i)->checkState() == Qt::Checked)
            m.popis << i;
    // The controls' own refill signals too; it changes nothing.
    if (m != m_csv)
        nastavMapovani(m);
}

// Stores m first, since both calls below work from m_csv. otevri must have run before, as the
// bytes and m_data come from there.
void TUctyIDialog::nastavMapovani(const Vypis::MapovaniCsv& m)
{
    // Another encoding, separator or header gives other column captions.
    m_csv = m;
    naplnMapovani();
    prectiZnovu();
}

// Parses the content and then compares it with U1 for duplicates; either step can fail, and the
// text of the failure ends up in chyba. On failure the model gets an empty list, so no rows of an
// earlier mapping can be imported.
void TUctyIDialog::prectiZnovu()
{
    const Vypis::Vysledek v = Ucty::cti(m_obsah, m_csv);
    QString chyba = v.chyba;
    std::optional<QList<Ucty::RadekNahledu>> radky;
    if (v.ok()) {
        Dataset& u1 = m_data->sada(QStringLiteral("U1"));
        radky = Ucty::nahled(u1, v.polozky, &chyba);
    }
    m_model->nastav(radky.value_or(QList<Ucty::RadekNahledu>()));
    m_chyba->setText(chyba);
    m_chyba->setVisible(!chyba.isEmpty());
    // nastav() has already caused one obnovStav through its signal, but that one saw the previous
    // error text; this call decides the button by the new one.
    obnovStav();
}

void TUctyIDialog::obnovStav()
{
    const int vsech = m_model->rowCount();
    int duplicit = 0;
    for (const Ucty::RadekNahledu& r : m_model->radky())
        duplicit += r.duplicita;
    const int zaskrtnutych = m_model->pocetZaskrtnutych();
    m_souhrn->setText(QStringLiteral("Pohybů ve výpisu : %1    již v účtu : %2    k importu : %3")
                          .arg(vsech)
                          .arg(duplicit)
                          .arg(zaskrtnutych));
    // With 12 movements, 3 of them duplicates, a fresh preview has 9 ticked and the button is on;
    // with none ticked or an error text it is off.
    m_importovat->setEnabled(zaskrtnutych > 0 && m_chyba->text().isEmpty());
}

void TUctyIDialog::importuj()
{
    if (!m_importovat->isEnabled())
        return;
    Dataset& u1 = m_data->sada(QStringLiteral("U1"));
    const Spoje::Vysledek v = Ucty::importuj(m_data->dataFolder(), u1, m_model->radky(), m_model->zaskrtnute());
    // Unless the import finished, the mapping is not saved and the dialog stays open with the
    // ticks as they were.
    if (v.stav != Spoje::Stav::Hotovo) {
        Zpravy::obecnaChyba(v.chyba.message);
        return;
    }
    // A finished import can still carry an error. It is reported, and the steps below run all the
    // same.
    if (v.chyba.isError())
        Zpravy::obecnaChyba(v.chyba.message);
    // Remembered only after a finished import, under the account's number, where otevri looks for
    // it next time. A failed save is reported and does not hold up the rest.
    if (m_format == Vypis::Format::Csv) {
        DataError chyba;
        if (!Ucty::ulozMapovani(m_cislo, m_csv, &chyba))
            Zpravy::obecnaChyba(chyba.message);
    }
    Q_EMIT importovano();
    if (HlavniOkno* h = Okna::hlavni())
        h->obnovPocty();
    accept();
}
