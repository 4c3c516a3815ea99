#include "host/picturecache.h"

#include "host/picturefile.h"

QPixmap PictureCache::picture(const QString& path)
{
    if (const auto it = m_pictures.constFind(path); it != m_pictures.constEnd())
        return *it;
    const QPixmap picture = PictureFile::load(path);
    if (!picture.isNull()) {
        m_pictures.insert(path, picture);
        m_files.insert(picture.cacheKey(), path);
    }
    return picture;
}

QPixmap PictureCache::zoomed(const QPixmap& picture, double zoom)
{
    if (zoom == 1.0 || picture.isNull())
        return picture;
    QList<Zoomed>& sizes = m_zoomed[picture.cacheKey()];
    for (const Zoomed& known : std::as_const(sizes))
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
    sizes.prepend({zoom, PictureFile::zoomed(source, zoom)});
    if (sizes.size() > 2)
        sizes.removeLast();
    return sizes.constFirst().picture;
}

void PictureCache::clear()
{
    m_pictures.clear();
    m_files.clear();
    m_zoomed.clear();
}
