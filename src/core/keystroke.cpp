/*
 * Works out the arrow-key stroke's points: it starts at the middle of the surface and moves one
 * step per arrow key, held inside the surface.
 */
#include "core/keystroke.h"

#include <Qt>

#include <algorithm>

namespace KeyStroke {

QPointF start(QSizeF surface) { return {surface.width() / 2, surface.height() / 2}; }

QPointF next(QPointF at, int arrowKey, QSizeF surface)
{
    switch (arrowKey) {
    case Qt::Key_Left: at.rx() -= step; break;
    case Qt::Key_Right: at.rx() += step; break;
    case Qt::Key_Up: at.ry() -= step; break;
    case Qt::Key_Down: at.ry() += step; break;
    default: break;
    }
    // Holds the point to the last pixel. The max with 0 keeps the upper bound from falling below 0
    // on an empty surface; on a surface 100 wide, x 102 becomes 99.
    return {std::clamp(at.x(), 0.0, std::max(0.0, surface.width() - 1)),
            std::clamp(at.y(), 0.0, std::max(0.0, surface.height() - 1))};
}

} // namespace KeyStroke
