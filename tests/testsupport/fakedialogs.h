#pragma once

#include "core/dialogs.h"
#include "host/webopener.h"

#include <QList>
#include <QStringList>
#include <QUrl>

// Records every message box and question, and answers from a script.
class FakeDialogs : public Dialogs {
public:
    struct Shown {
        QString kind; // "ask", "askOrCancel", "inform", "openFile", "saveFile" or "print"
        QString title;
        QString text;
        Icon icon = Icon::None;
    };

    QList<Shown> shown;
    QList<bool> answers;        // next answers to ask(); No when empty
    QList<Answer> threeWay;     // next answers to askOrCancel(); No when empty
    QList<FileChoice> choices;  // next answers to openFile(); cancelled when empty
    QList<FileChoice> saveChoices; // next answers to saveFile(); cancelled when empty
    QString printTo;               // when set, every print dialog sends the pages as PDF into this file

    bool ask(const QString& title, const QString& text) override;
    Answer askOrCancel(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text, Icon icon) override;
    FileChoice openFile(const QString& folder, const QString& pattern) override;
    FileChoice saveFile(const QString& suggested, const QString& pattern) override;
    bool choosePrinter(QPrinter& printer) override;
};

class FakeWebOpener : public WebOpener {
public:
    QList<QUrl> opened;
    bool open(const QUrl& address) override
    {
        opened.append(address);
        return true;
    }
};
