#pragma once

#include <QString>

class QPrinter;

// Message boxes, the yes/no question and the file-open dialog. The program shows Qt's dialogs
// (QtDialogs); tests answer through a scripted implementation.
class Dialogs {
public:
    enum class Icon { None, Information, Error };
    enum class Answer { Yes, No, Cancel };

    struct FileChoice {
        enum class Outcome { Chosen, Cancelled, Failed };
        Outcome outcome = Outcome::Cancelled;
        QString path;
        QString error;
    };

    virtual ~Dialogs() = default;

    // A question with Yes and No and no icon; true for Yes.
    virtual bool ask(const QString& title, const QString& text) = 0;
    // A question with Yes, No and Cancel and no icon, for text that would otherwise be lost.
    virtual Answer askOrCancel(const QString& title, const QString& text) = 0;
    // A message with an OK button.
    virtual void inform(const QString& title, const QString& text, Icon icon) = 0;
    // A file chooser starting in folder, listing what matches pattern.
    virtual FileChoice openFile(const QString& folder, const QString& pattern) = 0;
    // A file chooser for a new file, proposing the path suggested, listing what matches pattern.
    virtual FileChoice saveFile(const QString& suggested, const QString& pattern) = 0;
    // The print dialog for printer; true when the user chose to print.
    virtual bool choosePrinter(QPrinter& printer) = 0;
};

// Answers at once and shows nothing: No to every question, a cancelled file dialog. For programs that
// run the windows without anyone to click (snapshots, timings).
class SilentDialogs : public Dialogs {
public:
    bool ask(const QString&, const QString&) override { return false; }
    Answer askOrCancel(const QString&, const QString&) override { return Answer::No; }
    void inform(const QString&, const QString&, Icon) override {}
    FileChoice openFile(const QString&, const QString&) override { return {}; }
    FileChoice saveFile(const QString&, const QString&) override { return {}; }
    bool choosePrinter(QPrinter&) override { return false; }
};
