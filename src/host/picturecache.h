#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>

// Card faces and the back, decoded once and shared by every table. A file that cannot be read is
// not remembered, so it is tried again the next time.
//
// Zoomed copies are made on another thread, so that a zoom step or a window opening at another
// zoom draws the pictures at hand scaled and shows each copy a moment later, as sharp as it would
// have been made on the spot.
//
// The cache keeps only what someone holds: a picture no tile holds any more, and a zoomed copy no
// tile shows any more, are let go when the next picture or copy is made.
class PictureCache {
public:
    PictureCache();
    // Waits for the copies under way.
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture in the file (its double-resolution twin on a dense screen), or a null image. A GIF
    // is held as decoded, a byte a pixel: the copies drawn are made from it.
    QImage picture(const QString& path);

    using Ready = std::function<void(const QPixmap&)>;
    // A picture this cache gave, as drawn in a window at that zoom: smoothly scaled, from its file's
    // twin where the picture is drawn larger than its own pixels; at a zoom of 1 the picture's own
    // pixels, made at once. Another size not made yet gives a null pixmap: it is made on another
    // thread and handed to ready on this thread, unless `waiting` has gone by then. Made once per
    // size: the tiles that show a size hold it, and share it while they do.
    QPixmap zoomed(const QImage& picture, double zoom, QObject* waiting, const Ready& ready);
    // The picture in a file as a window at that zoom shows it, the same pixels as zoomed() gives:
    // decoded, from its twin where it is drawn larger than its own pixels, and scaled on the other
    // thread, then handed to ready on this thread (a null pixmap when the file cannot be read),
    // unless `waiting` has gone by then. Not kept: who shows it holds it. `wanted` is asked on the
    // other thread before the copy is made: a request overtaken meanwhile is dropped unmade.
    // `decoded`, the file's picture as load() gives it, is scaled instead of the file being decoded
    // again where it is what the copy is made from.
    void zoomedFile(const QString& path, double zoom, QObject* waiting, const Ready& ready,
                    const std::function<bool()>& wanted, const QPixmap& decoded = {});
    // Decodes the pictures in the files on the other thread, after the copies asked for, and hands
    // each to ready on this thread as picture() gives it, unless `waiting` has gone by then: a
    // window decodes the pictures it is about to show while the user is still looking at it.
    void decodeAhead(const QStringList& paths, QObject* waiting, const std::function<void(const QImage&)>& ready);
    // Whether copies are being made or pictures decoded.
    bool isBusy() const { return !m_pending.isEmpty() || m_filesUnderWay > 0; }

private:
    struct Zoomed {
        double zoom;
        QPixmap picture;
    };
    struct Waiter {
        QPointer<QObject> waiting;
        Ready ready;
    };
    using SizeKey = std::pair<qint64, double>; // the picture's cache key and the zoom

    // The picture decoded from the file, unless one is kept already: the one kept then.
    QImage keep(const QString& path, const QImage& picture);
    // Takes a copy made and hands it to those waiting for it.
    QPixmap made(const SizeKey& key, const QImage& copy);
    // Lets go of the pictures and zoomed copies that only this cache holds.
    void forgetUnused();

    QHash<QString, QImage> m_pictures;
    QHash<qint64, QString> m_files;        // the file of each picture given, by its cache key
    QHash<qint64, QList<Zoomed>> m_zoomed; // the sizes made of each picture, by its cache key
    QHash<SizeKey, QList<Waiter>> m_pending;
    int m_filesUnderWay = 0;
    QObject m_thisThread;                  // receives the copies made
    QThreadPool m_workers;
};
