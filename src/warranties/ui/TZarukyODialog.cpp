/*
 * Shows one warranty record in read-only fields and deletes it once the question is confirmed.
 * otevri has to run first: it fills the fields and keeps the dataset in m_z. odstran then removes
 * through that dataset and does not look the record up by the values shown, so the dataset must
 * stay on the same record while the dialog is open.
 */
#include "TZarukyODialog.h"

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
#include "Okna.h"
#include "Zpravy.h"

namespace {

// Read-only and not disabled, so the text can still be selected and copied. A width of 0 leaves
// the minimum width alone.
QLineEdit* pole(QWidget* rodic, int sirka = 0)
{
    auto* l = new QLineEdit(rodic);
    l->setReadOnly(true);
    if (sirka > 0)
        l->setMinimumWidth(sirka);
    return l;
}

} // namespace

TZarukyODialog::TZarukyODialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TZarukyODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
    m_datum = pole(this);
    m_zaruka = pole(this);
    m_nazev = pole(this, 260);
    m_cena = pole(this);
    m_cena->setAlignment(Qt::AlignRight);
    m_ulozeni = pole(this, 260);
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
    // Grid row 0 holds the headings, so repair n sits in row n while its fields are stored at n -
    // 1.
    for (int n = 1; n <= Zaruky::kOprav; ++n) {
        radky->addWidget(new QLabel(QStringLiteral("%1.").arg(n), opravy), n, 0);
        m_opravaPopis[n - 1] = pole(opravy, 260);
        radky->addWidget(m_opravaPopis[n - 1], n, 1);
        m_opravaCena[n - 1] = pole(opravy);
        m_opravaCena[n - 1]->setAlignment(Qt::AlignRight);
        m_opravaCena[n - 1]->setMaximumWidth(100);
        radky->addWidget(m_opravaCena[n - 1], n, 2);
        radky->addWidget(new QLabel(QStringLiteral("Kč"), opravy), n, 3);
    }
    auto* telo = new QVBoxLayout;
    telo->addLayout(formular);
    telo->addWidget(opravy);
    m_odstranit = rozvrhni(QStringLiteral("Záruky"), telo, QStringLiteral("Odstranit"));
    connect(m_odstranit, &QPushButton::clicked, this, &TZarukyODialog::odstran);
}

void TZarukyODialog::otevri(Dataset* z, Puvod puvod)
{
    Q_UNUSED(puvod);
    // Only the pointer is kept, so the dataset has to outlive the use of this dialog.
    m_z = z;
    const Zaruky::Zaznam zaznam = Zaruky::nactiZaznam(*z);
    m_datum->setText(zaznam.datum);
    m_zaruka->setText(zaznam.zaruka);
    m_nazev->setText(zaznam.nazev);
    m_cena->setText(zaznam.cena);
    m_ulozeni->setText(zaznam.ulozeni);
    for (int i = 0; i < Zaruky::kOprav; ++i) {
        m_opravaPopis[i]->setText(zaznam.opravaPopis[i]);
        m_opravaCena[i]->setText(zaznam.opravaCena[i]);
    }
    ukaz();
    m_odstranit->setFocus();
}

void TZarukyODialog::odstran()
{
    // Before the first otevri there is no dataset, and the question is not even asked.
    if (!m_z || !Zpravy::dotaz(kOtazka))
        return;
    DataError chyba;
    // An empty table has nothing to delete; the answer changes nothing then.
    const bool ok = m_z->isEmpty() || m_z->remove(&chyba);
    // Sent after a failed removal as well, so listeners refresh either way; only then is the error
    // shown, and the dialog stays open.
    Q_EMIT zmeneno();
    if (!ok) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    accept();
}

void TZarukyODialog::hideEvent(QHideEvent* event)
{
    ZaznamDialog::hideEvent(event);
    // A spontaneous hide comes from the window system, for example when the window is minimised,
    // and does not mean the dialog was closed. The counts are refreshed only when the program
    // hides it, with or without a deletion.
    if (event->spontaneous())
        return;
    if (HlavniOkno* hlavni = Okna::hlavni())
        hlavni->obnovPocty();
}
