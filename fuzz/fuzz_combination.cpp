// The combination page and its search on any texts: the page keeps every slot verbatim between
// its headings and separators, and the one-pass search gives the count, the marks and the caret
// of the plain rule (from every position, look for the next occurrence).

#include "core/combinationpage.h"
#include "core/wordsearch.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

QChar fold(QChar c) { return c.toCaseFolded(); }

bool occursAt(const QString& text, const QString& word, qsizetype at)
{
    if (at + word.size() > text.size())
        return false;
    for (qsizetype k = 0; k < word.size(); ++k)
        if (fold(text[at + k]) != fold(word[k]))
            return false;
    return true;
}

// The search exactly as stated: from every position the next occurrence, counted where it begins.
WordSearch::Result byTheRule(const QString& text, const QString& word)
{
    WordSearch::Result result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype p = i;
        while (p < text.size() && !occursAt(text, word, p))
            ++p;
        if (p >= text.size() && !(word.isEmpty() && p == i))
            break;
        if (p == i)
            ++result.count;
        if (!word.isEmpty() && (result.marks.empty() || result.marks.back().start != int(p)))
            result.marks.push_back({int(p), int(word.size())});
        result.caret = int(p);
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 1200)
        return 0;
    // The first byte: the word's length; then UTF-16 text, whose first characters are the word.
    const qsizetype wordLength = data[0] % 6;
    const QString all(reinterpret_cast<const QChar*>(data + 1), qsizetype((size - 1) / 2));
    const QString word = all.left(wordLength);

    // 36 texts, cut where the text holds a '|'.
    QStringList texts = all.mid(wordLength).split(QLatin1Char('|'));
    while (texts.size() < 36)
        texts.append(QString());
    while (texts.size() > 36)
        texts.removeLast();
    const QString page = CombinationPage::assemble(texts);
    QString expected = texts[0] + QStringLiteral("\r\n_____________\r\n\r\nKombinationen\r\n_____________\r\n\r\n");
    for (int k = 1; k < 36; ++k)
        expected += (k > 1 ? QStringLiteral("\r\n\r\n") : QString()) + texts[k];
    if (page != expected)
        std::abort();

    const QString text = all.mid(wordLength);
    const WordSearch::Result fast = WordSearch::find(text, word);
    const WordSearch::Result rule = byTheRule(text, word);
    if (fast.count != rule.count || fast.caret != rule.caret || fast.marks.size() != rule.marks.size())
        std::abort();
    for (std::size_t k = 0; k < fast.marks.size(); ++k)
        if (fast.marks[k].start != rule.marks[k].start || fast.marks[k].length != rule.marks[k].length)
            std::abort();
    return 0;
}
