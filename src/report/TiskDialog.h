#pragma once

#include "KvDialog.h"
#include "Vystup.h"

class QPushButton;

// What the print options dialogs share: the window "Tisk / náhled", the main
// button captioned by the page command that opened it ("Náhled" or "Tisk")
// and "Zpět". The main button, and Enter, run the report while the
// dialog's own rule allows it; the dialog closes once the report ran.
class TiskDialog : public KvDialog
{
    Q_OBJECT
public:
    // Called by the page before showing: "Náhled" or "Tisk".
    void nastavPrikaz(const QString& prikaz);
    // The same for a command run by its identifier.
    void nastavDruh(Sestava::Druh druh);
    Sestava::Druh druh() const { return m_druh; }
    QPushButton* akce() const { return m_akce; }

protected:
    explicit TiskDialog(QWidget* parent = nullptr);
    // Lays the dialog out under the module's title strip; call once.
    void postav(const QString& modul, QLayout* telo);
    virtual bool lzeSpustit() const = 0;
    // Lays the report out and hands it to the output; false (the error
    // shown) keeps the dialog open.
    virtual bool spust() = 0;
    void aktualizuj(); // the main button follows lzeSpustit()
    void showEvent(QShowEvent* event) override;

private:
    void stisknuto();

    Sestava::Druh m_druh = Sestava::Druh::Tisk;
    QPushButton* m_akce = nullptr;
    bool m_bezi = false; // a report runs; a second Enter must not start another
};
