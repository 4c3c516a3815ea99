#pragma once

#include "core/tableaulayout.h"

#include <QRectF>

class CardTable;
class RandomSource;

// The whole deck dealt onto the places of the grand tableau: the places drawn on the table, the
// deal itself, turning all, a layout laid as given, and a tile dropped near a place snapping onto
// it. The deal lasts until the table is shuffled. Places and positions are twips.
class TableauDeal {
public:
    TableauDeal(CardTable& table, RandomSource& random) : m_table(table), m_random(random) {}

    // Where the face of a card on the place lies.
    static QRectF placeBox(GridKind kind, int place);

    bool inUse() const { return m_inUse; }
    GridKind kind() const { return m_layout.kind; }
    int querent() const { return m_layout.querent; }
    void setQuerent(int card) { m_layout.querent = card; }
    // The layout with each card's face as its tile shows it.
    TableauLayout layout() const;
    // Every place holds a card.
    bool full() const { return m_inUse && m_layout.full(); }
    // The place the card lies on; 0 when it lies on none or nothing is dealt.
    int placeOf(int card) const { return m_inUse ? m_layout.placeOf(card) : 0; }

    // Shuffles and deals all 36 cards face down onto the places.
    void deal(GridKind kind);
    // Every card on a place shows its face; the cards do not move.
    void turnAll();
    // The cards onto the places the layout gives, face up or down as it says; the cards it does not
    // place wait face down in a pile on the last place, which a layout entered in reading order
    // fills last. The querent stays.
    void lay(const TableauLayout& layout);
    // A tile dropped with the pointer at (x, y): over a place it goes onto it, and a card that lay
    // there goes to the card's former place (or where the card lay). Returns false when the drop is
    // no move between places; a drop off the places takes the card off its place.
    bool drop(int card, double x, double y);
    // Puts a card that lies on a place back into the middle of its place, as its face is now sized.
    void fit(int card);
    // The table was shuffled: no card lies on a place any more.
    void end() { m_inUse = false; }

private:
    void centreOn(int card, int place);
    void centreAt(int card, QPointF centre);
    // The place whose cell holds the point; 0 when none does.
    int placeAt(double x, double y) const;

    CardTable& m_table;
    RandomSource& m_random;
    TableauLayout m_layout;
    bool m_inUse = false;
};
