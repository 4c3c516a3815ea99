// The search through all texts and the list of saved readings at the sizes a reader reaches after
// years: 10,000 readings of 3 KB, a diary of 5 MB, the 1260 pair texts. Measured against the same
// search through SQLite's FTS5 index, to tell whether an index on disk would answer faster.
#include "benchmain.h"

#include "core/contentstore.h"
#include "core/diaryentries.h"
#include "host/printout.h"
#include "core/readinglist.h"
#include "core/searchcorpus.h"
#include "core/searchquery.h"
#include "core/textfold.h"
#include "core/textsearch.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTreeWidget>

namespace {

// The number of readings the library writes; added readings get indices from here up, and the
// catch-up benchmark removes any reading whose index is at least this.
constexpr int readingCount = 10'000;
constexpr int addedReadings = 1'000;

// Prose draws each word from this list with equal chance.
const char* const words[] = {
    "Reise", "Glück", "Liebe", "Arbeit", "Haus", "Brief", "Weg", "Sonne", "Wolken", "Schiff", "neue",
    "Stelle", "Freund", "Geld", "Hoffnung", "Veränderung", "Familie", "Kinder", "Gespräch", "Zukunft",
    "Vergangenheit", "Treue", "Entscheidung", "Krankheit", "Heilung", "Schlüssel", "Erfolg", "Grüße",
    "der", "die", "das", "und", "mit", "ein", "zu", "im", "nicht", "bald", "Karte", "zeigt", "kommt",
};

// Appends words until the text holds at least characters, so it can run past by one word and its
// separator; about one separator in twelve ends a line with a full stop and CR LF.
QString prose(QRandomGenerator& random, int characters)
{
    QString text;
    while (text.size() < characters) {
        text += QString::fromUtf8(words[random.bounded(int(std::size(words)))]);
        text += random.bounded(12) == 0 ? QStringLiteral(".\r\n") : QStringLiteral(" ");
    }
    return text;
}

// A bare RTF document around text: CR is dropped, LF becomes a paragraph mark, ASCII is copied,
// and any other code unit becomes a hex escape, so ü (0xFC) is written as \'fc.
QByteArray rtf(const QString& text)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red25\\green25\\blue25;}\\f0\\fs22 ";
    for (const QChar c : text) {
        if (c == u'\r')
            continue;
        if (c == u'\n')
            out += "\\par\r\n";
        else if (c.unicode() < 0x80)
            out += char(c.unicode());
        else
            out += "\\'" + QByteArray::number(c.unicode(), 16);
    }
    return out + "}";
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The content folder: pair texts, readings, and a diary kept in memory as the open diary is.
struct Library {
    QTemporaryDir root;
    QString diary;

    Library()
    {
        QRandomGenerator random(22);
        QDir(root.path()).mkpath(QStringLiteral("texte"));
        QDir(root.path()).mkpath(QStringLiteral("legung"));
        // Pair texts for every ordered pair of distinct cards: 36 × 35 = 1260 files of about 600
        // characters, stored as Latin-1.
        for (int n = 1; n <= 36; ++n)
            for (int m = 1; m <= 36; ++m)
                if (m != n)
                    write(root.filePath(QStringLiteral("texte/%1-%2.txt").arg(n).arg(m)),
                          prose(random, 600).toLatin1());
        for (int i = 0; i < readingCount; ++i)
            writeReading(random, i);
        const QDate start(2010, 1, 1);
        // Entries dated a day apart from the start day until the diary passes 5,000,000
        // characters; at about 1,525 characters an entry, that is roughly 3,300 days.
        for (int day = 0; diary.size() < 5'000'000; ++day)
            diary += start.addDays(day).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - 21:00 ") +
                     prose(random, 1500) + QStringLiteral("\r\n");
    }
    void writeReading(QRandomGenerator& random, int i) const
    {
        // Readings are saved seven hours apart from 08:00 on the start day, so reading 2 is saved
        // 14 hours after the first, at 22:00 the same day.
        const QDateTime saved = QDateTime(QDate(2010, 1, 1), QTime(8, 0)).addSecs(qint64(i) * 3600 * 7);
        write(root.filePath(QStringLiteral("legung/legung_Thema %1_%2.rtf")
                                .arg(i)
                                .arg(saved.toString(QStringLiteral("dd.MM.yyyy-hh-mm")))),
              rtf(prose(random, 2800)));
    }
    ContentStore store() const { return ContentStore(root.path()); }
};

Library& library()
{
    // Built on the first call and kept until the process ends; the temporary folder is removed
    // with it.
    static Library made;
    return made;
}

std::shared_ptr<const SearchCorpus> corpus()
{
    // Loaded once with no earlier corpus to draw on; the catch-up benchmark uses it as its earlier
    // corpus.
    static const std::shared_ptr<const SearchCorpus> read = SearchCorpus::load(library().store(), nullptr);
    return read;
}

const std::vector<SearchDocument>& diaryEntries()
{
    static const std::vector<SearchDocument> entries = DiaryEntries::split(library().diary);
    return entries;
}

std::vector<const SearchDocument*> everything()
{
    // Corpus documents first, then diary entries; the pointers stay valid because the corpus and
    // the entries are function statics. A corpus document may be null, which the FTS5 build skips.
    std::vector<const SearchDocument*> documents;
    for (const SearchCorpus::File& file : corpus()->files())
        documents.push_back(file.document.get());
    for (const SearchDocument& entry : diaryEntries())
        documents.push_back(&entry);
    return documents;
}

// Picked by the benchmark argument, 0 to 5; no listed word contains an x, so xylophon finds
// nothing in the generated texts.
const QString queries[] = {QStringLiteral("r"), QStringLiteral("rei"), QStringLiteral("reise"),
                           QStringLiteral("glück liebe"), QStringLiteral("\"neue stelle\""),
                           QStringLiteral("xylophon")};

// The list: the readings' names, then the rows of the list window.
void BM_ListOfReadings(benchmark::State& state)
{
    const ContentStore store = library().store();
    QTreeWidget list;
    list.setHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Thema"), QStringLiteral("Vorschau")});
    for (auto _ : state) {
        const std::vector<ReadingList::Entry> entries = ReadingList::scan(store);
        // The widget owns the rows it was given, and clear deletes them, so each iteration fills
        // an empty list.
        list.clear();
        QList<QTreeWidgetItem*> rows;
        for (const ReadingList::Entry& e : entries)
            rows.append(new QTreeWidgetItem({e.saved.toString(QStringLiteral("dd.MM.yyyy  hh:mm")), e.theme,
                                             QStringLiteral("…")}));
        list.addTopLevelItems(rows);
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_ListOfReadings)->Unit(benchmark::kMillisecond);

// Every text read at a start: readings, pair texts; on another thread in the program.
void BM_ReadAllTexts(benchmark::State& state)
{
    const ContentStore store = library().store();
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchCorpus::load(store, nullptr));
}
BENCHMARK(BM_ReadAllTexts)->Unit(benchmark::kMillisecond)->Iterations(3);

// A start after 1,000 readings were added: the rest is taken unread from the last corpus.
void BM_CatchUpAfterAddingReadings(benchmark::State& state)
{
    const ContentStore store = library().store();
    QRandomGenerator random(7);
    // Taken before the new readings are written, so the earlier corpus lacks them; if it were
    // first taken after, it would already hold all 11,000.
    const auto before = corpus();
    for (int i = 0; i < addedReadings; ++i)
        library().writeReading(random, readingCount + i);
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchCorpus::load(store, before.get()));
    // The added readings go again, so that the other timings see 10,000.
    const QDir folder(library().root.filePath(QStringLiteral("legung")));
    for (const QString& name : folder.entryList(QDir::Files))
        if (name.section(u'_', 1, 1).mid(6).toInt() >= readingCount)
            QFile::remove(folder.filePath(name));
}
BENCHMARK(BM_CatchUpAfterAddingReadings)->Unit(benchmark::kMillisecond)->Iterations(3);

// One keystroke: the query parsed, every text tested, the first 300 hits with their context.
void BM_SearchKeystroke(benchmark::State& state)
{
    const std::vector<const SearchDocument*> documents = everything();
    const QString typed = queries[state.range(0)];
    // Terms are parsed once here, so the timing holds the search but not the parsing.
    const QStringList terms = SearchQuery::terms(typed);
    int total = 0;
    for (auto _ : state)
        total = TextSearch::search(documents, terms, 300).total;
    state.SetLabel(typed.toStdString() + ": " + std::to_string(total) + " texts");
}
BENCHMARK(BM_SearchKeystroke)->DenseRange(0, int(std::size(queries)) - 1)->Unit(benchmark::kMillisecond);

// The open diary split into its entries (once per change of the diary, before its next search).
void BM_DiaryEntries(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DiaryEntries::split(library().diary));
}
BENCHMARK(BM_DiaryEntries)->Unit(benchmark::kMillisecond);

// The same texts in an FTS5 index on disk: building it, and one keystroke's query. FTS5 finds
// whole words and word beginnings ("reise*"), not "reise" inside "Weltreise".
QSqlDatabase& fts()
{
    // Static, so the index file lasts to the process end and the build and keystroke benchmarks
    // share it; the keystroke queries find the table only after the build has run, which
    // registration order gives.
    static QTemporaryDir folder;
    static QSqlDatabase db = [] {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        d.setDatabaseName(folder.filePath(QStringLiteral("index.sqlite")));
        d.open();
        return d;
    }();
    return db;
}

void BM_Fts5Build(benchmark::State& state)
{
    const std::vector<const SearchDocument*> documents = everything();
    for (auto _ : state) {
        QSqlQuery q(fts());
        // Dropped and created again, so every iteration builds from an empty table.
        q.exec(QStringLiteral("DROP TABLE IF EXISTS texte"));
        if (!q.exec(QStringLiteral("CREATE VIRTUAL TABLE texte USING fts5(ort, text)"))) {
            state.SkipWithError(q.lastError().text().toStdString().c_str());
            return;
        }
        // All inserts go in one transaction, committed after the last.
        fts().transaction();
        q.prepare(QStringLiteral("INSERT INTO texte(ort, text) VALUES(?, ?)"));
        for (const SearchDocument* d : documents) {
            if (!d)
                continue;
            q.addBindValue(d->place.path);
            q.addBindValue(d->folded);
            q.exec();
        }
        fts().commit();
    }
}
BENCHMARK(BM_Fts5Build)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Fts5Keystroke(benchmark::State& state)
{
    const QString typed = queries[state.range(0)];
    QStringList parts;
    for (const QString& term : SearchQuery::terms(typed))
        parts.append(QLatin1Char('"') + term + QStringLiteral("\" *"));
    QSqlQuery q(fts());
    // The snippet comes from column 1, the text, with hits in brackets and at most 12 tokens; the
    // limit of 300 matches the search's.
    q.prepare(QStringLiteral("SELECT ort, snippet(texte, 1, '[', ']', '…', 12) FROM texte WHERE texte MATCH ? LIMIT 300"));
    int rows = 0;
    for (auto _ : state) {
        q.addBindValue(parts.join(u' '));
        q.exec();
        rows = 0;
        // Walking every row makes the timing include fetching the rows and building their
        // snippets.
        while (q.next())
            ++rows;
    }
    state.SetLabel(typed.toStdString() + ": " + std::to_string(rows) + " rows (at most 300)");
}
BENCHMARK(BM_Fts5Keystroke)->DenseRange(0, int(std::size(queries)) - 1)->Unit(benchmark::kMillisecond);

// Printing a diary of 20 pages to PDF.
void BM_DiaryToPdf(benchmark::State& state)
{
    QTextDocument diary;
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(15);
    diary.setDefaultFont(font);
    // The first 28,000 characters in 15-point type, about 1,400 to a page.
    diary.setPlainText(library().diary.left(20 * 1400));
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("tagebuch.pdf"));
    const Printout printout{QStringLiteral("Mein Tagebuch"), {}, &diary};
    for (auto _ : state)
        printout.writePdf(pdf);
    QProcess info;
    // Run after the timing to read the page count; without pdfinfo the output is empty and the
    // label shows no pages.
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    // The text after "Pages:" up to the line end, leading spaces included.
    const QString pages = QString::fromUtf8(info.readAllStandardOutput()).section(QStringLiteral("Pages:"), 1).section(u'\n', 0, 0);
    state.SetLabel("pages:" + pages.toStdString() + ", " + std::to_string(QFile(pdf).size() / 1024) + " KB");
}
BENCHMARK(BM_DiaryToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

QUINTARA_BENCHMARK_MAIN(QApplication)
