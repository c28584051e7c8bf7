#pragma once

#include "StrankaPopis.h"

#include <QTableView>

class Dataset;
class DatasetModel;

// The read-only record grid over one dataset: whole rows, the current row
// of the dataset in bold and never in a selection colour. A module grid
// paints every second row light blue; a home list marks its current row
// with the button-face colour instead.
class MrizkaZaznamu : public QTableView
{
    Q_OBJECT
public:
    enum class Styl
    {
        Modul,
        Domov
    };

    MrizkaZaznamu(Dataset* dataset, const QList<Sloupec>& sloupce, Styl styl, QWidget* parent = nullptr);

    DatasetModel* zaznamy() const { return m_model; }
    Styl styl() const { return m_styl; }
    // Re-reads the rows when they changed and moves the grid to the dataset's current record.
    void obnov(bool vzdy = false);
    int aktualniRadek() const { return m_aktualni; }

Q_SIGNALS:
    void presunuto(); // the user chose another record
    void dvojklik();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void ukazAktualni();
    void dorovnejPosledniSloupec();

    DatasetModel* m_model;
    Styl m_styl;
    int m_aktualni = -1;
    bool m_sledujeDataset = false; // selection changes made by us, not by the user
};
