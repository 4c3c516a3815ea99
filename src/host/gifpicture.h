#pragma once

#include <QImage>
#include <QString>

// GIF pictures (the card faces and backs) decoded with giflib, several times faster than the
// toolkit's reader: the first picture of the file, one byte a pixel with its colour table, a
// quarter of the memory of the toolkit's four bytes a pixel. Converted to RGB32, or to ARGB32 where
// the picture has a transparent colour (which keeps its red, green and blue at no opacity), they are
// the very pixels that reader gives.
namespace GifPicture {

// False for a file that is no GIF or cannot be read, and for what the toolkit's reader is left
// to: a first picture that does not cover the whole of the file's canvas, or a pixel beyond its
// colour table. Image is untouched then.
bool read(const QString& file, QImage* image);

} // namespace GifPicture
