// Renders the program's windows headlessly to PNG files, so that they can be looked at without a
// screen: quintara-snapshot OUTPUT-FOLDER [CONTENT-ROOT]
// Without a content root it uses the content folders beside the program, as the program does.

#include "cardtable.h"
#include "contentstore.h"
#include "form_kartenlegen.h"
#include "form_kleineskreuz.h"
#include "form_tafel.h"
#include "germanlocale.h"
#include "mdiform1.h"
#include "richtextview.h"
#include "tableaunotebook.h"
#include "twips.h"

#include <QComboBox>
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

// Turns the cards of a grand tableau reading and chooses the entry of the card turned last.
Form_tafel& tableauReading(MDIForm1& w, int pattern, const QList<std::pair<int, QPoint>>& cards, const QString& pair)
{
    w.openTableau();
    Form_tafel& form = *w.tableauForm();
    form.patternOption(pattern)->click();
    layAndTurn(form, cards);
    const int entry = form.combinationList()->findText(pair);
    form.combinationList()->setCurrentIndex(entry);
    form.chooseCombination(entry);
    return form;
}

struct Scene {
    const char* file;
    std::function<void(MDIForm1&)> prepare;
};

const Scene scenes[] = {
    {"hauptfenster-start.png", [](MDIForm1&) {}},
    {"einzelkarte-12.png", [](MDIForm1& w) { w.showCardNumber(12); }},
    {"urheber.png", [](MDIForm1& w) { w.showAboutAuthors(); }},
    {"madame-quintara.png", [](MDIForm1& w) { w.showAboutQuintara(); }},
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
    {"tafel.png", [](MDIForm1& w) { w.openTableau(); }},
    {"tafel-9karten.png",
     [](MDIForm1& w) {
         // The middle place of each band: the past at the bottom, the future at the top; Vögel turned last.
         tableauReading(w, 1, {{36, QPoint(316, 468)}, {31, QPoint(316, 284)}, {12, QPoint(316, 100)}},
                        QStringLiteral("Vögel - 33. Schlüssel"));
     }},
    {"tafel-7erweg.png",
     [](MDIForm1& w) {
         // Above the numbered places, clear of the deck.
         QList<std::pair<int, QPoint>> way;
         const int cards[] = {29, 3, 17, 22, 9, 25, 31};
         for (int i = 0; i < 7; ++i)
             way.append({cards[i], QPoint(61 + 128 * i, 100)});
         tableauReading(w, 2, way, QStringLiteral("Sonne - 29. Dame"));
     }},
    {"tafel-notizbuch.png",
     [](MDIForm1& w) {
         Form_tafel& form = tableauReading(w, 0, {{24, QPoint(500, 250)}}, QStringLiteral("Herz - 25. Ring"));
         TableauNotebook& notebook = form.notebook();
         notebook.theme()->setText(QStringLiteral("Liebe & Glück?"));
         notebook.clear();
         notebook.pane()->setSelStart(notebook.pane()->text().indexOf(QStringLiteral("Datum:")) + 7);
         notebook.insertDate();
         notebook.pane()->setSelStart(notebook.pane()->text().indexOf(QStringLiteral("Thema:")) + 7);
         notebook.insertTheme();
         notebook.pane()->setSelStart(notebook.pane()->text().indexOf(QStringLiteral("Deutung:")) + 10);
         notebook.insertShortText();
         notebook.insertCombinationText();
         notebook.pane()->setSelStart(0);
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
