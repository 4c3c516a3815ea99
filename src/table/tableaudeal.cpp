/*
 * Keeps the deal of the grand tableau as a TableauLayout and moves the table's tiles to match it.
 * Places are boxes of a grid centred on the cloth, computed from the grid kind, and every move
 * centres a tile on such a box. deal and lay scatter the table first and mark the deal in use;
 * turnAll and drop act only while it is in use, and layout reads each card's face back from its
 * tile.
 */
#include "table/tableaudeal.h"

#include "core/randomsource.h"
#include "table/cardtable.h"

#include <numeric>

namespace {

// The face of a small card and the distance from one place to the next.
constexpr double faceWidth = 1500;
constexpr double faceHeight = 2265;
constexpr double stepX = 1860;
constexpr double stepY = 2460;
// The grid stands in the middle of the cloth that covers the table left of the text panes.
const QRectF cloth(240, 240, 17220, 12240);

} // namespace

QRectF TableauDeal::placeBox(GridKind kind, int place) {
    const TableauGrid grid(kind);
    const GridCell cell = grid.cell(place);
    // The grid is stepX times (columns − 1) plus one face wide, so with 9 columns it spans 16380
    // twips and starts at 240 + (17220 − 16380) / 2 = 660.
    const double left = cloth.left() + (cloth.width() - (stepX * (grid.columns() - 1) + faceWidth)) / 2;
    const double top = cloth.top() + (cloth.height() - (stepY * (grid.rows() - 1) + faceHeight)) / 2;
    return {left + stepX * cell.column, top + stepY * cell.row, faceWidth, faceHeight};
}

TableauLayout TableauDeal::layout() const {
    TableauLayout layout = m_layout;
    for (std::size_t i = 0; i < layout.cards.size(); ++i)
        layout.faceUp[i] = layout.cards[i] && m_table.tile(layout.cards[i]).turn == TurnState::Turned;
    return layout;
}

void TableauDeal::deal(GridKind kind) {
    m_table.scatter();
    std::array<int, TableauGrid::placeCount> cards;
    std::iota(cards.begin(), cards.end(), 1);
    // Fisher–Yates: each position from the end swaps with one at or before it, the index being
    // next() scaled by i + 1 and truncated.
    for (std::size_t i = cards.size() - 1; i > 0; --i)
        std::swap(cards[i], cards[std::size_t(m_random.next() * double(i + 1))]);
    m_layout.kind = kind;
    m_layout.cards = cards;
    m_inUse = true;
    for (int place = 1; place <= TableauGrid::placeCount; ++place) centreOn(m_layout.cardOn(place), place);
}

void TableauDeal::turnAll() {
    if (!m_inUse) return;
    for (const int card : m_layout.cards)
        if (card) {
            m_table.showFace(card);
            fit(card);
        }
}

void TableauDeal::lay(const TableauLayout& layout) {
    // The querent is chosen apart from the deal, so it carries over into the new layout.
    const int querent = m_layout.querent;
    m_table.scatter();
    m_layout = layout;
    m_layout.querent = querent;
    m_inUse = true;
    for (int card = 1; card <= TableauGrid::placeCount; ++card) {
        const int place = m_layout.placeOf(card);
        // Every card without a place is centred on the last place, so they lie there as one pile.
        if (!place) {
            centreAt(card, placeBox(m_layout.kind, TableauGrid::placeCount).center());
            continue;
        }
        if (m_layout.faceUp[std::size_t(place - 1)]) m_table.showFace(card);
        centreOn(card, place);
    }
}

bool TableauDeal::drop(int card, double x, double y) {
    if (!m_inUse) return false;
    const int place = placeAt(x, y);
    const int former = m_layout.placeOf(card);
    // Dropped off every place: the card leaves the layout, yet no move between places is reported.
    if (!place) {
        m_layout.remove(card);
        return false;
    }
    if (place == former) return false;
    const CardTile& tile = m_table.tile(card);
    // Read before any move, so a displaced card can take the dropped card's position when the
    // dropped card came from no place.
    const QPointF formerCorner(tile.left, tile.top);
    // A nonzero result is the card that lay on the place.
    if (const int displaced = m_layout.put(card, place)) {
        if (former)
            centreOn(displaced, former);
        else
            m_table.moveTile(displaced, formerCorner.x(), formerCorner.y());
    }
    centreOn(card, place);
    return true;
}

void TableauDeal::fit(int card) {
    if (const int place = placeOf(card)) centreOn(card, place);
}

void TableauDeal::centreOn(int card, int place) { centreAt(card, placeBox(m_layout.kind, place).center()); }

void TableauDeal::centreAt(int card, QPointF centre) {
    const CardTile& tile = m_table.tile(card);
    m_table.moveTile(card, centre.x() - tile.width / 2, centre.y() - tile.height / 2);
}

int TableauDeal::placeAt(double x, double y) const {
    // A place's cell reaches halfway to its neighbours.
    const double marginX = (stepX - faceWidth) / 2;
    const double marginY = (stepY - faceHeight) / 2;
    for (int place = 1; place <= TableauGrid::placeCount; ++place)
        if (placeBox(m_layout.kind, place).adjusted(-marginX, -marginY, marginX, marginY).contains(x, y))
            return place;
    return 0;
}
