/*
 * Runs a report from a dialog whose subclass supplies the rule and the work: a press checks
 * lzeSpustit(), calls spust() and closes the dialog if that succeeds. The kind can be set before
 * or after postav(), which captions the button from the stored value. Until postav() has made the
 * button, the setters and aktualizuj() leave it alone.
 */
#include "TiskDialog.h"

#include <QPushButton>
#include <QShowEvent>

TiskDialog::TiskDialog(QWidget* parent) : KvDialog(parent)
{
    setWindowTitle(QStringLiteral("Tisk / náhled"));
}

void TiskDialog::postav(const QString& modul, QLayout* telo)
{
    m_akce = rozvrhni(modul, telo, Sestava::text(m_druh));
    connect(m_akce, &QPushButton::clicked, this, &TiskDialog::stisknuto);
}

void TiskDialog::nastavPrikaz(const QString& prikaz)
{
    // An unknown command keeps the kind set before.
    if (const std::optional<Sestava::Druh> d = Sestava::druhPrikazu(prikaz))
        m_druh = *d;
    if (m_akce)
        m_akce->setText(Sestava::text(m_druh));
}

void TiskDialog::nastavDruh(Sestava::Druh druh)
{
    m_druh = druh;
    if (m_akce)
        m_akce->setText(Sestava::text(m_druh));
}

void TiskDialog::aktualizuj()
{
    if (m_akce)
        m_akce->setEnabled(lzeSpustit());
}

void TiskDialog::showEvent(QShowEvent* event)
{
    KvDialog::showEvent(event);
    aktualizuj();
    // Spontaneous shows, such as restoring a minimized window, leave the focus where the user had
    // it.
    if (m_akce && !event->spontaneous())
        m_akce->setFocus();
}

void TiskDialog::stisknuto()
{
    if (m_bezi || !isVisible() || !lzeSpustit())
        return;
    // Set around spust() because it may let events through, and a second press would then arrive
    // here.
    m_bezi = true;
    const bool hotovo = spust();
    m_bezi = false;
    if (hotovo)
        accept();
}
