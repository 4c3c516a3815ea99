#include "daily/doodlesurface.h"

#include <QMouseEvent>
#include <QPainter>

DoodleSurface::DoodleSurface(DoodleCanvas::Pen& pen, const QColor& ink, qreal widthPixels, QWidget* parent)
    : QWidget(parent), m_canvas(pen, ink, widthPixels)
{
    fitCanvas();
}

void DoodleSurface::setZoom(double factor)
{
    if (factor == m_zoom)
        return;
    m_zoom = factor;
    fitCanvas();
    update();
}

void DoodleSurface::fitCanvas()
{
    m_canvas.resize((QSizeF(size()) / m_zoom).toSize(), devicePixelRatioF() * m_zoom);
}

void DoodleSurface::updateCanvas(const QRect& changed)
{
    if (!changed.isEmpty())
        update(QRectF(QPointF(changed.topLeft()) * m_zoom, QSizeF(changed.size()) * m_zoom).toAlignedRect());
}

void DoodleSurface::setBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

void DoodleSurface::clear()
{
    m_canvas.clear();
    update();
}

void DoodleSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_backColor.isValid())
        painter.fillRect(event->rect(), m_backColor);
    if (!m_canvas.layer().isNull()) {
        painter.scale(m_zoom, m_zoom);
        painter.drawImage(QPointF(0, 0), m_canvas.layer());
    }
}

void DoodleSurface::resizeEvent(QResizeEvent*)
{
    fitCanvas();
}

void DoodleSurface::mousePressEvent(QMouseEvent* event)
{
    updateCanvas(m_canvas.press(event->button(), toCanvas(event->position())));
}

void DoodleSurface::mouseMoveEvent(QMouseEvent* event)
{
    updateCanvas(m_canvas.move(toCanvas(event->position())));
}

void DoodleSurface::mouseReleaseEvent(QMouseEvent* event)
{
    m_canvas.release(event->button());
    Q_EMIT released(event->button(), toCanvas(event->position()));
}

void DoodleSurface::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
    else
        mousePressEvent(event);
}
