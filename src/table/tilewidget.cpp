#include "table/tilewidget.h"

#include "core/twips.h"
#include "host/spokenname.h"
#include "host/style.h"
#include "table/cardtable.h"
#include "table/cardtableform.h"
#include "host/picturecache.h"
#include "table/tilecaption.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TileWidget::TileWidget(CardTableForm& form, CardTable& table, int card)
    : PressableWidget(&form), m_form(form), m_table(table), m_card(card)
{
    setObjectName(QStringLiteral("Pic%1").arg(card));
    setAttribute(Qt::WA_OpaquePaintEvent);
    sync();
}

void TileWidget::sync()
{
    const CardTile& tile = m_table.tile(m_card);
    setGeometry(Twips::rect(tile.left, tile.top, tile.width, tile.height, m_form.zoom()));
    // Face down, nothing about the tile may tell its card. A screen reader hears what changed: the
    // card once it is turned, the place it is laid on.
    SpokenName::set(*this, TileCaption::spoken(m_card, tile.turn, m_form.placeOf(m_card)));
    if (hasFocus())
        m_form.frameFocus(this);
    update();
}

void TileWidget::focusInEvent(QFocusEvent* event)
{
    m_form.frameFocus(this);
    PressableWidget::focusInEvent(event);
}

void TileWidget::focusOutEvent(QFocusEvent* event)
{
    m_form.frameFocus(nullptr);
    PressableWidget::focusOutEvent(event);
}

void TileWidget::press() { m_table.turnTile(m_card); }

void TileWidget::paintEvent(QPaintEvent*)
{
    const CardTile& tile = m_table.tile(m_card);
    QPainter painter(this);
    painter.fillRect(rect(), tile.backColor.isValid() ? tile.backColor : Style::houseRed);
    const double zoom = m_form.zoom();
    const qint64 from = tile.picture.cacheKey();
    if (m_shownFrom != from || m_shownZoom != zoom) {
        const QPixmap made = m_table.pictures().zoomed(tile.picture, zoom, this, [this, from, zoom](const QPixmap& copy) {
            if (m_table.tile(m_card).picture.cacheKey() == from && m_form.zoom() == zoom) {
                keepShown(copy, from, zoom);
                update();
            }
        });
        if (!made.isNull())
            keepShown(made, from, zoom);
    }
    if (m_shownFrom == from && m_shownZoom == zoom) {
        painter.drawPixmap(0, 0, m_shown);
        return;
    }
    // Until its copy at this size is made, the picture at hand stands in, scaled: the size shown
    // before, or the picture itself.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area(QPointF(0, 0), tile.picture.deviceIndependentSize() * zoom);
    if (m_shownFrom == from && !m_shown.isNull())
        painter.drawPixmap(area, m_shown, QRectF(m_shown.rect()));
    else
        painter.drawImage(area, tile.picture);
}

void TileWidget::keepShown(const QPixmap& copy, qint64 from, double zoom)
{
    // Held while shown, so that the cache keeps this size and lets go of the one shown before.
    m_shown = copy;
    m_shownFrom = from;
    m_shownZoom = zoom;
}

void TileWidget::keyPressEvent(QKeyEvent* event)
{
    if (!m_form.tileKey(*this, *event))
        PressableWidget::keyPressEvent(event);
}

void TileWidget::startDrag(QMouseEvent* event)
{
    m_dragging = true;
    m_form.beginDrag(*this, mapTo(&m_form, event->position().toPoint()));
}

void TileWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_table.tile(m_card).drag == DragMode::Automatic && event->button() == Qt::LeftButton)
        startDrag(event);
}

void TileWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        m_form.moveDrag(mapTo(&m_form, event->position().toPoint()));
}

void TileWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging) {
        if (event->button() != Qt::LeftButton)
            return;
        m_dragging = false;
        m_form.endDrag(*this, mapTo(&m_form, event->position().toPoint()));
        return;
    }
    if (m_table.tile(m_card).drag == DragMode::Manual)
        m_table.releaseOnTile(m_card);
}

void TileWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_table.tile(m_card).drag == DragMode::Manual)
        m_table.turnTile(m_card);
    else if (event->button() == Qt::LeftButton)
        startDrag(event); // in Automatic every press starts a drag, the second of a double click too
}
