/*
 * Implements the form that the add and edit dialogs of readings share. A derived otevri puts the
 * dataset into append or edit mode and calls zobraz, which binds it as m_e and fills the fields;
 * odecet() gathers them again for the enabling check and for saving in proved(). When the user
 * changes the kind, its payments are looked up in E1 and passed to druhZmenen; m_plneni switches
 * that off while code fills the form. Hiding ends the edit and signals zmeneno.
 */
#include "OdecetDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHideEvent>
#include <QLineEdit>
#include <QPushButton>

#include "Dataset.h"
#include "DatumEdit.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "VyberovySeznam.h"
#include "Zpravy.h"

namespace {

Dataset* pracovni()
{
    TDataModule1* data = Okna::data();
    return data ? data->dataset(QStringLiteral("E1")) : nullptr;
}

} // namespace

OdecetDialog::OdecetDialog(const QString& titulek, const QString& akce, QWidget* parent) : ZaznamDialog(parent)
{
    setWindowTitle(titulek);
    m_datum = new DatumEdit(this);
    m_druh = VyberovySeznam::novy(this);
    m_druh->setMinimumWidth(260);
    m_druh->lineEdit()->setMaxLength(50);
    m_spotreba = new QLineEdit(this);
    m_cena = new QLineEdit(this);
    m_pevna = new QLineEdit(this);
    m_zaloha = new QLineEdit(this);
    auto* telo = new QFormLayout;
    telo->addRow(QStringLiteral("Datum odečtu"), m_datum);
    telo->addRow(QStringLiteral("Druh energie"), m_druh);
    telo->addRow(QStringLiteral("Spotřeba"), m_spotreba);
    telo->addRow(QStringLiteral("Cena za měrnou jednotku"), m_cena);
    telo->addRow(QStringLiteral("Stálá platba ze měřící zařízení"), m_pevna);
    telo->addRow(QStringLiteral("Zaplacené zálohy"), m_zaloha);
    m_akce = rozvrhni(QStringLiteral("Energie"), telo, akce);

    for (QLineEdit* l : {static_cast<QLineEdit*>(m_datum), m_spotreba})
        connect(l, &QLineEdit::textChanged, this, &OdecetDialog::aktualizuj);
    // During filling the button state is still refreshed but the lookup is skipped, so a stored
    // reading keeps its own payments. Without E1, druhZmenen gets an empty optional, which the
    // derived dialogs answer by clearing what they copy.
    connect(m_druh, &QComboBox::editTextChanged, this, [this](const QString& text) {
        aktualizuj();
        if (m_plneni)
            return;
        Dataset* e1 = pracovni();
        DataError chyba;
        const auto platby = e1 ? Energie::platbyDruhu(*e1, text, &chyba) : std::nullopt;
        if (chyba.isError())
            Zpravy::obecnaChyba(chyba.message);
        druhZmenen(platby);
    });
    connect(m_akce, &QPushButton::clicked, this, [this]() {
        if (m_akce->isEnabled())
            proved();
    });
    aktualizuj();
}

Energie::Odecet OdecetDialog::odecet() const
{
    // The values are positional: their order has to follow the members of Energie::Odecet.
    return {m_datum->text(), m_druh->currentText(), m_spotreba->text(),
            m_cena->text(),  m_pevna->text(),       m_zaloha->text()};
}

void OdecetDialog::nabidniDruhy(const QStringList& druhy)
{
    // clear() and addItems() change the edit text, hence the saved text and the flag; restoring
    // the flag's former value keeps an outer filling intact.
    const bool plneni = m_plneni;
    m_plneni = true;
    const QString text = m_druh->currentText();
    m_druh->clear();
    m_druh->addItems(druhy);
    m_druh->setCurrentIndex(-1);
    m_druh->setEditText(text);
    m_plneni = plneni;
}

void OdecetDialog::zobraz(Dataset* e, const Energie::Odecet& o, const QStringList& druhy)
{
    m_e = e;
    zrusPriZavreni(e);
    m_plneni = true;
    m_druh->clear();
    m_druh->addItems(druhy);
    m_druh->setCurrentIndex(-1);
    m_druh->setEditText(o.druh);
    m_datum->setText(o.datum);
    m_spotreba->setText(o.spotreba);
    m_cena->setText(o.cena);
    m_pevna->setText(o.pevna);
    m_zaloha->setText(o.zaloha);
    m_plneni = false;
    aktualizuj();
    ukaz();
    m_datum->setFocus();
}

void OdecetDialog::aktualizuj()
{
    m_akce->setEnabled(Energie::jeVyplnen(odecet()));
}

void OdecetDialog::proved()
{
    Dataset* e1 = pracovni();
    if (!m_e || !e1)
        return;
    const Energie::Odecet o = odecet();
    const QString odmitnuti = Energie::overOdecet(o);
    if (!odmitnuti.isEmpty()) {
        Zpravy::vystraha(odmitnuti);
        return;
    }
    DataError chyba;
    const bool ok = Energie::ulozOdecet(*m_e, *e1, o, &chyba);
    if (!ok) {
        Zpravy::obecnaChyba(chyba.message);
        if (m_e->state() == Dataset::State::Browse)
            Q_EMIT zmeneno(); // posted, but the price could not be spread
        return;
    }
    // accept() hides the dialog, so hideEvent emits zmeneno a second time.
    Q_EMIT zmeneno();
    accept();
}

void OdecetDialog::hideEvent(QHideEvent* event)
{
    ZaznamDialog::hideEvent(event); // drops what was not posted
    // A spontaneous hide comes from the window system, such as minimising, and reports nothing.
    // m_e is null until the first zobraz().
    if (event->spontaneous() || !m_e)
        return;
    if (HlavniOkno* hlavni = Okna::hlavni())
        hlavni->obnovPocty();
    Q_EMIT zmeneno();
}
