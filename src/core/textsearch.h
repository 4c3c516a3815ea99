#pragma once

#include "core/searchplace.h"
#include "core/textrange.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The search through all texts: a text is found when it holds every term (see SearchQuery), each
// anywhere, also inside a longer word ("reise" finds "Reisen" and "Weltreise").
namespace TextSearch {

// Whether the folded text holds every term.
bool holdsAll(QStringView folded, const QStringList& terms);

// Every occurrence of every term in text, in positions of text itself, ordered by where they begin.
std::vector<TextRange> occurrences(QStringView text, const QStringList& terms);

// One line of text around a found place: the line it lies in, cut to about maxLength characters
// around it with "…" where it was cut, and the occurrences that lie in it, in its own positions.
struct Context {
    QString line;
    std::vector<TextRange> marks;
};
constexpr int maxLength = 110;
Context context(QStringView text, const std::vector<TextRange>& occurrences, int around);

struct Hit {
    SearchPlace place;
    TextRange found; // the first occurrence in the place's text
    Context context;
};

struct Result {
    std::vector<Hit> hits; // the first `limit` texts found, in the order they were given
    int total = 0;         // how many texts were found in all
};
Result search(const std::vector<const SearchDocument*>& documents, const QStringList& terms, int limit);

} // namespace TextSearch
