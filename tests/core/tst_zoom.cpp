/*
 * Checks the zoom factor a window is shown at and how a text document is zoomed. Zoom::toFit picks
 * the factor that fits a design size into the room, Zoom::stepUp and stepDown move between the
 * user's fixed steps, and ZoomChoice keeps either fitting or a chosen factor until fit is called
 * again. TextZoom scales a QTextDocument and reads the factor back while leaving its formats and
 * HTML as they were.
 */
#include "core/zoom.h"
#include "core/textzoom.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// The factor a window is shown at, and a text zoomed without a change to its formats.
class TestZoom : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fitsTheRoom_data();
    void fitsTheRoom();
    void stepsOfTheUser_data();
    void stepsOfTheUser();
    void choiceHoldsUntilFit();
    void textScalesWithoutChangingItsFormats_data();
    void textScalesWithoutChangingItsFormats();
};

void TestZoom::fitsTheRoom_data()
{
    QTest::addColumn<QSize>("design");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<double>("factor");
    QTest::newRow("same size") << QSize(1000, 500) << QSize(1000, 500) << 1.0;
    // 1600 / 1000 = 1.6 in width and 1000 / 500 = 2.0 in height; the smaller, 1.6, fits.
    QTest::newRow("the narrower direction decides") << QSize(1000, 500) << QSize(1600, 1000) << 1.6;
    // 2000 / 1000 = 2.0 but 400 / 500 = 0.8, so 0.8.
    QTest::newRow("height decides") << QSize(1000, 500) << QSize(2000, 400) << 0.8;
    // 759 / 750 ≈ 1.012 and 697 / 675 ≈ 1.033; a room only slightly larger keeps the design size
    // instead of that small enlargement.
    QTest::newRow("a little larger: its own size") << QSize(750, 675) << QSize(759, 697) << 1.0;
    // 990 / 1000 = 0.99 and 600 / 500 = 1.2: a slightly smaller room is not rounded up to 1.0.
    QTest::newRow("a little smaller: it still fits") << QSize(1000, 500) << QSize(990, 600) << 0.99;
    // 800 / 1912 ≈ 0.42 lies below the smallest factor and is raised to it.
    QTest::newRow("never below the smallest") << QSize(1912, 851) << QSize(800, 600) << Zoom::smallest;
    // 2160 / 450 = 4.8 lies above the largest and is cut to it.
    QTest::newRow("never above the largest") << QSize(500, 450) << QSize(3840, 2160) << Zoom::largest;
    // An empty room gives 1.0, not a factor of zero.
    QTest::newRow("no room yet") << QSize(1000, 500) << QSize(0, 0) << 1.0;
}

void TestZoom::fitsTheRoom()
{
    QFETCH(QSize, design);
    QFETCH(QSize, room);
    QFETCH(double, factor);
    QCOMPARE(Zoom::toFit(design, room), factor);
    // A default ZoomChoice fits, so it must give the same factor as toFit.
    QCOMPARE(ZoomChoice().factor(design, room), factor);
}

void TestZoom::stepsOfTheUser_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("up");
    QTest::addColumn<double>("down");
    QTest::newRow("on a step") << 1.0 << 1.1 << 0.9;
    // A factor between two steps moves to the next step on either side: 1.37 goes up to 1.5 and
    // down to 1.25.
    QTest::newRow("between steps, from a fitted window") << 1.37 << 1.5 << 1.25;
    QTest::newRow("at the smallest") << 0.6 << 0.7 << 0.6;
    QTest::newRow("at the largest") << 2.5 << 2.5 << 2.25;
}

void TestZoom::stepsOfTheUser()
{
    QFETCH(double, from);
    QFETCH(double, up);
    QFETCH(double, down);
    QCOMPARE(Zoom::stepUp(from), up);
    QCOMPARE(Zoom::stepDown(from), down);
}

void TestZoom::choiceHoldsUntilFit()
{
    const QSize design(1000, 500);
    ZoomChoice choice;
    QVERIFY(choice.fits());
    // toFit gives min(1.4, 2.0) = 1.4, and enlarge moves from there to the next step, 1.5.
    choice.enlarge(Zoom::toFit(design, QSize(1400, 1000)));
    QVERIFY(!choice.fits());
    // One factor for every window, whatever room it has.
    QCOMPARE(choice.factor(design, QSize(1400, 1000)), 1.5);
    // A chosen factor holds even where the window has far less room.
    QCOMPARE(choice.factor(design, QSize(600, 300)), 1.5);
    choice.reduce(1.5);
    QCOMPARE(choice.factor(design, QSize(600, 300)), 1.25);
    choice.fit();
    // Back to fitting: 600 / 1000 = 0.6 and 300 / 500 = 0.6.
    QCOMPARE(choice.factor(design, QSize(600, 300)), 0.6);
}

void TestZoom::textScalesWithoutChangingItsFormats_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("0.7") << 0.7;
    QTest::newRow("1.0") << 1.0;
    QTest::newRow("1.6") << 1.6;
}

void TestZoom::textScalesWithoutChangingItsFormats()
{
    QFETCH(double, factor);
    QTextDocument document;
    document.setTextWidth(300);
    QTextCharFormat format;
    format.setFontPointSize(13);
    QTextCursor(&document).insertText(QStringLiteral("Der Reiter bringt eine Nachricht, schnell und bald."), format);
    // Height of the first laid-out line, read anew after each change.
    const auto height = [&document] {
        const QTextBlock block = document.firstBlock();
        return block.layout()->lineAt(0).height();
    };
    // documentSize forces the layout, so the line values below are current.
    document.documentLayout()->documentSize();
    const qreal unzoomed = height();
    const int lines = document.firstBlock().layout()->lineCount();
    const QString html = document.toHtml();

    TextZoom::apply(document, factor);
    // The width grows with the factor, so each line should hold the same words.
    document.setTextWidth(300 * factor);
    document.documentLayout()->documentSize();
    QCOMPARE(TextZoom::factorOf(document), factor);
    // Fonts take whole dots per inch: within a few per cent of the factor.
    QVERIFY2(qAbs(height() / unzoomed - factor) < 0.05 * factor,
             qPrintable(QStringLiteral("line height %1 at 1.0, %2 zoomed").arg(unzoomed).arg(height())));
    // The same lines break at the same words.
    QCOMPARE(document.firstBlock().layout()->lineCount(), lines);
    // The HTML still holds the 13 pt format: the zoom changes no character format.
    QCOMPARE(document.toHtml(), html);

    TextZoom::apply(document, 1.0);
    document.setTextWidth(300);
    document.documentLayout()->documentSize();
    // Zooming back to 1.0 gives the unzoomed height exactly, not just close to it.
    QCOMPARE(height(), unzoomed);
}

// QTEST_MAIN creates the full application object that text layout with fonts needs.
QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
