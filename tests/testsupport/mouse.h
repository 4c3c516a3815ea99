#pragma once

#include <QEvent>
#include <QPoint>

class QWidget;

// Left-button mouse events sent straight to a widget, as Qt delivers them.
namespace Mouse {

void send(QWidget* w, QEvent::Type type, QPoint pos);
// Press, release, double click, release in the widget's middle.
void doubleClick(QWidget* w);
// Press on the widget, move, release with the pointer over the given point of its parent.
void dragTo(QWidget* w, QPoint inParent);

} // namespace Mouse
