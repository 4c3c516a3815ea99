#pragma once

#include "core/patternplaces.h"
#include "core/placekeys.h"
#include "host/childform.h"
#include "table/cardtable.h"

#include <array>
#include <functional>

class QKeyEvent;

class TileFrame;
class ShuffleArea;
class TileWidget;

// A window with a card table: the 36 tiles on the window's surface, the shuffle area, and the
// drag of a tile with an outline that follows the pointer. Tab visits the tiles from the top of
// the table down, as they lie now, so that the keyboard's order never tells a face-down card.
//
// A focused tile also takes the table's keys: the arrow keys lead to the nearest tile that way, a
// place number lays the tile on that place of the chosen pattern as a drop there does, and M
// shuffles.
class CardTableForm : public ChildForm {
    Q_OBJECT
public:
    CardTableForm(AppHost& host, const TableGeometry& geometry);

    CardTable& table() { return m_table; }
    TileWidget* tile(int card) const { return m_tiles[std::size_t(card - 1)]; }
    QWidget* shuffleArea() const;
    QWidget* dragOutline() const;
    // Shows the keyboard's focus frame round the tile, above the tiles that cover it; none: hides it.
    void frameFocus(const TileWidget* tile);

    // The drag of a tile: positions in this window's coordinates.
    void beginDrag(TileWidget& tile, QPoint pointer);
    void moveDrag(QPoint pointer);
    // Decides by the widget under the pointer: a tile takes the drop, the surface (or a shape that
    // takes no mouse input) moves the tile there, any other control ignores it.
    void endDrag(TileWidget& tile, QPoint pointer);

    // The places of the chosen pattern (none until a window gives them). The window calls
    // placesChanged() when another pattern is chosen.
    void setPlaces(std::function<PatternPlaces()> places);
    void placesChanged();
    // The number of the place whose middle lies on the card's tile (the one nearest the tile's
    // middle when it covers several); 0 for none.
    int placeOf(int card) const;
    // What a key pressed on the tile does for the table; false when it is none of the table's keys.
    bool tileKey(TileWidget& tile, const QKeyEvent& event);

protected:
    void zoomChanged() override;

    // The window's own say over a drop, before the table's: true when it has placed the tile.
    virtual bool dropOnPlace(TileWidget&, QPoint) { return false; }
    // The same for a card laid by its place's number with the pointer's point at `at` (twips).
    virtual bool layOnPlace(int, QPointF) { return false; }
    // The crosshair pointer for every tile.
    void setTilePointers();
    // Tiles are created after the window's other controls, so that a tile moved over them stays visible.
    void createTiles();

private:
    // The tiles' keyboard order after the table changed.
    void orderTilesByPlace();
    // Gives the tile the focus and scrolls it into view.
    void focusTile(TileWidget& tile);

    CardTable m_table;
    std::array<TileWidget*, 36> m_tiles{};
    ShuffleArea* m_shuffle;
    TileFrame* m_outline;
    TileFrame* m_focusFrame = nullptr;
    QPoint m_grabOffset;
    bool m_tabOrderPending = false;
    std::function<PatternPlaces()> m_places;
    PlaceKeys m_placeKeys;
};
