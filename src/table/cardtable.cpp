/*
 * Keeps the deck's 36 tiles in one array, indexed by card number minus one, and changes them in
 * place. Scatter lays every tile face down at a random spot with the back picture; turns and
 * showFace load face pictures through the picture cache; drops and moves set coordinates. Each
 * change is announced with tileChanged so that the window can redraw, and a turn runs the window's
 * hook and continuation in a fixed order.
 */
#include "table/cardtable.h"

#include "core/randomsource.h"
#include "core/twips.h"
#include "host/picturecache.h"

#include <algorithm>

CardTable::CardTable(const TableGeometry& geometry, ContentStore content, PictureCache& pictures,
                     RandomSource& random, QObject* parent)
    : QObject(parent), m_geometry(geometry), m_content(std::move(content)), m_pictures(pictures), m_random(random)
{
    // Numbers the tiles 1 to 36, so that tile n sits at index n - 1, which at() and tile() rely
    // on.
    for (int n = 1; n <= int(m_tiles.size()); ++n)
        at(n).card = n;
}

void CardTable::loadPicture(CardTile& tile, const QString& relativePath)
{
    const QImage picture = m_pictures.picture(m_content.contentPath(relativePath));
    if (picture.isNull())
        return; // the tile keeps what it showed
    tile.picture = picture;
    // The device-independent size gives a high-DPI picture the same twips as a plain one.
    const QSizeF size = picture.deviceIndependentSize();
    tile.width = Twips::fromPixels(size.width());
    tile.height = Twips::fromPixels(size.height());
}

void CardTable::scatter()
{
    m_random.seedFromTimeOfDay();
    const TableGeometry& g = m_geometry;
    for (CardTile& tile : m_tiles) {
        // next() is scaled to a span of extent - 100 + 1 twips, then shifted by 100 and the
        // offset; e.g. offsetX 0, extentX 5000 and a draw of 0.5 give 4901 * 0.5 + 100 = 2550.5.
        tile.left = g.offsetX + ((g.extentX - 100 + 1) * m_random.next() + 100);
        tile.top = g.offsetY + ((g.extentY - 100 + 1) * m_random.next() + 100);
        tile.turn = TurnState::FaceDown;
    }
    showBacks();
    Q_EMIT scattered();
}

void CardTable::showBacks()
{
    for (CardTile& tile : m_tiles) {
        loadPicture(tile, ContentStore::cardBackPath());
        Q_EMIT tileChanged(tile.card);
    }
}

void CardTable::turnTile(int card)
{
    CardTile& tile = at(card);
    loadPicture(tile, ContentStore::cardPicturePath(m_geometry.faceSet, card));
    if (m_turnHook)
        m_turnHook(tile);
    // Only the first turn since a shuffle shifts the tile; a later turn of a Turned tile reloads
    // its face but leaves it in place.
    if (tile.turn == TurnState::FaceDown) {
        tile.left -= m_geometry.turnLeft;
        tile.top -= m_geometry.turnTop;
        keepOnSurface(tile);
        tile.turn = TurnState::Turned;
    }
    Q_EMIT tileChanged(card);
    if (m_continuation)
        m_continuation(card);
}

void CardTable::keepOnSurface(CardTile& tile) const
{
    const QSizeF& surface = m_geometry.surface;
    // std::max keeps the upper bound at 0 or above, since std::clamp needs low <= high; a tile
    // wider than the surface is pinned at 0.
    tile.left = std::clamp(tile.left, 0.0, std::max(0.0, surface.width() - tile.width));
    tile.top = std::clamp(tile.top, 0.0, std::max(0.0, surface.height() - tile.height));
}

void CardTable::dropOnSurface(int card, double x, double y)
{
    CardTile& tile = at(card);
    tile.left = x - m_geometry.dropX;
    tile.top = y - m_geometry.dropY;
    Q_EMIT tileChanged(card);
}

void CardTable::dropOnTile(int target) { at(target).drag = DragMode::Manual; }

void CardTable::releaseOnTile(int card) { at(card).drag = DragMode::Automatic; }

void CardTable::moveTile(int card, double left, double top)
{
    CardTile& tile = at(card);
    tile.left = left;
    tile.top = top;
    Q_EMIT tileChanged(card);
}

void CardTable::decodeFacesAhead()
{
    QStringList faces;
    for (const CardTile& tile : m_tiles)
        faces.append(m_content.contentPath(ContentStore::cardPicturePath(m_geometry.faceSet, tile.card)));
    // Each decoded face is appended to m_facesAhead and held there as long as the table exists.
    m_pictures.decodeAhead(faces, this, [this](const QImage& face) { m_facesAhead.push_back(face); });
}

void CardTable::showFace(int card)
{
    CardTile& tile = at(card);
    loadPicture(tile, ContentStore::cardPicturePath(m_geometry.faceSet, card));
    if (m_turnHook)
        m_turnHook(tile);
    tile.turn = TurnState::Turned;
    Q_EMIT tileChanged(card);
}
