/*
 * A function-local static holds the one shared cache; picture answers from the hash and asks
 * PictureFile to load only on a miss.
 */
#include "table/picturecache.h"

#include "host/picturefile.h"

PictureCache& PictureCache::shared()
{
    static PictureCache cache;
    return cache;
}

QPixmap PictureCache::picture(const QString& path)
{
    if (const auto it = m_pictures.constFind(path); it != m_pictures.constEnd())
        return *it;
    const QPixmap picture = PictureFile::load(path);
    if (!picture.isNull())
        m_pictures.insert(path, picture);
    return picture;
}
