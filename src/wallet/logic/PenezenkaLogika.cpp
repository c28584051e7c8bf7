/*
 * Holds the wallet's rules between the dialogs and the table. Whether a typed amount can be stored
 * is decided in vadaCastky() alone, which the checks, the sign indicator and the writing of an
 * entry all go through. An entry passes overZaznam() and then ulozZaznam(); odkazy() lists its
 * links, and kontrola() and varovani() turn their result into a warning. Sums and statistics are
 * left to Kniha under the description from kniha(). The value lists for the dialogs come from one
 * pass over the table and are kept with it under a key that includes the filter.
 */
#include "PenezenkaLogika.h"

#include <QCollator>
#include <QRegularExpression>
#include <QSet>

#include "Dataset.h"
#include "Formaty.h"
#include "Katalog.h"
#include "RuzneHodnoty.h"
#include "TDataModule1.h"
#include "PenezenkaData.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace Penezenka {

namespace {

// Decimals of CASTKA as the wallet's layout gives them.
int mistaCastky()
{
    static const int mista = Katalog::pole(Penezenka::pole(), "CASTKA")->decimals;
    return mista;
}

} // namespace

int delkaCastky()
{
    return Katalog::pole(Penezenka::pole(), "CASTKA")->length;
}

std::optional<Znamenko> vadaCastky(const QString& text)
{
    const QString t = text.trimmed();
    // An empty field or a lone minus counts as not entered yet, so the user is not told that it is
    // no number while still typing.
    if (t.isEmpty() || t == QLatin1String("-"))
        return Znamenko::Nezadana;
    const std::optional<Castka> c = Castka::cti(t);
    // More decimals than even a Castka holds ("1,23456") are still decimals.
    static const QRegularExpression desetinne(QStringLiteral("^-?\\d*[,.]\\d+$"));
    if (!c)
        return desetinne.match(t).hasMatch() ? Znamenko::DesetinnaMista : Znamenko::NeniCislo;
    if (c->desetinnaMista() > mistaCastky())
        return Znamenko::DesetinnaMista;
    // The field writes the whole crowns, the point, the decimals and a minus.
    qint64 koruny = (c->jeZaporna() ? -c->desetitisiciny() : c->desetitisiciny()) / Castka::kJednotka;
    // Starts at 1 because an amount below one crown still takes a digit: 0,50 is written with its
    // leading zero.
    int cislic = 1;
    while (koruny >= 10) {
        koruny /= 10;
        ++cislic;
    }
    // With a width of 15 and 2 decimals, 999999999999 needs 12 + 1 + 2 = 15 characters and fits.
    // The same amount with a minus needs 16 and is refused, as is a positive one of 13 digits.
    if (cislic + 1 + mistaCastky() + (c->jeZaporna() ? 1 : 0) > delkaCastky())
        return Znamenko::PrilisVelka;
    return std::nullopt;
}

std::optional<Castka> castkaZTextu(const QString& text)
{
    if (vadaCastky(text))
        return std::nullopt;
    return Castka::cti(text.trimmed());
}

bool lzeUlozit(const QString& datum, const QString& castka)
{
    return !datum.trimmed().isEmpty() && castkaZTextu(castka).has_value();
}

Znamenko znamenko(const QString& datum, const QString& castka)
{
    // What is wrong with the amount comes first: it is what the user must mend.
    if (const std::optional<Znamenko> vada = vadaCastky(castka))
        return *vada;
    // The amount has already passed here, so only a blank date can fail; it shares the answer for
    // a missing amount.
    if (!lzeUlozit(datum, castka))
        return Znamenko::Nezadana;
    const Castka c = *castkaZTextu(castka);
    // Zero has no sign to show, so it reads as not entered, although lzeUlozit() and overZaznam()
    // accept it.
    if (c.jeNula())
        return Znamenko::Nezadana;
    return c.jeZaporna() ? Znamenko::Vydaj : Znamenko::Prijem;
}

QString textZnamenka(Znamenko z)
{
    switch (z) {
    case Znamenko::Prijem:
        return kPrijem;
    case Znamenko::Vydaj:
        return kVydaj;
    case Znamenko::NeniCislo:
        return kNeniCislo;
    case Znamenko::DesetinnaMista:
        return kDesetinnaMista;
    case Znamenko::PrilisVelka:
        return kPrilisVelka;
    case Znamenko::Nezadana:
        break;
    }
    return kNezadana;
}

QString overZaznam(const Zaznam& z)
{
    QString chyba;
    // The date is judged before the amount, the reverse of znamenko(). When ctiDatum() refuses the
    // date without giving a reason, the message says that the field is not filled in.
    if (!ctiDatum(z.datum.trimmed(), &chyba).isValid())
        return chyba.isEmpty() ? QStringLiteral("Pole „Datum“ není vyplněno.") : chyba;
    if (const std::optional<Znamenko> vada = vadaCastky(z.castka))
        return textZnamenka(*vada);
    return {};
}

QString zpravaChyby(const DataError& e, bool zrcadlo)
{
    if (e.code != DataError::ValueTooWide)
        return e.message;
    if (zrcadlo)
        return kPrilisVelka + QStringLiteral(" pro propojený účet nebo automobil.");
    return kPrilisVelka + u'.';
}

bool vyplnZaznam(Dataset& p, const Zaznam& z, DataError* error)
{
    const std::optional<Castka> c = castkaZTextu(z.castka);
    Q_ASSERT(c); // callers check overZaznam() first
    // The chain stops at the first field that fails, so *error belongs to that field and the ones
    // before it are already changed in the unposted record. In a build without assertions, an
    // amount that does not pass is written as a default Castka.
    return p.setDate("DATUM", ctiDatum(z.datum.trimmed()), error) &&
           p.setCastka("CASTKA", c.value_or(Castka()), error) && p.setText("POPIS", z.popis, error) &&
           p.setText("OSOBA", z.osoba, error) && p.setText("POZNAMKA", z.poznamka, error);
}

bool ulozZaznam(Dataset& p, const Zaznam& z, DataError* error)
{
    return vyplnZaznam(p, z, error) && p.post(error);
}

Zaznam nactiZaznam(const Dataset& p)
{
    return {p.text("DATUM"), p.text("CASTKA"), p.text("POPIS"), p.text("OSOBA"), p.text("POZNAMKA")};
}

Zrcadla::Zdroj zdroj(const Zaznam& z, Zrcadla::Naklad naklad)
{
    Zrcadla::Zdroj out;
    out.datum = ctiDatum(z.datum.trimmed());
    // A stored entry without an amount is looked for as 0.
    out.castka = Castka::cti(z.castka).value_or(Castka());
    out.popis = z.popis;
    out.osoba = z.osoba;
    out.naklad = naklad;
    return out;
}

QList<Spoje::Odkaz> odkazy(const Propojeni& p, Spoje::Operace operace, const Zaznam& stary, const Zaznam& novy)
{
    QList<Spoje::Odkaz> out;
    const Zrcadla::Zdroj s = zdroj(stary, p.naklad);
    const Zrcadla::Zdroj n = zdroj(novy, p.naklad);
    // kontrola() relies on this order: the account, when ticked, is at index 0, and the car is at
    // 1 behind it or at 0 when it is alone.
    if (p.ucet)
        out << Spoje::odkaz(Zrcadla::Spoj::PenezenkaUcet, p.cislo, operace, s, n);
    if (p.automobil)
        out << Spoje::odkaz(Zrcadla::Spoj::PenezenkaAuto, p.spz, operace, s, n);
    return out;
}

Kontrola kontrola(const Propojeni& p, const Spoje::Vysledek& v)
{
    // Vse says only that no target is missing. Other outcomes in v.stav land here too, so the
    // caller must look at those itself.
    if (v.stav != Spoje::Stav::ChybiCil)
        return Kontrola::Vse;
    // The index counts within the list from odkazy(), so p must be the one that list was made
    // from. Index 0 means the account only if it was ticked; with the car alone, 0 is the car.
    return v.chybejici == 0 && p.ucet ? Kontrola::ChybiUcet : Kontrola::ChybiAuto;
}

QString varovani(Kontrola k, Spoje::Operace operace)
{
    if (k == Kontrola::Vse)
        return {};
    const QString text = k == Kontrola::ChybiUcet ? kUcetChybi : kAutoChybi;
    switch (operace) {
    case Spoje::Operace::Pridani:
        return text + u'\n' + kUlozenBezPropojeni;
    case Spoje::Operace::Editace:
        return text + u'\n' + kZmenyNeulozeny;
    case Spoje::Operace::Smazani:
        break;
    }
    return text + u'\n' + kNeodstranen;
}

Kniha::Popis kniha()
{
    // The balance, the filtered sum, the statistics and the chart overview all use this
    // description, so a change here reaches each of them.
    Kniha::Popis k;
    k.sada = QStringLiteral("P1");
    return k;
}

std::optional<QString> hotovost(TDataModule1& data, DataError* error)
{
    return Kniha::zustatek(data, kniha(), {}, {}, error);
}

std::optional<QString> soucetVyberu(TDataModule1& data, const Filter& filtr, DataError* error)
{
    return Kniha::zustatek(data, kniha(), filtr, {}, error);
}

namespace {

Kriterium::Porovnani castka(const Kriteria& k)
{
    return {k.podleCastky, k.op, k.castka};
}

} // namespace

bool lzeVybrat(const Kriteria& k)
{
    if (!k.podleData && !k.podleCastky && !k.podleTextu && !k.podleOsoby)
        return false;
    if (!Kriterium::vyplneno(k))
        return false;
    // Asked even when the amount is not ticked; the tick travels inside the comparison as its
    // first value.
    if (!Kriterium::jeUplne(castka(k)))
        return false;
    if (k.podleTextu && k.text.isEmpty())
        return false;
    if (k.podleOsoby && k.osoba.isEmpty())
        return false;
    return true;
}

std::optional<VyberPenezenky> sestavVyber(const Kriteria& k, QString* chyba)
{
    // Leaves *chyba untouched, unlike the refusals below, so a caller that shows the message
    // should clear it first.
    if (!lzeVybrat(k))
        return std::nullopt;
    auto odmitni = [chyba](const QString& text) -> std::optional<VyberPenezenky> {
        if (chyba)
            *chyba = text;
        return std::nullopt;
    };
    const QString bez = QStringLiteral("bez výběru");
    QList<Filter> casti;
    VyberPenezenky v;
    // Four places are filled in advance, so each ticked criterion can overwrite its own by index
    // and an unticked one keeps its line.
    v.popis = {bez, bez, bez, bez};
    if (k.podleData) {
        QString proc;
        const std::optional<Filter> f = Kriterium::filtr(k, "DATUM", &proc);
        if (!f)
            return odmitni(proc);
        casti << *f;
        v.popis[0] = Kriterium::popisVyberu(k);
    }
    if (k.podleCastky) {
        const Kriterium::Porovnani p = castka(k);
        const std::optional<Filter> f = Kriterium::filtr(p, "CASTKA");
        if (!f)
            return odmitni(QStringLiteral("Částka „%1“ není číslo.").arg(k.castka.trimmed()));
        casti << *f;
        v.popis[1] = Kriterium::popis(p, QStringLiteral("Kč"));
    }
    if (k.podleTextu) {
        casti << Filter::equal("POPIS", k.text);
        v.popis[2] = k.text;
    }
    if (k.podleOsoby) {
        casti << Filter::equal("OSOBA", k.osoba);
        v.popis[3] = k.osoba;
    }
    // The list is never empty here, because lzeVybrat() has required at least one tick.
    v.filtr = Filter::all(casti);
    return v;
}

namespace {

// The distinct non-empty values of one field in the order of that field,
// each once. Equal to reading the table in that order and skipping repeats,
// but the distinct values are found first and only they are sorted: a
// hundred thousand entries hold a few hundred descriptions, and sorting
// every entry by Czech collation took longer than the dialog may.
QStringList serazene(const DbfField& f, const RuzneHodnoty& videne)
{
    QStringList out;
    if (f.type == 'N' || f.type == 'F') {
        // Amounts are told apart by value, so "100.00" and "100" are one.
        std::vector<qint64> castky;
        castky.reserve(size_t(videne.size()));
        for (qsizetype i = 0; i < videne.size(); ++i)
            if (const std::optional<Castka> c = DbfTable::parseCastka(videne.hodnota(i), f.length))
                castky.push_back(c->desetitisiciny());
        // Sorted as integers, so 9.50 comes before 100.00, which text order would reverse.
        // std::unique() drops only neighbouring repeats and therefore needs the sort first.
        std::sort(castky.begin(), castky.end());
        castky.erase(std::unique(castky.begin(), castky.end()), castky.end());
        out.reserve(qsizetype(castky.size()));
        for (qint64 c : castky)
            out << Castka::zDesetitisicin(c).text();
        return out;
    }
    QStringList texty;
    for (qsizetype i = 0; i < videne.size(); ++i) {
        const QString text = DbfTable::fieldText(f, videne.hodnota(i));
        if (!text.isEmpty())
            texty << text;
    }
    // Each text's sort key once, not the collation at every comparison.
    const QCollator& c = czechCollator();
    std::vector<QCollatorSortKey> klice;
    klice.reserve(size_t(texty.size()));
    for (const QString& t : texty)
        klice.push_back(c.sortKey(t));
    // Positions are sorted instead of the texts, so that each text keeps its index in common with
    // its key. For "b", "a" the order starts as 0, 1 and ends as 1, 0.
    std::vector<qsizetype> poradi(size_t(texty.size()));
    std::iota(poradi.begin(), poradi.end(), 0);
    std::sort(poradi.begin(), poradi.end(), [&](qsizetype a, qsizetype b) {
        const int r = klice[size_t(a)].compare(klice[size_t(b)]);
        return r != 0 ? r < 0 : texty[a] < texty[b]; // a fixed order for texts the collation holds equal
    });
    out.reserve(texty.size());
    // Compares the exact text, so two spellings the collation holds equal both stay. Identical
    // texts are neighbours thanks to the tie-break above.
    for (qsizetype i : poradi)
        if (out.isEmpty() || out.constLast() != texty[i])
            out << texty[i];
    return out;
}

// The lists of several fields from one pass over the table in chunks; each
// is kept with the table until the table changes, so a filter dialog opened
// again finds them ready.
std::optional<QList<QStringList>> ruzne(const Dataset& p1, const QList<const char*>& jmena, DataError* error)
{
    // The dataset must be open by now; both callers open it first and close it afterwards.
    const DbfTable& t = *p1.table();
    QList<int> pole;
    QList<QByteArray> klice;
    QList<QStringList> out;
    bool vse = true;
    for (const char* jmeno : jmena) {
        const int i = t.fieldIndex(jmeno);
        if (i < 0) {
            fail(error, DataError::BadField,
                 QStringLiteral("„%1“: pole %2 v tabulce není.").arg(t.fileName(), QLatin1String(jmeno)));
            return std::nullopt;
        }
        pole << i;
        // The zero bytes keep the field name apart from the filter's key. With the filter in the
        // key, a list gathered under one filter is not handed out under another.
        klice << QByteArrayLiteral("penezenka-ruzne\0") + jmeno + '\0' + p1.filter().klic();
        const auto kept = std::static_pointer_cast<const QStringList>(t.vysledek(klice.constLast()));
        // An empty list holds the place of a missing one, so that out, pole and klice keep the
        // same indexes.
        out << (kept ? *kept : QStringList());
        vse = vse && kept;
    }
    // One missing list means a pass for all the fields asked for. If seznamPopisu() has stored
    // POPIS alone, seznamyVyberu() still gathers the three together and stores POPIS again.
    if (vse)
        return out;
    const Filter::Compiled filtr = p1.filter().compile(t);
    const std::vector<RuzneHodnoty> videne =
        sberRuznych(t, std::vector<int>(pole.cbegin(), pole.cend()), [&](const char* rec) {
            return filtr.isEmpty() || filtr.passesRecord(t, rec);
        });
    for (qsizetype j = 0; j < pole.size(); ++j) {
        out[j] = serazene(t.fields()[pole[j]], videne[size_t(j)]);
        t.ulozVysledek(klice[j], std::make_shared<const QStringList>(out[j]));
    }
    return out;
}

} // namespace

std::optional<Seznamy> seznamyVyberu(Dataset& p1, DataError* error)
{
    if (!p1.open(error))
        return std::nullopt;
    const std::optional<QList<QStringList>> seznamy = ruzne(p1, {"CASTKA", "POPIS", "OSOBA"}, error);
    // Closed before the result is checked, so a failed pass does not leave the table open.
    p1.close();
    if (!seznamy)
        return std::nullopt;
    Seznamy s;
    // The indexes follow the order of the field names passed to ruzne() above; change both
    // together.
    s.castky = (*seznamy)[0];
    s.popisy = (*seznamy)[1];
    s.osoby = (*seznamy)[2];
    return s;
}

QStringList seznamPopisu(Dataset& p1, DataError* error)
{
    if (!p1.open(error))
        return {};
    const std::optional<QList<QStringList>> out = ruzne(p1, {"POPIS"}, error);
    p1.close();
    // A failure and a wallet without descriptions both give an empty list; only *error can tell
    // them apart.
    return out ? out->constFirst() : QStringList();
}

std::optional<Statistika> mesicni(TDataModule1& data, int mesic, int rok, DataError* error)
{
    return Kniha::mesicni(data, kniha(), mesic, rok, error);
}

std::optional<Statistika> rocni(TDataModule1& data, int rok, DataError* error)
{
    return Kniha::rocni(data, kniha(), rok, error);
}

std::optional<Graf::Prehled> prehled(TDataModule1& data, int rok, DataError* error)
{
    const std::optional<Kniha::Prehled> p = Kniha::prehled(data, kniha(), rok, error);
    // A failed reading ends here with *error left to Kniha::prehled(), so the chart is built only
    // from a complete overview.
    if (!p)
        return std::nullopt;
    return Graf::zKnihy(*p, QStringLiteral("Peněženka"), true);
}

} // namespace Penezenka
