#pragma once

#include <QStringList>

// The grand tableau's list of the combinations of the card turned last.
namespace CombinationList {

// The 35 labels "Vögel - 33. Schlüssel" of card, partners in ascending order.
QStringList labels(int card);
// The partner M whose label (card, M) is exactly label; 0 when none is.
int partner(int card, const QString& label);

} // namespace CombinationList
