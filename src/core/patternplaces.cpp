#include "core/patternplaces.h"

#include "core/smallcrosspattern.h"
#include "core/tableaupattern.h"

namespace Places {

namespace {

// The face a turned tile shows on the tableau is 2265 twips tall; it lies this far under its label.
constexpr double underLabel = 120 + 2265 / 2.0;

} // namespace

const PatternPlaces& threeCards()
{
    // The places painted in the background, from the bottom up.
    static const PatternPlaces places{{1777.5, 10267.5}, {1777.5, 6307.5}, {1777.5, 2347.5}};
    return places;
}

PatternPlaces smallCross(const SmallCrossPattern& pattern)
{
    // The places painted above the caption boxes: bottom, left, right, top.
    static const QPointF painted[4] = {{3997.5, 9352.5}, {2662.5, 5632.5}, {5362.5, 5632.5}, {3997.5, 1912.5}};
    PatternPlaces places(4);
    for (std::size_t i = 0; i < 4; ++i)
        places[pattern.numbers[i] - 1] = painted[i];
    return places;
}

PatternPlaces tableau(const TableauPattern& pattern)
{
    PatternPlaces places;
    if (pattern.nineBands) {
        for (const TableauBand& band : TableauBand::all())
            for (int i = 0; i < 3; ++i)
                places.append({band.outline.left() + band.outline.width() * (2 * i + 1) / 6, band.outline.center().y()});
    }
    if (pattern.sevenPlaces) {
        places.resize(qsizetype(TableauPlace::all().size()));
        for (const TableauPlace& place : TableauPlace::all())
            places[place.number - 1] = {place.box.center().x(), place.box.bottom() + underLabel};
    }
    return places;
}

} // namespace Places
