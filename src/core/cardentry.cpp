/*
 * Resolves a typed word to a card. It tries the word first as a number, then as the start of a
 * card's file stem, folding the word the same way the stems are made.
 */
#include "core/cardentry.h"

#include "core/cardcatalogue.h"

namespace {

// Lower case with umlauts spelled out, as the cards' file stems are written.
QString folded(const QString& word) {
    QString s = word.trimmed().toLower();
    s.replace(QStringLiteral("ä"), QStringLiteral("ae"));
    s.replace(QStringLiteral("ö"), QStringLiteral("oe"));
    s.replace(QStringLiteral("ü"), QStringLiteral("ue"));
    return s;
}

} // namespace

namespace CardEntry {

Match find(const QString& word) {
    bool isNumber = false;
    const int number = word.trimmed().toInt(&isNumber);
    // Surrounding spaces are ignored; a number outside 1..36 names no card and gives no
    // candidates.
    if (isNumber) return {CardCatalogue::isCardNumber(number) ? number : 0, {}};
    const QString typed = folded(word);
    // Without this, every stem would begin with the empty word.
    if (typed.isEmpty()) return {};
    QList<int> candidates;
    for (int n = 1; n <= CardCatalogue::cardCount; ++n)
        if (CardCatalogue::card(n).fileStem.startsWith(typed)) candidates << n;
    if (candidates.size() == 1) return {candidates.front(), {}};
    // "schl" matches both "schlange" and "schluessel", giving card 0 and both candidates.
    return {0, candidates.size() > 1 ? candidates : QList<int>()};
}

} // namespace CardEntry
