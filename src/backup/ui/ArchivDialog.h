#pragma once

#include <QElapsedTimer>

#include "KvDialog.h"

class QProgressBar;
class QPushButton;

// What the backup and the restore dialog share: Enter runs the dialog's
// action while its button is enabled, nothing closes the dialog while an
// archive run is under way, and the progress bar is redrawn sparingly.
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

    // Moves the bar to procenta when a redraw is due (PomocZalohy::prekreslit).
    void ukazPrubeh(QProgressBar* prubeh, int procenta);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QElapsedTimer m_odPrekresleni; // since the bar was last redrawn
};
