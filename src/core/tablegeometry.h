#pragma once

#include "core/contentstore.h"

#include <QRectF>

// The constants that tell the three card tables apart. All values are twips.
struct TableGeometry {
    ImageSet faceSet;
    double offsetX, extentX; // scatter: left = offsetX + (extentX - 100 + 1) * r + 100
    double offsetY, extentY;
    double turnLeft, turnTop; // a tile moves up and left by this much on its first turn
    double dropX, dropY;      // a dropped tile's top-left corner lies this far from the pointer
    QRectF shuffleArea;       // Label_mischen
    QSizeF surface;           // the window's design size; a turned tile stays on it

    static const TableGeometry& threeCards();
    static const TableGeometry& smallCross();
    static const TableGeometry& tableau();
};

inline const TableGeometry& TableGeometry::threeCards()
{
    static const TableGeometry g{ImageSet::Medium, 6000, 7000, 0, 10000, 613, 838, 562, 847,
                                 QRectF(16200, 11040, 3735, 735), QSizeF(22440, 12675)};
    return g;
}

inline const TableGeometry& TableGeometry::smallCross()
{
    static const TableGeometry g{ImageSet::Medium, 7000, 6000, 0, 10000, 613, 838, 562, 847,
                                 QRectF(16320, 11040, 3735, 615), QSizeF(22185, 11865)};
    return g;
}

inline const TableGeometry& TableGeometry::tableau()
{
    static const TableGeometry g{ImageSet::Small, 1000, 15000, 5000, 6000, 187, 287, 562, 847,
                                 QRectF(18960, 10440, 3735, 615), QSizeF(28680, 12765)};
    return g;
}
