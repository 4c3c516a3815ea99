/*
 * Draws freehand lines onto a transparent image layer, which is created only when the first line
 * is drawn. A left press puts the shared pen down and sets the start point. Moves while the pen is
 * down, and right presses, draw from the last point, and each drawing call returns the area to
 * repaint. resize keeps the drawing by copying it into a layer of the new pixel size.
 */
#include "core/doodlecanvas.h"

#include <QPainter>

#include <cmath>

DoodleCanvas::DoodleCanvas(Pen& pen, const QColor& ink, qreal widthPixels)
    : m_pen(pen), m_ink(ink), m_width(widthPixels)
{
}

QRect DoodleCanvas::press(Qt::MouseButton button, QPointF point)
{
    if (button == Qt::LeftButton) {
        m_pen.down = true;
        m_current = point;
        return {};
    }
    // A right press draws straight from the last point without putting the pen down, so successive
    // right clicks join into a polyline.
    if (button == Qt::RightButton)
        return lineTo(point);
    return {};
}

QRect DoodleCanvas::move(QPointF point)
{
    return m_pen.down ? lineTo(point) : QRect();
}

void DoodleCanvas::release(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        m_pen.down = false;
}

void DoodleCanvas::clear()
{
    m_layer = QImage();
    m_current = QPointF(0, 0);
}

// Logical size times the ratio, e.g. 400x300 at 1.5 gives 600x450 pixels.
QSize DoodleCanvas::layerPixels() const { return (QSizeF(m_size) * m_devicePixelRatio).toSize(); }

QImage DoodleCanvas::blankLayer() const
{
    QImage layer(layerPixels(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(m_devicePixelRatio);
    layer.fill(Qt::transparent);
    return layer;
}

// A layer as large as the window takes megabytes, so it is made only once there is a line to keep.
void DoodleCanvas::resize(QSize size, qreal devicePixelRatio)
{
    m_size = size;
    m_devicePixelRatio = devicePixelRatio;
    // With no layer yet, or one already of this size and ratio, there is nothing to do; otherwise
    // the old drawing is copied to the top left of a blank layer and clipped if the layer shrank.
    if (m_layer.isNull() || (layerPixels() == m_layer.size() && devicePixelRatio == m_layer.devicePixelRatio()))
        return;
    QImage layer = blankLayer();
    QPainter(&layer).drawImage(QPointF(0, 0), m_layer);
    m_layer = layer;
}

QRect DoodleCanvas::lineTo(QPointF point)
{
    // Lines of odd width run through pixel centres, so that straight ones stay crisp.
    const qreal shift = std::fmod(m_width, 2.0) == 1.0 ? 0.5 : 0.0;
    const QLineF line = QLineF(m_current, point).translated(shift, shift);
    m_current = point;
    if (m_layer.isNull())
        m_layer = blankLayer();
    // A zero size gives a null image, so nothing is drawn, though the current point has already
    // moved.
    if (m_layer.isNull())
        return {};
    QPainter painter(&m_layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_ink, m_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(line);
    // The margin covers the pen's reach and the antialiasing, e.g. width 3 widens the box by 5
    // pixels on each side.
    const int margin = int(m_width) + 2;
    return QRectF(line.p1(), line.p2())
        .normalized()
        .toAlignedRect()
        .adjusted(-margin, -margin, margin, margin);
}
