#pragma once

#include "core/doodlecanvas.h"

#include <QWidget>

// A surface the user paints on with the mouse: an optional background colour under the canvas's
// lines. A button pressed here keeps the mouse until it is released, even outside; positions are
// then outside the surface and lines are cut at its edges.
//
// The canvas and every position the surface reports are in pixels of the window's design: a window
// zoomed larger shows the same lines larger, and the same point of the surface at every zoom.
//
// With the keyboard's focus (for a surface that takes it) the arrow keys paint as a held left
// button does, from the middle (KeyStroke), Enter or Return releases there, and Delete or
// Backspace erases as a double click does. The focus shows as a dashed frame.
class DoodleSurface : public QWidget {
    Q_OBJECT
public:
    // An invalid background colour leaves the surface transparent.
    DoodleSurface(DoodleCanvas::Pen& pen, const QColor& ink, qreal widthPixels, QWidget* parent = nullptr);

    void setBackColor(const QColor& color);
    QColor backColor() const { return m_backColor; }
    DoodleCanvas& canvas() { return m_canvas; }
    void setZoom(double factor);
    // Erases the lines and puts the current point back at the top-left corner.
    void clear();

Q_SIGNALS:
    // A button pressed on this surface was released, at this position relative to the surface, in
    // pixels of the design.
    void released(Qt::MouseButton button, QPointF position);
    // A double click of the left button.
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Qt delivers a double click as press, release, double click, release. A double click of the
    // left button takes the place of the second press; quick presses of the other buttons stay
    // presses, so that a chain of right presses draws every line.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A stroke of the keys ends without a release: the pen is lifted, no card is drawn.
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPointF toCanvas(QPointF position) const { return position / m_zoom; }
    void updateCanvas(const QRect& changed);
    void fitCanvas();

    DoodleCanvas m_canvas;
    QColor m_backColor;
    double m_zoom = 1.0;
    bool m_keyStroke = false; // the arrow keys have put the pen down
    QPointF m_keyPoint;
};
