#include "table/cardtableform.h"

#include "core/randomsource.h"
#include "core/twips.h"
#include "host/apphost.h"
#include "host/pressablewidget.h"
#include "table/picturecache.h"
#include "table/tilewidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

// The transparent click area that shuffles the deck.
class ShuffleArea : public PressableWidget {
public:
    explicit ShuffleArea(QWidget* parent) : PressableWidget(parent)
    {
        setObjectName(QStringLiteral("Label_mischen"));
        setAccessibleName(QStringLiteral("Karten mischen"));
        const QPixmap hand(QStringLiteral(":/cursors/hand.png"));
        setCursor(hand.isNull() ? QCursor(Qt::OpenHandCursor) : QCursor(hand));
    }
    std::function<void()> onClick;
    void press() override
    {
        if (onClick)
            onClick();
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            press();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintFocus(painter);
    }
};

// The outline of a dragged tile; it takes no mouse input.
class DragOutline : public QWidget {
public:
    explicit DragOutline(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        painter.drawRect(r);
        painter.setPen(QPen(QColor(255, 240, 200), 1, Qt::DashLine));
        painter.drawRect(r);
    }
};

CardTableForm::CardTableForm(AppHost& host, const TableGeometry& geometry, double widthTwips, double heightTwips)
    : ChildForm(host, widthTwips, heightTwips),
      m_table(geometry, host.content(), PictureCache::shared(), RandomSource::shared(), this),
      m_shuffle(new ShuffleArea(this)), m_outline(new DragOutline(this))
{
    place(m_shuffle, geometry.shuffleArea);
    m_shuffle->onClick = [this] { m_table.scatter(); };
    connect(&m_table, &CardTable::tileChanged, this, [this](int card) {
        if (TileWidget* t = tile(card))
            t->sync();
        // Once for a whole shuffle, after its last tile.
        if (!m_tabOrderPending) {
            m_tabOrderPending = true;
            QMetaObject::invokeMethod(this, &CardTableForm::orderTilesByPlace, Qt::QueuedConnection);
        }
    });
}

QWidget* CardTableForm::shuffleArea() const { return m_shuffle; }

QWidget* CardTableForm::dragOutline() const { return m_outline; }

void CardTableForm::createTiles()
{
    for (int n = 1; n <= int(m_tiles.size()); ++n)
        m_tiles[std::size_t(n - 1)] = new TileWidget(*this, m_table, n);
}

void CardTableForm::orderTilesByPlace()
{
    m_tabOrderPending = false;
    if (!m_tiles.front())
        return;
    std::array<TileWidget*, 36> order = m_tiles;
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
    for (TileWidget* t : m_tiles)
        t->setCursor(Qt::CrossCursor);
}

void CardTableForm::beginDrag(TileWidget& tile, QPoint pointer)
{
    m_grabOffset = pointer - tile.pos();
    m_outline->setGeometry(QRect(tile.pos(), tile.size()));
    m_outline->raise();
    m_outline->show();
}

void CardTableForm::moveDrag(QPoint pointer) { m_outline->move(pointer - m_grabOffset); }

void CardTableForm::endDrag(TileWidget& tile, QPoint pointer)
{
    m_outline->hide();
    if (!rect().contains(pointer))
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
