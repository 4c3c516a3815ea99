/*
 * Turns one card's place on a dealt layout into lines of a reading: its house first, then one line
 * for each relation the grid gives (neighbours, row, column, diagonals, knight's moves, mirrors),
 * and for the querent's card also the far places and the corners. Builder collects the lines. For
 * each place it looks up the card lying there and turns every card it finds into a link to the
 * pair of the read card and that card.
 */
#include "core/tableaureading.h"

#include "core/cardcatalogue.h"

namespace TableauReading {

namespace {

// A group of the cards on some places, after an optional label such as "links: ".
struct Group {
    QString label;
    QList<int> places;
};

class Builder {
public:
    Builder(const TableauLayout& layout, int card) : m_layout(layout), m_card(card) {}

    // A group whose places are all empty is dropped, "; " separates the groups that remain, and a
    // heading with no card at all gives no line, so a sparse layout yields fewer lines.
    void add(const QString& heading, const QList<Group>& groups) {
        Line line{heading, {}};
        for (const Group& group : groups) {
            QList<int> cards;
            for (const int place : group.places)
                if (const int other = m_layout.cardOn(place)) cards << other;
            if (cards.isEmpty()) continue;
            if (!line.pieces.isEmpty()) line.pieces << Piece{QStringLiteral("; ")};
            if (!group.label.isEmpty()) line.pieces << Piece{group.label + QStringLiteral(": ")};
            for (qsizetype i = 0; i < cards.size(); ++i) {
                if (i) line.pieces << Piece{QStringLiteral(", ")};
                line.pieces << Piece{CardCatalogue::card(cards[i]).displayName, m_card, cards[i]};
            }
        }
        if (!line.pieces.isEmpty()) m_lines << line;
    }
    void addLine(const Line& line) { m_lines << line; }
    QList<Line> lines() const { return m_lines; }

private:
    const TableauLayout& m_layout;
    int m_card;
    QList<Line> m_lines;
};

// Turns a single mirror place into a group; the 0 that stands for no mirror gives an empty group,
// which add then drops.
QList<int> one(int place) { return place ? QList<int>{place} : QList<int>(); }

} // namespace

QList<Line> of(const TableauLayout& layout, int card) {
    const int place = layout.placeOf(card);
    if (!place) return {};
    const TableauGrid grid(layout.kind);
    Builder reading(layout, card);

    const QString houseName = CardCatalogue::card(place).displayName;
    const QString number = QStringLiteral("Platz %1, ").arg(place);
    // Place N is the house of card N, so place == card means the card lies in its own house;
    // otherwise the house's name links to the pair of the house's card and the read card.
    if (place == card)
        reading.addLine({QStringLiteral("Haus"),
                         {Piece{number + houseName + QStringLiteral(": Die Karte liegt in ihrem eigenen Haus.")}}});
    else
        reading.addLine({QStringLiteral("Haus"), {Piece{number + QStringLiteral("Haus ")}, Piece{houseName, place, card}}});

    reading.add(QStringLiteral("Nähe"), {{{}, grid.neighbours(place)}});
    reading.add(QStringLiteral("Reihe"),
                {{QStringLiteral("links"), grid.leftOf(place)}, {QStringLiteral("rechts"), grid.rightOf(place)}});
    reading.add(QStringLiteral("Spalte"),
                {{QStringLiteral("oben"), grid.above(place)}, {QStringLiteral("unten"), grid.below(place)}});
    reading.add(QStringLiteral("Diagonalen"), {{{}, grid.diagonals(place)}});
    reading.add(QStringLiteral("Rösselsprung"), {{{}, grid.knightMoves(place)}});
    const TableauGrid::Mirrors mirrors = grid.mirrors(place);
    reading.add(QStringLiteral("Spiegel"), {{QStringLiteral("senkrecht"), one(mirrors.vertical)},
                                            {QStringLiteral("waagerecht"), one(mirrors.horizontal)},
                                            {QStringLiteral("beide Mitten"), one(mirrors.both)}});
    if (card == layout.querent) {
        reading.add(QStringLiteral("Ferne"), {{{}, grid.far(place)}});
        reading.add(QStringLiteral("Ecken"), {{{}, grid.corners()}});
    }
    return reading.lines();
}

} // namespace TableauReading
