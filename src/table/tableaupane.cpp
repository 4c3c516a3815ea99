#include "table/tableaupane.h"

#include "core/twips.h"

namespace TableauPane {

namespace {

constexpr int indentTwips = 150;

} // namespace

RichTextView::Style style(Bold bold) {
    RichTextView::Style style;
    style.characters.setFontFamilies({QStringLiteral("Arial")});
    style.characters.setFontPointSize(11);
    style.characters.setForeground(QColor(25, 25, 25));
    if (bold == Bold::Off) style.characters.setFontWeight(QFont::Normal);
    style.paragraphs.setLeftMargin(Twips::toPixels(indentTwips));
    style.paragraphs.setRightMargin(Twips::toPixels(indentTwips));
    return style;
}

void applyPreset(RichTextView& pane, Bold bold) {
    pane.restyle(style(bold));
}

bool show(RichTextView& pane, const QString& path, Bold bold) {
    // Emptied only when the file cannot be read: the text is replaced once, so that it is new text
    // to the pane's layout.
    const RichTextView::Style tableau = style(bold);
    if (pane.loadFile(path, tableau)) return true;
    pane.setText({}, tableau);
    return false;
}

} // namespace TableauPane
