#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// Pictures from files, sharp on screens of high pixel density.
//
// Beside a picture "name.ext" may lie its double-resolution twin "name@2x.ext". At a device pixel
// ratio of 1.5 or more the twin is drawn instead of the picture, at the picture's own size in
// device-independent pixels, so that every layout stays the same. A twin stands in only for the very
// picture it was made from: a picture compiled into the program (":/…"), or a content picture whose
// bytes are those of the shipped picture of its name. A user who replaces a shipped picture therefore
// always sees their own picture, whatever the files' dates, and a twin of another size is never used.
namespace PictureFile {

// The file that draws a picture at a device pixel ratio, known from its header alone.
struct Source {
    QString file;    // the picture or its twin; empty when the picture cannot be read
    qreal ratio = 1; // 2 for the twin
    QSize size;      // in the file's own pixels

    bool isNull() const { return file.isEmpty(); }
    bool operator==(const Source&) const = default;
    // The size the picture is drawn at, in device-independent pixels.
    QSize shownSize() const { return size / ratio; }
};
Source source(const QString& path, qreal devicePixelRatio);

// The picture at the highest device pixel ratio of the application's screens; a null pixmap when
// the file cannot be read.
QPixmap load(const QString& path);
QPixmap load(const QString& path, qreal devicePixelRatio);
// The same as an image, to be decoded on any thread.
QImage loadImage(const QString& path, qreal devicePixelRatio);
// The device pixel ratio pictures are drawn for: the highest of the application's screens.
qreal screenRatio();
// The ratio to load a picture for that a window shows zoom times its size: the screen's, and the
// twin's wherever the picture is drawn larger than its own pixels.
qreal ratioAt(double zoom);
// The picture smoothly scaled to zoom times its size in device-independent pixels, at the
// screen's ratio; the picture itself at a zoom of 1.
QPixmap zoomed(const QPixmap& picture, double zoom);
// The same for an image, on any thread, for a screen of that ratio: the same pixels.
QImage zoomed(const QImage& picture, double zoom, qreal screenRatio);
// The size in device-independent pixels of a picture of that size zoomed so, for a screen of that ratio.
QSizeF zoomedSize(const QSizeF& size, double zoom, qreal ratio = screenRatio());

// The file name of the double-resolution twin of path ("name@2x.ext"), whether it exists or not.
QString twinPath(const QString& path);
// Whether the twin may stand in for the picture at path: it exists and the picture is the one it was
// made from.
bool twinMatches(const QString& path);

} // namespace PictureFile
