#pragma once

#include <QImage>

class CardTable;

// The cards a reading has turned face up, as they lie on the table: each card's picture at its
// place, on white, cut to the smallest rectangle that holds them all. Null when no card is turned.
namespace LaidCards {

QImage picture(const CardTable& table);

} // namespace LaidCards
