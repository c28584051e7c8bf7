/*
 * Shows a finished overview as charts on tabs and turns the same overview into a report. ukazNad
 * is the usual way in: it asks the source for the data, finds or creates the window under its
 * parent and passes the overview to ukaz. ukaz keeps a copy, which the report button reads later.
 */
#include "GrafOkno.h"

#include <QPicture>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "GrafPohled.h"
#include "GrafSestava.h"
#include "Metriky.h"
#include "Vystup.h"
#include "Zpravy.h"

GrafOkno::GrafOkno(QWidget* parent)
    : KvDialog(parent)
{
    setObjectName(QStringLiteral("GrafOkno"));
    setWindowTitle(QStringLiteral("Graf"));
    m_karty = new QTabWidget(this);
    m_rok = new GrafPohled(m_karty);
    m_srovnani = new GrafPohled(m_karty);
    m_karty->addTab(m_rok, QStringLiteral("Rok"));
    m_karty->addTab(m_srovnani, QStringLiteral("Srovnání let"));
    auto* telo = new QVBoxLayout;
    telo->addWidget(m_karty);
    m_tisk = rozvrhni(QStringLiteral("Graf"), telo, QStringLiteral("Přehled roku"));
    // Enter in the dialog must not start the report, so the button gives up both default roles.
    m_tisk->setDefault(false);
    m_tisk->setAutoDefault(false);
    // m_prehled is read at the click, so the report matches the overview shown last.
    connect(m_tisk, &QPushButton::clicked, this,
            [this]() { Sestava::vystup(sestava(m_prehled), Sestava::Druh::Nahled, this); });
    resize(860, 600);
}

void GrafOkno::ukaz(const Graf::Prehled& prehled)
{
    m_prehled = prehled;
    setWindowTitle(QStringLiteral("Graf – %1, rok %2").arg(prehled.modul).arg(prehled.rok));
    m_rok->setPopis(prehled.rokGraf);
    m_srovnani->setPopis(prehled.srovnani);
    // The further charts of the previous overview go; this one's come.
    while (m_karty->count() > 2) {
        // Later tabs move down after each removal, so index 2 is right every time. removeTab does
        // not delete the page, hence the explicit delete.
        QWidget* w = m_karty->widget(2);
        m_karty->removeTab(2);
        delete w;
    }
    m_dalsi.clear();
    for (const Graf::Popis& g : prehled.dalsi) {
        auto* pohled = new GrafPohled(m_karty);
        pohled->setPopis(g);
        m_karty->addTab(pohled, g.nadpis);
        m_dalsi << pohled;
    }
    m_karty->setCurrentIndex(0);
    KvDialog::ukaz();
}

GrafOkno* GrafOkno::ukazNad(QWidget* nad, const Zdroj& zdroj)
{
    DataError chyba;
    // The data come before the window, so after an error no window is created and one already open
    // keeps its charts.
    const std::optional<Graf::Prehled> p = zdroj(&chyba);
    if (!p) {
        Zpravy::obecnaChyba(chyba.message);
        return nullptr;
    }
    // Only direct children are searched, so a chart window belonging to a nested widget is not
    // taken over.
    auto* okno = nad->findChild<GrafOkno*>(QString(), Qt::FindDirectChildrenOnly);
    if (!okno)
        okno = new GrafOkno(nad);
    okno->ukaz(*p);
    return okno;
}

Sestava::Dokument GrafOkno::sestava(const Graf::Prehled& prehled)
{
    // Drawn twice the printed size in points, so the chart's type comes out near the report's.
    const QSizeF velikost(Sestava::kSirka * 4, Graf::kVyskaGrafu * 4);
    Sestava::Metriky m;
    QList<QPicture> obrazy;
    // A chart without data adds an empty picture, which keeps the pictures in step with grafy().
    for (const Graf::Popis* g : prehled.grafy())
        obrazy << Graf::obrazek(*g, velikost);
    return Graf::sestava(prehled, obrazy, m);
}
