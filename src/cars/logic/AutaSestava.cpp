/*
 * Reads one car's logbook and lays out three printed reports from it: the travel log, the fuel
 * costs and the other costs. The entries are loaded once into plain records, and the fuel
 * statistics come from the logic functions as ready texts. Each report measures its rows, fixes
 * the columns, builds a page header from them and hands over a function that makes the strip of
 * item i when a page is shown. That function runs after the report function has returned, so it
 * holds copies or shared pointers of what it needs. Columns must be measured before they are laid
 * out, and laid out before a position or title is taken from them.
 */
#include "AutaSestava.h"

#include "AutaLogika.h"
#include "Dataset.h"
#include "Formaty.h"
#include "Katalog.h"
#include "Rozvrh.h"
#include "Sloupce.h"
#include "TDataModule1.h"
#include "Cile.h"

#include <memory>

namespace Auta {

namespace {
using Sestava::Druh;
using Sestava::Pismo;

constexpr Qt::Alignment kVpravo = Qt::AlignRight | Qt::AlignVCenter;
constexpr double kMezera = 1.5; // between two packed items (mm)
// A date with two-digit day and month, given to the date columns as the sample value they are
// measured by.
const QString kVzorDatum = QStringLiteral("28.12.2026");

// A fixed word printed whole in a column of its own.
Sestava::Sloupec slovo(const QStringList& slova)
{
    // The title is empty and the words themselves are the samples, so the width comes from them. A
    // column that prints different words on different lines must be given all of them, as the unit
    // column of the travel log is with "km" and "Kč".
    return {QString(), Druh::Cislo, slova, 1, Qt::AlignLeft};
}

// The widest values of the logbook's numeric fields, for number columns.
QStringList vzory(std::initializer_list<const char*> pole)
{
    // The samples of all the named fields go into one list, so a single column can be sized for
    // several fields, such as KM together with OSTATNI_C.
    QStringList out;
    for (const char* p : pole)
        out << Sestava::nejsirsiHodnoty(Cile::poleKnihyJizd(), p);
    return out;
}

// Page header and footer common to the three reports; the column titles
// are drawn by nadpisy at the given height.
Sestava::Rozvrh rozvrh(const QString& nazev, const std::function<void(Sestava::Pruh&, double)>& nadpisy,
                       const QString& radekAuta, const QDate& dnes, Sestava::Metriky& m)
{
    // The header is built from the top down, y being the next free height in millimetres. nadpisy
    // is called during this function and not kept, so it may capture locals of its caller by
    // reference, but the columns it draws from must be laid out already.
    const double radek = m.vyskaRadku(Pismo::Normalni);
    const double tucny = m.vyskaRadku(Pismo::Tucne);
    const double velky = m.vyskaRadku(Pismo::Velke);
    const double w = Sestava::kSirka;
    Sestava::Pruh z;
    double y = 0;
    for (const QString& t : Sestava::zalom(nazev, w, Pismo::Velke, m)) {
        z.text(0, y, w, velky, t, Pismo::Velke);
        y += velky;
    }
    z.text(0, y, w, radek, QStringLiteral("(Kvelbor 2004 - Automobil)"));
    y += radek;
    const QString stav = QStringLiteral("Aktuální stav ze dne : ") + kratkeDatum(dnes);
    // One millimetre of slack for the text, then a gap of 2 mm before the car line, which is why
    // that line gets w - stavS - 2.
    const double stavS = m.sirka(stav) + 1;
    z.text(0, y, stavS, radek, stav);
    // The car line takes the rest of the line and wraps rather than being cut.
    const QStringList auto_ = Sestava::zalom(radekAuta, w - stavS - 2, Pismo::Normalni, m);
    for (int i = 0; i < auto_.size(); ++i)
        z.text(stavS + 2, y + i * radek, w - stavS - 2, radek, auto_[i], Pismo::Normalni, kVpravo);
    // At least one row is taken, because the date on the left needs it even if the car line yields
    // no text. With rows of 5 mm, a car line wrapped in two moves y by 11.
    y += radek * qMax<qsizetype>(1, auto_.size()) + 1;
    nadpisy(z, y);
    // Only one bold row is reserved here, so the titles drawn by nadpisy have to fit in a single
    // line.
    y += tucny + 0.5;
    z.cara(0, y, w, y);
    z.vyska = y + 1.5;

    Sestava::Rozvrh r;
    r.setZahlavi(z);
    r.setPatickaStran(radek, w);
    return r;
}

// Items packed from the left, each at its own width, so none is cut.
class Radek
{
public:
    // Keeps references to the strip and the measure, so it is meant as a local helper while one
    // strip is being filled.
    Radek(Sestava::Pruh& pruh, Sestava::Metriky& m, double y, double x = 0) : m_pruh(pruh), m_m(m), m_y(y), m_x(x) {}
    // Draws the text at the current x and moves on by its width plus kMezera. The extra 0.5 widens
    // only the box, not the step: a text 10 mm wide at x = 20 gets a box of 10.5 and the next item
    // starts at 31.5. An empty text draws nothing but still moves x by 1.5.
    void pridej(const QString& text)
    {
        const double s = text.isEmpty() ? 0 : m_m.sirka(text);
        if (!text.isEmpty())
            m_pruh.text(m_x, m_y, s + 0.5, m_m.vyskaRadku(Pismo::Normalni), text);
        m_x += s + kMezera;
    }
    // The place where the next item would start, gap included.
    double x() const { return m_x; }

private:
    Sestava::Pruh& m_pruh;
    Sestava::Metriky& m_m;
    double m_y, m_x;
};

// Spaces alone count as blank, a written "0" does not, so an entry with a zero amount is still
// listed.
bool prazdne(const QString& s)
{
    return s.trimmed().isEmpty();
}

// The rows of a one-line-per-entry report laid out in its columns; the
// pages are laid out again when they are shown, so the columns and their
// measure (a copy of the caller's) live with the document.
Sestava::Dokument tabulka(const QString& nazev, const std::shared_ptr<Sestava::Metriky>& m,
                          const std::shared_ptr<Sestava::Sloupce>& sloupce, const QList<QStringList>& radky,
                          const QString& radekAuta, const QDate& dnes,
                          const std::optional<Sestava::Pruh>& zaver = std::nullopt)
{
    // Every row is measured before the layout, since the widths have to suit all pages and not
    // just the first.
    for (const QStringList& r : radky)
        sloupce->zmer(r);
    sloupce->rozvrhni();
    Sestava::Rozvrh r = rozvrh(
        nazev, [&sloupce](Sestava::Pruh& p, double y) { sloupce->nadpisy(p, y); }, radekAuta, dnes, *m);
    // The closing block counts as one more item. With 3 rows and a block the count is 4 and item 3
    // is the block; without a block the index never reaches radky.size(), which the dereference of
    // zaver below relies on.
    const int pocet = int(radky.size()) + (zaver ? 1 : 0);
    // Everything is captured by value because pages are made after this function returns. m is not
    // used in the body; it is held so that the measure the columns were built with lives as long
    // as they do.
    return r.dokonciLine(pocet, [radky, sloupce, zaver, m](int i, Sestava::Rozvrh& rozvrh, bool) {
        if (i < radky.size())
            rozvrh.pridej(sloupce->radek(radky[i]));
        else
            rozvrh.pridej(*zaver);
    });
}

} // namespace

// Gives nothing, with the reason in *error, when the plate names no usable file or the table
// cannot be ordered, filtered or opened. A period without entries is no failure and gives an empty
// list.
std::optional<QList<ZaznamSestavy>> nactiSestavu(const QString& slozkaDat, const QString& spz,
                                                 const Kriterium::Obdobi& obdobi, DataError* error)
{
    const std::optional<QString> soubor = souborKnihy(spz, error);
    if (!soubor)
        return std::nullopt;
    Dataset d(QStringLiteral("AutaSestava"), *soubor);
    d.setFolder(slozkaDat);
    d.setLayout(Cile::poleKnihyJizd());
    // Order and filter are set before opening, and the first step that fails stops the rest.
    if (!d.setOrder(QStringLiteral("DATUM"), error) || !d.setFilter(Kriterium::filtr(obdobi, "DATUM"), error) ||
        !d.open(error))
        return std::nullopt;
    // Belongs to d, so it may be used only until d is closed below. The field positions are looked
    // up once rather than for each row.
    const DbfTable& t = *d.table();
    const int datum = t.fieldIndex("DATUM"), datumDo = t.fieldIndex("DATUM_DO"), popis = t.fieldIndex("POPIS"),
              km = t.fieldIndex("KM"), osoba = t.fieldIndex("OSOBA"), cas = t.fieldIndex("CAS"),
              casDo = t.fieldIndex("CAS_DO"), tank = t.fieldIndex("TANKOVANI"), cena = t.fieldIndex("CENA"),
              ostatni = t.fieldIndex("OSTATNI"), ostatniC = t.fieldIndex("OSTATNI_C");
    QList<ZaznamSestavy> out;
    out.reserve(d.recordCount());
    d.forEachRow([&](int r) {
        // The values are matched by position with the members of ZaznamSestavy. After the two
        // dates come nine texts in a row, so two swapped ones would go unnoticed by the compiler
        // and print in the wrong column.
        out.append({t.date(r, datum), t.date(r, datumDo), t.text(r, popis), t.text(r, km), t.text(r, osoba),
                    t.text(r, cas), t.text(r, casDo), t.text(r, tank), t.text(r, cena), t.text(r, ostatni),
                    t.text(r, ostatniC)});
    });
    d.close();
    return out;
}

QPair<QDate, QDate> meze(const Kriterium::Obdobi& o)
{
    if (!o.vybrano || !Kriterium::jeUplne(o))
        return {};
    switch (o.volba) {
    case Kriterium::Obdobi::Volba::Rok: {
        const int rok = Kriterium::rokObdobi(o);
        return {QDate(rok, 1, 1), QDate(rok, 12, 31)};
    }
    case Kriterium::Obdobi::Volba::Datum:
        return {o.datum, o.datum};
    case Kriterium::Obdobi::Volba::Rozmezi:
        return {o.od, o.do_};
    }
    return {};
}

// The entries come from the data module's A1, so A1 has to be on the logbook of this car
// beforehand; spz serves here only to find the initial reading that is left out of the kilometres.
std::optional<StatistikaPhm> statistikaPhm(TDataModule1& data, const QString& spz, const Kriterium::Obdobi& obdobi,
                                           DataError* error)
{
    const auto [od, do_] = meze(obdobi);
    const std::optional<Soucty> s = soucty(data.sada(QStringLiteral("A1")), od, do_, pocatek(spz), error);
    if (!s)
        return std::nullopt;
    StatistikaPhm out;
    out.obdobi = Kriterium::popis(obdobi);
    // Without entries the total and the price stay empty texts, while the consumption line below
    // is made in either case.
    if (s->zaznamu > 0) {
        const std::optional<Tankovani> t = tankovani(data, od, do_, error);
        if (!t)
            return std::nullopt;
        out.soucet = t->soucet;
        out.cena = t->cena;
    }
    const std::optional<QString> sp = textSpotreby(data, *s, error);
    if (!sp)
        return std::nullopt;
    out.spotreba = *sp;
    return out;
}

QString radekAuta(const QString& druh, const QString& spz)
{
    return druh + QStringLiteral(" - SPZ: ") + spz;
}

Sestava::Dokument cestovniDenik(const QList<ZaznamSestavy>& zaznamy, const VolbySestavy& v, const QString& auto_,
                                const QDate& dnes, Sestava::Metriky& metriky)
{
    // The pages are laid out again when they are shown: the columns and a
    // copy of the measure live with the document.
    const auto m = std::make_shared<Sestava::Metriky>(metriky);
    const double radek = m->vyskaRadku(Pismo::Normalni);
    // Line 1 in columns: "-" od DATUM do DATUM_DO, the description, the km
    // (the column also takes the other cost of line 3), the driver.
    enum
    {
        // These are positions in the column list below and must keep its order, as must the values
        // in prvni; x() and sirka() are asked by them.
        Pomlcka,
        Od,
        Datum,
        Do,
        DatumDo,
        Popis,
        Km,
        Jednotka,
        Ridic
    };
    // The titles given here are not what prints: this report draws its own, because one of them
    // spans several columns. "Ujeté" is among the samples of the km column so that the column is
    // wide enough for that word too.
    const auto sloupceDenik = std::make_shared<Sestava::Sloupce>(
        QList<Sestava::Sloupec>{slovo({QStringLiteral("-")}),
                                slovo({QStringLiteral("od")}),
                                {QString(), Druh::Cislo, {kVzorDatum}, 1, Qt::AlignLeft},
                                slovo({QStringLiteral("do")}),
                                {QString(), Druh::Cislo, {kVzorDatum}, 1, Qt::AlignLeft},
                                {QStringLiteral("Popis cesty"), Druh::Text, {}, 1.5},
                                {QString(), Druh::Cislo, vzory({"KM", "OSTATNI_C"}) << QStringLiteral("Ujeté")},
                                slovo({QStringLiteral("km"), QStringLiteral("Kč")}),
                                {QStringLiteral("Řidič"), Druh::Text, {}, 1}},
        *m);
    Sestava::Sloupce& sloupce = *sloupceDenik;
    const auto prvni = [v](const ZaznamSestavy& z) {
        return QStringList{QStringLiteral("-"),
                           QStringLiteral("od"),
                           kratkeDatum(z.datum),
                           QStringLiteral("do"),
                           kratkeDatum(z.datumDo),
                           z.popis,
                           z.km,
                           QStringLiteral("km"),
                           v.ridic ? z.osoba : QString()};
    };
    for (const ZaznamSestavy& z : zaznamy)
        sloupce.zmer(prvni(z));
    // Has to follow the measuring of all entries and precede the titles and odX, which read the
    // positions fixed here.
    sloupce.rozvrhni();
    // The titles are drawn here: "Datum cesty" stands over five columns.
    const auto nadpisy = [&sloupce, &m](Sestava::Pruh& p, double y) {
        const double tucny = m->vyskaRadku(Pismo::Tucne);
        p.text(sloupce.x(Pomlcka), y, sloupce.x(Popis) - sloupce.x(Pomlcka), tucny, QStringLiteral("Datum cesty"),
               Pismo::Tucne);
        p.text(sloupce.x(Popis), y, sloupce.sirka(Popis), tucny, QStringLiteral("Popis cesty"), Pismo::Tucne);
        // Spans the number and its unit with the gap between them: with Km at 120 and a unit
        // column 6 wide at 140, the title gets 26 mm.
        p.text(sloupce.x(Km), y, sloupce.x(Jednotka) + sloupce.sirka(Jednotka) - sloupce.x(Km), tucny,
               QStringLiteral("Ujeté km"), Pismo::Tucne, kVpravo);
        p.text(sloupce.x(Ridic), y, sloupce.sirka(Ridic), tucny, QStringLiteral("Řidič"), Pismo::Tucne);
    };
    Sestava::Rozvrh r = rozvrh(QStringLiteral("Cestovní deník"), nadpisy, auto_, dnes, *m);
    const double odX = sloupce.x(Od);
    // One item an entry: its lines made again whenever its page is shown.
    return r.dokonciLine(int(zaznamy.size()), [zaznamy, v, m, sloupceDenik, prvni, radek,
                                               odX](int i, Sestava::Rozvrh& r, bool) {
        const ZaznamSestavy& z = zaznamy[i];
        // Taken through the captured pointer, which keeps the columns alive once cestovniDenik()
        // has returned.
        Sestava::Sloupce& sloupce = *sloupceDenik;
        Sestava::Pruh p = sloupce.radek(prvni(z));
        double y = p.vyska;
        // Time and refuelling share one line, so a single row is added below whether one or both
        // are switched on.
        if (v.cas || v.tankovani) {
            Radek r2(p, *m, y, odX);
            if (v.cas) {
                for (const QString& s : {QStringLiteral("Čas :"), QStringLiteral("od"), z.cas, QStringLiteral("hod."),
                                         QStringLiteral("do"), z.casDo, QStringLiteral("hod.")})
                    r2.pridej(s);
                // An empty item only adds a gap, so the refuelling part stands 3 mm from the time
                // instead of 1.5.
                r2.pridej(QString());
            }
            if (v.tankovani) {
                for (const QString& s : {QStringLiteral("Tankování :"), z.tankovani, QStringLiteral("litrů za"), z.cena,
                                         QStringLiteral("Kč")})
                    r2.pridej(s);
            }
            y += radek;
        }
        if (v.ostatni) {
            Radek r3(p, *m, y, odX);
            r3.pridej(QStringLiteral("Ostatní náklady :"));
            // The text wraps before the amount's column.
            const double sirka = qMax(1.0, sloupce.x(Km) - r3.x() - 1);
            const QStringList text = Sestava::zalom(z.ostatni, sirka, Pismo::Normalni, *m);
            for (int i = 0; i < text.size(); ++i)
                p.text(r3.x(), y + i * radek, sirka, radek, text[i]);
            // The amount and its unit stand on the first row of the text, however many rows the
            // text wraps into.
            p.text(sloupce.x(Km), y, sloupce.sirka(Km), radek, z.ostatniC, Pismo::Normalni, kVpravo);
            p.text(sloupce.x(Jednotka), y, sloupce.sirka(Jednotka), radek, QStringLiteral("Kč"));
            // A blank text still takes one row, because the label and the amount are on it.
            y += radek * qMax<qsizetype>(1, text.size());
        }
        p.vyska = y;
        r.pridej(p);
    });
}

// Lists the refuellings and closes with the statistics block. The block is drawn at once with the
// caller's measure, while the rows are made later and use the shared copy mm.
Sestava::Dokument vydajeNaPhm(const QList<ZaznamSestavy>& zaznamy, const StatistikaPhm& s, const QString& auto_,
                              const QDate& dnes, Sestava::Metriky& m)
{
    const double radek = m.vyskaRadku(Pismo::Normalni);
    const double tucny = m.vyskaRadku(Pismo::Tucne);
    const double w = Sestava::kSirka;
    const auto mm = std::make_shared<Sestava::Metriky>(m);
    const auto sloupce = std::make_shared<Sestava::Sloupce>(
        QList<Sestava::Sloupec>{
            slovo({QStringLiteral("-")}),
            {QStringLiteral("Datum tankování"), Druh::Cislo, {kVzorDatum}, 1, Qt::AlignLeft},
            {QStringLiteral("Počet litrů"), Druh::Cislo, vzory({"TANKOVANI"}), 1, Qt::AlignLeft},
            slovo({QStringLiteral("litrů")}),
            {QStringLiteral("Cena"), Druh::Cislo, vzory({"CENA"}), 1, Qt::AlignLeft},
            slovo({QStringLiteral("Kč")})},
        *mm);
    QList<QStringList> radky;
    for (const ZaznamSestavy& z : zaznamy) {
        // Either value is enough, so a refuelling with only a price or only litres is still
        // listed, with the other cell blank.
        if (!prazdne(z.tankovani) || !prazdne(z.cena))
            radky << QStringList{
                QStringLiteral("-"), kratkeDatum(z.datum), z.tankovani, QStringLiteral("litrů"), z.cena,
                QStringLiteral("Kč")};
    }
    // The statistics block: labels and values wrap in their halves.
    Sestava::Pruh st;
    // Leaves room above the heading for the dividing line, drawn at 1.5.
    double y = 3;
    st.cara(0, y - 1.5, w, y - 1.5);
    st.text(0, y, w, tucny, QStringLiteral("Statistika"), Pismo::Tucne);
    y += tucny;
    const QList<QPair<QString, QString>> statistika = {
        {QStringLiteral("Zvolené období"), s.obdobi},
        {QStringLiteral("Celkový počet natankovaných pohonných hmot za vybrané období"), s.soucet},
        {QStringLiteral("Průměrná cena za 1 litr pohonných hmot za vybrané období"), s.cena},
        {QStringLiteral("Průměrná spotřeba pohonných hmot za vybrané období"), s.spotreba}};
    // Values start at 125 mm and labels wrap at 123, which leaves 2 mm between the halves.
    constexpr double hodnotaX = 125;
    for (const auto& [stitek, hodnota] : statistika) {
        const QStringList a = Sestava::zalom(stitek, hodnotaX - 2, Pismo::Normalni, m);
        const QStringList b = Sestava::zalom(hodnota, w - hodnotaX, Pismo::Normalni, m);
        for (int i = 0; i < a.size(); ++i)
            st.text(0, y + i * radek, hodnotaX - 2, radek, a[i]);
        for (int i = 0; i < b.size(); ++i)
            st.text(hodnotaX, y + i * radek, w - hodnotaX, radek, b[i]);
        // The taller half decides: a label of two rows beside a value of one takes two rows. An
        // empty value, as for a period without entries, still leaves its label in place.
        y += radek * qMax<qsizetype>(1, qMax(a.size(), b.size()));
    }
    st.vyska = y;
    // Passed as the closing item, the block follows the last row, and it is printed even when no
    // refuelling is listed.
    return tabulka(QStringLiteral("Výdaje na pohonné hmoty"), mm, sloupce, radky, auto_, dnes, st);
}

// Works as the fuel report does but without a closing block, so a logbook with no other costs
// gives a document of no items.
Sestava::Dokument ostatniVydaje(const QList<ZaznamSestavy>& zaznamy, const QString& auto_, const QDate& dnes,
                                Sestava::Metriky& m)
{
    const auto mm = std::make_shared<Sestava::Metriky>(m);
    const auto sloupce = std::make_shared<Sestava::Sloupce>(
        QList<Sestava::Sloupec>{slovo({QStringLiteral("-")}),
                                {QStringLiteral("Datum"), Druh::Cislo, {kVzorDatum}, 1, Qt::AlignLeft},
                                {QStringLiteral("Popis"), Druh::Text, {}, 1},
                                {QStringLiteral("Cena"), Druh::Cislo, vzory({"OSTATNI_C"})},
                                slovo({QStringLiteral("Kč")})},
        *mm);
    QList<QStringList> radky;
    for (const ZaznamSestavy& z : zaznamy) {
        // An entry is listed for a description without an amount as well as for an amount without
        // a description.
        if (!prazdne(z.ostatni) || !prazdne(z.ostatniC))
            radky << QStringList{QStringLiteral("-"), kratkeDatum(z.datum), z.ostatni, z.ostatniC,
                                 QStringLiteral("Kč")};
    }
    return tabulka(QStringLiteral("Ostatní výdaje"), mm, sloupce, radky, auto_, dnes);
}

} // namespace Auta
