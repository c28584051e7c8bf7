#include "Rozvrh.h"

namespace Sestava {

Rozvrh::Rozvrh(double vyskaStranky) : m_vyskaStranky(vyskaStranky) {}

void Rozvrh::setZahlavi(const Pruh& zahlavi)
{
    m_zahlavi = zahlavi;
}

void Rozvrh::setPaticka(std::function<Pruh(int)> paticka, double vyska)
{
    m_paticka = std::move(paticka);
    m_vyskaPaticky = vyska;
}

void Rozvrh::setPatickaStran(double radek, double sirka)
{
    setPaticka(
        [radek, sirka](int strana) {
            Pruh p;
            p.vyska = radek + 2;
            p.text(0, 2, sirka / 2, radek, QStringLiteral("Stránka číslo : ") + QString::number(strana));
            p.text(sirka / 2, 2, sirka / 2, radek, QStringLiteral("Orvanta"), Pismo::Normalni,
                   Qt::AlignRight | Qt::AlignVCenter);
            return p;
        },
        radek + 2);
}

void Rozvrh::vloz(const Pruh& pruh, double y)
{
    if (!m_zaznam)
        return;
    for (Text t : pruh.texty) {
        t.obdelnik.translate(0, y);
        m_stranka.texty.append(std::move(t));
    }
    for (Cara c : pruh.cary) {
        c.cara.translate(0, y);
        m_stranka.cary.append(c);
    }
    for (Obraz o : pruh.obrazy) {
        o.obdelnik.translate(0, y);
        m_stranka.obrazy.append(std::move(o));
    }
}

double Rozvrh::zbyva() const
{
    return m_vyskaStranky - m_vyskaPaticky - m_stav.y;
}

void Rozvrh::novaStranka()
{
    uzavriStranku();
    if (m_cil == kNic && m_body.size() == m_stav.hotovo)
        m_body.append(m_zacatekPolozky); // the page is laid out again from its item's start
    m_stav.otevrena = true;
    m_zaznam = m_cil == kVse || m_stav.hotovo == m_cil;
    if (m_zaznam) {
        m_stranka = {};
        m_stranka.texty.reserve(256);
    }
    vloz(m_zahlavi, 0);
    m_stav.y = m_zahlavi.vyska;
    if (m_stav.skupina) {
        vloz(*m_stav.skupina, m_stav.y);
        m_stav.y += m_stav.skupina->vyska;
    }
    m_stav.prazdna = true;
}

QString Rozvrh::pokracovani(const QString& nadpis)
{
    return nadpis + QStringLiteral(" (pokračování)");
}

void Rozvrh::uzavriStranku()
{
    if (!m_stav.otevrena)
        return;
    if (m_zaznam) {
        if (m_paticka)
            vloz(m_paticka(m_stav.hotovo + 1), m_vyskaStranky - m_vyskaPaticky);
        if (m_cil == kVse)
            m_dokument.stranky.append(std::move(m_stranka));
        else
            m_vysledek = std::move(m_stranka);
        m_stranka = {};
    }
    ++m_stav.hotovo;
    m_stav.otevrena = false;
}

void Rozvrh::umisti(const Pruh& pruh)
{
    if (!m_stav.otevrena)
        novaStranka();
    // A band taller than a whole page still goes onto a fresh page, never
    // onto a new page after each other: the report ends.
    if (pruh.vyska > zbyva() && !m_stav.prazdna)
        novaStranka();
    vloz(pruh, m_stav.y);
    m_stav.y += pruh.vyska;
    m_stav.prazdna = false;
}

void Rozvrh::umistiCekajici()
{
    if (!m_stav.cekajici)
        return;
    // The group before ends here: a page broken for this header does not continue it.
    m_stav.skupina.reset();
    umisti(*m_stav.cekajici);
    m_stav.skupina = std::move(m_stav.cekajiciPokracovani);
    m_stav.cekajici.reset();
    m_stav.cekajiciPokracovani.reset();
}

void Rozvrh::pridej(const Pruh& pruh)
{
    if (pruh.vyska > 0)
        umistiBlok(&pruh, 1);
}

void Rozvrh::pridejSkupinu(const Pruh& hlavicka, const Pruh& pokracovani)
{
    Pruh h = hlavicka;
    h.drzSeDalsim = true;
    pridej(h);
    if (m_stav.cekajici)
        m_stav.cekajiciPokracovani = pokracovani;
}

void Rozvrh::pridejBlok(const QList<Pruh>& pruhy)
{
    QList<Pruh> blok;
    for (const Pruh& p : pruhy)
        if (p.vyska > 0)
            blok << p;
    if (!blok.isEmpty())
        umistiBlok(blok.constData(), blok.size());
}

void Rozvrh::umistiBlok(const Pruh* blok, qsizetype pocet)
{
    if (pocet == 1 && blok[0].drzSeDalsim) {
        umistiCekajici(); // two headers in a row: the first one has nothing to keep with
        m_stav.cekajici = blok[0];
        return;
    }
    if (!m_stav.otevrena)
        novaStranka();
    double celkem = 0;
    for (qsizetype i = 0; i < pocet; ++i)
        celkem += blok[i].vyska;
    const double hlavicka = m_stav.cekajici ? m_stav.cekajici->vyska : 0;
    if (!m_stav.prazdna && hlavicka + celkem > zbyva()) {
        // What a fresh page holds below its header (and the new group's heading).
        const double stranka = m_vyskaStranky - m_vyskaPaticky - m_zahlavi.vyska -
                               (m_stav.cekajici || !m_stav.skupina ? 0 : m_stav.skupina->vyska);
        // A block longer than a page flows on; its header still keeps its first band.
        if (hlavicka + celkem <= stranka || hlavicka + blok[0].vyska > zbyva()) {
            if (m_stav.cekajici)
                m_stav.skupina.reset();
            novaStranka();
        }
    }
    umistiCekajici();
    for (qsizetype i = 0; i < pocet; ++i)
        umisti(blok[i]);
}

void Rozvrh::zakonci()
{
    umistiCekajici();
    if (!m_stav.otevrena)
        novaStranka();
    uzavriStranku();
}

Dokument Rozvrh::dokonci()
{
    zakonci();
    Dokument d = std::move(m_dokument);
    m_dokument = {};
    return d;
}

// The pages of dokonciLine: each laid out again from where its item started,
// the last few kept for painting the same pages again.
class Rozvrh::Zdroj : public ZdrojStranek
{
public:
    Zdroj(const Rozvrh& vzor, int polozek, Polozka polozka, QList<Stav> body, int stran)
        : m_vzor(vzor), m_polozek(polozek), m_polozka(std::move(polozka)), m_body(std::move(body)), m_stran(stran)
    {
        for (auto& p : m_posledni)
            p.first = -1;
    }

    int pocet() const override { return m_stran; }

    const Stranka& stranka(int i) const override
    {
        for (const auto& [cislo, stranka] : m_posledni)
            if (cislo == i)
                return stranka;
        Rozvrh r = m_vzor;
        r.m_stav = m_body.at(i);
        r.m_cil = i;
        r.m_zaznam = false; // the page open at that place comes before this one
        for (int p = r.m_stav.polozka; p < m_polozek && !r.m_vysledek; ++p) {
            r.m_stav.polozka = p;
            m_polozka(p, r, false);
        }
        if (!r.m_vysledek)
            r.zakonci();
        Q_ASSERT(r.m_vysledek);
        auto& misto = m_posledni[m_dalsi];
        m_dalsi = (m_dalsi + 1) % kPosledni;
        misto = {i, r.m_vysledek ? std::move(*r.m_vysledek) : Stranka()};
        return misto.second;
    }

private:
    static constexpr int kPosledni = 8;
    Rozvrh m_vzor; // header, footer and page height; nothing laid out
    int m_polozek;
    Polozka m_polozka;
    QList<Stav> m_body;
    int m_stran;
    mutable std::pair<int, Stranka> m_posledni[kPosledni];
    mutable int m_dalsi = 0;
};

Dokument Rozvrh::dokonciLine(int pocet, Polozka polozka)
{
    Q_ASSERT(!m_stav.otevrena && m_stav.hotovo == 0 && !m_stav.cekajici);
    const Rozvrh vzor = *this;
    m_cil = kNic;
    m_zaznam = false;
    m_body.clear();
    for (int i = 0; i < pocet; ++i) {
        m_stav.polozka = i;
        m_zacatekPolozky = m_stav;
        polozka(i, *this, true);
    }
    m_stav.polozka = pocet;
    m_zacatekPolozky = m_stav;
    zakonci();
    Dokument d;
    d.titulek = m_dokument.titulek;
    d.stranky = Stranky(std::make_shared<Zdroj>(vzor, pocet, std::move(polozka), std::move(m_body), m_stav.hotovo));
    *this = vzor;
    return d;
}

} // namespace Sestava
