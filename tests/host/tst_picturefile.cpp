/*
 * Tests how PictureFile names and chooses a picture's "@2x" twin. twinPath puts "@2x" before the
 * last name's extension. load draws from the twin at high ratios only when the twin belongs to the
 * picture beside it; otherwise it falls back to the picture itself. Each chooses row starts from a
 * fresh ContentFixture holding the shipped pair, changes it as its situation string says, then
 * checks the ratio, size and pixels of what load returned.
 */
#include "host/picturefile.h"
#include "testsupport/fixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

// Which file a picture is drawn from: its double-resolution twin at a high pixel ratio, but never a
// twin that does not belong to the picture beside it.
class TestPictureFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twinPath_data();
    void twinPath();
    void chooses_data();
    void chooses();
    void compiledInPicturesHaveTwins();
};

namespace {

const QString face = QStringLiteral("\\kartens\\12-voegel.gif");
const QString faceTwin = QStringLiteral("\\kartens\\12-voegel@2x.gif");

void copyShipped(const ContentFixture& content, const QString& relativePath)
{
    const QString target = content.path(relativePath);
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(target);
    QVERIFY(QFile::copy(ContentStore(shippedContentRoot()).contentPath(relativePath), target));
}

// Gives the file a date long ago, as a copy that keeps the dates of its source has.
void makeOld(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Makes the replaced picture older than its twin, so the twin's rejection cannot rest on the
    // twin being newer.
    QVERIFY(file.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
}

} // namespace

void TestPictureFile::twinPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("twin");
    QTest::newRow("content") << "/a/kartens/12-voegel.gif"
                             << "/a/kartens/12-voegel@2x.gif";
    QTest::newRow("resource") << ":/buttons/knopf-gross.png"
                              << ":/buttons/knopf-gross@2x.png";
    // The dot belongs to a folder, not the file name, so a name without an extension gets "@2x" at
    // its very end.
    QTest::newRow("dot in a folder") << "/a.b/bild"
                                     << "/a.b/bild@2x";
}

void TestPictureFile::twinPath()
{
    QFETCH(QString, path);
    QFETCH(QString, twin);
    QCOMPARE(PictureFile::twinPath(path), twin);
}

void TestPictureFile::chooses_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("expectedRatio"); // 0: nothing could be loaded
    QTest::newRow("shipped pair at 2") << "shipped" << 2.0 << 2.0;
    QTest::newRow("shipped pair at 1.5") << "shipped" << 1.5 << 2.0;
    QTest::newRow("shipped pair at 1") << "shipped" << 1.0 << 1.0;
    QTest::newRow("shipped pair at 1.25") << "shipped" << 1.25 << 1.0;
    // A picture of the same size and name but different pixels no longer matches its twin, so the
    // twin is passed over even at 2.
    QTest::newRow("picture replaced, twin newer") << "replaced" << 2.0 << 1.0;
    QTest::newRow("picture replaced with an old date") << "replaced old" << 2.0 << 1.0;
    // The twin is 300x450, not double the picture's 157x225 (314x450), so it is refused.
    QTest::newRow("twin of another size") << "wrong twin size" << 2.0 << 1.0;
    QTest::newRow("no twin") << "no twin" << 2.0 << 1.0;
    // A twin alone is not used in place of its missing picture: load returns a null pixmap.
    QTest::newRow("twin without its picture") << "no picture" << 2.0 << 0.0;
}

void TestPictureFile::chooses()
{
    QFETCH(QString, situation);
    QFETCH(qreal, ratio);
    QFETCH(qreal, expectedRatio);
    ContentFixture content;
    copyShipped(content, face);
    copyShipped(content, faceTwin);
    const QColor own(20, 120, 200);
    if (situation.startsWith(QLatin1String("replaced"))) {
        // the user's picture of the same size and name
        content.writePicture(face, QSize(157, 225), own);
        if (situation.endsWith(QLatin1String("old")))
            makeOld(content.path(face));
    } else if (situation == QLatin1String("wrong twin size")) {
        content.writePicture(faceTwin, QSize(300, 450), own);
    } else if (situation == QLatin1String("no twin")) {
        content.remove(faceTwin);
    } else if (situation == QLatin1String("no picture")) {
        content.remove(face);
    }

    const QPixmap picture = PictureFile::load(content.path(face), ratio);
    if (expectedRatio == 0) {
        QVERIFY(picture.isNull());
        return;
    }
    QCOMPARE(picture.devicePixelRatio(), expectedRatio);
    // Whichever file it came from, the picture keeps its size in device-independent pixels.
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(157, 225));
    const QImage shown = picture.toImage();
    // The pixels must equal whichever file the ratio says was used: the twin at 2, the picture at
    // 1.
    const QImage expected(content.path(expectedRatio == 2 ? faceTwin : face));
    // GIF files may decode to another image format, so both sides are compared as RGB32.
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    if (situation.startsWith(QLatin1String("replaced")))
        QCOMPARE(shown.pixelColor(80, 110), own);
}

void TestPictureFile::compiledInPicturesHaveTwins()
{
    const QPixmap button = PictureFile::load(QStringLiteral(":/buttons/knopf-gross.png"), 2);
    QCOMPARE(button.devicePixelRatio(), 2.0);
    // At ratio 2 the compiled-in button's twin still shows at its 169x25 device-independent size.
    QCOMPARE(button.deviceIndependentSize(), QSizeF(169, 25));
    QCOMPARE(PictureFile::load(QStringLiteral(":/buttons/knopf-gross.png"), 1).devicePixelRatio(), 1.0);
}

QTEST_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
