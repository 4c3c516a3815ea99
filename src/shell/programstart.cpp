#include "programstart.h"

#include "contentstore.h"
#include "dialogs.h"
#include "germanlocale.h"
#include "mdiform1.h"

#include <QApplication>
#include <QIcon>

std::unique_ptr<MDIForm1> startProgram(std::unique_ptr<Dialogs> dialogs)
{
    QApplication::setApplicationName(QStringLiteral("quintaraoffice"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quintara.svg")));

    GermanLocale::install();

    auto mainWindow = std::make_unique<MDIForm1>(ContentStore::forApplication(), std::move(dialogs));
    mainWindow->start();
    return mainWindow;
}
