#pragma once

#include "core/textrange.h"
#include "richtext/panefill.h"
#include "richtext/paneeditor.h"

#include <QColor>
#include <QSet>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QTextDocument;

// Every text pane of the program: formatted text loaded from RTF or plain-text files, editable by
// the user, formatted through the selection.
//
// Positions count the characters of text(): a line break counts as its two characters CR LF, so
// a position found by searching text() marks the same characters on screen.
//
// A pane whose text keeps one style throughout (the diary) is made with the editor of that kind:
// every function here does the same there, but paragraph settings (indents) are not shown.
class RichTextView : public QWidget {
    Q_OBJECT
public:
    explicit RichTextView(QWidget* parent = nullptr, PaneEditor::Kind editor = PaneEditor::Kind::Formatted);
    ~RichTextView() override;

    // Replaces the whole content by the file: RTF when it begins as RTF, otherwise Windows-1252
    // plain text. Afterwards the caret is at 0 and fileName() is path. A file that cannot be read
    // leaves everything as it was and returns false; so does a file larger than maxFileBytes, and
    // refused() tells why.
    bool loadFile(const QString& path);
    // The same for the bytes of a file the caller has read from path; no size is refused here.
    void load(const QString& path, const QByteArray& data);
    // What a window's restyling sets on every character and every paragraph, over what the text
    // brings itself: a Style of the pane's fonts, colours and indents; and the tail a loaded text
    // closes with.
    using Style = PaneFill::Style;
    // loadFile and restyle as one: plain text is put in already in the style, never restyled
    // afterwards; RTF is restyled in one pass; then the style's tail. The caret is at 0.
    // From busyFileBytes on, the text is read and styled on another thread into a document that
    // then takes the place of the pane's; meanwhile the window paints and its timers run, and the
    // user's input waits until the text is in. The call returns once it is.
    bool loadFile(const QString& path, const Style& style);
    // load and restyle as one, as loadFile with a style does.
    void load(const QString& path, const QByteArray& data, const Style& style);
    // Merges the style into every character and paragraph of the whole text, in one pass each, and
    // puts the caret at the start; the tail is not added. As with a Batch, the restyling is no
    // edit of the user's.
    void restyle(const Style& style);
    // The largest file a pane shows. Every text grows about twentyfold in memory once shown; a
    // larger file would take the computer's memory and the window's answers for minutes.
    static constexpr qint64 maxFileBytes = 32 * 1024 * 1024;
    // True, with refused() telling why, when a file of that size is too large to show here; for a
    // window that reads the file itself.
    bool refusesSize(const QString& path, qint64 bytes);
    // Files from this size on take long enough to load that the mouse pointer shows the program busy.
    static constexpr qint64 busyFileBytes = 256 * 1024;
    // A text of that many bytes is about to be put in, within a Batch: from busyFileBytes on, the
    // pointer shows the program busy until the outermost Batch of the pane ends. loadFile tells it
    // itself; a window that reads the file itself tells it.
    void expectText(qint64 bytes);
    QString fileName() const { return m_fileName; }

    // The whole content as plain text, line breaks as CR LF.
    QString text() const;
    // Hands use the bytes of a text file of the whole content: ContentStore::textFileBytes(text()),
    // text() in Windows-1252 followed by one CR LF. They are made in the memory of the one copy of
    // the text taken out of the document, without text()'s copy of a long text and without memory
    // of their own, and live while use runs.
    void useTextFileBytes(const std::function<void(QByteArrayView)>& use) const;
    // Replaces the whole content by plain text in the pane's base font; empty text clears it.
    // The caret goes to the start.
    void setText(const QString& text);
    // A piece of plain text and what its format adds to the pane's base font.
    using Run = PaneFill::Run;
    // Replaces the whole content by the runs, one after the other, as setText does: the new text
    // is laid out once, lazily as plain text is, where formatting parts of it afterwards would lay
    // it all out again at once.
    void setText(std::initializer_list<Run> runs);
    // As setText, with the style merged into each run's format and set on every paragraph. A text
    // of busyFileBytes characters or more goes in as a long file does with loadFile.
    void setText(std::initializer_list<Run> runs, const Style& style);
    // As setText with the style, for the text read gives: read reads a file of that many bytes and
    // gives its plain text, or nothing when the file cannot be read, which leaves the pane as it
    // was and returns false. From busyFileBytes on, read runs on another thread along with the
    // filling, as a long file's reading does with loadFile: it touches nothing of the window's.
    bool readText(qint64 bytes, std::function<std::optional<QString>()> read, const Style& style);
    int textLength() const;
    // The whole content as one RTF document.
    QByteArray textRtf() const;

    int selStart() const;
    int selLength() const;
    // Moves the caret and empties the selection; past the end puts it at the end.
    void setSelStart(int position);
    // Selects that many characters from the caret; past the end selects to the end.
    void setSelLength(int count);
    // Replaces the selection (or inserts at the caret) with plain text in the caret's format;
    // the caret ends after it.
    void setSelText(const QString& text);
    void setSelRtf(const QString& plainText) { setSelText(plainText); }

    // Format the selection; with an empty selection, the text inserted next at the caret.
    void setSelColor(const QColor& color);
    void setSelFontName(const QString& family);
    void setSelFontSize(double points);
    void setSelBold(bool on);
    void setSelUnderline(bool on);
    // The two further paragraph settings: left and right indent, in twips, of the selected paragraphs.
    void setSelLeftIndent(int twips);
    void setSelRightIndent(int twips);

    // Whether the content changed since it was last marked unchanged: typing, pasting and inserts,
    // but the program's own loads and restyling too, which their callers mark unchanged afterwards.
    // Undoing back to the unchanged state makes it unchanged again.
    bool isModified() const;
    void setModified(bool modified);

    // Replaces the whole content by what fill puts into an empty pane of the same base font, as one
    // edit that Ctrl+Z takes back like typing. fileName() becomes the one of that pane. When fill
    // returns false nothing is replaced, and false is returned.
    bool replaceUndoably(const std::function<bool(RichTextView&)>& fill);

    void setBackColor(const QColor& color);
    // The colour of text that has none of its own.
    void setTextColor(const QColor& color);
    // What assistive technology calls the pane, after its role in the window, and what it tells of it.
    void setPaneName(const QString& name, const QString& description = {});
    // What the pane shows now, told after its name ("Kartentext, Karte 24, Herz"); empty for
    // nothing beyond the name. A change reaches assistive technology as a change of the name, once.
    void setShowing(const QString& what);
    // The font of plain text set through setText.
    void setBaseFont(const QString& family, double points);

    // Many format changes as one edit: the pane is laid out once, when the edit ends, however many
    // ranges were formatted. Caret and selection stay as they were. The changes are no edits of
    // the user's: they are not recorded for undo, and what could be undone before is forgotten.
    class FormatEdit {
    public:
        explicit FormatEdit(RichTextView& view);
        ~FormatEdit();
        FormatEdit(const FormatEdit&) = delete;
        FormatEdit& operator=(const FormatEdit&) = delete;

        // Merges format into the range; a range past the end is cut at the end.
        void merge(TextRange range, const QTextCharFormat& format);

    private:
        const RichTextView& m_view;
        QTextCursor m_cursor;
        bool m_undo;
    };

    // Loading and restyling as one: whatever is done to the pane while a Batch lives, through any of
    // its functions, is laid out once, where each step alone would lay the whole text out again.
    // A batch that replaces the text is new text to the layout, as a bare editor's new text is: what
    // is shown first is laid out when the batch ends, the rest a piece at a time while the program
    // waits for input, so that no text, however long, holds the window up. Within a batch positions
    // on screen are not known. As with FormatEdit, nothing done in a batch can be undone, and what
    // could be undone before is forgotten. Batches may nest. (A pane of one style lays out only the
    // paragraphs it shows, whenever they change: for it a batch only keeps the steps from undo.)
    class Batch {
    public:
        explicit Batch(RichTextView& view);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        RichTextView& m_view;
    };

    const QTextDocument* document() const;
    PaneEditor* editor() const { return m_edit.get(); }

Q_SIGNALS:
    void modificationChanged(bool modified);
    // Any change of the content, the program's own included.
    void contentsChanged();
    // A file was not loaded because it is too large to show; the message names it and its size.
    void refused(const QString& message);

    // A link of the text was chosen: clicked, or Ctrl+Enter with the caret on it.
    void linkActivated(const QString& target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool readFile(const QString& path, const Style* style);
    void put(const QString& path, const QByteArray& data, const Style* style);
    // Fills the pane's next document on another thread (see AsideBuild) and puts it in place.
    void buildAside(std::function<void(QTextDocument&)> fill);
    // The same, the document not yet in place.
    std::unique_ptr<QTextDocument> buildApart(std::function<void(QTextDocument&)> fill);
    // The built document takes the place of the pane's, within the batches that are open, and
    // is laid out as new text; gives back the one it replaced.
    std::unique_ptr<QTextDocument> adopt(std::unique_ptr<QTextDocument> built);
    // The document, laid out or not, takes the place of the pane's as it is; gives back the one it
    // replaced.
    std::unique_ptr<QTextDocument> exchange(std::unique_ptr<QTextDocument> next);
    // A formatted pane showing a text put in, as it was left (before any batch open now began),
    // takes a new short text (filled by fill) into a document of its own, so that the one shown can
    // be kept aside laid out (see keepAside). False where the text is to be filled in place.
    bool putsApart(const std::function<void(QTextDocument&)>& fill);
    // The document takes the place of the pane's, shown from its start; the one it replaces is
    // kept aside when it holds a text likely to come again, and otherwise let go, the text kept
    // before staying kept. True when it was kept.
    bool keepAside(std::unique_ptr<QTextDocument> next);
    void connectDocument();
    int toDocument(int position) const;
    int toText(int documentPosition) const;
    const std::vector<int>& breaks() const;

    std::unique_ptr<PaneEditor> m_edit;
    QString m_fileName;
    QString m_paneName;
    // Document positions of the line breaks, rebuilt when the content has changed.
    mutable std::vector<int> m_breaks;
    mutable bool m_breaksDirty = true;
    int m_batches = 0;
    // Whether the document could be undone before the outermost batch began.
    bool m_batchUndo = true;
    // The document's revision when it began: one unchanged since.
    int m_batchRevision = 0;
    // Whether the pane set the busy pointer, which it takes back when its outermost batch ends.
    bool m_busy = false;
    // What the last text put in came from, as long as the document is as it left it; a long text
    // is not kept twice.
    struct Filled {
        const QTextDocument* document;
        QString path;
        QByteArray data;
        Style style;
        // The pane's first text, or one put in before: a text likely to come again.
        bool returns;

        bool holds(const QString& path, const QByteArray& data, const Style& style) const;
    };
    std::optional<Filled> m_filled;
    // The last text likely to come again that another replaced, laid out, as it was left.
    std::optional<Filled> m_kept;
    std::unique_ptr<QTextDocument> m_keptDocument;
    // The files put in so far.
    QSet<QString> m_shown;
};
