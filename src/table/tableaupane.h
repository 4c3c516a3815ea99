#pragma once

#include "richtext/richtextview.h"

#include <QString>

// The text panes of the grand tableau: its instructions, short texts, combination texts and the
// notebook, all in Arial 11 dark grey with indents on both sides, without a footer.
namespace TableauPane {

enum class Bold { Unchanged, Off };

// The tableau's style. Short and combination texts lose their bold (Bold::Off); instructions and
// the notebook keep it.
RichTextView::Style style(Bold bold = Bold::Unchanged);

// Restyles the whole text and puts the caret at the start.
void applyPreset(RichTextView& pane, Bold bold = Bold::Unchanged);

// Loads the file in the style, the caret at the start. A file that cannot be read leaves the pane
// empty.
bool show(RichTextView& pane, const QString& path, Bold bold = Bold::Unchanged);

} // namespace TableauPane
