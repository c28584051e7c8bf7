#pragma once

#include <QLineF>
#include <QList>
#include <QPicture>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <iterator>
#include <memory>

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

// Where the pages of a long report come from: laid out again when asked
// for, so that no more than a few of them are held at a time.
class ZdrojStranek
{
public:
    virtual ~ZdrojStranek() = default;
    virtual int pocet() const = 0;
    // 0 <= i < pocet(). The page stays valid until a few more have been asked for.
    virtual const Stranka& stranka(int i) const = 0;
};

// The pages of a report: held as they were laid out, or made on demand by a
// ZdrojStranek. Read like a list; a page made on demand is valid until a few
// further pages have been asked for (keep a copy to hold it longer: its lists
// are shared, so a copy is cheap).
class Stranky
{
public:
    Stranky() = default;
    Stranky(std::shared_ptr<const ZdrojStranek> zdroj);

    qsizetype size() const { return m_zdroj ? m_pocet : m_stranky.size(); }
    bool isEmpty() const { return size() == 0; }
    const Stranka& operator[](qsizetype i) const;
    const Stranka& value(qsizetype i) const; // an empty page outside the range
    const Stranka& first() const { return (*this)[0]; }
    const Stranka& last() const { return (*this)[size() - 1]; }
    // Pages from `od` on, at most n of them (all when n < 0).
    Stranky mid(qsizetype od, qsizetype n = -1) const;
    void append(Stranka stranka); // only to pages held, not to a source's
    bool naPozadani() const { return m_zdroj != nullptr; }

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Stranka;
        using difference_type = qsizetype;
        using pointer = const Stranka*;
        using reference = const Stranka&;
        const_iterator(const Stranky* s, qsizetype i) : m_s(s), m_i(i) {}
        const Stranka& operator*() const { return (*m_s)[m_i]; }
        const_iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_i == o.m_i; }
        bool operator!=(const const_iterator& o) const { return m_i != o.m_i; }

    private:
        const Stranky* m_s;
        qsizetype m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    QList<Stranka> m_stranky;
    std::shared_ptr<const ZdrojStranek> m_zdroj;
    qsizetype m_od = 0;    // the source's first page here
    qsizetype m_pocet = 0; // the source's pages here
};

struct Dokument
{
    QString titulek = kTitulekUlohy; // of the print job and the PDF
    Stranky stranky;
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
