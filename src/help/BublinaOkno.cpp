/*
 * Places and draws a balloon window whose outline is a rounded body joined to a tail. The static
 * umisti() picks a position around the character, or umistiDoOkna() centres the balloon when there
 * is no character. The member umisti() measures the contents, stores the result in m_umisteni and
 * applies it as layout margins, size, position and mask. obrys() derives the outline from that
 * same state, so the mask and the painted shape agree. Placing happens on every show, and at once
 * when the anchor changes while the balloon is visible.
 */
#include "BublinaOkno.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {

const QColor kPozadi(255, 255, 225);
const QColor kObrys(96, 96, 96);
constexpr int kZaobleni = 10;
constexpr int kPresah = 30; // how far the body reaches past the character's centre

// The area of the screen under the point. A point outside every screen falls back to the primary
// one, and with no screen at all a fixed rectangle keeps the placing arithmetic usable.
QRect plochaObrazovky(const QPoint& bod)
{
    const QScreen* s = QGuiApplication::screenAt(bod);
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

BublinaOkno::Umisteni BublinaOkno::umisti(QSize telo, const QRect& postava, const QRect& plocha)
{
    const int cx = postava.center().x();
    const int cy = postava.center().y();
    const int sirkaSvisle = telo.width(); // above or below: the tail adds height
    const int vyskaSvisle = telo.height() + kOcas;
    const int sirkaBokem = telo.width() + kOcas; // left or right: the tail adds width
    const int vyskaBokem = telo.height();

    // Each position gives the whole window, tail included, and the point the tail aims at. For
    // example, a body of 200 x 80 at position 1, with the character's centre at x = 500 and its
    // top at 400, gives a window at (330, 304) sized 200 x 96. It ends 30 pixels right of the
    // centre and touches the character's top edge. The + 1 terms are there because QRect's right()
    // and bottom() are the last pixel inside, not the edge after it.
    auto kandidat = [&](int pozice) -> Umisteni {
        switch (pozice) {
        case 1:
            return {1, QRect(cx + kPresah - sirkaSvisle, postava.top() - vyskaSvisle, sirkaSvisle, vyskaSvisle),
                    QPoint(cx, postava.top())};
        case 2:
            return {2, QRect(cx - kPresah, postava.top() - vyskaSvisle, sirkaSvisle, vyskaSvisle),
                    QPoint(cx, postava.top())};
        case 3:
            return {3, QRect(postava.right() + 1, cy + kPresah - vyskaBokem, sirkaBokem, vyskaBokem),
                    QPoint(postava.right() + 1, cy)};
        case 4:
            return {4, QRect(postava.right() + 1, cy - kPresah, sirkaBokem, vyskaBokem),
                    QPoint(postava.right() + 1, cy)};
        case 5:
            return {5, QRect(cx - kPresah, postava.bottom() + 1, sirkaSvisle, vyskaSvisle),
                    QPoint(cx, postava.bottom() + 1)};
        case 6:
            return {6, QRect(cx + kPresah - sirkaSvisle, postava.bottom() + 1, sirkaSvisle, vyskaSvisle),
                    QPoint(cx, postava.bottom() + 1)};
        case 7:
            return {7, QRect(postava.left() - sirkaBokem, cy - kPresah, sirkaBokem, vyskaBokem),
                    QPoint(postava.left(), cy)};
        default:
            return {8, QRect(postava.left() - sirkaBokem, cy + kPresah - vyskaBokem, sirkaBokem, vyskaBokem),
                    QPoint(postava.left(), cy)};
        }
    };
    // The order is the preference: the first position whose whole window lies inside the area
    // wins.
    for (int pozice : {1, 8, 2, 7, 3, 4, 6, 5}) {
        const Umisteni u = kandidat(pozice);
        if (plocha.contains(u.okno))
            return u;
    }
    // Nothing fits (a huge balloon or a character dragged into a corner): keep it on the screen.
    Umisteni u = kandidat(1);
    // On an area from 0 to 1023, a window 200 wide can start at 824 at most. The qMax() covers a
    // window larger than the area: the upper bound would otherwise fall below the lower one, and
    // this way the left and top edges stay on the screen.
    u.okno.moveLeft(qBound(plocha.left(), u.okno.left(), qMax(plocha.left(), plocha.right() + 1 - u.okno.width())));
    u.okno.moveTop(qBound(plocha.top(), u.okno.top(), qMax(plocha.top(), plocha.bottom() + 1 - u.okno.height())));
    // The body may have been pushed away from the character, so the tip is pulled back between the
    // rounded corners, 18 pixels from either end. The tail still leaves at the bottom, because the
    // position stays 1.
    u.spicka.setX(qBound(u.okno.left() + kZaobleni + 8, u.spicka.x(), u.okno.right() - kZaobleni - 8));
    u.spicka.setY(u.okno.bottom() + 1);
    return u;
}

BublinaOkno::Umisteni BublinaOkno::umistiDoOkna(QSize telo, const QRect& okno, const QRect& plocha)
{
    // Position 0 and a null tip tell umisti() and obrys() to leave out the tail.
    const QRect kolem = okno.isEmpty() ? plocha : okno;
    QRect r(QPoint(0, 0), telo);
    r.moveCenter(kolem.center());
    return {0, r, QPoint()};
}

BublinaOkno::BublinaOkno(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint)
{
    // The window is a plain rectangle, so the parts outside the rounded outline have to be
    // transparent.
    setAttribute(Qt::WA_TranslucentBackground);
    setContentsMargins(0, 0, 0, 0);
}

void BublinaOkno::nastavKotvu(const QRect& postava, const QRect& okno)
{
    m_postava = postava;
    m_okno = okno;
    // A hidden balloon only remembers the anchor; showEvent() places it later.
    if (isVisible())
        umisti();
}

void BublinaOkno::umisti()
{
    // The body's size comes from the contents laid out without a tail.
    if (layout()) {
        // The layout still holds the wider margin of the last placement. Without this reset the
        // body would be measured 16 pixels too large on the side of the old tail.
        layout()->setContentsMargins(kOkraj, kOkraj, kOkraj, kOkraj);
        layout()->activate();
    }
    const QSize telo = layout() ? layout()->totalSizeHint() : sizeHint();
    // The centre of the anchor decides which screen the balloon has to fit on.
    const QPoint stred = m_postava.isEmpty() ? m_okno.center() : m_postava.center();
    const QRect plocha = plochaObrazovky(stred);
    m_umisteni = m_postava.isEmpty() ? umistiDoOkna(telo, m_okno, plocha) : umisti(telo, m_postava, plocha);

    // The side with the tail gets 10 + 16 = 26 pixels of margin, which keeps the contents inside
    // the body.
    QMargins okraje(kOkraj, kOkraj, kOkraj, kOkraj);
    switch (m_umisteni.pozice) {
    case 1:
    case 2:
        okraje.setBottom(kOkraj + kOcas);
        break;
    case 3:
    case 4:
        okraje.setLeft(kOkraj + kOcas);
        break;
    case 5:
    case 6:
        okraje.setTop(kOkraj + kOcas);
        break;
    case 7:
    case 8:
        okraje.setRight(kOkraj + kOcas);
        break;
    default:
        break;
    }
    if (layout())
        layout()->setContentsMargins(okraje);
    // The size must be set before the mask, since obrys() works from rect() and from m_umisteni.
    setFixedSize(m_umisteni.okno.size());
    move(m_umisteni.okno.topLeft());
    setMask(QRegion(obrys().toFillPolygon().toPolygon()));
    update();
}

QPainterPath BublinaOkno::obrys() const
{
    // Take the tail's strip off the window to get the body.
    QRectF telo(rect());
    const int p = m_umisteni.pozice;
    if (p == 1 || p == 2)
        telo.setBottom(telo.bottom() - kOcas);
    else if (p == 3 || p == 4)
        telo.setLeft(telo.left() + kOcas);
    else if (p == 5 || p == 6)
        telo.setTop(telo.top() + kOcas);
    else if (p == 7 || p == 8)
        telo.setRight(telo.right() - kOcas);
    // Half a pixel inwards, so that the border line, one pixel wide, is not cut off at the
    // window's edge.
    telo.adjust(0.5, 0.5, -0.5, -0.5);

    QPainterPath cesta;
    cesta.addRoundedRect(telo, kZaobleni, kZaobleni);
    if (p == 0)
        return cesta;
    // The tail: a narrow triangle from the body's edge to the point at the character.
    const QPointF spicka = QPointF(m_umisteni.spicka - m_umisteni.okno.topLeft());
    // Width of the tail where it leaves the body; the tip is already in window coordinates here.
    const qreal sirka = 14;
    QPolygonF ocas;
    if (p <= 2 || (p == 5 || p == 6)) {
        // The base is centred 10 pixels before the tip, which slants the tail, and stays 24 pixels
        // from the body's ends to clear the rounded corners. In a window 200 wide with the tip at
        // 170, the base runs from 153 to 167. With the tip at 30, the centre is raised from 20 to
        // 24.5.
        const qreal x = qBound(telo.left() + kZaobleni + sirka, spicka.x() - 10, telo.right() - kZaobleni - sirka);
        // The base lies one pixel inside the body so that the two shapes overlap and can merge.
        const qreal hrana = p <= 2 ? telo.bottom() - 1 : telo.top() + 1;
        ocas << QPointF(x - sirka / 2, hrana) << QPointF(x + sirka / 2, hrana)
             << QPointF(qBound(telo.left(), spicka.x(), telo.right()), p <= 2 ? rect().bottom() : 0);
    } else {
        // The same for a tail at the side, with the axes swapped.
        const qreal y = qBound(telo.top() + kZaobleni + sirka, spicka.y() - 10, telo.bottom() - kZaobleni - sirka);
        const qreal hrana = (p == 3 || p == 4) ? telo.left() + 1 : telo.right() - 1;
        ocas << QPointF(hrana, y - sirka / 2) << QPointF(hrana, y + sirka / 2)
             << QPointF((p == 3 || p == 4) ? 0 : rect().right(), qBound(telo.top(), spicka.y(), telo.bottom()));
    }
    QPainterPath spojeni;
    spojeni.addPolygon(ocas);
    spojeni.closeSubpath();
    // The union removes the edge between body and tail, so no line is drawn across the tail's
    // base.
    return cesta.united(spojeni);
}

void BublinaOkno::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kObrys, 1));
    p.setBrush(kPozadi);
    p.drawPath(obrys());
}

void BublinaOkno::showEvent(QShowEvent* event)
{
    // The contents may have changed while the balloon was hidden. Placing comes before the signal
    // because its receivers choose a gesture by the position.
    umisti();
    QDialog::showEvent(event);
    Q_EMIT ukazana(m_umisteni.pozice);
}

void BublinaOkno::hideEvent(QHideEvent* event)
{
    // Sent for every way of hiding, so receivers need not know whether a click, a timer or a
    // button closed the balloon.
    QDialog::hideEvent(event);
    Q_EMIT skryta();
}
