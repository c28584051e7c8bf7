#pragma once

#include "PostavaPlocha.h"

#include <QPoint>
#include <QRegion>

// The character's own window: frameless, above the other windows, with no
// background of its own, so only the character is seen. It can be dragged
// with the mouse; its right-button menu opens the guide or closes it.
class PostavaOkno : public PostavaPlocha
{
    Q_OBJECT
public:
    explicit PostavaOkno(Prehravac* prehravac);

    // Takes the character's size and stands near the lower right corner of the screen.
    void umisti();

Q_SIGNALS:
    void klik();
    void dvojklik();
    void napoveda();
    void zavrit(); // the user asks to close it from its own window
    void presunuto();

protected:
    void snimekZmenen(int snimek) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QPoint m_stisk;   // where the left button went down, global
    QPoint m_pocatek; // the window's position at that moment
    bool m_tazeni = false;
    bool m_stisknuto = false;
    const void* m_postava = nullptr; // whose masks are kept
    QHash<int, QRegion> m_masky;
};
