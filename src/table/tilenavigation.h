#pragma once

class CardTable;

// Which tile the arrow keys lead to from a tile: the nearest one that way, by the tiles' places on
// the table, wherever the window is scrolled.
namespace TileNavigation {

enum class Direction { Left, Right, Up, Down };

// The card of the nearest tile whose middle lies that way of the middle of card from's tile; a
// tile off to the side counts twice its sideways distance. 0 when no tile lies that way.
int nearest(const CardTable& table, int from, Direction direction);

} // namespace TileNavigation
