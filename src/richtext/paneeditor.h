#pragma once

#include <QList>
#include <QTextEdit>

#include <memory>

class QAbstractScrollArea;
class QPoint;
class QRect;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;
class QWidget;

// The editor widget under a text pane. Formatted text takes a QTextEdit, which lays out lists and
// indented paragraphs as a page, through BlockFlowLayout (a key costs the paragraph it changed,
// wherever it is typed) and, for a text with tables or pictures, through the toolkit's page layout.
// A text in one style throughout takes a QPlainTextEdit instead, which lays out paragraph by
// paragraph. Both keep their text in a QTextDocument edited through QTextCursor; only the widget's
// own calls differ, and those are here.
class PaneEditor {
public:
    enum class Kind { Formatted, OneStyle };

    // The editor of that kind, a child of parent that Qt deletes with it.
    static std::unique_ptr<PaneEditor> create(Kind kind, QWidget* parent);
    virtual ~PaneEditor() = default;

    virtual Kind kind() const = 0;
    // The widget itself, for what every scroll area has: focus, palette, scroll bars, viewport.
    virtual QAbstractScrollArea* widget() const = 0;
    virtual QWidget* viewport() const = 0;
    virtual QTextDocument* document() const = 0;
    // Gives a document built apart the layout of this editor, before anything else asks for one,
    // keeping the resolution the document's layout had.
    virtual void giveLayout(QTextDocument& document) const = 0;
    // Shows the document in place of the one shown; see QTextEdit::setDocument.
    virtual void setDocument(QTextDocument* document) = 0;

    virtual QTextCursor textCursor() const = 0;
    virtual void setTextCursor(const QTextCursor& cursor) = 0;
    virtual QRect cursorRect(const QTextCursor& cursor) const = 0;
    virtual void ensureCursorVisible() = 0;
    // The format of what is typed next; merged into the selection when there is one.
    virtual QTextCharFormat currentCharFormat() const = 0;
    virtual void mergeCurrentCharFormat(const QTextCharFormat& format) = 0;
    virtual QString anchorAt(const QPoint& position) const = 0;
    // Marks drawn over the text that are no part of it (a search's hits).
    virtual QList<QTextEdit::ExtraSelection> extraSelections() const = 0;
    virtual void setExtraSelections(const QList<QTextEdit::ExtraSelection>& selections) = 0;
    virtual void undo() = 0;
};
