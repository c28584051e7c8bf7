/*
 * Shows one logbook entry read only and deletes it on confirmation. The table kPole drives the
 * form: the constructor makes a label for each field, and opening fills the labels from the
 * dataset by the same names. The two check boxes say whether the wallet and the account chosen in
 * the list are included in the deletion. Confirming gathers these choices into Auta::Potvrzeni,
 * and the result of Auta::odeberZaznam decides whether the dialog closes.
 */
#include "TAutaODialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>

#include "AutaLogika.h"
#include "AutaPanel.h"
#include "Dataset.h"
#include "KlavesovyFiltr.h"
#include "Nastaveni.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Zpravy.h"
#include "AutaData.h"

namespace {
// Label and field of each value shown, in the order of the form.
const QList<QPair<QString, QByteArray>> kPole = {
    {QStringLiteral("Datum od"), "DATUM"}, {QStringLiteral("do"), "DATUM_DO"},
    {QStringLiteral("Popis"), "POPIS"},    {QStringLiteral("Ujeté km"), "KM"},
    {QStringLiteral("Řidič"), "OSOBA"},    {QStringLiteral("Čas cesty od"), "CAS"},
    {QStringLiteral("do"), "CAS_DO"},      {QStringLiteral("Tankování litry"), "TANKOVANI"},
    {QStringLiteral("cena"), "CENA"},      {QStringLiteral("Ostatní"), "OSTATNI"},
    {QStringLiteral("cena"), "OSTATNI_C"}};
} // namespace

TAutaODialog::TAutaODialog(const Sluzby& sluzby, QWidget* parent) : ZaznamDialog(parent)
{
    Q_UNUSED(sluzby);
    setObjectName(QStringLiteral("TAutaODialog"));
    setWindowTitle(QStringLiteral("Odstranění záznamu"));
    auto* telo = new QGridLayout;
    int radek = 0;
    for (const auto& [popisek, pole] : kPole) {
        auto* hodnota = new QLabel(this);
        // Named after the field rather than the caption, because captions repeat: "do" and "cena"
        // each appear twice.
        hodnota->setObjectName(QString::fromLatin1(pole));
        hodnota->setTextInteractionFlags(Qt::TextSelectableByMouse);
        telo->addWidget(new QLabel(popisek, this), radek, 0);
        telo->addWidget(hodnota, radek, 1);
        m_hodnoty.append({QString::fromLatin1(pole), hodnota});
        ++radek;
    }
    m_penezenka = new QCheckBox(QStringLiteral("Propojit s peněženkou"), this);
    m_ucet = new QCheckBox(QStringLiteral("Propojit s účtem číslo"), this);
    m_cisloUctu = new QComboBox(this);
    m_cisloUctu->setMinimumWidth(160);
    KlavesovyFiltr::zakazPsani(m_cisloUctu);
    // The eleven fields fill rows 0 to 10, so this check box lands in row 11 and the account line
    // in row 12, each spanning both columns.
    telo->addWidget(m_penezenka, radek++, 0, 1, 2);
    auto* ucet = new QHBoxLayout;
    ucet->addWidget(m_ucet);
    ucet->addWidget(m_cisloUctu);
    ucet->addStretch();
    telo->addLayout(ucet, radek, 0, 1, 2);
    m_akce = rozvrhni(QStringLiteral("Automobil"), telo, QStringLiteral("Odstranit"));
    connect(m_akce, &QPushButton::clicked, this, &TAutaODialog::potvrd);
}

// Looks the field up by its exact name, such as "KM"; an unknown name gives an empty string.
QString TAutaODialog::hodnota(const QString& pole) const
{
    for (const auto& [jmeno, label] : m_hodnoty)
        if (jmeno == pole)
            return label->text();
    return {};
}

void TAutaODialog::otevri(Dataset* dataset, Puvod puvod)
{
    Q_UNUSED(puvod);
    TDataModule1* data = Okna::data();
    if (!data || !dataset || dataset->isEmpty())
        return;
    DataError chyba;
    // Read before the form is touched, so a failure leaves the dialog unopened and its earlier
    // state intact.
    const QStringList ucty = Zrcadla::cislaUctu(data->dataFolder(), &chyba);
    if (chyba.isError()) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    m_a = dataset;
    for (const auto& [jmeno, label] : m_hodnoty)
        label->setText(dataset->text(jmeno.toLatin1()));
    // The dialog can be opened repeatedly, so the old accounts are removed first or they would
    // pile up.
    m_cisloUctu->clear();
    m_cisloUctu->addItems(ucty);
    m_cisloUctu->setCurrentText(Nastaveni::text(Auta::kPosledniUcet));
    // The links start switched off at each opening, so a choice made for one entry does not carry
    // over to the next.
    m_penezenka->setChecked(false);
    m_ucet->setChecked(false);
    ukaz();
    m_akce->setFocus();
}

void TAutaODialog::hideEvent(QHideEvent* event)
{
    ZaznamDialog::hideEvent(event);
    // A deleted wallet mirror changes the home page's wallet list and count.
    if (!event->spontaneous())
        if (HlavniOkno* hlavni = Okna::hlavni())
            hlavni->obnovPocty();
}

void TAutaODialog::potvrd()
{
    TDataModule1* data = Okna::data();
    if (!m_a || !data || !Zpravy::dotaz(Auta::kOtazka))
        return;
    // The plate comes from the logbook page, not from the entry, and stays empty when there is no
    // page. The account number is passed along even when its box is unchecked; the ucet flag tells
    // whether the link was chosen.
    Auta::Potvrzeni p;
    p.slozkaDat = data->dataFolder();
    if (const AutaPanel* s = AutaPanel::stranka())
        p.spz = s->spz();
    p.penezenka = m_penezenka->isChecked();
    p.ucet = m_ucet->isChecked();
    p.cislo = m_cisloUctu->currentText();
    DataError chyba;
    const Auta::Krok k = Auta::odeberZaznam(*m_a, data->sada(QStringLiteral("A1")), p, &chyba);
    // Hotovo alone closes the dialog. A missing account or an error shows its message and leaves
    // the form open with the choices kept, so the user can change them and try again.
    switch (k) {
    case Auta::Krok::Hotovo:
        Q_EMIT zmeneno();
        accept();
        return;
    case Auta::Krok::ChybiUcet:
        Zpravy::vystraha(Auta::kUcetChybi);
        return;
    case Auta::Krok::Chyba:
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
}
