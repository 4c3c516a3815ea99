/*
 * Builds the house fonts and applies a Colors set to a widget's palette: the ground colour always,
 * the text colour only when it is valid.
 */
#include "host/style.h"

#include <QTextEdit>

namespace Style {

QFont controlFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    return font;
}

QFont boldControlFont()
{
    QFont font = controlFont();
    font.setBold(true);
    return font;
}

void setColors(QWidget* w, const Colors& colors)
{
    // A text box paints its content on the Base role, so its ground colour goes there as well.
    const bool textBox = qobject_cast<QTextEdit*>(w) != nullptr;
    QPalette p = w->palette();
    for (const auto role : {QPalette::Window, QPalette::Button})
        p.setColor(role, colors.back);
    if (textBox)
        p.setColor(QPalette::Base, colors.back);
    if (colors.text.isValid()) {
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText})
            p.setColor(role, colors.text);
        if (textBox || colors.markInText)
            p.setColor(QPalette::Text, colors.text);
    }
    w->setPalette(p);
    // Setting filled only ever turns auto-fill on; false leaves the widget's own setting as it
    // was.
    if (colors.filled)
        w->setAutoFillBackground(true);
}

} // namespace Style
