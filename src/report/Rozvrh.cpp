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
    m_prazdna = true;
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

void Rozvrh::pridej(const Pruh& pruh)
{
    if (pruh.vyska <= 0)
        return;
    if (m_cekajici) {
        Pruh hlavicka = std::move(*m_cekajici);
        m_cekajici.reset();
        if (!pruh.drzSeDalsim) {
            if (!m_stranka)
                novaStranka();
            if (hlavicka.vyska + pruh.vyska > zbyva() && !m_prazdna)
                novaStranka();
            umisti(hlavicka);
            umisti(pruh);
            return;
        }
        umisti(hlavicka); // two headers in a row: the first one has nothing to keep with
    }
    if (pruh.drzSeDalsim)
        m_cekajici = pruh;
    else
        umisti(pruh);
}

Dokument Rozvrh::dokonci()
{
    if (m_cekajici) {
        umisti(*m_cekajici);
        m_cekajici.reset();
    }
    if (!m_stranka)
        novaStranka();
    uzavriStranku();
    Dokument d = std::move(m_dokument);
    m_dokument = {};
    return d;
}

} // namespace Sestava
