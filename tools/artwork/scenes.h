#pragma once

// The window backgrounds: wood with everything painted that the windows' controls lie on.

#include "picture.h"

#include <QList>

namespace art {

// Every window background drawn at the scale, named "name@2x.jpg" at a scale of 2.
QList<Picture> backgrounds(qreal scale);

} // namespace art
