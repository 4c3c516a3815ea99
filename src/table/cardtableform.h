#pragma once

#include "host/childform.h"
#include "table/cardtable.h"

#include <array>

class DragOutline;
class ShuffleArea;
class TileWidget;

// A window with a card table: the 36 tiles on the window's surface, the shuffle area, and the
// drag of a tile with an outline that follows the pointer. Tab visits the tiles from the top of
// the table down, as they lie now, so that the keyboard's order never tells a face-down card.
class CardTableForm : public ChildForm {
    Q_OBJECT
public:
    CardTableForm(AppHost& host, const TableGeometry& geometry, double widthTwips, double heightTwips);

    CardTable& table() { return m_table; }
    TileWidget* tile(int card) const { return m_tiles[std::size_t(card - 1)]; }
    QWidget* shuffleArea() const;
    QWidget* dragOutline() const;

    // The drag of a tile: positions in this window's coordinates.
    void beginDrag(TileWidget& tile, QPoint pointer);
    void moveDrag(QPoint pointer);
    // Decides by the widget under the pointer: a tile takes the drop, the surface (or a shape that
    // takes no mouse input) moves the tile there, any other control ignores it.
    void endDrag(TileWidget& tile, QPoint pointer);

protected:
    void zoomChanged() override;
    // The crosshair pointer for every tile.
    void setTilePointers();
    // Tiles are created after the window's other controls, so that a tile moved over them stays visible.
    void createTiles();

private:
    // The tiles' keyboard order after the table changed.
    void orderTilesByPlace();

    CardTable m_table;
    std::array<TileWidget*, 36> m_tiles{};
    ShuffleArea* m_shuffle;
    DragOutline* m_outline;
    QPoint m_grabOffset;
    bool m_tabOrderPending = false;
};
