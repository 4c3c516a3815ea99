// The rich-text pane's heavy paths: reading and writing RTF, and marking many search hits.

#include "richtext/richtextview.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"

#include <QApplication>
#include <QFile>
#include <QTextDocument>

#include "benchmain.h"

#include <benchmark/benchmark.h>

namespace {

// Card n's RTF from the source tree; an unreadable file gives an empty array, which the benchmarks
// then parse like any other text.
QByteArray shippedCardText(int n)
{
    QFile file(QStringLiteral(QUINTARA_SOURCE_DIR "/content/texte/text%1.rtf").arg(n));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void readCardText(benchmark::State& state)
{
    const QByteArray rtf = shippedCardText(12);
    for (auto _ : state) {
        // A fresh document for each iteration, so each parse starts empty and nothing piles up.
        QTextDocument document;
        Rtf::read(rtf, &document);
        // Reading the character count keeps the compiler from dropping the parse as unused.
        benchmark::DoNotOptimize(document.characterCount());
    }
}
BENCHMARK(readCardText);

void writeCardText(benchmark::State& state)
{
    QTextDocument document;
    // Parsed once, before the loop, so only the writing is timed.
    Rtf::read(shippedCardText(12), &document);
    for (auto _ : state)
        benchmark::DoNotOptimize(Rtf::write(&document));
}
BENCHMARK(writeCardText);

// A page of 36 texts with 35 blank lines between them, and every "e" marked as a search would.
void markEveryHit(benchmark::State& state)
{
    QString page;
    for (int n = 1; n <= 36; ++n)
        page += QStringLiteral("Eine Zeile mit etwas Text über die Karte %1 und ihre Bedeutung.\r\n\r\n").arg(n);
    RichTextView view;
    // Four copies of the 36 texts, 144 in all.
    view.setText(page.repeated(4));
    const QString text = view.text();
    for (auto _ : state) {
        // Each lowercase 'e' is found from just after the previous one and bolded as its own
        // one-character selection; capital 'E' is left alone.
        for (qsizetype at = text.indexOf(QLatin1Char('e')); at >= 0; at = text.indexOf(QLatin1Char('e'), at + 1)) {
            view.setSelStart(int(at));
            view.setSelLength(1);
            view.setSelBold(true);
        }
    }
}
BENCHMARK(markEveryHit)->Unit(benchmark::kMillisecond);

} // namespace

QUINTARA_BENCHMARK_MAIN(QApplication)
