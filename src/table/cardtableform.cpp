/*
 * Builds the card-table window around a CardTable: the table keeps the tiles' state, and the
 * window turns its signals into widget updates. Tile widgets call back in for drags and keys, and
 * the window passes each on to the table or first to the subclass's dropOnPlace and layOnPlace.
 * After tile changes the tab order is rebuilt once, queued, from the tiles' positions. Subclasses
 * call createTiles after their other controls; until then the tile pointers are null.
 */
#include "table/cardtableform.h"

#include "core/clock.h"
#include "core/randomsource.h"
#include "core/twips.h"
#include "host/apphost.h"
#include "host/pressablewidget.h"
#include "host/picturecache.h"
#include "table/tilenavigation.h"
#include "table/tilewidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>

// The transparent click area that shuffles the deck.
class ShuffleArea : public PressableWidget {
public:
    explicit ShuffleArea(QWidget* parent) : PressableWidget(parent)
    {
        setObjectName(QStringLiteral("Label_mischen"));
        setAccessibleName(QStringLiteral("Karten mischen"));
        const QPixmap hand(QStringLiteral(":/cursors/hand.png"));
        // Falls back to Qt's open hand when the cursor picture cannot be loaded.
        setCursor(hand.isNull() ? QCursor(Qt::OpenHandCursor) : QCursor(hand));
    }
    std::function<void()> onClick;
    void press() override
    {
        if (onClick)
            onClick();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Plain M presses the area; M with Ctrl or Alt held, or any other key, goes to the base
        // class.
        if (event->key() == Qt::Key_M && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            press();
        else
            PressableWidget::keyPressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A click counts only when released inside the area, so moving off it before release
        // cancels the shuffle.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            press();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintFocus(painter);
    }
};

// A frame above the tiles that takes no mouse input: the outline of a dragged tile, or the
// keyboard's focus frame, which so shows whole round a tile that others cover.
class TileFrame : public QWidget {
public:
    using Draw = void (*)(QPainter&, const QRect&);
    TileFrame(QWidget* parent, Draw draw) : QWidget(parent), m_draw(draw)
    {
        // Transparent to the mouse, so that childAt in endDrag finds the widget beneath the
        // outline and not the outline itself.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_draw(painter, rect());
    }

private:
    Draw m_draw;
};

void drawDragOutline(QPainter& painter, const QRect& area)
{
    // Shrunk by one pixel so that the right and bottom lines fall inside the widget; the light
    // dashes drawn over the black line keep it visible on dark and light ground.
    const QRect r = area.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawRect(r);
    painter.setPen(QPen(QColor(255, 240, 200), 1, Qt::DashLine));
    painter.drawRect(r);
}

CardTableForm::CardTableForm(AppHost& host, const TableGeometry& geometry)
    : ChildForm(host, geometry.surface.width(), geometry.surface.height()),
      m_table(geometry, host.content(), host.pictures(), host.random(), this),
      m_shuffle(new ShuffleArea(this)), m_outline(new TileFrame(this, drawDragOutline))
{
    place(m_shuffle, geometry.shuffleArea);
    m_shuffle->onClick = [this] { m_table.scatter(); };
    connect(&m_table, &CardTable::tileChanged, this, [this](int card) {
        if (TileWidget* t = tile(card))
            t->sync();
        // Once for a whole shuffle, after its last tile.
        if (!m_tabOrderPending) {
            // m_tabOrderPending is cleared at the start of orderTilesByPlace, so a change after
            // the queued call has run queues another one.
            m_tabOrderPending = true;
            QMetaObject::invokeMethod(this, &CardTableForm::orderTilesByPlace, Qt::QueuedConnection);
        }
    });
}

QWidget* CardTableForm::shuffleArea() const { return m_shuffle; }

QWidget* CardTableForm::dragOutline() const { return m_outline; }

void CardTableForm::frameFocus(const TileWidget* tile)
{
    if (!m_focusFrame)
        return;
    if (!tile) {
        m_focusFrame->hide();
        return;
    }
    m_focusFrame->setGeometry(tile->geometry());
    m_focusFrame->show();
}

void CardTableForm::createTiles()
{
    for (int n = 1; n <= int(m_tiles.size()); ++n)
        m_tiles[std::size_t(n - 1)] = new TileWidget(*this, m_table, n);
    // Above the tiles, and gone only after them.
    m_focusFrame = new TileFrame(this, PressableWidget::paintFocusFrame);
}

void CardTableForm::orderTilesByPlace()
{
    m_tabOrderPending = false;
    // Before createTiles the array holds only nulls, and no order is set.
    if (!m_tiles.front())
        return;
    std::array<TileWidget*, 36> order = m_tiles;
    // Sorted by top, then by left, so that tiles are visited row by row, left to right;
    // stable_sort keeps card order for tiles at the very same spot.
    std::stable_sort(order.begin(), order.end(), [this](const TileWidget* a, const TileWidget* b) {
        const CardTile& ta = m_table.tile(a->card());
        const CardTile& tb = m_table.tile(b->card());
        return std::pair(ta.top, ta.left) < std::pair(tb.top, tb.left);
    });
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void CardTableForm::zoomChanged()
{
    for (TileWidget* t : m_tiles)
        if (t)
            t->sync();
}

void CardTableForm::setTilePointers()
{
    // Unlike zoomChanged, this skips no null entry, so it must follow createTiles.
    for (TileWidget* t : m_tiles)
        t->setCursor(Qt::CrossCursor);
}

void CardTableForm::beginDrag(TileWidget& tile, QPoint pointer)
{
    // The grab offset keeps the pointer at the same spot on the outline; e.g. a press at 110,120
    // on a tile at 100,100 gives offset 10,20, and pointer 200,300 then moves the outline to
    // 190,280.
    m_grabOffset = pointer - tile.pos();
    m_outline->setGeometry(QRect(tile.pos(), tile.size()));
    m_outline->raise();
    m_outline->show();
}

void CardTableForm::moveDrag(QPoint pointer) { m_outline->move(pointer - m_grabOffset); }

void CardTableForm::endDrag(TileWidget& tile, QPoint pointer)
{
    m_outline->hide();
    // A drop outside the window is ignored; inside it, the subclass has the first say.
    if (!rect().contains(pointer) || dropOnPlace(tile, pointer))
        return;
    // The control under the pointer, as a direct child of this window; shapes that take no mouse
    // input are not found, so a drop over them lands on the surface.
    QWidget* target = childAt(pointer);
    while (target && target->parentWidget() != this)
        target = target->parentWidget();
    if (!target)
        m_table.dropOnSurface(tile.card(), Twips::fromPixels(pointer.x(), zoom()), Twips::fromPixels(pointer.y(), zoom()));
    else if (auto* onTile = qobject_cast<TileWidget*>(target))
        m_table.dropOnTile(onTile->card());
}

void CardTableForm::setPlaces(std::function<PatternPlaces()> places)
{
    m_places = std::move(places);
    placesChanged();
}

void CardTableForm::placesChanged()
{
    for (TileWidget* t : m_tiles)
        if (t)
            t->sync();
}

int CardTableForm::placeOf(int card) const
{
    if (!m_places)
        return 0;
    const CardTile& tile = m_table.tile(card);
    const QRectF area(tile.left, tile.top, tile.width, tile.height);
    const PatternPlaces places = m_places();
    int found = 0;
    double nearest = 0;
    for (qsizetype i = 0; i < places.size(); ++i) {
        if (!area.contains(places[i]))
            continue;
        const double distance = QLineF(places[i], area.center()).length();
        // The first hit sets nearest, and after that only a strictly closer place replaces it, so
        // of two places at equal distance the lower number wins.
        if (!found || distance < nearest) {
            found = int(i) + 1;
            nearest = distance;
        }
    }
    return found;
}

void CardTableForm::focusTile(TileWidget& tile)
{
    tile.setFocus(Qt::TabFocusReason);
    // Scrolls through the nearest enclosing scroll area, when the window sits inside one.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            scroll->ensureWidgetVisible(&tile);
            break;
        }
}

bool CardTableForm::tileKey(TileWidget& tile, const QKeyEvent& event)
{
    using TileNavigation::Direction;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int key = event.key();
    static const std::pair<int, Direction> arrows[] = {{Qt::Key_Left, Direction::Left},
                                                       {Qt::Key_Right, Direction::Right},
                                                       {Qt::Key_Up, Direction::Up},
                                                       {Qt::Key_Down, Direction::Down}};
    for (const auto& [arrow, direction] : arrows) {
        if (key != arrow)
            continue;
        if (const int next = TileNavigation::nearest(m_table, tile.card(), direction))
            focusTile(*this->tile(next));
        return true; // no tile that way: the table does not scroll either
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const PatternPlaces places = m_places ? m_places() : PatternPlaces();
        // The digit, the time in milliseconds and the number of places go to m_placeKeys; a
        // nonzero result is used as a 1-based index into places.
        const int place = m_placeKeys.type(key - Qt::Key_0, Clock::now().toMSecsSinceEpoch(), int(places.size()));
        if (place) {
            const QPointF at = places[place - 1];
            // When the subclass does not lay the card, it is dropped as though the pointer stood
            // on the place's point.
            if (!layOnPlace(tile.card(), at))
                m_table.dropOnSurface(tile.card(), at.x(), at.y());
            focusTile(tile);
        }
        return true;
    }
    if (key == Qt::Key_M) {
        // After the shuffle the same tile, now somewhere else, gets the focus back and is scrolled
        // into view.
        m_table.scatter();
        focusTile(tile);
        return true;
    }
    return false;
}
