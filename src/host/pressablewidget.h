#pragma once

#include <QWidget>

class QPainter;
class QRect;

// A control the program draws itself that acts on a click: a card tile, the shuffle area. It is
// reached with Tab, pressed with Space, Enter or Return, and offers assistive technology the
// press action of a button. Its accessible name says what it is; a subclass keeps it true.
class PressableWidget : public QWidget {
    Q_OBJECT
public:
    explicit PressableWidget(QWidget* parent = nullptr);

    // What a click does.
    virtual void press() = 0;
    // The keyboard's focus frame round the rectangle.
    static void paintFocusFrame(QPainter& painter, const QRect& rect);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Outlines the control while it has the keyboard focus; subclasses call it last in their paint.
    void paintFocus(QPainter& painter) const;
};
