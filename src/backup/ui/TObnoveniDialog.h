#pragma once

#include "ArchivDialog.h"
#include "TBackupFile.h"

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QModelIndex;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeView;

// Restoring the tables of the Data folder from an archive the user finds by
// volume, folder and file. Shown over the main window.
class TObnoveniDialog : public ArchivDialog
{
    Q_OBJECT
public:
    static inline const QString kZastaveno = QStringLiteral("Obnovení bylo zastaveno, databáze zůstaly beze změny.");

    explicit TObnoveniDialog(QWidget* parent = nullptr);

    // Shows the volume, folder and archive as a user would pick them; false
    // when the folder is not on a listed volume or the archive not in it.
    bool vyber(const QString& slozka, const QString& soubor = {});
    // Reads the archive's title and contents into the boxes, as a click does.
    void ukazArchiv(const QString& archiv);
    // Runs the restore as "Obnovit" (tlacitkem) or Enter does.
    void obnov(bool tlacitkem);

    TBackupFile& archiv() { return m_archiv; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void spust(bool tlacitkem) override { obnov(tlacitkem); }
    QPushButton* akce() const override { return m_obnovit; }
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void nactiJednotky();
    void zvolJednotku(int index);
    void zvolSlozku(const QModelIndex& index);
    void ukazSlozku(); // m_slozka expanded, current and in view
    void nactiSoubory();
    void vycisti();
    void povol(bool povolit);

    QComboBox* m_jednotky;
    QFileSystemModel* m_model;
    QTreeView* m_strom;
    QListWidget* m_soubory;
    QLineEdit* m_nazev;
    QLineEdit* m_obsah;
    QPlainTextEdit* m_seznam;
    QProgressBar* m_prubeh;
    QPushButton* m_obnovit;
    TBackupFile m_archiv;
    QString m_slozka; // the folder whose archives are listed
    QString m_cesta;  // the archive shown in the boxes
    bool m_kurzor = false;
    bool m_ukazan = false;  // shown at least once
    bool m_ukazuji = false; // the dialog itself moves the tree's current folder
};
