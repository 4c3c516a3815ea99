#include "shell/programstart.h"

#include "core/contentstore.h"
#include "core/dialogs.h"
#include "host/germanlocale.h"
#include "shell/mdiform1.h"

#include <QApplication>
#include <QIcon>

#include <csignal>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

void prepareProcess()
{
    // A write beyond a process file-size limit then fails with its reason, which the writers report
    // as they report a full disk; left to its default, the system's signal would end the program.
    std::signal(SIGXFSZ, SIG_IGN);
#ifdef __GLIBC__
    // Pictures come and go as windows show: large blocks always straight from the system and back
    // to it when freed. By default the C library raises this threshold after the first large block
    // is freed, and from then on pictures dropped linger in the heap as unused memory.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    QApplication::setApplicationName(QStringLiteral("quintaraoffice"));
    // A small bitmap, as the windows' own icons: the desktop shows the launcher's scalable icon, and
    // the window's needs neither an SVG renderer nor a large picture decoded at the start.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quintara.png")));

    GermanLocale::install();
}

std::unique_ptr<MDIForm1> showMainWindow(ContentStore content, std::unique_ptr<Dialogs> dialogs)
{
    auto mainWindow = std::make_unique<MDIForm1>(std::move(content), std::move(dialogs));
    mainWindow->start();
    return mainWindow;
}

} // namespace

std::unique_ptr<MDIForm1> startProgram(std::unique_ptr<Dialogs> dialogs)
{
    prepareProcess();
    // The user's data folder is named after the application, known from here on.
    return showMainWindow(ContentStore::forApplication(), std::move(dialogs));
}

std::unique_ptr<MDIForm1> startProgram(ContentStore content, std::unique_ptr<Dialogs> dialogs)
{
    prepareProcess();
    return showMainWindow(std::move(content), std::move(dialogs));
}
