#include "host/backgroundpicture.h"
#include "testsupport/fixtures.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <memory>

// Background pictures are decoded only where they are shown, and the decoded parts of all windows
// stay within a budget of one screenful.
class TestBackgroundPicture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodesOnlyWhatIsShown();
    void takesOverWhatWasDecodedAhead();
    void dropsThePicturesPaintedLongestAgo();
    void keepsItsPictureWhenAFileIsNone();
    void readsTheFileAnewOnlyWhenItChanged();
    void aZoomStepShowsWhatIsDecodedUntilTheNewSize();
    void aZoomStepBeyondTheBudgetKeepsWhatStandsIn();
    void givenUpPixelsLeaveASmallCopyToStandIn();
    void aSmallCopyStandsInAsFarAsItReaches();
};

namespace {

const QString name = QStringLiteral("\\grafik\\holz.png");

// A picture whose every pixel differs from its neighbours.
QImage gradient(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 40 + (y / 256) * 80));
    return image;
}

// A gradient written as the content folder's picture.
QImage writeGradient(const ContentFixture& content, QSize size)
{
    QImage image = gradient(size);
    if (!image.save(content.path(name), "PNG"))
        return {};
    return image;
}

QImage painted(BackgroundPicture& picture, const QRect& shown, QSize canvasSize)
{
    QImage canvas(canvasSize, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    picture.paint(painter, shown);
    return canvas;
}

// Within a step or two of the gradient in every channel.
bool close(QRgb a, QRgb b, int by = 2)
{
    return qAbs(qRed(a) - qRed(b)) <= by && qAbs(qGreen(a) - qGreen(b)) <= by && qAbs(qBlue(a) - qBlue(b)) <= by;
}

} // namespace

void TestBackgroundPicture::decodesOnlyWhatIsShown()
{
    ContentFixture content;
    const QImage source = writeGradient(content, QSize(600, 400));
    PictureBudget budget;
    BackgroundPicture picture(budget);
    QVERIFY(picture.load(content.path(name)));
    QCOMPARE(picture.size(), QSize(600, 400));
    QCOMPARE(picture.decodedArea(), QRect());

    const QRect shown(100, 50, 200, 100);
    QImage canvas = painted(picture, shown, source.size());
    QCOMPARE(picture.decodedArea(), shown);
    QCOMPARE(canvas.copy(shown), source.copy(shown));
    QCOMPARE(canvas.pixel(50, 25), qRgb(0, 0, 0));

    // A part of what is decoded is drawn from memory.
    painted(picture, QRect(150, 60, 20, 20), source.size());
    QCOMPARE(picture.decodedArea(), shown);

    // More than the picture is shown: the whole picture, from the top-left corner.
    canvas = painted(picture, QRect(0, 0, 800, 800), QSize(800, 800));
    QCOMPARE(picture.decodedArea(), QRect(QPoint(0, 0), source.size()));
    QCOMPARE(canvas.copy(QRect(QPoint(0, 0), source.size())), source);
    QCOMPARE(canvas.pixel(700, 500), qRgb(0, 0, 0));
}

void TestBackgroundPicture::takesOverWhatWasDecodedAhead()
{
    ContentFixture content;
    const QImage source = writeGradient(content, QSize(600, 400));
    PictureBudget budget;
    BackgroundPicture picture(budget);
    QVERIFY(picture.load(content.path(name)));
    const QRect ahead(0, 0, 500, 300);
    picture.prefetch(ahead);

    const QRect shown(20, 10, 400, 250);
    const QImage canvas = painted(picture, shown, source.size());
    QCOMPARE(picture.decodedArea(), ahead);
    QCOMPARE(canvas.copy(ahead), source.copy(ahead));

    // With a part decoded, nothing more is decoded ahead; a paint beyond it decodes what it shows.
    picture.prefetch(QRect(0, 0, 600, 400));
    painted(picture, QRect(100, 100, 500, 300), source.size());
    QCOMPARE(picture.decodedArea(), QRect(100, 100, 500, 300));

    // A paint that needs more than what is under way decodes it itself.
    BackgroundPicture other(budget);
    QVERIFY(other.load(content.path(name)));
    other.prefetch(QRect(0, 0, 100, 100));
    QCOMPARE(painted(other, QRect(0, 0, 200, 200), source.size()).copy(0, 0, 200, 200), source.copy(0, 0, 200, 200));
    QCOMPARE(other.decodedArea(), QRect(0, 0, 200, 200));
}

void TestBackgroundPicture::dropsThePicturesPaintedLongestAgo()
{
    if (QGuiApplication::screens().size() != 1)
        QSKIP("the budget is one screenful: this test counts on one screen");
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
    const QSize half(screenSize.width(), screenSize.height() / 2);
    ContentFixture content;
    QVERIFY(!writeGradient(content, half).isNull());
    const QRect whole(QPoint(0, 0), half);

    // Each picture decoded whole is half a screen.
    PictureBudget budget;
    BackgroundPicture first(budget), second(budget);
    auto third = std::make_unique<BackgroundPicture>(budget);
    for (BackgroundPicture* picture : {&first, &second, third.get()}) {
        QVERIFY(picture->load(content.path(name)));
        painted(*picture, whole, QSize(1, 1));
        QCOMPARE(picture->decodedArea(), whole);
    }
    QCOMPARE(first.decodedArea(), QRect());
    QCOMPARE(second.decodedArea(), whole);

    // Shown again, the first is decoded on the other thread, in the room of the second.
    painted(first, whole, QSize(1, 1));
    QCOMPARE(second.decodedArea(), QRect());
    QCOMPARE(third->decodedArea(), whole);
    QTRY_VERIFY(first.decoded());
    painted(first, whole, QSize(1, 1));
    QCOMPARE(first.decodedArea(), whole);

    // A window closed leaves room.
    third.reset();
    painted(second, whole, QSize(1, 1));
    QTRY_VERIFY(second.decoded());
    painted(second, whole, QSize(1, 1));
    QCOMPARE(first.decodedArea(), whole);
    QCOMPARE(second.decodedArea(), whole);
}

void TestBackgroundPicture::givenUpPixelsLeaveASmallCopyToStandIn()
{
    ContentFixture content;
    const QImage source = writeGradient(content, QSize(400, 200));
    PictureBudget budget;
    BackgroundPicture picture(budget);
    QVERIFY(picture.load(content.path(name)));
    QImage canvas(400, 200, QImage::Format_RGB32);
    const auto paint = [&] {
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        return picture.paint(painter, QRect(0, 0, 400, 200));
    };
    QVERIFY(paint());
    const QImage direct = canvas;

    picture.giveUp();
    QCOMPARE(picture.decodedArea(), QRect());
    // At once a copy an eighth of the size stands in, blurred but in place, while the pixels are
    // decoded again on the other thread; then the window shows what it showed before.
    QVERIFY(!paint());
    QVERIFY2(close(canvas.pixel(100, 50), source.pixel(100, 50), 8), qPrintable(QColor(canvas.pixel(100, 50)).name()));
    QTRY_VERIFY(picture.decoded());
    QVERIFY(paint());
    QCOMPARE(canvas, direct);
}

// A zoom step smaller on a window whose pixels were given up shows more of the picture than the
// small copy covers: the copy stands in where it reaches, and the window's thread decodes nothing.
void TestBackgroundPicture::aSmallCopyStandsInAsFarAsItReaches()
{
    ContentFixture content;
    const QImage source = writeGradient(content, QSize(400, 200));
    PictureBudget budget;
    BackgroundPicture picture(budget);
    QVERIFY(picture.load(content.path(name)));
    QImage canvas(200, 100, QImage::Format_RGB32);
    const auto paintAt = [&](BackgroundPicture& which, double zoom) {
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        return which.paint(painter, QRect(0, 0, 200, 100), zoom);
    };
    QVERIFY(paintAt(picture, 1.0)); // the picture's left half
    picture.giveUp();

    QVERIFY(!paintAt(picture, 0.5)); // the whole picture at half its size
    QVERIFY(close(canvas.pixel(50, 25), source.pixel(100, 50), 8));
    QCOMPARE(canvas.pixel(150, 75), qRgb(0, 0, 0)); // beyond the copy: nothing yet
    QTRY_VERIFY(picture.decoded());
    QVERIFY(paintAt(picture, 0.5));
    const QImage finished = canvas;

    BackgroundPicture direct(budget);
    QVERIFY(direct.load(content.path(name)));
    QVERIFY(paintAt(direct, 0.5));
    QCOMPARE(finished, canvas);
}

void TestBackgroundPicture::keepsItsPictureWhenAFileIsNone()
{
    ContentFixture content;
    content.writePicture(name, QSize(30, 20));
    content.write(QStringLiteral("\\grafik\\text.jpg"), "no picture at all");
    PictureBudget budget;
    BackgroundPicture picture(budget);
    QVERIFY(picture.load(content.path(name)));
    QVERIFY(!picture.load(content.path(QStringLiteral("\\grafik\\text.jpg"))));
    QVERIFY(!picture.load(content.path(QStringLiteral("\\grafik\\fehlt.jpg"))));
    QCOMPARE(picture.size(), QSize(30, 20));
    const QImage canvas = painted(picture, QRect(0, 0, 30, 20), QSize(30, 20));
    QCOMPARE(canvas.pixelColor(10, 10), QColor(Qt::darkRed));
}

void TestBackgroundPicture::readsTheFileAnewOnlyWhenItChanged()
{
    ContentFixture content;
    content.writePicture(name, QSize(30, 20), Qt::darkRed);
    PictureBudget budget;
    BackgroundPicture picture(budget);
    QVERIFY(picture.load(content.path(name)));
    painted(picture, QRect(0, 0, 30, 20), QSize(30, 20));
    QVERIFY(picture.load(content.path(name))); // a window opened again
    QCOMPARE(picture.decodedArea(), QRect(0, 0, 30, 20));

    content.writePicture(name, QSize(30, 20), Qt::darkBlue);
    QFile file(content.path(name));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(picture.load(content.path(name)));
    QCOMPARE(picture.decodedArea(), QRect());
    QCOMPARE(painted(picture, QRect(0, 0, 30, 20), QSize(30, 20)).pixelColor(10, 10), QColor(Qt::darkBlue));
}

void TestBackgroundPicture::aZoomStepShowsWhatIsDecodedUntilTheNewSize()
{
    ContentFixture content;
    const QImage source = writeGradient(content, QSize(200, 100));
    PictureBudget budget;
    BackgroundPicture picture(budget);
    QVERIFY(picture.load(content.path(name)));
    QImage canvas(400, 200, QImage::Format_RGB32);
    const auto paintAt = [&](double zoom) {
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        return picture.paint(painter, QRect(0, 0, 400, 200), zoom);
    };
    QVERIFY(paintAt(1.0));
    const qint64 ownSize = picture.decodedBytes();

    // Twice the size: the pixels at hand stand in at once, scaled, while the new size is decoded.
    QVERIFY(!paintAt(2.0));
    QCOMPARE(picture.decodedBytes(), ownSize);
    QVERIFY(close(canvas.pixel(301, 151), source.pixel(150, 75)));
    QVERIFY(close(canvas.pixel(399, 199), source.pixel(199, 99)));

    QTRY_VERIFY(picture.decoded());
    QVERIFY(paintAt(2.0));
    QCOMPARE(picture.decodedBytes(), ownSize * 4);
    QVERIFY(close(canvas.pixel(301, 151), source.pixel(150, 75)));
}

void TestBackgroundPicture::aZoomStepBeyondTheBudgetKeepsWhatStandsIn()
{
    if (QGuiApplication::screens().size() != 1)
        QSKIP("the budget is one screenful: this test counts on one screen");
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
    const QSize half(screenSize.width(), screenSize.height() / 2);
    ContentFixture content;
    const QImage source = writeGradient(content, half);
    const QRect whole(QPoint(0, 0), half);
    PictureBudget budget;
    BackgroundPicture picture(budget), other(budget);
    QVERIFY(picture.load(content.path(name)));
    QVERIFY(other.load(content.path(name)));
    painted(picture, whole, QSize(1, 1));
    painted(other, whole, QSize(1, 1));

    // The window painted longest ago zooms to twice its size and shows a screenful of it: the
    // other window gives its pixels up, its own stand in while the new size is decoded.
    QImage canvas(screenSize, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        QVERIFY(!picture.paint(painter, QRect(QPoint(0, 0), screenSize), 2.0));
    }
    QCOMPARE(other.decodedArea(), QRect());
    QCOMPARE(picture.decodedArea(), whole);
    QVERIFY(close(canvas.pixel(301, 151), source.pixel(150, 75)));
    QTRY_VERIFY(picture.decoded());
}

QTEST_MAIN(TestBackgroundPicture)
#include "tst_backgroundpicture.moc"
