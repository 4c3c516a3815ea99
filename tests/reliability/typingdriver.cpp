// The program on a content folder of the test's, typing into the grand tableau's notebook or into the
// diary, then left running until the test ends it; with "save" last, the diary is saved and the
// program ends. Each message it shows is printed as one line: kind, title and text.
//   typingdriver ROOT notebook|diary TEXT [save]

#include "core/contentstore.h"
#include "core/dialogs.h"
#include "daily/diarypanel.h"
#include "daily/form_tageskarte.h"
#include "richtext/richtextview.h"
#include "shell/mdiform1.h"
#include "shell/programstart.h"
#include "table/form_tafel.h"
#include "table/tableaunotebook.h"

#include <QApplication>
#include <QTest>
#include <QTextEdit>

#include <cstdio>

namespace {

// Shows nothing and answers No; prints what it was asked to show.
class PrintingDialogs : public Dialogs {
public:
    bool ask(const QString& title, const QString& text) override
    {
        print("ask", title, text);
        return false;
    }
    Answer askOrCancel(const QString& title, const QString& text) override
    {
        print("askOrCancel", title, text);
        return Answer::Cancel;
    }
    void inform(const QString& title, const QString& text, Icon) override { print("inform", title, text); }
    FileChoice openFile(const QString&, const QString&) override { return {}; }
    FileChoice saveFile(const QString&, const QString&) override { return {}; }
    bool choosePrinter(QPrinter&) override { return false; }

private:
    static void print(const char* kind, const QString& title, const QString& text)
    {
        const QString line = QLatin1String(kind) + QLatin1Char('|') + title.trimmed() + QLatin1Char('|') + text;
        std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 4)
        return 2;
    const auto window = startProgram(ContentStore(args[1]), std::make_unique<PrintingDialogs>());
    RichTextView* pane = nullptr;
    if (args[2] == QLatin1String("notebook")) {
        window->openTableau();
        pane = window->tableauForm()->notebook().pane();
    } else {
        window->openDailyCard();
        pane = window->dailyCardForm()->diary()->pane();
    }
    pane->setFocus();
    QTest::keyClicks(pane->editor()->widget(), args[3]);
    if (args.value(4) == QLatin1String("save"))
        return window->dailyCardForm()->diary()->save() ? 0 : 1;
    return QApplication::exec();
}
