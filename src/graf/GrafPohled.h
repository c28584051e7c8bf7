#pragma once

#include "Graf.h"

#include <QPicture>
#include <QSizeF>
#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QStackedLayout;

namespace Graf {

// The chart of a description, in the program's colours, without animation;
// bars and line points carry their exact value as a tooltip. The caller
// owns it.
QChart* vytvorGraf(const Popis& g);

// The chart drawn at sirka × vyska pixels into a picture that a report
// scales onto paper; an empty one for a chart over no data.
QPicture obrazek(const Popis& g, QSizeF velikost = {760, 380});

} // namespace Graf

// One chart on the screen, or the words that there is nothing to draw.
// Hovering a bar or a point shows its exact value ("1 234,50 Kč").
class GrafPohled : public QWidget
{
    Q_OBJECT
public:
    explicit GrafPohled(QWidget* parent = nullptr);
    void setPopis(const Graf::Popis& g);
    const Graf::Popis& popis() const { return m_popis; }
    QChart* graf() const; // null while the words are shown
    QString prazdnyText() const;

private:
    Graf::Popis m_popis;
    QStackedLayout* m_vrstvy;
    QChartView* m_pohled;
    QLabel* m_prazdno;
};
