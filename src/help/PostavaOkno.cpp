/*
 * Shows the character as a window cut to its outline and turns mouse, menu and close input into
 * signals. A frame change arrives from the player through the connection made in the base class,
 * reaches the override here, which sets the window mask, and then goes on to the base for
 * repainting. Press, move and release share two flags and two start points, so a release counts as
 * a click when no drag has begun. Closing is only asked for here: whoever receives zavrit()
 * decides.
 */
#include "PostavaOkno.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

#include "Prehravac.h"

PostavaOkno::PostavaOkno(Prehravac* prehravac)
    : PostavaPlocha(prehravac, nullptr,
                    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint)
{
    setObjectName(QStringLiteral("PostavaOkno"));
    setWindowTitle(QStringLiteral("Pomocník"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Showing the character must not take the keyboard from the window the user works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    umisti();
}

// The corner is measured on the whole primary screen, with 10 pixels left at the right and 80
// below. On a 1920 by 1080 screen at 0,0 a 120 by 140 character lands at 1790,860. Without a
// screen only the size is set.
void PostavaOkno::umisti()
{
    setFixedSize(sizeHint());
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect plocha = s->geometry();
    move(plocha.left() + plocha.width() - width() - 10, plocha.top() + plocha.height() - height() - 80);
}

void PostavaOkno::snimekZmenen(int snimek)
{
    // Without a compositing window manager a translucent window shows black
    // where it is transparent; the mask cuts the window to the character.
    const auto& p = prehravac()->postava();
    // Masks are keyed by frame index, and the same index is another picture in another character,
    // so a change of character empties them.
    if (p.get() != m_postava) {
        m_masky.clear();
        m_postava = p.get();
    }
    if (p && snimek >= 0) {
        auto it = m_masky.find(snimek);
        if (it == m_masky.end()) {
            const QPixmap obraz = pixmapa(snimek);
            it = m_masky.insert(snimek, QRegion(QBitmap::fromImage(obraz.toImage().createAlphaMask())));
        }
        setMask(it.value());
    } else {
        clearMask();
    }
    PostavaPlocha::snimekZmenen(snimek);
}

void PostavaOkno::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_stisknuto = true;
    m_tazeni = false;
    m_stisk = event->globalPosition().toPoint();
    m_pocatek = pos();
}

void PostavaOkno::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_stisknuto)
        return;
    const QPoint posun = event->globalPosition().toPoint() - m_stisk;
    // The threshold counts only until a drag starts; after that the window follows even back to
    // where it began. The position is worked out from the press point, so small moves don't add up
    // to an error.
    if (!m_tazeni && posun.manhattanLength() < QApplication::startDragDistance())
        return;
    m_tazeni = true;
    move(m_pocatek + posun);
}

void PostavaOkno::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_stisknuto)
        return;
    m_stisknuto = false;
    if (!m_tazeni)
        Q_EMIT klik();
    m_tazeni = false;
}

// The second press of a double click comes here and not to mousePressEvent(), so m_stisknuto stays
// false and the second release emits no klik(). A double click thus gives one klik() and then
// dvojklik().
void PostavaOkno::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT dvojklik();
}

void PostavaOkno::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* pruvodce = menu.addAction(QStringLiteral("Nápověda"));
    menu.addSeparator();
    QAction* konec = menu.addAction(QStringLiteral("Zavřít pomocníka"));
    // exec() returns null when the menu is dismissed, which matches neither entry.
    QAction* vybrano = menu.exec(event->globalPos());
    if (vybrano == pruvodce)
        Q_EMIT napoveda();
    else if (vybrano == konec)
        Q_EMIT zavrit();
}

void PostavaOkno::closeEvent(QCloseEvent* event)
{
    // The window stays until the user confirms; the question decides.
    event->ignore();
    Q_EMIT zavrit();
}

void PostavaOkno::moveEvent(QMoveEvent* event)
{
    PostavaPlocha::moveEvent(event);
    Q_EMIT presunuto();
}
