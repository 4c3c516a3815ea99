#include "host/rowshrinker.h"

#include <QTest>

#include <vector>

// Pictures shrunk as their rows arrive: each pixel the average of what it covers.
class TestRowShrinker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void averagesWhatEachPixelCovers_data();
    void averagesWhatEachPixelCovers();
    void keepsAnEvenColourAtAnyRatio();
};

namespace {

QImage shrunk(const QImage& picture, QSize to)
{
    QImage image(to, QImage::Format_RGB32);
    image.fill(Qt::black);
    RowShrinker shrinker(picture.size(), &image);
    for (int y = 0; y < picture.height(); ++y)
        shrinker.add(picture.constScanLine(y));
    return image;
}

// A picture of grey levels, a row of the list a line of the picture.
QImage greys(const std::vector<std::vector<int>>& levels)
{
    QImage picture(int(levels[0].size()), int(levels.size()), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(levels[y][x], levels[y][x], levels[y][x]));
    return picture;
}

} // namespace

void TestRowShrinker::averagesWhatEachPixelCovers_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QImage>("expected");
    QTest::newRow("halves") << greys({{0, 100, 200, 40}, {20, 61, 0, 0}}) << greys({{45, 60}});
    // Three pixels into two: the middle one counts half in each.
    QTest::newRow("thirds across") << greys({{30, 90, 210}}) << greys({{50, 170}});
    QTest::newRow("thirds down") << greys({{30}, {90}, {210}}) << greys({{50}, {170}});
    QTest::newRow("own size") << greys({{1, 2}, {3, 4}}) << greys({{1, 2}, {3, 4}});
    // 0.6 in both directions: the last pixel covers two parts of the black and three of the grey.
    QTest::newRow("five into three") << greys({{0, 0, 0, 0, 250}, {0, 0, 0, 0, 250}, {0, 0, 0, 0, 250},
                                               {0, 0, 0, 0, 250}, {0, 0, 0, 0, 250}})
                                     << greys({{0, 0, 150}, {0, 0, 150}, {0, 0, 150}});
}

void TestRowShrinker::averagesWhatEachPixelCovers()
{
    QFETCH(QImage, picture);
    QFETCH(QImage, expected);
    QCOMPARE(shrunk(picture, expected.size()), expected);
}

void TestRowShrinker::keepsAnEvenColourAtAnyRatio()
{
    for (const QSize to : {QSize(7, 5), QSize(3, 2), QSize(1, 1), QSize(96, 1)}) {
        QImage picture(97, 61, QImage::Format_RGB32);
        picture.fill(qRgb(10, 201, 77));
        QImage expected(to, QImage::Format_RGB32);
        expected.fill(qRgb(10, 201, 77));
        QCOMPARE(shrunk(picture, to), expected);
    }
}

QTEST_GUILESS_MAIN(TestRowShrinker)
#include "tst_rowshrinker.moc"
