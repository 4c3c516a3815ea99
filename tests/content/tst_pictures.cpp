/*
 * Checks the shipped pictures with Qt Test's data-driven rows: each _data slot adds one row per
 * file, and the matching slot fetches that row and checks it. Card faces come in three sets of
 * CardCatalogue::cardCount pictures each, taken with the card back and four backgrounds from the
 * shipped content root through ContentStore. The remaining files are found under the source tree's
 * resources folder in the size test, and as compiled-in ":/" resources in the twin test.
 * decodesAtItsSize decodes each file and compares its size either exactly or as a lower bound.
 * hasATwinThatIsUsed asks PictureFile whether a file's double-resolution twin matches, then loads
 * at ratio 2 and compares the logical size with the file's own pixel size.
 */
#include "core/cardcatalogue.h"
#include "core/contentstore.h"
#include "host/picturefile.h"
#include "testsupport/fixtures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTest>

// How a picture's size is checked: exactly, or covering at least a window.
enum class Fit { Exact, AtLeast };
// Registers Fit as a meta type so a data column can hold it and QFETCH can read it back.
Q_DECLARE_METATYPE(Fit)

// Every shipped picture exists, decodes and has the size the windows are laid out for.
class TestPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodesAtItsSize_data();
    void decodesAtItsSize();
    // Each picture of a window's look has its double-resolution twin, and the twin is taken.
    void hasATwinThatIsUsed_data();
    void hasATwinThatIsUsed();
};

namespace {

// QUINTARA_SOURCE_DIR must expand to a string literal, because it is joined to the next literal at
// compile time.
QString resource(const char* relativePath)
{
    return QStringLiteral(QUINTARA_SOURCE_DIR "/resources/") + QLatin1String(relativePath);
}

} // namespace

void TestPictures::decodesAtItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Fit>("fit");
    const ContentStore shipped(shippedContentRoot());
    auto row = [](const QString& path, QSize size, Fit fit = Fit::Exact) {
        // Each row is named by the last two parts of its path. For example,
        // "\karten\12-voegel.gif" under the content root gives "karten/12-voegel.gif", so the
        // three card sets, which use different folders, get distinct row names.
        QTest::newRow(qPrintable(path.section(QLatin1Char('/'), -2))) << path << size << fit;
    };

    // One size per card set. Every card of a set must match its set's size exactly, since Fit
    // defaults to Exact.
    const struct {
        ImageSet set;
        QSize size;
    } families[] = {{ImageSet::Large, {250, 379}}, {ImageSet::Medium, {157, 225}}, {ImageSet::Small, {100, 151}}};
    for (const auto& family : families)
        for (int n = 1; n <= CardCatalogue::cardCount; ++n)
            row(shipped.contentPath(ContentStore::cardPicturePath(family.set, n)), family.size);
    // The card back is checked once, at its own size, outside the three sets.
    row(shipped.contentPath(ContentStore::cardBackPath()), {75, 113});

    // backgrounds are drawn from the top-left corner: each covers at least its window
    const struct {
        const char* file;
        QSize window;
    } backgrounds[] = {{"holz-intro.jpg", {759, 717}},
                       {"holz-3karten.jpg", {1496, 845}},
                       {"holz-kleineskreuz.jpg", {1479, 791}},
                       {"holz-tafel.jpg", {1912, 851}}};
    // These paths are relative to the shipped content root, with backslashes. They only need to
    // cover their window, because they are drawn from the top-left corner.
    for (const auto& b : backgrounds)
        row(shipped.contentPath(QStringLiteral("\\grafik\\") + QLatin1String(b.file)), b.window, Fit::AtLeast);

    // Paths relative to the source tree's resources folder. Backgrounds here may be larger than
    // their window, except the one that must match exactly.
    const struct {
        const char* file;
        QSize size;
        Fit fit;
    } resources[] = {
        {"backgrounds/intro.jpg", {759, 717}, Fit::AtLeast},
        {"backgrounds/einzelkarte.jpg", {854, 764}, Fit::AtLeast},
        {"backgrounds/kombi.jpg", {854, 764}, Fit::AtLeast},
        {"backgrounds/tageskarte.jpg", {1920, 1179}, Fit::Exact},
        {"pictures/bildrahmen.png", {250, 379}, Fit::Exact},
        {"icons/quintara.svg", {256, 256}, Fit::Exact},
        {"icons/quintara.png", {64, 64}, Fit::Exact},
        {"icons/intro.png", {64, 64}, Fit::Exact},
        {"icons/einzelkarte.png", {64, 64}, Fit::Exact},
        {"icons/kombi.png", {64, 64}, Fit::Exact},
        {"icons/kartenlegen.png", {64, 64}, Fit::Exact},
        {"icons/kleineskreuz.png", {64, 64}, Fit::Exact},
        {"icons/tafel.png", {64, 64}, Fit::Exact},
        {"icons/tageskarte.png", {64, 64}, Fit::Exact},
        {"buttons/knopf-gross.png", {169, 25}, Fit::Exact},
        {"buttons/knopf-klein.png", {105, 25}, Fit::Exact},
        {"cursors/hand.png", {32, 32}, Fit::Exact},
        {"cursors/lilie.png", {32, 32}, Fit::Exact},
    };
    for (const auto& r : resources)
        row(resource(r.file), r.size, r.fit);
}

void TestPictures::decodesAtItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(Fit, fit);
    // Existence is checked first, so a missing file reports its path rather than a reader error.
    QVERIFY2(QFileInfo::exists(path), qPrintable(path + QStringLiteral(" is missing")));
    QImageReader reader(path);
    const QImage image = reader.read();
    // A null image means decoding failed, and the reader's errorString gives the cause.
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
    if (fit == Fit::Exact)
        QCOMPARE(image.size(), size);
    else
        QVERIFY2(image.width() >= size.width() && image.height() >= size.height(),
                 qPrintable(QStringLiteral("%1 × %2 is smaller than the window").arg(image.width()).arg(image.height())));
}

void TestPictures::hasATwinThatIsUsed_data()
{
    QTest::addColumn<QString>("path");
    const ContentStore shipped(shippedContentRoot());
    auto row = [](const QString& path) { QTest::newRow(qPrintable(path.section(QLatin1Char('/'), -2))) << path; };
    // The same shipped files as in the size test. The later list leaves out the svg icon and both
    // cursors, so those have no twin checked.
    for (const ImageSet set : {ImageSet::Large, ImageSet::Medium, ImageSet::Small})
        for (int n = 1; n <= CardCatalogue::cardCount; ++n)
            row(shipped.contentPath(ContentStore::cardPicturePath(set, n)));
    row(shipped.contentPath(ContentStore::cardBackPath()));
    for (const char* file : {"holz-intro.jpg", "holz-3karten.jpg", "holz-kleineskreuz.jpg", "holz-tafel.jpg"})
        row(shipped.contentPath(QStringLiteral("\\grafik\\") + QLatin1String(file)));
    // compiled into the program
    for (const char* file :
         {"backgrounds/intro.jpg", "backgrounds/einzelkarte.jpg", "backgrounds/kombi.jpg", "backgrounds/tageskarte.jpg",
          "pictures/bildrahmen.png", "icons/quintara.png", "icons/intro.png", "icons/einzelkarte.png", "icons/kombi.png",
          "icons/kartenlegen.png", "icons/kleineskreuz.png", "icons/tafel.png", "icons/tageskarte.png",
          "buttons/knopf-gross.png", "buttons/knopf-klein.png"})
        row(QStringLiteral(":/") + QLatin1String(file));
}

void TestPictures::hasATwinThatIsUsed()
{
    QFETCH(QString, path);
    // twinMatches must hold before the load is checked. Otherwise a stale or missing twin would
    // only show up as a wrong size below.
    QVERIFY2(PictureFile::twinMatches(path),
             qPrintable(path + QStringLiteral(": no twin, or not the one made with it (run tools/artwork/generate.sh)")));
    // Loaded at ratio 2, the pixmap must report ratio 2 and a logical size equal to the file's
    // pixel size. A 250×379 card face must therefore come from a 500×758 twin.
    const QPixmap picture = PictureFile::load(path, 2);
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.deviceIndependentSize().toSize(), QImageReader(path).size());
}

// QTEST_MAIN rather than the GUI-less form, because QPixmap needs a GUI application object.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
