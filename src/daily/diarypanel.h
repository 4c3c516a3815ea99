#pragma once

#include <QObject>

class AppHost;
class ChildForm;
class QLineEdit;
class QPushButton;
class QWidget;
class RichTextView;

// The diary in the right half of the daily-card window: a pane that shows the stored diary only
// after the right password, the password box, and the buttons to open, save, stamp and close.
class DiaryPanel : public QObject {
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

    void open();
    void save();
    void insertStamp();
    void close();

    State state() const { return m_state; }
    RichTextView* pane() const { return m_pane; }
    QLineEdit* passwordBox() const { return m_password; }

private:
    QPushButton* addButton(const char* name, const QString& caption, int left, int width,
                           void (DiaryPanel::*action)());
    // Loads the stored diary; a diary not yet written opens empty. A file that is there but cannot
    // be read leaves the pane and the state as they are.
    void loadDiary();
    // Selects from the caret to the end, colours it dark blue and lays the pane on its paper colour.
    void colourFromCaret();

    ChildForm& m_form;
    AppHost& m_host;
    RichTextView* m_pane;
    QLineEdit* m_password;
    State m_state = State::Locked;
};
