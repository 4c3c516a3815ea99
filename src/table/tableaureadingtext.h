#pragma once

#include "core/tableaureading.h"

#include <optional>
#include <utility>

class RichTextView;

// The reading of a card written into a text pane, each card's name a link to a pair's text.
namespace TableauReadingText {

// Appends the lines after the pane's text, each under its heading in bold.
void append(RichTextView& pane, const QList<TableauReading::Line>& lines);

// The pair (first, second) a link of the reading leads to; nothing for any other link.
std::optional<std::pair<int, int>> pairOf(const QString& target);

} // namespace TableauReadingText
