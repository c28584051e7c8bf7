#pragma once

#include "Graf.h"
#include "KvDialog.h"
#include "Sestava.h"

#include <functional>
#include <optional>

class GrafPohled;
class QPushButton;
class QTabWidget;

// The "Graf" view of a module's statistics: the year's chart and the years
// side by side on two tabs, further charts on tabs of their own, and "Přehled roku", which puts both with the
// month table into a report. Nothing is computed here; the statistics hand
// their overview in.
class GrafOkno : public KvDialog
{
    Q_OBJECT
public:
    explicit GrafOkno(QWidget* parent = nullptr);
    void ukaz(const Graf::Prehled& prehled);

    GrafPohled* rok() const { return m_rok; }
    GrafPohled* srovnani() const { return m_srovnani; }
    const QList<GrafPohled*>& dalsi() const { return m_dalsi; } // tabs after the two
    QPushButton* prehledRoku() const { return m_tisk; }

    // Shows the overview zdroj gives in nad's chart window (made on first
    // use); a table error is shown instead.
    using Zdroj = std::function<std::optional<Graf::Prehled>(DataError* error)>;
    static GrafOkno* ukazNad(QWidget* nad, const Zdroj& zdroj);

    // The overview as a report, charts drawn for paper.
    static Sestava::Dokument sestava(const Graf::Prehled& prehled);

private:
    Graf::Prehled m_prehled;
    QTabWidget* m_karty;
    GrafPohled* m_rok;
    GrafPohled* m_srovnani;
    QList<GrafPohled*> m_dalsi;
    QPushButton* m_tisk;
};
