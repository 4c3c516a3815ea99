#include "richtext/panefill.h"

#include "core/cp1252.h"
#include "richtext/rtfreader.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace PaneFill {

QString toDocumentBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

namespace {

// The tail goes in as typing at the end would: in the last character's format with the tail's
// merged in, its paragraphs in the last paragraph's format.
void appendTail(QTextDocument& document, const Run& tail)
{
    if (tail.text.isEmpty())
        return;
    QTextCursor c(&document);
    c.movePosition(QTextCursor::End);
    c.mergeCharFormat(tail.format);
    c.insertText(toDocumentBreaks(tail.text));
}

} // namespace

void fill(QTextDocument& document, const QByteArray& data, const Style& style)
{
    if (Rtf::read(data, &document))
        merge(document, style);
    else {
        // Its line ends made the document's in the same pass.
        const Run text{Cp1252::decodeLines(data), QTextCharFormat()};
        fillRuns(document, {&text, 1}, style);
    }
    appendTail(document, style.tail);
}

void fillRuns(QTextDocument& document, std::span<const Run> runs, const Style& style)
{
    // Emptied and filled in one edit block, the document is new text to the layout, which lays out
    // what is shown first and the rest later, as for QTextEdit::setPlainText. Each run takes its
    // own format. The style goes in with the text: every paragraph the text opens takes the first
    // one's format, where restyling afterwards would visit every paragraph again.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor c(&document);
    c.beginEditBlock();
    document.clear();
    if (style.paragraphs.propertyCount() > 0)
        c.mergeBlockFormat(style.paragraphs);
    // An empty text takes the style where the next typing takes its format from, as restyling an
    // empty pane does.
    const bool empty = std::all_of(runs.begin(), runs.end(), [](const Run& run) { return run.text.isEmpty(); });
    if (empty && style.characters.propertyCount() > 0)
        c.mergeBlockCharFormat(style.characters);
    for (const Run& run : runs) {
        QTextCharFormat format = run.format;
        format.merge(style.characters);
        c.insertText(toDocumentBreaks(run.text), format);
    }
    c.endEditBlock();
    document.setUndoRedoEnabled(undo);
}

void merge(QTextDocument& document, const Style& style)
{
    QTextCursor c(&document);
    c.select(QTextCursor::Document);
    if (style.characters.propertyCount() > 0)
        c.mergeCharFormat(style.characters);
    if (style.paragraphs.propertyCount() > 0)
        c.mergeBlockFormat(style.paragraphs);
}

} // namespace PaneFill
