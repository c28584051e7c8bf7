/*
 * Shows one wallet entry in read-only fields under the current cash balance. otevri() does all the
 * work on each call: it checks that there is a record, computes the balance, copies the entry into
 * the fields and shows the dialog. Nothing is written back to the cursor.
 */
#include "TPenezenkaPDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "Dataset.h"
#include "Okna.h"
#include "PenezenkaLogika.h"
#include "TDataModule1.h"
#include "Zpravy.h"

TPenezenkaPDialog::TPenezenkaPDialog(QWidget* parent) : ZaznamDialog(parent)
{
    setObjectName(QStringLiteral("TPenezenkaPDialog"));
    setWindowTitle(QStringLiteral("Podrobnosti záznamu"));
    m_hotovost = new QLabel(this);
    m_hotovost->setStyleSheet(QStringLiteral("color: red;"));
    // The index order is date, amount, description, detail, person. The deletion dialog has the
    // last two the other way round, so code cannot be copied between them unchanged.
    for (QLineEdit*& l : m_pole) {
        l = new QLineEdit(this);
        l->setReadOnly(true);
    }
    m_pole[2]->setMinimumWidth(260);
    auto* hotovost = new QHBoxLayout;
    hotovost->addWidget(m_hotovost);
    hotovost->addWidget(new QLabel(QStringLiteral("Kč"), this));
    hotovost->addStretch(1);
    auto* castka = new QHBoxLayout;
    castka->addWidget(m_pole[1]);
    castka->addWidget(new QLabel(QStringLiteral("Kč"), this));
    auto* telo = new QFormLayout;
    telo->addRow(QStringLiteral("Momentální hotovost"), hotovost);
    telo->addRow(QStringLiteral("Datum"), m_pole[0]);
    telo->addRow(QStringLiteral("Částka"), castka);
    telo->addRow(QStringLiteral("Popis"), m_pole[2]);
    telo->addRow(QStringLiteral("Podrobný popis"), m_pole[3]);
    telo->addRow(QStringLiteral("Osoba"), m_pole[4]);
    rozvrhni(QStringLiteral("Peněženka"), telo, QString());
}

void TPenezenkaPDialog::otevri(Dataset* p, Puvod puvod)
{
    Q_UNUSED(puvod); // only the home page shows details
    TDataModule1* data = Okna::data();
    if (!data || !p->isOpen() || p->isEmpty())
        return;
    DataError chyba;
    // The balance is the step that can fail, so it comes before the fields are filled; on an error
    // the dialog is not shown.
    const std::optional<QString> hotovost = Penezenka::hotovost(*data, &chyba);
    if (!hotovost) {
        Zpravy::obecnaChyba(chyba.message);
        return;
    }
    m_hotovost->setText(*hotovost);
    const Penezenka::Zaznam z = Penezenka::nactiZaznam(*p);
    // Must keep the order of m_pole, as the loop pairs them by index.
    const QString hodnoty[5] = {z.datum, z.castka, z.popis, z.poznamka, z.osoba};
    for (int i = 0; i < 5; ++i)
        m_pole[i]->setText(hodnoty[i]);
    ukaz();
}
