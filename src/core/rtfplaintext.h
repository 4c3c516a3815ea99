#pragma once

#include <QByteArray>
#include <QString>

// The words of a stored text, quickly, for the search and the previews: an RTF document's visible
// text with paragraphs as CR LF, without its formatting, tables of fonts and colours, pictures,
// hidden text and other destinations; any other file decoded as Windows-1252 text, as the panes do.
// Survives any input: unbalanced or deep braces, truncated escapes, huge numbers.
namespace RtfPlainText {

QString extract(const QByteArray& data);

} // namespace RtfPlainText
