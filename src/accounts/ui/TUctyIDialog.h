#pragma once

#include "KvDialog.h"
#include "UctyImport.h"

#include <QAbstractTableModel>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableView;
class TDataModule1;

// The rows of the preview: a tick per movement, duplicates unticked.
class NahledModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void nastav(const QList<Ucty::RadekNahledu>& radky);
    const QList<Ucty::RadekNahledu>& radky() const { return m_radky; }
    const QList<bool>& zaskrtnute() const { return m_zaskrtnute; }
    int pocetZaskrtnutych() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void zaskrtnutiZmeneno();

private:
    QList<Ucty::RadekNahledu> m_radky;
    QList<bool> m_zaskrtnute;
};

// "Import výpisu": the statement's movements with those the account holds
// already marked and unticked; for a CSV statement the column mapping above
// them, which re-reads the file on every change. "Importovat" posts the
// ticked movements to the account as one write.
class TUctyIDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TUctyIDialog(QWidget* parent = nullptr);

    // Reads the statement for the account open in data's U1 and shows it.
    // A statement that cannot be read (a CSV apart) is reported and nothing
    // opens; one of another account is imported only when the user agrees.
    bool otevri(TDataModule1* data, const QString& cislo, const QByteArray& obsah, const QString& jmeno);

    NahledModel* model() const { return m_model; }
    QTableView* tabulka() const { return m_tabulka; }
    QGroupBox* mapovani() const { return m_mapovani; }
    QString chyba() const; // why the preview is empty, or nothing
    Vypis::MapovaniCsv mapovaniCsv() const { return m_csv; }
    // Sets the mapping as the controls would and reads the file again.
    void nastavMapovani(const Vypis::MapovaniCsv& m);

Q_SIGNALS:
    void importovano(); // the account's movements changed

private:
    void importuj();
    void prectiZnovu();
    void zMapovani();
    void naplnMapovani();
    void obnovStav();

    TDataModule1* m_data = nullptr;
    QString m_cislo;
    QByteArray m_obsah;
    Vypis::Format m_format = Vypis::Format::Neznamy;
    Vypis::MapovaniCsv m_csv;

    QLabel* m_soubor;
    QLabel* m_souhrn;
    QLabel* m_chyba;
    QGroupBox* m_mapovani;
    QComboBox* m_kodovani;
    QComboBox* m_oddelovac;
    QComboBox* m_desetinna;
    QSpinBox* m_zahlavi;
    QComboBox* m_datum;
    QComboBox* m_castka;
    QComboBox* m_debet;
    QComboBox* m_kredit;
    QListWidget* m_popis;
    QComboBox* m_poznamka;
    NahledModel* m_model;
    QTableView* m_tabulka;
    QPushButton* m_importovat;
};
