#include "host/picturebox.h"
#include "host/picturecache.h"
#include "host/picturefile.h"
#include "testsupport/fixtures.h"

#include <QFile>
#include <QImage>
#include <QTest>

// Pictures shown zoomed: drawn from the double-resolution twin where they are shown larger than their
// own pixels, and kept in memory only at the size that shows.
class TestZoomedPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void drawnFromTheRightFile_data();
    void drawnFromTheRightFile();
    void cacheKeepsWhatIsHeld();
    void cacheHandsOneCopyToEveryoneWaiting();
    void cacheLetsGoOfWhatNoOneHolds();
    void pictureBoxKeepsItsPictureWhenTheFileGoes();
    void overtakenCopiesAreDropped();
    void picturesDecodedAheadAreTheOnesGiven();

private:
    std::unique_ptr<ContentFixture> m_content;
};

namespace {

const QString face = QStringLiteral("\\kartens\\12-voegel.gif");
const QString faceTwin = QStringLiteral("\\kartens\\12-voegel@2x.gif");
const QString otherFace = QStringLiteral("\\kartens\\13-kind.gif");

void copyShipped(const ContentFixture& content, const QString& relativePath)
{
    const QString target = content.path(relativePath);
    QFile::remove(target);
    QVERIFY(QFile::copy(ContentStore(shippedContentRoot()).contentPath(relativePath), target));
}

QImage pixelsOf(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }
QImage pixelsOf(const QPixmap& picture) { return pixelsOf(picture.toImage()); }

void ignore(const QPixmap&) {}

// The copy the cache gives at that zoom, made on its other thread; null when none came.
QPixmap madeCopy(PictureCache& cache, const QImage& picture, double zoom)
{
    QObject waiting;
    QPixmap copy = cache.zoomed(picture, zoom, &waiting, [&copy](const QPixmap& made) { copy = made; });
    return QTest::qWaitFor([&copy] { return !copy.isNull(); }) ? copy : QPixmap();
}

} // namespace

void TestZoomedPictures::init()
{
    m_content = std::make_unique<ContentFixture>();
    for (const QString& file : {face, faceTwin, otherFace})
        copyShipped(*m_content, file);
}

void TestZoomedPictures::drawnFromTheRightFile_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<qreal>("fileRatio"); // 2: the twin
    QTest::newRow("smaller, from the picture") << 0.7 << 1.0;
    QTest::newRow("own size, the picture itself") << 1.0 << 1.0;
    QTest::newRow("larger, from the twin") << 1.6 << 2.0;
}

// The card tiles' cache and a window's picture box show the same pixels at every zoom.
void TestZoomedPictures::drawnFromTheRightFile()
{
    QFETCH(double, zoom);
    QFETCH(qreal, fileRatio);
    const QString path = m_content->path(face);
    const QPixmap expected = PictureFile::zoomed(PictureFile::load(path, fileRatio), zoom);
    QCOMPARE(expected.deviceIndependentSize().toSize(), (QSizeF(157, 225) * zoom).toSize());

    PictureCache cache;
    const QImage picture = cache.picture(path);
    QCOMPARE(pixelsOf(madeCopy(cache, picture, zoom)), pixelsOf(expected));

    // The box reads its file again for each zoom, from wherever it was before. Until the copy is
    // made the picture at hand stands in at the final size; the picture it ends with is the same.
    for (const double before : {1.0, 0.6, 2.0}) {
        PictureBox box(cache);
        box.setZoom(before);
        QVERIFY(box.loadPicture(path));
        box.setZoom(zoom);
        QCOMPARE(box.size(), expected.deviceIndependentSize().toSize());
        QTRY_COMPARE(pixelsOf(box.pixmap()), pixelsOf(expected));
        QCOMPARE(pixelsOf(box.grab()), pixelsOf(expected));
    }
}

// Tiles showing a card at one zoom share one copy, and two zooms held keep two.
void TestZoomedPictures::cacheKeepsWhatIsHeld()
{
    PictureCache cache;
    const QImage picture = cache.picture(m_content->path(face));
    const QPixmap small = madeCopy(cache, picture, 0.7);
    const QPixmap large = madeCopy(cache, picture, 1.6);
    cache.picture(m_content->path(otherFace)); // lets go of what no one holds
    QCOMPARE(cache.picture(m_content->path(face)).cacheKey(), picture.cacheKey());
    QCOMPARE(cache.zoomed(picture, 0.7, this, ignore).cacheKey(), small.cacheKey());
    QCOMPARE(cache.zoomed(picture, 1.6, this, ignore).cacheKey(), large.cacheKey());
}

// A size asked for by several tiles at once is made once and handed to each; a tile gone meanwhile
// is left out.
void TestZoomedPictures::cacheHandsOneCopyToEveryoneWaiting()
{
    PictureCache cache;
    const QImage picture = cache.picture(m_content->path(face));
    QPixmap first;
    QPixmap second;
    int toGone = 0;
    QObject one;
    QObject two;
    auto gone = std::make_unique<QObject>();
    QVERIFY(cache.zoomed(picture, 1.6, &one, [&first](const QPixmap& made) { first = made; }).isNull());
    QVERIFY(cache.zoomed(picture, 1.6, &two, [&second](const QPixmap& made) { second = made; }).isNull());
    QVERIFY(cache.zoomed(picture, 1.6, gone.get(), [&toGone](const QPixmap&) { ++toGone; }).isNull());
    gone.reset();
    QVERIFY(cache.isBusy());
    QTRY_VERIFY(!cache.isBusy());
    QVERIFY(!first.isNull());
    QCOMPARE(second.cacheKey(), first.cacheKey());
    QCOMPARE(toGone, 0);
}

// A picture no tile holds, and a size no tile shows, are made anew when asked for again.
void TestZoomedPictures::cacheLetsGoOfWhatNoOneHolds()
{
    PictureCache cache;
    QImage picture = cache.picture(m_content->path(face));
    QPixmap shown = madeCopy(cache, picture, 0.7);
    const qint64 shownKey = shown.cacheKey();
    shown = QPixmap();
    QPixmap larger = madeCopy(cache, picture, 0.8); // the window zoomed a step
    QVERIFY(cache.zoomed(picture, 0.7, this, ignore).isNull());
    QTRY_VERIFY(!cache.isBusy());
    QVERIFY(madeCopy(cache, picture, 0.7).cacheKey() != shownKey);
    QCOMPARE(cache.zoomed(picture, 0.8, this, ignore).cacheKey(), larger.cacheKey());

    // The picture stays while a copy of it shows.
    const qint64 pictureKey = picture.cacheKey();
    picture = QImage();
    larger = QPixmap();
    cache.picture(m_content->path(otherFace));
    const QImage again = cache.picture(m_content->path(face));
    QVERIFY(again.cacheKey() != pictureKey);
    QCOMPARE(pixelsOf(again), QImage(m_content->path(face)).convertToFormat(QImage::Format_RGB32));
}

// A file gone since it was shown leaves the box its picture, at the new zoom's size.
void TestZoomedPictures::pictureBoxKeepsItsPictureWhenTheFileGoes()
{
    PictureCache cache;
    PictureBox box(cache);
    QVERIFY(box.loadPicture(m_content->path(face)));
    const QImage shown = pixelsOf(box.grab());
    m_content->remove(face);
    m_content->remove(faceTwin);
    box.setZoom(2.0);
    QTRY_VERIFY(!cache.isBusy());
    QCOMPARE(box.size(), QSize(314, 450));
    QCOMPARE(pixelsOf(box.pixmap()), shown); // drawn scaled to the box
    QVERIFY(!box.loadPicture(m_content->path(face)));
    box.setZoom(1.0);
    QTRY_VERIFY(!cache.isBusy());
    QCOMPARE(box.size(), QSize(157, 225));
    QVERIFY(!box.pixmap().isNull());
}


// Cards shown one after another at a zoom: a copy no longer wanted when its turn comes is not made
// nor handed on, and the box ends with the last card's own copy.
void TestZoomedPictures::overtakenCopiesAreDropped()
{
    PictureCache cache;
    int handed = 0;
    cache.zoomedFile(m_content->path(face), 1.6, this, [&handed](const QPixmap&) { ++handed; }, [] { return false; });
    QTRY_VERIFY(!cache.isBusy());
    QCOMPARE(handed, 0);

    PictureBox box(cache);
    box.setZoom(0.7);
    for (const QString& card : {face, otherFace, face, otherFace})
        QVERIFY(box.loadPicture(m_content->path(card)));
    QTRY_VERIFY(!cache.isBusy());
    const QPixmap expected = PictureFile::zoomed(PictureFile::load(m_content->path(otherFace)), 0.7);
    QCOMPARE(pixelsOf(box.pixmap()), pixelsOf(expected));
}

// Pictures decoded ahead on the other thread go to whoever asked, who holds them, and are the very
// pictures the cache gives afterwards; a file that cannot be read, and one asking who has gone, get
// nothing.
void TestZoomedPictures::picturesDecodedAheadAreTheOnesGiven()
{
    PictureCache cache;
    QList<QImage> held;
    QObject table;
    const QStringList files{m_content->path(face), m_content->path(QStringLiteral("\\kartens\\fehlt.gif")),
                            m_content->path(otherFace)};
    cache.decodeAhead(files, &table, [&held](const QImage& picture) { held.append(picture); });
    auto gone = std::make_unique<QObject>();
    int toGone = 0;
    cache.decodeAhead({m_content->path(otherFace)}, gone.get(), [&toGone](const QImage&) { ++toGone; });
    gone.reset();
    QVERIFY(cache.isBusy());
    QTRY_VERIFY(!cache.isBusy());
    QCOMPARE(held.size(), 2);
    QCOMPARE(toGone, 0);
    QCOMPARE(cache.picture(m_content->path(face)).cacheKey(), held[0].cacheKey());
    QCOMPARE(cache.picture(m_content->path(otherFace)).cacheKey(), held[1].cacheKey());
    QCOMPARE(pixelsOf(held[0]), QImage(m_content->path(face)).convertToFormat(QImage::Format_RGB32));

    // Asked again, what the cache holds is handed over at once.
    QImage again;
    cache.decodeAhead({m_content->path(face)}, &table, [&again](const QImage& picture) { again = picture; });
    QCOMPARE(again.cacheKey(), held[0].cacheKey());
}

QTEST_MAIN(TestZoomedPictures)
#include "tst_zoomedpictures.moc"
