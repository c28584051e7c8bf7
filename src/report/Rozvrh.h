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

    // Item i of a long report: adds its bands with pridej, pridejBlok and
    // pridejSkupinu. With jenVysky the layout only counts pages: bands may
    // come without their items, as long as their heights are the real ones;
    // group headings (pridejSkupinu) must always be whole, as they are kept
    // from one item to the next.
    using Polozka = std::function<void(int i, Rozvrh& rozvrh, bool jenVysky)>;
    // Lays out the items 0 .. pocet-1 on a Rozvrh that has its header and
    // footer but no bands yet, keeping only where each page starts: a page
    // is laid out again from there each time it is asked for. polozka and
    // what it uses must outlive the document, and must give the same bands
    // every time.
    Dokument dokonciLine(int pocet, Polozka polozka);

    // "Název (pokračování)": how a group heading says it goes on from the page before.
    static QString pokracovani(const QString& nadpis);

private:
    class Zdroj;

    // Where the layout stands: what a page laid out again starts from.
    struct Stav
    {
        int polozka = 0;       // the item being laid out
        int hotovo = 0;        // pages closed
        bool otevrena = false; // a page is being filled
        double y = 0;          // next free place on it
        bool prazdna = true;   // no band below the header yet
        std::optional<Pruh> cekajici;            // a group header waiting for its first band
        std::optional<Pruh> cekajiciPokracovani; // that header's continuation heading
        std::optional<Pruh> skupina;             // the continuation heading of the group being laid out
    };
    static constexpr int kVse = -1;  // every page is kept
    static constexpr int kNic = -2;  // pages are only counted

    void umisti(const Pruh& pruh);
    void umistiBlok(const Pruh* blok, qsizetype pocet); // bands of some height
    void umistiCekajici(); // the waiting group header, which opens its group
    void novaStranka();
    void uzavriStranku();
    void zakonci();
    double zbyva() const;
    void vloz(const Pruh& pruh, double y);

    double m_vyskaStranky;
    Pruh m_zahlavi;
    std::function<Pruh(int)> m_paticka;
    double m_vyskaPaticky = 0;
    Dokument m_dokument;
    Stav m_stav;
    Stranka m_stranka;        // the page being filled, when it is kept
    bool m_zaznam = true;     // the page being filled is kept
    int m_cil = kVse;         // which pages are kept: kVse, kNic or the one page laid out again
    std::optional<Stranka> m_vysledek; // that one page, once closed
    Stav m_zacatekPolozky;    // counting: where the current item started
    QList<Stav> m_body;       // counting: that place for each page, by page
};

} // namespace Sestava
