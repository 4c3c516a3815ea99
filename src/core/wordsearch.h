#pragma once

#include "core/textrange.h"

#include <QString>
#include <QStringView>

#include <vector>

// The search of the combination view: every occurrence of a word in a text, letter case ignored.
namespace WordSearch {

struct Result {
    // The number of positions at which an occurrence begins; overlapping occurrences each count,
    // and an empty word occurs at every position of the text.
    int count = 0;
    // Every occurrence of a non-empty word, in order (they may overlap); an empty word marks nothing.
    std::vector<TextRange> marks;
    // Where the caret ends: where the last occurrence begins, or 0 when there is none.
    int caret = 0;
};

// Finds all occurrences in one pass. Case is folded character by character, so that positions and
// lengths stay those of the text ("ÄRGER" finds "Ärger"; "ß" does not match "ss").
Result find(QStringView text, QStringView word);

// "Text komplett durchsucht und "word" count mal gefunden"
QString message(const QString& word, int count);

} // namespace WordSearch
