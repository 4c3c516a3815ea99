#pragma once

class QFont;
class QTextDocument;

// A text shown larger or smaller than its point sizes say, without changing a single format: the
// document is laid out for a screen of that many times the usual resolution, so every font, the
// margins and the line breaks scale together and the glyphs are drawn at the zoomed size. What is
// read from the document (its text, its RTF) stays as it was.
namespace TextZoom {

void apply(QTextDocument& document, double factor);
double factorOf(const QTextDocument& document);
// A font of a document's text as a document at that factor draws it.
QFont font(const QFont& font, double factor);

} // namespace TextZoom
