/*
 * A label that shows one picture file at the window's zoom, reading it through PictureFile and
 * asking the picture cache for zoomed copies. Each request takes a fresh number from the counter
 * m_asked, which is shared with the worker thread. A copy is shown only while its number is still
 * the newest, so late copies of older requests are dropped. Until a copy comes, paintEvent
 * smoothly scales whatever pixmap is shown to the box's size.
 */
#include "host/picturebox.h"

#include "host/picturecache.h"
#include "host/picturefile.h"

#include <QPainter>
#include <QPixmap>

PictureBox::PictureBox(PictureCache& pictures, QWidget* parent) : QLabel(parent), m_pictures(pictures)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
}

bool PictureBox::loadPicture(const QString& path)
{
    // The picture itself, which is what shows at a zoom of 1.
    const QPixmap picture = PictureFile::load(path);
    if (picture.isNull())
        return false;
    m_path = path;
    m_ownSize = picture.deviceIndependentSize();
    if (m_zoom == 1.0) {
        // Counts as a new request, so a copy still under way for an earlier zoom is neither made
        // nor shown.
        ++*m_asked;
        setPixmap(picture);
        resize(m_ownSize.toSize());
    } else {
        // The decoded picture both stands in and may serve as the source of the copy.
        await(picture, picture);
    }
    return true;
}

void PictureBox::setZoom(double factor)
{
    if (factor == m_zoom)
        return;
    m_zoom = factor;
    if (!m_path.isEmpty())
        await(pixmap());
}

void PictureBox::await(const QPixmap& atHand, const QPixmap& decoded)
{
    setPixmap(atHand);
    resize(PictureFile::zoomedSize(m_ownSize, m_zoom).toSize());
    const int asked = ++*m_asked;
    // A file gone meanwhile leaves what is at hand, scaled.
    m_pictures.zoomedFile(
        m_path, m_zoom, this,
        [this, asked](const QPixmap& made) {
            if (asked == *m_asked && !made.isNull())
                setPixmap(made);
        },
        [newest = m_asked, asked] { return asked == *newest; }, decoded);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    const QPixmap shown = pixmap();
    // At the pixmap's own size the label draws it; at any other size it is stretched over the
    // whole box.
    if (shown.isNull() || shown.deviceIndependentSize().toSize() == size()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), shown);
}

void PictureBox::setBackColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}
