#pragma once

// The card of the day, drawn from the point where a mouse button pressed on the drawing surface is
// released, and a random term.
namespace DailyNumber {

// The random term r, a whole number from 1 to 153, from a value u in [0, 1).
int randomTerm(double u);

// The card for a release at (x, y) in twips relative to the drawing surface: x + y + r rounded to
// the nearest whole number (halves to the even neighbour), then reduced into 1 to 36 by steps of 36.
// A positive sum keeps its place in the cycle (37 gives 1, 72 gives 36); a sum of 0 or below, or far
// beyond 16 bits, is reduced the same way, so the result is always a card.
int cardNumber(double xTwips, double yTwips, int randomTerm);

} // namespace DailyNumber
