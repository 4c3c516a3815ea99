#pragma once

#include <QList>
#include <QString>

// The fixed deck of 36 cards and the three ways a card's name is written into a caption.
struct Card {
    int number;
    QString displayName; // German, with umlauts, as the menus show it
    QString fileStem;    // lowercase ASCII, umlauts spelled oe, ae, ue
};

namespace CardCatalogue {

constexpr int cardCount = 36;

bool isCardNumber(int n);
// The card with number n (1 to 36).
const Card& card(int n);

// "12 - Vögel"
QString cardCaption(int n);
// "15. Bär"
QString combinationCaption(int n);
// "Karte 24, Herz", as a screen reader says which card is meant
QString spokenCard(int n);
// "Reiter - 2. Klee"
QString combinationLabel(int n, int m);

// The other 35 cards in ascending order of number.
QList<int> partners(int n);

} // namespace CardCatalogue
