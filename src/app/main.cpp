#include "mdiform1.h"
#include "programstart.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const auto mainWindow = startProgram();
    return QApplication::exec();
}
