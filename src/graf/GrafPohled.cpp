#include "GrafPohled.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QStackedLayout>
#include <QToolTip>
#include <QValueAxis>

#include "Vzhled.h"

#include <algorithm>
#include <cmath>

namespace Graf {

namespace {

// Bars first, then lines, each in a colour of its own that prints in grey as well.
const QColor kBarvy[] = {QColor(0, 0, 128),   QColor(192, 48, 48),  QColor(0, 128, 64),
                         QColor(224, 128, 0), QColor(112, 48, 160), QColor(0, 144, 176),
                         QColor(128, 128, 0), QColor(176, 64, 128)};

QColor barva(int i)
{
    return kBarvy[i % int(std::size(kBarvy))];
}

void ukazPopisek(const Popis& g, int rada, int i)
{
    const QString t = g.popisek(rada, i);
    if (t.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), g.rady[rada].nazev + QStringLiteral(": ") + t);
}

} // namespace

QChart* vytvorGraf(const Popis& g)
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setTitle(g.nadpis);
    QFont tucne = chart->titleFont();
    tucne.setBold(true);
    chart->setTitleFont(tucne);
    chart->setTitleBrush(Vzhled::kNavy);

    auto* kategorie = new QBarCategoryAxis;
    kategorie->append(g.kategorie);
    chart->addAxis(kategorie, Qt::AlignBottom);
    QValueAxis* osy[2] = {nullptr, nullptr};
    double od[2] = {0, 0}, do_[2] = {0, 0}; // every axis shows 0, so bars grow from it
    for (int o = 0; o < 2; ++o) {
        if (g.osy[o].nazev.isEmpty())
            continue;
        osy[o] = new QValueAxis;
        osy[o]->setTitleText(g.osy[o].nazev);
        osy[o]->setLabelFormat(QStringLiteral("%.0f"));
        chart->addAxis(osy[o], o == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    auto cisloOsy = [&](const Rada& r) { return r.osa == 1 && osy[1] ? 1 : 0; };
    auto osa = [&](const Rada& r) { return osy[cisloOsy(r)]; };

    // Value ranges first: every axis shows 0, so bars grow from it.
    for (const Rada& r : g.rady)
        for (const std::optional<Castka>& h : r.hodnoty)
            if (h) {
                od[cisloOsy(r)] = std::min(od[cisloOsy(r)], naKresleni(*h));
                do_[cisloOsy(r)] = std::max(do_[cisloOsy(r)], naKresleni(*h));
            }
    // Bars first: a series added later is drawn over them, so no line hides behind a bar.
    QBarSeries* sloupce = nullptr;
    for (int ri = 0; ri < g.rady.size(); ++ri) {
        const Rada& r = g.rady[ri];
        if (r.druh != Druh::Sloupce)
            continue;
        if (!sloupce) {
            sloupce = new QBarSeries;
            sloupce->setBarWidth(0.8);
        }
        const QColor c = barva(ri);
        auto* sada = new QBarSet(r.nazev);
        sada->setColor(c);
        sada->setBorderColor(c);
        for (const std::optional<Castka>& h : r.hodnoty)
            sada->append(h ? naKresleni(*h) : 0.0);
        QObject::connect(sada, &QBarSet::hovered, sada, [g, ri](bool nad, int i) {
            if (nad)
                ukazPopisek(g, ri, i);
            else
                QToolTip::hideText();
        });
        sloupce->append(sada);
    }
    if (sloupce) {
        chart->addSeries(sloupce);
        sloupce->attachAxis(kategorie);
        sloupce->attachAxis(osy[0]);
    }
    for (int ri = 0; ri < g.rady.size(); ++ri) {
        const Rada& r = g.rady[ri];
        if (r.druh != Druh::Cara)
            continue;
        // A line stops at a gap and goes on after it; its pieces share one legend entry.
        QPen pero(barva(ri));
        pero.setWidthF(2);
        bool prvni = true;
        QLineSeries* kus = nullptr;
        for (int i = 0; i <= r.hodnoty.size(); ++i) {
            if (i < r.hodnoty.size() && r.hodnoty[i]) {
                if (!kus) {
                    kus = new QLineSeries;
                    kus->setName(r.nazev);
                    kus->setPen(pero);
                    kus->setPointsVisible(true);
                    QObject::connect(kus, &QLineSeries::hovered, kus, [g, ri](const QPointF& bod, bool nad) {
                        if (nad)
                            ukazPopisek(g, ri, int(std::lround(bod.x())));
                        else
                            QToolTip::hideText();
                    });
                }
                kus->append(i, naKresleni(*r.hodnoty[i]));
                continue;
            }
            if (!kus)
                continue;
            chart->addSeries(kus);
            kus->attachAxis(kategorie);
            kus->attachAxis(osa(r));
            if (!prvni)
                for (QLegendMarker* m : chart->legend()->markers(kus))
                    m->setVisible(false);
            prvni = false;
            kus = nullptr;
        }
    }
    for (int o = 0; o < 2; ++o)
        if (osy[o]) {
            osy[o]->setRange(od[o], do_[o] > od[o] ? do_[o] : od[o] + 1);
            osy[o]->applyNiceNumbers();
        }
    return chart;
}

QPicture obrazek(const Popis& g, QSizeF velikost)
{
    QPicture obraz;
    if (g.jePrazdny())
        return obraz;
    QGraphicsScene scena;
    QChart* chart = vytvorGraf(g);
    scena.addItem(chart); // the scene deletes it
    chart->setGeometry(QRectF(QPointF(0, 0), velikost));
    // The chart places its series when its layout request is handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QPainter malir(&obraz);
    malir.setRenderHint(QPainter::Antialiasing);
    scena.render(&malir, QRectF(QPointF(0, 0), velikost), QRectF(QPointF(0, 0), velikost));
    malir.end();
    return obraz;
}

} // namespace Graf

GrafPohled::GrafPohled(QWidget* parent)
    : QWidget(parent)
{
    m_vrstvy = new QStackedLayout(this);
    m_pohled = new QChartView(this);
    m_pohled->setRenderHint(QPainter::Antialiasing);
    m_prazdno = new QLabel(this);
    m_prazdno->setAlignment(Qt::AlignCenter);
    m_prazdno->setWordWrap(true);
    m_vrstvy->addWidget(m_pohled);
    m_vrstvy->addWidget(m_prazdno);
}

void GrafPohled::setPopis(const Graf::Popis& g)
{
    m_popis = g;
    // The view hands the chart it showed before back; it goes with its series.
    QChart* stary = m_pohled->chart();
    m_pohled->setChart(g.jePrazdny() ? new QChart : Graf::vytvorGraf(g));
    delete stary;
    m_prazdno->setText(g.prazdno);
    m_vrstvy->setCurrentWidget(g.jePrazdny() ? static_cast<QWidget*>(m_prazdno) : m_pohled);
}

QChart* GrafPohled::graf() const
{
    return m_popis.jePrazdny() ? nullptr : m_pohled->chart();
}

QString GrafPohled::prazdnyText() const
{
    return m_vrstvy->currentWidget() == m_prazdno ? m_prazdno->text() : QString();
}
