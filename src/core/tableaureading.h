#pragma once

#include "core/tableaulayout.h"

#include <QList>
#include <QString>

// The reading of one card on a full tableau: its house, the cards near it, along its row, its
// column and its diagonals, a knight's move away and mirrored across the middles; for the
// querent's card also the cards far from it and the four corners. Cards are named in place order.
namespace TableauReading {

// A piece of a line: plain text, or a card's name that leads to the text of the pair (first, second).
struct Piece {
    QString text;
    int first = 0;
    int second = 0;
    bool isLink() const { return first != 0; }
};

struct Line {
    QString heading; // "Haus", "Nähe", "Reihe", …
    QList<Piece> pieces;
};

// Nothing when the card lies on no place of the layout.
QList<Line> of(const TableauLayout& layout, int card);

} // namespace TableauReading
