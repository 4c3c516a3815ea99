// The dealt tableau kept in a reading file, from any bytes: a layout is read only when it is whole
// (every card on one place at most, a querent that is a card), and what is read is written and
// read back the same.

#include "core/tableaulayoutfile.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<TableauLayout> layout = TableauLayoutFile::read(file);
    if (!layout)
        return 0;
    if (layout->querent < 1 || layout->querent > 36)
        std::abort();
    QSet<int> laid;
    for (const int card : layout->cards) {
        if (card < 0 || card > 36 || (card && laid.contains(card)))
            std::abort();
        laid.insert(card);
    }
    const std::optional<TableauLayout> again =
        TableauLayoutFile::read(TableauLayoutFile::withLayout("{\\rtf1 x}", *layout));
    if (!again || again->kind != layout->kind || again->querent != layout->querent ||
        again->cards != layout->cards)
        std::abort();
    for (std::size_t i = 0; i < layout->cards.size(); ++i)
        if (layout->cards[i] && again->faceUp[i] != layout->faceUp[i])
            std::abort();
    return 0;
}
