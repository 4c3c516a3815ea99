#pragma once

#include "host/picturebudget.h"
#include "host/picturefile.h"

#include <QDateTime>
#include <QImage>
#include <QRect>

#include <future>

class QPainter;

// A window's background picture, decoded only where it is shown.
//
// Taking a picture reads just its file's header. Painting decodes the part of the picture that lies
// in the window's visible area and keeps it, so that the paints that follow (a card turned, a button
// pressed) draw from memory. A window about to open has the part it will show decoded on another
// thread while it builds its controls. The decoded parts of all windows share a budget (one
// screenful): before a decode that would go beyond it, the parts painted longest ago are dropped, to
// be decoded again when their window shows once more.
//
// A zoomed window has its picture decoded at the zoomed size, from the double-resolution twin where
// the picture is shown larger than its own pixels; the paints draw it without scaling. When the zoom
// changes, the pixels at hand stand in, scaled, while the new size is decoded on another thread.
// Pixels given up for the budget leave a copy an eighth of their size behind, which stands in the
// same way when the window shows again.
class BackgroundPicture {
public:
    explicit BackgroundPicture(PictureBudget& budget) : m_budget(budget) {}
    ~BackgroundPicture();
    BackgroundPicture(const BackgroundPicture&) = delete;
    BackgroundPicture& operator=(const BackgroundPicture&) = delete;

    // Takes the picture in the file (its double-resolution twin on a dense screen); a file that is
    // not a picture keeps the old one. The same file, unchanged, keeps what is decoded of it.
    bool load(const QString& path);

    bool isNull() const { return m_source.isNull(); }
    // In device-independent pixels.
    QSize size() const { return m_source.shownSize(); }
    qreal devicePixelRatio() const { return m_source.ratio; }
    // The part decoded now, in device-independent pixels; empty when nothing is kept.
    QRect decodedArea() const { return m_pixels.isNull() ? QRect() : m_area; }
    qint64 decodedBytes() const { return m_pixels.sizeInBytes(); }
    // The decoded pixels and those of a decode under way, which the budget counts alike.
    qint64 heldBytes() const;

    // Draws the picture from the top-left corner at zoom times its size; `shown` is the part of
    // the window that is visible or being painted. False when what it drew stands in for pixels
    // still being decoded: the window paints again once decoded() says so.
    bool paint(QPainter& painter, const QRect& shown, double zoom = 1.0);
    // Whether no decode is under way, or the one under way is done.
    bool decoded() const;
    // Starts decoding the part of the window in area on another thread, unless something is
    // decoded or under way; the paint that needs no more than the area takes the result over.
    void prefetch(const QRect& area, double zoom = 1.0);
    // Drops the decoded pixels and hands them back.
    QImage release();
    // The same for the budget: a small copy of the pixels stays to stand in for them.
    QImage giveUp();

private:
    // The part of the picture under a part of the window.
    QRect pictureArea(const QRect& shown, double zoom) const;
    const PictureFile::Source& sourceAt(double zoom);
    void decode(const QRect& area, double zoom);
    void startDecode(const QRect& area, double zoom);
    // Draws pixels covering a part of the picture scaled to where that part shows at the zoom.
    static void drawScaled(QPainter& painter, const QImage& pixels, const QRect& area, double zoom);
    void keep(QImage pixels, const QRect& area, double zoom);

    PictureBudget& m_budget;
    QString m_path;
    PictureFile::Source m_source;
    PictureFile::Source m_twin; // looked for once a window is zoomed beyond the picture's pixels
    bool m_twinKnown = false;
    QDateTime m_modified;
    QImage m_pixels;
    QRect m_area; // what m_pixels covers, or the part that failed to decode
    double m_zoom = 1.0; // what m_pixels are decoded for
    QImage m_small;      // what stands in for pixels given up, and the part it covers
    QRect m_smallArea;
    std::future<QImage> m_pending;
    QRect m_pendingArea;
    double m_pendingZoom = 1.0;
    qreal m_pendingRatio = 1.0;
};
