#include "AutaSestava.h"

#include "AutaLogika.h"
#include "Dataset.h"
#include "Formaty.h"
#include "Katalog.h"
#include "Rozvrh.h"
#include "TDataModule1.h"

namespace Auta {

namespace {
using Sestava::Pismo;

constexpr Qt::Alignment kVpravo = Qt::AlignRight | Qt::AlignVCenter;
constexpr double kMezera = 1.5; // between two packed items (mm)

struct Titulek
{
    double x, sirka;
    QString text;
    Qt::Alignment zarovnani = Qt::AlignLeft | Qt::AlignVCenter;
};

// Page header and footer common to the three reports.
Sestava::Rozvrh rozvrh(const QString& nazev, const QList<Titulek>& titulky, const QString& radekAuta, const QDate& dnes,
                       Sestava::Metriky& m)
{
    const double radek = m.vyskaRadku(Pismo::Normalni);
    const double tucny = m.vyskaRadku(Pismo::Tucne);
    const double velky = m.vyskaRadku(Pismo::Velke);
    const double w = Sestava::kSirka;
    Sestava::Pruh z;
    double y = 0;
    z.text(0, y, w, velky, nazev, Pismo::Velke);
    y += velky;
    z.text(0, y, w, radek, QStringLiteral("(Kvelbor 2004 - Automobil)"));
    y += radek;
    z.text(0, y, w / 2, radek, QStringLiteral("Aktuální stav ze dne : ") + kratkeDatum(dnes));
    z.text(w / 2, y, w / 2, radek, radekAuta, Pismo::Normalni, kVpravo);
    y += radek + 1;
    for (const Titulek& t : titulky)
        z.text(t.x, y, t.sirka, tucny, t.text, Pismo::Tucne, t.zarovnani);
    y += tucny + 0.5;
    z.cara(0, y, w, y);
    z.vyska = y + 1.5;

    Sestava::Rozvrh r;
    r.setZahlavi(z);
    r.setPaticka(
        [radek, w](int strana) {
            Sestava::Pruh p;
            p.vyska = radek + 2;
            p.text(0, 2, w / 2, radek, QStringLiteral("Stránka číslo : ") + QString::number(strana));
            p.text(w / 2, 2, w / 2, radek, QStringLiteral("Orvanta"), Pismo::Normalni, kVpravo);
            return p;
        },
        radek + 2);
    return r;
}

// Items packed from the left, each at its own width.
class Radek
{
public:
    Radek(Sestava::Pruh& pruh, Sestava::Metriky& m, double y, double x = 0) : m_pruh(pruh), m_m(m), m_y(y), m_x(x) {}
    void pridej(const QString& text)
    {
        const double s = text.isEmpty() ? 0 : m_m.sirka(text);
        if (!text.isEmpty())
            m_pruh.text(m_x, m_y, s + 0.5, m_m.vyskaRadku(Pismo::Normalni), text);
        m_x += s + kMezera;
    }

private:
    Sestava::Pruh& m_pruh;
    Sestava::Metriky& m_m;
    double m_y, m_x;
};

bool prazdne(const QString& s)
{
    return s.trimmed().isEmpty();
}

} // namespace

std::optional<QList<ZaznamSestavy>> nactiSestavu(const QString& slozkaDat, const QString& spz,
                                                 const Kriterium::Obdobi& obdobi, DataError* error)
{
    const std::optional<QString> soubor = souborKnihy(spz, error);
    if (!soubor)
        return std::nullopt;
    Dataset d(QStringLiteral("AutaSestava"), *soubor);
    d.setFolder(slozkaDat);
    d.setLayout(Katalog::poleKnihyJizd());
    if (!d.setOrder(QStringLiteral("DATUM"), error) || !d.setFilter(Kriterium::filtr(obdobi, "DATUM"), error) ||
        !d.open(error))
        return std::nullopt;
    const DbfTable& t = *d.table();
    const int datum = t.fieldIndex("DATUM"), datumDo = t.fieldIndex("DATUM_DO"), popis = t.fieldIndex("POPIS"),
              km = t.fieldIndex("KM"), osoba = t.fieldIndex("OSOBA"), cas = t.fieldIndex("CAS"),
              casDo = t.fieldIndex("CAS_DO"), tank = t.fieldIndex("TANKOVANI"), cena = t.fieldIndex("CENA"),
              ostatni = t.fieldIndex("OSTATNI"), ostatniC = t.fieldIndex("OSTATNI_C");
    QList<ZaznamSestavy> out;
    out.reserve(d.recordCount());
    d.forEachRow([&](int r) {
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

std::optional<StatistikaPhm> statistikaPhm(TDataModule1& data, const QString& spz, const Kriterium::Obdobi& obdobi,
                                           DataError* error)
{
    const auto [od, do_] = meze(obdobi);
    const std::optional<Soucty> s = soucty(data.sada(QStringLiteral("A1")), od, do_, pocatek(spz), error);
    if (!s)
        return std::nullopt;
    StatistikaPhm out;
    out.obdobi = Kriterium::popis(obdobi);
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
                                const QDate& dnes, Sestava::Metriky& m)
{
    const double radek = m.vyskaRadku(Pismo::Normalni);
    const double w = Sestava::kSirka;
    // Line 1: "-" od DATUM do DATUM_DO, the description, the km right-aligned, the driver.
    const double datumS = m.sirka(QStringLiteral("00.00.0000")) + 1;
    const double odX = 4, datumX = odX + m.sirka(QStringLiteral("od")) + kMezera;
    const double doX = datumX + datumS, datumDoX = doX + m.sirka(QStringLiteral("do")) + kMezera;
    const double popisX = datumDoX + datumS + 2;
    const double ridicX = w - 38, kmKcX = ridicX - 9, kmS = 18, kmX = kmKcX - kmS - 1;
    Sestava::Rozvrh r = rozvrh(QStringLiteral("Cestovní deník"),
                               {{0, popisX, QStringLiteral("Datum cesty")},
                                {popisX, kmX - popisX, QStringLiteral("Popis cesty")},
                                {kmX, kmS + 9, QStringLiteral("Ujeté km"), kVpravo},
                                {ridicX, w - ridicX, QStringLiteral("Řidič")}},
                               auto_, dnes, m);
    for (const ZaznamSestavy& z : zaznamy) {
        Sestava::Pruh p;
        double y = 0;
        p.text(0, y, 3, radek, QStringLiteral("-"));
        p.text(odX, y, datumX - odX, radek, QStringLiteral("od"));
        p.text(datumX, y, datumS, radek, kratkeDatum(z.datum));
        p.text(doX, y, datumDoX - doX, radek, QStringLiteral("do"));
        p.text(datumDoX, y, datumS, radek, kratkeDatum(z.datumDo));
        p.text(popisX, y, kmX - popisX - 1, radek, z.popis);
        p.text(kmX, y, kmS, radek, z.km, Pismo::Normalni, kVpravo);
        p.text(kmKcX, y, 8, radek, QStringLiteral("km"));
        if (v.ridic)
            p.text(ridicX, y, w - ridicX, radek, z.osoba);
        y += radek;
        if (v.cas || v.tankovani) {
            Radek r2(p, m, y, odX);
            if (v.cas) {
                for (const QString& s : {QStringLiteral("Čas :"), QStringLiteral("od"), z.cas, QStringLiteral("hod."),
                                         QStringLiteral("do"), z.casDo, QStringLiteral("hod.")})
                    r2.pridej(s);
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
            p.text(odX, y, m.sirka(QStringLiteral("Ostatní náklady :")) + 0.5, radek,
                   QStringLiteral("Ostatní náklady :"));
            const double x = odX + m.sirka(QStringLiteral("Ostatní náklady :")) + kMezera;
            p.text(x, y, kmX - x - 1, radek, z.ostatni);
            p.text(kmX, y, kmS, radek, z.ostatniC, Pismo::Normalni, kVpravo);
            p.text(kmKcX, y, 8, radek, QStringLiteral("Kč"));
            y += radek;
        }
        p.vyska = y;
        r.pridej(p);
    }
    return r.dokonci();
}

Sestava::Dokument vydajeNaPhm(const QList<ZaznamSestavy>& zaznamy, const StatistikaPhm& s, const QString& auto_,
                              const QDate& dnes, Sestava::Metriky& m)
{
    const double radek = m.vyskaRadku(Pismo::Normalni);
    const double tucny = m.vyskaRadku(Pismo::Tucne);
    const double w = Sestava::kSirka;
    constexpr double datumX = 4, litryX = 40, litryS = 30, cenaX = 95, cenaS = 30;
    Sestava::Rozvrh r = rozvrh(QStringLiteral("Výdaje na pohonné hmoty"),
                               {{0, litryX, QStringLiteral("Datum tankování")},
                                {litryX, litryS + 12, QStringLiteral("Počet litrů")},
                                {cenaX, cenaS + 8, QStringLiteral("Cena")}},
                               auto_, dnes, m);
    for (const ZaznamSestavy& z : zaznamy) {
        if (prazdne(z.tankovani) && prazdne(z.cena))
            continue;
        Sestava::Pruh p;
        p.vyska = radek;
        p.text(0, 0, 3, radek, QStringLiteral("-"));
        p.text(datumX, 0, litryX - datumX, radek, kratkeDatum(z.datum));
        p.text(litryX, 0, litryS, radek, z.tankovani, Pismo::Normalni, kVpravo);
        p.text(litryX + litryS + 1, 0, 12, radek, QStringLiteral("litrů"));
        p.text(cenaX, 0, cenaS, radek, z.cena, Pismo::Normalni, kVpravo);
        p.text(cenaX + cenaS + 1, 0, 8, radek, QStringLiteral("Kč"));
        r.pridej(p);
    }
    Sestava::Pruh st;
    double y = 3;
    st.cara(0, y - 1.5, w, y - 1.5);
    st.text(0, y, w, tucny, QStringLiteral("Statistika"), Pismo::Tucne);
    y += tucny;
    const QList<QPair<QString, QString>> radky = {
        {QStringLiteral("Zvolené období"), s.obdobi},
        {QStringLiteral("Celkový počet natankovaných pohonných hmot za vybrané období"), s.soucet},
        {QStringLiteral("Průměrná cena za 1 litr pohonných hmot za vybrané období"), s.cena},
        {QStringLiteral("Průměrná spotřeba pohonných hmot za vybrané období"), s.spotreba}};
    const double hodnotaX = 125;
    for (const auto& [stitek, hodnota] : radky) {
        st.text(0, y, hodnotaX - 1, radek, stitek);
        st.text(hodnotaX, y, w - hodnotaX, radek, hodnota);
        y += radek;
    }
    st.vyska = y;
    r.pridej(st);
    return r.dokonci();
}

Sestava::Dokument ostatniVydaje(const QList<ZaznamSestavy>& zaznamy, const QString& auto_, const QDate& dnes,
                                Sestava::Metriky& m)
{
    const double radek = m.vyskaRadku(Pismo::Normalni);
    const double w = Sestava::kSirka;
    constexpr double datumX = 4, popisX = 30, cenaS = 30;
    const double kcX = w - 8, cenaX = kcX - cenaS - 1;
    Sestava::Rozvrh r = rozvrh(QStringLiteral("Ostatní výdaje"),
                               {{0, popisX, QStringLiteral("Datum")},
                                {popisX, cenaX - popisX, QStringLiteral("Popis")},
                                {cenaX, cenaS + 9, QStringLiteral("Cena")}},
                               auto_, dnes, m);
    for (const ZaznamSestavy& z : zaznamy) {
        if (prazdne(z.ostatni) && prazdne(z.ostatniC))
            continue;
        Sestava::Pruh p;
        p.vyska = radek;
        p.text(0, 0, 3, radek, QStringLiteral("-"));
        p.text(datumX, 0, popisX - datumX, radek, kratkeDatum(z.datum));
        p.text(popisX, 0, cenaX - popisX - 1, radek, z.ostatni);
        p.text(cenaX, 0, cenaS, radek, z.ostatniC, Pismo::Normalni, kVpravo);
        p.text(kcX, 0, 8, radek, QStringLiteral("Kč"));
        r.pridej(p);
    }
    return r.dokonci();
}

} // namespace Auta
