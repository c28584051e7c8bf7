/*
 * Computes the sums, balances and statistics of a ledger from the dated amounts of one table. The
 * functions that take the data module borrow the work cursor through otevri, compute over the open
 * Dataset and give the cursor back through zavri, on failure as well as on success. Amounts reach
 * a total by the table's own kept sum, by projdi over the raw records or, for prehled, by
 * forEachRow. Balances and statistics are then rounded to text by mezisoucet. A failure comes back
 * as an empty result with the reason passed to error.
 */
#include "Kniha.h"

#include "Dataset.h"
#include "DbfTable.h"
#include "TDataModule1.h"

#include <QMap>

#include <algorithm>
#include <limits>

namespace Kniha {

namespace {

// The work cursor, opened unless a module keeps it open; *otevreno says
// whether this call opened it, so that only such a cursor is closed again.
Dataset* otevri(TDataModule1& data, const Popis& k, bool* otevreno, DataError* error)
{
    Dataset& d = data.sada(k.sada);
    *otevreno = !d.isOpen();
    // On this path *otevreno is false even after a reopen, so zavri leaves the cursor open for the
    // module that holds it.
    if (!*otevreno) {
        // Another program (a restore) replaced the table under the open
        // cursor: the sum is that of the table as it is now.
        if (d.table()->checkFile().isError() && !d.open(error))
            return nullptr;
        return &d;
    }
    // The folder is set before opening, so that the cursor opens in the module's current data
    // folder.
    d.setFolder(data.dataFolder());
    if (!d.open(error))
        return nullptr;
    return &d;
}

void zavri(Dataset& d, bool otevreno)
{
    if (otevreno)
        d.close();
}

// Returns what fail returns; statistika and prehled store it as their ok flag, so they rely on it
// being false.
bool pretekl(const Dataset& d, DataError* error)
{
    return fail(error, DataError::ValueTooWide,
                QStringLiteral("„%1“: součet částek přesahuje rozsah částky.").arg(d.table()->fileName()));
}

// A negative result means the field is missing and the error is already reported; callers must
// test it before indexing fields().
int pole(const Dataset& d, const QByteArray& jmeno, DataError* error)
{
    const int i = d.table()->fieldIndex(jmeno);
    if (i < 0)
        fail(error, DataError::BadField,
             QStringLiteral("„%1“: pole %2 v tabulce není.").arg(d.table()->fileName(), QString::fromLatin1(jmeno)));
    return i;
}

// Visits the amount of every visible row dated od..do_ that passes filtr;
// false on the first amount that is no number or a filter error. The order
// does not matter to a sum, so this is one pass over the table in stored
// order, read in chunks, not a walk through the dataset's sorted view.
template <typename F>
bool projdi(const Dataset& d, const Popis& k, const Filter& filtr, const QDate& od, const QDate& do_, DataError* error,
            F&& navstiv)
{
    const DbfTable& t = *d.table();
    // With both ends open the date field is neither looked up nor read, so undated rows count too.
    // With either end given, a row without a date is left out. The 0 for datum merely passes the
    // check below and is not used as a date column.
    const bool obdobi = od.isValid() || do_.isValid();
    const int datum = obdobi ? pole(d, k.datum, error) : 0;
    const int castka = pole(d, k.castka, error);
    if (datum < 0 || castka < 0)
        return false;
    DataError e;
    // The pass reads raw records and bypasses the dataset's view, so the dataset's own filter must
    // be joined to filtr here, or rows it hides would be summed.
    const Filter::Compiled podminka = Filter::all({d.filter(), filtr}).compile(t, &e);
    if (e.isError())
        return fail(error, e.code, e.message);
    const DbfField& fd = t.fields()[datum];
    const DbfField& fc = t.fields()[castka];
    // An open end becomes the extreme of qint64, so one pair of comparisons serves every
    // combination of given and open ends.
    const qint64 prvni = od.isValid() ? od.toJulianDay() : std::numeric_limits<qint64>::min();
    const qint64 posledni = do_.isValid() ? do_.toJulianDay() : std::numeric_limits<qint64>::max();
    bool ok = true;
    t.projdi([&](int row, const char* rec) {
        // The callback returns nothing that could stop the pass, so after an error the remaining
        // rows are skipped through ok. A '*' in the first byte marks a deleted record in a DBF
        // table.
        if (!ok || rec[0] == '*' || (!podminka.isEmpty() && !podminka.passesRecord(t, rec)))
            return;
        // The date is tested before the amount is parsed: an unreadable amount outside the period
        // does not fail the sum.
        if (obdobi) {
            const qint64 den = DbfTable::parseDay(rec + fd.offset, fd.length);
            if (!den || den < prvni || den > posledni)
                return;
        }
        const char* p = rec + fc.offset;
        const std::optional<Castka> a = DbfTable::parseCastka(p, fc.length);
        if (!a) {
            // A missing value is either an empty field or bad text. Only spaces and NUL bytes add
            // nothing; for "12a" castka reads the record again, just to word the error with its
            // number.
            if (!std::all_of(p, p + fc.length, [](char c) { return c == ' ' || c == '\0'; })) {
                DataError chyba;
                Kniha::castka(t, row, castka, &chyba);
                ok = fail(error, chyba.code, chyba.message);
            }
            return;
        }
        navstiv(*a);
    });
    return ok;
}

// Sums in 128 bits: only the total must fit an amount, not each step on the way.
bool vejdeSe(__int128 s)
{
    // The range is symmetric, from -kMax to kMax; the cast makes the negation happen in 128 bits.
    return s <= Castka::kMax && s >= -__int128(Castka::kMax);
}

} // namespace

// The order is calendar order and must stay so: mesicZNazvu derives the month number from the
// position.
QStringList nazvyMesicu()
{
    return {QStringLiteral("Leden"),  QStringLiteral("Únor"),   QStringLiteral("Březen"),   QStringLiteral("Duben"),
            QStringLiteral("Květen"), QStringLiteral("Červen"), QStringLiteral("Červenec"), QStringLiteral("Srpen"),
            QStringLiteral("Září"),   QStringLiteral("Říjen"),  QStringLiteral("Listopad"), QStringLiteral("Prosinec")};
}

// indexOf gives -1 for an unknown name, which the + 1 turns into 0; "Leden" at index 0 becomes 1.
// The match is exact, so "leden" gives 0.
int mesicZNazvu(const QString& nazev)
{
    return int(nazvyMesicu().indexOf(nazev)) + 1;
}

// Surrounding blanks are dropped and a sign is refused, as it is no digit. "0000" passes and
// yields 0, so a caller that needs a real calendar year must test for that itself.
std::optional<int> rokZTextu(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() != 4)
        return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit())
            return std::nullopt;
    return t.toInt();
}

// February 2004 gives 29 and February 2003 gives 28; a month outside 1..12 makes an invalid date,
// whose daysInMonth is 0.
int posledniDen(int mesic, int rok)
{
    return QDate(rok, mesic, 1).daysInMonth();
}

// There are three outcomes: a value, nothing without an error for a blank field, and nothing with
// an error for bad text or a bad index. A caller that must tell the last two apart has to look at
// the error, as prehled does.
std::optional<Castka> castka(const DbfTable& t, int row, int pole, DataError* error)
{
    const char* r = t.record(row);
    if (!r || pole < 0 || pole >= t.fields().size()) {
        fail(error, DataError::OutOfRange,
             QStringLiteral("„%1“: záznam %2 v tabulce není.").arg(t.fileName()).arg(row + 1));
        return std::nullopt;
    }
    const DbfField& f = t.fields()[pole];
    const char* p = r + f.offset;
    if (const std::optional<Castka> c = DbfTable::parseCastka(p, f.length))
        return c;
    for (int i = 0; i < f.length; ++i)
        if (p[i] != ' ' && p[i] != '\0')
            fail(error, DataError::BadRecord,
                 QStringLiteral("„%1“, záznam %2: pole %3 „%4“ není číslo.")
                     .arg(t.fileName())
                     .arg(row + 1)
                     .arg(QString::fromLatin1(f.name), QString::fromLatin1(p, f.length).trimmed()));
    return std::nullopt;
}

// Division truncates toward zero and the remainder keeps the sign of the amount, so -0.70 has cele
// 0 and only zbytek tells that it is negative.
int trida(Castka a)
{
    const qint64 v = a.desetitisiciny();
    qint64 cele = v / Castka::kJednotka; // toward zero
    const qint64 zbytek = v % Castka::kJednotka;
    const qint64 pul = Castka::kJednotka / 2;
    const qint64 abs = zbytek < 0 ? -zbytek : zbytek;
    // Half a crown goes to the even neighbour: 0.50 has cele 0, stays 0 and is neither income nor
    // expense; 0.51 becomes 1, -0.51 becomes -1 and 1.50 becomes 2.
    if (abs > pul || (abs == pul && cele % 2 != 0))
        cele += zbytek < 0 ? -1 : 1;
    return cele > 0 ? 1 : (cele < 0 ? -1 : 0);
}

std::optional<Castka> soucet(const Dataset& d, const Popis& k, const Filter& filtr, const QDate& od, const QDate& do_,
                             DataError* error)
{
    // The kept sum covers the whole table, so a filter, a period or a filtered dataset rules this
    // shortcut out.
    if (filtr.isEmpty() && !od.isValid() && !do_.isValid() && !d.isFiltered()) {
        // The whole ledger: the table keeps this sum while it is unchanged.
        const DbfTable& t = *d.table();
        const int castka = pole(d, k.castka, error);
        if (castka < 0)
            return std::nullopt;
        const DbfTable::Soucet s = t.soucet(castka);
        // The table gives only the row of the bad amount; reading that row again through castka
        // produces the message. This is checked before overflow, so the unreadable record is the
        // one reported.
        if (s.chybnyRadek >= 0) {
            DataError chyba;
            Kniha::castka(t, s.chybnyRadek, castka, &chyba);
            fail(error, chyba.code, chyba.message);
            return std::nullopt;
        }
        if (s.pretekl) {
            pretekl(d, error);
            return std::nullopt;
        }
        return s.castka;
    }
    __int128 s = 0;
    if (!projdi(d, k, filtr, od, do_, error, [&](Castka a) { s += a.desetitisiciny(); }))
        return std::nullopt;
    if (!vejdeSe(s)) {
        pretekl(d, error);
        return std::nullopt;
    }
    // The narrowing to 64 bits comes only after vejdeSe has confined s to an amount's range.
    return Castka::zDesetitisicin(qint64(s));
}

std::optional<QString> zustatek(TDataModule1& data, const Popis& k, const Filter& filtr, const QDate& do_,
                                DataError* error)
{
    bool otevreno = false;
    Dataset* d = otevri(data, k, &otevreno, error);
    if (!d)
        return std::nullopt;
    // The empty start date leaves the beginning open, so the balance includes everything up to
    // do_.
    const std::optional<Castka> s = soucet(*d, k, filtr, {}, do_, error);
    // Closed before the result is tested, so that a failed sum does not leave the cursor open.
    zavri(*d, otevreno);
    if (!s)
        return std::nullopt;
    return data.mezisoucet(k.zustatek, *s, error);
}

std::optional<Statistika> statistika(TDataModule1& data, const Popis& k, const QDate& od, const QDate& do_, bool rocni,
                                     DataError* error)
{
    bool otevreno = false;
    Dataset* d = otevri(data, k, &otevreno, error);
    if (!d)
        return std::nullopt;
    __int128 prijmy = 0, vydaje = 0;
    // An amount that trida puts at 0 enters neither side. With entries 100, -40 and 0.30 the
    // statistics total 60, while soucet gives 60.30.
    bool ok = projdi(*d, k, {}, od, do_, error, [&](Castka a) {
        const int tr = trida(a);
        (tr > 0 ? prijmy : vydaje) += tr != 0 ? a.desetitisiciny() : 0;
    });
    // The overflow message needs the table's file name, so it is made while the cursor is still
    // open.
    if (ok && !(vejdeSe(prijmy) && vejdeSe(vydaje) && vejdeSe(prijmy + vydaje)))
        ok = pretekl(*d, error);
    const Castka plus = ok ? Castka::zDesetitisicin(qint64(prijmy)) : Castka();
    const Castka minus = ok ? Castka::zDesetitisicin(qint64(vydaje)) : Castka();
    const std::optional<Castka> celkem = ok ? plus.plus(minus) : std::nullopt;
    zavri(*d, otevreno);
    if (!celkem)
        return std::nullopt;
    // Each of the three exact values is rounded through its own scratch field; the total is not
    // added up from the rounded texts.
    const std::array<const char*, 3>& pole = rocni ? k.rok : k.mesic;
    const Castka hodnoty[3] = {plus, minus, *celkem};
    QString texty[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<QString> t = data.mezisoucet(pole[size_t(i)], hodnoty[i], error);
        if (!t)
            return std::nullopt;
        texty[i] = *t + QStringLiteral(" Kč");
    }
    return Statistika{texty[0], texty[1], texty[2]};
}

// mesic and rok must form a real month: projdi takes an invalid date as an open end and would sum
// without that limit. February 2004 runs from 1.2.2004 to 29.2.2004.
std::optional<Statistika> mesicni(TDataModule1& data, const Popis& k, int mesic, int rok, DataError* error)
{
    return statistika(data, k, QDate(rok, mesic, 1), QDate(rok, mesic, posledniDen(mesic, rok)), false, error);
}

std::optional<Statistika> rocni(TDataModule1& data, const Popis& k, int rok, DataError* error)
{
    return statistika(data, k, QDate(rok, 1, 1), QDate(rok, 12, 31), true, error);
}

std::optional<Prehled> prehled(const Dataset& d, const Popis& k, int rok, DataError* error)
{
    const DbfTable& t = *d.table();
    const int datum = pole(d, k.datum, error);
    const int sloupec = pole(d, k.castka, error);
    if (datum < 0 || sloupec < 0)
        return std::nullopt;
    Prehled p;
    p.rok = rok;
    QMap<int, Bilance> roky;
    Castka pred; // every entry dated before the year
    bool ok = true;
    // Every amount enters zustatek, but only one that trida classifies enters prijmy or vydaje:
    // 0.30 raises the balance and the count alone. False means that an addition overflowed.
    auto zapocti = [](Bilance& b, Castka a) {
        ++b.zaznamu;
        const int tr = trida(a);
        return (tr > 0 ? b.prijmy.pricti(a) : (tr < 0 ? b.vydaje.pricti(a) : true)) && b.zustatek.pricti(a);
    };
    d.forEachRow([&](int row) {
        if (!ok)
            return;
        // An undated row is dropped before its amount is read, so a bad amount there raises no
        // error.
        const QDate den = t.date(row, datum);
        if (!den.isValid())
            return;
        DataError chyba;
        const std::optional<Castka> a = Kniha::castka(t, row, sloupec, &chyba);
        if (chyba.isError()) {
            ok = fail(error, chyba.code, chyba.message);
            return;
        }
        Bilance& r = roky[den.year()];
        // An entry with an empty amount still counts in zaznamu, and it puts its year into roky.
        if (!a) {
            ++r.zaznamu;
            if (den.year() == rok)
                ++p.mesice[size_t(den.month() - 1)].zaznamu;
            return;
        }
        // zustatek of a month or a year holds only its own entries until the end.
        bool v = zapocti(r, *a);
        // Entries before rok build the opening balance; those after it count only in their own
        // year.
        if (den.year() == rok)
            v = v && zapocti(p.mesice[size_t(den.month() - 1)], *a);
        else if (den.year() < rok)
            v = v && pred.pricti(*a);
        if (!v)
            ok = pretekl(d, error);
    });
    if (!ok)
        return std::nullopt;
    // bilance is income plus expenses, so it can differ from zustatek by the small amounts that
    // trida leaves out.
    auto uzavri = [&](Bilance& b) {
        const std::optional<Castka> s = b.prijmy.plus(b.vydaje);
        if (!s)
            return false;
        b.bilance = *s;
        return true;
    };
    // Turns each month's own sum into a running balance. With 500 from earlier years, +200 in
    // January and -50 in February, the months end at 700 and 650. The month's sum must be added
    // before zustatek is overwritten.
    Castka bezny = pred;
    for (Bilance& m : p.mesice) {
        if (!uzavri(m) || !bezny.pricti(m.zustatek)) {
            pretekl(d, error);
            return std::nullopt;
        }
        m.zustatek = bezny;
    }
    Castka celkem;
    // QMap iterates by ascending year, which the running balance depends on. It starts from zero
    // because roky already holds the years before rok.
    for (auto it = roky.begin(); it != roky.end(); ++it) {
        if (!uzavri(it.value()) || !celkem.pricti(it.value().zustatek)) {
            pretekl(d, error);
            return std::nullopt;
        }
        it.value().zustatek = celkem;
        p.roky.append({it.key(), it.value()});
    }
    return p;
}

std::optional<Prehled> prehled(TDataModule1& data, const Popis& k, int rok, DataError* error)
{
    bool otevreno = false;
    Dataset* d = otevri(data, k, &otevreno, error);
    if (!d)
        return std::nullopt;
    std::optional<Prehled> p = prehled(*d, k, rok, error);
    zavri(*d, otevreno);
    return p;
}

} // namespace Kniha
