/*
 * Simulates a household day by day and writes it as DBF tables and an ini file into an application
 * folder. Each table grows in memory as raw record bytes, while account balances, cash, odometers
 * and meter states run beside it and feed the next events. All random draws come from one seeded
 * generator, so an added, removed or moved draw changes those after it. A payment that touches two
 * tables is booked in both in the same step. The folder check and installation come first, then
 * the simulation, then the tables, and the settings last.
 */
#include "Domacnost.h"

#include "Castka.h"
#include "Cp1250.h"
#include "DbfTable.h"
#include "Katalog.h"
#include "Nastaveni.h"
#include "UctyData.h"
#include "PenezenkaData.h"
#include "AutaData.h"
#include "Cile.h"
#include "EnergieData.h"
#include "RodinaData.h"
#include "ZarukyData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <random>

namespace Domacnost {

namespace {

// One table's bytes built in memory and written once: a household of a
// million entries is made in seconds, whatever the table layer does per post.
class Zapis
{
public:
    explicit Zapis(const QList<DbfFieldDef>& defs) : m_bajty(DbfTable::emptyTableBytes(defs))
    {
        // Offsets count from the first field, and the extra byte in m_delka is the flag at the
        // start of each DBF record, which is why the writers add 1. Fields of 8, 30 and 10 bytes
        // get offsets 0, 8 and 38 and a record of 49 bytes.
        int offset = 0;
        for (const auto& d : defs) {
            DbfField f;
            f.name = d.name;
            f.type = d.type;
            f.length = d.length;
            f.decimals = d.decimals;
            f.offset = offset;
            offset += d.length;
            m_pole.append(f);
        }
        m_delka = offset + 1;
        m_bajty.chop(1); // the end mark goes after the records
    }

    // Appends one record of spaces: a space in the flag byte marks it as live, and a field not
    // filled afterwards stays blank. It has to come before text, datum and castka, which write
    // into the last record.
    void novy()
    {
        m_bajty.append(m_delka, ' ');
        ++m_pocet;
    }
    void text(const char* pole, const QString& v)
    {
        // Text longer than the field is cut; shorter text keeps the spaces that novy put there.
        // Cp1250 takes one byte per character, so the field length in bytes serves as a length in
        // characters too.
        const DbfField& f = najdi(pole);
        Cp1250::encodeInto(v.left(f.length), zaznam() + 1 + f.offset, std::min<qsizetype>(v.size(), f.length));
    }
    void datum(const char* pole, const QDate& d)
    {
        const DbfField& f = najdi(pole);
        DbfTable::formatDate(d, f, zaznam() + 1 + f.offset);
    }
    void castka(const char* pole, Castka c)
    {
        const DbfField& f = najdi(pole);
        if (!DbfTable::formatCastka(c, f, zaznam() + 1 + f.offset))
            qFatal("%s: %s does not fit", pole, qPrintable(c.text()));
    }
    qint64 pocet() const { return m_pocet; }

    // Finishes a copy, so m_bajty itself gets no end mark. error may be null, bajtu may not, and
    // bajtu grows only after a successful write.
    bool uloz(const QString& cesta, qint64* bajtu, DataError* error)
    {
        QByteArray b = m_bajty;
        const quint32 n = quint32(m_pocet);
        // The record count stands in header bytes 4 to 7, lowest byte first: 300 becomes 2C 01 00
        // 00.
        for (int i = 0; i < 4; ++i)
            b[4 + i] = char((n >> (8 * i)) & 0xff);
        b.append(char(0x1A));
        QFile::remove(cesta); // the empty table the installation made
        QFile f(cesta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(b) != b.size() || !f.flush()) {
            if (error)
                *error = DataError::make(DataError::WriteFailed,
                                   QStringLiteral("„%1“: nelze zapsat (%2).").arg(cesta, f.errorString()));
            return false;
        }
        *bajtu += b.size();
        return true;
    }

private:
    char* zaznam() { return m_bajty.data() + m_bajty.size() - m_delka; }
    const DbfField& najdi(const char* pole) const
    {
        for (const auto& f : m_pole)
            if (f.name == pole)
                return f;
        qFatal("no field %s", pole);
    }

    QList<DbfField> m_pole;
    QByteArray m_bajty;
    int m_delka = 1;
    qint64 m_pocet = 0;
};

// Castka counts ten-thousandths, so a haléř is 100 of them: 12345 haléře, or 123.45 crowns, become
// 1234500. Kilometres and litres go through here too, as hundredths.
Castka halere(qint64 h)
{
    return Castka::zDesetitisicin(h * 100);
}

struct Clen
{
    const char* jmeno;
    const char* pohlavi;
    QDate narozen;
    const char* svatek;
    const char* op;
    const char* ridicak;
};

// Order and number matter: the first two drive the cars, the first also makes the cash
// withdrawals, and the wallet draws a person by index 0 to 3. The strings are UTF-8 and are
// converted at use.
const Clen kClenove[] = {
    {"Petr Dvořák", "muž", QDate(1975, 3, 14), "29.6.", "203456781", "EF 123456"},
    {"Jana Dvořáková", "žena", QDate(1978, 11, 2), "24.6.", "204567812", "EF 234567"},
    {"Tereza Dvořáková", "žena", QDate(2004, 6, 21), "15.10.", "", ""},
    {"Jakub Dvořák", "muž", QDate(2008, 1, 29), "25.7.", "", ""},
};

struct Polozka
{
    const char* popis;
    int od; // haléře
    int doHaleru;
};

const Polozka kVydajePenezenky[] = {
    {"Potraviny", 4000, 90000},  {"Pekárna", 1500, 12000},      {"Oběd", 9000, 22000},
    {"Drogerie", 3000, 60000},   {"Lékárna", 2000, 80000},      {"Noviny a časopisy", 1500, 9000},
    {"Jízdenka MHD", 2000, 4000}, {"Parkovné", 2000, 12000},    {"Kino", 12000, 45000},
    {"Kadeřnictví", 25000, 90000}, {"Trafika", 2000, 15000},    {"Kapesné", 10000, 50000},
    {"Zmrzlina", 2500, 9000},    {"Květiny", 9000, 45000},      {"Trh - zelenina a ovoce", 4000, 30000},
};

const Polozka kPlatbyKartou[] = {
    {"Platba kartou - Albert", 10000, 250000},   {"Platba kartou - Lidl", 10000, 300000},
    {"Platba kartou - Kaufland", 15000, 350000}, {"Platba kartou - dm drogerie", 5000, 120000},
    {"Platba kartou - Alza.cz", 30000, 1500000}, {"Platba kartou - IKEA", 20000, 900000},
    {"Platba kartou - lékárna", 5000, 90000},    {"Platba kartou - restaurace", 25000, 180000},
    {"Platba kartou - Rohlík.cz", 40000, 250000}, {"Platba kartou - Decathlon", 30000, 400000},
};

const char* const kPoznamky[] = {
    "",
    "",
    "",
    "",
    "nákup na víkend",
    "na chatu",
    "dárek k narozeninám pro babičku, zabalit a poslat poštou do Olomouce",
    "účtenka ve složce Domácnost",
    "sleva 20 % na věrnostní kartu",
    "vráceno za reklamované zboží, peníze přišly po třech týdnech a po dvou urgencích na zákaznické lince",
};

const char* const kSpotrebice[] = {
    "Pračka Whirlpool FWSG 61053", "Lednice Bosch KGN36VL", "Mobilní telefon Samsung Galaxy",
    "Notebook Lenovo ThinkPad",     "Vysavač Electrolux",   "Televize LG 55\"",
    "Mikrovlnná trouba Sharp",      "Fén Philips",          "Kávovar DeLonghi",
    "Myčka nádobí Beko",            "Rychlovarná konvice",  "Jízdní kolo Author",
    "Tiskárna HP LaserJet",         "Sluchátka Sony",       "Digitální fotoaparát Canon",
};

const char* const kCesty[] = {
    "Cesta do práce", "Nákup", "Chata Jizerky", "Návštěva rodičů - Olomouc", "Výlet Krkonoše",
    "Školní akce",    "Úřad",  "Dovolená Chorvatsko", "Servis", "Lékař",
};

const QString kUcetHlavni = QStringLiteral("19-2000145399/0800");
const QString kUcetDruhy = QStringLiteral("2400123456/2010");
const QString kAuto1 = QStringLiteral("1A2 3456");
const QString kAuto2 = QStringLiteral("5AB 7890");

class Generator
{
public:
    explicit Generator(quint32 semeno) : m_rng(semeno) {}

    int mezi(int od, int doVcetne) { return std::uniform_int_distribution<int>(od, doVcetne)(m_rng); }
    bool sance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_rng) < p; }
    // How many events today at a mean rate per day.
    int kolik(double naDen)
    {
        // The whole part is certain and the fraction is the chance of one more: 4.9 gives 4
        // events, or 5 on about nine days in ten, and 0.41 gives none or one.
        int n = int(naDen);
        if (sance(naDen - n))
            ++n;
        return n;
    }
    template<typename T, size_t N>
    const T& jeden(const T (&pole)[N])
    {
        return pole[size_t(mezi(0, int(N) - 1))];
    }

private:
    std::mt19937 m_rng;
};

struct Ucet
{
    Zapis tabulka{Cile::poleUctu()};
    qint64 zustatek = 0; // haléře
};

// pocatek keeps the first odometer state for the settings while tachometr grows with the trips.
// odTankovani is the distance since the last refuelling, in km.
struct Auto
{
    QString spz;
    Zapis kniha{Cile::poleKnihyJizd()};
    QDate od;
    qint64 tachometr = 0; // whole km
    qint64 odTankovani = 0;
    qint64 pocatek = 0;
};

void pohyb(Ucet& u, const QDate& d, const QString& popis, qint64 h)
{
    u.tabulka.novy();
    u.tabulka.datum("DATUM", d);
    u.tabulka.text("POPIS", popis);
    u.tabulka.castka("CASTKA", halere(h));
    u.zustatek += h;
}

// Writes the row only: hotovost belongs to the caller, who must change it by the same h.
void zaznamPenezenky(Zapis& p, const QDate& d, const QString& popis, qint64 h, const QString& osoba,
                     const QString& poznamka)
{
    p.novy();
    p.datum("DATUM", d);
    p.text("POPIS", popis);
    p.castka("CASTKA", halere(h));
    p.text("OSOBA", osoba);
    p.text("POZNAMKA", poznamka);
}

} // namespace

bool vytvor(const QString& slozka, const Volby& volby, Souhrn* souhrn, DataError* error)
{
    const QDir dir(slozka);
    if (QFileInfo::exists(Katalog::slozkaDat(slozka)) || dir.exists(QStringLiteral("KV2004.ini"))) {
        if (error)
            *error = DataError::make(DataError::Exists,
                               QStringLiteral("Složka „%1“ už obsahuje data programu; nic nebylo zapsáno.").arg(slozka));
        return false;
    }
    if (!QDir().mkpath(slozka) || !Katalog::zalozInstalaci(slozka, error))
        return false;

    const QString data = Katalog::slozkaDat(slozka);
    const QDate posledni = volby.posledniDen.isValid() ? volby.posledniDen : QDate::currentDate();
    // The last year counts as a whole one even if it is cut short: with 20 years and a last day in
    // June 2024, the first day is 1 January 2005.
    const QDate prvni(posledni.year() - volby.roky + 1, 1, 1);
    const double m = volby.meritko;
    Generator g(volby.semeno);
    Souhrn s;

    // Members.
    Zapis rodina(Rodina::pole());
    for (const Clen& c : kClenove) {
        rodina.novy();
        rodina.text("OSOBA", QString::fromUtf8(c.jmeno));
        rodina.text("POHLAVI", QString::fromUtf8(c.pohlavi));
        rodina.datum("NAROZENINY", c.narozen);
        rodina.text("SVATEK", QString::fromUtf8(c.svatek));
        rodina.text("OP", QString::fromUtf8(c.op));
        rodina.text("RIDICAK", QString::fromUtf8(c.ridicak));
        rodina.text("DEN", QString::number(c.narozen.day()));
        rodina.text("MESIC", QString::number(c.narozen.month()));
    }

    Zapis ucty(Cile::poleUcty());
    ucty.novy();
    ucty.text("CISLO", kUcetHlavni);
    ucty.text("BANKA", QStringLiteral("Česká spořitelna, a.s."));
    ucty.text("MAJITEL", QStringLiteral("Petr Dvořák"));
    ucty.novy();
    ucty.text("CISLO", kUcetDruhy);
    ucty.text("BANKA", QStringLiteral("Fio banka, a.s."));
    ucty.text("MAJITEL", QStringLiteral("Jana Dvořáková"));
    Ucet hlavni, druhy;

    Zapis auta(Cile::poleAut());
    Auto a1, a2;
    a1.spz = kAuto1;
    a1.od = prvni;
    a1.tachometr = a1.pocatek = 45000;
    a2.spz = kAuto2;
    // The second car arrives two fifths of the way through: in a span of 1000 days, on day 400.
    a2.od = prvni.addDays(qint64(prvni.daysTo(posledni)) * 2 / 5);
    a2.tachometr = a2.pocatek = 12;
    auta.novy();
    auta.text("SPZ", a1.spz);
    auta.text("DRUH", QStringLiteral("Škoda Octavia Combi"));
    auta.novy();
    auta.text("SPZ", a2.spz);
    auta.text("DRUH", QStringLiteral("Ford Focus"));

    Zapis penezenka(Penezenka::pole());
    Zapis zaruky(Zaruky::pole());
    Zapis energie(Energie::pole());
    qint64 hotovost = 0;
    const QString ridici[] = {QString::fromUtf8(kClenove[0].jmeno), QString::fromUtf8(kClenove[1].jmeno)};
    struct Druh
    {
        const char* nazev;
        double stav;
        double naDen;
        int cenaDesetitisicin;
    };
    Druh energieDruhy[] = {{"Elektřina", 15230, 9.5, 45678}, {"Plyn", 8120, 4.2, 14250}, {"Voda", 512, 0.35, 982300}};

    // Going day by day puts the rows of each table in date order and lets a payment depend on what
    // earlier days left.
    for (QDate d = prvni; d <= posledni; d = d.addDays(1)) {
        const int rok = d.year() - prvni.year();

        // Salaries, rent and the regular payments of the main account.
        if (d.day() == 10) {
            // In the first year 52,000 to 55,000 crowns, and 1,200 more with each year; the 10th
            // lies before the 15th, so a month's pay is in before its bills.
            pohyb(hlavni, d, QStringLiteral("Mzda - Petr"), 5200000 + rok * 120000 + g.mezi(0, 300000));
            pohyb(druhy, d, QStringLiteral("Mzda - Jana"), 4100000 + rok * 100000 + g.mezi(0, 200000));
        }
        if (d.day() == 15) {
            pohyb(hlavni, d, QStringLiteral("Nájem"), -(1150000 + rok * 25000));
            pohyb(hlavni, d, QStringLiteral("Elektřina - záloha"), -(150000 + rok * 5000));
            pohyb(hlavni, d, QStringLiteral("Plyn - záloha"), -(120000 + rok * 4000));
            pohyb(druhy, d, QStringLiteral("Internet"), -59900);
            pohyb(druhy, d, QStringLiteral("Mobilní telefony"), -(89000 + g.mezi(0, 20000)));
            pohyb(druhy, d, QStringLiteral("Spoření"), -500000);
        }
        for (int i = g.kolik(4.9 * m); i > 0; --i) {
            const Polozka& p = g.jeden(kPlatbyKartou);
            // A larger scale makes more payments but smaller ones, so yearly spending stays about
            // the same; below 1 the amounts are not raised. A drawn 120000 haléře gives 10000 at
            // scale 1 and 1000 at scale 10.
            const qint64 h = g.mezi(p.od, p.doHaleru) / 12 / std::max(1.0, m);
            // A payment is dropped, not put off, unless more than 5,000 crowns would stay on the
            // account.
            if (hlavni.zustatek > h + 500000)
                pohyb(hlavni, d, QString::fromUtf8(p.popis), -h);
        }
        for (int i = g.kolik(2.9 * m); i > 0; --i) {
            const Polozka& p = g.jeden(kPlatbyKartou);
            const qint64 h = g.mezi(p.od, p.doHaleru) / 12 / std::max(1.0, m);
            if (druhy.zustatek > h + 200000)
                pohyb(druhy, d, QString::fromUtf8(p.popis), -h);
        }

        // Wallet spending; a cash withdrawal (mirrored) when cash runs low.
        for (int i = g.kolik(12.4 * m); i > 0; --i) {
            const Polozka& p = g.jeden(kVydajePenezenky);
            const qint64 h = g.mezi(p.od, p.doHaleru) / 4 / std::max(1.0, m);
            // Cash is topped up when less than 300 crowns would be left after the spending, so the
            // withdrawal row stands before the row that needed it.
            if (hotovost < h + 30000) {
                // The main account pays while it has over 20,000 crowns, and also when the second
                // has under 8,000. With 15,000 and 10,000 the second pays, with 15,000 and 5,000
                // the main one.
                Ucet& u = hlavni.zustatek > 2000000 || druhy.zustatek < 800000 ? hlavni : druhy;
                const QString& cislo = &u == &hlavni ? kUcetHlavni : kUcetDruhy;
                const qint64 vyber = qint64(g.mezi(2, 8)) * 100000;
                // Same day, same amount, opposite sign; the wallet row names the account by
                // number, so cislo has to belong to u.
                pohyb(u, d, QStringLiteral("Výběr z bankomatu"), -vyber);
                zaznamPenezenky(penezenka, d, QStringLiteral("Vklad z účtu č. ") + cislo, vyber, ridici[0], {});
                hotovost += vyber;
            }
            zaznamPenezenky(penezenka, d, QString::fromUtf8(p.popis), -h,
                            QString::fromUtf8(kClenove[g.mezi(0, 3)].jmeno),
                            QString::fromUtf8(g.jeden(kPoznamky)));
            hotovost -= h;
        }
        if (g.sance(0.02 * m)) {
            const qint64 h = g.mezi(20000, 300000);
            zaznamPenezenky(penezenka, d, QStringLiteral("Prodej - bazar"), h, ridici[1],
                            QStringLiteral("starý nábytek a dětské oblečení"));
            hotovost += h;
        }

        // Both cars: trips, refuelling paid from the wallet or the main
        // account, and their other costs.
        for (Auto* a : {&a1, &a2}) {
            if (d < a->od)
                continue;
            for (int i = g.kolik(1.37 * m); i > 0; --i) {
                Zapis& k = a->kniha;
                // The first row only records the starting state: KM holds the whole odometer value
                // and tachometr does not move. The KM column therefore adds up to the last
                // TACHOMETR, for example 45000 + 30 = 45030.
                const bool prvniZaznam = k.pocet() == 0;
                const qint64 ujeto = prvniZaznam ? a->tachometr : g.mezi(4, g.sance(0.05) ? 450 : 60);
                if (!prvniZaznam)
                    a->tachometr += ujeto;
                a->odTankovani += prvniZaznam ? 0 : ujeto;
                const QString ridic = ridici[g.mezi(0, 1)];
                k.novy();
                k.text("OSOBA", ridic);
                k.datum("DATUM", d);
                k.datum("DATUM_DO", d);
                // The end is in the next hour with its own minutes, so a trip takes 1 to 119
                // minutes and ends by 20:59, never past midnight; 08:59 to 09:00 is the shortest
                // kind.
                const int hodina = g.mezi(6, 19);
                k.text("CAS", QStringLiteral("%1:%2").arg(hodina, 2, 10, QChar('0')).arg(g.mezi(0, 59), 2, 10, QChar('0')));
                k.text("CAS_DO", QStringLiteral("%1:%2").arg(hodina + 1, 2, 10, QChar('0')).arg(g.mezi(0, 59), 2, 10, QChar('0')));
                k.text("POPIS", prvniZaznam ? QStringLiteral("Počáteční stav") : QString::fromUtf8(g.jeden(kCesty)));
                k.castka("TACHOMETR", halere(a->tachometr * 100));
                k.castka("KM", halere(ujeto * 100));
                qint64 castka = 0;
                if (a->odTankovani > 550) {
                    // 600 km with a drawn 65 give 3900, or 39.00 litres, which is 6.5 litres per
                    // 100 km. The price divides by 100 because litres are in hundredths: at 2650
                    // haléře per litre it is 103350 haléře.
                    const qint64 litry = a->odTankovani * g.mezi(58, 72) / 10; // hundredths of a litre
                    const qint64 cenaLitru = 2650 + rok * 60 + g.mezi(-150, 150); // haléře
                    const qint64 cena = litry * cenaLitru / 100;
                    k.castka("TANKOVANI", halere(litry));
                    k.castka("CENA", halere(cena));
                    castka += cena;
                    a->odTankovani = 0;
                }
                // Can fall on the same trip as a refuelling; castka then holds both, and one
                // payment covers them.
                if (g.sance(0.03)) {
                    static const Polozka kNaklady[] = {{"Mytí", 15000, 35000},
                                                       {"Servis", 250000, 1200000},
                                                       {"Dálniční známka", 150000, 230000},
                                                       {"Pneumatiky", 800000, 1600000},
                                                       {"STK", 120000, 180000}};
                    const Polozka& p = g.jeden(kNaklady);
                    const qint64 h = g.mezi(p.od, p.doHaleru);
                    k.text("OSTATNI", QString::fromUtf8(p.popis));
                    k.castka("OSTATNI_C", halere(h));
                    castka += h;
                }
                // One mirrored row, from the main account in about six cases of ten and otherwise
                // from the wallet under the driver's name. The text carries the number plate, the
                // same in either table.
                if (castka > 0) {
                    const QString popis = QStringLiteral("Automobil - ") + a->spz;
                    if (g.sance(0.6))
                        pohyb(hlavni, d, popis, -castka);
                    else {
                        zaznamPenezenky(penezenka, d, popis, -castka, ridic, {});
                        hotovost -= castka;
                    }
                }
            }
        }

        for (int i = g.kolik(0.41 * m); i > 0; --i) {
            const qint64 cena = qint64(g.mezi(300, 45000)) * 100;
            zaruky.novy();
            zaruky.datum("DATUM", d);
            zaruky.datum("ZARUKA", d.addMonths(g.sance(0.7) ? 24 : 36));
            zaruky.text("NAZEV", QString::fromUtf8(g.jeden(kSpotrebice)));
            zaruky.castka("CENA", halere(cena));
            zaruky.text("ULOZENI", g.sance(0.5) ? QStringLiteral("Šanon Záruky v obýváku")
                                                 : QStringLiteral("Krabice od spotřebiče ve sklepě"));
            if (g.sance(0.1)) {
                zaruky.text("OP1N", QStringLiteral("Reklamace uznána, vyměněn vadný díl"));
                zaruky.castka("OPAC", halere(0));
            }
        }

        for (Druh& dr : energieDruhy) {
            // The meter runs every day, read or not, so a reading includes the days since the last
            // one. The factor lies between 0.7 and 1.3: at 9.5 a day the state grows by 6.65 to
            // 12.35.
            dr.stav += dr.naDen * (0.7 + 0.6 * g.mezi(0, 100) / 100.0);
            if (g.sance(0.41 * m)) {
                energie.novy();
                energie.text("ENERGIE", QString::fromUtf8(dr.nazev));
                // Meter states to the thousandth, as the meters show them.
                energie.castka("SPOTREBA", Castka::zDesetitisicin(qint64(dr.stav * 1000) * 10));
                energie.datum("DATUM", d);
                energie.castka("CENA", Castka::zDesetitisicin(dr.cenaDesetitisicin));
                energie.castka("PEVNA", halere(d.day() == 1 ? 14500 : 0));
                energie.castka("ZALOHA", halere(d.day() == 1 ? 150000 : 0));
            }
        }
    }

    const auto uloz = [&](Zapis& z, const QString& soubor) {
        return z.uloz(QDir(data).filePath(soubor), &s.bajtu, error);
    };
    if (!uloz(rodina, Rodina::kSoubor) || !uloz(ucty, Cile::kUcty) || !uloz(auta, Cile::kAuta) ||
        !uloz(penezenka, Penezenka::kSoubor) || !uloz(zaruky, Zaruky::kSoubor) || !uloz(energie, Energie::kSoubor))
        return false;
    const std::pair<Ucet*, QString> ucetniTabulky[] = {{&hlavni, kUcetHlavni}, {&druhy, kUcetDruhy}};
    for (const auto& [u, cislo] : ucetniTabulky) {
        // The file name is derived from the account number, not fixed, and getting it can fail as
        // well; the number must be the one in the accounts table.
        const auto soubor = Cile::tabulkaUctu(cislo, error);
        if (!soubor || !uloz(u->tabulka, *soubor))
            return false;
        s.pohyby += u->tabulka.pocet();
    }
    for (Auto* a : {&a1, &a2}) {
        const auto soubor = Cile::tabulkaAuta(a->spz, error);
        if (!soubor || !uloz(a->kniha, *soubor))
            return false;
        s.knihaJizd += a->kniha.pocet();
    }

    // The settings have to point at the new folder before the first value is set. They come after
    // the tables, so none of these values is written when a table fails.
    Nastaveni::useFile(dir.filePath(QStringLiteral("KV2004.ini")));
    if (!Nastaveni::nastav(Ucty::kDefault, kUcetHlavni, error) || !Nastaveni::nastav(Auta::kDefault, kAuto1, error) ||
        !Nastaveni::nastav(Penezenka::kPosledniUcet, kUcetHlavni, error) ||
        !Nastaveni::nastav(Auta::kPosledniUcet, kUcetHlavni, error) ||
        !Nastaveni::zapisText(QStringLiteral("Automobil"), a1.spz, QString::number(a1.pocatek), error) ||
        !Nastaveni::zapisText(QStringLiteral("Automobil"), a2.spz, QString::number(a2.pocatek), error))
        return false;

    s.penezenka = penezenka.pocet();
    s.zaruky = zaruky.pocet();
    s.odecty = energie.pocet();
    // Filled in only here, so after a failure the caller's summary is as it was; null is accepted.
    if (souhrn)
        *souhrn = s;
    return true;
}

} // namespace Domacnost
