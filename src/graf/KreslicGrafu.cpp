/*
 * Draws a chart with Qt Charts, either as a live view or as a picture for paper. Both go through
 * vytvorGraf, which creates the axes, finds the value ranges, adds the bars, then the lines, and
 * sets the ranges last. The series number picks the colour and the category index picks the hover
 * text, so the lists of a series have to stay aligned. The drawing object holds no state, and one
 * instance serves all callers.
 */
#include "KreslicGrafu.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace Graf {

namespace {

void ukazPopisek(const KresbaRady& r, int i)
{
    // value(i) is empty for an index out of range as well as for a gap; both hide the tooltip.
    const QString t = r.popisky.value(i);
    if (t.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), r.nazev + QStringLiteral(": ") + t);
}

class KreslicQtCharts : public Kreslic
{
public:
    QWidget* pohled(const Kresba& k, QWidget* parent) const override
    {
        // The view takes ownership of the chart, and parent owns the view.
        auto* v = new QChartView(vytvorGraf(k), parent);
        v->setRenderHint(QPainter::Antialiasing);
        return v;
    }

    QPicture obrazek(const Kresba& k, QSizeF velikost) const override
    {
        QPicture obraz;
        QGraphicsScene scena;
        QChart* chart = vytvorGraf(k);
        scena.addItem(chart); // the scene deletes it
        chart->setGeometry(QRectF(QPointF(0, 0), velikost));
        // The chart places its series when its layout request is handled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Drawn as an image four times finer than its size: a picture of the
        // scene itself would be replayed with its type sized for the printer's
        // resolution and its lines for the screen's.
        constexpr int kJemnost = 4;
        // A 600 by 300 drawing becomes an image of 2400 by 1200 pixels. The painter is scaled by
        // the same factor, so the scene is still addressed in its own units.
        QImage obrazek((velikost * kJemnost).toSize(), QImage::Format_RGB32);
        obrazek.fill(Qt::white);
        {
            // This painter lives in its own block, so it has finished with the image before the
            // image goes into the picture.
            QPainter malir(&obrazek);
            malir.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            malir.scale(kJemnost, kJemnost);
            scena.render(&malir, QRectF(QPointF(0, 0), velikost), QRectF(QPointF(0, 0), velikost));
        }
        QPainter malir(&obraz);
        malir.drawImage(QRectF(QPointF(0, 0), velikost), obrazek);
        // Recording has to end before the picture is returned; the painter would otherwise still
        // be active on it.
        malir.end();
        return obraz;
    }
};

} // namespace

// The caller takes ownership of the chart: the view in pohled, the scene in obrazek.
QChart* vytvorGraf(const Kresba& k)
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setTitle(k.nadpis);
    QFont tucne = chart->titleFont();
    tucne.setBold(true);
    chart->setTitleFont(tucne);
    chart->setTitleBrush(QColor(0, 0, 128)); // the navy of the program's titles

    auto* kategorie = new QBarCategoryAxis;
    kategorie->append(k.kategorie);
    // Twenty years side by side would cut their labels: they stand upright instead.
    if (k.kategorie.size() > 12)
        kategorie->setLabelsAngle(-90);
    chart->addAxis(kategorie, Qt::AlignBottom);
    QValueAxis* osy[2] = {nullptr, nullptr};
    for (int o = 0; o < 2; ++o) {
        // The left axis is made even without a title; the right one only when it has a title, so
        // osy[1] may be null below.
        if (k.osy[o].isEmpty() && o == 1)
            continue;
        osy[o] = new QValueAxis;
        osy[o]->setTitleText(k.osy[o]);
        osy[o]->setLabelFormat(QStringLiteral("%.0f"));
        chart->addAxis(osy[o], o == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    // Guards against that null: a series for a missing right axis counts towards the left one.
    auto cisloOsy = [&](const KresbaRady& r) { return r.osa == 1 && osy[1] ? 1 : 0; };

    // Every axis shows 0, so bars grow from it.
    double od[2] = {0, 0}, do_[2] = {0, 0};
    for (const KresbaRady& r : k.rady)
        for (int i = 0; i < r.hodnoty.size(); ++i)
            if (r.jeHodnota.value(i)) {
                // Both limits start at 0, so values from 50 to 80 give the range 0 to 80, and
                // values from -20 to 30 give -20 to 30. Gaps are left out.
                od[cisloOsy(r)] = std::min(od[cisloOsy(r)], r.hodnoty[i]);
                do_[cisloOsy(r)] = std::max(do_[cisloOsy(r)], r.hodnoty[i]);
            }

    // Bars first: a series added later is drawn over them, so no line hides behind a bar.
    QBarSeries* sloupce = nullptr;
    for (int ri = 0; ri < k.rady.size(); ++ri) {
        const KresbaRady& r = k.rady[ri];
        if (r.cara)
            continue;
        // All bar series share one QBarSeries, which is what puts their bars side by side within a
        // category.
        if (!sloupce) {
            sloupce = new QBarSeries;
            sloupce->setBarWidth(0.8);
        }
        // The colour follows the position among all series, not among the bars alone, so a line
        // and a bar series take different numbers.
        const QColor c = barvaRady(ri);
        auto* sada = new QBarSet(r.nazev);
        sada->setColor(c);
        sada->setBorderColor(c);
        // A gap goes in as 0 to hold its place; without it later bars would move to the wrong
        // category and show the wrong text.
        for (int i = 0; i < r.hodnoty.size(); ++i)
            sada->append(r.jeHodnota.value(i) ? r.hodnoty[i] : 0.0);
        // The lambda keeps its own copy of the series, because k may be gone by the time the mouse
        // arrives. With sada as context, the connection ends together with the bar set.
        QObject::connect(sada, &QBarSet::hovered, sada, [r](bool nad, int i) {
            if (nad)
                ukazPopisek(r, i);
            else
                QToolTip::hideText();
        });
        sloupce->append(sada);
    }
    if (sloupce) {
        // A series has to be in the chart before axes can be attached to it.
        chart->addSeries(sloupce);
        sloupce->attachAxis(kategorie);
        sloupce->attachAxis(osy[0]);
    }
    for (int ri = 0; ri < k.rady.size(); ++ri) {
        const KresbaRady& r = k.rady[ri];
        if (!r.cara)
            continue;
        // A line stops at a gap and goes on after it; its pieces share one legend entry.
        QPen pero(barvaRady(ri));
        pero.setWidthF(2);
        bool prvni = true;
        QLineSeries* kus = nullptr;
        // Runs one step past the last value so that a piece still open gets closed. For 5, 7, a
        // gap and 3, the gap at i = 2 closes the piece 0 to 1, and i = 4 closes the piece holding
        // only 3.
        for (int i = 0; i <= r.hodnoty.size(); ++i) {
            if (i < r.hodnoty.size() && r.jeHodnota.value(i)) {
                if (!kus) {
                    kus = new QLineSeries;
                    kus->setName(r.nazev);
                    kus->setPen(pero);
                    // A piece with a single value has no line to draw, so its point is what makes
                    // it visible.
                    kus->setPointsVisible(true);
                    QObject::connect(kus, &QLineSeries::hovered, kus, [r](const QPointF& bod, bool nad) {
                        // Points sit at x = i, so rounding finds the nearest category: 2.4 shows
                        // the text of 2.
                        if (nad)
                            ukazPopisek(r, int(std::lround(bod.x())));
                        else
                            QToolTip::hideText();
                    });
                }
                kus->append(i, r.hodnoty[i]);
                continue;
            }
            if (!kus)
                continue;
            chart->addSeries(kus);
            kus->attachAxis(kategorie);
            kus->attachAxis(osy[cisloOsy(r)]);
            // Legend markers exist only once the series is in the chart, so the later pieces hide
            // theirs here.
            if (!prvni)
                for (QLegendMarker* m : chart->legend()->markers(kus))
                    m->setVisible(false);
            prvni = false;
            kus = nullptr;
        }
    }
    for (int o = 0; o < 2; ++o)
        if (osy[o]) {
            // The limits are equal only when both are 0, and the range then becomes 0 to 1 instead
            // of having no height. applyNiceNumbers works from the range already set, so it comes
            // second.
            osy[o]->setRange(od[o], do_[o] > od[o] ? do_[o] : od[o] + 1);
            osy[o]->applyNiceNumbers();
        }
    return chart;
}

const Kreslic* kreslicGrafu()
{
    // Made on the first call and kept until the program ends, so callers may hold the pointer and
    // must not delete it.
    static const KreslicQtCharts kreslic;
    return &kreslic;
}

} // namespace Graf
