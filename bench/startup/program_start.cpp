// The program's own start, as main() runs it, ended at the first paint of the welcome window.

#include "firstpaint.h"
#include "shell/mdiform1.h"
#include "shell/programstart.h"

#include "shell/form_intro.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const auto mainWindow = startProgram();
    QuitAfterFirstPaint quit(mainWindow->introForm());
    return QApplication::exec();
}
