#pragma once

#include "Graf.h"

#include <QWidget>

class QLabel;
class QStackedLayout;

namespace Graf {

// The chart drawing, from the chart library loaded on first use (beside the
// program, or in ../lib/kvelbor when installed); null and *chyba when it
// cannot be loaded.
const Kreslic* kreslic(QString* chyba = nullptr);
// A program or test that links the drawing in hands it over here instead.
void nastavKreslic(const Kreslic* kreslic);

// The chart drawn for paper: an empty picture over no data or without the drawing.
QPicture obrazek(const Popis& g, QSizeF velikost);

} // namespace Graf

// One chart on the screen, or the words that there is nothing to draw (or
// why the charts cannot be drawn). Hovering a bar or a point shows its
// exact value ("1 234,50 Kč").
class GrafPohled : public QWidget
{
    Q_OBJECT
public:
    explicit GrafPohled(QWidget* parent = nullptr);
    void setPopis(const Graf::Popis& g);
    const Graf::Popis& popis() const { return m_popis; }
    QWidget* graf() const { return m_graf; } // the chart view; null while words are shown
    QString prazdnyText() const;             // the words shown instead, or empty

private:
    Graf::Popis m_popis;
    QStackedLayout* m_vrstvy;
    QLabel* m_prazdno;
    QWidget* m_graf = nullptr;
};
