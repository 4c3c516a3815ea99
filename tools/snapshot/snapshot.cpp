// Renders the program's windows headlessly to PNG files, so that they can be looked at without a
// screen: quintara-snapshot OUTPUT-FOLDER [CONTENT-ROOT]
// Without a content root it uses the content folders beside the program, as the program does.

#include "cardtable.h"
#include "contentstore.h"
#include "dialogs.h"
#include "form_kartenlegen.h"
#include "form_kleineskreuz.h"
#include "form_kombi.h"
#include "germanlocale.h"
#include "mdiform1.h"
#include "twips.h"

#include <QLineEdit>
#include <QRadioButton>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

// Lays each card with the centre of its turned face on the given point (pixels), then turns it,
// as a user does with the mouse.
void layAndTurn(CardTableForm& form, const QList<std::pair<int, QPoint>>& cards)
{
    for (const auto& [card, centre] : cards) {
        form.table().dropOnSurface(card, Twips::fromPixels(centre.x()), Twips::fromPixels(centre.y()));
        form.table().turnTile(card);
    }
}

// Message boxes would wait for a click that never comes: answered at once, shown nowhere.
class SilentDialogs : public Dialogs {
public:
    bool ask(const QString&, const QString&) override { return false; }
    void inform(const QString&, const QString&, Icon) override {}
    FileChoice openFile(const QString&, const QString&) override { return {}; }
};

struct Scene {
    const char* file;
    std::function<void(MDIForm1&)> prepare;
};

const Scene scenes[] = {
    {"hauptfenster-start.png", [](MDIForm1&) {}},
    {"einzelkarte-12.png", [](MDIForm1& w) { w.showCardNumber(12); }},
    {"urheber.png", [](MDIForm1& w) { w.showAboutAuthors(); }},
    {"madame-quintara.png", [](MDIForm1& w) { w.showAboutQuintara(); }},
    {"kombi-15.png", [](MDIForm1& w) { w.showCombinations(15); }},
    {"kombi-15-gesucht.png",
     [](MDIForm1& w) {
         w.showCombinations(15);
         w.combinationForm()->searchText()->setText(QStringLiteral("e"));
         w.combinationForm()->search();
     }},
    {"3karten.png", [](MDIForm1& w) { w.openThreeCards(); }},
    {"3karten-gelegt.png",
     [](MDIForm1& w) {
         w.openThreeCards();
         // Past at the bottom, present in the middle, future at the top.
         layAndTurn(*w.threeCardsForm(), {{24, QPoint(118, 684)}, {31, QPoint(118, 420)}, {33, QPoint(118, 156)}});
     }},
    {"kleineskreuz.png", [](MDIForm1& w) { w.openSmallCross(); }},
    {"kleineskreuz-gelegt.png",
     [](MDIForm1& w) {
         w.openSmallCross();
         w.smallCrossForm()->option(2)->click(); // Fegefeuer
         layAndTurn(*w.smallCrossForm(),
                    {{7, QPoint(266, 623)}, {23, QPoint(177, 375)}, {18, QPoint(357, 375)}, {9, QPoint(266, 127)}});
     }},
};

} // namespace

int main(int argc, char* argv[])
{
    // Headless, on a full-HD screen, unless told otherwise.
    QTemporaryDir screenConfig;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screenConfig.isValid()) {
        QFile config(screenConfig.filePath(QStringLiteral("screen.json")));
        if (config.open(QIODevice::WriteOnly))
            config.write(R"({"screens": [{"name": "snapshot", "x": 0, "y": 0, "width": 1920, "height": 1080,
                              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 2) {
        err << "usage: quintara-snapshot OUTPUT-FOLDER [CONTENT-ROOT]\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const ContentStore content = argc > 2 ? ContentStore(QString::fromLocal8Bit(argv[2])) : ContentStore::forApplication();
    QDir().mkpath(out);

    GermanLocale::install();

    int failures = 0;
    for (const Scene& scene : scenes) {
        MDIForm1 window(content, std::make_unique<SilentDialogs>());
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
