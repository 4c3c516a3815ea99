/*
 * Finds the texts that hold every search term and, for each of them, where the terms occur and a
 * one-line excerpt around the first occurrence. Each document is tested against its prefolded
 * text, and only the texts kept as hits are folded again with positions, so counting all the
 * matches stays cheap.
 */
#include "core/textsearch.h"

#include "core/textfold.h"

#include <algorithm>

namespace TextSearch {

namespace {

bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

} // namespace

bool holdsAll(QStringView folded, const QStringList& terms)
{
    // With no terms nothing counts as found, although all_of over an empty list would give true.
    if (terms.isEmpty())
        return false;
    return std::all_of(terms.begin(), terms.end(), [folded](const QString& term) { return folded.contains(term); });
}

std::vector<TextRange> occurrences(QStringView text, const QStringList& terms)
{
    const TextFold::Mapped folded = TextFold::foldMapped(text);
    std::vector<TextRange> found;
    for (const QString& term : terms) {
        if (term.isEmpty())
            continue;
        for (qsizetype at = folded.text.indexOf(term); at >= 0; at = folded.text.indexOf(term, at + 1)) {
            // origin maps folded positions back to the source: a term ending in the "e" of the
            // "ue" folded from "ü" ends one past the ü, so the range covers whole source
            // characters.
            const int start = folded.origin[std::size_t(at)];
            const int end = folded.origin[std::size_t(at + term.size() - 1)] + 1;
            found.push_back({start, end - start});
        }
    }
    // Among ranges that start together the longer comes first, so front() is the longest
    // occurrence at the earliest position.
    std::sort(found.begin(), found.end(), [](const TextRange& a, const TextRange& b) {
        return a.start != b.start ? a.start < b.start : a.length > b.length;
    });
    return found;
}

Context context(QStringView text, const std::vector<TextRange>& occurrences, int around)
{
    around = std::clamp(around, 0, int(text.size()));
    int lineStart = around;
    while (lineStart > 0 && !isLineEnd(text[lineStart - 1]))
        --lineStart;
    int lineEnd = around;
    while (lineEnd < text.size() && !isLineEnd(text[lineEnd]))
        ++lineEnd;
    // Leading blanks say nothing.
    while (lineStart < around && text[lineStart].isSpace())
        ++lineStart;

    int from = lineStart, to = lineEnd;
    // Example: around 200 on a line from 0 to 300, from is 200 - 36 = 164 and to is 274; near the
    // line's end, to is capped at the end and from moves back to keep up to maxLength characters.
    if (to - from > maxLength) {
        from = std::max(lineStart, around - maxLength / 3);
        to = std::min(lineEnd, from + maxLength);
        from = std::max(lineStart, to - maxLength);
    }
    const QString before = from > lineStart ? QStringLiteral("…") : QString();
    Context shown{before + text.mid(from, to - from).toString() + (to < lineEnd ? QStringLiteral("…") : QString()), {}};
    for (const TextRange& o : occurrences) {
        // Marks are clipped to the shown stretch and shifted past a leading "…".
        const int start = std::max(o.start, from), end = std::min(o.start + o.length, to);
        if (start < end)
            shown.marks.push_back({int(before.size()) + start - from, end - start});
    }
    return shown;
}

Result search(const std::vector<const SearchDocument*>& documents, const QStringList& terms, int limit)
{
    Result result;
    if (terms.isEmpty())
        return result;
    for (const SearchDocument* document : documents) {
        if (!document || !holdsAll(document->folded, terms))
            continue;
        ++result.total;
        // Texts past the limit still count in total, but get no occurrences and no context.
        if (int(result.hits.size()) >= limit)
            continue;
        const std::vector<TextRange> found = occurrences(document->text, terms);
        const TextRange first = found.empty() ? TextRange{} : found.front();
        result.hits.push_back({document->place, first, context(document->text, found, first.start)});
    }
    return result;
}

} // namespace TextSearch
