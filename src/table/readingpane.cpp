/*
 * Gives both reading windows one pane style and one way of filling the pane; show applies the
 * style through loadFile and sets what the pane shows only once the load succeeded.
 */
#include "table/readingpane.h"

#include "richtext/richtextview.h"
#include "richtext/textpresets.h"

namespace ReadingPane {

PaneFill::Style style()
{
    PaneFill::Style style;
    style.characters.setForeground(TextPresets::darkBrown);
    style.tail = TextPresets::footer(QStringLiteral("\r\n\r\n"));
    return style;
}

bool show(RichTextView& pane, const QString& path, const QString& showing)
{
    if (!pane.loadFile(path, style()))
        return false;
    pane.setShowing(showing);
    return true;
}

} // namespace ReadingPane
