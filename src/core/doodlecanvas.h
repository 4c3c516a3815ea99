#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>

// One surface of the doodle: a transparent layer of the surface's size with the lines drawn on it,
// and the surface's current point, where the next line begins. Lines are smooth (anti-aliased) in
// the canvas's ink and width and stay inside the layer.
//
// The pen is shared by every surface of one window: a left press on any of them puts it down and
// only a left release lifts it again.
class DoodleCanvas {
public:
    struct Pen {
        bool down = false;
    };

    DoodleCanvas(Pen& pen, const QColor& ink, qreal widthPixels);

    // A left press puts the pen down, a right press draws a line to the press point; after either
    // the press point is the current point. Other buttons do nothing. Returns the area of the layer
    // that changed.
    QRect press(Qt::MouseButton button, QPointF point);
    // While the pen is down, draws a line from the current point to the pointer, which becomes the
    // current point. Every move draws, so a fast mouse leaves no gaps.
    QRect move(QPointF point);
    // A left release lifts the pen; other buttons leave it as it is.
    void release(Qt::MouseButton button);
    // Erases every line and puts the current point back at the top-left corner.
    void clear();

    // The layer's size in pixels of the surface, and how many device pixels each of them has.
    // Lines drawn so far are kept where they lie.
    void resize(QSize size, qreal devicePixelRatio = 1.0);
    // The lines drawn so far. The layer is made with the first line: until then, and again after
    // clear(), it is a null image, as there is nothing to show.
    const QImage& layer() const { return m_layer; }
    QPointF currentPoint() const { return m_current; }

private:
    QRect lineTo(QPointF point);
    QSize layerPixels() const;
    QImage blankLayer() const;

    Pen& m_pen;
    QColor m_ink;
    qreal m_width;
    QSize m_size;
    qreal m_devicePixelRatio = 1.0;
    QImage m_layer;
    QPointF m_current;
};
