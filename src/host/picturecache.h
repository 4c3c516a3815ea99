#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

// Card faces and the back, decoded once and shared by every table. A file that cannot be read is
// not remembered, so it is tried again the next time.
//
// The cache keeps only what someone holds: a picture no tile holds any more, and a zoomed copy no
// tile shows any more, are let go when the next picture or copy is made.
class PictureCache {
public:
    // The picture in the file (its double-resolution twin on a dense screen), or a null pixmap.
    QPixmap picture(const QString& path);
    // A picture this cache gave, smoothly scaled for a window at that zoom, from its file's twin
    // where the picture is drawn larger than its own pixels. Scaled once per size: the tiles that
    // show a size hold it, and share it while they do.
    QPixmap zoomed(const QPixmap& picture, double zoom);
    void clear();

private:
    struct Zoomed {
        double zoom;
        QPixmap picture;
    };
    // Lets go of the pictures and zoomed copies that only this cache holds.
    void forgetUnused();

    QHash<QString, QPixmap> m_pictures;
    QHash<qint64, QString> m_files;        // the file of each picture given, by its cache key
    QHash<qint64, QList<Zoomed>> m_zoomed; // the sizes made of each picture, by its cache key
};
