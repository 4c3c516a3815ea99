#pragma once

// The 36 card emblems, each drawn as an illustration into the square (0, 0)–(100, 100).

#include "paint.h"

namespace art {

// What lies behind an emblem in the card's picture window.
enum class Backdrop {
    Warm,   // a warm glow, for things
    Sky,    // open sky
    Meadow, // sky over a grassy hill
    Night,  // a dark blue sky with small stars
    Sea,    // sky over water
    Water,  // under water
};

using EmblemPainter = void (*)(QPainter&, const Ink&);

struct Emblem {
    EmblemPainter paint;
    Backdrop backdrop;
};

// The emblem of card n (1 to 36).
const Emblem& emblem(int n);

// The backdrop filling the rectangle, in the emblem's units (the ground lies at y 80 to 100).
void paintBackdrop(QPainter& p, Backdrop backdrop, const QRectF& area, const Ink& ink);

// The emblems, grouped by subject.
void paintRider(QPainter&, const Ink&);
void paintClover(QPainter&, const Ink&);
void paintShip(QPainter&, const Ink&);
void paintHouse(QPainter&, const Ink&);
void paintTree(QPainter&, const Ink&);
void paintClouds(QPainter&, const Ink&);
void paintSnake(QPainter&, const Ink&);
void paintCoffin(QPainter&, const Ink&);
void paintBouquet(QPainter&, const Ink&);
void paintScythe(QPainter&, const Ink&);
void paintRod(QPainter&, const Ink&);
void paintBirds(QPainter&, const Ink&);
void paintChild(QPainter&, const Ink&);
void paintFox(QPainter&, const Ink&);
void paintBear(QPainter&, const Ink&);
void paintStar(QPainter&, const Ink&);
void paintStork(QPainter&, const Ink&);
void paintDog(QPainter&, const Ink&);
void paintTower(QPainter&, const Ink&);
void paintPark(QPainter&, const Ink&);
void paintMountain(QPainter&, const Ink&);
void paintPaths(QPainter&, const Ink&);
void paintMouse(QPainter&, const Ink&);
void paintHeart(QPainter&, const Ink&);
void paintRing(QPainter&, const Ink&);
void paintBook(QPainter&, const Ink&);
void paintLetter(QPainter&, const Ink&);
void paintGentleman(QPainter&, const Ink&);
void paintLady(QPainter&, const Ink&);
void paintLily(QPainter&, const Ink&);
void paintSun(QPainter&, const Ink&);
void paintMoon(QPainter&, const Ink&);
void paintKey(QPainter&, const Ink&);
void paintFish(QPainter&, const Ink&);
void paintAnchor(QPainter&, const Ink&);
void paintCross(QPainter&, const Ink&);

// Shared motifs.
// A heraldic lily in the square (0, 0)–(100, 100).
QPainterPath fleurDeLis();
// A leafy tree crown of overlapping round clumps around (cx, cy).
void paintCrown(QPainter& p, const Ink& ink, qreal cx, qreal cy, qreal r, const QColor& leaf);
// A five-pointed star with facets.
void paintFacetStar(QPainter& p, const Ink& ink, const QPointF& c, qreal r, int points, const QColor& base);

} // namespace art
