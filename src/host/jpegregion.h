#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// Parts of JPEG pictures decoded straight at a reduced size.
//
// The JPEG decoder can give a picture at n/8 of its size, for n from 1 to 8, at the cost of that
// size: a background shown at 0.6 of its pixels is decoded at 5/8 and shrunk the rest of the way
// row by row as the rows come, so that neither the full-size nor the reduced pixels are ever held:
// no more than the shown pixels and a row or two. The rows above the part are skipped and the
// columns beside it left undecoded, but for a block either side.
namespace JpegRegion {

// The smallest n of n/8 at which the part (in the picture's own pixels) still covers `atLeast`
// pixels and begins on a whole pixel of the reduced picture; 8 when no smaller one does.
int eighths(const QRect& part, QSize atLeast);

// The part of the JPEG file given in its own pixels, smoothly scaled to `shown` pixels, into image
// as RGB32: decoded at eighths(part, shown) of the picture's size, and shrunk from there (the
// picture's own pixels where that is 8; enlarged where it is shown larger than those). Image's
// memory is reused where it has the shown size.
// False for a file that is no JPEG of grey or colour pixels, or that cannot be read; image may
// then have been emptied.
bool read(const QString& file, const QRect& part, QSize shown, QImage* image);

} // namespace JpegRegion
