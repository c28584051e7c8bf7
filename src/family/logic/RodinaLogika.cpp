/*
 * Holds the family rules: birthdays, checking and storing members, user rights, the person list
 * and the page filter. Storing goes from overClena through the record's fields to the users table.
 * Deleting continues with a new birthday computation, whose result reaches listeners through the
 * signal of PosledniNarozeniny. Functions given a Dataset work on its current record or change its
 * order and position, so callers must place the cursor first and not count on it afterwards.
 */
#include "RodinaLogika.h"

#include "Dataset.h"
#include "Katalog.h"
#include "Pomocne.h"
#include "Uzivatele.h"
#include "RodinaData.h"

#include <QCollator>
#include <QSet>

#include <algorithm>

namespace Rodina {

QDate narozeninyVRoce(const QDate& narozen, int rok)
{
    if (!narozen.isValid())
        return {};
    // QDate(2025, 2, 29) would be invalid, so a birth on 29.2.2000 gives 28.2.2025, but 29.2.2028
    // in a leap year.
    if (narozen.month() == 2 && narozen.day() == 29 && !QDate::isLeapYear(rok))
        return QDate(rok, 2, 28);
    return QDate(rok, narozen.month(), narozen.day());
}

QDate pristiNarozeniny(const QDate& narozen, const QDate& dnes)
{
    const QDate letos = narozeninyVRoce(narozen, dnes.year());
    if (!letos.isValid())
        return {};
    // For a birth on 5.3.1990, asking on 5.3.2024 gives that same day and asking on 6.3.2024 gives
    // 5.3.2025. The next year is computed afresh, so the leap day rule applies to it as well.
    return dnes > letos ? narozeninyVRoce(narozen, dnes.year() + 1) : letos;
}

std::optional<NejblizsiNarozeniny> spocitejNejblizsi(const QString& dataFolder, const QDate& dnes, DataError* error)
{
    // A cursor of its own: no filter or order of a page applies, and the
    // pages' cursors stay where they are.
    Dataset r(QStringLiteral("narozeniny"), Rodina::kSoubor);
    r.setFolder(dataFolder);
    if (!r.open(error))
        return std::nullopt;
    NejblizsiNarozeniny vysledek;
    QDate nejblizsi;
    for (int i = 0; i < r.recordCount(); ++i) {
        r.moveTo(i);
        const QDate narozen = r.date("NAROZENINY");
        const QDate pristi = pristiNarozeniny(narozen, dnes);
        // Only rows whose stored date differs are written, so a second run on the same day writes
        // nothing. For a member without a date of birth pristi is invalid, which clears a date
        // left in the field. A failure stops the loop, with earlier rows already updated.
        if (r.date("POMOCNA") != pristi) {
            if (!r.edit(error) || !r.setDate("POMOCNA", pristi, error) || !r.post(error))
                return std::nullopt;
        }
        // nejblizsi stays invalid until the first member with a birthday turns up, so that one is
        // taken without a comparison.
        if (!pristi.isValid() || (nejblizsi.isValid() && !(pristi < nejblizsi)))
            continue;
        nejblizsi = pristi;
        vysledek.jmeno = r.text("OSOBA");
        vysledek.datumNarozeni = kratkeDatum(narozen);
        // pristi is the birthday itself, so the difference in years is the full age: born
        // 5.3.1990, next birthday 5.3.2025, age 35.
        vysledek.vek = QString::number(pristi.year() - narozen.year());
        const int dni = rozdilDnu(pristi, dnes);
        vysledek.dni = dni == 0 ? QStringLiteral("DNES") : QString::number(dni);
    }
    return vysledek;
}

PosledniNarozeniny& PosledniNarozeniny::instance()
{
    static PosledniNarozeniny jedina;
    return jedina;
}

void PosledniNarozeniny::nastav(const NejblizsiNarozeniny& hodnota)
{
    m_hodnota = hodnota;
    // Sent on every call, even when the texts are the same as before.
    Q_EMIT zmeneno(m_hodnota);
}

bool prepocitejNarozeniny(const QString& dataFolder, DataError* error)
{
    const auto n = spocitejNejblizsi(dataFolder, Hodiny::dnes(), error);
    if (!n)
        return false;
    PosledniNarozeniny::instance().nastav(*n);
    return true;
}

Filter filtrViditelnosti(const QString& uzivatel)
{
    if (uzivatel == Uzivatele::kAdministrator)
        return {};
    return Filter::equal("OSOBA", uzivatel);
}

bool smiNaClena(const QString& uzivatel, const QString& osoba)
{
    // The test for an empty user keeps a missing user name from matching a member whose name is
    // empty.
    return uzivatel == Uzivatele::kAdministrator || (!uzivatel.isEmpty() && uzivatel == osoba);
}

QString overClena(const Clen& clen)
{
    if (clen.osoba.trimmed().isEmpty())
        return QStringLiteral("Zadejte jméno člena domácnosti.");
    if (clen.narozeniny.trimmed().isEmpty())
        return QStringLiteral("Zadejte datum narození.");
    // The date function says what is wrong (a one- or three-digit year, a day that does not exist).
    QString duvod;
    if (!ctiDatum(clen.narozeniny, &duvod).isValid())
        return QStringLiteral("Datum narození: %1").arg(duvod);
    return {};
}

namespace {
// Pairs a column with the Clen member holding its text, so that the plain text fields can be
// written in one loop.
struct PoleClena
{
    const char* nazev;
    QString Clen::*hodnota;
};
} // namespace

bool ulozClena(Dataset& rodina, Dataset& uzivatele, const Clen& clen, DataError* error)
{
    // Checked before the first write, so a refused member leaves the record untouched.
    const QString chyba = overClena(clen);
    if (!chyba.isEmpty())
        return fail(error, DataError::BadValue, chyba);
    // This cannot fail, because overClena has just accepted the same text.
    const QDate narozen = ctiDatum(clen.narozeniny);
    // The name is also the login name, which is compared without outer blanks.
    Clen c = clen;
    c.osoba = clen.osoba.trimmed();
    static const PoleClena texty[] = {
        {"OSOBA", &Clen::osoba}, {"POHLAVI", &Clen::pohlavi}, {"SVATEK", &Clen::svatek}, {"POZNAMKY", &Clen::poznamky},
        {"OP", &Clen::op},       {"PAS", &Clen::pas},         {"RODNE", &Clen::rodne},   {"RIDICAK", &Clen::ridicak}};
    // Reads from the copy c, in which only the name was trimmed; the other texts are stored as
    // entered.
    for (const PoleClena& p : texty)
        if (!rodina.setText(p.nazev, c.*p.hodnota, error))
            return false;
    for (int i = 0; i < 4; ++i) {
        // The arrays count from 0 and the columns from 1, so karta[0] goes to KARTA1 and pin[3] to
        // PIN4.
        const QByteArray n = QByteArray::number(i + 1);
        if (!rodina.setText(QByteArray("KARTA" + n), clen.karta[i], error) ||
            !rodina.setText(QByteArray("PIN" + n), clen.pin[i], error))
            return false;
    }
    // Day and month as digits without a leading zero ("5", "11").
    // The date was read once, above; the table gets typed values.
    if (!rodina.setDate("NAROZENINY", narozen, error) ||
        !rodina.setText("DEN", QString::number(narozen.day()), error) ||
        !rodina.setText("MESIC", QString::number(narozen.month()), error) || !rodina.post(error))
        return false;
    // The user is looked after once the record has been posted, so a failure here returns false
    // with the member already stored.
    return Uzivatele(uzivatele).zajisti(c.osoba, error);
}

Clen nactiClena(const Dataset& rodina)
{
    Clen c;
    c.osoba = rodina.text("OSOBA");
    c.pohlavi = rodina.text("POHLAVI");
    c.narozeniny = rodina.text("NAROZENINY");
    c.svatek = rodina.text("SVATEK");
    c.poznamky = rodina.text("POZNAMKY");
    c.op = rodina.text("OP");
    c.pas = rodina.text("PAS");
    c.rodne = rodina.text("RODNE");
    c.ridicak = rodina.text("RIDICAK");
    for (int i = 0; i < 4; ++i) {
        // The same numbering as in ulozClena: index 0 is read from KARTA1 and PIN1.
        const QByteArray n = QByteArray::number(i + 1);
        c.karta[i] = rodina.text(QByteArray("KARTA" + n));
        c.pin[i] = rodina.text(QByteArray("PIN" + n));
    }
    return c;
}

bool poPridani(Dataset& rodina, Puvod puvod, DataError* error)
{
    if (!rodina.setOrder(QStringLiteral("OSOBA"), error))
        return false;
    if (puvod == Puvod::Stranka)
        rodina.first();
    else
        rodina.last();
    return true;
}

bool odstranClena(Dataset& rodina, DataError* error)
{
    // The delete has to come first, because the computation opens the table anew from the folder
    // and would otherwise still count this member. If the computation or the ordering fails, the
    // result is false although the record is gone.
    if (!rodina.remove(error) || !prepocitejNarozeniny(rodina.folder(), error) ||
        !rodina.setOrder(QStringLiteral("OSOBA"), error))
        return false;
    rodina.first();
    return true;
}

QList<Osoba> seznamOsob(Dataset& rodina)
{
    QList<Osoba> osoby;
    QSet<QString> uvedena;
    rodina.setOrder(QStringLiteral("OSOBA"));
    DbfTable* t = rodina.table();
    // Without a table or an OSOBA column the index is -1 and the list is returned empty.
    const int pole = t ? t->fieldIndex("OSOBA") : -1;
    if (pole < 0)
        return osoby;
    // The first row met for a name is the one its entry keeps; later rows of that name are
    // dropped. Names are compared exactly, so "Jana" and "jana" make two entries.
    rodina.forEachRow([&](int radek) {
        const QString jmeno = t->text(radek, pole);
        if (!jmeno.isEmpty() && !uvedena.contains(jmeno)) {
            uvedena.insert(jmeno);
            osoby.append({jmeno, radek});
        }
    });
    const QCollator& c = czechCollator();
    // Czech collation puts "Ch" after "H", which comparing character codes would not do. The sort
    // is stable, so names the collator holds equal stay in the order they were found.
    std::stable_sort(osoby.begin(), osoby.end(),
                     [&](const Osoba& a, const Osoba& b) { return c.compare(a.jmeno, b.jmeno) < 0; });
    return osoby;
}

bool lzeVybrat(const Kriteria& k)
{
    if (!k.podleData && !k.podleOsoby)
        return false;
    if (k.podleData) {
        switch (k.volba) {
        case Kriteria::Datum::Rok:
            // The value 0 for a year not chosen lies below kPrvniRok and is refused here too.
            if (k.rok < kPrvniRok || k.rok > kPosledniRok)
                return false;
            break;
        case Kriteria::Datum::Den:
            if (!k.den.isValid())
                return false;
            break;
        case Kriteria::Datum::Rozmezi:
            // Both ends must be dates; the same day in od and do_ passes as a range of one day.
            if (!k.od.isValid() || !k.do_.isValid() || k.od > k.do_)
                return false;
            break;
        }
    }
    return !k.podleOsoby || !k.osoba.isEmpty();
}

bool smiVybratOsobu(const QString& uzivatel)
{
    return uzivatel == Uzivatele::kAdministrator;
}

bool jeVyplnen(const Clen& clen)
{
    // Blanks count as text here, so a name of spaces passes this test and is refused only by
    // overClena.
    return !clen.osoba.isEmpty() && !clen.narozeniny.isEmpty();
}

// The criteria are taken as they are, so lzeVybrat should have accepted them first; otherwise an
// invalid date could go into the filter. A criterion that is not used leaves its line at "bez
// výběru".
Vyber sestavVyber(const Kriteria& k, const QString& uzivatel)
{
    Vyber v;
    QList<Filter> casti;
    if (k.podleData) {
        switch (k.volba) {
        case Kriteria::Datum::Rok:
            // A year becomes a range of dates: 1985 runs from 1.1.1985 to 31.12.1985.
            casti << Filter::between("NAROZENINY", QDate(k.rok, 1, 1), QDate(k.rok, 12, 31));
            v.datumNarozeni = QString::number(k.rok);
            break;
        case Kriteria::Datum::Den:
            casti << Filter::equal("NAROZENINY", k.den);
            v.datumNarozeni = kratkeDatum(k.den);
            break;
        case Kriteria::Datum::Rozmezi:
            casti << Filter::between("NAROZENINY", k.od, k.do_);
            v.datumNarozeni = QStringLiteral("od ") + kratkeDatum(k.od) + QStringLiteral(" do ") + kratkeDatum(k.do_);
            break;
        }
    }
    const bool spravce = uzivatel == Uzivatele::kAdministrator;
    // For anyone but the administrator a ticked person is ignored, both in the filter and in the
    // name line.
    if (k.podleOsoby && spravce) {
        casti << Filter::equal("OSOBA", k.osoba);
        v.jmeno = k.osoba;
    }
    // Joined whatever was ticked, so other users stay limited to their own name; for the
    // administrator this part is an empty filter.
    casti << filtrViditelnosti(uzivatel);
    v.filtr = Filter::all(casti);
    return v;
}

} // namespace Rodina
