#include "host/picturecache.h"

#include "host/picturefile.h"

QPixmap PictureCache::picture(const QString& path)
{
    if (const auto it = m_pictures.constFind(path); it != m_pictures.constEnd())
        return *it;
    const QPixmap picture = PictureFile::load(path);
    if (!picture.isNull()) {
        forgetUnused();
        m_pictures.insert(path, picture);
        m_files.insert(picture.cacheKey(), path);
    }
    return picture;
}

QPixmap PictureCache::zoomed(const QPixmap& picture, double zoom)
{
    if (zoom == 1.0 || picture.isNull())
        return picture;
    if (const auto sizes = m_zoomed.constFind(picture.cacheKey()); sizes != m_zoomed.constEnd())
        for (const Zoomed& known : *sizes)
            if (known.zoom == zoom)
                return known.picture;
    QPixmap source = picture;
    const qreal ratio = PictureFile::ratioAt(zoom);
    if (const auto file = m_files.constFind(picture.cacheKey());
        file != m_files.constEnd() && ratio > picture.devicePixelRatio()) {
        const QPixmap twin = PictureFile::load(*file, ratio);
        if (!twin.isNull() && twin.deviceIndependentSize() == picture.deviceIndependentSize())
            source = twin;
    }
    forgetUnused();
    const QPixmap scaled = PictureFile::zoomed(source, zoom);
    m_zoomed[picture.cacheKey()].append({zoom, scaled});
    return scaled;
}

void PictureCache::forgetUnused()
{
    for (auto sizes = m_zoomed.begin(); sizes != m_zoomed.end();) {
        sizes->removeIf([](const Zoomed& known) { return known.picture.isDetached(); });
        sizes = sizes->isEmpty() ? m_zoomed.erase(sizes) : std::next(sizes);
    }
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        // A picture stays while a tile holds it or a zoomed copy of it is shown.
        if (it->isDetached() && !m_zoomed.contains(it->cacheKey())) {
            m_files.remove(it->cacheKey());
            it = m_pictures.erase(it);
        } else {
            ++it;
        }
    }
}

void PictureCache::clear()
{
    m_pictures.clear();
    m_files.clear();
    m_zoomed.clear();
}
