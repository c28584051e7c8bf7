#pragma once

#include "Metriky.h"
#include "Sestava.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct DbfFieldDef;

// How a report prints values in columns without ever printing anything but
// the stored value: a number is never cut (its column is as wide as the
// widest value its field can hold), a text wraps within its column or, where
// it must stay on one line, ends in a visible "…", and a column that no row
// fills gives its room to the others.
namespace Sestava {

// Lines of text no wider than sirka (mm): broken at spaces where it can,
// inside a word only where the word alone is wider. Empty text: no line.
QStringList zalom(const QString& text, double sirka, Pismo pismo, Metriky& m);
// The text on one line of sirka: as it is when it fits, else cut and ended
// with "…".
QString zkrat(const QString& text, double sirka, Pismo pismo, Metriky& m);

// The widest texts the numeric field of that name can hold, as amounts are
// written ("999999999999,99" and "-99999999999,99" for N 15,2).
QStringList nejsirsiHodnoty(const QList<DbfFieldDef>& pole, QByteArrayView jmeno);

// The texts of the document wider than their boxes, each as "page: text":
// the painter would cut them. A report's layout must leave this empty.
QStringList presahujici(const Dokument& dokument, Metriky& m);

enum class Druh
{
    Text,  // wraps within its column
    Radek, // one line, ends in "…" when longer
    Cislo, // one line, never cut; right-aligned
};

struct Sloupec
{
    QString nadpis; // bold heading; may be empty
    Druh druh = Druh::Text;
    QStringList vzory;            // the widest values the column must take whole (numbers, dates)
    double vaha = 1;              // share of the free room among the text columns
    Qt::Alignment zarovnani = {}; // of the heading and the values; none: numbers right, the rest left
};

// Columns across the printable width. Every row's values are measured
// first (zmer), then the widths are fixed (rozvrhni) and the rows laid out.
class Sloupce
{
public:
    static constexpr double kMezera = 2; // mm between two columns

    // Across sirka mm from vlevo.
    Sloupce(QList<Sloupec> sloupce, Metriky& m, double sirka = kSirka, double vlevo = 0);

    void zmer(const QStringList& hodnoty); // one row's values, a value per column
    void rozvrhni();

    double x(int sloupec) const { return m_x.value(sloupec); }
    double sirka(int sloupec) const { return m_sirka.value(sloupec); } // of the box the values are printed in
    int pocet() const { return int(m_sloupce.size()); }

    // The bold headings at height y of pruh.
    void nadpisy(Pruh& pruh, double y) const;
    // One row: as high as its longest wrapped value (one line when all are empty).
    Pruh radek(const QStringList& hodnoty, Pismo pismo = Pismo::Normalni) const;
    // The height radek() gives the row, without making its items.
    double vyska(const QStringList& hodnoty, Pismo pismo = Pismo::Normalni) const;

private:
    QStringList zalomeno(int sloupec, const QString& hodnota, Pismo pismo) const;

    QList<Sloupec> m_sloupce;
    Metriky& m_m;
    double m_celkem;
    double m_vlevo;
    QList<double> m_nejsirsi; // widest value met or to be taken whole, mm
    QList<bool> m_plny;       // some row has a value there
    QList<double> m_x, m_sirka;
    // The wrapped lines of each text column by value: reports repeat their
    // values, and the lines are then shared by every row instead of copied.
    mutable QList<QHash<QString, QStringList>> m_zalomene;
};

} // namespace Sestava
