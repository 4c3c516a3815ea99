#include "shell/programstart.h"

#include "core/contentstore.h"
#include "core/dialogs.h"
#include "host/germanlocale.h"
#include "shell/mdiform1.h"

#include <QApplication>
#include <QIcon>

#ifdef __GLIBC__
#include <malloc.h>
#endif

std::unique_ptr<MDIForm1> startProgram(std::unique_ptr<Dialogs> dialogs)
{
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

    auto mainWindow = std::make_unique<MDIForm1>(ContentStore::forApplication(), std::move(dialogs));
    mainWindow->start();
    return mainWindow;
}
