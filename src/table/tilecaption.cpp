/*
 * Builds a tile's spoken caption: face down it names no card, turned it uses the catalogue's
 * spoken card, and a positive place adds its number.
 */
#include "table/tilecaption.h"

#include "core/cardcatalogue.h"

namespace TileCaption {

QString spoken(int card, TurnState turn, int place)
{
    QString caption = turn == TurnState::Turned ? CardCatalogue::spokenCard(card) + QStringLiteral(", aufgedeckt")
                                                : QStringLiteral("Karte, verdeckt");
    if (place > 0)
        caption += QStringLiteral(", Platz %1").arg(place);
    return caption;
}

} // namespace TileCaption
