#pragma once

#include "core/filestate.h"
#include "core/unsavedwork.h"
#include "richtext/panefill.h"

#include <QObject>

class AppHost;
class ChildForm;
class Draft;
class QLineEdit;
class QPushButton;
class QWidget;
class RichTextView;

// The diary in the right half of the daily-card window: a pane that shows the stored diary only
// after the right password, the password box, and the buttons to open, save, stamp and close.
class DiaryPanel : public QObject, public UnsavedWork {
    Q_OBJECT
public:
    // Open: the pane holds the stored diary and the user's edits. Locked: it holds the notice and
    // whatever the user typed; saving is refused, so the stored diary is never replaced by it.
    enum class State { Locked, Open };

    // Places the controls on form; closing goes through host.
    DiaryPanel(ChildForm& form, AppHost& host);

    // The diary's part of the window's load: opens the diary when the stored password equals the
    // password box's initial text, and styles the pane.
    void load();

    // With the right password, the stored diary in the pane; unsaved edits are asked about first.
    void open();
    // False when nothing was written.
    bool save();
    void insertStamp();
    // Asks before the window closes: about unsaved edits when there are any, otherwise whether
    // everything is saved.
    void close();

    // UnsavedWork: the open diary's edits since it was loaded or saved.
    bool hasUnsavedText() const override;
    QString unsavedName() const override;
    bool saveUnsaved() override { return save(); }
    void discardUnsaved() override;

    // Where the draft of unsaved diary text is kept, under the user's root.
    static const QString draftPath;
    Draft& draft() const { return *m_draft; }

    State state() const { return m_state; }
    RichTextView* pane() const { return m_pane; }
    QLineEdit* passwordBox() const { return m_password; }

private:
    template <class Action>
    QPushButton* addButton(const char* name, const QString& caption, int left, int width, Action action);
    // Loads the stored diary in the style; a diary not yet written opens empty. A file that is
    // there but cannot be read leaves the pane and the state as they are, and gives false.
    bool loadDiary(const PaneFill::Style& style);
    // Selects from the caret to the end, colours it dark blue and lays the pane on its paper colour.
    void colourFromCaret();
    // The paper colour under the text, and the ink of text typed where no colour was set.
    void paintPaper();
    // Once the password has opened the diary: the draft a former run left, restored as unsaved
    // text or removed, as the user chooses.
    void offerDraft();

    ChildForm& m_form;
    AppHost& m_host;
    RichTextView* m_pane;
    QLineEdit* m_password;
    State m_state = State::Locked;
    FileState m_stored; // the stored diary as it was loaded or saved
    Draft* m_draft;
};
