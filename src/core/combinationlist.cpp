/*
 * Both functions walk card's partners in ascending order. partner() rebuilds each label and
 * compares it exactly, so it reverses labels(); an invalid card gives an empty list or 0.
 */
#include "core/combinationlist.h"

#include "core/cardcatalogue.h"

namespace CombinationList {

QStringList labels(int card) {
    QStringList result;
    if (!CardCatalogue::isCardNumber(card)) return result;
    for (const int m : CardCatalogue::partners(card))
        result.append(CardCatalogue::combinationLabel(card, m));
    return result;
}

int partner(int card, const QString& label) {
    if (!CardCatalogue::isCardNumber(card)) return 0;
    for (const int m : CardCatalogue::partners(card))
        if (CardCatalogue::combinationLabel(card, m) == label) return m;
    return 0;
}

} // namespace CombinationList
