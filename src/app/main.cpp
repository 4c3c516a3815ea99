#include "shell/mdiform1.h"
#include "shell/programstart.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The launcher's id, so that the desktop matches the window with its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUINTARA_APP_ID));
    const auto mainWindow = startProgram();
    return QApplication::exec();
}
