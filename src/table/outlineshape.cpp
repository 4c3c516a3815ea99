/*
 * Paints a framed rectangle over the widget's whole area, and an optional caption centred at the
 * bottom inside the frame; setting the caption repaints.
 */
#include "table/outlineshape.h"

#include <QPainter>

OutlineShape::OutlineShape(QWidget* parent, const QColor& color, int lineWidth)
    : QWidget(parent), m_color(color), m_lineWidth(lineWidth) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OutlineShape::setCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void OutlineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The pen straddles the path, so insetting by half its width keeps the whole line inside the
    // widget; a width of 3 insets by 1.5.
    const double inset = m_lineWidth / 2.0;
    painter.setPen(QPen(m_color, m_lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    if (m_caption.isEmpty()) return;
    QFont font(QStringLiteral("Arial"));
    // Text size follows the widget: 140 pixels high gives 10-pixel text, and anything under 126
    // pixels stays at 8.
    font.setPixelSize(std::max(8, height() / 14));
    painter.setFont(font);
    // Raising the bottom by the line width plus one keeps the text above the frame's lower line.
    painter.drawText(rect().adjusted(0, 0, 0, -m_lineWidth - 1), Qt::AlignHCenter | Qt::AlignBottom, m_caption);
}
