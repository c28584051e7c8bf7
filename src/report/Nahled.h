#pragma once

#include "Sestava.h"

#include <QAbstractScrollArea>
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace Sestava {

// How large the pages are shown.
enum class Meritko
{
    NaSirku,     // a page as wide as the window
    CelaStranka, // a whole page in the window
    Procenta,    // a fixed share of the paper's real size
};

// The pages of a laid-out report one below the other. Only the pages in
// sight are painted, straight from the layout, so a report of thousands of
// pages opens at once and no page is kept as a picture.
class StrankyNahledu : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit StrankyNahledu(const Dokument& dokument, QWidget* parent = nullptr);

    int pocetStran() const { return int(m_dokument.stranky.size()); }
    int aktualni() const; // 0-based: the page at the top of the view

    Meritko meritko() const { return m_meritko; }
    double zvetseni() const { return m_zvetseni; } // the size shown, as a share of the paper's
    int procenta() const;                            // the same in whole per cent
    void nastavMeritko(Meritko meritko, int procenta = 100);

    void jdiNa(int strana); // 0-based, brought to the top of the view

    // Pages painted since the window was made, and the pages of the last paint.
    int vykreslenoStran() const { return m_vykresleno; }
    QList<int> naposledyVykreslene() const { return m_naposledy; }

Q_SIGNALS:
    void aktualniZmenena(int strana);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double pixelyNaMm() const; // on screen at the current size
    int vyskaStrany() const;   // pixels, with the gap below
    int sirkaStrany() const;
    void prepocitej();         // size from the mode, then the scroll ranges
    void oznamAktualni();

    Dokument m_dokument; // shared with the caller's copy, not duplicated
    Meritko m_meritko = Meritko::NaSirku;
    double m_zvetseni = 1; // share of the paper's real size
    int m_posledniAktualni = -1;
    int m_vykresleno = 0;
    QList<int> m_naposledy;
};

// The preview window "Náhled - <title>": the pages with paging, the size,
// the page number and count, printing and saving as PDF.
class NahledSestavy : public QDialog
{
    Q_OBJECT
public:
    explicit NahledSestavy(const Dokument& dokument, QWidget* parent = nullptr);

    StrankyNahledu* stranky() const { return m_stranky; }
    QComboBox* volbaMeritka() const { return m_meritko; }
    QSpinBox* cisloStrany() const { return m_cislo; }
    QLabel* pocetStran() const { return m_pocet; }

    // Prints through the system's print dialog, with progress.
    void tiskni();
    // Asks for a file name and saves the report there as PDF, with progress.
    void ulozPdf();
    // Saves the report as PDF into cesta, with progress and "Zastavit";
    // reports a failure or a stop through Zpravy. True when the file was written.
    bool ulozPdfDo(const QString& cesta);

private:
    void zvolenoMeritko(int index);
    void aktualniZmenena(int strana);
    void aktualizujTlacitka();

    Dokument m_dokument;
    StrankyNahledu* m_stranky;
    QComboBox* m_meritko;
    QSpinBox* m_cislo;
    QLabel* m_pocet;
    QPushButton* m_prvni;
    QPushButton* m_predchozi;
    QPushButton* m_dalsi;
    QPushButton* m_posledni;
};

} // namespace Sestava
