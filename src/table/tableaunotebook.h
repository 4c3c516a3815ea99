#pragma once

#include <QObject>

class AppHost;
class Form_tafel;
class QCheckBox;
class QLineEdit;
class QPushButton;
class RichTextView;

// The reading's notebook in the grand tableau's right-hand column: the pane protokoll with the
// theme, the commands that insert date, theme, short text and combination text at its caret,
// saving and opening a reading, and writing a corrected combination text back to its file.
class TableauNotebook : public QObject {
    Q_OBJECT
public:
    // Lays its controls on the form's surface.
    TableauNotebook(Form_tafel& form, AppHost& host);

    // The notebook's guide, restyled; replaces the whole notebook.
    void showGuide();

    void insertDate();
    void insertTheme();
    void insertShortText();
    void insertCombinationText();
    // "Editor löschen": the template in place of the notebook.
    void clear();
    // "Speichern": the notebook as a reading file in legung/.
    void save();
    // "Öffnen": a saved reading in place of the notebook, once it was chosen and loaded.
    void open();
    // A saved reading in place of the notebook, restyled, as "Öffnen" shows the file it was given;
    // a file that cannot be loaded is reported and leaves the notes as they were.
    bool openReading(const QString& path);
    // "Kombi speichern"
    void saveCombinationText();

    RichTextView* pane() const { return m_protokoll; }
    QLineEdit* theme() const { return m_thema; }

private:
    QPushButton* addButton(const char* name, const QString& caption, const QRectF& place,
                           void (TableauNotebook::*command)());
    void insert(const QString& text);

    Form_tafel& m_form;
    AppHost& m_host;
    RichTextView* m_protokoll;
    QLineEdit* m_thema;
    QCheckBox* m_check;
    QPushButton* m_saveCombination;
};
