#pragma once

#include <QLabel>

#include <atomic>
#include <memory>

class PictureCache;

// A picture box without border: it takes the size of the picture it shows, zoomed with its window,
// its top-left corner staying in place.
//
// At a zoom other than 1 the picture is made for the zoom on the picture cache's other thread:
// meanwhile the picture at hand (the picture itself, or the one shown before a zoom step) stands
// in, smoothly scaled to the box, and the copy made takes its place a moment later.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(PictureCache& pictures, QWidget* parent = nullptr);

    // Shows the picture in the file; a file that cannot be read keeps the picture shown before.
    bool loadPicture(const QString& path);
    void setBackColor(const QColor& color);
    // Shows the picture at factor times its size, from the file's twin where that is sharper.
    void setZoom(double factor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Shows what is at hand at the size of the picture at the zoom, until the copy for it is made
    // (from the picture just decoded from the file, where given and sharp enough).
    void await(const QPixmap& atHand, const QPixmap& decoded = {});

    PictureCache& m_pictures;
    // Only what shows is kept in memory: the picture is read again from its file for another zoom.
    QString m_path;
    QSizeF m_ownSize; // the picture's size at a zoom of 1, in device-independent pixels
    double m_zoom = 1.0;
    // The copy asked for last: an older one is not made, or not shown when it comes late. Shared
    // with the thread that makes the copies.
    std::shared_ptr<std::atomic<int>> m_asked = std::make_shared<std::atomic<int>>(0);
};
