#include "childform.h"

#include "picturefile.h"
#include "twips.h"

#include <QPainter>

ChildForm::ChildForm(AppHost& host, double widthTwips, double heightTwips, QWidget* parent)
    : QWidget(parent), m_host(host)
{
    setMinimumSize(Twips::size(widthTwips, heightTwips));
    resize(minimumSize());
}

bool ChildForm::setBackgroundPicture(const QString& path)
{
    const QPixmap picture = PictureFile::load(path);
    if (picture.isNull())
        return false;
    m_background = picture;
    update();
    return true;
}

void ChildForm::setBackgroundColor(const QColor& color)
{
    m_backColor = color;
    update();
}

void ChildForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);
    if (!m_background.isNull())
        painter.drawPixmap(0, 0, m_background);
}
