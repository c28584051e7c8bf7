#pragma once

#include "Castka.h"
#include "Kniha.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A chart as plain data: categories along the bottom (months, years), series
// of exact values (bars or a line) against a left or right axis, and the
// words to show instead when there is nothing to draw. The windows and the
// printed overview draw it; tests read it without painting. Values stay
// exact here and become doubles only where they are drawn.
namespace Graf {

enum class Druh
{
    Sloupce, // bars, side by side with the other bar series
    Cara     // a line through the categories
};

struct Rada
{
    QString nazev;
    Druh druh = Druh::Sloupce;
    QList<std::optional<Castka>> hodnoty; // one per category; nothing is a gap
    int osa = 0;                          // 0 left, 1 right
    bool operator==(const Rada&) const = default;
};

struct Osa
{
    QString nazev;    // empty: no such axis
    QString jednotka; // after every value: "Kč", "l/100 km", or none
    bool operator==(const Osa&) const = default;
};

struct Popis
{
    QString nadpis;
    QStringList kategorie;
    QList<Rada> rady;
    Osa osy[2];
    QString prazdno; // when not empty the chart shows these words instead of axes

    bool jePrazdny() const { return !prazdno.isEmpty(); }
    int pocetSloupcu() const; // bars with a value other than 0
    // The hover text of series r at category i: "1 234,50 Kč", empty for a gap.
    QString popisek(int r, int i) const;
};

// An exact value in the Czech form with spaces between thousands and two
// decimals, then the unit: "1 234,50 Kč", "-50,00 Kč", "7,25 l/100 km".
QString text(Castka c, const QString& jednotka);
// For drawing only.
double naKresleni(Castka c);

// The months' short names along a year's chart: "1" .. "12" would be
// unreadable in print, so "led" .. "pro".
QStringList zkratkyMesicu();

// The overview a window and the printed report show for one year: the
// year's chart, the years side by side, and the month table below them.
struct Prehled
{
    QString modul; // "Peněženka", "Účty – 123/0800"
    int rok = 0;
    Popis rokGraf, srovnani;
    // Further charts whose values have units of their own (one energy
    // kind's consumption): each gets its own tab and its own band in print.
    QList<Popis> dalsi;
    QList<const Popis*> grafy() const; // rokGraf, srovnani, then dalsi
    QStringList hlavicka;       // the month table's column titles
    QList<QStringList> tabulka; // one line per month, then the year's total
};

// A ledger's overview (wallet, an account): income and expenses per month as
// bars with the net as a line, with zustatek also the balance at each
// month's end; the years compared by their income, expenses and net.
Prehled zKnihy(const Kniha::Prehled& p, const QString& modul, bool zustatek);

} // namespace Graf

#include "Kresba.h"

namespace Graf {
// The chart as the drawing takes it: doubles for drawing, exact texts for hovering.
Kresba kresba(const Popis& g);
} // namespace Graf
