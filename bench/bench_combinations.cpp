// The combination view beside the toolkit's floor for the same work: showing the longest page
// beside a bare QTextEdit::setPlainText of its text, and the search for "e" beside a bare loop
// that marks the same ranges in one edit block.

#include "core/cardcatalogue.h"
#include "core/combinationpage.h"
#include "core/contentstore.h"
#include "core/dialogs.h"
#include "core/wordsearch.h"
#include "richtext/richtextview.h"
#include "shell/form_kombi.h"
#include "shell/mdiform1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "benchmain.h"

#include <benchmark/benchmark.h>

namespace {

ContentStore shipped() { return ContentStore(QStringLiteral(QUINTARA_SOURCE_DIR "/content")); }

int longestPageCard()
{
    static const int card = [] {
        int best = 1;
        qsizetype longest = -1;
        for (int n = 1; n <= CardCatalogue::cardCount; ++n)
            if (const qsizetype size = CombinationPage::read(shipped(), n).size(); size > longest) {
                longest = size;
                best = n;
            }
        return best;
    }();
    return card;
}

// The main window, shown, with the combination view of the longest page.
MDIForm1& window()
{
    static MDIForm1* w = [] {
        auto* created = new MDIForm1(shipped(), std::make_unique<SilentDialogs>());
        created->start();
        created->showCombinations(longestPageCard());
        QApplication::processEvents();
        return created;
    }();
    return *w;
}

// A bare editor of the pane's size and font, shown.
QTextEdit& bareEditor()
{
    static QTextEdit* edit = [] {
        auto* created = new QTextEdit;
        const RichTextView* pane = window().combinationForm()->pane();
        created->resize(pane->size());
        created->document()->setDefaultFont(pane->document()->defaultFont());
        created->show();
        return created;
    }();
    return *edit;
}

// The pane's text as the editor holds it: one paragraph break for each CR LF.
QString paneTextWithBreaks()
{
    return window().combinationForm()->pane()->text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void pauseForEvents(benchmark::State& state)
{
    state.PauseTiming();
    QApplication::processEvents();
    state.ResumeTiming();
}

void showCombinations(benchmark::State& state)
{
    MDIForm1& w = window();
    const int card = longestPageCard();
    for (auto _ : state) {
        w.showCombinations(card);
        pauseForEvents(state);
    }
    state.SetLabel(QStringLiteral("card %1").arg(card).toStdString());
}
BENCHMARK(showCombinations)->Unit(benchmark::kMillisecond);

void floorSetPlainText(benchmark::State& state)
{
    QTextEdit& edit = bareEditor();
    const QString text = paneTextWithBreaks();
    for (auto _ : state) {
        edit.setPlainText(text);
        pauseForEvents(state);
    }
}
BENCHMARK(floorSetPlainText)->Unit(benchmark::kMillisecond);

void searchForE(benchmark::State& state)
{
    Form_kombi& view = *window().combinationForm();
    view.searchText()->setText(QStringLiteral("e"));
    for (auto _ : state) {
        view.search();
        pauseForEvents(state);
    }
}
BENCHMARK(searchForE)->Unit(benchmark::kMillisecond);

// Marks the same ranges, in document positions, on a fresh copy of the text each time.
void floorMarkInOneEditBlock(benchmark::State& state)
{
    QTextEdit& edit = bareEditor();
    const QString text = paneTextWithBreaks();
    const WordSearch::Result found = WordSearch::find(text, QStringLiteral("e"));
    QTextCharFormat mark;
    mark.setForeground(QColor(255, 0, 0));
    mark.setFontWeight(QFont::Bold);
    for (auto _ : state) {
        state.PauseTiming();
        edit.setPlainText(text);
        QApplication::processEvents();
        state.ResumeTiming();
        QTextCursor c(edit.document());
        c.beginEditBlock();
        for (const TextRange& r : found.marks) {
            c.setPosition(r.start);
            c.setPosition(r.start + r.length, QTextCursor::KeepAnchor);
            c.mergeCharFormat(mark);
        }
        c.endEditBlock();
        pauseForEvents(state);
    }
    state.SetLabel(QStringLiteral("%1 ranges").arg(found.marks.size()).toStdString());
}
BENCHMARK(floorMarkInOneEditBlock)->Unit(benchmark::kMillisecond);

} // namespace

QUINTARA_BENCHMARK_MAIN(QApplication)
