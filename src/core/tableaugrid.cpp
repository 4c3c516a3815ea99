/*
 * Maps the places of a grand tableau, counted from 1 row by row, to rows and columns and back, for
 * 9×4 and 8×4+4. cell() and place() are the two conversions. The neighbour, ray, knight, mirror
 * and distance queries step through cells and convert back with place(). place() returns 0 off the
 * grid, so the queries drop those steps. Results are in ascending order.
 */
#include "core/tableaugrid.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

constexpr int fullRows = 4;
// The fifth row of 8×4+4: four places under the middle of eight columns.
constexpr int fifthRowFirstColumn = 2;
constexpr int fifthRowLength = 4;

using Offset = std::pair<int, int>;
constexpr std::array<Offset, 8> around = {
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
constexpr std::array<Offset, 8> knight = {
    {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}}};

QList<int> sorted(QList<int> places) {
    std::sort(places.begin(), places.end());
    return places;
}

} // namespace

// 9×4 has four rows; 8×4+4 has a fifth, partial row.
int TableauGrid::rows() const { return m_kind == GridKind::NineByFour ? fullRows : fullRows + 1; }

int TableauGrid::columns() const { return m_kind == GridKind::NineByFour ? 9 : 8; }

// Expects a place from 1 to placeCount. In 8×4+4, place 33 has index 32, past the 32 places of the
// full rows, so it lies at row 4, column 2. In 9×4, place 10 lies at row 1, column 0.
GridCell TableauGrid::cell(int place) const {
    const int index = place - 1;
    const int inFullRows = fullRows * columns();
    if (index < inFullRows) return {index / columns(), index % columns()};
    return {fullRows, fifthRowFirstColumn + index - inFullRows};
}

// Returns 0 for every cell without a place, including the outer columns of the fifth row. In
// 8×4+4, row 4, column 5 gives 32 + 5 − 2 + 1 = 36.
int TableauGrid::place(int row, int column) const {
    if (row < 0 || column < 0 || column >= columns()) return 0;
    if (row < fullRows) return row * columns() + column + 1;
    if (row == fullRows && m_kind == GridKind::EightByFourPlusFour && column >= fifthRowFirstColumn &&
        column < fifthRowFirstColumn + fifthRowLength)
        return fullRows * columns() + column - fifthRowFirstColumn + 1;
    return 0;
}

template <class Offsets>
QList<int> TableauGrid::at(int from, const Offsets& offsets) const {
    const GridCell c = cell(from);
    QList<int> places;
    for (const auto& [dr, dc] : offsets)
        if (const int p = place(c.row + dr, c.column + dc)) places << p;
    return sorted(places);
}

// Starts one step away, so the start place is never in the result. For example, above(34) in 8×4+4
// climbs from row 4, column 3 through places 28, 20, 12 and 4.
QList<int> TableauGrid::ray(int from, int rowStep, int columnStep) const {
    const GridCell c = cell(from);
    QList<int> places;
    // A ray may cross a gap: the fifth row does not reach the outer columns.
    for (int r = c.row + rowStep, k = c.column + columnStep; r >= 0 && r < rows() && k >= 0 && k < columns();
         r += rowStep, k += columnStep)
        if (const int p = place(r, k)) places << p;
    return sorted(places);
}

QList<int> TableauGrid::neighbours(int p) const { return at(p, around); }

QList<int> TableauGrid::leftOf(int p) const { return ray(p, 0, -1); }

QList<int> TableauGrid::rightOf(int p) const { return ray(p, 0, 1); }

QList<int> TableauGrid::above(int p) const { return ray(p, -1, 0); }

QList<int> TableauGrid::below(int p) const { return ray(p, 1, 0); }

QList<int> TableauGrid::diagonals(int p) const {
    // The four diagonal rays are joined and then sorted as a whole.
    return sorted(ray(p, -1, -1) + ray(p, -1, 1) + ray(p, 1, -1) + ray(p, 1, 1));
}

QList<int> TableauGrid::knightMoves(int p) const { return at(p, knight); }

TableauGrid::Mirrors TableauGrid::mirrors(int p) const {
    const GridCell c = cell(p);
    const int column = columns() - 1 - c.column;
    // Mirrors the row among the four full rows only: 0 with 3, and 1 with 2.
    const int row = fullRows - 1 - c.row;
    const auto other = [this, p](int r, int k) {
        const int q = place(r, k);
        // A place that is its own mirror, in the middle column of 9×4, has no mirror there and
        // gives 0.
        return q == p ? 0 : q;
    };
    // A place in the fifth row mirrors only across the vertical, within that row: 33 with 36, and
    // 34 with 35.
    if (c.row >= fullRows) return {other(c.row, column), 0, 0};
    // For example, in 9×4 place 5 (row 0, column 4) gives vertical 0 and horizontal 32. Its
    // both-mirror, also 32, is then cleared.
    const Mirrors m{other(c.row, column), other(row, c.column), other(row, column)};
    // In the middle column of 9×4 the mirror across both middles is the one across the horizontal.
    return {m.vertical, m.horizontal, m.both == m.horizontal ? 0 : m.both};
}

QList<int> TableauGrid::far(int p) const {
    const GridCell c = cell(p);
    QList<int> places;
    for (int q = 1; q <= placeCount; ++q) {
        const GridCell o = cell(q);
        // Far means at least three rows or three columns apart, counting the larger distance.
        // Places 1 and 4 of 9×4 are three columns apart and so far from each other.
        if (std::max(std::abs(o.row - c.row), std::abs(o.column - c.column)) >= 3) places << q;
    }
    return places;
}

QList<int> TableauGrid::corners() const {
    const int last = columns() - 1;
    // The corners of the four full rows; the fifth row of 8×4+4 adds none. In 9×4 they are 1, 9,
    // 28 and 36; in 8×4+4 they are 1, 8, 25 and 32.
    return {place(0, 0), place(0, last), place(fullRows - 1, 0), place(fullRows - 1, last)};
}
