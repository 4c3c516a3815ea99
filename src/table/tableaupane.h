#pragma once

#include <QString>

class RichTextView;

// The text panes of the grand tableau: its instructions, short texts, combination texts and the
// notebook, all in Arial 11 dark grey with indents on both sides, without a footer.
namespace TableauPane {

enum class Bold { Unchanged, Off };

// Restyles the whole text and puts the caret at the start. Short and combination texts lose their
// bold (Bold::Off); instructions and the notebook keep it.
void applyPreset(RichTextView& pane, Bold bold = Bold::Unchanged);

// Empties the pane, loads the file and applies the preset. A file that cannot be read leaves the
// pane empty.
bool show(RichTextView& pane, const QString& path, Bold bold = Bold::Unchanged);

} // namespace TableauPane
