#include "richtext/richtextview.h"

#include "core/contentlog.h"
#include "core/cp1252.h"
#include "core/textzoom.h"
#include "host/spokenname.h"
#include "richtext/asidebuild.h"
#include "richtext/blockflowlayout.h"
#include "richtext/rtfwriter.h"
#include "richtext/writingdirection.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <future>

namespace {

constexpr int twipsPerPixel = 15;

bool isBreak(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QLatin1Char('\n');
}

// From this many characters on, a text file's bytes are encoded in two halves at once.
constexpr qsizetype splitEncodingChars = 1 << 18;

// Writes the bytes of count characters of raw text from out on, a line break as CR LF; out may lie
// where the characters do. The end of what was written.
char* encodeInPlace(const QChar* in, qsizetype count, char* out)
{
    for (const QChar* end = in + count; in != end; ++in) {
        const QChar c = *in;
        if (isBreak(c)) {
            *out++ = '\r';
            *out++ = '\n';
        } else {
            const int b = Cp1252::byteFor(c.unicode());
            *out++ = b < 0 ? '?' : char(b);
        }
    }
    return out;
}

} // namespace

RichTextView::RichTextView(QWidget* parent, PaneEditor::Kind editor)
    : QWidget(parent), m_edit(PaneEditor::create(editor, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QAbstractScrollArea* widget = m_edit->widget();
    layout->addWidget(widget);
    widget->setFrameShape(QFrame::NoFrame);
    setFocusProxy(widget);
    widget->installEventFilter(this);
    m_edit->viewport()->installEventFilter(this);
    m_edit->viewport()->setMouseTracking(true); // the pointer becomes a hand over a link
    if (editor == PaneEditor::Kind::Formatted)
        WritingDirection::settle(*m_edit->document());
    connectDocument();
}

void RichTextView::connectDocument()
{
    connect(m_edit->document(), &QTextDocument::contentsChanged, this, [this] {
        m_breaksDirty = true;
        m_filled.reset();
        Q_EMIT contentsChanged();
    });
    connect(m_edit->document(), &QTextDocument::modificationChanged, this, &RichTextView::modificationChanged);
    if (m_edit->kind() == PaneEditor::Kind::Formatted)
        WritingDirection::follow(*m_edit->document());
}

bool RichTextView::refusesSize(const QString& path, qint64 bytes)
{
    if (bytes <= maxFileBytes)
        return false;
    const QLocale german(QLocale::German, QLocale::Germany);
    const auto megabytes = [&](qint64 n) { return german.toString(double(n) / (1024 * 1024), 'f', 1); };
    Q_EMIT refused(QStringLiteral("Die Datei %1 ist %2 MB groß und wird nicht angezeigt: "
                                  "ein Textfeld zeigt Texte bis %3 MB.")
                       .arg(QDir::toNativeSeparators(path), megabytes(bytes), megabytes(maxFileBytes)));
    return true;
}

RichTextView::~RichTextView()
{
    if (m_busy)
        QGuiApplication::restoreOverrideCursor();
}

void RichTextView::expectText(qint64 bytes)
{
    if (m_batches == 0 || m_busy || bytes < busyFileBytes)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_busy = true;
}

bool RichTextView::loadFile(const QString& path) { return readFile(path, nullptr); }

bool RichTextView::loadFile(const QString& path, const Style& style) { return readFile(path, &style); }

bool RichTextView::readFile(const QString& path, const Style* style)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(contentLog).noquote() << "Text not shown:" << path << "-" << file.errorString();
        return false;
    }
    if (refusesSize(path, file.size()))
        return false;
    put(path, file.readAll(), style);
    return true;
}

void RichTextView::load(const QString& path, const QByteArray& data) { put(path, data, nullptr); }

void RichTextView::load(const QString& path, const QByteArray& data, const Style& style)
{
    put(path, data, &style);
}

bool RichTextView::Filled::holds(const QString& p, const QByteArray& d, const Style& s) const
{
    return path == p && data == d && style == s;
}

void RichTextView::put(const QString& path, const QByteArray& data, const Style* style)
{
    const Style& styled = style ? *style : Style();
    // The same bytes in the same style again, into the document as they left it: it would be the
    // same text, laid out the same; only the caret goes back to the start.
    if (m_filled && m_filled->document == m_edit->document() && m_filled->holds(path, data, styled)) {
        m_edit->setTextCursor(QTextCursor(m_edit->document()));
        return;
    }
    // Within a batch of the caller's, more may follow before the document tells of its change.
    const bool outermost = m_batches == 0;
    const bool small = data.size() < busyFileBytes;
    const bool again = outermost && small && m_kept && m_kept->holds(path, data, styled);
    if (again) {
        keepAside(std::exchange(m_keptDocument, nullptr));
    } else if (!small || !putsApart([&](QTextDocument& d) { PaneFill::fill(d, data, styled); })) {
        Batch batch(*this);
        expectText(data.size());
        if (!small) {
            buildAside([data, styled](QTextDocument& d) { PaneFill::fill(d, data, styled); });
        } else {
            // The caret is set aside meanwhile, as setText does.
            m_edit->setTextCursor(QTextCursor());
            PaneFill::fill(*m_edit->document(), data, styled);
        }
        m_breaksDirty = true;
        m_edit->setTextCursor(QTextCursor(m_edit->document()));
    }
    m_fileName = path;
    if (outermost && small) {
        const bool returns = again || m_shown.isEmpty() || m_shown.contains(path);
        m_filled = Filled{m_edit->document(), path, data, styled, returns};
        m_shown.insert(path);
    }
}

bool RichTextView::putsApart(const std::function<void(QTextDocument&)>& fill)
{
    QTextDocument* shown = m_edit->document();
    if (m_edit->kind() != PaneEditor::Kind::Formatted || !m_filled || m_filled->document != shown ||
        (m_batches > 0 && shown->revision() != m_batchRevision))
        return false;
    std::unique_ptr<QTextDocument> next = AsideBuild::blank(*shown);
    fill(*next);
    WritingDirection::settle(*next);
    m_edit->giveLayout(*next);
    const int open = m_batches;
    if (open > 0) {
        // The new document takes the open batches over (see adopt).
        next->setLayoutEnabled(false);
        for (int i = 0; i < open; ++i)
            QTextCursor(next.get()).beginEditBlock();
    } else {
        next->setUndoRedoEnabled(shown->isUndoRedoEnabled());
    }
    // Kept, the one shown leaves them as it was before they began.
    if (keepAside(std::move(next)) && open > 0) {
        for (int i = 0; i < open; ++i)
            QTextCursor(shown).endEditBlock();
        shown->setUndoRedoEnabled(m_batchUndo);
        BlockFlowLayout::unchanged(*shown);
    }
    return true;
}

bool RichTextView::keepAside(std::unique_ptr<QTextDocument> next)
{
    const std::optional<Filled> shown = m_filled && m_filled->document == m_edit->document() ? m_filled : std::nullopt;
    std::unique_ptr<QTextDocument> previous = exchange(std::move(next));
    const bool keep = shown && shown->returns;
    if (keep) {
        m_kept = shown;
        m_keptDocument = std::move(previous);
    } else if (!m_keptDocument) {
        m_kept.reset();
    }
    // Shown from its start, as a text filled in anew is.
    m_edit->setTextCursor(QTextCursor(m_edit->document()));
    for (QScrollBar* bar : {m_edit->widget()->verticalScrollBar(), m_edit->widget()->horizontalScrollBar()})
        bar->setValue(bar->minimum());
    return keep;
}

void RichTextView::buildAside(std::function<void(QTextDocument&)> fill) { adopt(buildApart(std::move(fill))); }

std::unique_ptr<QTextDocument> RichTextView::buildApart(std::function<void(QTextDocument&)> fill)
{
    // The plain editor makes a layout object for every paragraph when it takes a document; made
    // along with the text on the other thread, they are only cleared here. A page layout's
    // writing direction is settled there too, before anything is laid out.
    const bool plain = m_edit->kind() == PaneEditor::Kind::OneStyle;
    return AsideBuild::build(
        *m_edit->document(),
        [fill = std::move(fill), plain](QTextDocument& d) {
            fill(d);
            if (plain)
                for (QTextBlock block = d.firstBlock(); block.isValid(); block = block.next())
                    block.layout();
            else
                WritingDirection::settle(d);
        },
        *this);
}

std::unique_ptr<QTextDocument> RichTextView::adopt(std::unique_ptr<QTextDocument> built)
{
    // A page layout sees the text when the outermost batch ends, as new text with whatever the
    // batch does to it afterwards; a plain one as the batch goes on (see Batch).
    if (m_edit->kind() == PaneEditor::Kind::Formatted) {
        built->setLayoutEnabled(false);
        for (int i = 0; i < m_batches; ++i)
            QTextCursor(built.get()).beginEditBlock();
    }
    m_edit->giveLayout(*built);
    return exchange(std::move(built));
}

std::unique_ptr<QTextDocument> RichTextView::exchange(std::unique_ptr<QTextDocument> next)
{
    QTextDocument* old = m_edit->document();
    const bool wasModified = old->isModified();
    const double zoom = TextZoom::factorOf(*old);
    // At the zoom of the pane.
    TextZoom::apply(*next, zoom);
    disconnect(old, nullptr, this, nullptr);
    // Taken out of the editor's hands, which would delete its first document.
    old->setParent(nullptr);
    QAbstractScrollArea* widget = m_edit->widget();
    next->setParent(widget);
    // A text laid out already, taller than the pane, comes in with the scroll bar it was laid out
    // beside, rather than at the width without it first.
    const bool bar = !widget->verticalScrollBar()->isVisibleTo(widget) &&
                     widget->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                     next->documentLayout()->documentSize().height() > widget->viewport()->height();
    if (bar)
        widget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_edit->setDocument(next.release());
    if (bar)
        widget->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TextZoom::apply(*old, zoom);
    m_filled.reset();
    connectDocument();
    m_breaksDirty = true;
    Q_EMIT contentsChanged();
    if (isModified() != wasModified)
        Q_EMIT modificationChanged(isModified());
    return std::unique_ptr<QTextDocument>(old);
}

void RichTextView::restyle(const Style& style)
{
    Batch batch(*this);
    PaneFill::merge(*m_edit->document(), style);
    setSelStart(0);
}

QString RichTextView::text() const
{
    const QString raw = m_edit->document()->toRawText();
    QString out(raw.size() + std::count_if(raw.begin(), raw.end(), isBreak), Qt::Uninitialized);
    QChar* to = out.data();
    for (const QChar c : raw) {
        if (isBreak(c)) {
            *to++ = u'\r';
            *to++ = u'\n';
        } else {
            *to++ = c;
        }
    }
    return out;
}

void RichTextView::useTextFileBytes(const std::function<void(QByteArrayView)>& use) const
{
    // Encoded over the document's raw text in place: a character's byte, or a line break's two,
    // never lie beyond the character's own two bytes, which are read before they are written.
    // Fresh memory for the bytes would cost more than encoding them. One character more makes room
    // for the closing CR LF. A long text's second half is encoded on another thread meanwhile, in
    // its own place, and moved down behind the first.
    QString raw = m_edit->document()->toRawText();
    const qsizetype length = raw.size();
    raw.resize(length + 1);
    char* const start = reinterpret_cast<char*>(raw.data());
    const QChar* const chars = raw.constData();
    const qsizetype half = length >= splitEncodingChars ? length / 2 : length;
    char* const secondStart = start + 2 * half;
    std::future<char*> second;
    if (half < length)
        second = std::async(std::launch::async, [=] { return encodeInPlace(chars + half, length - half, secondStart); });
    char* out = encodeInPlace(chars, half, start);
    if (second.valid()) {
        const char* const secondEnd = second.get();
        std::memmove(out, secondStart, std::size_t(secondEnd - secondStart));
        out += secondEnd - secondStart;
    }
    *out++ = '\r';
    *out++ = '\n';
    use(QByteArrayView(start, out - start));
}

void RichTextView::setText(const QString& text) { setText({{text, QTextCharFormat()}}); }

void RichTextView::setText(std::initializer_list<Run> runs) { setText(runs, Style()); }

void RichTextView::setText(std::initializer_list<Run> runs, const Style& style)
{
    qint64 length = 0;
    for (const Run& run : runs)
        length += run.text.size();
    if (length < busyFileBytes && putsApart([&](QTextDocument& d) { PaneFill::fillRuns(d, runs, style); }))
        return;
    // Each run takes its own format, never the one at the old caret (a search mark, say).
    Batch batch(*this);
    expectText(length);
    if (length >= busyFileBytes) {
        buildAside([runs = std::vector<Run>(runs), style](QTextDocument& d) { PaneFill::fillRuns(d, runs, style); });
    } else {
        // The editor's caret is set aside meanwhile, as setPlainText does: the insertion would
        // carry it to the end of the new text, and putting it back at the start would then lay out
        // everything up to there at once.
        m_edit->setTextCursor(QTextCursor());
        PaneFill::fillRuns(*m_edit->document(), runs, style);
    }
    m_breaksDirty = true;
    m_edit->setTextCursor(QTextCursor(m_edit->document()));
}

bool RichTextView::readText(qint64 bytes, std::function<std::optional<QString>()> read, const Style& style)
{
    if (bytes < busyFileBytes) {
        std::optional<QString> text = read();
        if (text)
            setText({{std::move(*text), QTextCharFormat()}}, style);
        return bool(text);
    }
    const bool modified = isModified();
    bool filled = false;
    {
        Batch batch(*this);
        expectText(bytes);
        // The text is read, filled in and let go of on the other thread; only the document comes back.
        std::unique_ptr<QTextDocument> built = buildApart([&filled, read = std::move(read), style](QTextDocument& d) {
            std::optional<QString> text = read();
            if (!text)
                return;
            const Run run{std::move(*text), QTextCharFormat()};
            text.reset();
            PaneFill::fillRuns(d, {&run, 1}, style);
            filled = true;
        });
        if (filled) {
            adopt(std::move(built));
            m_breaksDirty = true;
            m_edit->setTextCursor(QTextCursor(m_edit->document()));
        }
    }
    // The batch alone marks a formatted pane's text changed; nothing was.
    if (!filled)
        setModified(modified);
    return filled;
}

int RichTextView::textLength() const
{
    return m_edit->document()->characterCount() - 1 + int(breaks().size());
}

QByteArray RichTextView::textRtf() const { return Rtf::write(m_edit->document()); }

const std::vector<int>& RichTextView::breaks() const
{
    if (m_breaksDirty) {
        m_breaks.clear();
        const QString raw = m_edit->document()->toRawText();
        for (int i = 0; i < raw.size(); ++i)
            if (isBreak(raw[i]))
                m_breaks.push_back(i);
        m_breaksDirty = false;
    }
    return m_breaks;
}

int RichTextView::toDocument(int position) const
{
    // The start needs no line breaks counted, which would read the whole text.
    if (position <= 0)
        return 0;
    position = std::clamp(position, 0, textLength());
    // Break i sits at text positions b + i (CR) and b + i + 1 (LF); it is passed once the position
    // lies at or beyond its end.
    const auto& b = breaks();
    int lo = 0, hi = int(b.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (b[std::size_t(mid)] + mid + 2 <= position)
            lo = mid + 1;
        else
            hi = mid;
    }
    return position - lo;
}

int RichTextView::toText(int documentPosition) const
{
    const auto& b = breaks();
    const auto passed = std::lower_bound(b.begin(), b.end(), documentPosition) - b.begin();
    return documentPosition + int(passed);
}

int RichTextView::selStart() const { return toText(m_edit->textCursor().selectionStart()); }

int RichTextView::selLength() const
{
    const QTextCursor c = m_edit->textCursor();
    return toText(c.selectionEnd()) - toText(c.selectionStart());
}

void RichTextView::setSelStart(int position)
{
    QTextCursor c = m_edit->textCursor();
    c.setPosition(toDocument(position));
    m_edit->setTextCursor(c);
}

void RichTextView::setSelLength(int count)
{
    QTextCursor c = m_edit->textCursor();
    const int start = toText(c.selectionStart());
    c.setPosition(c.selectionStart());
    c.setPosition(toDocument(start + std::max(0, count)), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(c);
}

void RichTextView::setSelText(const QString& text)
{
    QTextCursor c = m_edit->textCursor();
    c.insertText(PaneFill::toDocumentBreaks(text));
    m_edit->setTextCursor(c);
}

void RichTextView::setSelColor(const QColor& color)
{
    QTextCharFormat f;
    f.setForeground(color);
    m_edit->mergeCurrentCharFormat(f);
}

void RichTextView::setSelFontName(const QString& family)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{family});
    m_edit->mergeCurrentCharFormat(f);
}

void RichTextView::setSelFontSize(double points)
{
    QTextCharFormat f;
    f.setFontPointSize(points);
    m_edit->mergeCurrentCharFormat(f);
}

void RichTextView::setSelBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    m_edit->mergeCurrentCharFormat(f);
}

void RichTextView::setSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    m_edit->mergeCurrentCharFormat(f);
}

void RichTextView::setSelLeftIndent(int twips)
{
    QTextBlockFormat f;
    f.setLeftMargin(double(twips) / twipsPerPixel);
    QTextCursor c = m_edit->textCursor();
    c.mergeBlockFormat(f);
}

void RichTextView::setSelRightIndent(int twips)
{
    QTextBlockFormat f;
    f.setRightMargin(double(twips) / twipsPerPixel);
    QTextCursor c = m_edit->textCursor();
    c.mergeBlockFormat(f);
}

bool RichTextView::isModified() const { return m_edit->document()->isModified(); }

void RichTextView::setModified(bool modified) { m_edit->document()->setModified(modified); }

bool RichTextView::replaceUndoably(const std::function<bool(RichTextView&)>& fill)
{
    RichTextView source;
    source.m_edit->document()->setDefaultFont(m_edit->document()->defaultFont());
    if (!fill(source))
        return false;
    const QTextDocument* from = source.m_edit->document();

    // One edit block, and no batch: a batch would leave it out of the undo history.
    QTextCursor c(m_edit->document());
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    c.insertFragment(QTextDocumentFragment(from));
    // The first paragraph keeps the format of the one it went into; it takes its own.
    QTextCursor first(m_edit->document());
    first.setBlockFormat(from->begin().blockFormat());
    first.setBlockCharFormat(from->begin().charFormat());
    c.endEditBlock();
    m_breaksDirty = true;
    m_fileName = source.m_fileName;
    setSelStart(0);
    return true;
}

void RichTextView::setBackColor(const QColor& color)
{
    QPalette p = m_edit->widget()->palette();
    p.setColor(QPalette::Base, color);
    m_edit->widget()->setPalette(p);
}

void RichTextView::setTextColor(const QColor& color)
{
    QPalette p = m_edit->widget()->palette();
    p.setColor(QPalette::Text, color);
    m_edit->widget()->setPalette(p);
}

// The editor takes the focus, so it carries the name.
void RichTextView::setPaneName(const QString& name, const QString& description)
{
    m_paneName = name;
    m_edit->widget()->setAccessibleName(name);
    m_edit->widget()->setAccessibleDescription(description);
}

void RichTextView::setShowing(const QString& what)
{
    SpokenName::set(*m_edit->widget(), what.isEmpty() ? m_paneName : m_paneName + QStringLiteral(", ") + what);
}

void RichTextView::setBaseFont(const QString& family, double points)
{
    QFont font(family);
    font.setPointSizeF(points);
    m_edit->document()->setDefaultFont(font);
}

RichTextView::FormatEdit::FormatEdit(RichTextView& view)
    : m_view(view), m_cursor(view.m_edit->document()), m_undo(view.m_edit->document()->isUndoRedoEnabled())
{
    m_cursor.document()->setUndoRedoEnabled(false);
    m_cursor.beginEditBlock();
}

RichTextView::FormatEdit::~FormatEdit()
{
    m_cursor.endEditBlock();
    m_cursor.document()->setUndoRedoEnabled(m_undo);
}

void RichTextView::FormatEdit::merge(TextRange range, const QTextCharFormat& format)
{
    const int start = m_view.toDocument(range.start);
    const int end = m_view.toDocument(range.start + std::max(0, range.length));
    if (end <= start)
        return;
    m_cursor.setPosition(start);
    m_cursor.setPosition(end, QTextCursor::KeepAnchor);
    m_cursor.mergeCharFormat(format);
}

// The batches act on the pane's document of the moment: a long load puts another in its place.
// A page layout is told of the whole batch's changes once, when its edit block ends. A plain
// layout lays out only the paragraphs shown, when they are shown, so each change costs it only
// what it changed; it is told of each change as it happens, as it must be: it places the caret
// from its layout, which an open edit block leaves stale.
RichTextView::Batch::Batch(RichTextView& view) : m_view(view)
{
    QTextDocument* document = view.m_edit->document();
    const bool outermost = m_view.m_batches++ == 0;
    if (outermost)
        m_view.m_batchUndo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    if (view.m_edit->kind() == PaneEditor::Kind::Formatted)
        QTextCursor(document).beginEditBlock();
    if (outermost)
        m_view.m_batchRevision = document->revision();
}

RichTextView::Batch::~Batch()
{
    QTextDocument* document = m_view.m_edit->document();
    if (m_view.m_edit->kind() == PaneEditor::Kind::Formatted)
        QTextCursor(document).endEditBlock();
    if (--m_view.m_batches > 0)
        return;
    document->setUndoRedoEnabled(m_view.m_batchUndo);
    if (!document->isLayoutEnabled())
        document->setLayoutEnabled(true);
    if (m_view.m_busy) {
        m_view.m_busy = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

const QTextDocument* RichTextView::document() const { return m_edit->document(); }

bool RichTextView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(event);
            const bool overLink = !m_edit->anchorAt(move->position().toPoint()).isEmpty();
            m_edit->viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // A click on a link follows it; a selection that ends on one does not.
            const auto* release = static_cast<QMouseEvent*>(event);
            const QString target = m_edit->anchorAt(release->position().toPoint());
            if (release->button() == Qt::LeftButton && !target.isEmpty() && !m_edit->textCursor().hasSelection())
                Q_EMIT linkActivated(target);
        }
    } else if (watched == m_edit->widget() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers().testFlag(Qt::ControlModifier)) {
            // The link under the caret: the character after it, or the one before at a link's end.
            QTextCursor after = m_edit->textCursor();
            after.clearSelection();
            after.movePosition(QTextCursor::NextCharacter);
            QString target = after.charFormat().anchorHref();
            if (target.isEmpty())
                target = m_edit->textCursor().charFormat().anchorHref();
            if (!target.isEmpty()) {
                Q_EMIT linkActivated(target);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
