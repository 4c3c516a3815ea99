#pragma once

#include <QList>

// The two ways the whole deck is dealt onto the grand tableau: four rows of nine, or four rows of
// eight with four cards in a fifth row, centred under the middle four columns.
enum class GridKind { NineByFour, EightByFourPlusFour };

struct GridCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The places of a dealt tableau and how they relate. Places are numbered 1 to 36 row by row from
// the top left; place N is the house of card N. Every list of places is in ascending order.
class TableauGrid {
public:
    static constexpr int placeCount = 36;

    explicit TableauGrid(GridKind kind) : m_kind(kind) {}

    GridKind kind() const { return m_kind; }
    int rows() const;
    int columns() const;

    // Row and column of a place; the fifth row of 8×4+4 lies in columns 2 to 5.
    GridCell cell(int place) const;
    // The place in that row and column; 0 where there is none.
    int place(int row, int column) const;

    // The up to eight places around the place.
    QList<int> neighbours(int place) const;
    // Along its row: left of it, right of it; along its column: above, below.
    QList<int> leftOf(int place) const;
    QList<int> rightOf(int place) const;
    QList<int> above(int place) const;
    QList<int> below(int place) const;
    // Both diagonals through the place, to the edges of the layout.
    QList<int> diagonals(int place) const;
    // The places a knight's move away.
    QList<int> knightMoves(int place) const;

    // The place mirrored across the vertical middle, across the horizontal middle of the four full
    // rows, and across both; 0 where there is none (the fifth row has only its vertical mirror, a
    // place in the middle column of 9×4 none across the vertical middle nor across both).
    struct Mirrors {
        int vertical = 0;
        int horizontal = 0;
        int both = 0;
    };
    Mirrors mirrors(int place) const;

    // The places three or more rows or columns away.
    QList<int> far(int place) const;
    // The four corners of the four full rows.
    QList<int> corners() const;

private:
    // The places at offsets from the place that lie on the layout.
    template <class Offsets>
    QList<int> at(int place, const Offsets& offsets) const;
    // The places from the place in one direction to the edge.
    QList<int> ray(int place, int rowStep, int columnStep) const;

    GridKind m_kind;
};
