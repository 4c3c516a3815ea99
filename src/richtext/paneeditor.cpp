#include "richtext/paneeditor.h"

#include "richtext/blockflowlayout.h"

#include <QPlainTextEdit>
#include <QTextEdit>

#include <type_traits>

namespace {

// The calls are the same by name in both widgets.
template <class Edit>
class EditorOf final : public PaneEditor {
public:
    EditorOf(Kind kind, QWidget* parent) : m_kind(kind), m_edit(new Edit(parent))
    {
        // Tab moves on to the next control, so that the keyboard never stays caught in a pane (the
        // main window takes Ctrl+Tab to change windows).
        m_edit->setTabChangesFocus(true);
    }

    Kind kind() const override { return m_kind; }
    QAbstractScrollArea* widget() const override { return m_edit; }
    QWidget* viewport() const override { return m_edit->viewport(); }
    QTextDocument* document() const override { return m_edit->document(); }
    void giveLayout(QTextDocument& document) const override
    {
        if constexpr (std::is_same_v<Edit, QPlainTextEdit>)
            document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
        else
            BlockFlowLayout::give(document);
    }
    void setDocument(QTextDocument* document) override { m_edit->setDocument(document); }
    QTextCursor textCursor() const override { return m_edit->textCursor(); }
    void setTextCursor(const QTextCursor& cursor) override { m_edit->setTextCursor(cursor); }
    QRect cursorRect(const QTextCursor& cursor) const override { return m_edit->cursorRect(cursor); }
    void ensureCursorVisible() override { m_edit->ensureCursorVisible(); }
    QTextCharFormat currentCharFormat() const override { return m_edit->currentCharFormat(); }
    void mergeCurrentCharFormat(const QTextCharFormat& format) override { m_edit->mergeCurrentCharFormat(format); }
    QString anchorAt(const QPoint& position) const override { return m_edit->anchorAt(position); }
    QList<QTextEdit::ExtraSelection> extraSelections() const override { return m_edit->extraSelections(); }
    void setExtraSelections(const QList<QTextEdit::ExtraSelection>& selections) override
    {
        m_edit->setExtraSelections(selections);
    }
    void undo() override { m_edit->undo(); }

private:
    Kind m_kind;
    Edit* m_edit;
};

} // namespace

std::unique_ptr<PaneEditor> PaneEditor::create(Kind kind, QWidget* parent)
{
    if (kind == Kind::OneStyle)
        return std::make_unique<EditorOf<QPlainTextEdit>>(kind, parent);
    auto editor = std::make_unique<EditorOf<QTextEdit>>(kind, parent);
    editor->giveLayout(*editor->document());
    // Pasted and dropped text comes in plain, in the format at the caret.
    static_cast<QTextEdit*>(editor->widget())->setAcceptRichText(false);
    return editor;
}
