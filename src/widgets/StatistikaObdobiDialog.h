#pragma once

#include "KvDialog.h"
#include "Kniha.h"

#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

// The period statistics of a ledger (Kniha): the "Statistika" window under
// the module's title, the period inputs (a month list and a year list, or
// the module's own) above "Příjmy", "Výdaje" and "Konečný zůstatek" (or
// the module's lines, e.g. an account's balance at the month's end), and
// "Zobrazit" enabled while every input holds text. Changing an input
// empties the values.
class StatistikaObdobiDialog : public KvDialog
{
    Q_OBJECT
public:
    QComboBox* rok() const { return m_rok; }
    QComboBox* mesic() const { return m_mesic; } // null without a month input
    QPushButton* zobrazit() const { return m_zobrazit; }
    QStringList vysledky() const; // the values, one a line

protected:
    // titulek: the module's headline ("Peněženka"); nadpis: the line above
    // the values (none when empty). With mesicni the month list stands above the year list.
    // popisky: the lines of values, "Příjmy", "Výdaje", "Konečný zůstatek" when empty.
    StatistikaObdobiDialog(const QString& objekt, const QString& titulek, const QString& nadpis, bool mesicni,
                           QWidget* parent, const QStringList& popisky = {});
    void pridejVstup(const QString& popisek, QComboBox* vstup);
    virtual bool vyplneno() const;
    // Computes and shows; a table error is shown and the values stay empty.
    virtual void spocitej();
    // The statistics of the month (1..12, 0 without a month input) and year
    // chosen. A dialog overrides statistika(), or hodnoty() when its lines
    // are others than the three of a Kniha::Statistika.
    virtual std::optional<Kniha::Statistika> statistika(int mesic, int rok, DataError* error);
    virtual std::optional<QStringList> hodnoty(int mesic, int rok, DataError* error);
    // On showing: the current month and year, values empty, focus on the first input.
    virtual void pripravVstupy();
    void ukaz(const QStringList& hodnoty); // empties the lines for none
    // The year typed; nothing after warning that the text is no year.
    std::optional<int> rokVstupu() const;
    void showEvent(QShowEvent* event) override;
    void aktualizuj();

private:
    QGridLayout* m_vstupy;
    int m_pocetVstupu = 0;
    QComboBox* m_mesic = nullptr;
    QComboBox* m_rok;
    QPushButton* m_zobrazit;
    QList<QLabel*> m_hodnoty;
};
