/*
 * Tests the card-laying windows of the main MDI window: the three-card form and the small-cross
 * form. Each test builds a fresh App, which fills a fake content store with a card back, 36 medium
 * card pictures, one RTF text per card and the pattern instructions, then shows the main window at
 * 1600x1000. A test opens a form through a menu action or the window's open method. It then moves
 * tiles with simulated drags, double clicks and clicks, and checks both the widgets and the model
 * kept in form->table(). Pane texts are checked as the RTF body, two CRLFs, then
 * Product::footer().
 */
#include "core/product.h"
#include "richtext/richtextview.h"
#include "shell/mdiform1.h"
#include "table/cardtable.h"
#include "table/form_kartenlegen.h"
#include "table/form_kleineskreuz.h"
#include "table/tilewidget.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"
#include "testsupport/mouse.h"

#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using Mouse::doubleClick;
using Mouse::dragTo;

namespace {

struct App {
    App()
    {
        // The back is 75x113 and each Medium face is 157x225. The tests check these as the sizes
        // of a face-down tile and of a turned tile.
        content.writePicture(ContentStore::cardBackPath(), QSize(75, 113));
        for (int n = 1; n <= 36; ++n) {
            content.writePicture(ContentStore::cardPicturePath(ImageSet::Medium, n), QSize(157, 225));
            content.writeRtf(ContentStore::cardTextPath(n), "Karte " + QByteArray::number(n));
        }
        // Instruction texts for the patterns: the three-card form shows the first on opening, and
        // the small-cross options switch between the other three.
        content.writeRtf(QStringLiteral("\\texte\\legemuster-3karten.rtf"), "Drei Karten");
        content.writeRtf(QStringLiteral("\\texte\\legemuster-kleines-kreuz.rtf"), "Kleines Kreuz");
        content.writeRtf(QStringLiteral("\\texte\\legemuster-fegefeuer.rtf"), "Fegefeuer");
        content.writeRtf(QStringLiteral("\\texte\\legemuster-zweifel.rtf"), "Zweifel");
        // The windows at their design size; the zoom has its own test.
        window.setZoomChoice(ZoomChoice(1.0));
        // A fixed size keeps the scatter range and the pane position that the geometry checks
        // below rely on.
        window.resize(1600, 1000);
        window.show();
    }
    // Declared before window because window's initializer calls content.store(), and members are
    // built in declaration order.
    ContentFixture content;
    MDIForm1 window{content.store(), std::make_unique<FakeDialogs>(), std::make_unique<FakeWebOpener>()};
};

// Lays the tile on a free spot of the surface (left of the scatter range), then turns it.
void layAndTurn(TileWidget* tile, QPoint spot)
{
    // The drag sets the tile's position first, so the double click turns a tile that already lies
    // on a free spot.
    dragTo(tile, spot);
    doubleClick(tile);
}

// Counts the footer's occurrences, to catch a pane that has a second footer appended.
int footers(const RichTextView* pane) { return int(pane->text().count(Product::footer())); }

} // namespace

class TestReadingWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void threeCardsOpensWithInstructionsAndScatteredTiles();
    void pressMoveReleaseMovesATile();
    void doubleClickTurnsAndShowsTheCardText();
    void dropsOnOtherControlsDoNothing();
    void droppingOnAnotherTileMakesItManual();
    void openingAgainKeepsTheTiles();
    void missingCardTextKeepsThePane();
    void shuffleAreaScatters();
    void smallCrossPatterns();
    void reopeningSmallCrossShowsItsOwnInstructions();
};

void TestReadingWindows::threeCardsOpensWithInstructionsAndScatteredTiles()
{
    App app;
    // The "lege1" action opens the three-card form. Opening maximizes both the main window and the
    // form's sub-window.
    app.window.findChild<QAction*>(QStringLiteral("lege1"))->trigger();
    Form_kartenlegen* form = app.window.threeCardsForm();
    QVERIFY(form);
    QVERIFY(app.window.isMaximized());
    QVERIFY(MDIForm1::subWindowOf(form)->isMaximized());
    QCOMPARE(MDIForm1::subWindowOf(form)->windowTitle(), QStringLiteral("3 Karten"));
    QCOMPARE(form->pane()->text(), QStringLiteral("Drei Karten\r\n\r\n") + Product::footer());
    // Every tile 1..36 starts face down at back size with a cross cursor. Its x lies within
    // 406..867, and its right edge stays left of the pane.
    for (int n = 1; n <= 36; ++n) {
        TileWidget* tile = form->tile(n);
        QCOMPARE(tile->objectName(), QStringLiteral("Pic%1").arg(n));
        QCOMPARE(tile->size(), QSize(75, 113));
        QCOMPARE(tile->cursor().shape(), Qt::CrossCursor);
        QVERIFY(tile->x() >= 406 && tile->x() <= 867);
        QVERIFY(tile->geometry().right() < form->pane()->x());
    }
}

void TestReadingWindows::pressMoveReleaseMovesATile()
{
    App app;
    app.window.openThreeCards();
    Form_kartenlegen* form = app.window.threeCardsForm();
    TileWidget* tile = form->tile(4);
    // A free spot of the surface, left of every scattered tile.
    dragTo(tile, QPoint(100, 400));
    // Worked numbers: left = 100*15.0 - 562 = 938 and top = 400*15.0 - 847 = 5153, so the model
    // stores the drop point scaled by 15 and then offset.
    QCOMPARE(form->table().tile(4).left, 100 * 15.0 - 562);
    QCOMPARE(form->table().tile(4).top, 400 * 15.0 - 847);
    // 63 = 100 - 37 and 344 = 400 - 56, which are the truncated halves of the 75x113 tile, so the
    // pointer ends at the tile's middle.
    QCOMPARE(tile->pos(), QPoint(63, 344));
    // The outline shown during a drag must be hidden again after the release.
    QVERIFY(!form->dragOutline()->isVisible());
    QCOMPARE(form->table().tile(4).drag, DragMode::Automatic);
}

void TestReadingWindows::doubleClickTurnsAndShowsTheCardText()
{
    App app;
    app.window.openThreeCards();
    Form_kartenlegen* form = app.window.threeCardsForm();
    // Card 12 is turned first, then card 3. Each turn replaces the pane text rather than appending
    // to it, grows the tile to face size and puts the caret at 0.
    for (int card : {12, 3}) {
        TileWidget* tile = form->tile(card);
        // The spots are (300, 200) and (75, 200), so the two tiles do not overlap.
        layAndTurn(tile, QPoint(card * 25, 200));
        QCOMPARE(form->table().tile(card).turn, TurnState::Turned);
        QCOMPARE(form->table().tile(card).drag, DragMode::Automatic);
        QCOMPARE(tile->size(), QSize(157, 225));
        QCOMPARE(form->pane()->text(), QStringLiteral("Karte %1\r\n\r\n").arg(card) + Product::footer());
        QCOMPARE(form->pane()->selStart(), 0);
    }
    // A turned card turned again shows its text again and stays where it lies.
    const QPoint place = form->tile(12)->pos();
    doubleClick(form->tile(12));
    QCOMPARE(form->tile(12)->pos(), place);
    QCOMPARE(form->pane()->text(), QStringLiteral("Karte 12\r\n\r\n") + Product::footer());
}

void TestReadingWindows::dropsOnOtherControlsDoNothing()
{
    App app;
    app.window.openThreeCards();
    Form_kartenlegen* form = app.window.threeCardsForm();
    TileWidget* tile = form->tile(9);
    // Copied before the drags so the values after them can be compared.
    const CardTile before = form->table().tile(9);
    // Three drops in turn, onto the pane, onto the shuffle area and outside the window. None of
    // them may change the model.
    dragTo(tile, form->pane()->geometry().center());
    dragTo(tile, form->shuffleArea()->geometry().center());
    dragTo(tile, QPoint(-50, 20)); // outside the window
    QCOMPARE(form->table().tile(9).left, before.left);
    QCOMPARE(form->table().tile(9).top, before.top);
    QCOMPARE(form->table().tile(9).drag, DragMode::Automatic);
}

void TestReadingWindows::droppingOnAnotherTileMakesItManual()
{
    App app;
    app.window.openThreeCards();
    Form_kartenlegen* form = app.window.threeCardsForm();
    dragTo(form->tile(1), QPoint(100, 400));
    dragTo(form->tile(2), QPoint(100, 700));
    // Dropping A on B's centre leaves A's model left at 938 from the first drag, and switches B to
    // Manual.
    dragTo(form->tile(1), form->tile(2)->geometry().center()); // A onto B
    QCOMPARE(form->table().tile(1).left, 100 * 15.0 - 562);
    QCOMPARE(form->table().tile(2).drag, DragMode::Manual);
    // B in Manual: a press and move does not drag it; the release puts it back to Automatic.
    const QPoint bPos = form->tile(2)->pos();
    dragTo(form->tile(2), QPoint(300, 600));
    QCOMPARE(form->tile(2)->pos(), bPos);
    QCOMPARE(form->table().tile(2).drag, DragMode::Automatic);
    // The same drag now moves B, so it ends at (263, 544) = (300 - 37, 600 - 56).
    dragTo(form->tile(2), QPoint(300, 600));
    QCOMPARE(form->tile(2)->pos(), QPoint(300 - 37, 600 - 56));
}

void TestReadingWindows::openingAgainKeepsTheTiles()
{
    App app;
    app.window.openThreeCards();
    Form_kartenlegen* form = app.window.threeCardsForm();
    layAndTurn(form->tile(20), QPoint(100, 100));
    const CardTile turned = form->table().tile(20);
    const double left7 = form->table().tile(7).left;
    // A second open returns the same form and keeps every tile's state, but the pane goes back to
    // the three-card instructions.
    app.window.openThreeCards();
    QCOMPARE(app.window.threeCardsForm(), form);
    QCOMPARE(form->table().tile(7).left, left7);
    QCOMPARE(form->table().tile(20).turn, TurnState::Turned);
    QCOMPARE(form->table().tile(20).left, turned.left);
    QCOMPARE(form->pane()->text(), QStringLiteral("Drei Karten\r\n\r\n") + Product::footer());
}

void TestReadingWindows::missingCardTextKeepsThePane()
{
    App app;
    // Card 6's text is removed before the form opens.
    app.content.remove(ContentStore::cardTextPath(6));
    app.window.openThreeCards();
    Form_kartenlegen* form = app.window.threeCardsForm();
    layAndTurn(form->tile(5), QPoint(100, 100));
    // Card 6 still turns, but the pane keeps card 5's text with a single footer.
    layAndTurn(form->tile(6), QPoint(250, 100));
    QCOMPARE(form->pane()->text(), QStringLiteral("Karte 5\r\n\r\n") + Product::footer());
    QCOMPARE(form->table().tile(6).turn, TurnState::Turned);
    QCOMPARE(footers(form->pane()), 1);
}

void TestReadingWindows::shuffleAreaScatters()
{
    App app;
    app.window.openThreeCards();
    Form_kartenlegen* form = app.window.threeCardsForm();
    layAndTurn(form->tile(1), QPoint(100, 100));
    const QString text = form->pane()->text();
    // A click on the shuffle area turns card 1 face down again at back size, and leaves the pane
    // text as it was.
    QTest::mouseClick(form->shuffleArea(), Qt::LeftButton);
    QCOMPARE(form->table().tile(1).turn, TurnState::FaceDown);
    QCOMPARE(form->tile(1)->size(), QSize(75, 113));
    QCOMPARE(form->pane()->text(), text);
}

void TestReadingWindows::smallCrossPatterns()
{
    App app;
    // The "kleineskreuz" action opens the form with option 0 checked. Its first caption keeps a
    // trailing newline.
    app.window.findChild<QAction*>(QStringLiteral("kleineskreuz"))->trigger();
    Form_kleineskreuz* form = app.window.smallCrossForm();
    QVERIFY(form);
    QCOMPARE(MDIForm1::subWindowOf(form)->windowTitle(), QStringLiteral("Kleines Kreuz"));
    QVERIFY(form->option(0)->isChecked());
    QCOMPARE(form->captionBox(1)->toPlainText(), QStringLiteral("1. Thema\n"));
    QCOMPARE(form->pane()->text(), QStringLiteral("Kleines Kreuz\r\n\r\n") + Product::footer());

    layAndTurn(form->tile(17), QPoint(100, 100));
    // The typed caption must be overwritten by the captions of the next pattern.
    form->captionBox(2)->setPlainText(QStringLiteral("selbst getippt"));
    const double turnedLeft = form->table().tile(17).left;
    QTest::mouseClick(form->option(4), Qt::LeftButton); // Zweifel
    QVERIFY(form->option(4)->isChecked());
    // Expected texts for caption boxes 1..4 in order.
    const QStringList expected{"3. Alternativer Weg...", "1. Weg 1 führt zu", "2. Weg 2 führt zu", "4. Rat der Karten"};
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(form->captionBox(i)->toPlainText(), expected[i - 1]);
    QCOMPARE(form->pane()->text(), QStringLiteral("Zweifel\r\n\r\n") + Product::footer());
    // Switching the pattern leaves the turned tile where it lies.
    QCOMPARE(form->table().tile(17).left, turnedLeft);
    QCOMPARE(form->table().tile(17).turn, TurnState::Turned);
}

void TestReadingWindows::reopeningSmallCrossShowsItsOwnInstructions()
{
    App app;
    app.window.openSmallCross();
    Form_kleineskreuz* form = app.window.smallCrossForm();
    QTest::mouseClick(form->option(2), Qt::LeftButton); // Fegefeuer
    QCOMPARE(form->pane()->text(), QStringLiteral("Fegefeuer\r\n\r\n") + Product::footer());
    // Reopening returns the same form and keeps option 2 with its caption, but the pane shows the
    // small-cross instructions again rather than Fegefeuer.
    app.window.openSmallCross();
    QCOMPARE(app.window.smallCrossForm(), form);
    QVERIFY(form->option(2)->isChecked());
    QCOMPARE(form->captionBox(1)->toPlainText(), QStringLiteral("1. Das Problem"));
    QCOMPARE(form->pane()->text(), QStringLiteral("Kleines Kreuz\r\n\r\n") + Product::footer());
}

QTEST_MAIN(TestReadingWindows)
#include "tst_readingwindows.moc"
