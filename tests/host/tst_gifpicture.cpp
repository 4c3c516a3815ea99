/*
 * Checks GifPicture::read against the toolkit's QImageReader. GIFs written through giflib with
 * global or local colours, interlacing, a transparent colour, a single row or two pictures must
 * decode to one byte per pixel and, once converted to the reader's format, equal the reader's
 * first picture; shipped card pictures must also match in device pixel ratio. A first picture that
 * leaves a border of the canvas, a truncated file, a file of other bytes and a missing file must
 * make read return false without touching the image it was given.
 */
#include "host/gifpicture.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <gif_lib.h>

#include <vector>

namespace {

// The rectangle one picture covers on the canvas.
struct Frame {
    int left = 0, top = 0, width = 0, height = 0;
};

struct Gif {
    // Odd default sizes, so no row or column length is a power of two.
    int width = 37;
    int height = 23;
    bool localColours = false;
    bool interlaced = false;
    int transparent = -1;
    bool partial = false; // the first picture leaves a border of the canvas
    bool twoPictures = false;
};

// Writes a GIF of 16 colours with every colour in use, through giflib's writer.
bool writeGif(const QString& path, const Gif& g)
{
    int error = 0;
    // false lets an existing file be overwritten; on failure giflib reports through error and
    // returns null.
    GifFileType* out = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!out)
        return false;
    ColorMapObject* map = GifMakeMapObject(16, nullptr);
    for (int i = 0; i < 16; ++i)
        map->Colors[i] = {GifByteType(i * 37 % 256), GifByteType(i * 91 % 256), GifByteType(255 - i * 13)};
    // 4 bits of colour resolution for 16 colours and background index 0; the screen gets the map
    // only when the pictures carry none of their own.
    bool ok = EGifPutScreenDesc(out, g.width, g.height, 4, 0, g.localColours ? nullptr : map) == GIF_OK;
    for (int picture = 0; ok && picture < (g.twoPictures ? 2 : 1); ++picture) {
        if (g.transparent >= 0) {
            // No disposal, no user input, no delay, and the given index as the transparent colour.
            GraphicsControlBlock control{0, false, 0, g.transparent};
            GifByteType extension[4];
            EGifGCBToExtension(&control, extension);
            ok = EGifPutExtension(out, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
        }
        // A partial picture leaves a one-pixel border: at 37 x 23 it covers 35 x 21 from (1, 1).
        const Frame f = g.partial ? Frame{1, 1, g.width - 2, g.height - 2} : Frame{0, 0, g.width, g.height};
        ok = ok && EGifPutImageDesc(out, f.left, f.top, f.width, f.height, g.interlaced,
                                    g.localColours ? map : nullptr) == GIF_OK;
        // Rows go in in the order they are stored: interlaced in four passes.
        std::vector<int> rows;
        // Interlaced rows are stored in four passes; at height 29 that is 0, 8, 16, 24, then 4,
        // 12, 20, 28, then 2, 6, …, 26, then every odd row, so each row is written once.
        for (const auto& [first, step] : g.interlaced ? std::vector<std::pair<int, int>>{{0, 8}, {4, 8}, {2, 4}, {1, 2}}
                                                      : std::vector<std::pair<int, int>>{{0, 1}})
            for (int y = first; y < f.height; y += step)
                rows.push_back(y);
        std::vector<GifPixelType> line(std::size_t(f.width));
        for (const int y : rows) {
            for (int x = 0; x < f.width; ++x)
                line[std::size_t(x)] = GifPixelType((x * 3 + y * 5 + picture) % 16);
            // Once a write fails, ok stays false and no further lines are written.
            ok = ok && EGifPutLine(out, line.data(), f.width) == GIF_OK;
        }
    }
    GifFreeMapObject(map);
    // The file is closed even after a failed write, so giflib's handle is released; only both
    // succeeding counts.
    return EGifCloseFile(out, &error) == GIF_OK && ok;
}

QImage toolkitReads(const QString& path) { return QImageReader(path).read(); }

} // namespace

// Needed so Gif can be a column of the data-driven test.
Q_DECLARE_METATYPE(Gif)

class TestGifPicture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodesAsTheToolkitDoes_data();
    void decodesAsTheToolkitDoes();
    void shippedCardsAsTheToolkitDecodesThem();
    void leavesTheRestToTheToolkit();
};

void TestGifPicture::decodesAsTheToolkitDoes_data()
{
    QTest::addColumn<Gif>("gif");
    QTest::newRow("global colours") << Gif{};
    QTest::newRow("local colours") << Gif{.localColours = true};
    QTest::newRow("interlaced") << Gif{.width = 19, .height = 29, .interlaced = true};
    QTest::newRow("a transparent colour") << Gif{.transparent = 3};
    QTest::newRow("one row") << Gif{.width = 5, .height = 1};
    // The reader returns the first picture, so only the first is compared.
    QTest::newRow("two pictures: the first") << Gif{.twoPictures = true};
}

// A byte a pixel, and once converted to the toolkit's format the same pixels, byte for byte.
void TestGifPicture::decodesAsTheToolkitDoes()
{
    QFETCH(Gif, gif);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bild.gif"));
    QVERIFY(writeGif(path, gif));
    QImage decoded;
    QVERIFY(GifPicture::read(path, &decoded));
    QCOMPARE(decoded.format(), QImage::Format_Indexed8);
    const QImage expected = toolkitReads(path);
    QCOMPARE(decoded.convertToFormat(expected.format()), expected);
}

void TestGifPicture::shippedCardsAsTheToolkitDecodesThem()
{
    const QString content = QStringLiteral(QUINTARA_SOURCE_DIR "/content/");
    // The @2x file checks that the device pixel ratio the reader takes from the name is kept too.
    for (const char* file : {"karten/1-reiter.gif", "karten/36-kreuz@2x.gif", "kartens/rueckseite.gif",
                             "kartensx/24-herz.gif"}) {
        const QString path = content + QLatin1String(file);
        QVERIFY2(QFile::exists(path), file);
        QImage decoded;
        QVERIFY2(GifPicture::read(path, &decoded), file);
        const QImage expected = toolkitReads(path);
        QCOMPARE(decoded.convertToFormat(expected.format()), expected);
        QCOMPARE(decoded.devicePixelRatio(), expected.devicePixelRatio());
    }
}

void TestGifPicture::leavesTheRestToTheToolkit()
{
    QTemporaryDir dir;
    const QString partial = dir.filePath(QStringLiteral("rand.gif"));
    QVERIFY(writeGif(partial, Gif{.partial = true}));
    const QString whole = dir.filePath(QStringLiteral("ganz.gif"));
    QVERIFY(writeGif(whole, Gif{}));
    QFile source(whole);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const QString cut = dir.filePath(QStringLiteral("halb.gif"));
    const QString notGif = dir.filePath(QStringLiteral("kein.gif"));
    // The truncated copy keeps the first half of a whole GIF's bytes.
    for (const auto& [path, content] : {std::pair{cut, bytes.left(bytes.size() / 2)}, std::pair{notGif, QByteArray("\x89PNG\r\n\x1a\n")}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // fehlt.gif is never written, so this case is a missing file.
    for (const QString& path : {partial, cut, notGif, dir.filePath(QStringLiteral("fehlt.gif"))}) {
        // A green sentinel: unchanged after the call, it shows a failed read leaves the image
        // alone.
        QImage image(3, 3, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY2(!GifPicture::read(path, &image), qPrintable(path));
        QCOMPARE(image.pixel(1, 1), QColor(Qt::green).rgb());
    }
}

QTEST_GUILESS_MAIN(TestGifPicture)
#include "tst_gifpicture.moc"
