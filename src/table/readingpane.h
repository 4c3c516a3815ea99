#pragma once

#include <QString>

class RichTextView;

// The text pane of the three-card and small-cross windows.
namespace ReadingPane {

// The whole text dark brown, then a blank line and the product footer; the caret at the start.
// Applied right after a file was loaded, while the caret stands at the start.
void applyPreset(RichTextView& pane);

// Loads the file and applies the preset; the pane then tells assistive technology what it shows
// (RichTextView::setShowing), nothing beyond its name for instructions. A file that cannot be read
// leaves the pane as it was, without a second footer.
bool show(RichTextView& pane, const QString& path, const QString& showing = {});

} // namespace ReadingPane
