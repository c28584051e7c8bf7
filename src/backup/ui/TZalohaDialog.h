#pragma once

#include "ArchivDialog.h"
#include "TBackupFile.h"

#include <QStringList>

#include <functional>

class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

// Backing up every file of the Data folder into one archive chosen by the
// user. Shown over the main window.
class TZalohaDialog : public ArchivDialog
{
    Q_OBJECT
public:
    static constexpr qint32 kDisketa = 1400000; // bytes per floppy volume
    static inline const QString kFiltr = QStringLiteral("Záloha programu Kvelbor 2004 (*.bkv)");
    static inline const QString kZastavena = QStringLiteral("Záloha byla zastavena, archiv nevznikl.");

    explicit TZalohaDialog(QWidget* parent = nullptr);

    // Asks for the archive file: the folder to start in; returns the chosen
    // path, empty when the user cancels. Tests put their own in place of the
    // save dialog.
    using VolbaSouboru = std::function<QString(QWidget* rodic, const QString& slozka)>;
    void nastavVolbuSouboru(VolbaSouboru volba) { m_volba = std::move(volba); }
    // Whether a target lies on removable media (floppy volumes).
    void nastavTestVymennych(std::function<bool(const QString&)> test) { m_vymenne = std::move(test); }

    // Runs the backup as "Zálohovat" (tlacitkem) or Enter does.
    void zalohuj(bool tlacitkem);

    QStringList soubory() const { return m_soubory; } // the files to back up
    TBackupFile& archiv() { return m_archiv; }

protected:
    void showEvent(QShowEvent* event) override;
    void spust(bool tlacitkem) override { zalohuj(tlacitkem); }
    QPushButton* akce() const override { return m_zalohovat; }

private:
    QString slozkaDat() const;

    QLineEdit* m_nazev;
    QListWidget* m_seznam;
    QProgressBar* m_prubeh;
    QPushButton* m_zalohovat;
    TBackupFile m_archiv;
    QStringList m_soubory;
    VolbaSouboru m_volba;
    std::function<bool(const QString&)> m_vymenne;
    bool m_kurzor = false; // the hourglass is up
};
