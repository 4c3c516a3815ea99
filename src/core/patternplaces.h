#pragma once

#include <QList>
#include <QPointF>

struct SmallCrossPattern;
struct TableauPattern;

// The places of a reading pattern, by number from 1: for each, the point of the window's surface
// (twips) where a card dropped with the pointer lies in the middle of the place, so that its face,
// turned, fills the place.
using PatternPlaces = QList<QPointF>;

namespace Places {

// Past, present and future: the column painted near the left edge, numbered from the bottom up.
const PatternPlaces& threeCards();
// The four places of the cross, in the pattern's own numbering.
PatternPlaces smallCross(const SmallCrossPattern& pattern);
// The places the tableau's marks show: nine in three bands, 1 to 3 in the band of the past at the
// bottom, each band from the left; seven under the numbered labels of the seven-card way. The
// grand tableau itself marks none.
PatternPlaces tableau(const TableauPattern& pattern);

} // namespace Places
