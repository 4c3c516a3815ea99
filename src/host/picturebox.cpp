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
    const QPixmap picture = PictureFile::load(path);
    if (picture.isNull())
        return false;
    setPicture(picture);
    return true;
}

void PictureBox::setPicture(const QPixmap& picture)
{
    setPixmap(picture);
    resize(picture.deviceIndependentSize().toSize());
}

void PictureBox::setBackColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}
