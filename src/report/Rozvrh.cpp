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

void Rozvrh::vloz(Stranka& stranka, const Pruh& pruh, double y)
{
    for (Text t : pruh.texty) {
        t.obdelnik.translate(0, y);
        stranka.texty.append(std::move(t));
    }
    for (Cara c : pruh.cary) {
        c.cara.translate(0, y);
        stranka.cary.append(c);
    }
    for (Obraz o : pruh.obrazy) {
        o.obdelnik.translate(0, y);
        stranka.obrazy.append(std::move(o));
    }
}

double Rozvrh::zbyva() const
{
    return m_vyskaStranky - m_vyskaPaticky - m_y;
}

void Rozvrh::novaStranka()
{
    uzavriStranku();
    m_stranka.emplace();
    m_stranka->texty.reserve(256);
    vloz(*m_stranka, m_zahlavi, 0);
    m_y = m_zahlavi.vyska;
    if (m_skupina) {
        vloz(*m_stranka, *m_skupina, m_y);
        m_y += m_skupina->vyska;
    }
    m_prazdna = true;
}

QString Rozvrh::pokracovani(const QString& nadpis)
{
    return nadpis + QStringLiteral(" (pokračování)");
}

void Rozvrh::uzavriStranku()
{
    if (!m_stranka)
        return;
    if (m_paticka)
        vloz(*m_stranka, m_paticka(int(m_dokument.stranky.size()) + 1), m_vyskaStranky - m_vyskaPaticky);
    m_dokument.stranky.append(std::move(*m_stranka));
    m_stranka.reset();
}

void Rozvrh::umisti(const Pruh& pruh)
{
    if (!m_stranka)
        novaStranka();
    // A band taller than a whole page still goes onto a fresh page, never
    // onto a new page after each other: the report ends.
    if (pruh.vyska > zbyva() && !m_prazdna)
        novaStranka();
    vloz(*m_stranka, pruh, m_y);
    m_y += pruh.vyska;
    m_prazdna = false;
}

void Rozvrh::umistiCekajici()
{
    if (!m_cekajici)
        return;
    // The group before ends here: a page broken for this header does not continue it.
    m_skupina.reset();
    umisti(*m_cekajici);
    m_skupina = std::move(m_cekajiciPokracovani);
    m_cekajici.reset();
    m_cekajiciPokracovani.reset();
}

void Rozvrh::pridej(const Pruh& pruh)
{
    pridejBlok({pruh});
}

void Rozvrh::pridejSkupinu(const Pruh& hlavicka, const Pruh& pokracovani)
{
    Pruh h = hlavicka;
    h.drzSeDalsim = true;
    pridej(h);
    if (m_cekajici)
        m_cekajiciPokracovani = pokracovani;
}

void Rozvrh::pridejBlok(const QList<Pruh>& pruhy)
{
    QList<Pruh> blok;
    for (const Pruh& p : pruhy)
        if (p.vyska > 0)
            blok << p;
    if (blok.isEmpty())
        return;
    if (blok.size() == 1 && blok.constFirst().drzSeDalsim) {
        umistiCekajici(); // two headers in a row: the first one has nothing to keep with
        m_cekajici = blok.constFirst();
        return;
    }
    if (!m_stranka)
        novaStranka();
    double celkem = 0;
    for (const Pruh& p : std::as_const(blok))
        celkem += p.vyska;
    const double hlavicka = m_cekajici ? m_cekajici->vyska : 0;
    if (!m_prazdna && hlavicka + celkem > zbyva()) {
        // What a fresh page holds below its header (and the new group's heading).
        const double stranka =
            m_vyskaStranky - m_vyskaPaticky - m_zahlavi.vyska - (m_cekajici || !m_skupina ? 0 : m_skupina->vyska);
        // A block longer than a page flows on; its header still keeps its first band.
        if (hlavicka + celkem <= stranka || hlavicka + blok.constFirst().vyska > zbyva()) {
            if (m_cekajici)
                m_skupina.reset();
            novaStranka();
        }
    }
    umistiCekajici();
    for (const Pruh& p : std::as_const(blok))
        umisti(p);
}

Dokument Rozvrh::dokonci()
{
    umistiCekajici();
    if (!m_stranka)
        novaStranka();
    uzavriStranku();
    Dokument d = std::move(m_dokument);
    m_dokument = {};
    return d;
}

} // namespace Sestava
