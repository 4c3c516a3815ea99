#pragma once

#include <QStringList>

class RichTextView;

// Shows where the search found its words in a pane: every occurrence of the terms marked red on
// yellow, over the text without changing it or its formats (a notebook saved afterwards keeps no
// mark), and the caret at the first occurrence from anchor on, scrolled into view.
namespace SearchMarks {

// Returns how many occurrences were marked.
int show(RichTextView& pane, const QStringList& terms, int anchor = 0);

} // namespace SearchMarks
