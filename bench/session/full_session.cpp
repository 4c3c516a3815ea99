// A whole session as a user has it: the start, every card, every window opened twice, cards turned
// on every table, a shuffle, the grand tableau dealt and read, the longest combination page searched
// for "e", switching back and forth between two reading windows, zoom steps and a resize of the main
// window. Prints the time of each action (its own work and the paint that follows), the slowest
// action against one frame, apart from the first opening of each window, which makes the window, and
// the peak memory of the process.
// Usage: bench_full_session [FACTOR]: every window at that zoom instead of fitting its room.

#include "core/dialogs.h"
#include "core/zoom.h"
#include "shell/form_kombi.h"
#include "shell/mdiform1.h"
#include "shell/programstart.h"
#include "table/cardtableform.h"
#include "table/form_kartenlegen.h"
#include "table/form_kleineskreuz.h"
#include "table/form_tafel.h"
#include "table/tableaugridpanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

struct Timing {
    QString action;
    double ms = 0;
    bool firstOpening = false; // the window is made
};

std::vector<Timing> timings;

void timed(const QString& action, const std::function<void()>& work, bool firstOpening = false)
{
    QElapsedTimer clock;
    clock.start();
    work();
    QApplication::processEvents(); // layout and paint
    timings.push_back({action, clock.nsecsElapsed() / 1e6, firstOpening});
}

// Lays four cards on the table's first place and turns each twice: a first turn and a re-turn.
void turnCards(const QString& window, CardTableForm& form)
{
    for (int card : {7, 12, 24, 36}) {
        form.table().dropOnSurface(card, 3000, 3000);
        timed(window + QStringLiteral(": turn a card, first time"), [&] { form.table().turnTile(card); });
        timed(window + QStringLiteral(": turn a card again"), [&] { form.table().turnTile(card); });
    }
    timed(window + QStringLiteral(": shuffle"), [&] { form.table().scatter(); });
}

// The grand tableau dealt, all its cards turned, the querent's reading and a pair from it.
void dealTableau(Form_tafel& form)
{
    timed(QStringLiteral("grand tableau: deal"), [&] { form.grid().dealCards(); });
    timed(QStringLiteral("grand tableau: turn all"), [&] { form.grid().turnAll(); });
    timed(QStringLiteral("grand tableau: a card's reading"), [&] { form.table().turnTile(29); });
    timed(QStringLiteral("grand tableau: a pair from the reading"), [&] { form.showPair(29, 24); });
}

// The program left to itself for a moment, as while the user looks at a window: what it does on
// other threads meanwhile (a background decoded) is done, and shown.
void look()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 150)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The user goes back and forth between two open reading windows, looking at each.
void switchWindows(MDIForm1& w)
{
    for (int round = 0; round < 3; ++round) {
        look();
        timed(QStringLiteral("switch to the three cards"), [&] { w.openThreeCards(); });
        look();
        timed(QStringLiteral("switch to the grand tableau"), [&] { w.openTableau(); });
    }
}

// Ctrl++ and Ctrl+- on the visible window, then the main window made smaller and large again.
void zoomAndResize(MDIForm1& w)
{
    const ZoomChoice choice = w.zoomChoice();
    timed(QStringLiteral("zoom a step larger"), [&] { w.zoomIn(); });
    timed(QStringLiteral("zoom a step smaller"), [&] { w.zoomOut(); });
    w.setZoomChoice(choice);
    QApplication::processEvents();
    const QSize size = w.size();
    timed(QStringLiteral("resize the main window"), [&] { w.resize(size * 3 / 4); });
    timed(QStringLiteral("resize the main window back"), [&] { w.resize(size); });
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const auto window = startProgram(std::make_unique<SilentDialogs>());
    QApplication::processEvents();
    MDIForm1& w = *window;
    if (argc > 1) {
        w.setZoomChoice(ZoomChoice(QString::fromLocal8Bit(argv[1]).toDouble()));
        QApplication::processEvents();
    }

    for (int n = 1; n <= 36; ++n)
        timed(QStringLiteral("show card %1").arg(n), [&] { w.showCardNumber(n); }, n == 1);

    const struct {
        const char* name;
        std::function<void()> open;
        std::function<CardTableForm*()> table;
    } windows[] = {
        {"three cards", [&] { w.openThreeCards(); }, [&] { return w.threeCardsForm(); }},
        {"small cross", [&] { w.openSmallCross(); }, [&] { return w.smallCrossForm(); }},
        {"grand tableau", [&] { w.openTableau(); }, [&] { return w.tableauForm(); }},
        {"daily card", [&] { w.openDailyCard(); }, [] { return nullptr; }},
    };
    for (const auto& entry : windows) {
        const QString name = QString::fromLatin1(entry.name);
        timed(name + QStringLiteral(": open, first time"), entry.open, true);
        timed(name + QStringLiteral(": open, second time"), entry.open);
        if (CardTableForm* form = entry.table())
            turnCards(name, *form);
        if (entry.table() && entry.table() == w.tableauForm())
            dealTableau(*w.tableauForm());
    }

    // Card 19 has the longest page.
    timed(QStringLiteral("combinations of card 19, first time"), [&] { w.showCombinations(19); }, true);
    timed(QStringLiteral("combinations of card 19, second time"), [&] { w.showCombinations(19); });
    w.combinationForm()->searchText()->setText(QStringLiteral("e"));
    timed(QStringLiteral("search the page for \"e\""), [&] { w.combinationForm()->search(); });

    switchWindows(w);
    zoomAndResize(w);

    QTextStream out(stdout);
    std::sort(timings.begin(), timings.end(), [](const Timing& a, const Timing& b) { return a.ms > b.ms; });
    for (const Timing& t : timings)
        out << QStringLiteral("%1 ms  %2%3\n")
                   .arg(t.ms, 7, 'f', 2)
                   .arg(t.action, t.firstOpening ? QStringLiteral(" (window made)") : QString());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    for (const bool firstOpening : {false, true}) {
        const auto slowest = std::find_if(timings.begin(), timings.end(),
                                          [&](const Timing& t) { return t.firstOpening == firstOpening; });
        out << QStringLiteral("%1: %2 ms (%3), %4 of a 16 ms frame\n")
                   .arg(firstOpening ? QStringLiteral("slowest first opening of a window")
                                     : QStringLiteral("slowest action"))
                   .arg(slowest->ms, 0, 'f', 2)
                   .arg(slowest->action)
                   .arg(slowest->ms / 16.0, 0, 'f', 2);
    }
    out << QStringLiteral("peak memory: %1 MiB\n").arg(usage.ru_maxrss / 1024.0, 0, 'f', 1);
    return 0;
}
