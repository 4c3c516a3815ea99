#include "table/tableaupane.h"

#include "richtext/richtextview.h"

namespace TableauPane {

void applyPreset(RichTextView& pane, Bold bold) {
    RichTextView::Batch batch(pane);
    pane.setSelStart(0);
    pane.setSelLength(pane.textLength());
    pane.setSelFontName(QStringLiteral("Arial"));
    pane.setSelFontSize(11);
    pane.setSelColor(QColor(25, 25, 25));
    pane.setSelLeftIndent(150);
    pane.setSelRightIndent(150);
    if (bold == Bold::Off) pane.setSelBold(false);
    pane.setSelStart(0);
}

bool show(RichTextView& pane, const QString& path, Bold bold) {
    RichTextView::Batch batch(pane);
    // Emptied only when the file cannot be read: the text is replaced once, so that it is new text
    // to the pane's layout.
    const bool loaded = pane.loadFile(path);
    if (!loaded)
        pane.setText(QString());
    applyPreset(pane, bold);
    return loaded;
}

} // namespace TableauPane
