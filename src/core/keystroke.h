#pragma once

#include <QPointF>
#include <QSizeF>

// A stroke drawn with the arrow keys: it begins in the middle of the surface and goes a few pixels
// further with every key (a held key repeats), never past the surface's edges.
namespace KeyStroke {

constexpr qreal step = 5;

QPointF start(QSizeF surface);
// The point one step from at in the arrow's direction; any other key stays at at.
QPointF next(QPointF at, int arrowKey, QSizeF surface);

} // namespace KeyStroke
