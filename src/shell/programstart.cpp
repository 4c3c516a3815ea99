#include "programstart.h"

#include "contentstore.h"
#include "germanlocale.h"
#include "mdiform1.h"

#include <QApplication>
#include <QIcon>

std::unique_ptr<MDIForm1> startProgram()
{
    QApplication::setApplicationName(QStringLiteral("quintaraoffice"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quintara.svg")));

    GermanLocale::install();

    auto mainWindow = std::make_unique<MDIForm1>(ContentStore::forApplication());
    mainWindow->start();
    return mainWindow;
}
