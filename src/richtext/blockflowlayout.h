#pragma once

#include "richtext/blockheights.h"

#include <QAbstractTextDocumentLayout>
#include <QBasicTimer>
#include <QFont>
#include <QTextOption>
#include <QSizeF>

#include <vector>

class QTextBlock;

// The page layout of a formatted pane, as the toolkit's own lays out a page of paragraphs and
// lists: the same line breaks, margins, indents, alignments and line heights, drawn the same to the
// pixel. Where the toolkit's layout places every paragraph below a change anew on each key, this
// one keeps the paragraphs' heights in a tree (BlockHeights) and places a paragraph only when it
// is drawn or asked for: a key typed at the start of a long text costs what it costs at its end.
// A new text is laid out as far as it is shown at once and further a slice at a time while the
// program waits for input.
//
// It lays out paragraphs and lists of the root frame only. A document that holds anything else (a
// table or frame, a picture or other object, a hidden paragraph, a page break, a check mark, a
// ruler, pages of fixed height) is handed to the toolkit's layout the moment such content comes
// in, for good.
class BlockFlowLayout final : public QAbstractTextDocumentLayout {
    Q_OBJECT
    Q_PROPERTY(int cursorWidth READ cursorWidth WRITE setCursorWidth)
public:
    // Gives the document this layout in place of the one it has (keeping that one's paint device),
    // or, where this one cannot show it, the toolkit's.
    static void give(QTextDocument& document);
    // Tells the document's layout, where it is one of these, that the edits since it last laid
    // out (an edit block opened and closed) changed nothing: its lines stand.
    static void unchanged(QTextDocument& document);

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    // The whole text's size; while it is laid out in slices, its height estimated from what is.
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

    int cursorWidth() const { return m_cursorWidth; }
    void setCursorWidth(int width) { m_cursorWidth = width; }
    // Whether the whole text is laid out.
    bool isComplete() const { return m_ready && m_laid == m_heights.count(); }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // A length in 64ths of a pixel, as the toolkit's layout reckons, so that sums come out the same.
    using Fixed = int;

    // The root frame's margins and the room they leave, for the page width of the moment.
    struct Frame {
        Fixed left = 0, right = 0, top = 0, bottom = 0, border = 0, padding = 0;
        Fixed contentsWidth = 0;
        bool operator==(const Frame&) const = default;
        Fixed xLeft() const { return left + border + padding; }
        Fixed xRight() const { return xLeft() + contentsWidth; }
        Fixed yTop() const { return top + border + padding; }
    };
    // What the tree does not keep of a paragraph: the margin above it and how far its lines reach
    // to the right.
    struct Block {
        Fixed margin = 0;
        Fixed reach = 0;
    };

    explicit BlockFlowLayout(QTextDocument* document);
    // Hands the document to the toolkit's layout, which deletes this one.
    static void fallBack(QTextDocument& document);
    static bool fits(const QTextFormat& format);
    // The paragraphs first to last.
    static bool fits(const QTextBlock& first, const QTextBlock& last);
    // The whole document, read through its formats rather than its every piece of text.
    bool fitsWhole() const;
    bool framesFit() const;
    Frame frameNow() const;
    // What the lines laid out depend on beside the frame: the text with its formats (several
    // changes within one edit may share a revision, never the length with it), the document's
    // defaults and the resolution laid out for.
    struct Basis {
        int revision = -1;
        int characters = 0;
        int blocks = 0;
        QFont font;
        Qt::Alignment alignment;
        QTextOption::WrapMode wrap = QTextOption::WordWrap;
        QTextOption::Flags flags;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        qreal tabStop = 0;
        qreal indentWidth = 0;
        int dpiX = 0, dpiY = 0;
        bool operator==(const Basis&) const = default;
    };
    Basis basisNow() const;
    bool canLayOut() const;
    qreal scale() const;

    // Starts anew from the first paragraph: every paragraph below is unknown.
    void restart();
    // The paragraphs [first, first + removed) were replaced by added new ones.
    void replace(int first, int removed, int added);
    // The same for the paragraphs from first on, laid out anew where they were laid out before;
    // gives what is to be drawn anew.
    QRectF relayOut(const QTextBlock& first, int removed, int added);
    void layOut(const QTextBlock& block, int index);
    Fixed marginAbove(const QTextBlock& block) const;
    // Lays out paragraphs from the first unknown one on, for that long at most (0: no limit) and
    // until one begins below untilY or index is passed.
    void layOutOn(qint64 nanoseconds, Fixed untilY, int index);
    // The same for a caller that only reads.
    void layOutThrough(int index) const;
    void layOutPast(Fixed y) const;
    void keepOnLayingOut();
    // The size of what is laid out so far.
    QSizeF laidSize() const;
    // Tells the editor the document's size when it changed since it was last told.
    void reportSize();
    void noteReach(Fixed old, Fixed now);

    // Where the paragraph's text begins, which its layout is given before it is used.
    std::int64_t topOf(int index) const;
    void place(const QTextBlock& block, int index) const;
    // The paragraph's lines' bounds on the page.
    QRectF boundsOf(const QTextBlock& block, int index) const;

    void drawBlock(QPainter* painter, const PaintContext& context, const QTextBlock& block, const QRectF& lineClip) const;
    void drawListMarker(QPainter* painter, const PaintContext& context, const QTextBlock& block,
                        const QTextCharFormat* selection) const;

    BlockHeights m_heights;
    std::vector<Block> m_blocks;
    // The paragraphs [0, m_laid) are laid out; the heights of the others are 0.
    int m_laid = 0;
    bool m_ready = false;
    Frame m_frame;
    Basis m_basis; // of the lines laid out
    // At least the farthest reach of a laid out paragraph; exactly so where it passes the frame.
    Fixed m_widest = 0;
    QSizeF m_reported;
    int m_cursorWidth = 1;
    QBasicTimer m_slices;
};
