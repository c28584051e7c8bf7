/*
 * Turns a ledger's monthly and yearly balances into chart descriptions and a month table, and
 * formats exact amounts as Czech text. zKnihy builds the overview with exact values; kresba later
 * converts one chart to doubles and puts the exact text of each value beside them. Rounding for
 * display happens only in text, so the totals are summed from unrounded amounts.
 */
#include "Graf.h"

namespace Graf {

// Gaps and zeros do not count, negative values do: 5, a gap, 0 and -2 give 2. A chart that shows
// words has no bars, whatever its series hold.
int Popis::pocetSloupcu() const
{
    if (jePrazdny())
        return 0;
    int n = 0;
    for (const Rada& r : rady)
        if (r.druh == Druh::Sloupce)
            for (const std::optional<Castka>& h : r.hodnoty)
                n += h && !h->jeNula();
    return n;
}

QString Popis::popisek(int r, int i) const
{
    // An index out of range is answered like a gap, so callers need not check first.
    if (r < 0 || r >= rady.size() || i < 0 || i >= rady[r].hodnoty.size() || !rady[r].hodnoty[i])
        return {};
    const Rada& rada = rady[r];
    return text(*rada.hodnoty[i], osy[rada.osa == 1 ? 1 : 0].jednotka);
}

QString text(Castka c, const QString& jednotka)
{
    // Half a hundredth away from zero; a value that near the range's end keeps its four places.
    const Castka z = c.zaokrouhleno(2).value_or(c);
    // The sign comes from the rounded value, so -0,004 prints as "0,00" without a minus.
    const qint64 v = z.desetitisiciny();
    const quint64 abs = v < 0 ? quint64(-v) : quint64(v);
    const quint64 cele = abs / Castka::kJednotka;
    // Whole-number division drops places beyond the hundredths, which matters only when the
    // rounding above failed. With a kJednotka of 10000, 12345000 gives cele 1234, remainder 5000
    // and setiny 50.
    const quint64 setiny = (abs % Castka::kJednotka) / (Castka::kJednotka / 100);
    QString cislo = QString::number(cele);
    // Works from the right, so earlier insertions do not shift later positions: "1234567" gets a
    // space at 4, then at 1, and becomes "1 234 567". Three digits or fewer get none.
    for (qsizetype i = cislo.size() - 3; i > 0; i -= 3)
        cislo.insert(i, u' ');
    QString out = (v < 0 ? QStringLiteral("-") : QString()) + cislo + u','
                  + QStringLiteral("%1").arg(setiny, 2, 10, QLatin1Char('0'));
    if (!jednotka.isEmpty())
        out += u' ' + jednotka;
    return out;
}

double naKresleni(Castka c)
{
    return double(c.desetitisiciny()) / double(Castka::kJednotka);
}

QStringList zkratkyMesicu()
{
    return {QStringLiteral("led"), QStringLiteral("úno"), QStringLiteral("bře"), QStringLiteral("dub"),
            QStringLiteral("kvě"), QStringLiteral("čvn"), QStringLiteral("čvc"), QStringLiteral("srp"),
            QStringLiteral("zář"), QStringLiteral("říj"), QStringLiteral("lis"), QStringLiteral("pro")};
}

// The words in prazdno are not carried over, so callers test jePrazdny() before they ask for a
// drawing.
Kresba kresba(const Popis& g)
{
    Kresba k;
    k.nadpis = g.nadpis;
    k.kategorie = g.kategorie;
    k.osy[0] = g.osy[0].nazev;
    k.osy[1] = g.osy[1].nazev;
    for (int r = 0; r < g.rady.size(); ++r) {
        const Rada& rada = g.rady[r];
        KresbaRady kr;
        kr.nazev = rada.nazev;
        kr.cara = rada.druh == Druh::Cara;
        // A series meant for the right axis falls back to the left one when the right axis has no
        // name.
        kr.osa = rada.osa == 1 && !g.osy[1].nazev.isEmpty() ? 1 : 0;
        for (int i = 0; i < rada.hodnoty.size(); ++i) {
            // A gap still adds an entry to all three lists, so index i means the same category in
            // each; jeHodnota tells the 0.0 of a gap from a real zero.
            kr.hodnoty << (rada.hodnoty[i] ? naKresleni(*rada.hodnoty[i]) : 0.0);
            kr.jeHodnota << rada.hodnoty[i].has_value();
            kr.popisky << g.popisek(r, i);
        }
        k.rady << kr;
    }
    return k;
}

// The pointers lead into this Prehled: they hold only while it lives and dalsi is not changed.
QList<const Popis*> Prehled::grafy() const
{
    QList<const Popis*> out{&rokGraf, &srovnani};
    for (const Popis& g : dalsi)
        out << &g;
    return out;
}

// p.mesice has to hold twelve months, January first, since the table reads them by index next to
// the month names.
Prehled zKnihy(const Kniha::Prehled& p, const QString& modul, bool zustatek)
{
    const QString kc = QStringLiteral("Kč");
    Prehled out;
    out.modul = modul;
    out.rok = p.rok;

    Popis& g = out.rokGraf;
    g.nadpis = QStringLiteral("Rok %1").arg(p.rok);
    g.kategorie = zkratkyMesicu();
    g.osy[0] = {kc, kc};
    Rada prijmy{QStringLiteral("Příjmy"), Druh::Sloupce, {}, 0};
    Rada vydaje{QStringLiteral("Výdaje"), Druh::Sloupce, {}, 0};
    Rada bilance{QStringLiteral("Bilance"), Druh::Cara, {}, 0};
    Rada stav{QStringLiteral("Zůstatek ke konci měsíce"), Druh::Cara, {}, 0};
    int zaznamu = 0;
    for (const Kniha::Bilance& m : p.mesice) {
        prijmy.hodnoty << m.prijmy;
        vydaje.hodnoty << m.vydaje;
        bilance.hodnoty << m.bilance;
        stav.hodnoty << m.zustatek;
        zaznamu += m.zaznamu;
    }
    g.rady = {prijmy, vydaje, bilance};
    if (zustatek)
        g.rady << stav;
    // Decided by the number of records, not by the amounts, so a year whose records add up to zero
    // still gets its chart.
    if (zaznamu == 0)
        g.prazdno = QStringLiteral("V roce %1 nejsou žádné záznamy.").arg(p.rok);

    Popis& s = out.srovnani;
    s.nadpis = QStringLiteral("Srovnání let");
    s.osy[0] = {kc, kc};
    Rada rp{QStringLiteral("Příjmy"), Druh::Sloupce, {}, 0};
    Rada rv{QStringLiteral("Výdaje"), Druh::Sloupce, {}, 0};
    Rada rb{QStringLiteral("Bilance"), Druh::Cara, {}, 0};
    for (const auto& [rok, b] : p.roky) {
        s.kategorie << QString::number(rok);
        rp.hodnoty << b.prijmy;
        rv.hodnoty << b.vydaje;
        rb.hodnoty << b.bilance;
    }
    s.rady = {rp, rv, rb};
    if (p.roky.isEmpty())
        s.prazdno = QStringLiteral("Nejsou žádné záznamy.");

    out.hlavicka = {QStringLiteral("Měsíc"), QStringLiteral("Příjmy"), QStringLiteral("Výdaje"),
                    QStringLiteral("Bilance")};
    if (zustatek)
        out.hlavicka << QStringLiteral("Zůstatek");
    const QStringList nazvy = Kniha::nazvyMesicu();
    Kniha::Bilance rok;
    bool vejde = true;
    for (int i = 0; i < 12; ++i) {
        const Kniha::Bilance& m = p.mesice[size_t(i)];
        QStringList radek{nazvy[i], text(m.prijmy, kc), text(m.vydaje, kc), text(m.bilance, kc)};
        if (zustatek)
            radek << text(m.zustatek, kc);
        out.tabulka << radek;
        // Once a sum fails to fit, vejde stays false and the later additions are skipped; the
        // table then ends after the twelve months without a total.
        vejde = vejde && rok.prijmy.pricti(m.prijmy) && rok.vydaje.pricti(m.vydaje) && rok.bilance.pricti(m.bilance);
    }
    if (vejde) {
        QStringList radek{QStringLiteral("Celkem"), text(rok.prijmy, kc), text(rok.vydaje, kc),
                          text(rok.bilance, kc)};
        // A balance is a state, not a flow, so the year's line repeats December's instead of
        // adding the months up.
        if (zustatek)
            radek << text(p.mesice[11].zustatek, kc);
        out.tabulka << radek;
    }
    return out;
}

} // namespace Graf
