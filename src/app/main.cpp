#include "contentstore.h"
#include "mdiform1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quintaraoffice"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quintara Office"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quintara.svg")));

    // The program speaks German whatever the system's language, Qt's own dialogs included.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator qtGerman;
    if (qtGerman.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtGerman);

    MDIForm1 mainWindow(ContentStore::forApplication());
    mainWindow.start();
    return QApplication::exec();
}
