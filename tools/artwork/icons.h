#pragma once

// Icons, button pictures, mouse pointers and the picture boxes' first picture.

#include "picture.h"

#include <QByteArray>
#include <QList>

namespace art {

// The application icon as a scalable vector picture.
QByteArray applicationIconSvg();

QList<Picture> smallPictures();

} // namespace art
