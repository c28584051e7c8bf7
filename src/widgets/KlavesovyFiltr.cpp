/*
 * Screens a widget's key presses and input-method commits, swallowing an event if it carries a
 * printable character outside the permitted set. The filter is a child of the widget it watches,
 * so it is deleted with it and callers may ignore the returned pointer.
 */
#include "KlavesovyFiltr.h"

#include <QKeyEvent>
#include <QWidget>

KlavesovyFiltr::KlavesovyFiltr(QWidget* pole, const QString& povolene) : QObject(pole), m_povolene(povolene)
{
    pole->installEventFilter(this);
}

KlavesovyFiltr* KlavesovyFiltr::povol(QWidget* pole, const QString& povolene)
{
    return new KlavesovyFiltr(pole, povolene);
}

KlavesovyFiltr* KlavesovyFiltr::zakazPsani(QWidget* pole)
{
    return new KlavesovyFiltr(pole, QString());
}

bool KlavesovyFiltr::propusti(QChar znak) const
{
    // Backspace and Enter can carry control characters as their text; these are not printable and
    // so pass.
    return !znak.isPrint() || m_povolene.contains(znak);
}

bool KlavesovyFiltr::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* klavesa = static_cast<QKeyEvent*>(event);
        const QString text = klavesa->text();
        if (klavesa->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        for (QChar c : text) {
            if (!propusti(c))
                return true;
        }
    }
    // Text typed through an input method arrives without a key press.
    if (event->type() == QEvent::InputMethod) {
        const auto* im = static_cast<QInputMethodEvent*>(event);
        // The commit is taken or refused whole: with digits permitted, "12a" is dropped entirely.
        for (QChar c : im->commitString()) {
            if (!propusti(c))
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
