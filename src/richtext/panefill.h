#pragma once

#include <QByteArray>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <span>

class QTextDocument;

// What a text pane's document holds once a file or a text went in, without the pane: the same
// steps fill the pane's own document and a document built on another thread.
namespace PaneFill {

// A piece of plain text and what its format adds to the document's base font.
struct Run {
    QString text;
    QTextCharFormat format;
    bool operator==(const Run&) const = default;
};

// What a window's restyling sets on every character and every paragraph, over what the text
// brings itself, and what a loaded text closes with: tail, its format merged into the format of
// the text's last character.
struct Style {
    QTextCharFormat characters;
    QTextBlockFormat paragraphs;
    Run tail;
    bool operator==(const Style&) const = default;
};

// The text with CR LF, lone CR and lone LF each made one paragraph break, as a document holds it.
QString toDocumentBreaks(QString text);

// Replaces the content by the file's bytes: RTF when they begin as RTF, restyled in one pass;
// otherwise Windows-1252 plain text, put in already in the style. Then the tail.
void fill(QTextDocument& document, const QByteArray& data, const Style& style);

// Replaces the content by the runs, one after the other, each in its format merged with the
// style's characters, every paragraph in the style's paragraphs; the tail is not added. In one
// edit, so that the new text is new to the document's layout.
void fillRuns(QTextDocument& document, std::span<const Run> runs, const Style& style);

// Merges the style's characters and paragraphs into the whole content, in one pass each.
void merge(QTextDocument& document, const Style& style);

} // namespace PaneFill
