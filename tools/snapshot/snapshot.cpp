// Renders the program's windows headlessly to PNG files, so that they can be looked at without a
// screen: quintara-snapshot OUTPUT-FOLDER [CONTENT-ROOT]
// Without a content root it uses the content folders beside the program, as the program does.

#include "contentstore.h"
#include "mdiform1.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTextStream>
#include <QTranslator>

#include <functional>

namespace {

struct Scene {
    const char* file;
    std::function<void(MDIForm1&)> prepare;
};

const Scene scenes[] = {
    {"hauptfenster-start.png", [](MDIForm1&) {}},
    {"einzelkarte-12.png", [](MDIForm1& w) { w.showCardNumber(12); }},
    {"urheber.png", [](MDIForm1& w) { w.showAboutAuthors(); }},
    {"madame-quintara.png", [](MDIForm1& w) { w.showAboutQuintara(); }},
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 2) {
        err << "usage: quintara-snapshot OUTPUT-FOLDER [CONTENT-ROOT]\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const ContentStore content = argc > 2 ? ContentStore(QString::fromLocal8Bit(argv[2])) : ContentStore::forApplication();
    QDir().mkpath(out);

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator qtGerman;
    if (qtGerman.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtGerman);

    int failures = 0;
    for (const Scene& scene : scenes) {
        MDIForm1 window(content);
        window.start();
        scene.prepare(window);
        QApplication::processEvents();
        const QString path = QDir(out).filePath(QLatin1String(scene.file));
        if (!window.grab().save(path)) {
            err << "could not write " << path << "\n";
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
