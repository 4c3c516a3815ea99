#include "host/picturefile.h"

#include "core/contentlog.h"
#include "host/gifpicture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>

#include <algorithm>

namespace {

// The shipped content pictures that have a twin, as "folder/file" with the SHA-256 of their bytes;
// written by the artwork generator together with the twins.
const QHash<QString, QByteArray>& shippedOriginals()
{
    static const QHash<QString, QByteArray> originals = [] {
        QHash<QString, QByteArray> table;
        QFile list(QStringLiteral(":/doubles.sha256"));
        if (!list.open(QIODevice::ReadOnly))
            return table;
        // sha256sum's lines: the hash, two blanks, the path
        while (!list.atEnd()) {
            const QByteArray line = list.readLine().trimmed();
            const qsizetype gap = line.indexOf("  ");
            if (gap > 0)
                table.insert(QString::fromUtf8(line.mid(gap + 2)), line.left(gap));
        }
        return table;
    }();
    return originals;
}

QByteArray sha256Of(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex();
}

// The size from the file's header; decoded only for a format whose header does not tell it.
QSize pictureSize(const QString& path)
{
    QImageReader reader(path);
    if (!reader.canRead())
        return {};
    const QSize size = reader.size();
    return size.isValid() ? size : reader.read().size();
}

// Decoded past QPixmap::load, which would keep a copy of every picture in the global pixmap cache;
// a GIF file by giflib, where it can.
QImage decode(const QString& path)
{
    if (QImage gif; path.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive) && GifPicture::read(path, &gif))
        return gif;
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        qCDebug(contentLog).noquote() << "Picture not shown:" << path << "-" << reader.errorString();
    return image;
}

} // namespace

namespace PictureFile {

QString twinPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > slash + 1 ? path.left(dot) + QStringLiteral("@2x") + path.mid(dot) : path + QStringLiteral("@2x");
}

bool twinMatches(const QString& path)
{
    if (!QFileInfo::exists(twinPath(path)))
        return false;
    // Compiled into the program, the picture and its twin cannot be replaced.
    if (path.startsWith(QLatin1String(":/")))
        return true;
    const auto original = shippedOriginals().constFind(path.section(QLatin1Char('/'), -2));
    return original != shippedOriginals().constEnd() && sha256Of(path) == *original;
}

qreal screenRatio() { return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0; }

qreal ratioAt(double zoom) { return zoom > 1.0 ? std::max(screenRatio(), 2.0) : screenRatio(); }

QSizeF zoomedSize(const QSizeF& size, double zoom, qreal ratio)
{
    if (zoom == 1.0)
        return size;
    return QSizeF((size * zoom * ratio).toSize()) / ratio;
}

QPixmap zoomed(const QPixmap& picture, double zoom)
{
    if (zoom == 1.0 || picture.isNull())
        return picture;
    return QPixmap::fromImage(zoomed(picture.toImage(), zoom, screenRatio()));
}

QImage zoomed(const QImage& picture, double zoom, qreal screenRatio)
{
    if (zoom == 1.0 || picture.isNull())
        return picture;
    const QSize pixels = (picture.deviceIndependentSize() * zoom * screenRatio).toSize();
    // A picture held a byte a pixel is scaled from the pixels a pixmap of it holds, so that it gives
    // the same copy.
    const QImage from = picture.format() != QImage::Format_Indexed8 ? picture
                        : picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                            : QImage::Format_RGB32);
    QImage scaled = from.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(screenRatio);
    return scaled;
}

Source source(const QString& path, qreal devicePixelRatio)
{
    const QSize size = pictureSize(path);
    if (!size.isValid())
        return {};
    if (devicePixelRatio >= 1.5 && twinMatches(path)) {
        const QString twin = twinPath(path);
        if (pictureSize(twin) == size * 2)
            return {twin, 2, size * 2};
    }
    return {path, 1, size};
}

QPixmap load(const QString& path) { return load(path, screenRatio()); }

QPixmap load(const QString& path, qreal devicePixelRatio)
{
    return QPixmap::fromImage(loadImage(path, devicePixelRatio));
}

QImage loadImage(const QString& path, qreal devicePixelRatio)
{
    // Below the twin's density the picture is decoded straight away, without reading its header first.
    if (devicePixelRatio >= 1.5) {
        if (const Source picture = source(path, devicePixelRatio); picture.ratio == 2) {
            QImage twin = decode(picture.file);
            if (!twin.isNull()) {
                twin.setDevicePixelRatio(2);
                return twin;
            }
        }
    }
    return decode(path); // a twin that cannot be decoded leaves its picture
}

} // namespace PictureFile
