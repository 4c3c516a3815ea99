#pragma once

// Icons, button pictures, mouse pointers and the picture boxes' first picture.

#include "picture.h"

#include <QByteArray>
#include <QList>

namespace art {

// The application icon as a scalable vector picture.
QByteArray applicationIconSvg();

// Icons, button pictures, mouse pointers and the picture boxes' first picture; at a scale of 2 the
// twins ("name@2x.png") of the window icons, buttons and first picture.
QList<Picture> smallPictures(qreal scale);
// The application icon for the desktop's icon theme, one picture per size in pixels.
QList<Picture> themeIcons();

} // namespace art
