#include "richtext/textpresets.h"

#include "core/product.h"
#include "richtext/richtextview.h"

namespace TextPresets {

void appendFooter(RichTextView& view, const QString& lead, const QColor& color)
{
    view.setSelStart(view.textLength());
    view.setSelFontSize(11);
    view.setSelFontName(serifFont);
    view.setSelColor(color);
    view.setSelText(lead + Product::footer());
    view.setSelStart(0);
}

} // namespace TextPresets
