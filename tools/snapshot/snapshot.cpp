// Renders the program's windows headlessly to PNG files, so that they can be looked at without a
// screen: quintara-snapshot OUTPUT-FOLDER [CONTENT-ROOT]
// Without a content root it uses the content folders beside the program, as the program does.
// Every scene is drawn on a full-HD screen; each window once more on the screens people have
// (1280×720, 1366×768, 2560×1440, and full HD at twice the pixel density), by further runs of the
// tool on such a screen (quintara-snapshot --screen WIDTH HEIGHT SCALE OUTPUT-FOLDER [CONTENT-ROOT]).
// Their files end in "-WIDTHxHEIGHT" or, at scale 2, in "-2x".

#include "core/contentstore.h"
#include "core/dialogs.h"
#include "core/searchindex.h"
#include "core/twips.h"
#include "daily/doodlesurface.h"
#include "daily/form_tageskarte.h"
#include "host/germanlocale.h"
#include "host/picturecache.h"
#include "richtext/richtextview.h"
#include "shell/form_intro.h"
#include "shell/form_kombi.h"
#include "shell/form_legungen.h"
#include "shell/mdiform1.h"
#include "table/cardtable.h"
#include "table/form_kartenlegen.h"
#include "table/form_kleineskreuz.h"
#include "table/form_tafel.h"
#include "table/tableaugridpanel.h"
#include "table/tableaunotebook.h"
#include "table/tilewidget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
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

// Paints on the daily card's surface with the left button, as a user does: a press, moves, a
// release. Points are pixels of the window's design.
void paint(Form_tageskarte& form, const QList<QPointF>& designPoints)
{
    QWidget& surface = *form.drawingSurface();
    QList<QPointF> points;
    for (const QPointF& p : designPoints)
        points.append(p * form.zoom());
    const auto send = [&surface](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, surface.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held, Qt::NoModifier);
        QApplication::sendEvent(&surface, &event);
    };
    send(QEvent::MouseButtonPress, points.first(), Qt::LeftButton);
    for (const QPointF& p : points)
        send(QEvent::MouseMove, p, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, points.last(), Qt::NoButton);
}

// A loop that winds round the middle of the drawing surface.
QList<QPointF> swirl()
{
    QList<QPointF> points;
    for (int i = 0; i <= 240; ++i) {
        const double t = i * 0.08;
        points.append({213 + (30 + 6 * t) * std::cos(t) + 40 * std::sin(t / 3), 124 + (20 + 4 * t) * std::sin(t)});
    }
    return points;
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

// The whole deck entered through "Eigene Karten" in a fixed mixed order (card 7·N mod 37 on
// place N), on the layout of the given option; the card's reading shown and a pair of it chosen.
Form_tafel& ownTableau(MDIForm1& w, const char* option, int readCard, int partner)
{
    w.openTableau();
    Form_tafel& form = *w.tableauForm();
    form.findChild<QRadioButton*>(QLatin1String(option))->click();
    form.grid().startOwnCards();
    QStringList cards;
    for (int n = 1; n <= 36; ++n)
        cards << QString::number(7 * n % 37);
    form.grid().entry()->setText(cards.join(QLatin1Char(' ')));
    form.grid().enterOwnCards();
    form.tile(readCard)->press();
    form.showPair(readCard, partner);
    return form;
}

// Gives a control the keyboard's focus, as Tab does.
void focus(MDIForm1& window, QWidget* control)
{
    QApplication::setActiveWindow(&window);
    control->setFocus(Qt::TabFocusReason);
}

struct Scene {
    const char* file;
    std::function<void(MDIForm1&)> prepare;
    // When given, the scene runs on a content folder of its own that holds only these files.
    QList<std::pair<QString, QByteArray>> ownContent{};
    bool everyScreen = false; // drawn on every screen, not only on full HD
};

// "Meine Legungen" once the index has read its texts.
Form_legungen& readingsList(MDIForm1& w)
{
    Form_legungen* form = w.openReadings();
    QDeadlineTimer deadline(10000);
    while ((!w.searchIndex().isLoaded() || w.searchIndex().isBusy()) && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return *form;
}

QByteArray reading(const char* text)
{
    return QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 ") + text + "}";
}

// A few saved readings and pair texts that speak of journeys.
const QList<std::pair<QString, QByteArray>> savedReadings = {
    {"\\legung\\legung_Neue Arbeitsstelle_12.03.2026-18-05.rtf",
     reading("Thema: Neue Arbeitsstelle\\par Der Reiter bringt Nachricht, das Schiff verspricht eine Reise "
             "zu neuen Ufern.\\par Anmerkung: Gespr\\'e4ch am Montag.")},
    {"\\legung\\legung_Liebe   Gl\xc3\xbc" "ck _14.02.2026-21-30.rtf",
     reading("Herz und Ring nebeneinander: eine treue Verbindung.\\par Der Klee schenkt kleines Gl\\'fcck.")},
    {"\\legung\\legung_Umzug_02.01.2026-10-15.rtf",
     reading("Das Haus neben dem Schiff: ein Umzug in die Ferne, eine lange Reise.")},
    {"\\legung\\legung_Jahresausblick_31.12.2025-23-10.rtf",
     reading("Sonne und Sterne: ein helles Jahr, Erfolg im Beruf.")},
    {"\\legung\\legung_Alte Legung_15.06.2025-09-00.rtf", "besch\xe4" "digt"},
    {"\\texte\\3-1.txt", "Schiff und Reiter: eine Reise, die schnell beginnt; Nachricht aus der Ferne.\r\n"},
    {"\\texte\\3-4.txt", "Schiff und Haus: ein Umzug, eine Reise heim.\r\n"},
    {"\\texte\\15-3.txt", "B\xe4r und Schiff: eine Gesch\xe4" "ftsreise mit gutem Gewinn.\r\n"},
    {"\\texte\\kurztext3.txt", "Das Schiff: Sehnsucht, Ferne, Reise, Handel.\r\n"},
};

void layThreeCards(MDIForm1& w)
{
    w.openThreeCards();
    // Past at the bottom, present in the middle, future at the top.
    layAndTurn(*w.threeCardsForm(), {{24, QPoint(118, 684)}, {31, QPoint(118, 420)}, {33, QPoint(118, 156)}});
}

const Scene scenes[] = {
    {"hauptfenster-start.png", [](MDIForm1&) {}, {}, true},
    {"einzelkarte-12.png", [](MDIForm1& w) { w.showCardNumber(12); }, {}, true},
    {"urheber.png", [](MDIForm1& w) { w.showAboutAuthors(); }},
    {"madame-quintara.png", [](MDIForm1& w) { w.showAboutQuintara(); }},
    {"kombi-15.png", [](MDIForm1& w) { w.showCombinations(15); }, {}, true},
    {"kombi-15-gesucht.png",
     [](MDIForm1& w) {
         w.showCombinations(15);
         w.combinationForm()->searchText()->setText(QStringLiteral("e"));
         w.combinationForm()->search();
     }},
    {"3karten.png", [](MDIForm1& w) { w.openThreeCards(); }},
    {"3karten-gelegt.png", layThreeCards, {}, true},
    {"kleineskreuz.png", [](MDIForm1& w) { w.openSmallCross(); }},
    {"kleineskreuz-gelegt.png",
     [](MDIForm1& w) {
         w.openSmallCross();
         w.smallCrossForm()->option(2)->click(); // Fegefeuer
         layAndTurn(*w.smallCrossForm(),
                    {{7, QPoint(266, 623)}, {23, QPoint(177, 375)}, {18, QPoint(357, 375)}, {9, QPoint(266, 127)}});
     },
     {},
     true},
    {"tageskarte.png", [](MDIForm1& w) { w.openDailyCard(); }},
    {"tageskarte-gemalt.png",
     [](MDIForm1& w) {
         w.openDailyCard();
         paint(*w.dailyCardForm(), swirl());
         paint(*w.dailyCardForm(), {{40, 200}, {120, 170}, {200, 210}, {300, 160}, {390, 200}});
     },
     {},
     true},
    {"tageskarte-gesperrt.png", [](MDIForm1& w) { w.openDailyCard(); }, {{"\\texte\\pwd.txt", "anderes\r\n"}}},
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
     },
     {},
     true},
    {"tafel-9x4.png", [](MDIForm1& w) { ownTableau(w, "Opt_9x4", 29, 22); }},
    {"tafel-8x4+4.png", [](MDIForm1& w) { ownTableau(w, "Opt_8x4plus4", 24, 25); }},
    {"tafel-ausgelegt.png",
     [](MDIForm1& w) {
         w.openTableau();
         w.tableauForm()->grid().dealCards();
     }},
    {"tafel-eigene-karten.png",
     [](MDIForm1& w) {
         w.openTableau();
         TableauGridPanel& grid = w.tableauForm()->grid();
         grid.startOwnCards();
         grid.entry()->setText(QStringLiteral("Herz Sonne 7 Schlü Anker Baum Berg"));
         grid.enterOwnCards();
         grid.entry()->setText(QStringLiteral("Schl"));
     }},
    // The keyboard's focus on a turned tile, on the shuffle area and on the lily.
    {"3karten-tastatur.png",
     [](MDIForm1& w) {
         layThreeCards(w);
         focus(w, w.threeCardsForm()->tile(31));
     }},
    {"3karten-mischen-tastatur.png",
     [](MDIForm1& w) {
         w.openThreeCards();
         focus(w, w.threeCardsForm()->shuffleArea());
     }},
    {"tageskarte-tastatur.png",
     [](MDIForm1& w) {
         w.openDailyCard();
         focus(w, w.dailyCardForm()->lily());
     }},
    {"hauptfenster-tastatur.png", [](MDIForm1& w) { focus(w, w.introForm()->closeButton()); }},
    // A face-down tile of the small cross and of the dealt grand tableau, the drawing surface, and a
    // small plate button.
    {"kleineskreuz-tastatur.png",
     [](MDIForm1& w) {
         w.openSmallCross();
         focus(w, w.smallCrossForm()->tile(5));
     }},
    {"tafel-ausgelegt-tastatur.png",
     [](MDIForm1& w) {
         w.openTableau();
         w.tableauForm()->grid().dealCards();
         focus(w, w.tableauForm()->tile(5));
     }},
    {"tageskarte-malflaeche-tastatur.png",
     [](MDIForm1& w) {
         w.openDailyCard();
         focus(w, w.dailyCardForm()->drawingSurface());
     }},
    {"kombi-15-tastatur.png",
     [](MDIForm1& w) {
         w.showCombinations(15);
         focus(w, w.combinationForm()->searchButton());
     }},
    {"legungen.png", [](MDIForm1& w) { readingsList(w); }, savedReadings},
    {"legungen-suche.png",
     [](MDIForm1& w) {
         Form_legungen& form = readingsList(w);
         form.searchText()->setText(QStringLiteral("Reise"));
         focus(w, form.searchText());
     },
     savedReadings},
};

} // namespace

int main(int argc, char* argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    QSize screen(1920, 1080);
    int scale = 1;
    if (args.size() >= 4 && args[0] == QLatin1String("--screen")) {
        screen = QSize(std::max(320, args[1].toInt()), std::max(240, args[2].toInt()));
        scale = std::max(1, args[3].toInt());
        args.remove(0, 4);
    }
    const bool fullHd = screen == QSize(1920, 1080) && scale == 1;
    const QString suffix = fullHd       ? QString()
                           : scale == 1 ? QStringLiteral("-%1x%2").arg(screen.width()).arg(screen.height())
                                        : QStringLiteral("-%1x").arg(scale);
    // Headless, on a screen of that size and pixel density, unless told otherwise.
    const bool ownScreen = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    QTemporaryDir screenConfig;
    if (ownScreen && screenConfig.isValid()) {
        QFile config(screenConfig.filePath(QStringLiteral("screen.json")));
        if (config.open(QIODevice::WriteOnly))
            config.write(
                QStringLiteral(R"({"screens": [{"name": "snapshot", "x": 0, "y": 0, "width": %1, "height": %2,
                              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %3}]})")
                    .arg(screen.width())
                    .arg(screen.height())
                    .arg(scale)
                    .toUtf8());
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (args.isEmpty()) {
        err << "usage: quintara-snapshot OUTPUT-FOLDER [CONTENT-ROOT]\n";
        return 2;
    }
    const QString out = args[0];
    const ContentStore content = args.size() > 1 ? ContentStore(args[1]) : ContentStore::forApplication();
    QDir().mkpath(out);

    GermanLocale::install();

    int failures = 0;
    for (const Scene& scene : scenes) {
        if (!fullHd && !scene.everyScreen)
            continue;
        QTemporaryDir ownRoot;
        for (const auto& [path, bytes] : scene.ownContent) {
            const QString full = ContentStore(ownRoot.path()).contentPath(path);
            QDir().mkpath(QFileInfo(full).path());
            QFile file(full);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
        }
        MDIForm1 window(scene.ownContent.isEmpty() ? content : ContentStore(ownRoot.path()),
                        std::make_unique<SilentDialogs>());
        window.start();
        scene.prepare(window);
        QApplication::processEvents();
        // Zoomed card pictures are made on another thread once painted; the picture shows them made.
        window.grab();
        QDeadlineTimer deadline(10000);
        while (window.pictures().isBusy() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
        const QString path = QDir(out).filePath(QString::fromLatin1(scene.file).replace(
            QLatin1String(".png"), suffix + QLatin1String(".png")));
        if (!window.grab().save(path)) {
            err << "could not write " << path << "\n";
            ++failures;
        }
    }

    if (fullHd) {
        const struct {
            int width, height, scale;
        } others[] = {{1280, 720, 1}, {1366, 768, 1}, {2560, 1440, 1}, {1920, 1080, 2}};
        for (const auto& other : others) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            if (ownScreen)
                environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
            else if (other.scale != 1)
                environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(other.scale));
            QProcess run;
            run.setProcessEnvironment(environment);
            run.setProcessChannelMode(QProcess::ForwardedChannels);
            run.start(QCoreApplication::applicationFilePath(),
                      QStringList{QStringLiteral("--screen"), QString::number(other.width),
                                  QString::number(other.height), QString::number(other.scale)} +
                          args);
            if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
                err << "the scenes at " << other.width << "x" << other.height << " scale " << other.scale
                    << " failed\n";
                ++failures;
            }
        }
    }
    return failures ? 1 : 0;
}
