#pragma once

#include "StrankaPopis.h"

#include <QAbstractTableModel>
#include <QList>

class Dataset;

// Read-only rows of a dataset in its order and filter, for a grid. The
// dataset stays the one place that knows the current record; the model only
// shows it. obnov() re-reads when the table, order or filter changed.
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    DatasetModel(Dataset* dataset, const QList<Sloupec>& sloupce, QObject* parent = nullptr);

    Dataset* dataset() const { return m_dataset; }
    const QList<Sloupec>& sloupce() const { return m_sloupce; }

    // Re-reads the rows if anything about them changed; true if it did.
    bool obnov(bool vzdy = false);
    // Before the rows are painted: true when another program changed the
    // table (its rows past a new end then read as blank); znovuOtevri() then
    // reads it as it is now.
    bool zmenenaZvenku();
    void znovuOtevri();

    // The captions and the texts of every row as shown, without the spacer columns.
    QStringList titulky() const;
    QList<QStringList> radky() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Podpis
    {
        const void* tabulka = nullptr;
        quint64 verze = 0;
        QString razeni;
        int pocet = -1;
        bool filtr = false;
        bool operator==(const Podpis&) const = default;
    };
    Podpis podpis() const;

    Dataset* m_dataset;
    QList<Sloupec> m_sloupce;
    QList<int> m_poleSloupcu; // field index per column, -1 for a spacer
    QList<int> m_radky;       // physical rows in the dataset's order
    Podpis m_podpis;
};
