#pragma once

#include "Sestava.h"

#include <functional>
#include <optional>

namespace Sestava {

// Lays bands out onto pages: the page header at the top and the page footer
// at the bottom of every page, the other bands (group headers, details,
// summary) in the order given between them. A band that does not fit the
// rest of a page starts the next one; a group header goes with the band after
// it; a block of bands (a record and its repairs) stays on one page unless it
// is longer than a page; a page that continues a group starts with the
// group's continuation heading. A report without any band still has one
// page with header and footer.
class Rozvrh
{
public:
    explicit Rozvrh(double vyskaStranky = kVyska);

    void setZahlavi(const Pruh& zahlavi);
    // The footer is made for each page from its number (1, 2, ...).
    void setPaticka(std::function<Pruh(int cisloStranky)> paticka, double vyska);
    // The footer every report of the program has: "Stránka číslo : N" on the
    // left, the maker on the right, one line of the given height across sirka.
    void setPatickaStran(double radek, double sirka);

    void pridej(const Pruh& pruh); // a band of zero height is left out
    // Bands kept together on one page (unless longer than a page).
    void pridejBlok(const QList<Pruh>& pruhy);
    // A group header (kept with the band after it) and the heading that
    // starts every further page of its group.
    void pridejSkupinu(const Pruh& hlavicka, const Pruh& pokracovani);
    Dokument dokonci();

    // "Název (pokračování)": how a group heading says it goes on from the page before.
    static QString pokracovani(const QString& nadpis);

private:
    void umisti(const Pruh& pruh);
    void umistiCekajici(); // the waiting group header, which opens its group
    void novaStranka();
    void uzavriStranku();
    double zbyva() const;
    static void vloz(Stranka& stranka, const Pruh& pruh, double y);

    double m_vyskaStranky;
    Pruh m_zahlavi;
    std::function<Pruh(int)> m_paticka;
    double m_vyskaPaticky = 0;
    Dokument m_dokument;
    std::optional<Stranka> m_stranka;          // the page being filled
    double m_y = 0;                            // next free place on it
    bool m_prazdna = true;                     // no band below the header yet
    std::optional<Pruh> m_cekajici;            // a group header waiting for its first band
    std::optional<Pruh> m_cekajiciPokracovani; // that header's continuation heading
    std::optional<Pruh> m_skupina;             // the continuation heading of the group being laid out
};

} // namespace Sestava
