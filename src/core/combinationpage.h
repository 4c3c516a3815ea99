#pragma once

#include <QString>
#include <QStringList>

class ContentStore;

// The page of the combination view for one card: its short text, a heading block with the word
// "Kombinationen", then its 35 combination texts in ascending order of the partner, one blank line
// between each two.
namespace CombinationPage {

// The page's 36 texts (relative content paths): the short text first, then the combination texts.
QStringList sourcePaths(int n);

// The page from the 36 texts in the order of sourcePaths(), each taken verbatim. An empty or
// missing text leaves its slot empty; every heading, underscore line and separator stays.
QString assemble(const QStringList& texts);

// Reads the 36 files one after another and assembles the page; a file that cannot be read gives an
// empty slot.
QString read(const ContentStore& content, int n);

} // namespace CombinationPage
