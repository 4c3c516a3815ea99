#include "host/backgroundpicture.h"

#include "host/jpegregion.h"
#include "host/picturethread.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <utility>

namespace {

// How many pixels of the screen one pixel of the picture's size covers: as many as the file has at
// its own size, the screen's own at any other zoom.
qreal outputRatio(const PictureFile::Source& source, double zoom)
{
    return zoom == 1.0 ? source.ratio : PictureFile::screenRatio() * zoom;
}

qint64 bytesOf(const QRect& area, qreal ratio)
{
    return qint64(area.width() * ratio) * qint64(area.height() * ratio) * 4;
}

// The part of the picture under area, given in device-independent pixels of the picture's size,
// decoded for the zoom into the buffer when it has the part's size. A JPEG is decoded at the
// smallest eighth of its size that still covers the zoomed part, and scaled smoothly from there.
QImage readPart(const PictureFile::Source& source, const QRect& area, double zoom, QImage buffer)
{
    PictureThread::standBack();
    const int ratio = qRound(source.ratio);
    const qreal output = outputRatio(source, zoom);
    const QRect inFile(area.topLeft() * ratio, area.size() * ratio);
    const QSize shown = output != ratio ? (QSizeF(area.size()) * output).toSize() : inFile.size();
    if (!JpegRegion::read(source.file, inFile, shown, &buffer)) {
        QImageReader reader(source.file);
        reader.setClipRect(inFile);
        if (shown != inFile.size())
            reader.setScaledSize(shown);
        if (!reader.read(&buffer))
            return {};
    }
    buffer.setDevicePixelRatio(output / zoom);
    return buffer;
}

} // namespace

BackgroundPicture::~BackgroundPicture() { m_budget.forget(this); }

bool BackgroundPicture::load(const QString& path)
{
    const PictureFile::Source source = PictureFile::source(path, PictureFile::screenRatio());
    if (source.isNull())
        return false;
    const QDateTime modified = QFileInfo(source.file).lastModified();
    if (source == m_source && modified == m_modified)
        return true;
    release();
    m_small = QImage();
    m_path = path;
    m_source = source;
    m_twinKnown = false;
    m_modified = modified;
    return true;
}

QImage BackgroundPicture::release()
{
    m_pending = {}; // waits for a decode under way
    m_area = QRect();
    m_budget.forget(this);
    return std::exchange(m_pixels, QImage());
}

qint64 BackgroundPicture::heldBytes() const
{
    const qint64 pending = m_pending.valid() ? bytesOf(m_pendingArea, m_pendingRatio) : 0;
    return decodedBytes() + pending;
}

QImage BackgroundPicture::giveUp()
{
    if (!m_pixels.isNull()) {
        m_small = m_pixels.scaled(m_pixels.size() / 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_smallArea = m_area;
    }
    return release();
}

QRect BackgroundPicture::pictureArea(const QRect& shown, double zoom) const
{
    const QRectF inPicture(QPointF(shown.topLeft()) / zoom, QSizeF(shown.size()) / zoom);
    return inPicture.toAlignedRect() & QRect(QPoint(0, 0), size());
}

const PictureFile::Source& BackgroundPicture::sourceAt(double zoom)
{
    if (zoom <= 1.0 || m_source.ratio == 2)
        return m_source;
    if (!m_twinKnown) {
        m_twin = PictureFile::source(m_path, PictureFile::ratioAt(zoom));
        m_twinKnown = true;
    }
    return m_twin.isNull() ? m_source : m_twin;
}

void BackgroundPicture::prefetch(const QRect& area, double zoom)
{
    const QRect wanted = pictureArea(area, zoom);
    if (wanted.isEmpty() || !m_area.isNull() || m_pending.valid())
        return;
    startDecode(wanted, zoom);
}

void BackgroundPicture::startDecode(const QRect& area, double zoom)
{
    const PictureFile::Source& source = sourceAt(zoom);
    m_pending = {}; // done, or it waits for it
    m_pendingRatio = outputRatio(source, zoom);
    m_budget.makeRoom(bytesOf(area, m_pendingRatio), this);
    m_pendingArea = area;
    m_pendingZoom = zoom;
    m_pending = std::async(std::launch::async, readPart, source, area, zoom, m_budget.takeSpare());
}

bool BackgroundPicture::decoded() const
{
    return !m_pending.valid() || m_pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool BackgroundPicture::paint(QPainter& painter, const QRect& shown, double zoom)
{
    const QRect wanted = pictureArea(shown, zoom);
    if (wanted.isEmpty())
        return true;
    if (m_zoom != zoom || !m_area.contains(wanted)) {
        const bool underWay = m_pending.valid() && m_pendingZoom == zoom && m_pendingArea.contains(wanted);
        // After a zoom step the pixels at hand stand in until the new size is decoded, and so does
        // the small copy of pixels given up, each as far as it reaches.
        const bool zoomStep = m_zoom != zoom && !m_pixels.isNull();
        const bool givenUp = m_pixels.isNull() && !m_small.isNull() && m_smallArea.intersects(wanted);
        if ((zoomStep || givenUp) && (!underWay || !decoded())) {
            // A decode of another size under way is let finish first: the window's thread never
            // waits for it.
            if (!underWay && decoded())
                startDecode(wanted, zoom);
            m_budget.painted(this);
            if (zoomStep) {
                drawScaled(painter, m_pixels, m_area, zoom);
            } else {
                // Eight times larger, smoothly, so that the wood shows no blocks.
                painter.save();
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                drawScaled(painter, m_small, m_smallArea, zoom);
                painter.restore();
            }
            return false;
        }
        if (underWay)
            keep(m_pending.get(), m_pendingArea, zoom);
        else
            decode(wanted, zoom);
    }
    m_budget.painted(this);
    if (!m_pixels.isNull())
        painter.drawImage(QPointF(m_area.topLeft()) * zoom, m_pixels);
    return true;
}

void BackgroundPicture::drawScaled(QPainter& painter, const QImage& pixels, const QRect& area, double zoom)
{
    painter.drawImage(QRectF(QPointF(area.topLeft()) * zoom, QSizeF(area.size()) * zoom), pixels);
}

void BackgroundPicture::decode(const QRect& area, double zoom)
{
    m_budget.keepSpare(release());
    const PictureFile::Source& source = sourceAt(zoom);
    m_budget.makeRoom(bytesOf(area, outputRatio(source, zoom)), this);
    keep(readPart(source, area, zoom, m_budget.takeSpare()), area, zoom);
}

void BackgroundPicture::keep(QImage pixels, const QRect& area, double zoom)
{
    m_pixels = std::move(pixels);
    m_area = area; // kept even when the file fails, so that it is not read again at every paint
    m_zoom = zoom;
    m_small = QImage();
}
