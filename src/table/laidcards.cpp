/*
 * Works in two passes: the first unites the rectangles of every turned tile into one bounding
 * rectangle, and the second paints each turned tile's picture into a white image of exactly that
 * size.
 */
#include "table/laidcards.h"

#include "table/cardtable.h"
#include "core/twips.h"

#include <QPainter>

namespace LaidCards {

QImage picture(const CardTable& table)
{
    // A default QRect is empty, so uniting starts from the first turned card's rectangle.
    QRect bounds;
    for (int card = 1; card <= 36; ++card) {
        const CardTile& tile = table.tile(card);
        if (tile.turn == TurnState::Turned)
            bounds |= Twips::rect(tile.left, tile.top, tile.width, tile.height);
    }
    if (bounds.isEmpty())
        return {};
    QImage laid(bounds.size(), QImage::Format_RGB32);
    laid.fill(Qt::white);
    QPainter painter(&laid);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Shifts drawing so the bounds' top-left lands at the image origin; a card at (500, 300) with
    // bounds starting at (200, 100) is drawn at (300, 200).
    painter.translate(-bounds.topLeft());
    for (int card = 1; card <= 36; ++card) {
        const CardTile& tile = table.tile(card);
        if (tile.turn == TurnState::Turned && !tile.picture.isNull())
            painter.drawImage(Twips::rect(tile.left, tile.top, tile.width, tile.height), tile.picture);
    }
    return laid;
}

} // namespace LaidCards
