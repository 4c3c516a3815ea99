/*
 * Checks that FontsAhead lists the fonts a zoomed document is really drawn with, and that it asks
 * for its fonts only once. The first test draws a document with three character formats onto a
 * paint device whose engine records a key for each drawn text item's font, then requires every
 * recorded key among the keys of FontsAhead::ofDocument for the same zoom. The second test calls
 * prepare twice with a counting callback and checks that the callback has not run after one round
 * of events and runs exactly once in the end.
 */
#include "core/textzoom.h"
#include "host/fontsahead.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

// Fonts loaded ahead of a zoom step are the very fonts the step draws, so that it finds them ready.
class TestFontsAhead : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aDocumentsFontsAreThoseItsTextIsDrawnWith_data();
    void aDocumentsFontsAreThoseItsTextIsDrawnWith();
    void asksForTheFontsOnceAfterAPause();
};

namespace {

// What tells one loaded font from another: family, pixel size and style.
QString keyOf(const QRawFont& font)
{
    // Fonts are compared through QRawFont, the font actually resolved, so two QFonts that resolve
    // alike give one key, and the pixel size tells zoom levels apart.
    return QStringLiteral("%1 %2px w%3 s%4")
        .arg(font.familyName())
        .arg(font.pixelSize())
        .arg(font.weight())
        .arg(int(font.style()));
}

// A paint device that keeps the fonts of the text drawn on it.
class FontsDrawn : public QPaintDevice {
public:
    // Every drawing call but text is a no-op, so nothing is rasterised; only the fonts of text
    // items are kept.
    class Engine : public QPaintEngine {
    public:
        QSet<QString> keys;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { keys.insert(keyOf(QRawFont::fromFont(item.font()))); }
        Type type() const override { return User; }
    };
    // Mutable because paintEngine is const yet must hand out a non-const engine.
    mutable Engine engine;
    QPaintEngine* paintEngine() const override { return &engine; }

protected:
    // A fixed 96 dpi and a ratio of 1 make point sizes turn into the same pixel sizes on every
    // machine.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }
};

} // namespace

void TestFontsAhead::aDocumentsFontsAreThoseItsTextIsDrawnWith_data()
{
    QTest::addColumn<double>("zoom");
    // One zoom below, one at and one above the own size.
    for (const double zoom : {0.7, 1.0, 1.6})
        QTest::addRow("%.1f", zoom) << zoom;
}

void TestFontsAhead::aDocumentsFontsAreThoseItsTextIsDrawnWith()
{
    QFETCH(double, zoom);
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 12));
    QTextCursor c(&document);
    QTextCharFormat heading;
    heading.setFontPointSize(16);
    heading.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Der Reiter"), heading);
    c.insertBlock();
    QTextCharFormat italic;
    italic.setFontItalic(true);
    c.insertText(QStringLiteral("Eine Nachricht kommt. "), italic);
    QTextCharFormat sans;
    sans.setFontFamilies({QStringLiteral("Liberation Sans")});
    sans.setFontPointSize(9.5);
    c.insertText(QStringLiteral("Schnell und bald."), sans);
    // The zoom is applied before the width is set, so the layout and the drawing both use the
    // zoomed fonts.
    TextZoom::apply(document, zoom);
    document.setTextWidth(400);

    QSet<QString> drawn;
    {
        FontsDrawn device;
        QPainter painter(&device);
        document.drawContents(&painter);
        drawn = device.engine.keys;
    }
    QSet<QString> ahead;
    for (const QFont& font : FontsAhead::ofDocument(document, zoom))
        ahead.insert(keyOf(QRawFont::fromFont(font)));
    // A bold 16 pt heading, italic text in the default serif and 9.5 pt sans: three distinct
    // fonts.
    QCOMPARE(drawn.size(), 3);
    // Only inclusion is required: ahead may list more fonts than this text happens to draw.
    QVERIFY2(ahead.contains(drawn), qPrintable(QStringList(drawn.cbegin(), drawn.cend()).join(QStringLiteral(", "))
                                               + QStringLiteral(" drawn, ahead: ")
                                               + QStringList(ahead.cbegin(), ahead.cend()).join(QStringLiteral(", "))));
}

void TestFontsAhead::asksForTheFontsOnceAfterAPause()
{
    FontsAhead ahead;
    QList<QFont> fonts;
    // Thirty-two fonts, sizes 8 to 39.
    for (int size = 8; size < 40; ++size)
        fonts.append(QFont(QStringLiteral("Liberation Sans"), size));
    int asked = 0;
    const auto ask = [&] {
        ++asked;
        return fonts;
    };
    ahead.prepare(ask);
    // prepare only schedules the work, so nothing is done yet.
    QVERIFY(!ahead.isDone());
    QCoreApplication::processEvents();
    QCOMPARE(asked, 0); // not while the program is busy
    // Prepared again meanwhile (a window resized step by step), the fonts are asked for once.
    ahead.prepare(ask);
    // QTRY_VERIFY keeps processing events until the deferred request has run.
    QTRY_VERIFY(ahead.isDone());
    QCOMPARE(asked, 1);
}

QTEST_MAIN(TestFontsAhead)
#include "tst_fontsahead.moc"
