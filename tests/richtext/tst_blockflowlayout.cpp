/*
 * Checks BlockFlowLayout against the toolkit's own document layout by building the same text
 * twice, once in a bare QTextEdit and once after BlockFlowLayout::give, and comparing document
 * sizes, scroll ranges, grabbed viewports, whole pages drawn with a caret and selections, caret
 * rectangles, hit tests and block rectangles. Each build function fills a cursor with one kind of
 * formatting and becomes a data row; Pane owns one editor, and its settle must run before any
 * comparison so that both layouts are finished and the scroll bars match them. Further slots check
 * BlockHeights against plain sums, that a table leaves the document without this layout, that long
 * text is laid out in slices, and which RichTextView panes take the layout.
 */
#include "core/textzoom.h"
#include "richtext/blockflowlayout.h"
#include "richtext/blockheights.h"
#include "richtext/richtextview.h"
#include "richtext/writingdirection.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>

#include <functional>
#include <memory>

namespace {

using Build = std::function<void(QTextCursor&)>;

// A character format with one font family and a point size; every run gets an explicit one, so
// both panes start from identical formats rather than the widget's default font.
QTextCharFormat font(const QString& family, double points)
{
    QTextCharFormat f;
    f.setFontFamilies({family});
    f.setFontPointSize(points);
    return f;
}

// Numbered so that neighbouring paragraphs differ, and long enough to wrap over several lines in a
// 420-pixel pane.
QString sentence(int i)
{
    return QStringLiteral("Zeile %1: Diese Kombination bringt Glück, eine Begegnung und gute Nachricht, "
                          "wenn die Karten nahe beieinander liegen.")
        .arg(i);
}

// Sixty paragraphs in one font. A new block is inserted only before the second and later
// paragraphs, because the document already has its first block and the text would otherwise begin
// with an empty paragraph.
void plainParagraphs(QTextCursor& c)
{
    for (int i = 1; i <= 60; ++i) {
        if (i > 1)
            c.insertBlock();
        c.insertText(sentence(i), font(QStringLiteral("Arial"), 11));
    }
}

// The notebook's reading as the bench makes it: every fourth paragraph a bold heading, every
// seventh dark red, every tenth a bulleted item.
void notebook(QTextCursor& c, int paragraphs)
{
    QTextCharFormat plain = font(QStringLiteral("Arial"), 11);
    plain.setForeground(QColor(25, 25, 25));
    QTextCharFormat heading = plain;
    heading.setFontWeight(QFont::Bold);
    QTextCharFormat red = plain;
    red.setForeground(QColor(128, 0, 0));
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    // The heading test comes first, so a paragraph divisible by both 4 and 7 (28, 56) is bold and
    // not red; paragraph 20 is both a list item and bold. Each new block gets an empty block
    // format rather than a copy of the previous one.
    for (int i = 1; i <= paragraphs; ++i) {
        if (i > 1)
            c.insertBlock(QTextBlockFormat());
        if (i % 10 == 0)
            c.createList(bullets);
        c.insertText(sentence(i), i % 4 == 0 ? heading : i % 7 == 0 ? red : plain);
    }
}

void alignments(QTextCursor& c)
{
    // Four plain alignments and an absolute right one, which does not mirror for right-to-left
    // text. Each paragraph is labelled by the integer value of its alignment flags and made of
    // three sentences so that it wraps and justification has lines to stretch.
    const Qt::Alignment all[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify,
                                 Qt::AlignRight | Qt::AlignAbsolute};
    bool first = true;
    for (const Qt::Alignment a : all) {
        QTextBlockFormat f;
        f.setAlignment(a);
        // The first block already exists, so it only has its format set; later ones are inserted
        // with the format, and setting it again on the new block leaves it unchanged.
        if (!first)
            c.insertBlock(f);
        c.setBlockFormat(f);
        first = false;
        c.insertText(sentence(int(a)) + u' ' + sentence(2) + u' ' + sentence(3), font(QStringLiteral("Times New Roman"), 12));
    }
}

void indentsAndMargins(QTextCursor& c)
{
    // Margins in points; indent counts steps of the document's indent width. The rows include a
    // negative left margin, a negative first-line indent and fractional values, so both layouts
    // must round the same way.
    struct Margins { double left, right, top, bottom, textIndent; int indent; };
    const Margins all[] = {{0, 0, 0, 0, 0, 0},     {40, 0, 12, 3, 0, 0},   {0, 60, 0, 20, 25, 0},
                           {20, 20, 30, 0, -15, 1}, {0, 0, 5, 5, 0, 2},      {-10, 0, 0, 0, 40, 0},
                           {13.3, 7.7, 2.5, 6.1, 9.9, 3}};
    bool first = true;
    for (const Margins& m : all) {
        QTextBlockFormat f;
        f.setLeftMargin(m.left);
        f.setRightMargin(m.right);
        f.setTopMargin(m.top);
        f.setBottomMargin(m.bottom);
        f.setTextIndent(m.textIndent);
        f.setIndent(m.indent);
        if (first)
            c.setBlockFormat(f);
        else
            c.insertBlock(f);
        first = false;
        // The label is the truncated margin, so the last row with 13.3 and 7.7 gives sentences 13
        // and 7.
        c.insertText(sentence(int(m.left)) + u' ' + sentence(int(m.right)), font(QStringLiteral("Arial"), 10));
    }
}

void lists(QTextCursor& c)
{
    // Eight lists, each starting a new block at a nesting level that cycles 1, 2, 3, 1 through
    // level % 3 + 1; only level-2 lists get the "(" prefix and ")" suffix, the others a "."
    // suffix.
    const QTextListFormat::Style styles[] = {QTextListFormat::ListDecimal,    QTextListFormat::ListDisc,
                                             QTextListFormat::ListLowerAlpha, QTextListFormat::ListCircle,
                                             QTextListFormat::ListUpperRoman, QTextListFormat::ListSquare,
                                             QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerRoman};
    c.insertText(QStringLiteral("Listen"), font(QStringLiteral("Arial"), 14));
    int level = 1;
    for (const auto style : styles) {
        QTextListFormat f;
        f.setStyle(style);
        f.setIndent(level);
        f.setNumberPrefix(level == 2 ? QStringLiteral("(") : QString());
        f.setNumberSuffix(level == 2 ? QStringLiteral(")") : QStringLiteral("."));
        c.insertBlock();
        // createList makes the new block the list's first item; the second and third items are
        // fresh blocks added to the same list.
        QTextList* list = c.createList(f);
        for (int i = 0; i < 3; ++i) {
            if (i > 0) {
                c.insertBlock();
                list->add(c.block());
            }
            // Item i is set at 9 + 3 * i points (9, 12, 15), the middle one in Times New Roman and
            // the last one blue; the first item carries a second sentence so that it wraps.
            QTextCharFormat cf = font(i == 1 ? QStringLiteral("Times New Roman") : QStringLiteral("Arial"), 9 + 3 * i);
            if (i == 2)
                cf.setForeground(QColor(0, 90, 160));
            c.insertText(sentence(i) + (i == 0 ? sentence(9) : QString()), cf);
        }
        level = level % 3 + 1;
    }
}

// Superscript, subscript, a 26-point italic run, a highlighted background and small bold
// underlined text share each line, so line heights and baselines come from mixed runs; a final
// paragraph has a block background.
void mixedCharacters(QTextCursor& c)
{
    QTextCharFormat up = font(QStringLiteral("Arial"), 11);
    up.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    QTextCharFormat down = up;
    down.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    QTextCharFormat big = font(QStringLiteral("Times New Roman"), 26);
    big.setFontItalic(true);
    QTextCharFormat marked = font(QStringLiteral("Courier New"), 10);
    marked.setBackground(QColor(255, 230, 120));
    QTextCharFormat underlined = font(QStringLiteral("Arial"), 8);
    underlined.setFontUnderline(true);
    underlined.setFontWeight(QFont::Bold);
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            c.insertBlock();
        c.insertText(QStringLiteral("Karte %1").arg(i), font(QStringLiteral("Arial"), 11));
        c.insertText(QStringLiteral("2"), up);
        c.insertText(QStringLiteral(" und H"), big);
        c.insertText(QStringLiteral("2"), down);
        c.insertText(QStringLiteral(" Hintergrund gelb "), marked);
        c.insertText(sentence(i), underlined);
    }
    QTextBlockFormat shaded;
    shaded.setBackground(QColor(220, 235, 255));
    c.insertBlock(shaded);
    c.insertText(sentence(7), font(QStringLiteral("Arial"), 11));
}

void lineHeights(QTextCursor& c)
{
    // Pairs of line-height type and value: 150 % and 80 % proportional, 30 fixed, 28 minimum and a
    // line distance of 6, each applied to one paragraph through setLineHeight(value, type).
    const std::pair<int, double> heights[] = {{QTextBlockFormat::ProportionalHeight, 150},
                                              {QTextBlockFormat::ProportionalHeight, 80},
                                              {QTextBlockFormat::FixedHeight, 30},
                                              {QTextBlockFormat::MinimumHeight, 28},
                                              {QTextBlockFormat::LineDistanceHeight, 6}};
    bool first = true;
    for (const auto& [type, value] : heights) {
        QTextBlockFormat f;
        f.setLineHeight(value, type);
        if (first)
            c.setBlockFormat(f);
        else
            c.insertBlock(f);
        first = false;
        // Labelled by the type's integer value and the truncated height value.
        c.insertText(sentence(type) + u' ' + sentence(int(value)), font(QStringLiteral("Arial"), 11));
    }
}

// A Latin paragraph, a Hebrew one long enough to wrap, a numbered list item in Hebrew and a Latin
// paragraph after it, so that direction changes from one block to the next.
void rightToLeft(QTextCursor& c)
{
    c.insertText(sentence(1), font(QStringLiteral("Arial"), 11));
    c.insertBlock();
    c.insertText(QStringLiteral("שלום עולם, זהו משפט בעברית שנכתב מימין לשמאל ועובר לשורה הבאה כשהוא ארוך מספיק. "
                                "ועוד משפט אחד."),
                 font(QStringLiteral("Arial"), 12));
    QTextListFormat f;
    f.setStyle(QTextListFormat::ListDecimal);
    c.insertBlock();
    c.createList(f);
    c.insertText(QStringLiteral("פריט ראשון ברשימה"), font(QStringLiteral("Arial"), 11));
    c.insertBlock();
    c.insertText(sentence(3), font(QStringLiteral("Arial"), 11));
}

void longWords(QTextCursor& c)
{
    // A 120-letter word wider than the 200-pixel pane, which has to be broken inside the word,
    // then a line with a 90-letter word and two tab characters.
    c.insertText(QString(120, u'W'), font(QStringLiteral("Arial"), 11));
    c.insertBlock();
    c.insertText(QStringLiteral("kurz ") + QString(90, u'm') + QStringLiteral(" und\tTabulator\twieder"),
                 font(QStringLiteral("Arial"), 11));
}

// A pane's editor with the text build puts in, laid out by the toolkit or by the layout here.
struct Pane {
    QTextEdit edit;
    Pane(const Build& build, bool ours, QSize size)
    {
        // Both panes get the same frame and focus settings; only the layout given to the document
        // differs.
        edit.setFrameShape(QFrame::NoFrame);
        edit.setTabChangesFocus(true);
        // The layout is installed before any text goes in, so the build is laid out by it from the
        // first character.
        if (ours)
            BlockFlowLayout::give(*edit.document());
        QTextCursor c(edit.document());
        build(c);
        // The caret goes to the start so that both panes show the top of the text.
        edit.moveCursor(QTextCursor::Start);
        edit.resize(size);
        edit.show();
    }
    QTextDocument& document() { return *edit.document(); }
    // Waits until the text is laid out to its end and the scroll bars know its height.
    void settle()
    {
        // Only BlockFlowLayout has isComplete, so only our pane waits for it (up to a minute).
        // Both then wait until the scroll maximum equals the document height less the viewport
        // height, never below 0: a document 1000 high in a 300-high viewport gives 700.
        QAbstractTextDocumentLayout* layout = document().documentLayout();
        if (auto* own = qobject_cast<BlockFlowLayout*>(layout))
            QTRY_VERIFY_WITH_TIMEOUT(own->isComplete(), 60000);
        const int height = qRound(layout->documentSize().height());
        QTRY_COMPARE(edit.verticalScrollBar()->maximum(), std::max(0, height - edit.viewport()->height()));
    }
    // The viewport as it shows at that scroll position, without the blinking caret (a disabled
    // editor shows none).
    QImage shot(int scroll)
    {
        // Disabling and re-enabling bracket the grab, so the picture is taken at the given scroll
        // value without a caret.
        edit.setEnabled(false);
        edit.verticalScrollBar()->setValue(scroll);
        const QImage image = edit.viewport()->grab().toImage();
        edit.setEnabled(true);
        return image;
    }
    // The whole document drawn with the caret and the selections the context gives.
    QImage drawn(const QAbstractTextDocumentLayout::PaintContext& context, QSize size)
    {
        // Filled white first so that both layouts draw on the same background; the page is drawn
        // from the document's origin, independent of any scrolling in the editor.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        document().documentLayout()->draw(&p, context);
        return image;
    }
};

// Where two pictures differ: how many pixels, and the first of them.
QString difference(const QImage& a, const QImage& b)
{
    // Pictures of different sizes are reported by their sizes alone. Otherwise every differing
    // pixel is counted and the first one in row order is kept; the empty string means the pictures
    // are equal.
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = QPoint(x, y);
    return count == 0 ? QString() : QStringLiteral("%1 pixels, the first at %2,%3").arg(count).arg(first.x()).arg(first.y());
}

// Both ends are clamped to characterCount() - 1, the last position a cursor can take, so a range
// past the end of a short or empty document still selects what is there; in an empty document both
// ends become 0.
QTextCursor selection(QTextDocument& d, int from, int to)
{
    QTextCursor c(&d);
    c.setPosition(std::min(from, d.characterCount() - 1));
    c.setPosition(std::min(to, d.characterCount() - 1), QTextCursor::KeepAnchor);
    return c;
}

} // namespace

// Each comparing slot builds "theirs" with the toolkit's layout and "ours" with BlockFlowLayout
// from the same build and the same size.
class TestBlockFlowLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void heightsAgreeWithSums();
    void showsWhatTheToolkitShows_data();
    void showsWhatTheToolkitShows();
    void handsTablesToTheToolkit();
    void laysOutALongTextInSlices_data();
    void laysOutALongTextInSlices();
    void formattedPanesUseIt();

private:
    // Both panes alike: pictures at three scroll positions, the whole text drawn with a caret and
    // selections, caret rectangles and the answers of hit tests over the page.
    void compare(Pane& theirs, Pane& ours, const QString& step);
};

void TestBlockFlowLayout::heightsAgreeWithSums()
{
    // A plain vector of heights serves as the model; every round applies one random change to both
    // and then checks all prefix sums and lookups. The fixed seed 25 makes every run draw the same
    // 300 rounds.
    BlockHeights heights;
    std::vector<std::int64_t> plain;
    QRandomGenerator random(25);
    for (int round = 0; round < 300; ++round) {
        const int count = int(plain.size());
        const int action = random.bounded(3);
        if (action == 0 || count == 0) {
            // While the model is empty, or one round in three, a range is replaced: first lies in
            // 0..count and removed is capped so that first + removed stays within count, at most
            // 4; with count 5 and first 3, removed is 0 to 2. Up to 4 new blocks of height 0 go
            // in.
            const int first = count == 0 ? 0 : random.bounded(count + 1);
            const int removed = count == 0 ? 0 : random.bounded(std::min(4, count - first) + 1);
            const int added = random.bounded(5);
            heights.replace(first, removed, added);
            plain.erase(plain.begin() + first, plain.begin() + first + removed);
            plain.insert(plain.begin() + first, std::size_t(added), 0);
        } else {
            const int index = random.bounded(count);
            // One value in three is 0, so blocks without height sit among the others; the rest lie
            // in 1..4999.
            const std::int64_t value = random.bounded(3) == 0 ? 0 : random.bounded(1, 5000);
            heights.set(index, value);
            plain[std::size_t(index)] = value;
        }
        QCOMPARE(heights.count(), int(plain.size()));
        std::int64_t sum = 0;
        // top(i) must equal the sum of all heights before i, for i up to count. at(y) must give
        // the block holding y at its first and last pixel; blocks of height 0 hold no pixel and
        // are skipped. Past the total at gives count, and below 0 it gives 0.
        for (int i = 0; i <= heights.count(); ++i) {
            QCOMPARE(heights.top(i), sum);
            if (i < heights.count()) {
                if (plain[std::size_t(i)] > 0) {
                    QCOMPARE(heights.at(sum), i);
                    QCOMPARE(heights.at(sum + plain[std::size_t(i)] - 1), i);
                }
                sum += plain[std::size_t(i)];
            }
        }
        QCOMPARE(heights.at(sum), heights.count());
        QCOMPARE(heights.at(-1), 0);
    }
}

void TestBlockFlowLayout::showsWhatTheToolkitShows_data()
{
    // Each row pairs a build with a pane size. The narrow sizes force more wrapping; zoom and the
    // direction settling are applied after the text is built; the document margin and indent width
    // are set before the lists so that every list is indented by them.
    QTest::addColumn<Build>("build");
    QTest::addColumn<QSize>("size");
    const QSize pane(420, 300);
    QTest::newRow("plain paragraphs") << Build(plainParagraphs) << pane;
    QTest::newRow("notebook") << Build([](QTextCursor& c) { notebook(c, 120); }) << pane;
    QTest::newRow("notebook, narrow") << Build([](QTextCursor& c) { notebook(c, 40); }) << QSize(150, 260);
    QTest::newRow("alignments") << Build(alignments) << pane;
    QTest::newRow("indents and margins") << Build(indentsAndMargins) << pane;
    QTest::newRow("lists") << Build(lists) << pane;
    QTest::newRow("mixed characters") << Build(mixedCharacters) << pane;
    QTest::newRow("line heights") << Build(lineHeights) << pane;
    QTest::newRow("right to left") << Build(rightToLeft) << pane;
    QTest::newRow("long words") << Build(longWords) << QSize(200, 200);
    QTest::newRow("empty") << Build([](QTextCursor&) {}) << pane;
    QTest::newRow("zoomed lists") << Build([](QTextCursor& c) {
        lists(c);
        TextZoom::apply(*c.document(), 1.37);
    }) << pane;
    QTest::newRow("zoomed margins") << Build([](QTextCursor& c) {
        indentsAndMargins(c);
        TextZoom::apply(*c.document(), 0.8);
    }) << pane;
    QTest::newRow("left to right throughout") << Build([](QTextCursor& c) {
        notebook(c, 50);
        WritingDirection::settle(*c.document());
    }) << pane;
    QTest::newRow("document margin") << Build([](QTextCursor& c) {
        c.document()->setDocumentMargin(17.5);
        c.document()->setIndentWidth(23);
        lists(c);
    }) << pane;
}

void TestBlockFlowLayout::compare(Pane& theirs, Pane& ours, const QString& step)
{
    // Both panes are settled before anything is read, so neither is compared half laid out.
    theirs.settle();
    ours.settle();
    QCOMPARE(ours.document().documentLayout()->documentSize(), theirs.document().documentLayout()->documentSize());
    QScrollBar* bar = theirs.edit.verticalScrollBar();
    QCOMPARE(ours.edit.verticalScrollBar()->maximum(), bar->maximum());
    // The top, a middle position 7 pixels below half the range, and the bottom; when the text fits
    // the pane all three are 0.
    for (const int scroll : {0, bar->maximum() / 2 + 7, bar->maximum()})
        QVERIFY2(difference(theirs.shot(scroll), ours.shot(scroll)).isEmpty(),
                 qPrintable(step + QStringLiteral(", scrolled to %1: ").arg(scroll)
                            + difference(theirs.shot(scroll), ours.shot(scroll))));

    // Carets at the start, a third of the way in and the last position.
    const int length = theirs.document().characterCount();
    const QSize whole = theirs.document().documentLayout()->documentSize().toSize().expandedTo(QSize(1, 1));
    for (const int caret : {0, length / 3, length - 1}) {
        QAbstractTextDocumentLayout::PaintContext context;
        context.cursorPosition = caret;
        context.palette = theirs.edit.palette();
        QAbstractTextDocumentLayout::Selection marked;
        marked.format.setBackground(QColor(40, 80, 200));
        marked.format.setForeground(Qt::white);
        QAbstractTextDocumentLayout::Selection line;
        line.format.setBackground(QColor(255, 250, 200));
        line.format.setProperty(QTextFormat::FullWidthSelection, true);
        // The selections are rebuilt for each pane because their cursors must belong to that
        // pane's document: a blue 300-character selection from a fifth of the text (clamped by
        // selection), and a full-width highlight of the line at two thirds. Both share context,
        // whose selections are replaced on each call.
        const auto drawnBy = [&](Pane& pane) {
            marked.cursor = selection(pane.document(), length / 5, length / 5 + 300);
            line.cursor = QTextCursor(&pane.document());
            line.cursor.setPosition(std::min(length - 1, 2 * length / 3));
            context.selections = {marked, line};
            return pane.drawn(context, whole);
        };
        const QImage a = drawnBy(theirs);
        const QImage b = drawnBy(ours);
        QVERIFY2(difference(a, b).isEmpty(), qPrintable(step + QStringLiteral(", caret at %1: ").arg(caret) + difference(a, b)));
        // The clip is set after the unclipped check, so the second pair draws only a band 200 wide
        // and 90 high, a third of the way down.
        context.clip = QRectF(30, whole.height() / 3.0, 200, 90);
        QVERIFY2(difference(drawnBy(theirs), drawnBy(ours)).isEmpty(), qPrintable(step + QStringLiteral(", clipped")));
    }

    // cursorRect answers in viewport coordinates, so both panes go back to the top first. The step
    // samples about 97 positions and is at least 1, so a short text has each position checked.
    theirs.edit.verticalScrollBar()->setValue(0);
    ours.edit.verticalScrollBar()->setValue(0);
    for (int p = 0; p < length; p += std::max(1, length / 97)) {
        QTextCursor a(&theirs.document());
        a.setPosition(p);
        QTextCursor b(&ours.document());
        b.setPosition(p);
        QCOMPARE(ours.edit.cursorRect(b), theirs.edit.cursorRect(a));
    }
    const QAbstractTextDocumentLayout* their = theirs.document().documentLayout();
    const QAbstractTextDocumentLayout* own = ours.document().documentLayout();
    // A grid from 5 pixels outside the page to 10 past it, with non-integer steps, asked with both
    // fuzzy and exact accuracy; the message shows both layouts' answers.
    for (qreal y = -5; y < whole.height() + 10; y += 9.7)
        for (qreal x = -5; x < whole.width() + 10; x += 37.3)
            for (const auto accuracy : {Qt::FuzzyHit, Qt::ExactHit})
                QVERIFY2(own->hitTest(QPointF(x, y), accuracy) == their->hitTest(QPointF(x, y), accuracy),
                         qPrintable(step + QStringLiteral(": hit at %1,%2 %3: %4, not %5")
                                               .arg(x)
                                               .arg(y)
                                               .arg(accuracy)
                                               .arg(own->hitTest(QPointF(x, y), accuracy))
                                               .arg(their->hitTest(QPointF(x, y), accuracy))));
    // Both documents were built and edited alike, so their blocks are walked in step.
    for (QTextBlock a = theirs.document().begin(), b = ours.document().begin(); a.isValid(); a = a.next(), b = b.next())
        QCOMPARE(own->blockBoundingRect(b), their->blockBoundingRect(a));
}

void TestBlockFlowLayout::showsWhatTheToolkitShows()
{
    QFETCH(Build, build);
    QFETCH(QSize, size);
    // Both panes come from the same build and size; the check that ours actually got the layout
    // keeps the comparisons from testing the toolkit against itself.
    Pane theirs(build, false, size);
    Pane ours(build, true, size);
    QVERIFY(qobject_cast<BlockFlowLayout*>(ours.document().documentLayout()));
    compare(theirs, ours, QStringLiteral("as built"));

    // The same edits in both: typing at the start, a paragraph break taken out, a paste of
    // several lines in the middle, and the pane made narrower.
    for (Pane* pane : {&theirs, &ours}) {
        pane->edit.setFocus();
        pane->edit.moveCursor(QTextCursor::Start);
        // Real key events at the start, so typing goes through the editor as it would for a user.
        QTest::keyClicks(&pane->edit, QStringLiteral("Neu "));
    }
    compare(theirs, ours, QStringLiteral("typed"));
    for (Pane* pane : {&theirs, &ours}) {
        QTextCursor c(&pane->document());
        // The caret goes to the start of the third block, and Backspace joins that paragraph onto
        // the second.
        c.movePosition(QTextCursor::NextBlock);
        c.movePosition(QTextCursor::NextBlock);
        pane->edit.setTextCursor(c);
        QTest::keyClick(&pane->edit, Qt::Key_Backspace);
    }
    compare(theirs, ours, QStringLiteral("joined"));
    // Three lines on the clipboard, pasted into the middle of each text and followed by a new
    // paragraph.
    QApplication::clipboard()->setText(QStringLiteral("Eingefügt eins\nEingefügt zwei, länger als die erste Zeile "
                                                      "und noch länger\ndrei"));
    for (Pane* pane : {&theirs, &ours}) {
        QTextCursor c(&pane->document());
        c.setPosition(pane->document().characterCount() / 2);
        pane->edit.setTextCursor(c);
        pane->edit.paste();
        QTest::keyClick(&pane->edit, Qt::Key_Return);
    }
    compare(theirs, ours, QStringLiteral("pasted"));
    for (Pane* pane : {&theirs, &ours})
        pane->edit.resize(size - QSize(60, 0));
    compare(theirs, ours, QStringLiteral("narrower"));
}

void TestBlockFlowLayout::handsTablesToTheToolkit()
{
    // A table is inserted 40 characters in, with text in its middle cell of the second row;
    // afterwards the document must no longer use BlockFlowLayout.
    Pane ours(plainParagraphs, true, QSize(400, 300));
    Pane theirs(plainParagraphs, false, QSize(400, 300));
    for (Pane* pane : {&theirs, &ours}) {
        QTextCursor c(&pane->document());
        c.setPosition(40);
        c.insertTable(2, 3)->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("Zelle"));
    }
    QVERIFY(!qobject_cast<BlockFlowLayout*>(ours.document().documentLayout()));
    ours.edit.setFocus();
    // Typing after the table goes in, then the top of both panes must look the same.
    QTest::keyClicks(&ours.edit, QStringLiteral("weiter"));
    theirs.edit.setFocus();
    QTest::keyClicks(&theirs.edit, QStringLiteral("weiter"));
    theirs.settle();
    ours.settle();
    QVERIFY2(difference(theirs.shot(0), ours.shot(0)).isEmpty(), qPrintable(difference(theirs.shot(0), ours.shot(0))));
}

void TestBlockFlowLayout::laysOutALongTextInSlices_data()
{
    QTest::addColumn<int>("paragraphs");
    // Forty paragraphs of the notebook text are a few panes high, six thousand far more; both must
    // still be incomplete right after being shown.
    QTest::newRow("a few panes long") << 40;
    QTest::newRow("thousands of paragraphs") << 6000;
}

void TestBlockFlowLayout::laysOutALongTextInSlices()
{
    QFETCH(int, paragraphs);
    const auto build = [paragraphs](QTextCursor& c) { notebook(c, paragraphs); };
    Pane ours(build, true, QSize(400, 300));
    auto* layout = qobject_cast<BlockFlowLayout*>(ours.document().documentLayout());
    QVERIFY(layout);
    // What is shown is there at once, down to the pane's last line; the rest follows while the
    // program waits for input.
    ours.edit.viewport()->grab();
    const QTextBlock lastShown = ours.edit.cursorForPosition(QPoint(10, ours.edit.viewport()->height() - 2)).block();
    QVERIFY(lastShown.blockNumber() > 0);
    QVERIFY(lastShown.layout()->lineCount() > 0);
    QVERIFY(!layout->isComplete());
    // Meanwhile the scroll bar is sized for the height the whole text will take.
    const qreal estimate = layout->documentSize().height();
    QTRY_VERIFY_WITH_TIMEOUT(layout->isComplete(), 60000);
    // The height reported before the layout finished must lie within a tenth of the final height:
    // for a final 20000 pixels, the estimate must be within 2000.
    QVERIFY2(qAbs(estimate - layout->documentSize().height()) < layout->documentSize().height() / 10,
             qPrintable(QStringLiteral("%1 for %2").arg(estimate).arg(layout->documentSize().height())));
    QTextCursor end(&ours.document());
    end.movePosition(QTextCursor::End);
    // The toolkit's pane is built only once ours is complete; the total size and the caret
    // rectangle at the very end must match.
    Pane theirs(build, false, QSize(400, 300));
    theirs.settle();
    QCOMPARE(layout->documentSize(), theirs.document().documentLayout()->documentSize());
    QTextCursor theirEnd(&theirs.document());
    theirEnd.movePosition(QTextCursor::End);
    QCOMPARE(ours.edit.cursorRect(end), theirs.edit.cursorRect(theirEnd));
}

void TestBlockFlowLayout::formattedPanesUseIt()
{
    // True when the view's document is laid out by BlockFlowLayout.
    const auto usesIt = [](const RichTextView& view) {
        return qobject_cast<const BlockFlowLayout*>(view.document()->documentLayout()) != nullptr;
    };
    RichTextView view;
    view.resize(400, 300);
    view.show();
    QVERIFY(usesIt(view));
    // A long text comes in a document built on another thread, which takes the same layout.
    QString longText;
    // Sentences are added until the text is at least busyFileBytes long, the size above which a
    // text is built on another thread; the document that replaces the view's must take the layout
    // too, while a one-style pane has none.
    for (int i = 0; longText.size() < RichTextView::busyFileBytes; ++i)
        longText += sentence(i) + u'\n';
    view.setText(longText);
    QVERIFY(usesIt(view));
    RichTextView diary(nullptr, PaneEditor::Kind::OneStyle);
    QVERIFY(!usesIt(diary));
}

QTEST_MAIN(TestBlockFlowLayout)
#include "tst_blockflowlayout.moc"
