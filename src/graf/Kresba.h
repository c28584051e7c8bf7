#pragma once

#include <QColor>
#include <QList>
#include <QPicture>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QWidget;

// What the chart drawing needs of a chart, in Qt types only: the values as
// doubles (for drawing) with the exact text of each beside it. The drawing
// with Qt Charts lives in a library loaded on first use (kvgrafy), so the
// program does not load Qt Charts at start-up; this header is all that
// library shares with the program.
namespace Graf {

struct KresbaRady
{
    QString nazev;
    bool cara = false;       // a line, else bars
    int osa = 0;             // 0 left, 1 right
    QList<double> hodnoty;   // one per category
    QList<bool> jeHodnota;   // false: a gap (no bar, the line stops)
    QStringList popisky;     // the exact value of each, "1 234,50 Kč"
};

struct Kresba
{
    QString nadpis;
    QStringList kategorie;
    QList<KresbaRady> rady;
    QString osy[2]; // axis titles; an empty one has no axis
};

// The colour of series i, also where a test looks for its bars.
inline QColor barvaRady(int i)
{
    static const QColor barvy[] = {QColor(0, 0, 128),   QColor(192, 48, 48),  QColor(0, 128, 64),
                                   QColor(224, 128, 0), QColor(112, 48, 160), QColor(0, 144, 176),
                                   QColor(128, 128, 0), QColor(176, 64, 128)};
    return barvy[i % int(sizeof(barvy) / sizeof(barvy[0]))];
}

class Kreslic
{
public:
    virtual ~Kreslic() = default;
    // A chart view of k as a child of parent: no animation, hovering a bar
    // or a point shows its exact value.
    virtual QWidget* pohled(const Kresba& k, QWidget* parent) const = 0;
    // k drawn at velikost pixels into a picture that a report scales onto paper.
    virtual QPicture obrazek(const Kresba& k, QSizeF velikost) const = 0;
};

// The function the chart library exports: extern "C" const Graf::Kreslic* kvGrafy();
inline constexpr char kVstup[] = "kvGrafy";
using Vstup = const Kreslic* (*)();

} // namespace Graf
