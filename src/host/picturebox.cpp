#include "host/picturebox.h"

#include "host/picturefile.h"

#include <QPixmap>

#include <utility>

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
}

bool PictureBox::loadPicture(const QString& path)
{
    const QPixmap picture = PictureFile::load(path, PictureFile::ratioAt(m_zoom));
    if (picture.isNull())
        return false;
    m_picture = QPixmap();
    m_path = path;
    showPicture(picture);
    return true;
}

void PictureBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    m_path.clear();
    showPicture(m_picture);
}

void PictureBox::setZoom(double factor)
{
    if (factor == m_zoom)
        return;
    const double before = std::exchange(m_zoom, factor);
    if (!m_path.isEmpty()) {
        const QPixmap picture = PictureFile::load(m_path, PictureFile::ratioAt(m_zoom));
        // A file gone since keeps its picture, from what shows.
        showPicture(picture.isNull() ? PictureFile::zoomed(pixmap(), 1.0 / before) : picture);
    } else if (!m_picture.isNull()) {
        showPicture(m_picture);
    }
}

void PictureBox::showPicture(const QPixmap& picture)
{
    const QPixmap shown = PictureFile::zoomed(picture, m_zoom);
    setPixmap(shown);
    resize(shown.deviceIndependentSize().toSize());
}

void PictureBox::setBackColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}
