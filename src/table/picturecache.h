#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

// Card faces and the back, decoded once and shared by every table. A file that cannot be read is
// not remembered, so it is tried again the next time.
class PictureCache {
public:
    static PictureCache& shared();

    // The picture in the file (its double-resolution twin on a dense screen), or a null pixmap.
    QPixmap picture(const QString& path);
    void clear() { m_pictures.clear(); }

private:
    QHash<QString, QPixmap> m_pictures;
};
