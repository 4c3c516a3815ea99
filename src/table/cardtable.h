#pragma once

#include "core/tablegeometry.h"

#include <QColor>
#include <QObject>
#include <QImage>

#include <array>
#include <functional>
#include <vector>

class PictureCache;
class RandomSource;

enum class TurnState { FaceDown, Turned };
enum class DragMode { Automatic, Manual };

// One card lying on the table. Positions and sizes are twips, never rounded here.
struct CardTile {
    int card = 0;
    double left = 0;
    double top = 0;
    double width = 1125;
    double height = 1695;
    QImage picture; // as the picture cache holds it; drawn through its copies
    QColor backColor; // shows only where the tile is larger than its picture
    TurnState turn = TurnState::FaceDown;
    DragMode drag = DragMode::Automatic;
};

// The whole deck on one window's table: shuffle, drag and drop, turn. The places of a reading
// belong to the window; the table does not know where a tile lies.
class CardTable : public QObject {
    Q_OBJECT
public:
    CardTable(const TableGeometry& geometry, ContentStore content, PictureCache& pictures, RandomSource& random,
              QObject* parent = nullptr);

    const TableGeometry& geometry() const { return m_geometry; }
    const CardTile& tile(int card) const { return m_tiles[std::size_t(card - 1)]; }
    // Where the tiles' pictures come from, also zoomed for their window.
    PictureCache& pictures() const { return m_pictures; }

    // Every tile face down at a random place; reseeds the generator from the time of day.
    void scatter();
    // The back picture into every tile.
    void showBacks();
    // Decodes every face on the other thread and holds them while the table lasts, so that the
    // turns to come decode nothing.
    void decodeFacesAhead();
    // Face picture, the window's hook, the offset on the first turn since the shuffle (never past
    // the window's edges), then the window's continuation.
    void turnTile(int card);
    // A tile dropped with the pointer at (x, y) on the window's surface.
    void dropOnSurface(int card, double x, double y);
    // Something dropped onto the tile target (the dragged tile itself included).
    void dropOnTile(int target);
    // A button pressed on a tile in Manual was released.
    void releaseOnTile(int card);
    // Puts a tile's top-left corner there; its look and state stay.
    void moveTile(int card, double left, double top);
    // The face and the window's hook as on a turn, but the tile stays where it lies and the
    // continuation does not run.
    void showFace(int card);

    // Runs between the picture step and the offset step of a turn.
    void setTurnHook(std::function<void(CardTile&)> hook) { m_turnHook = std::move(hook); }
    // Runs at the end of every turn.
    void setContinuation(std::function<void(int card)> continuation) { m_continuation = std::move(continuation); }

Q_SIGNALS:
    // The tile's place, size, picture or look changed.
    void tileChanged(int card);
    // Every tile lies face down at a random place again.
    void scattered();

private:
    CardTile& at(int card) { return m_tiles[std::size_t(card - 1)]; }
    void loadPicture(CardTile& tile, const QString& relativePath);
    // A tile the turn's offset moved off the window's surface (under the menu bar, past an edge)
    // comes back onto it, as near as it can to where the offset put it.
    void keepOnSurface(CardTile& tile) const;

    const TableGeometry& m_geometry;
    ContentStore m_content;
    PictureCache& m_pictures;
    RandomSource& m_random;
    std::array<CardTile, 36> m_tiles;
    std::vector<QImage> m_facesAhead;
    std::function<void(CardTile&)> m_turnHook;
    std::function<void(int)> m_continuation;
};
