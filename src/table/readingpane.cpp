#include "table/readingpane.h"

#include "richtext/richtextview.h"
#include "richtext/textpresets.h"

namespace ReadingPane {

void applyPreset(RichTextView& pane)
{
    pane.setSelLength(pane.textLength());
    pane.setSelColor(TextPresets::darkBrown);
    TextPresets::appendFooter(pane, QStringLiteral("\r\n\r\n"));
}

bool show(RichTextView& pane, const QString& path, const QString& showing)
{
    RichTextView::Batch batch(pane);
    if (!pane.loadFile(path))
        return false;
    applyPreset(pane);
    pane.setShowing(showing);
    return true;
}

} // namespace ReadingPane
