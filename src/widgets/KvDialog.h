#pragma once

#include <QDialog>
#include <QPointer>

class Dataset;
class QLayout;
class QPushButton;

// Base of every window besides the main window. It is created once at
// start-up and only shown and hidden afterwards. While a blocking dialog is
// shown the main window takes no input; closing it in any way gives the
// input back and drops a record change that was not posted.
class KvDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KvDialog(QWidget* parent = nullptr, bool blokujeHlavni = true);

    // The dataset whose unposted change is cancelled when the dialog closes.
    void zrusPriZavreni(Dataset* dataset) { m_dataset = dataset; }

    // The one way a dialog shows itself: shown, in front, with the input.
    void ukaz();

    // Lays the dialog out as record dialogs look: the module's title strip,
    // the body, then the action button (the default one, so Enter presses it
    // while it is enabled) and "Zpět", which closes without saving. Returns
    // the action button; with akce empty there is none (details, for
    // example) and nullptr comes back.
    QPushButton* rozvrhni(const QString& modul, QLayout* telo, const QString& akce);
    QPushButton* tlacitkoZpet() const { return m_zpet; }
    // A further button in the row of rozvrhni(), left of the others; never the default one.
    QPushButton* pridejTlacitko(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool m_blokujeHlavni;
    bool m_blokuje = false; // counted among the blocking dialogs shown
    Dataset* m_dataset = nullptr;
    QPointer<QWidget> m_fokus; // the main window's focus when the dialog was shown
    QPushButton* m_zpet = nullptr;
    class QHBoxLayout* m_tlacitka = nullptr;
};
