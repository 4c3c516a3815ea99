#include "host/picturebox.h"

#include "host/picturefile.h"

#include <QPixmap>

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
    m_picture = picture;
    m_path = path;
    showPicture();
    return true;
}

void PictureBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    m_path.clear();
    showPicture();
}

void PictureBox::setZoom(double factor)
{
    if (factor == m_zoom)
        return;
    const bool otherFile = PictureFile::ratioAt(factor) != PictureFile::ratioAt(m_zoom);
    m_zoom = factor;
    if (otherFile && !m_path.isEmpty()) {
        const QPixmap picture = PictureFile::load(m_path, PictureFile::ratioAt(m_zoom));
        if (!picture.isNull())
            m_picture = picture;
    }
    if (!m_picture.isNull())
        showPicture();
}

void PictureBox::showPicture()
{
    const QPixmap shown = PictureFile::zoomed(m_picture, m_zoom);
    setPixmap(shown);
    resize(shown.deviceIndependentSize().toSize());
}

void PictureBox::setBackColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}
