#pragma once

#include "core/tableaulayout.h"

#include <QString>

// The layout of the user's own deck, entered place by place in reading order: each word a card's
// number or the first letters of its name. A word that names no card, several cards or a card
// already laid stops the entry there with a message; what was entered before stays.
class OwnLayoutEntry {
public:
    explicit OwnLayoutEntry(GridKind kind) { m_layout.kind = kind; }

    struct Result {
        QList<int> laid; // the cards laid by this entry, in order
        QString rest;    // the words from the one that stopped the entry on; empty when all were laid
        QString message; // why the entry stopped; empty when it did not
    };
    // Lays the words of text (separated by blanks, commas or semicolons) onto the next places.
    Result enter(const QString& text);

    // The place the next card goes to; 37 once every place holds a card.
    int nextPlace() const { return m_next; }
    bool complete() const { return m_next > TableauGrid::placeCount; }
    const TableauLayout& layout() const { return m_layout; }

private:
    TableauLayout m_layout;
    int m_next = 1;
};
