/*
 * Makes a control the program draws itself behave like a button for the keyboard and for assistive
 * technology. A factory, installed once, wraps each PressableWidget in an accessible Button whose
 * press action calls press(), and the Space, Enter and Return keys call it too. Subclasses draw
 * the focus frame through paintFocus().
 */
#include "host/pressablewidget.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace {

class PressableAccessible : public QAccessibleWidget {
public:
    explicit PressableAccessible(PressableWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // A press asked of a disabled widget is passed to the base class like any other action.
        if (action == pressAction() && widget()->isEnabled())
            static_cast<PressableWidget*>(widget())->press();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* pressableFactory(const QString&, QObject* object) {
    auto* w = qobject_cast<PressableWidget*>(object);
    return w ? new PressableAccessible(w) : nullptr;
}

} // namespace

PressableWidget::PressableWidget(QWidget* parent) : QWidget(parent) {
    // The static's initialiser runs only once, so the first widget built installs the factory.
    static const bool registered = (QAccessible::installFactory(pressableFactory), true);
    Q_UNUSED(registered);
    // Not by click, so that a mouse user never sees the focus outline.
    setFocusPolicy(Qt::TabFocus);
}

void PressableWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key presses once, not on every repeat.
        if (!event->isAutoRepeat()) press();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PressableWidget::paintFocus(QPainter& painter) const {
    if (hasFocus()) paintFocusFrame(painter, rect());
}

void PressableWidget::paintFocusFrame(QPainter& painter, const QRect& rect) {
    // Inset by half the 3-pixel pen, so the stroke stays inside rect.
    const QRectF r = QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(r);
    painter.setPen(QPen(QColor(255, 240, 200), 1, Qt::DashLine));
    painter.drawRect(r);
}
