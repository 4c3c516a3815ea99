#include "host/jpegregion.h"
#include "testsupport/fixtures.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

// Background pictures decoded at an eighth of their size that covers what is shown, against the
// toolkit's reader decoding the same part whole and scaling it.
class TestJpegRegion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choosesTheSmallestEighthThatCovers_data();
    void choosesTheSmallestEighthThatCovers();
    void atFullSizeGivesTheReadersPixels_data();
    void atFullSizeGivesTheReadersPixels();
    void reducedLooksAsTheReadersScaledPart_data();
    void reducedLooksAsTheReadersScaledPart();
    void leavesOtherFilesToTheReader();
};

namespace {

QString shipped(const QString& file) { return shippedContentRoot() + QStringLiteral("/grafik/") + file; }

// What the backgrounds showed before: the toolkit's reader, clipped and scaled smoothly.
QImage readersPart(const QString& file, const QRect& part, QSize shown)
{
    QImageReader reader(file);
    reader.setClipRect(part);
    if (shown != part.size())
        reader.setScaledSize(shown);
    QImage pixels = reader.read().convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1); // as the twin's name tells the reader
    return pixels;
}

// The differences of two images of one size, over every channel of every pixel.
struct Difference {
    double mean = 0;
    int largest = 0;
    double farOff = 0; // the share of pixels more than 16 steps off in a channel
};

Difference differenceOf(const QImage& a, const QImage& b)
{
    Difference d;
    qint64 sum = 0;
    qint64 farOff = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            int pixel = 0;
            for (const int shift : {0, 8, 16}) {
                const int v = qAbs(int((la[x] >> shift) & 0xff) - int((lb[x] >> shift) & 0xff));
                sum += v;
                pixel = std::max(pixel, v);
            }
            d.largest = std::max(d.largest, pixel);
            farOff += pixel > 16;
        }
    }
    const qint64 pixels = qint64(a.width()) * a.height();
    d.mean = double(sum) / (pixels * 3);
    d.farOff = double(farOff) / pixels;
    return d;
}

} // namespace

void TestJpegRegion::choosesTheSmallestEighthThatCovers_data()
{
    QTest::addColumn<QRect>("part");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<int>("eighths");
    QTest::newRow("own size") << QRect(0, 0, 1334, 1200) << QSize(1334, 1200) << 8;
    QTest::newRow("fit at 0.6") << QRect(0, 0, 1334, 1200) << QSize(800, 720) << 5;
    QTest::newRow("exactly a half") << QRect(0, 0, 1600, 1200) << QSize(800, 600) << 4;
    QTest::newRow("the twin at 1.6") << QRect(0, 0, 1000, 750) << QSize(800, 600) << 7;
    QTest::newRow("the taller side decides") << QRect(0, 0, 1600, 1200) << QSize(400, 900) << 6;
    QTest::newRow("an odd corner takes the whole size") << QRect(3, 0, 1600, 1200) << QSize(800, 600) << 8;
    QTest::newRow("an even corner a quarter") << QRect(2, 6, 1600, 1200) << QSize(400, 300) << 4;
}

void TestJpegRegion::choosesTheSmallestEighthThatCovers()
{
    QFETCH(QRect, part);
    QFETCH(QSize, shown);
    QFETCH(int, eighths);
    QCOMPARE(JpegRegion::eighths(part, shown), eighths);
}

void TestJpegRegion::atFullSizeGivesTheReadersPixels_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QRect>("part");
    QTest::newRow("whole") << shipped(QStringLiteral("holz-tafel.jpg")) << QRect(0, 0, 1980, 1200);
    QTest::newRow("top left") << shipped(QStringLiteral("holz-3karten.jpg")) << QRect(0, 0, 1334, 1200);
    QTest::newRow("inside, odd edges") << shipped(QStringLiteral("holz-intro.jpg")) << QRect(17, 33, 501, 299);
    QTest::newRow("bottom right") << shipped(QStringLiteral("holz-kleineskreuz.jpg")) << QRect(1500, 1000, 420, 200);
    QTest::newRow("twin") << shipped(QStringLiteral("holz-tafel@2x.jpg")) << QRect(8, 0, 2000, 1500);
}

void TestJpegRegion::atFullSizeGivesTheReadersPixels()
{
    QFETCH(QString, file);
    QFETCH(QRect, part);
    QImage pixels;
    QVERIFY(JpegRegion::read(file, part, part.size(), &pixels));
    QCOMPARE(pixels, readersPart(file, part, part.size()));
}

void TestJpegRegion::reducedLooksAsTheReadersScaledPart_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QRect>("part");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("fit at 0.6") << shipped(QStringLiteral("holz-3karten.jpg")) << QRect(0, 0, 1334, 1200)
                                << QSize(800, 720);
    QTest::newRow("0.7 across the whole") << shipped(QStringLiteral("holz-tafel.jpg")) << QRect(0, 0, 1980, 1200)
                                          << QSize(1386, 840);
    QTest::newRow("a half") << shipped(QStringLiteral("holz-intro.jpg")) << QRect(0, 0, 1920, 1200)
                            << QSize(960, 600);
    QTest::newRow("0.3") << shipped(QStringLiteral("holz-kleineskreuz.jpg")) << QRect(0, 0, 1920, 1200)
                         << QSize(576, 360);
    QTest::newRow("a scrolled part at 0.6") << shipped(QStringLiteral("holz-tafel.jpg")) << QRect(400, 80, 900, 700)
                                            << QSize(540, 420);
    QTest::newRow("the twin at 1.6") << shipped(QStringLiteral("holz-tafel@2x.jpg")) << QRect(0, 0, 2000, 1500)
                                     << QSize(1600, 1200);
}

// A decode at a reduced size averages the blocks' frequencies where the reader averages pixels:
// the wood shows the same grain, its pixels differ by less than a step on average, and by more only
// at the sharp lines and letters painted into the wood (here 41-81 steps at most, 0.01-1.1 % of
// the pixels beyond 16). Shifted by one pixel, the same pictures differ by 119-222 steps.
void TestJpegRegion::reducedLooksAsTheReadersScaledPart()
{
    QFETCH(QString, file);
    QFETCH(QRect, part);
    QFETCH(QSize, shown);
    QImage pixels;
    QVERIFY(JpegRegion::read(file, part, shown, &pixels));
    QCOMPARE(pixels.size(), shown);
    const Difference d = differenceOf(pixels, readersPart(file, part, shown));
    QVERIFY2(d.mean < 1.0 && d.largest <= 96 && d.farOff < 0.015,
             qPrintable(QStringLiteral("mean %1, largest %2, far off %3").arg(d.mean).arg(d.largest).arg(d.farOff)));
}

void TestJpegRegion::leavesOtherFilesToTheReader()
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("holz.jpg"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    QVERIFY(picture.save(png, "PNG"));
    const QString broken = dir.filePath(QStringLiteral("kaputt.jpg"));
    QVERIFY(writeFile(broken, QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(200, 'x')));
    QImage pixels;
    for (const QString& file : {png, broken, dir.filePath(QStringLiteral("fehlt.jpg"))})
        QVERIFY2(!JpegRegion::read(file, QRect(0, 0, 32, 24), QSize(16, 12), &pixels), qPrintable(file));

    // A grey JPEG comes in colour pixels of the same greys.
    const QString grey = dir.filePath(QStringLiteral("grau.jpg"));
    QImage greys(64, 48, QImage::Format_Grayscale8);
    for (int y = 0; y < greys.height(); ++y)
        for (int x = 0; x < greys.width(); ++x)
            greys.setPixel(x, y, qRgb(x * 4, x * 4, x * 4));
    QVERIFY(greys.save(grey, "JPG", 95));
    QVERIFY(JpegRegion::read(grey, QRect(0, 0, 64, 48), QSize(64, 48), &pixels));
    QCOMPARE(pixels, readersPart(grey, QRect(0, 0, 64, 48), QSize(64, 48)));
}

QTEST_MAIN(TestJpegRegion)
#include "tst_jpegregion.moc"
