#pragma once

#include <QElapsedTimer>

#include "KvDialog.h"

class QProgressBar;
class QPushButton;

// What the backup and the restore dialog share: Enter runs the dialog's
// action while its button is enabled, "Zpět" and Esc stop an archive run
// under way instead of closing the dialog, and the progress bar is redrawn
// sparingly.
class ArchivDialog : public KvDialog
{
    Q_OBJECT
public:
    using KvDialog::KvDialog;
    void reject() override;

protected:
    // The dialog's action, run by its button (tlacitkem) or by Enter.
    virtual void spust(bool tlacitkem) = 0;
    virtual QPushButton* akce() const = 0;

    static inline const QString kZastavuji = QStringLiteral("Zastavuji…");

    // Moves the bar to procenta when a redraw is due (PomocZalohy::prekreslit).
    void ukazPrubeh(QProgressBar* prubeh, int procenta);

    // Around one archive run: zacniBeh() before it, skonciBeh() after it. A
    // run that did not succeed leaves the bar at 0. Returns whether the user
    // stopped the run.
    void zacniBeh();
    bool skonciBeh(bool ok, QProgressBar* prubeh);
    // Asked by the progress handler: false once the user asked to stop.
    bool pokracovat() const { return !m_zastavit; }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void zastav(); // "Zpět", Esc or the close box during a run

    QElapsedTimer m_odPrekresleni; // since the bar was last redrawn
    bool m_zastavit = false;       // the user asked to stop the run
};
