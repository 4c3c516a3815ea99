#include "picturecache.h"

PictureCache& PictureCache::shared()
{
    static PictureCache cache;
    return cache;
}

QPixmap PictureCache::picture(const QString& path)
{
    if (const auto it = m_pictures.constFind(path); it != m_pictures.constEnd())
        return *it;
    QPixmap picture;
    if (picture.load(path))
        m_pictures.insert(path, picture);
    return picture;
}
