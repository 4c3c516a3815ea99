#pragma once

#include <QList>
#include <QString>

// Which card a typed word names: its number, or the first letters of one card's name, in any case,
// umlauts typed as they are or as ae, oe, ue ("Schlü" and "schlue" are Schlüssel; "Schl" is
// Schlange or Schlüssel and names neither).
namespace CardEntry {

struct Match {
    int card = 0;          // the card named; 0 when the word names none or more than one
    QList<int> candidates; // the cards whose names begin so, when more than one does
};

Match find(const QString& word);

} // namespace CardEntry
