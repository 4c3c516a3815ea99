#pragma once

// The window backgrounds: wood with everything painted that the windows' controls lie on.

#include "picture.h"

#include <QList>

namespace art {

QList<Picture> backgrounds();

} // namespace art
