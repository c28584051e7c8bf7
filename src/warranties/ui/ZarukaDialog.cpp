/*
 * Holds the form shared by adding and editing a warranty. A derived otevri first calls
 * naplnSeznamy, then puts the dataset into append or edit mode, and last calls zobraz, which fills
 * the form and keeps the dataset in m_z. The action button follows the input through aktualizuj
 * and runs proved, which checks the record, posts it and closes the dialog.
 */
#include "ZarukaDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Dataset.h"
#include "DatumEdit.h"
#include "KlavesovyFiltr.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "VyberovySeznam.h"
#include "Zpravy.h"

namespace {

// Null when there is no data module; naplnSeznamy then gives up without a message.
Dataset* pracovni()
{
    TDataModule1* data = Okna::data();
    return data ? data->dataset(QStringLiteral("Z1")) : nullptr;
}

QComboBox* seznam(int delka, QWidget* rodic)
{
    auto* c = VyberovySeznam::novy(rodic);
    c->setMinimumWidth(260);
    // The limit goes on the inner line edit, as a combo box has none of its own. An inner line
    // edit exists only in an editable combo box.
    c->lineEdit()->setMaxLength(delka);
    return c;
}

// Limits the characters typed, not their order: "1,2-" uses only permitted ones, so whether the
// text is an amount is not settled here.
QLineEdit* castka(QWidget* rodic)
{
    auto* l = new QLineEdit(rodic);
    l->setMaxLength(16);
    l->setAlignment(Qt::AlignRight);
    KlavesovyFiltr::povol(l, QString::fromLatin1(KlavesovyFiltr::kCislice) + QStringLiteral(",-"));
    return l;
}

// Offers the items and keeps the text the field holds.
void nabidni(QComboBox* c, const QStringList& polozky, const QString& text)
{
    // The order matters: adding items to an empty combo box selects the first one and puts its
    // text into the field. The selection is therefore cleared and the text set last.
    c->clear();
    c->addItems(polozky);
    c->setCurrentIndex(-1);
    c->setEditText(text);
}

} // namespace

ZarukaDialog::ZarukaDialog(const QString& titulek, const QString& akce, QWidget* parent) : ZaznamDialog(parent)
{
    setWindowTitle(titulek);
    m_datum = new DatumEdit(this);
    m_zaruka = new DatumEdit(this);
    m_nazev = seznam(50, this);
    m_cena = castka(this);
    m_ulozeni = seznam(100, this);
    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Pořízení"), m_datum);
    formular->addRow(QStringLiteral("Záruka"), m_zaruka);
    formular->addRow(QStringLiteral("Popis"), m_nazev);
    auto* cena = new QHBoxLayout;
    cena->addWidget(m_cena);
    cena->addWidget(new QLabel(QStringLiteral("Kč"), this));
    cena->addStretch(1);
    formular->addRow(QStringLiteral("Částka"), cena);
    formular->addRow(QStringLiteral("Místo uložení záručního listu"), m_ulozeni);

    auto* opravy = new QGroupBox(QStringLiteral("Záruční opravy"), this);
    auto* radky = new QGridLayout(opravy);
    radky->addWidget(new QLabel(QStringLiteral("Popis"), opravy), 0, 1);
    radky->addWidget(new QLabel(QStringLiteral("Cena"), opravy), 0, 2);
    for (int n = 1; n <= Zaruky::kOprav; ++n) {
        radky->addWidget(new QLabel(QStringLiteral("%1.").arg(n), opravy), n, 0);
        m_opravaPopis[n - 1] = new QLineEdit(opravy);
        m_opravaPopis[n - 1]->setMaxLength(200);
        m_opravaPopis[n - 1]->setMinimumWidth(260);
        radky->addWidget(m_opravaPopis[n - 1], n, 1);
        m_opravaCena[n - 1] = castka(opravy);
        m_opravaCena[n - 1]->setMaximumWidth(100);
        radky->addWidget(m_opravaCena[n - 1], n, 2);
        radky->addWidget(new QLabel(QStringLiteral("Kč"), opravy), n, 3);
    }
    auto* telo = new QVBoxLayout;
    telo->addLayout(formular);
    telo->addWidget(opravy);
    m_akce = rozvrhni(QStringLiteral("Záruky"), telo, akce);

    // Only the two dates and the description refresh the button. If jeVyplnen came to depend on
    // another field, that field would need connecting as well.
    for (QLineEdit* l : {static_cast<QLineEdit*>(m_datum), static_cast<QLineEdit*>(m_zaruka)})
        connect(l, &QLineEdit::textChanged, this, &ZarukaDialog::aktualizuj);
    connect(m_nazev, &QComboBox::editTextChanged, this, &ZarukaDialog::aktualizuj);
    connect(m_akce, &QPushButton::clicked, this, [this]() {
        if (m_akce->isEnabled())
            proved();
    });
    aktualizuj();
}

// Collects the raw texts without converting them; proved has them checked before saving.
Zaruky::Zaznam ZarukaDialog::zaznam() const
{
    Zaruky::Zaznam z;
    z.datum = m_datum->text();
    z.zaruka = m_zaruka->text();
    z.nazev = m_nazev->currentText();
    z.cena = m_cena->text();
    z.ulozeni = m_ulozeni->currentText();
    for (int i = 0; i < Zaruky::kOprav; ++i) {
        z.opravaPopis[i] = m_opravaPopis[i]->text();
        z.opravaCena[i] = m_opravaCena[i]->text();
    }
    return z;
}

bool ZarukaDialog::naplnSeznamy()
{
    Dataset* z1 = pracovni();
    if (!z1)
        return false;
    DataError chyba;
    QStringList nazvy = Zaruky::ruzneHodnoty(*z1, "NAZEV", &chyba);
    QStringList mista = chyba.isError() ? QStringList() : Zaruky::ruzneHodnoty(*z1, "ULOZENI", &chyba);
    if (chyba.isError()) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    // Stored only after both reads succeeded, so a failure leaves the earlier lists in place.
    m_nazvy = nazvy;
    m_mista = mista;
    return true;
}

void ZarukaDialog::zobraz(Dataset* z, const Zaruky::Zaznam& zaznam)
{
    m_z = z;
    // Names the dataset whose unposted record the base class drops when the dialog is hidden, so
    // leaving the form without saving keeps no half-made record.
    zrusPriZavreni(z);
    nabidni(m_nazev, m_nazvy, zaznam.nazev);
    nabidni(m_ulozeni, m_mista, zaznam.ulozeni);
    m_datum->setText(zaznam.datum);
    m_zaruka->setText(zaznam.zaruka);
    m_cena->setText(zaznam.cena);
    for (int i = 0; i < Zaruky::kOprav; ++i) {
        m_opravaPopis[i]->setText(zaznam.opravaPopis[i]);
        m_opravaCena[i]->setText(zaznam.opravaCena[i]);
    }
    // Setting a text equal to the old one sends no signal, so the button is refreshed explicitly
    // before the form shows.
    aktualizuj();
    ukaz();
    m_datum->setFocus();
}

void ZarukaDialog::aktualizuj()
{
    m_akce->setEnabled(Zaruky::jeVyplnen(zaznam()));
}

void ZarukaDialog::proved()
{
    if (!m_z)
        return;
    const Zaruky::Zaznam z = zaznam();
    const QString odmitnuti = Zaruky::overZaznam(z);
    // An empty answer means the record is accepted; otherwise it is the reason to show, and the
    // form stays open with its input.
    if (!odmitnuti.isEmpty()) {
        Zpravy::vystraha(odmitnuti);
        return;
    }
    DataError chyba;
    // A failed save keeps the dialog open too, so the input is not lost.
    if (!Zaruky::ulozZaznam(*m_z, z, &chyba)) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    // accept hides the dialog and hideEvent sends zmeneno again, so listeners have to bear two
    // signals for one save.
    Q_EMIT zmeneno();
    accept();
}

void ZarukaDialog::hideEvent(QHideEvent* event)
{
    ZaznamDialog::hideEvent(event); // drops what was not posted
    // Nothing to do when the window system hides the window, or before zobraz has set a dataset.
    if (event->spontaneous() || !m_z)
        return;
    // Runs after the base class has dropped an unposted record, so the counts are taken without
    // it. Listeners are told after a cancelled form too.
    if (HlavniOkno* hlavni = Okna::hlavni())
        hlavni->obnovPocty();
    Q_EMIT zmeneno();
}
