#include "daily/doodlesurface.h"

#include <QMouseEvent>
#include <QPainter>

DoodleSurface::DoodleSurface(DoodleCanvas::Pen& pen, const QColor& ink, qreal widthPixels, QWidget* parent)
    : QWidget(parent), m_canvas(pen, ink, widthPixels)
{
    m_canvas.resize(size(), devicePixelRatioF());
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
    if (!m_canvas.layer().isNull())
        painter.drawImage(QPointF(0, 0), m_canvas.layer());
}

void DoodleSurface::resizeEvent(QResizeEvent*)
{
    m_canvas.resize(size(), devicePixelRatioF());
}

void DoodleSurface::mousePressEvent(QMouseEvent* event)
{
    update(m_canvas.press(event->button(), event->position()));
}

void DoodleSurface::mouseMoveEvent(QMouseEvent* event)
{
    update(m_canvas.move(event->position()));
}

void DoodleSurface::mouseReleaseEvent(QMouseEvent* event)
{
    m_canvas.release(event->button());
    Q_EMIT released(event->button(), event->position());
}

void DoodleSurface::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
    else
        mousePressEvent(event);
}
