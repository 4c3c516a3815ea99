#pragma once

#include <QImage>
#include <QString>

// GIF pictures (the card faces and backs) decoded with giflib, several times faster than the
// toolkit's reader, to the very pixels that reader gives: the first picture of the file, four bytes
// a pixel in the order of RGB32, or ARGB32 where the picture has a transparent colour (which keeps
// its red, green and blue at no opacity).
namespace GifPicture {

// False for a file that is no GIF or cannot be read, and for what the toolkit's reader is left
// to: a first picture that does not cover the whole of the file's canvas, or a pixel beyond its
// colour table. Image is untouched then.
bool read(const QString& file, QImage* image);

} // namespace GifPicture
