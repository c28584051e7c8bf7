/*
 * Shows one car's average consumption as text that is worked out before the window appears.
 * spocitej writes the date and the value into the labels and the accessors read them back from
 * there, so no separate copy of the result is kept.
 */
#include "TAutaPSDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "AutaLogika.h"
#include "Formaty.h"
#include "Hodiny.h"
#include "Okna.h"
#include "TDataModule1.h"
#include "Zpravy.h"

TAutaPSDialog::TAutaPSDialog(QWidget* parent) : KvDialog(parent)
{
    setObjectName(QStringLiteral("TAutaPSDialog"));
    setWindowTitle(QStringLiteral("Statistika"));
    m_den = new QLabel(this);
    m_spotreba = new QLabel(this);
    m_spotreba->setObjectName(QStringLiteral("spotreba"));
    m_spotreba->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* poznamka = new QLabel(
        QStringLiteral("Zobrazené údaje jsou pouze informativní a jsou závislé na přesném zadávání požadovaných "
                       "údajů (ujeté km, počet natankovaných litrů a cena za natankované palivo)."),
        this);
    poznamka->setWordWrap(true);
    poznamka->setMinimumWidth(320);
    auto* telo = new QVBoxLayout;
    telo->addWidget(m_den);
    telo->addWidget(m_spotreba);
    telo->addWidget(poznamka);
    rozvrhni(QStringLiteral("Automobil"), telo, QString());
}

// The labels change only after the calculation has succeeded; on a failure they keep their earlier
// text, so check the result before showing the dialog. Without a data module it returns false with
// no message.
bool TAutaPSDialog::spocitej(const QString& spz)
{
    TDataModule1* data = Okna::data();
    if (!data)
        return false;
    DataError chyba;
    const std::optional<QString> s = Auta::prumernaSpotreba(*data, spz, &chyba);
    if (!s) {
        Zpravy::obecnaChyba(chyba.message);
        return false;
    }
    m_den->setText(QStringLiteral("Průměrná spotřeba ke dni : ") + kratkeDatum(Hodiny::dnes()));
    m_spotreba->setText(*s);
    return true;
}

QString TAutaPSDialog::spotreba() const
{
    return m_spotreba->text();
}

QString TAutaPSDialog::den() const
{
    return m_den->text();
}

void TAutaPSDialog::showEvent(QShowEvent* event)
{
    KvDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for example when a minimized window
    // is restored, so the focus moves only when the program itself shows the dialog.
    if (!event->spontaneous() && tlacitkoZpet())
        tlacitkoZpet()->setFocus();
}
