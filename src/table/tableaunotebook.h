#pragma once

#include "core/unsavedwork.h"

#include <QObject>

class AppHost;
class Draft;
class Form_tafel;
class QCheckBox;
class QLineEdit;
class QPushButton;
class RichTextView;

// The reading's notebook in the grand tableau's right-hand column: the pane protokoll with the
// theme, the commands that insert date, theme, short text and combination text at its caret,
// saving and opening a reading, and writing a corrected combination text back to its file.
class TableauNotebook : public QObject, public UnsavedWork {
    Q_OBJECT
public:
    // Lays its controls on the form's surface.
    TableauNotebook(Form_tafel& form, AppHost& host);

    // The window's load: the notebook's guide, restyled, in place of the placeholder.
    void load();
    // A pattern choice: the guide in place of the whole notebook, as one edit Ctrl+Z takes back.
    void showGuide();

    void insertDate();
    void insertTheme();
    void insertShortText();
    void insertCombinationText();
    // "Editor löschen": the template in place of the notebook, as one edit Ctrl+Z takes back.
    void clear();
    // "Speichern": the notebook as a reading file in legung/; false when nothing was written.
    bool save();
    // "Öffnen": a saved reading in place of the notebook, once it was chosen and loaded. Unsaved
    // notes are asked about first.
    void open();
    // A saved reading in place of the notebook, restyled, as "Öffnen" shows the file it was given;
    // a file that cannot be loaded is reported and leaves the notes as they were.
    bool openReading(const QString& path);
    // "Kombi speichern"
    void saveCombinationText();

    RichTextView* pane() const { return m_protokoll; }
    QLineEdit* theme() const { return m_thema; }

    // Where the draft of unsaved notes is kept, under the user's root.
    static const QString draftPath;
    Draft& draft() const { return *m_draft; }
    // The draft a former run left, in place of the notebook, as unsaved notes.
    void restoreDraft();

    // UnsavedWork: the notes typed or inserted since the notebook was loaded, opened or saved.
    bool hasUnsavedText() const override;
    QString unsavedName() const override;
    bool saveUnsaved() override { return save(); }
    void discardUnsaved() override;

private:
    template <class Command>
    QPushButton* addButton(const char* name, const QString& caption, const QRectF& place, Command command);
    void insert(const QString& text);
    // The guide loaded and restyled into pane; false when it cannot be read.
    bool fillWithGuide(RichTextView& pane) const;
    // What the notebook holds now counts as kept.
    void markKept();

    Form_tafel& m_form;
    AppHost& m_host;
    RichTextView* m_protokoll;
    QLineEdit* m_thema;
    QCheckBox* m_check;
    QPushButton* m_saveCombination;
    Draft* m_draft;
};
