#include "richtext/blockflowlayout.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTimerEvent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

using Fixed = int;

// Lengths are reckoned in 64ths of a pixel, cut towards zero as the toolkit's layout cuts them;
// a length beyond the page's reach stops at its end.
Fixed toFixed(qreal value) { return Fixed(std::clamp(value * 64, qreal(INT_MIN), qreal(INT_MAX))); }
qreal toReal(std::int64_t value) { return qreal(value) / 64; }
Fixed roundFixed(Fixed value) { return (value + 32) & -64; }

// The resolution the toolkit measures fonts and margins against: the screen's.
int standardDpi()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 100;
}

// The first lines of a new text, laid out at once: the height of the whole is told from them. The
// lines drawn are laid out as they are drawn, the rest in slices; so a zoom step or a pane made
// wider lays out what shows before the first frame, not the text far below it.
constexpr Fixed firstLinesHeight = 200 * 64;
// How long a slice of the rest may hold the program up.
constexpr qint64 sliceNanoseconds = 8'000'000;
// A change of more paragraphs than this is laid out in slices, as a new text is.
constexpr int largestSyncChange = 400;

// A paragraph's alignment on the page: a right-to-left paragraph turns left and right round,
// unless its alignment is absolute.
Qt::Alignment visualAlignment(Qt::LayoutDirection direction, Qt::Alignment alignment)
{
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignLeft;
    if (!(alignment & Qt::AlignAbsolute) && (alignment & (Qt::AlignLeft | Qt::AlignRight))) {
        if (direction == Qt::RightToLeft)
            alignment ^= Qt::AlignLeft | Qt::AlignRight;
        alignment |= Qt::AlignAbsolute;
    }
    return alignment;
}

bool isGradient(const QBrush& brush)
{
    return brush.style() >= Qt::LinearGradientPattern && brush.style() <= Qt::ConicalGradientPattern;
}

} // namespace

BlockFlowLayout::BlockFlowLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) {}

void BlockFlowLayout::give(QTextDocument& document)
{
    const auto* current = document.findChild<QAbstractTextDocumentLayout*>(QString(), Qt::FindDirectChildrenOnly);
    if (qobject_cast<const BlockFlowLayout*>(current))
        return;
    QPaintDevice* device = current ? current->paintDevice() : nullptr;
    auto* layout = new BlockFlowLayout(&document);
    layout->setPaintDevice(device);
    // The document tells the new layout of its whole text, which hands it on to the toolkit's
    // layout where it does not fit.
    document.setDocumentLayout(layout);
}

void BlockFlowLayout::fallBack(QTextDocument& document)
{
    QPaintDevice* device = document.documentLayout()->paintDevice();
    // The toolkit's layout is what a document without one makes itself. The editor hears of the
    // change of layouts once, when that one is made.
    const bool blocked = document.blockSignals(true);
    document.setDocumentLayout(nullptr);
    document.blockSignals(blocked);
    QAbstractTextDocumentLayout* own = document.documentLayout();
    if (device) {
        own->setPaintDevice(device);
        document.markContentsDirty(0, document.characterCount());
    }
}

bool BlockFlowLayout::fits(const QTextFormat& format)
{
    if (format.isBlockFormat()) {
        const QTextBlockFormat block = format.toBlockFormat();
        return block.pageBreakPolicy() == QTextFormat::PageBreak_Auto
               && block.marker() == QTextBlockFormat::MarkerType::NoMarker
               && !block.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    }
    return !format.isCharFormat() || format.toCharFormat().objectType() == QTextFormat::NoObject;
}

bool BlockFlowLayout::fits(const QTextBlock& first, const QTextBlock& last)
{
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        if (!block.isVisible() || !fits(block.blockFormat()))
            return false;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (!fits(it.fragment().charFormat()))
                return false;
        if (block == last)
            break;
    }
    return true;
}

bool BlockFlowLayout::fitsWhole() const
{
    // Every format the document ever took, which is far fewer than its pieces of text.
    const QList<QTextFormat> formats = document()->allFormats();
    if (!std::all_of(formats.begin(), formats.end(), [](const QTextFormat& f) { return fits(f); }))
        return false;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        if (!b.isVisible())
            return false;
    return true;
}

bool BlockFlowLayout::framesFit() const
{
    const QTextDocument* d = document();
    const QTextFrame* root = d->rootFrame();
    if (!root->childFrames().isEmpty() || d->pageSize().height() > 0
        || (d->defaultTextOption().flags() & QTextOption::AddSpaceForLineAndParagraphSeparators))
        return false;
    const QTextFrameFormat format = root->frameFormat();
    return format.border() == 0 && format.background().style() == Qt::NoBrush
           && format.width().type() == QTextLength::VariableLength
           && format.height().type() == QTextLength::VariableLength;
}

bool BlockFlowLayout::canLayOut() const
{
    return document()->isLayoutEnabled() && !document()->pageSize().isNull();
}

qreal BlockFlowLayout::scale() const
{
    const QPaintDevice* device = paintDevice();
    return device ? qreal(device->logicalDpiY()) / qreal(standardDpi()) : 1.0;
}

BlockFlowLayout::Frame BlockFlowLayout::frameNow() const
{
    const QTextFrameFormat format = document()->rootFrame()->frameFormat();
    const QPaintDevice* device = paintDevice();
    const int dpi = device ? device->logicalDpiY() : 0;
    const int standard = standardDpi();
    const auto scaled = [&](qreal value) { return roundFixed(toFixed(device ? value * dpi / qreal(standard) : value)); };
    Frame f;
    f.top = scaled(format.topMargin());
    f.bottom = scaled(format.bottomMargin());
    f.left = scaled(format.leftMargin());
    f.right = scaled(format.rightMargin());
    f.padding = scaled(format.padding());
    const Fixed width = toFixed(std::max(qreal(0), document()->pageSize().width()));
    f.contentsWidth = width - 2 * (f.border + f.padding) - f.left - f.right;
    return f;
}

void BlockFlowLayout::unchanged(QTextDocument& document)
{
    auto* layout = qobject_cast<BlockFlowLayout*>(document.documentLayout());
    if (layout && layout->m_ready && layout->m_basis.characters == document.characterCount() &&
        layout->m_basis.blocks == document.blockCount())
        layout->m_basis.revision = document.revision();
}

BlockFlowLayout::Basis BlockFlowLayout::basisNow() const
{
    const QTextDocument& d = *document();
    const QTextOption option = d.defaultTextOption();
    const QPaintDevice* device = paintDevice();
    return {d.revision(),
            d.characterCount(),
            d.blockCount(),
            d.defaultFont(),
            option.alignment(),
            option.wrapMode(),
            option.flags(),
            option.textDirection(),
            option.tabStopDistance(),
            d.indentWidth(),
            device ? device->logicalDpiX() : standardDpi(),
            device ? device->logicalDpiY() : standardDpi()};
}

void BlockFlowLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QTextDocument& d = *document();
    // Told of the whole text with nothing changed since it was laid out (an editor taking the
    // document back at the width it left it, the same font set again): the lines stand.
    if (m_ready && from == 0 && charsRemoved == 0 && charsAdded == d.characterCount() && canLayOut() &&
        frameNow() == m_frame && basisNow() == m_basis) {
        reportSize();
        Q_EMIT update(QRectF(0, 0, INT_MAX, INT_MAX));
        return;
    }
    // Paragraphs changed lose their lines, as the toolkit's layout has it: what asks for lines
    // before they are laid out anew (the caret moving up or down) asks for the layout first.
    const QTextBlock end = d.findBlock(std::max(0, from + charsAdded - 1)).next();
    for (QTextBlock b = d.findBlock(from); b.isValid() && b != end; b = b.next())
        b.clearLayout();
    if (!canLayOut()) {
        m_ready = false;
        return;
    }
    const QTextBlock first = d.findBlock(from);
    const QTextBlock last = d.findBlock(std::min(from + charsAdded, d.characterCount() - 1));
    const int firstIndex = first.blockNumber();
    const int added = last.blockNumber() - firstIndex + 1;
    const int removed = added - (d.blockCount() - m_heights.count());
    // A new text, a page of another width, or paragraphs this layout was not told of: all anew.
    const bool whole = !m_ready || (charsRemoved == 0 && charsAdded == d.characterCount()) || frameNow() != m_frame
                       || removed < 0 || firstIndex + removed > m_heights.count();
    if (!framesFit() || !(whole ? fitsWhole() : fits(first, last))) {
        fallBack(d);
        return;
    }
    QRectF changed(0, 0, INT_MAX, INT_MAX);
    m_basis = basisNow();
    if (whole) {
        m_frame = frameNow();
        restart();
    } else {
        changed = relayOut(first, removed, added);
    }
    keepOnLayingOut();
    reportSize();
    Q_EMIT update(changed);
}

QRectF BlockFlowLayout::relayOut(const QTextBlock& first, int removed, int added)
{
    const int firstIndex = first.blockNumber();
    const int lastIndex = firstIndex + added - 1;
    const int laid = m_laid;
    // The paragraphs changed and the one below them, whose margin depends on the last of them.
    const auto spanOf = [this, firstIndex](int count) {
        return m_heights.top(std::min(m_heights.count(), firstIndex + count + 1)) - m_heights.top(firstIndex);
    };
    const std::int64_t oldSpan = spanOf(removed);
    replace(firstIndex, removed, added);
    const QRectF below(0, toReal(m_frame.yTop() + m_heights.top(firstIndex)), INT_MAX, INT_MAX);
    if (firstIndex >= laid)
        return below;
    if (firstIndex + removed > laid || added > largestSyncChange) {
        // A change that reaches past what was laid out, or a large one, goes on in slices after its
        // first lines.
        m_laid = firstIndex;
        const std::int64_t firstLinesEnd = m_frame.yTop() + m_heights.top(firstIndex) + firstLinesHeight;
        layOutOn(0, Fixed(std::min<std::int64_t>(firstLinesEnd, INT_MAX)), firstIndex);
        return below;
    }
    QTextBlock b = first;
    for (int i = firstIndex; i <= lastIndex; ++i, b = b.next())
        layOut(b, i);
    if (b.isValid() && lastIndex + 1 < m_laid) {
        Block& next = m_blocks[std::size_t(lastIndex + 1)];
        const Fixed margin = marginAbove(b);
        m_heights.set(lastIndex + 1, m_heights.height(lastIndex + 1) - next.margin + margin);
        next.margin = margin;
    }
    // Only the paragraphs changed are drawn anew where nothing below them moved.
    const std::int64_t span = spanOf(added);
    if (removed == added && span == oldSpan)
        return QRectF(below.topLeft(), QSizeF(INT_MAX, toReal(span)));
    return below;
}

void BlockFlowLayout::restart()
{
    QTextDocument& d = *document();
    m_blocks.assign(std::size_t(d.blockCount()), Block());
    m_heights.replace(0, m_heights.count(), d.blockCount());
    m_laid = 0;
    m_widest = 0;
    m_ready = true;
    // A text that needs the scroll bar makes the page narrower as soon as its height is told, and
    // is laid out anew at that width: it is told from the first lines, so that only they are laid
    // out twice.
    layOutOn(0, m_frame.yTop() + firstLinesHeight, -1);
    reportSize();
}

void BlockFlowLayout::replace(int first, int removed, int added)
{
    const auto at = m_blocks.begin() + first;
    for (auto it = at; it != at + removed; ++it)
        noteReach(std::exchange(it->reach, 0), 0);
    if (removed == added) {
        std::fill(at, at + added, Block());
    } else {
        m_blocks.erase(at, at + removed);
        m_blocks.insert(m_blocks.begin() + first, std::size_t(added), Block());
    }
    m_heights.replace(first, removed, added);
    if (first < m_laid)
        m_laid = std::max(first, m_laid + added - removed);
}

BlockFlowLayout::Fixed BlockFlowLayout::marginAbove(const QTextBlock& block) const
{
    const QTextBlock previous = block.previous();
    if (!previous.isValid())
        return 0;
    qreal margin = std::max(block.blockFormat().topMargin(), previous.blockFormat().bottomMargin());
    if (margin > 0 && paintDevice())
        margin *= scale();
    return toFixed(margin);
}

void BlockFlowLayout::noteReach(Fixed old, Fixed now)
{
    if (now >= m_widest) {
        m_widest = now;
        return;
    }
    // Only a paragraph wider than the frame can have set the width.
    if (old < m_widest || old <= m_frame.contentsWidth)
        return;
    m_widest = 0;
    for (int i = 0; i < m_laid; ++i)
        m_widest = std::max(m_widest, m_blocks[std::size_t(i)].reach);
}

void BlockFlowLayout::layOut(const QTextBlock& block, int index)
{
    const QTextDocument& d = *document();
    const QTextBlockFormat format = block.blockFormat();
    QTextLayout& layout = *block.layout();
    const Qt::LayoutDirection direction = block.textDirection();

    qreal indentSteps = format.indent();
    if (const QTextList* list = block.textList())
        indentSteps += list->format().indent();
    const Fixed indent = indentSteps == 0 ? 0 : toFixed(indentSteps * scale() * d.indentWidth());
    const Fixed leftMargin = toFixed(format.leftMargin()) + (direction == Qt::RightToLeft ? 0 : indent);
    const Fixed rightMargin = toFixed(format.rightMargin()) + (direction == Qt::RightToLeft ? indent : 0);

    QTextOption option = d.defaultTextOption();
    option.setTextDirection(direction);
    option.setTabs(format.tabPositions());
    option.setAlignment(visualAlignment(
        direction, format.hasProperty(QTextFormat::BlockAlignment) ? format.alignment() : option.alignment()));
    if (format.nonBreakableLines() || d.pageSize().width() < 0)
        option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    const bool breaksAnywhereToo = option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;

    const Fixed xLeft = m_frame.xLeft();
    const Fixed xRight = m_frame.xRight();
    const Fixed textIndent = toFixed(format.textIndent());
    const qreal s = scale();
    const int heightType = format.lineHeightType();
    Fixed y = 0;
    Fixed bottom = 0;
    Fixed reach = 0;
    bool firstLine = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        Fixed left = std::max(xLeft, xLeft + leftMargin);
        Fixed right = std::min(xRight, xRight - rightMargin);
        if (firstLine) {
            if (direction == Qt::LeftToRight)
                left += textIndent;
            else
                right -= textIndent;
            firstLine = false;
        }
        line.setLineWidth(toReal(right - left));
        if (toFixed(line.naturalTextWidth()) > right - left) {
            // A word longer than the line: broken anywhere, on a line as wide as it needs.
            line.setLineWidth(toReal(right - left));
            if (toFixed(line.naturalTextWidth()) > right - left) {
                if (breaksAnywhereToo) {
                    option.setWrapMode(QTextOption::WrapAnywhere);
                    layout.setTextOption(option);
                }
                line.setLineWidth(std::max(line.naturalTextWidth(), toReal(right - left)));
                if (breaksAnywhereToo) {
                    option.setWrapMode(QTextOption::WordWrap);
                    layout.setTextOption(option);
                }
            }
        }

        // The line's height as the paragraph's line height gives it, and how far its text is
        // lifted for a fixed or least height.
        const qreal natural = line.height();
        const Fixed lineHeight = toFixed(format.lineHeight(std::ceil(line.ascent() + line.descent() + line.leading()), s));
        const Fixed lineBottom = toFixed(format.lineHeight(natural, s));
        Fixed lift = 0;
        if (heightType == QTextBlockFormat::FixedHeight)
            lift = toFixed(line.ascent() + std::max(line.leading(), qreal(0))) - lineHeight * 4 / 5;
        else if (heightType == QTextBlockFormat::MinimumHeight)
            lift = toFixed(natural) - lineHeight;

        line.setPosition(QPointF(toReal(left - xLeft), toReal(y - lift)));
        bottom = y + lineBottom;
        y += lineHeight;
        reach = std::max(reach, toFixed(line.x() + line.naturalTextWidth()) + rightMargin);
    }
    layout.endLayout();
    y = std::max(y, bottom);

    Block& entry = m_blocks[std::size_t(index)];
    entry.margin = marginAbove(block);
    const Fixed old = entry.reach;
    entry.reach = reach;
    noteReach(old, reach);
    m_heights.set(index, std::int64_t(entry.margin) + y);
}

void BlockFlowLayout::layOutOn(qint64 nanoseconds, Fixed untilY, int index)
{
    if (m_laid >= m_heights.count())
        return;
    QElapsedTimer clock;
    clock.start();
    QTextBlock block = document()->findBlockByNumber(m_laid);
    for (int n = 0; block.isValid() && m_laid < m_heights.count(); block = block.next(), ++n) {
        if (m_laid > index && m_frame.yTop() + m_heights.top(m_laid) > untilY)
            break;
        if (nanoseconds > 0 && n % 16 == 15 && clock.nsecsElapsed() > nanoseconds)
            break;
        layOut(block, m_laid);
        ++m_laid;
    }
}

void BlockFlowLayout::layOutThrough(int index) const
{
    if (m_laid <= index)
        const_cast<BlockFlowLayout*>(this)->layOutOn(0, INT_MIN, index);
}

void BlockFlowLayout::layOutPast(Fixed y) const
{
    if (m_laid < m_heights.count() && m_frame.yTop() + m_heights.top(m_laid) <= y)
        const_cast<BlockFlowLayout*>(this)->layOutOn(0, y, -1);
}

void BlockFlowLayout::keepOnLayingOut()
{
    if (m_laid < m_heights.count())
        m_slices.start(0, this);
    else
        m_slices.stop();
}

void BlockFlowLayout::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_slices.timerId()) {
        QAbstractTextDocumentLayout::timerEvent(event);
        return;
    }
    if (m_ready)
        layOutOn(sliceNanoseconds, INT_MAX, -1);
    keepOnLayingOut();
    reportSize();
}

QSizeF BlockFlowLayout::laidSize() const
{
    const std::int64_t height = m_frame.yTop() + m_heights.top(m_laid) + m_frame.border + m_frame.padding + m_frame.bottom;
    const Fixed width = std::max(m_frame.contentsWidth, m_widest) + 2 * (m_frame.border + m_frame.padding)
                        + m_frame.left + m_frame.right;
    return {toReal(width), toReal(height)};
}

QSizeF BlockFlowLayout::documentSize() const
{
    QSizeF size = laidSize();
    // While the slices go on, the height the whole text takes at the rate of what is laid out, as
    // the editor estimates it for the toolkit's layout: the scroll bar keeps its size meanwhile.
    if (m_ready && m_laid > 0 && m_laid < m_heights.count()) {
        const int laidCharacters = document()->findBlockByNumber(m_laid).position();
        if (laidCharacters > 0)
            size.setHeight(size.height() * document()->characterCount() / laidCharacters);
    }
    return size;
}

void BlockFlowLayout::reportSize()
{
    const QSizeF size = documentSize();
    if (size == m_reported)
        return;
    m_reported = size;
    Q_EMIT documentSizeChanged(size);
}

std::int64_t BlockFlowLayout::topOf(int index) const
{
    return m_frame.yTop() + m_heights.top(index) + m_blocks[std::size_t(index)].margin;
}

void BlockFlowLayout::place(const QTextBlock& block, int index) const
{
    const QPointF position(toReal(m_frame.xLeft()), toReal(topOf(index)));
    QTextLayout* layout = block.layout();
    if (layout->position() != position)
        layout->setPosition(position);
}

QRectF BlockFlowLayout::boundsOf(const QTextBlock& block, int index) const
{
    place(block, index);
    const QTextLayout* layout = block.layout();
    return layout->boundingRect().translated(layout->position());
}

QRectF BlockFlowLayout::blockBoundingRect(const QTextBlock& block) const
{
    if (!m_ready || !canLayOut() || !block.isValid())
        return {};
    const int index = block.blockNumber();
    if (index >= m_heights.count())
        return {};
    layOutThrough(index);
    place(block, index);
    const QTextLayout* layout = block.layout();
    QRectF rect = layout->boundingRect();
    rect.moveTopLeft(layout->position());
    return rect;
}

QRectF BlockFlowLayout::frameBoundingRect(QTextFrame* frame) const
{
    if (!m_ready || !canLayOut() || frame != document()->rootFrame())
        return {};
    return QRectF(QPointF(0, 0), laidSize());
}

int BlockFlowLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const
{
    if (!m_ready || !canLayOut())
        return accuracy == Qt::ExactHit ? -1 : 0;
    const Fixed fy = toFixed(point.y());
    const QPointF at(toReal(toFixed(point.x())), toReal(fy));
    layOutPast(fy);

    // The first paragraph whose lines, with the margin above them, reach the point; where none
    // does, the end of the last one above it. Paragraphs lie in order, so only the few around the
    // point are looked at.
    const int count = m_laid;
    if (count == 0)
        return accuracy == Qt::ExactHit ? -1 : 0;
    const int around = std::min(count - 1, m_heights.at(std::int64_t(fy) - m_frame.yTop()));
    int position = 0;
    bool exact = false;
    int first = std::max(0, around - 2);
    QTextBlock block = document()->findBlockByNumber(first);
    if (first > 0) {
        const QTextBlock before = block.previous();
        position = before.position() + before.length();
    }
    for (int i = first; i <= std::min(count - 1, around + 2) && block.isValid(); ++i, block = block.next()) {
        const QRectF bounds = boundsOf(block, i);
        if (at.y() < bounds.top() - block.blockFormat().topMargin())
            continue;
        if (at.y() > bounds.bottom()) {
            position = block.position() + block.length();
            continue;
        }
        const QTextLayout* layout = block.layout();
        const QPointF inside = at - layout->position();
        int offset = 0;
        for (int l = 0; l < layout->lineCount(); ++l) {
            const QTextLine line = layout->lineAt(l);
            const QRectF rect = line.naturalTextRect();
            if (rect.top() > inside.y()) {
                offset = std::min(offset, line.textStart());
            } else if (rect.bottom() <= inside.y()) {
                offset = std::max(offset, line.textStart() + line.textLength());
            } else {
                exact = rect.left() <= inside.x() && rect.right() >= inside.x();
                offset = line.xToCursor(inside.x(), accuracy == Qt::ExactHit ? QTextLine::CursorOnCharacter
                                                                               : QTextLine::CursorBetweenCharacters);
                break;
            }
        }
        position = block.position() + offset;
        if (accuracy == Qt::ExactHit && !exact)
            return -1;
        int last = document()->rootFrame()->lastPosition() + int(layout->preeditAreaText().size());
        return std::clamp(position, 0, last);
    }
    if (accuracy == Qt::ExactHit)
        return -1;
    return std::clamp(position, 0, document()->rootFrame()->lastPosition());
}

void BlockFlowLayout::draw(QPainter* painter, const PaintContext& context)
{
    if (!m_ready || !canLayOut())
        return;
    const QRectF& clip = context.clip;
    if (clip.isValid())
        layOutPast(toFixed(clip.bottom()));
    else
        layOutThrough(m_heights.count() - 1);
    const QSizeF size = laidSize();
    if (clip.isValid()
        && (0 > clip.bottom() || size.height() < clip.top() || 0 > clip.right() || size.width() < clip.left()))
        return;
    const QRectF frameClip = QRectF(QPointF(0, 0), size).adjusted(toReal(m_frame.left), 0, -toReal(m_frame.right), 0);
    const QRectF lineClip = clip.isValid() ? clip & frameClip : frameClip;

    // From the first paragraph whose lines reach down into the clip: the one at its top, or one
    // above whose lines run lower than its own share of the page.
    int first = 0;
    if (clip.isValid() && m_laid > 0) {
        first = std::min(m_laid - 1, m_heights.at(std::int64_t(toFixed(clip.top())) - m_frame.yTop()));
        QTextBlock b = document()->findBlockByNumber(first);
        for (int missed = 0; first > 0 && missed < 3;) {
            b = b.previous();
            --first;
            missed = boundsOf(b, first).bottom() < clip.top() ? missed + 1 : 0;
        }
    }
    QTextBlock block = document()->findBlockByNumber(first);
    for (int i = first; i < m_laid && block.isValid(); ++i, block = block.next()) {
        place(block, i);
        if (clip.isValid() && block.layout()->position().y() > clip.bottom())
            break;
        drawBlock(painter, context, block, lineClip);
    }
}

void BlockFlowLayout::drawBlock(QPainter* painter, const PaintContext& context, const QTextBlock& block,
                                const QRectF& lineClip) const
{
    const QTextLayout* layout = block.layout();
    const QRectF bounds = layout->boundingRect().translated(layout->position());
    if (context.clip.isValid() && (bounds.bottom() < context.clip.y() || bounds.top() > context.clip.bottom()))
        return;
    const QTextBlockFormat format = block.blockFormat();
    const QBrush background = format.background();
    if (background.style() != Qt::NoBrush) {
        QRectF area = bounds;
        if (document()->pageSize().width() <= 0)
            area.setRight(laidSize().width() - toReal(m_frame.right));
        painter->save();
        if (!isGradient(background))
            painter->setBrushOrigin(bounds.topLeft());
        painter->fillRect(area, background);
        painter->restore();
    }

    // The selections within the paragraph; a whole-line mark where one asks for it at its caret.
    const int start = block.position();
    const int length = block.length();
    QList<QTextLayout::FormatRange> ranges;
    const QTextCharFormat* markerSelection = nullptr;
    for (const Selection& selection : context.selections) {
        const int from = selection.cursor.selectionStart() - start;
        const int to = selection.cursor.selectionEnd() - start;
        if (from < length && to > 0 && to > from) {
            ranges.append({from, to - from, selection.format});
        } else if (!selection.cursor.hasSelection() && selection.format.hasProperty(QTextFormat::FullWidthSelection)
                   && block.contains(selection.cursor.position())) {
            const QTextLine line = layout->lineForTextPosition(selection.cursor.position() - start);
            QTextLayout::FormatRange whole{line.textStart(), line.textLength(), selection.format};
            if (whole.start + whole.length == length - 1)
                ++whole.length; // the paragraph's end with it
            ranges.append(whole);
        }
        if (from < 0 && to >= 1)
            markerSelection = &selection.format;
    }

    if (const QTextList* list = block.textList(); list && list->format().style() != QTextListFormat::ListStyleUndefined)
        drawListMarker(painter, context, block, markerSelection);

    const QPen pen = painter->pen();
    painter->setPen(context.palette.color(QPalette::Text));
    layout->draw(painter, QPointF(), ranges, lineClip);
    int caret = context.cursorPosition;
    if ((caret >= start && caret < start + length) || (caret < -1 && !layout->preeditAreaText().isEmpty())) {
        caret = caret < -1 ? layout->preeditAreaPosition() - (caret + 2) : caret - start;
        layout->drawCursor(painter, QPointF(), caret, m_cursorWidth);
    }
    painter->setPen(pen);
}

void BlockFlowLayout::drawListMarker(QPainter* painter, const PaintContext& context, const QTextBlock& block,
                                     const QTextCharFormat* selection) const
{
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() == 0)
        return;
    const QTextBlockFormat format = block.blockFormat();
    const QTextCharFormat charFormat = block.charFormat();
    QFont font = charFormat.font();
    if (paintDevice())
        font = QFont(font, paintDevice());
    const QFontMetrics metrics(font);
    QTextList* list = block.textList();
    const int style = format.hasProperty(QTextFormat::ListStyle) ? format.intProperty(QTextFormat::ListStyle)
                                                                 : int(list->format().style());
    const bool bullet = style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
                        || style == QTextListFormat::ListSquare;
    const bool number = style <= QTextListFormat::ListDecimal && style >= QTextListFormat::ListUpperRoman;
    if (!bullet && !number)
        return;

    // The marker stands a space before the first line's text, its middle at half the font's height.
    const Qt::LayoutDirection direction = block.textDirection();
    QPointF at = layout->position().toPoint();
    const QRectF firstLine = layout->lineAt(0).naturalTextRect();
    at += firstLine.topLeft().toPoint();
    if (direction == Qt::RightToLeft)
        at.rx() += firstLine.width();
    QString text;
    QSizeF size;
    if (number) {
        text = list->itemText(block);
        size = QSizeF(metrics.horizontalAdvance(text), metrics.height());
    } else {
        const int side = metrics.lineSpacing() / 3;
        size = QSizeF(side, side);
    }
    QRectF box(at, size);
    qreal shift = metrics.horizontalAdvance(u' ');
    if (direction == Qt::LeftToRight)
        shift = -shift - size.width();
    box.translate(shift, qreal(metrics.height() / 2) - size.height() / 2);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (selection) {
        painter->setPen(QPen(selection->foreground(), 0));
        painter->fillRect(box, selection->background());
    } else {
        const QBrush foreground = charFormat.foreground();
        painter->setPen(QPen(foreground.style() == Qt::NoBrush ? context.palette.text() : foreground, 0));
    }
    const QBrush text_brush = context.palette.brush(QPalette::Text);
    if (number) {
        QTextLayout numberLayout(text, font, paintDevice());
        numberLayout.setCacheEnabled(true);
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(direction);
        numberLayout.setTextOption(option);
        numberLayout.beginLayout();
        if (QTextLine line = numberLayout.createLine(); line.isValid())
            line.setLeadingIncluded(true);
        numberLayout.endLayout();
        numberLayout.draw(painter, QPointF(box.left(), at.y()));
    } else if (style == QTextListFormat::ListSquare) {
        painter->fillRect(box, text_brush);
    } else if (style == QTextListFormat::ListCircle) {
        painter->setPen(QPen(text_brush, 0));
        painter->drawEllipse(box.translated(0.5, 0.5));
    } else {
        painter->setBrush(text_brush);
        painter->setPen(Qt::NoPen);
        painter->drawEllipse(box);
    }
    painter->restore();
}
