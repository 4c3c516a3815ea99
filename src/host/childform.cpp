#include "host/childform.h"

#include "core/twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

ChildForm::ChildForm(AppHost& host, double widthTwips, double heightTwips, QWidget* parent)
    : QWidget(parent), m_host(host)
{
    setMinimumSize(Twips::size(widthTwips, heightTwips));
    resize(minimumSize());
}

bool ChildForm::setBackgroundPicture(const QString& path)
{
    if (!m_background.load(path))
        return false;
    // A window shows at most a screenful, from the top-left corner when it opens.
    if (const QScreen* shownOn = screen())
        m_background.prefetch(QRect(QPoint(0, 0), shownOn->availableSize()));
    update();
    return true;
}

void ChildForm::setBackgroundColor(const QColor& color)
{
    m_backColor = color;
    update();
}

void ChildForm::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_backColor);
    // The whole visible part at once, so that the small paints that follow find it decoded.
    m_background.paint(painter, visibleRegion().boundingRect() | event->rect());
}
