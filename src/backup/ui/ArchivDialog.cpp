#include "ArchivDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

#include "PomocZalohy.h"

void ArchivDialog::ukazPrubeh(QProgressBar* prubeh, int procenta)
{
    const qint64 uplynulo = m_odPrekresleni.isValid() ? m_odPrekresleni.elapsed() : PomocZalohy::kPrekresleniMs;
    if (PomocZalohy::prekreslit(prubeh->value(), procenta, uplynulo)) {
        prubeh->setValue(procenta);
        m_odPrekresleni.restart();
    }
}

void ArchivDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (akce()->isEnabled())
            spust(false);
        return;
    }
    KvDialog::keyPressEvent(event);
}

void ArchivDialog::reject()
{
    // Closing mid-run would give the main window back while the tables are
    // closed or the archive is half written.
    if (PomocZalohy::bezi())
        return;
    KvDialog::reject();
}

void ArchivDialog::closeEvent(QCloseEvent* event)
{
    if (PomocZalohy::bezi()) {
        event->ignore();
        return;
    }
    KvDialog::closeEvent(event);
}
