/*
 * Synthesises left-button mouse events and delivers them synchronously with
 * QApplication::sendEvent, so the widget has handled each one before the call returns. The helpers
 * compose these events into a double click and a drag.
 */
#include "testsupport/mouse.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace Mouse {

void send(QWidget* w, QEvent::Type type, QPoint pos) {
    // On release the button has already gone up, so the buttons state is NoButton. Press, move and
    // double-click events carry LeftButton as held.
    QMouseEvent event(type, pos, w->mapToGlobal(pos), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void doubleClick(QWidget* w) {
    const QPoint p = w->rect().center();
    send(w, QEvent::MouseButtonPress, p);
    send(w, QEvent::MouseButtonRelease, p);
    send(w, QEvent::MouseButtonDblClick, p);
    send(w, QEvent::MouseButtonRelease, p);
}

void dragTo(QWidget* w, QPoint inParent) {
    // Converts the target from parent coordinates into the widget's own coordinates. The press
    // itself is at (5, 5), just inside the widget's top-left corner.
    const QPoint target = w->mapFrom(w->parentWidget(), inParent);
    send(w, QEvent::MouseButtonPress, QPoint(5, 5));
    send(w, QEvent::MouseMove, target);
    send(w, QEvent::MouseButtonRelease, target);
}

} // namespace Mouse
