#pragma once

#include "core/tableaugrid.h"

#include <array>

// The cards dealt onto the places of the grand tableau, and the card read as the querent.
struct TableauLayout {
    GridKind kind = GridKind::NineByFour;
    std::array<int, TableauGrid::placeCount> cards{};   // the card on each place; 0 on an empty place
    std::array<bool, TableauGrid::placeCount> faceUp{}; // whether the card on the place shows its face
    int querent = 29;

    int cardOn(int place) const { return cards[std::size_t(place - 1)]; }
    // The place the card lies on; 0 when it lies on none.
    int placeOf(int card) const;
    // Every place holds a card.
    bool full() const;
    // Puts the card onto the place, from wherever it lay, with its face as it was. A card that lay
    // there takes the card's former place, or none when it had none; that card is returned (0 when
    // the place was empty or held the card already).
    int put(int card, int place);
    // The card leaves its place.
    void remove(int card);
};
