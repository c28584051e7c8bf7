/*
 * Paints the player's current frame and keeps the pixmaps already made. A frame signal only
 * schedules a repaint; paintEvent() then asks the player for its frame number, so several quick
 * changes can end in one painting of the newest.
 */
#include "PostavaPlocha.h"

#include <QPainter>

#include "Prehravac.h"

PostavaPlocha::PostavaPlocha(Prehravac* prehravac, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_prehravac(prehravac)
{
    connect(m_prehravac, &Prehravac::snimekZmenen, this, &PostavaPlocha::snimekZmenen);
}

QSize PostavaPlocha::sizeHint() const
{
    if (const auto& p = m_prehravac->postava())
        return p->velikost();
    return {120, 140};
}

QPixmap PostavaPlocha::pixmapa(int snimek)
{
    const auto& p = m_prehravac->postava();
    // The kept pixmaps are keyed by frame index alone, so they must go when the character changes.
    if (p.get() != m_postava) {
        m_pixmapy.clear();
        m_postava = p.get();
    }
    if (!p || snimek < 0)
        return {};
    auto it = m_pixmapy.find(snimek);
    if (it == m_pixmapy.end())
        it = m_pixmapy.insert(snimek, QPixmap::fromImage(p->obraz(snimek)));
    return it.value();
}

void PostavaPlocha::snimekZmenen(int)
{
    update();
}

void PostavaPlocha::paintEvent(QPaintEvent*)
{
    const QPixmap obraz = pixmapa(m_prehravac->snimek());
    if (obraz.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QSize s = obraz.size();
    // The picture is shrunk but never enlarged: 120 by 140 in a 60 by 100 widget becomes 60 by 70,
    // drawn at 0,15.
    if (s.width() > width() || s.height() > height())
        s.scale(size(), Qt::KeepAspectRatio);
    p.drawPixmap(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s), obraz);
}
