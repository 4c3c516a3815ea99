/*
 * Looks up and moves cards on the tableau's places, keeping the cards and their face-up flags in
 * step so that a swap carries each card's face with it.
 */
#include "core/tableaulayout.h"

#include <algorithm>

int TableauLayout::placeOf(int card) const {
    if (card == 0) return 0;
    const auto it = std::find(cards.begin(), cards.end(), card);
    return it == cards.end() ? 0 : int(it - cards.begin()) + 1;
}

bool TableauLayout::full() const {
    return std::none_of(cards.begin(), cards.end(), [](int card) { return card == 0; });
}

// Example: card 5 face up on place 2 and card 9 face down on place 7; put(5, 7) lays 9 face down
// on place 2 and 5 face up on place 7, and returns 9.
int TableauLayout::put(int card, int place) {
    const int former = placeOf(card);
    const int displaced = cardOn(place);
    if (displaced == card) return 0;
    const bool wasFaceUp = former && faceUp[std::size_t(former - 1)];
    if (former) {
        cards[std::size_t(former - 1)] = displaced;
        faceUp[std::size_t(former - 1)] = displaced && faceUp[std::size_t(place - 1)];
    }
    cards[std::size_t(place - 1)] = card;
    faceUp[std::size_t(place - 1)] = wasFaceUp;
    return displaced;
}

void TableauLayout::remove(int card) {
    if (const int place = placeOf(card)) cards[std::size_t(place - 1)] = 0;
}
