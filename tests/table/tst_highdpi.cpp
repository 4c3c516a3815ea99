/*
 * Checks the main window at a device pixel ratio of 2 against the shipped content. The App fixture
 * builds MDIForm1 with fake dialogs at zoom 1.0 and a fixed size. Each test opens a window through
 * it and compares grabbed pixels with the @2x files read straight from disk. rgb and nearlyEqual
 * bring images to one format and allow small colour differences before they are compared.
 */
#include "host/backgroundpicture.h"
#include "host/picturebox.h"
#include "shell/form_einzelkarte.h"
#include "shell/mdiform1.h"
#include "table/form_kartenlegen.h"
#include "table/tilewidget.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTest>

// The windows at a device pixel ratio of 2 (this test runs with QT_SCALE_FACTOR=2): pictures come
// from their double-resolution twins, a user's own picture still wins, and every layout keeps its
// size in device-independent pixels.
class TestHighDpi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void turnedCardIsDrawnFromItsTwin_data();
    void turnedCardIsDrawnFromItsTwin();
    void backgroundsAndCardViewKeepTheirLayout();
};

namespace {

// The face of card 12 as a content path; its twin carries @2x before the extension.
const QString face = QStringLiteral("\\kartens\\12-voegel.gif");
const QColor own(20, 120, 200);

struct App {
    explicit App(ContentStore content) : window(std::move(content), std::make_unique<FakeDialogs>())
    {
        // The windows at their design size; the zoom has its own test.
        window.setZoomChoice(ZoomChoice(1.0));
        window.resize(1600, 1000);
        window.show();
    }
    MDIForm1 window;
};

// Converting both sides to RGB32 lets a grab and a decoded file compare equal whatever their
// stored format or alpha.
QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Decoding a part of a JPEG may round a colour differently at the part's edges.
bool nearlyEqual(const QImage& a, const QImage& b)
{
    // Images of different sizes never match.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Each colour channel may differ by at most 8 out of 255.
            if (qAbs(qRed(p) - qRed(q)) > 8 || qAbs(qGreen(p) - qGreen(q)) > 8 ||
                qAbs(qBlue(p) - qBlue(q)) > 8)
                return false;
        }
    return true;
}

} // namespace

void TestHighDpi::initTestCase()
{
    // Every expected size below assumes doubled pixels, so without this check the other tests
    // would fail for an unrelated reason.
    QVERIFY2(qApp->devicePixelRatio() == 2.0, "run with QT_SCALE_FACTOR=2, as ctest does");
}

void TestHighDpi::turnedCardIsDrawnFromItsTwin_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("shipped content") << "shipped";
    QTest::newRow("own picture in the user's root") << "user root";
    QTest::newRow("own picture beside the shipped twin") << "replaced";
}

void TestHighDpi::turnedCardIsDrawnFromItsTwin()
{
    QFETCH(QString, situation);
    const ContentStore shipped(shippedContentRoot());
    ContentFixture user;
    ContentStore content = shipped;
    if (situation == QLatin1String("user root")) {
        // The own face is a plain colour at the 1x size, and the user root is layered over the
        // shipped root.
        user.writePicture(face, QSize(157, 225), own);
        content = ContentStore(shipped.root(), user.root());
    } else if (situation == QLatin1String("replaced")) {
        // The user folder gets the shipped back and the shipped twin, then an own face beside the
        // twin, and only the user store is used.
        for (const QString& rel : {ContentStore::cardBackPath(), QStringLiteral("\\kartens\\12-voegel@2x.gif")})
            QVERIFY(QFile::copy(shipped.contentPath(rel), user.path(rel)));
        user.writePicture(face, QSize(157, 225), own);
        content = user.store();
    }
    App app(content);
    app.window.openThreeCards();
    Form_kartenlegen* form = app.window.threeCardsForm();
    TileWidget* tile = form->tile(12);
    // 75 by 113 is the back, in device-independent pixels.
    QCOMPARE(tile->size(), QSize(75, 113));
    form->table().turnTile(12);
    QCOMPARE(tile->size(), QSize(157, 225));
    QCOMPARE(form->table().tile(12).width, 157 * 15.0);

    const QImage drawn = tile->grab().toImage();
    // The grab is in device pixels, 157 by 225 doubled.
    QCOMPARE(drawn.size(), QSize(314, 450));
    if (situation == QLatin1String("shipped")) {
        QCOMPARE(rgb(drawn), rgb(QImage(shipped.contentPath(QStringLiteral("\\kartens\\12-voegel@2x.gif")))));
    } else {
        // An own picture is drawn at ratio 1 and scaled up even when a twin lies beside it, and
        // both far corners show its colour.
        QCOMPARE(form->table().tile(12).picture.devicePixelRatio(), 1.0);
        QCOMPARE(drawn.pixelColor(0, 0), own);
        QCOMPARE(drawn.pixelColor(313, 449), own);
    }
}

void TestHighDpi::backgroundsAndCardViewKeepTheirLayout()
{
    const ContentStore shipped(shippedContentRoot());
    App app(shipped);
    app.window.openThreeCards();
    const BackgroundPicture& background = app.window.threeCardsForm()->backgroundPicture();
    // The background is taken from the twin at ratio 2, yet it reports the size of the 1x file.
    QCOMPARE(background.devicePixelRatio(), 2.0);
    QCOMPARE(background.size(),
             QImage(shipped.contentPath(QStringLiteral("\\grafik\\holz-3karten.jpg"))).size());
    // A part of it is decoded from the twin.
    PictureBudget budget;
    BackgroundPicture part(budget);
    QVERIFY(part.load(shipped.contentPath(QStringLiteral("\\grafik\\holz-3karten.jpg"))));
    QImage canvas(400, 200, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(2);
    QPainter painter(&canvas);
    // The canvas is 400 by 200 device pixels, or 200 by 100 logical. The translation brings the
    // painted rect to the origin, so it matches the twin at doubled coordinates, 600, 400.
    painter.translate(-300, -200);
    part.paint(painter, QRect(300, 200, 200, 100));
    painter.end();
    QVERIFY(nearlyEqual(canvas, QImage(shipped.contentPath(QStringLiteral("\\grafik\\holz-3karten@2x.jpg")))
                                    .copy(600, 400, 400, 200)));

    app.window.showCardNumber(33);
    PictureBox* box = app.window.cardViewForm()->picture();
    // The card view keeps 250 by 379 logical pixels while its pixmap carries ratio 2.
    QCOMPARE(box->size(), QSize(250, 379));
    QCOMPARE(box->pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(rgb(box->grab().toImage()),
             rgb(QImage(shipped.contentPath(QStringLiteral("\\karten\\33-schluessel@2x.gif")))));
}

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
