/*
 * Chooses an arrow-key target by geometry. Every other tile's middle is compared with the start
 * tile's, those not strictly ahead are skipped, and the rest are ranked by distance with the
 * sideways offset doubled.
 */
#include "table/tilenavigation.h"

#include "table/cardtable.h"

#include <QPointF>

#include <cmath>

namespace TileNavigation {

namespace {

QPointF middle(const CardTile& tile) { return {tile.left + tile.width / 2, tile.top + tile.height / 2}; }

} // namespace

int nearest(const CardTable& table, int from, Direction direction)
{
    const QPointF start = middle(table.tile(from));
    int best = 0;
    double bestDistance = 0;
    // The cards are numbered 1 to 36; the start tile is skipped.
    for (int card = 1; card <= 36; ++card) {
        if (card == from)
            continue;
        const QPointF d = middle(table.tile(card)) - start;
        // Ahead along the direction, and off to the side.
        double ahead = 0, aside = 0;
        switch (direction) {
        case Direction::Left: ahead = -d.x(), aside = d.y(); break;
        case Direction::Right: ahead = d.x(), aside = d.y(); break;
        case Direction::Up: ahead = -d.y(), aside = d.x(); break;
        case Direction::Down: ahead = d.y(), aside = d.x(); break;
        }
        // A tile exactly level with the start is not ahead and is never chosen.
        if (ahead <= 0)
            continue;
        // A tile 300 ahead and 100 aside scores hypot(300, 200) ≈ 361 and beats one 100 ahead and
        // 200 aside, which scores hypot(100, 400) ≈ 412, although plain distance would favour the
        // second.
        const double distance = std::hypot(ahead, 2 * aside);
        // Only a strictly smaller distance replaces the best, so in a tie the lower card number
        // wins.
        if (!best || distance < bestDistance) {
            best = card;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace TileNavigation
