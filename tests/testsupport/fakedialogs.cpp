#include "testsupport/fakedialogs.h"

#include <QPrinter>

bool FakeDialogs::ask(const QString& title, const QString& text)
{
    shown.append({QStringLiteral("ask"), title, text, Icon::None});
    // takeFirst removes the answer, so each scripted answer is used exactly once and in order.
    return answers.isEmpty() ? false : answers.takeFirst();
}

Dialogs::Answer FakeDialogs::askOrCancel(const QString& title, const QString& text)
{
    shown.append({QStringLiteral("askOrCancel"), title, text, Icon::None});
    return threeWay.isEmpty() ? Answer::No : threeWay.takeFirst();
}

void FakeDialogs::inform(const QString& title, const QString& text, Icon icon)
{
    shown.append({QStringLiteral("inform"), title, text, icon});
}

Dialogs::FileChoice FakeDialogs::openFile(const QString& folder, const QString& pattern)
{
    shown.append({QStringLiteral("openFile"), folder, pattern, Icon::None});
    // The default-constructed FileChoice is what the header calls a cancelled choice.
    return choices.isEmpty() ? FileChoice{} : choices.takeFirst();
}

Dialogs::FileChoice FakeDialogs::saveFile(const QString& suggested, const QString& pattern)
{
    shown.append({QStringLiteral("saveFile"), suggested, pattern, Icon::None});
    return saveChoices.isEmpty() ? FileChoice{} : saveChoices.takeFirst();
}

bool FakeDialogs::choosePrinter(QPrinter& printer)
{
    // The printer's document name goes into the title slot, and the text stays empty.
    shown.append({QStringLiteral("print"), printer.docName(), {}, Icon::None});
    // With no printTo the dialog counts as refused, and the printer is left untouched.
    if (printTo.isEmpty())
        return false;
    // Sends the output to a PDF file so print code can run without a real printer; printTo is not
    // cleared, so later print dialogs write to the same file.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printTo);
    return true;
}
