/*
 * Turns widget events into DoodleCanvas calls in design pixels, dividing mouse positions by the
 * zoom and multiplying changed canvas rectangles back into widget coordinates for repainting. The
 * canvas is sized to the widget divided by the zoom, at the device pixel ratio times the zoom.
 * Keys drive the same press, move and release sequence as the mouse, through a tracked point;
 * m_keyStroke records whether the keys have the pen down.
 */
#include "daily/doodlesurface.h"

#include "core/keystroke.h"

#include <QKeyEvent>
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
    // For example, a 640×480 widget at zoom 2 on a ratio-1 screen gets a 320×240 canvas at ratio
    // 2, so its lines stay sharp when drawn twice as large.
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
    if (hasFocus()) {
        // The frame in the window's design, so that it scales with the lines.
        painter.resetTransform();
        painter.scale(m_zoom, m_zoom);
        // The frame is inset 2 design pixels on each side, so its 3-pixel pen stays inside the
        // surface.
        const QRectF frame = QRectF(QPointF(0, 0), QSizeF(size()) / m_zoom).adjusted(2, 2, -2, -2);
        painter.setPen(QPen(QColor(60, 30, 10), 3));
        painter.drawRect(frame);
        painter.setPen(QPen(QColor(255, 240, 200), 1, Qt::DashLine));
        painter.drawRect(frame);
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

void DoodleSurface::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool erase = key == Qt::Key_Delete || key == Qt::Key_Backspace;
    // Any other key, and any combination with Ctrl or Alt, goes to QWidget, so shortcuts still
    // reach the window.
    if (!(arrow || enter || erase) || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Holding Enter would otherwise start and end a new stroke, and report a release, on every
    // repeat.
    if (enter && event->isAutoRepeat())
        return;
    if (erase) {
        // A stroke the keys started is ended before erasing, so the canvas is not left with its
        // pen down.
        if (m_keyStroke)
            m_canvas.release(Qt::LeftButton);
        m_keyStroke = false;
        clear();
        return;
    }
    if (!m_keyStroke) {
        m_keyStroke = true;
        // The first key of a stroke puts the pen down at KeyStroke's start point for the design
        // size; Enter alone then gives a press and an immediate release there.
        m_keyPoint = KeyStroke::start(QSizeF(size()) / m_zoom);
        updateCanvas(m_canvas.press(Qt::LeftButton, m_keyPoint));
    }
    if (arrow) {
        m_keyPoint = KeyStroke::next(m_keyPoint, key, QSizeF(size()) / m_zoom);
        updateCanvas(m_canvas.move(m_keyPoint));
        return;
    }
    // Enter or Return ends the stroke where the keys left the point and reports it as a
    // left-button release, just as the mouse would.
    m_keyStroke = false;
    m_canvas.release(Qt::LeftButton);
    Q_EMIT released(Qt::LeftButton, m_keyPoint);
}

void DoodleSurface::focusOutEvent(QFocusEvent* event)
{
    if (m_keyStroke)
        m_canvas.release(Qt::LeftButton);
    m_keyStroke = false;
    QWidget::focusOutEvent(event);
}

void DoodleSurface::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
    else
        mousePressEvent(event);
}
