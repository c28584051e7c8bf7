#include "KvDialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPushButton>
#include <QShowEvent>

#include "Dataset.h"
#include "Okna.h"
#include "Vzhled.h"

namespace {
// Blocking dialogs shown right now; a picker opened from a dialog must not
// give the main window its input back when it closes.
int g_blokujicich = 0;
} // namespace

KvDialog::KvDialog(QWidget* parent, bool blokujeHlavni) : QDialog(parent), m_blokujeHlavni(blokujeHlavni) {}

void KvDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    HlavniOkno* hlavni = Okna::hlavni();
    if (m_blokujeHlavni && !m_blokuje) {
        m_blokuje = true;
        ++g_blokujicich;
    }
    if (m_blokujeHlavni && hlavni && hlavni->okno() != this) {
        // Disabling the main window takes the focus from its grid; it goes back on closing.
        if (!m_fokus)
            m_fokus = QApplication::focusWidget();
        hlavni->okno()->setEnabled(false);
        // Disabling a window reaches its child windows too; this one must stay usable.
        setEnabled(true);
    }
}

void KvDialog::hideEvent(QHideEvent* event)
{
    if (m_dataset && (m_dataset->state() == Dataset::State::Edit || m_dataset->state() == Dataset::State::Insert))
        m_dataset->cancel();
    HlavniOkno* hlavni = Okna::hlavni();
    if (m_blokuje && !event->spontaneous()) {
        m_blokuje = false;
        if (--g_blokujicich == 0 && hlavni) {
            hlavni->okno()->setEnabled(true);
            if (m_fokus && m_fokus->window() == hlavni->okno() && m_fokus->isVisible()) {
                hlavni->okno()->activateWindow();
                m_fokus->setFocus();
            }
        }
        m_fokus.clear();
    }
    QDialog::hideEvent(event);
}

void KvDialog::ukaz()
{
    show();
    raise();
    activateWindow();
}

QPushButton* KvDialog::rozvrhni(const QString& modul, QLayout* telo, const QString& akce)
{
    QPushButton* tlacitko = nullptr;
    auto* tlacitka = new QHBoxLayout;
    m_tlacitka = tlacitka;
    tlacitka->addStretch();
    if (!akce.isEmpty()) {
        tlacitko = new QPushButton(akce, this);
        tlacitko->setObjectName(QStringLiteral("akce"));
        tlacitko->setDefault(true);
        tlacitka->addWidget(tlacitko);
    }
    m_zpet = new QPushButton(QStringLiteral("Zpět"), this);
    m_zpet->setObjectName(QStringLiteral("zpet"));
    // Without an action button, Enter closes like "Zpět".
    m_zpet->setAutoDefault(!tlacitko);
    m_zpet->setDefault(!tlacitko);
    connect(m_zpet, &QPushButton::clicked, this, &QDialog::reject);
    tlacitka->addWidget(m_zpet);
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(0, 0, 0, 8);
    svisle->addWidget(Vzhled::titulek(modul, this));
    auto* obsah = new QVBoxLayout;
    obsah->setContentsMargins(10, 4, 10, 0);
    obsah->addLayout(telo);
    obsah->addSpacing(6);
    obsah->addLayout(tlacitka);
    svisle->addLayout(obsah);
    return tlacitko;
}

QPushButton* KvDialog::pridejTlacitko(const QString& text)
{
    Q_ASSERT(m_tlacitka); // after rozvrhni()
    auto* tlacitko = new QPushButton(text, this);
    tlacitko->setAutoDefault(false);
    m_tlacitka->insertWidget(1, tlacitko); // after the stretch
    return tlacitko;
}
