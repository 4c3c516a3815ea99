#include "contentstore.h"
#include "germanlocale.h"
#include "mdiform1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quintaraoffice"));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUINTARA_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quintara.svg")));

    GermanLocale::install();

    MDIForm1 mainWindow(ContentStore::forApplication());
    mainWindow.start();
    return QApplication::exec();
}
