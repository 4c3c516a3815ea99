/*
 * Tests CardTable on its own, with a Table fixture that supplies scripted random numbers, a
 * picture cache and a content folder. Each test calls scatter, turnTile, dropOnSurface and the
 * drag-mode calls, then checks tile fields in twips. Scattered positions are traced from the
 * scripted draws. Turn offsets and window clamping are checked against fixed values for each
 * geometry, and hooks and continuations against what they see during a turn. A tile's twip size is
 * its picture size times 15, so the 75 by 113 back gives 1125 by 1695.
 */
#include "core/randomsource.h"
#include "table/cardtable.h"
#include "host/picturecache.h"
#include "testsupport/fixtures.h"

#include <QTest>


Q_DECLARE_METATYPE(const TableGeometry*)

namespace {

// Close to 1, but far enough that the sums below stay under the range's end in doubles.
const double belowOne = 0.9999999;

// Bundles what a CardTable needs. The members sit before table, so they are built before the table
// receives them. The constructor then writes the back at 75 by 113 and all 36 faces, at 100 by 151
// for the Small face set and 157 by 225 otherwise, unless withPictures is false.
struct Table {
    explicit Table(const TableGeometry& geometry = TableGeometry::threeCards(), bool withPictures = true)
        : table(geometry, content.store(), pictures, random)
    {
        if (withPictures) {
            content.writePicture(ContentStore::cardBackPath(), QSize(75, 113));
            for (int n = 1; n <= 36; ++n)
                content.writePicture(ContentStore::cardPicturePath(geometry.faceSet, n),
                                     geometry.faceSet == ImageSet::Small ? QSize(100, 151) : QSize(157, 225));
        }
    }
    ContentFixture content;
    PictureCache pictures;
    RandomSource random;
    CardTable table;
};

} // namespace

class TestCardTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scatterRanges_data();
    void scatterRanges();
    void scatterDrawsSeventyTwoNumbersInOrder();
    void turnMovesOnceUntilTheNextScatter_data();
    void turnMovesOnceUntilTheNextScatter();
    void turnKeepsTheTileOnTheWindow_data();
    void turnKeepsTheTileOnTheWindow();
    void hookRunsBetweenPictureAndOffset();
    void dropOnSurfaceUsesTheSameOffsetFaceDownOrTurned();
    void dragModes();
    void missingPicturesLeaveTheTableUsable();
};

void TestCardTable::scatterRanges_data()
{
    QTest::addColumn<const TableGeometry*>("geometry");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    const double up = 6901 * belowOne + 6100; // just below 13001
    // With r at 0 the corner is the range start plus 100; for three cards that is 6000 + 6901 * 0
    // + 100 = 6100 across and 0 + 9901 * 0 + 100 = 100 down. The rows just below 1 check the far
    // end of each range.
    QTest::newRow("three cards at 0") << &TableGeometry::threeCards() << 0.0 << 6100.0 << 100.0;
    QTest::newRow("three cards below 1") << &TableGeometry::threeCards() << belowOne << up << 9901 * belowOne + 100;
    QTest::newRow("small cross at 0") << &TableGeometry::smallCross() << 0.0 << 7100.0 << 100.0;
    QTest::newRow("small cross below 1") << &TableGeometry::smallCross() << belowOne << 5901 * belowOne + 7100
                                         << 9901 * belowOne + 100;
    QTest::newRow("tableau at 0") << &TableGeometry::tableau() << 0.0 << 1100.0 << 5100.0;
    QTest::newRow("tableau below 1") << &TableGeometry::tableau() << belowOne << 14901 * belowOne + 1100
                                     << 5901 * belowOne + 5100;
}

void TestCardTable::scatterRanges()
{
    QFETCH(const TableGeometry*, geometry);
    QFETCH(double, r);
    QFETCH(double, left);
    QFETCH(double, top);
    Table t(*geometry);
    // All 72 draws return r, so every tile lands on the same corner.
    t.random.script(QList<double>(72, r));
    t.table.turnTile(7); // a turned tile goes back face down at the back's size
    t.table.scatter();
    for (int n = 1; n <= 36; ++n) {
        const CardTile& tile = t.table.tile(n);
        QCOMPARE(tile.left, left);
        QCOMPARE(tile.top, top);
        QCOMPARE(tile.turn, TurnState::FaceDown);
        // 1125 by 1695 is the back's 75 by 113 times 15, and this holds for tile 7 after its turn
        // too.
        QCOMPARE(QSizeF(tile.width, tile.height), QSizeF(1125, 1695));
        QCOMPARE(tile.picture.size(), QSize(75, 113));
    }
    // Even with r just below 1, the corner stays under the range's exclusive end, offset plus
    // extent plus 1.
    QVERIFY(t.table.tile(1).left < geometry->offsetX + geometry->extentX + 1);
    QVERIFY(t.table.tile(1).top < geometry->offsetY + geometry->extentY + 1);
}

void TestCardTable::scatterDrawsSeventyTwoNumbersInOrder()
{
    Table t;
    QList<double> values;
    for (int i = 0; i < 73; ++i)
        values.append(i / 100.0);
    t.random.script(values);
    t.table.scatter();
    // Scatter uses exactly 72 of the 73 scripted numbers, two per tile, so one is left.
    QCOMPARE(t.random.scriptedLeft(), 1);
    for (int n = 1; n <= 36; ++n) {
        // Tile n takes its left from draw 2(n-1) and its top from draw 2n-1, so tile 1 gets left
        // 6100 and top 9901 * 0.01 + 100 = 199.01.
        QCOMPARE(t.table.tile(n).left, 6000 + (6901 * values[2 * (n - 1)] + 100));
        QCOMPARE(t.table.tile(n).top, 0 + (9901 * values[2 * n - 1] + 100));
    }
}

void TestCardTable::turnMovesOnceUntilTheNextScatter_data()
{
    QTest::addColumn<const TableGeometry*>("geometry");
    QTest::addColumn<QSize>("face");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    // A first turn moves the tile left by dx and up by dy: 613 and 838 for the 157 by 225 face,
    // 187 and 287 for the 100 by 151 face.
    QTest::newRow("three cards") << &TableGeometry::threeCards() << QSize(157, 225) << 613.0 << 838.0;
    QTest::newRow("tableau") << &TableGeometry::tableau() << QSize(100, 151) << 187.0 << 287.0;
}

void TestCardTable::turnMovesOnceUntilTheNextScatter()
{
    QFETCH(const TableGeometry*, geometry);
    QFETCH(QSize, face);
    QFETCH(double, dx);
    QFETCH(double, dy);
    Table t(*geometry);
    QList<int> continued;
    // The continuation records the card number after every turnTile, whether the tile was face
    // down or already turned.
    t.table.setContinuation([&](int card) { continued.append(card); });
    t.table.scatter();
    t.table.dropOnSurface(5, 9000, 6000); // well inside, where the offset keeps the tile on the window
    const CardTile before = t.table.tile(5);

    t.table.turnTile(5);
    const CardTile& tile = t.table.tile(5);
    QCOMPARE(tile.turn, TurnState::Turned);
    QCOMPARE(tile.left, before.left - dx);
    QCOMPARE(tile.top, before.top - dy);
    QCOMPARE(tile.picture.size(), face);
    // The twip size now follows the face picture, so 157 by 225 gives 2355 by 3375.
    QCOMPARE(QSizeF(tile.width, tile.height), QSizeF(face.width() * 15.0, face.height() * 15.0));

    t.table.turnTile(5); // reloads, runs the continuation, does not move
    QCOMPARE(tile.left, before.left - dx);
    // The continuation ran for both turns, but only the first turn moved the tile.
    QCOMPARE(continued, (QList<int>{5, 5}));

    // Scattering resets the one-time offset, so the next turn moves the tile by dx again.
    t.table.scatter();
    t.table.dropOnSurface(5, 9000, 6000);
    const double left = tile.left;
    t.table.turnTile(5);
    QCOMPARE(tile.left, left - dx);
}

void TestCardTable::turnKeepsTheTileOnTheWindow_data()
{
    QTest::addColumn<const TableGeometry*>("geometry");
    QTest::addColumn<QPointF>("dropped"); // the pointer of the drop before the turn
    QTest::addColumn<QPointF>("turned");  // the tile's top-left corner after the turn
    // clang-format off
    QTest::newRow("three cards, top left") << &TableGeometry::threeCards() << QPointF(600, 900) << QPointF(0, 0);
    // The drop puts the corner at 2438, 100. The turn takes it to 1825 across, but it would sit
    // 738 above the window, so top is held at 0.
    QTest::newRow("three cards, under the top") << &TableGeometry::threeCards() << QPointF(3000, 947)
                                                << QPointF(3000 - 562 - 613, 0);
    // Unclamped, the turn would leave the corner at 20825, 10815, with the right edge at 23180 and
    // the bottom at 14190. The tile is pulled back so that its edges end at 22440 and 12675.
    QTest::newRow("three cards, bottom right") << &TableGeometry::threeCards() << QPointF(22000, 12500)
                                               << QPointF(22440 - 157 * 15, 12675 - 225 * 15);
    // Only the horizontal clamp applies here: the right edge is held at 22185, while the top, 6000
    // - 847 - 838 = 4315, stays as computed.
    QTest::newRow("small cross, right edge") << &TableGeometry::smallCross() << QPointF(22100, 6000)
                                             << QPointF(22185 - 157 * 15, 6000 - 847 - 838);
    QTest::newRow("tableau, top left") << &TableGeometry::tableau() << QPointF(300, 400) << QPointF(0, 0);
    // The tableau's bottom is held at 12765, so the top of 12700 - 847 - 287 = 11566 becomes 12765
    // - 2265 = 10500, while left keeps the plain offset.
    QTest::newRow("tableau, bottom") << &TableGeometry::tableau() << QPointF(5000, 12700)
                                     << QPointF(5000 - 562 - 187, 12765 - 151 * 15);
    // clang-format on
}

void TestCardTable::turnKeepsTheTileOnTheWindow()
{
    QFETCH(const TableGeometry*, geometry);
    QFETCH(QPointF, dropped);
    QFETCH(QPointF, turned);
    Table t(*geometry);
    t.table.scatter();
    t.table.dropOnSurface(9, dropped.x(), dropped.y());
    t.table.turnTile(9);
    QCOMPARE(QPointF(t.table.tile(9).left, t.table.tile(9).top), turned);
    t.table.turnTile(9); // turned again: stays
    QCOMPARE(QPointF(t.table.tile(9).left, t.table.tile(9).top), turned);
}

void TestCardTable::hookRunsBetweenPictureAndOffset()
{
    Table t;
    t.table.scatter();
    const double left = t.table.tile(29).left;
    bool ran = false;
    // The hook sees the tile after the face picture is loaded but before the turn offset moves it,
    // and any change it makes is kept.
    t.table.setTurnHook([&](CardTile& tile) {
        ran = true;
        QCOMPARE(tile.picture.size(), QSize(157, 225)); // the face is loaded
        QCOMPARE(tile.left, left);                      // the tile has not moved yet
        tile.width += 100;
    });
    t.table.turnTile(29);
    QVERIFY(ran);
    QCOMPARE(t.table.tile(29).width, 157 * 15.0 + 100);
    // Passing an empty function removes the hook.
    t.table.setTurnHook({});
    t.table.turnTile(29); // the picture sizes the tile again
    QCOMPARE(t.table.tile(29).width, 157 * 15.0);
}

void TestCardTable::dropOnSurfaceUsesTheSameOffsetFaceDownOrTurned()
{
    Table t;
    t.table.scatter();
    t.table.dropOnSurface(3, 5000, 6000);
    // For three cards the pointer sits 562 by 847 twips inside the tile's corner, the same before
    // and after a turn.
    QCOMPARE(t.table.tile(3).left, 5000 - 562.0);
    QCOMPARE(t.table.tile(3).top, 6000 - 847.0);
    t.table.turnTile(3);
    t.table.dropOnSurface(3, 100, 200); // near the edge: negative, not clamped
    QCOMPARE(t.table.tile(3).left, 100 - 562.0);
    QCOMPARE(t.table.tile(3).top, 200 - 847.0);
    QCOMPARE(t.table.tile(3).turn, TurnState::Turned);
}

void TestCardTable::dragModes()
{
    Table t;
    QCOMPARE(t.table.tile(1).drag, DragMode::Automatic);
    const CardTile a = t.table.tile(1);
    const CardTile b = t.table.tile(2);
    t.table.dropOnTile(2); // tile 1 dropped onto tile 2
    QCOMPARE(t.table.tile(1).drag, DragMode::Automatic);
    // Only the tile dropped onto becomes Manual, and neither tile moves.
    QCOMPARE(t.table.tile(2).drag, DragMode::Manual);
    QCOMPARE(t.table.tile(1).left, a.left);
    QCOMPARE(t.table.tile(2).left, b.left);
    t.table.dropOnTile(1); // onto itself
    QCOMPARE(t.table.tile(1).drag, DragMode::Manual);
    t.table.scatter(); // does not touch drag modes
    QCOMPARE(t.table.tile(1).drag, DragMode::Manual);
    // Releasing on a tile sets its drag mode back to Automatic.
    t.table.releaseOnTile(1);
    QCOMPARE(t.table.tile(1).drag, DragMode::Automatic);
}

void TestCardTable::missingPicturesLeaveTheTableUsable()
{
    Table t(TableGeometry::threeCards(), false);
    t.table.scatter();
    t.table.turnTile(8);
    const CardTile& tile = t.table.tile(8);
    // With no pictures written at all, the tile keeps the 1125 by 1695 size of the back. The turn
    // still records Turned, and later drops still use the 562 offset.
    QCOMPARE(QSizeF(tile.width, tile.height), QSizeF(1125, 1695));
    QCOMPARE(tile.turn, TurnState::Turned);
    t.table.dropOnSurface(8, 3000, 3000);
    QCOMPARE(tile.left, 3000 - 562.0);
}

QTEST_MAIN(TestCardTable)
#include "tst_cardtable.moc"
