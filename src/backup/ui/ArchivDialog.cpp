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

void ArchivDialog::zacniBeh()
{
    m_zastavit = false;
}

bool ArchivDialog::skonciBeh(bool ok, QProgressBar* prubeh)
{
    if (QPushButton* zpet = tlacitkoZpet()) {
        zpet->setText(QStringLiteral("Zpět"));
        zpet->setEnabled(true);
    }
    if (!ok)
        prubeh->setValue(0);
    const bool zastaveno = m_zastavit;
    m_zastavit = false;
    return zastaveno && !ok;
}

void ArchivDialog::zastav()
{
    // The component stops at its next block; the archive stays whole or
    // absent and Data as it was. The dialog stays until the run has ended.
    m_zastavit = true;
    if (QPushButton* zpet = tlacitkoZpet()) {
        zpet->setText(kZastavuji);
        zpet->setEnabled(false);
    }
}

void ArchivDialog::reject()
{
    // Closing mid-run would give the main window back while the tables are
    // closed or the archive is half written: the run is stopped instead.
    if (PomocZalohy::bezi()) {
        zastav();
        return;
    }
    KvDialog::reject();
}

void ArchivDialog::closeEvent(QCloseEvent* event)
{
    if (PomocZalohy::bezi()) {
        zastav();
        event->ignore();
        return;
    }
    KvDialog::closeEvent(event);
}
