#pragma once

// The wood of the card table and the fading of a picture's far edges into a window's colour.

#include <QColor>
#include <QImage>

namespace art {

// Warm brown boards with grain, the length of the boards running across the picture; size in
// device-independent pixels, drawn at the scale.
QImage woodTable(QSize size, quint32 seed, qreal scale = 1);

// Blends the picture into the colour from the design size outwards: the right edge beyond
// design.width() and the bottom beyond design.height() reach the colour at the picture's border
// (sizes in device-independent pixels).
void fadeEdges(QImage& image, QSize design, const QColor& into);

} // namespace art
