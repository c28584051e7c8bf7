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
    // A home list's column: the width its values need to show whole (see rozmerDomova).
    int potrebnaSirka(int sloupec) const { return m_potreba.value(sloupec); }

Q_SIGNALS:
    void presunuto(); // the user chose another record
    void dvojklik();
    // The table was read anew after another program had replaced it; what
    // a page computed from it (a balance, a total) is out of date.
    void znovuNacteno();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void ukazAktualni();
    void spocitejPotrebu();
    void rozmerDomova();

    DatasetModel* m_model;
    Styl m_styl;
    int m_aktualni = -1;
    QList<int> m_potreba; // home list: pixels per column for its values to show whole
    bool m_sledujeDataset = false; // selection changes made by us, not by the user
};
