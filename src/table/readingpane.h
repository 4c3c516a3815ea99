#pragma once

#include "richtext/panefill.h"

#include <QString>

class RichTextView;

// The text pane of the three-card and small-cross windows.
namespace ReadingPane {

// The whole text dark brown, then a blank line and the product footer.
PaneFill::Style style();

// Loads the file in the style, the caret at the start; the pane then tells assistive technology
// what it shows (RichTextView::setShowing), nothing beyond its name for instructions. A file that
// cannot be read leaves the pane as it was, without a second footer.
bool show(RichTextView& pane, const QString& path, const QString& showing = {});

} // namespace ReadingPane
