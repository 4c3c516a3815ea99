/*
 * Finds every occurrence of a word regardless of letter case by folding both strings one character
 * at a time and scanning the folded text with indexOf. Each search starts one position past the
 * previous hit, so overlapping occurrences are all recorded. The file also builds the German
 * status message for the result.
 */
#include "core/wordsearch.h"

#include <algorithm>

namespace WordSearch {

namespace {

QString folded(QStringView text)
{
    // Each input character yields exactly one folded character, so the output is as long as the
    // input and its indices are also indices into the original text.
    QString out(text.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (const QChar c : text)
        *to++ = c.toCaseFolded();
    return out;
}

} // namespace

Result find(QStringView text, QStringView word)
{
    Result result;
    if (word.isEmpty()) {
        // An empty word counts once per text position and puts the caret one before the end: "abc"
        // gives count 3 and caret 2, and an empty text gives count 0 and caret 0.
        result.count = int(text.size());
        result.caret = std::max(0, result.count - 1);
        return result;
    }
    const QString haystack = folded(text);
    const QString needle = folded(word);
    const int length = int(needle.size());
    // The next search starts at at + 1, not at + length, so overlapping hits count: "aa" in "aaa"
    // marks positions 0 and 1.
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + 1))
        result.marks.push_back({int(at), length});
    result.count = int(result.marks.size());
    if (!result.marks.empty())
        result.caret = result.marks.back().start;
    return result;
}

QString message(const QString& word, int count)
{
    return QStringLiteral("Text komplett durchsucht und \"") + word + QStringLiteral("\" ") +
           QString::number(count) + QStringLiteral(" mal gefunden");
}

} // namespace WordSearch
