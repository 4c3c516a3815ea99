/*
 * Checks, row by row with Qt Test, the rules of the daily number, the diary files and the doodle
 * canvas. DailyNumber maps a value in [0, 1) to a term from 1 to 153, and folds a position plus a
 * term into a card from 1 to 36. DiaryFiles reads the password from a content store, and saves the
 * diary through a dialogs interface, returning the state of the file it wrote. DoodleCanvas draws
 * on a layer it makes only when needed, using a Pen that several canvases share. Each test builds
 * its own ContentFixture, FakeDialogs or canvases, so no state passes between tests.
 */
#include "core/dailynumber.h"
#include "core/diaryfiles.h"
#include "core/doodlecanvas.h"
#include "core/product.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// The inked pixels of a layer (any alpha above zero) inside the rectangle.
int inked(const QImage& layer, const QRect& area)
{
    // Bounds are inclusive, since QRect::bottom() and right() are top + height − 1 and left +
    // width − 1; the area must lie inside the layer.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qAlpha(layer.pixel(x, y)) > 0;
    return count;
}

// A null image has an empty rect, so it counts 0; the canvas tests rely on this before a layer
// exists or after it is freed.
int inked(const QImage& layer)
{
    return inked(layer, layer.rect());
}

} // namespace

class TestDailyRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomTerm_data();
    void randomTerm();
    void cardNumber_data();
    void cardNumber();
    void passwordFile_data();
    void passwordFile();
    void saveDiaryWritesTheTextAndOneLineBreak();
    void saveDiaryGivesTheStateOfTheFileWritten_data();
    void saveDiaryGivesTheStateOfTheFileWritten();
    void failedSaveSaysFehler();
    void diaryIsSavedInTheUsersOwnFolder();
    void leftPressAndMovesDrawSmoothLinesWithoutGaps();
    void rightPressesDrawAChainAndTheLeftReleaseLiftsThePen();
    void clearErasesAndResetsTheCurrentPoint();
    void linesStayInsideTheLayerAndSurviveAResize();
    void theLayerIsMadeOnlyForALine();
};

void TestDailyRules::randomTerm_data()
{
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("r");
    // The rows fit floor(u · 153) + 1: 0.5 gives 76.5, so 77; 16.5 / 153 gives 16.5, so 17; the
    // largest double below 1 gives 153, the top of the range.
    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("small") << 0.006 << 1;
    QTest::newRow("middle") << 0.5 << 77;
    QTest::newRow("for 17") << 16.5 / 153 << 17;
    QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << 153;
}

void TestDailyRules::randomTerm()
{
    QFETCH(double, u);
    QFETCH(int, r);
    QCOMPARE(DailyNumber::randomTerm(u), r);
}

void TestDailyRules::cardNumber_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("card");
    // The rows fit rounding x + y + r and folding the sum into 1..36 as ((sum − 1) mod 36) + 1:
    // 153 is 4 · 36 + 9, so 9; 30 + 5 + 37 = 72 gives 36; 600 + 400 + 17 = 1017 is 1008 + 9, so 9.
    QTest::newRow("corner, smallest term") << 0.0 << 0.0 << 1 << 1;
    QTest::newRow("corner, largest term") << 0.0 << 0.0 << 153 << 9;
    QTest::newRow("sum 36") << 0.0 << 0.0 << 36 << 36;
    QTest::newRow("sum 37") << 0.0 << 0.0 << 37 << 1;
    QTest::newRow("sum 72") << 30.0 << 5.0 << 37 << 36;
    QTest::newRow("600, 400, 17") << 600.0 << 400.0 << 17 << 9;
    // The whole sum is rounded half to even, not x alone: 1.5 + 0 + 1 = 2.5 goes to 2, and 2.5 + 0
    // + 1 = 3.5 goes to 4.
    QTest::newRow("half rounds down to even") << 1.5 << 0.0 << 1 << 2;
    QTest::newRow("half rounds up to even") << 2.5 << 0.0 << 1 << 4;
    // Sums of zero and below still land in 1..36: 0 gives 36, −1 gives 35, and −4500 − 3015 + 1 =
    // −7514 lies 10 above −7524 = −209 · 36.
    QTest::newRow("sum 0") << -1.0 << 0.0 << 1 << 36;
    QTest::newRow("sum -1") << -2.0 << 0.0 << 1 << 35;
    QTest::newRow("far above and left") << -4500.0 << -3015.0 << 1 << 10;
    // Large sums must not wrap at a fixed integer width: 40001 leaves 5 after 1111 · 36, and
    // 3000000007 leaves 19.
    QTest::newRow("beyond 16 bits") << 40000.0 << 0.0 << 1 << 5;
    QTest::newRow("beyond 32 bits") << 3.0e9 << 0.0 << 7 << 19;
    QTest::newRow("beyond any screen") << 1.0e300 << 1.0e300 << 1 << 36;
}

void TestDailyRules::cardNumber()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, r);
    QFETCH(int, card);
    QCOMPARE(DailyNumber::cardNumber(x, y, r), card);
    // Checks the table itself, so a row expecting a card outside 1..36 fails even if cardNumber
    // agreed with it.
    QVERIFY(card >= 1 && card <= 36);
}

void TestDailyRules::passwordFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opens");
    // The last line is the password, and a final line end starts no further line: "alt\r\nneu\r\n"
    // accepts only "neu", while an extra empty line makes the empty string the password.
    QTest::newRow("one line") << true << QByteArray("lichtbar\r\n") << "lichtbar" << true;
    QTest::newRow("one line without line end") << true << QByteArray("lichtbar") << "lichtbar" << true;
    QTest::newRow("two lines, the second") << true << QByteArray("alt\r\nneu\r\n") << "neu" << true;
    QTest::newRow("two lines, the first") << true << QByteArray("alt\r\nneu\r\n") << "alt" << false;
    QTest::newRow("trailing empty line, empty typed") << true << QByteArray("lichtbar\r\n\r\n") << "" << true;
    QTest::newRow("trailing empty line, line typed")
        << true << QByteArray("lichtbar\r\n\r\n") << "lichtbar" << false;
    // An empty file holds an empty password; a missing file gives no password at all, so nothing
    // opens, not even empty input.
    QTest::newRow("empty file, empty typed") << true << QByteArray() << "" << true;
    QTest::newRow("empty file, text typed") << true << QByteArray() << "lichtbar" << false;
    QTest::newRow("missing file, empty typed") << false << QByteArray() << "" << false;
    QTest::newRow("missing file, text typed") << false << QByteArray() << "lichtbar" << false;
    // The comparison keeps case and trailing blanks, takes LF as well as CR LF, and reads byte
    // 0xFC as ü, so the file is decoded as Windows-1252.
    QTest::newRow("case differs") << true << QByteArray("Lichtbar\r\n") << "lichtbar" << false;
    QTest::newRow("blank at the end differs") << true << QByteArray("lichtbar \r\n") << "lichtbar" << false;
    QTest::newRow("lines ending in LF") << true << QByteArray("alt\nneu\n") << "neu" << true;
    QTest::newRow("umlaut in Windows-1252") << true << QByteArray("gr\xfcn\r\n") << "grün" << true;
}

void TestDailyRules::passwordFile()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, typed);
    QFETCH(bool, opens);
    // A fresh fixture for each row; when exists is false, no password file is written.
    ContentFixture content;
    if (exists)
        content.write(DiaryFiles::passwordPath, bytes);
    const std::optional<QString> stored = DiaryFiles::storedPassword(content.store());
    // A password is present exactly when the file exists, whatever its bytes, including an empty
    // file.
    QCOMPARE(stored.has_value(), exists);
    QCOMPARE(DiaryFiles::matches(stored, typed), opens);
}

void TestDailyRules::saveDiaryWritesTheTextAndOneLineBreak()
{
    ContentFixture content;
    FakeDialogs dialogs;
    // The text already holds CR LF between its lines; the saved file adds one CR LF at the end and
    // stores ö as the single byte 0xF6.
    DiaryFiles::saveDiary(content.store(), dialogs, ContentStore::textFileBytes(QStringLiteral("Heute: schön\r\nMorgen")));
    QFile file(content.path(DiaryFiles::diaryPath));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Heute: sch\xf6n\r\nMorgen\r\n"));
    QCOMPARE(dialogs.shown.size(), 1);
    // Success shows the footer plus CR LF as the title and an information icon.
    QCOMPARE(dialogs.shown[0].title, Product::footer() + QStringLiteral("\r\n"));
    QCOMPARE(dialogs.shown[0].text, QStringLiteral("Ihr Tagebuch wurde gespeichert"));
    QCOMPARE(dialogs.shown[0].icon, Dialogs::Icon::Information);
}

void TestDailyRules::saveDiaryGivesTheStateOfTheFileWritten_data()
{
    QTest::addColumn<int>("bytes"); // of the file, the closing CR LF included
    // The sizes sit around the hashing piece boundary: one below, exactly on it, one above, and
    // several pieces plus a remainder; 2 bytes is an empty text.
    constexpr int piece = 1 << 20; // the file is hashed a piece of this size at a time
    for (const int bytes : {2, 100, piece - 1, piece, piece + 1, 3 * piece + 17})
        QTest::addRow("%d bytes", bytes) << bytes;
}

// The state saving gives, from the bytes it wrote, is the state read from the file: the next save
// asks nothing.
void TestDailyRules::saveDiaryGivesTheStateOfTheFileWritten()
{
    QFETCH(int, bytes);
    ContentFixture content;
    FakeDialogs dialogs;
    // bytes − 2 characters plus the closing CR LF; the size check below passes only if each ä and
    // each line feed takes one byte in the file.
    QString text(bytes - 2, u'ä');
    // Puts a line feed at index 80 and every 81st after it, giving lines of 80 characters.
    for (qsizetype i = 80; i < text.size(); i += 81)
        text[i] = u'\n';
    const std::optional<FileState> saved = DiaryFiles::saveDiary(content.store(), dialogs, ContentStore::textFileBytes(text));
    QVERIFY(saved);
    QCOMPARE(QFileInfo(content.path(DiaryFiles::diaryPath)).size(), qint64(bytes));
    // The returned state must equal the state read afresh from disk, so the hash over the pieces
    // must agree with the hash of the file as read back.
    QCOMPARE(*saved, DiaryFiles::diaryState(content.store()));
    QVERIFY(!saved->hash.isEmpty());
    // The change check, built from the state just returned, must let the second save go ahead, and
    // its dialog must only inform.
    QVERIFY(DiaryFiles::saveDiary(content.store(), dialogs, ContentStore::textFileBytes(text),
                                  DiaryFiles::changeCheck(content.store(), *saved)));
    QCOMPARE(dialogs.shown.size(), 2);
    QCOMPARE(dialogs.shown[1].kind, QStringLiteral("inform"));
}

void TestDailyRules::failedSaveSaysFehler()
{
    ContentFixture content;
    FakeDialogs dialogs;
    // A folder where the diary should be: it cannot be written, and stays as it was.
    QVERIFY(QDir().mkpath(content.path(DiaryFiles::diaryPath)));
    DiaryFiles::saveDiary(content.store(), dialogs, ContentStore::textFileBytes(QStringLiteral("Text")));
    QVERIFY(QFileInfo(content.path(DiaryFiles::diaryPath)).isDir());
    QCOMPARE(dialogs.shown.size(), 1);
    // Unlike success, the error dialog uses the application title and no icon.
    QCOMPARE(dialogs.shown[0].title, Product::appTitle);
    // The title stays; the reason follows.
    QCOMPARE(dialogs.shown[0].text, QStringLiteral("Fehler\r\nAn Stelle der Datei liegt ein Ordner."));
    QCOMPARE(dialogs.shown[0].icon, Dialogs::Icon::None);
}

void TestDailyRules::diaryIsSavedInTheUsersOwnFolder()
{
    // A system installation: shipped content that the program leaves alone, and the user's folder.
    ContentFixture shipped;
    QTemporaryDir user;
    shipped.write(DiaryFiles::diaryPath, "ausgeliefert\r\n");
    // The store reads the shipped root but writes into the user's path.
    const ContentStore store(shipped.root(), user.path());
    FakeDialogs dialogs;
    DiaryFiles::saveDiary(store, dialogs, ContentStore::textFileBytes(QStringLiteral("meins")));
    // A store built on the user's path alone locates the user's own copy.
    QFile own(ContentStore(user.path()).contentPath(DiaryFiles::diaryPath));
    QVERIFY(own.open(QIODevice::ReadOnly));
    QCOMPARE(own.readAll(), QByteArray("meins\r\n"));
    QFile original(shipped.path(DiaryFiles::diaryPath));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), QByteArray("ausgeliefert\r\n"));
    // From now on the diary is read from the user's folder.
    QCOMPARE(store.contentPath(DiaryFiles::diaryPath), own.fileName());
}

void TestDailyRules::leftPressAndMovesDrawSmoothLinesWithoutGaps()
{
    DoodleCanvas::Pen pen;
    DoodleCanvas canvas(pen, QColor(128, 0, 0), 2);
    canvas.resize(QSize(200, 100));
    // The layer may still be null here; inked then counts 0.
    QVERIFY(canvas.move(QPointF(50, 50)).isNull()); // pen up: nothing
    QCOMPARE(inked(canvas.layer()), 0);

    canvas.press(Qt::LeftButton, QPointF(10, 10));
    QVERIFY(pen.down);
    QCOMPARE(canvas.currentPoint(), QPointF(10, 10));
    // One move far across the surface, as a fast mouse reports it: a line without gaps.
    const QRect changed = canvas.move(QPointF(190, 90));
    // The changed rectangle must span the whole segment: width 181 is 190 − 10 + 1, height 81 is
    // 90 − 10 + 1.
    QVERIFY(changed.contains(QRect(10, 10, 181, 81)));
    // Every column between the ends holds ink, so the single move drew a connected line, not just
    // its two ends.
    for (int x = 12; x <= 188; ++x)
        QVERIFY2(inked(canvas.layer(), QRect(x, 0, 1, 100)) > 0, qPrintable(QString::number(x)));
    // The ink is the pen's colour, and the slanted edge is smoothed.
    bool full = false, partial = false;
    // Column 100 crosses the line: it needs one fully opaque pixel of the exact pen colour and one
    // partly transparent pixel from smoothing.
    for (int y = 0; y < 100; ++y) {
        const QRgb p = canvas.layer().pixel(100, y);
        full = full || (qAlpha(p) == 255 && QColor(p) == QColor(128, 0, 0));
        partial = partial || (qAlpha(p) > 0 && qAlpha(p) < 255);
    }
    QVERIFY(full);
    QVERIFY(partial);
    QCOMPARE(canvas.currentPoint(), QPointF(190, 90));
}

void TestDailyRules::rightPressesDrawAChainAndTheLeftReleaseLiftsThePen()
{
    DoodleCanvas::Pen pen;
    // Both canvases take the same Pen, so putting it down or lifting it on one affects the other.
    DoodleCanvas first(pen, Qt::black, 1), second(pen, Qt::black, 1);
    first.resize(QSize(100, 100));
    second.resize(QSize(100, 100));

    // Right presses: straight lines from the current point (first the top-left corner), pen untouched.
    first.press(Qt::RightButton, QPointF(0, 50));
    first.press(Qt::RightButton, QPointF(80, 50));
    QVERIFY(!pen.down);
    QVERIFY(inked(first.layer(), QRect(0, 20, 1, 10)) > 0); // corner to (0, 50)
    QVERIFY(inked(first.layer(), QRect(40, 50, 1, 1)) > 0); // (0, 50) to (80, 50)
    QCOMPARE(first.currentPoint(), QPointF(80, 50));

    // The pen is the window's: put down on one surface, lifted by a left release on any.
    first.press(Qt::LeftButton, QPointF(5, 5));
    // A right release leaves the pen as it is; only a left release lifts it.
    second.release(Qt::RightButton);
    QVERIFY(pen.down);
    second.release(Qt::LeftButton);
    QVERIFY(!pen.down);
    // With the pen lifted, a move returns a null rectangle and draws nothing.
    QVERIFY(second.move(QPointF(60, 60)).isNull());
    QCOMPARE(inked(second.layer()), 0);
    // A middle press neither draws nor moves the current point.
    first.press(Qt::MiddleButton, QPointF(90, 90));
    // The point stays where the last left press put it.
    QCOMPARE(first.currentPoint(), QPointF(5, 5));
}

void TestDailyRules::clearErasesAndResetsTheCurrentPoint()
{
    DoodleCanvas::Pen pen;
    DoodleCanvas canvas(pen, Qt::black, 2);
    canvas.resize(QSize(100, 100));
    canvas.press(Qt::LeftButton, QPointF(60, 10));
    canvas.move(QPointF(60, 90));
    QVERIFY(inked(canvas.layer()) > 0);
    canvas.clear();
    QCOMPARE(inked(canvas.layer()), 0);
    // The point returns to the top-left corner, so the next right press draws from there.
    QCOMPARE(canvas.currentPoint(), QPointF(0, 0));
}

void TestDailyRules::linesStayInsideTheLayerAndSurviveAResize()
{
    DoodleCanvas::Pen pen;
    DoodleCanvas canvas(pen, Qt::black, 2);
    canvas.resize(QSize(50, 50));
    canvas.press(Qt::LeftButton, QPointF(-500, 25));
    canvas.move(QPointF(5000, 25)); // far outside on both sides
    // A width-2 line at y 25 inks rows 24 and 25 across all 50 columns, 100 pixels, clipped to the
    // layer without enlarging it.
    QCOMPARE(inked(canvas.layer(), QRect(0, 24, 50, 2)), 100);
    QCOMPARE(canvas.layer().size(), QSize(50, 50));

    // Resizing keeps the ink where it was and adds blank area.
    canvas.resize(QSize(80, 60));
    QCOMPARE(canvas.layer().size(), QSize(80, 60));
    QCOMPARE(inked(canvas.layer(), QRect(0, 24, 50, 2)), 100);
    QCOMPARE(inked(canvas.layer(), QRect(50, 0, 30, 60)), 0);
}

// A window-sized layer takes megabytes: it exists only while there are lines on it.
void TestDailyRules::theLayerIsMadeOnlyForALine()
{
    DoodleCanvas::Pen pen;
    DoodleCanvas canvas(pen, Qt::black, 2);
    // The second argument is the device pixel ratio: the layer is made at 200 × 100 physical
    // pixels and tagged with ratio 2, but only once a line is drawn.
    canvas.resize(QSize(100, 50), 2);
    QVERIFY(canvas.layer().isNull());
    canvas.press(Qt::RightButton, QPointF(30, 30));
    QCOMPARE(canvas.layer().size(), QSize(200, 100));
    QCOMPARE(canvas.layer().devicePixelRatio(), 2.0);
    QVERIFY(inked(canvas.layer()) > 0);
    canvas.clear();
    // Clearing frees the layer rather than leaving an empty one.
    QVERIFY(canvas.layer().isNull());
}

// QTEST_MAIN supplies main and runs every private slot; the moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDailyRules)
#include "tst_dailyrules.moc"
