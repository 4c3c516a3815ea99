#include "picturebox.h"

#include <QPixmap>

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
}

bool PictureBox::loadPicture(const QString& path)
{
    QPixmap picture;
    if (!picture.load(path))
        return false;
    setPicture(picture);
    return true;
}

void PictureBox::setPicture(const QPixmap& picture)
{
    setPixmap(picture);
    resize(picture.size());
}

void PictureBox::setBackColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}
