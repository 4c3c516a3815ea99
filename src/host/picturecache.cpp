/*
 * Caches decoded pictures by path, and zoomed pixmaps by image cache key and zoom, doing file
 * decoding and scaling on a single worker thread. Results return to this object's thread as queued
 * calls on m_thisThread, where the cache is changed and the waiters called. A callback is dropped
 * once its waiting object is gone. Requests for the same zoomed copy share one job through
 * m_pending. forgetUnused runs before each insertion and drops entries that nothing outside the
 * cache holds.
 */
#include "host/picturecache.h"

#include "host/picturefile.h"
#include "host/picturethread.h"

#include <algorithm>
#include <utility>

PictureCache::PictureCache()
{
    // One picture after the other, so that the window's thread keeps a core of its own.
    m_workers.setMaxThreadCount(1);
}

// Waits for the worker's jobs to finish before the members they use are destroyed.
PictureCache::~PictureCache() { m_workers.waitForDone(); }

QImage PictureCache::picture(const QString& path)
{
    if (const auto it = m_pictures.constFind(path); it != m_pictures.constEnd())
        return *it;
    // A picture not yet cached is decoded on this thread at the screen's ratio.
    return keep(path, PictureFile::loadImage(path, PictureFile::screenRatio()));
}

QImage PictureCache::keep(const QString& path, const QImage& picture)
{
    // A decode that finishes for a path already kept yields the kept image, so each path has one
    // image and one cache key.
    if (const auto it = m_pictures.constFind(path); it != m_pictures.constEnd())
        return *it;
    if (!picture.isNull()) {
        // Unused entries are cleared before each new one goes in.
        forgetUnused();
        m_pictures.insert(path, picture);
        // The key maps back to the file, so that a zoom can look for a sharper twin.
        m_files.insert(picture.cacheKey(), path);
    }
    return picture;
}

void PictureCache::decodeAhead(const QStringList& paths, QObject* waiting,
                               const std::function<void(const QImage&)>& ready)
{
    const qreal ratio = PictureFile::screenRatio();
    for (const QString& path : paths) {
        if (const auto known = m_pictures.constFind(path); known != m_pictures.constEnd()) {
            // An already cached picture calls ready at once, before this returns.
            ready(*known);
            continue;
        }
        ++m_filesUnderWay;
        // Priority -1 puts these jobs behind zoomed copies queued at the default priority.
        m_workers.start(
            [this, path, ratio, waiting = QPointer<QObject>(waiting), ready] {
                PictureThread::standBack();
                QImage picture = PictureFile::loadImage(path, ratio);
                QMetaObject::invokeMethod(
                    &m_thisThread,
                    [this, path, waiting, ready, picture = std::move(picture)] {
                        --m_filesUnderWay;
                        // When the waiting object is gone, the picture is not kept either.
                        if (!waiting)
                            return;
                        if (const QImage kept = keep(path, picture); !kept.isNull())
                            ready(kept);
                    },
                    Qt::QueuedConnection);
            },
            -1); // after the copies, which a window shows at once
    }
}

QPixmap PictureCache::zoomed(const QImage& picture, double zoom, QObject* waiting, const Ready& ready)
{
    if (picture.isNull())
        return {};
    if (const auto sizes = m_zoomed.constFind(picture.cacheKey()); sizes != m_zoomed.constEnd())
        for (const Zoomed& known : *sizes)
            if (known.zoom == zoom)
                return known.picture;

    const SizeKey key(picture.cacheKey(), zoom);
    // A zoom of 1 needs no scaling, so the picture is stored as its own copy at once.
    if (zoom == 1.0)
        return made(key, picture);
    const bool underWay = m_pending.contains(key);
    QList<Waiter>& waiters = m_pending[key];
    // Each object waits only once; asking again adds no second callback.
    if (std::none_of(waiters.cbegin(), waiters.cend(), [waiting](const Waiter& w) { return w.waiting == waiting; }))
        waiters.append({waiting, ready});
    // A job for this key is already queued, and its result reaches every waiter.
    if (underWay)
        return {};
    // The twin is looked for, decoded and scaled on the other thread; what it needs of this one
    // goes along.
    const qreal ratio = PictureFile::ratioAt(zoom);
    // The file is read again only where the zoom needs a higher ratio than the picture has; an
    // empty name keeps the picture as the source.
    const QString file = ratio > picture.devicePixelRatio() ? m_files.value(picture.cacheKey()) : QString();
    const qreal screenRatio = PictureFile::screenRatio();
    m_workers.start([this, key, file, ratio, screenRatio, source = picture] {
        PictureThread::standBack();
        QImage from = source;
        if (!file.isEmpty()) {
            const QImage twin = PictureFile::loadImage(file, ratio);
            // A twin with a different size in device-independent pixels is not used.
            if (!twin.isNull() && twin.deviceIndependentSize() == source.deviceIndependentSize())
                from = twin;
        }
        QImage copy = PictureFile::zoomed(from, key.second, screenRatio);
        QMetaObject::invokeMethod(
            &m_thisThread, [this, key, copy = std::move(copy)] { made(key, copy); }, Qt::QueuedConnection);
    });
    return {};
}

void PictureCache::zoomedFile(const QString& path, double zoom, QObject* waiting, const Ready& ready,
                              const std::function<bool()>& wanted, const QPixmap& decoded)
{
    ++m_filesUnderWay;
    const qreal ratio = PictureFile::ratioAt(zoom);
    const qreal screenRatio = PictureFile::screenRatio();
    // The decoded pixmap is reused only when it already has the ratio the zoom needs; otherwise
    // the worker reads the file.
    const QImage source = !decoded.isNull() && decoded.devicePixelRatio() == ratio ? decoded.toImage() : QImage();
    m_workers.start([this, path, zoom, ratio, screenRatio, wanted, source, waiter = Waiter{waiting, ready}] {
        PictureThread::standBack();
        // Cards shown one after another ask for a copy each; only the last one shown is made.
        const bool made = wanted();
        const auto picture = [&] { return source.isNull() ? PictureFile::loadImage(path, ratio) : source; };
        // A copy that is no longer wanted is never decoded and no callback runs, but the count of
        // files under way still goes down.
        QImage copy = made ? PictureFile::zoomed(picture(), zoom, screenRatio) : QImage();
        QMetaObject::invokeMethod(
            &m_thisThread,
            [this, waiter, made, copy = std::move(copy)]() mutable {
                --m_filesUnderWay;
                if (made && waiter.waiting)
                    waiter.ready(QPixmap::fromImage(std::move(copy)));
            },
            Qt::QueuedConnection);
    });
}

QPixmap PictureCache::made(const SizeKey& key, const QImage& copy)
{
    // The key leaves m_pending first, so forgetUnused no longer counts this copy as being made.
    const QList<Waiter> waiters = m_pending.take(key);
    forgetUnused();
    const QPixmap picture = QPixmap::fromImage(copy);
    // The copy is stored before the waiters are called, so a waiter that asks again finds it.
    m_zoomed[key.first].append({key.second, picture});
    for (const Waiter& waiter : waiters)
        if (waiter.waiting)
            waiter.ready(picture);
    return picture;
}

void PictureCache::forgetUnused()
{
    for (auto sizes = m_zoomed.begin(); sizes != m_zoomed.end();) {
        // A pixmap counts as detached when the cache holds its only reference, which means nothing
        // outside is showing it.
        sizes->removeIf([](const Zoomed& known) { return known.picture.isDetached(); });
        sizes = sizes->isEmpty() ? m_zoomed.erase(sizes) : std::next(sizes);
    }
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        // A picture stays while a tile holds it, a zoomed copy of it is shown or one is being made.
        const qint64 key = it->cacheKey();
        const bool beingMade = std::any_of(m_pending.keyBegin(), m_pending.keyEnd(),
                                           [key](const SizeKey& pending) { return pending.first == key; });
        if (it->isDetached() && !m_zoomed.contains(key) && !beingMade) {
            m_files.remove(key);
            it = m_pictures.erase(it);
        } else {
            ++it;
        }
    }
}
