#pragma once

#include <QLineF>
#include <QList>
#include <QPicture>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// A laid-out report as plain data: pages of positioned texts and rules that
// a test reads without painting and the painter only draws. Every length is
// in millimetres, measured from the top left corner of the printable area
// (the paper less its margins).
namespace Sestava {

// The paper of every report of the program: A4 portrait, 10 mm margins.
constexpr double kSirkaPapiru = 210.0;
constexpr double kVyskaPapiru = 297.0;
constexpr double kOkraj = 10.0;
constexpr double kSirka = kSirkaPapiru - 2 * kOkraj; // printable width
constexpr double kVyska = kVyskaPapiru - 2 * kOkraj; // printable height

// Every print job and PDF document carries this title, as the program always has.
inline const QString kTitulekUlohy = QStringLiteral("Kvelbor 2003");

// The three kinds of type a report uses.
enum class Pismo
{
    Normalni,
    Tucne,
    Velke // titles: large and bold
};

struct Text
{
    QString text;
    QRectF obdelnik; // mm; the text is cut at its edges
    Pismo pismo = Pismo::Normalni;
    Qt::Alignment zarovnani = Qt::AlignLeft | Qt::AlignVCenter;
};

struct Cara
{
    QLineF cara; // mm
};

// A drawing (a chart) recorded once and scaled into its rectangle.
struct Obraz
{
    QPicture obraz;
    QRectF obdelnik; // mm
};

struct Stranka
{
    QList<Text> texty;
    QList<Cara> cary;
    QList<Obraz> obrazy;
};

struct Dokument
{
    QString titulek = kTitulekUlohy; // of the print job and the PDF
    QList<Stranka> stranky;
};

// A band before it is placed: its height and its items, positioned from the
// band's own top left corner. A band of zero height takes no space and prints
// nothing.
struct Pruh
{
    double vyska = 0; // mm
    QList<Text> texty;
    QList<Cara> cary;
    QList<Obraz> obrazy;
    // A group header: moved to the next page rather than left alone at the
    // bottom of one, away from the band that follows it.
    bool drzSeDalsim = false;

    void text(double x, double y, double sirka, double vyskaTextu, const QString& text,
              Pismo pismo = Pismo::Normalni, Qt::Alignment zarovnani = Qt::AlignLeft | Qt::AlignVCenter);
    void cara(double x1, double y1, double x2, double y2);
    void obraz(const QPicture& obraz, const QRectF& obdelnik);
};

// A page read as lines of text, for tests and checks: the items that share a
// top edge joined left to right with " | ", lines from the top down. Empty
// texts print nothing and are left out.
QStringList radky(const Stranka& stranka);
// Every text of the page in the order it was placed.
QStringList texty(const Stranka& stranka);

} // namespace Sestava
