/*
 * Presents a dataset as a flat Qt table, working from a cached list of physical row numbers and
 * one field index per column. obnov() fills both caches when the signature from podpis() differs
 * from the last one, and data() then reads cell texts straight from the table. Because the cache
 * can lag behind the table, data() checks its bounds again on each read.
 */
#include "DatasetModel.h"

#include "Dataset.h"
#include "Pomocne.h"

DatasetModel::DatasetModel(Dataset* dataset, const QList<Sloupec>& sloupce, QObject* parent)
    : QAbstractTableModel(parent), m_dataset(dataset), m_sloupce(sloupce)
{
}

DatasetModel::Podpis DatasetModel::podpis() const
{
    Podpis p;
    // A closed or missing dataset gives the default signature, whose count is -1, so it never
    // equals that of an open table with 0 records.
    if (!m_dataset || !m_dataset->isOpen())
        return p;
    p.tabulka = m_dataset->table();
    p.verze = m_dataset->table()->version();
    p.razeni = m_dataset->order();
    p.pocet = m_dataset->recordCount();
    p.filtr = m_dataset->isFiltered();
    return p;
}

bool DatasetModel::obnov(bool vzdy)
{
    const Podpis novy = podpis();
    if (!vzdy && novy == m_podpis)
        return false;
    // The caches change only between beginResetModel() and endResetModel(), so attached views drop
    // their old indexes before the row count changes.
    beginResetModel();
    m_podpis = novy;
    m_radky.clear();
    m_poleSloupcu.clear();
    if (m_dataset && m_dataset->isOpen()) {
        m_radky = m_dataset->radky(); // the dataset's own list, shared
        for (const Sloupec& s : m_sloupce)
            m_poleSloupcu.append(s.pole.isEmpty() ? -1 : m_dataset->table()->fieldIndex(s.pole.toLatin1()));
    }
    endResetModel();
    return true;
}

bool DatasetModel::zmenenaZvenku()
{
    return m_dataset && m_dataset->isOpen() && m_dataset->table()->checkFile().isError();
}

void DatasetModel::znovuOtevri()
{
    if (m_dataset && m_dataset->isOpen())
        m_dataset->open();
    // Forced, because the reopened table could carry the same signature as before although its
    // contents differ.
    obnov(true);
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_radky.size());
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    // The count comes from the column descriptions and not from the dataset, so the headers remain
    // while the table is closed.
    return parent.isValid() ? 0 : int(m_sloupce.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_radky.size())
        return {};
    const Sloupec& s = m_sloupce[index.column()];
    if (role == Qt::TextAlignmentRole) {
        if (s.vpravo)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (s.naStred)
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole)
        return {};
    // An index of 0 or more exists only after obnov() has seen an open dataset, which is why
    // m_dataset needs no null test here. It may have been closed since, so that is tested.
    const int pole = m_poleSloupcu.value(index.column(), -1);
    if (pole < 0 || !m_dataset->isOpen())
        return {};
    const DbfTable* t = m_dataset->table();
    const int radek = m_radky[index.row()];
    // Physical rows count from 0: in a table cut to 40 rows the last is 39, so a cached row 40
    // gives an empty cell.
    if (radek >= t->physicalCount())
        return {};
    // Dates as d.M.yyyy, amounts in the Czech form ("1250,5"), as every reader of the table layer.
    return t->text(radek, pole);
}

QStringList DatasetModel::titulky() const
{
    QStringList out;
    for (int c = 0; c < m_sloupce.size(); ++c)
        if (!m_sloupce[c].pole.isEmpty())
            out << m_sloupce[c].titulek;
    return out;
}

QList<QStringList> DatasetModel::radky() const
{
    QList<QStringList> out;
    out.reserve(rowCount());
    for (int r = 0; r < rowCount(); ++r) {
        QStringList radek;
        // Skips the same columns as titulky(), so texts and captions line up by position. Going
        // through data() gives the text the grid shows.
        for (int c = 0; c < m_sloupce.size(); ++c)
            if (!m_sloupce[c].pole.isEmpty())
                radek << data(index(r, c)).toString();
        out << radek;
    }
    return out;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and sections out of range fall back to Qt's default.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_sloupce.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const Sloupec& s = m_sloupce[section];
    if (role == Qt::DisplayRole)
        return s.titulek;
    if (role == Qt::TextAlignmentRole)
        return int((s.vpravo ? Qt::AlignRight : s.naStred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}
