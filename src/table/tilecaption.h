#pragma once

#include "table/cardtable.h"

#include <QString>

// What assistive technology calls a tile.
namespace TileCaption {

// Face down nothing that tells its card, "Karte, verdeckt"; turned the card's number and name,
// "Karte 24, Herz, aufgedeckt"; either way followed by the place it lies on, ", Platz 2", when it
// lies on one (place 0: none).
QString spoken(int card, TurnState turn, int place);

} // namespace TileCaption
