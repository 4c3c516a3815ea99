/*
 * Marks search hits in a pane as extra selections. Each range found is selected through the pane,
 * and the editor's cursor at that moment becomes one mark. The whole list is then handed to the
 * editor at once, and the caret is placed last.
 */
#include "shell/searchmarks.h"

#include "richtext/richtextview.h"
#include "core/textsearch.h"

#include <QTextEdit>

#include <algorithm>

namespace SearchMarks {

namespace {

// More marks than this say nothing more and only slow the pane down.
constexpr std::size_t maxMarks = 2000;

} // namespace

int show(RichTextView& pane, const QStringList& terms, int anchor)
{
    std::vector<TextRange> found = TextSearch::occurrences(pane.text(), terms);
    if (found.size() > maxMarks)
        found.resize(maxMarks);
    QTextCharFormat mark;
    mark.setForeground(QColor(192, 0, 0));
    mark.setBackground(QColor(255, 232, 120));
    QList<QTextEdit::ExtraSelection> marks;
    for (const TextRange& range : found) {
        pane.setSelStart(range.start);
        pane.setSelLength(range.length);
        marks.append({pane.editor()->textCursor(), mark});
    }
    const auto first = std::find_if(found.begin(), found.end(), [anchor](const TextRange& r) { return r.start >= anchor; });
    // With no occurrence from anchor on, the caret goes back to the first one, or to 0 when
    // nothing was found; e.g. starts 5 and 40 with anchor 50 give 5.
    pane.setSelStart(first != found.end() ? first->start : found.empty() ? 0 : found.front().start);
    pane.editor()->setExtraSelections(marks);
    pane.editor()->ensureCursorVisible();
    return int(found.size());
}

} // namespace SearchMarks
