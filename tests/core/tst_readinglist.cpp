/*
 * Checks how saved readings are named, listed and read, and how the search corpus is built from
 * the content folders. Each test writes files into temporary folders, builds a ContentStore over
 * one root or over a shipped root and a user root, and calls ReadingList or SearchCorpus on it.
 * The corpus tests hand the previous corpus to SearchCorpus::load, so only new or changed files
 * are read again, counted by filesRead. The last test drives SearchIndex, which reports each
 * finished reading through its updated signal.
 */
#include "core/contentstore.h"
#include "core/readinglist.h"
#include "core/searchcorpus.h"
#include "core/searchindex.h"
#include "core/tableaulayoutfile.h"
#include "testsupport/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A program folder whose content the user may not change, and the user's own folder beside it.
struct TwoRoots {
    // Each QTemporaryDir deletes its folder with the struct, so every test starts from two empty
    // folders.
    QTemporaryDir shipped, user;
    // Builds a new store on each call, shipped path first and user path second, so files written
    // after one call are seen by the next.
    ContentStore store() const { return ContentStore(shipped.path(), user.path()); }
    void reading(const QTemporaryDir& root, const QString& name, const QByteArray& bytes) const
    {
        // The file goes into the root's legung subfolder. QVERIFY returns only from this helper,
        // so a failed write is recorded but the calling test carries on.
        QVERIFY(writeFile(QDir(root.path()).filePath(QStringLiteral("legung/") + name), bytes));
    }
};

// Reducing the entries to their names lets one QCOMPARE check both which files were listed and
// their order.
QStringList fileNames(const std::vector<ReadingList::Entry>& entries)
{
    QStringList names;
    for (const ReadingList::Entry& e : entries)
        names.append(e.fileName);
    return names;
}

} // namespace

// The list of saved readings and the texts the search reads from the content folders.
class TestReadingList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parseName_data();
    void parseName();
    void bothFoldersEachNameOnceNewestFirst();
    void corpusReadsOnlyWhatChanged();
    void damagedReadingsAreNotReadable();
    void indexLoadsOnAnotherThread();
};

void TestReadingList::parseName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QDateTime>("saved");
    // Every row that parses expects this same moment, so the rows differ only in how the theme and
    // suffix are written.
    const QDateTime christmas(QDate(2024, 12, 24), QTime(18, 5));
    QTest::newRow("plain") << "legung_Beruf_24.12.2024-18-05.rtf" << true << "Beruf" << christmas;
    QTest::newRow("cleaned theme with blanks") << "legung_Liebe   Glück _24.12.2024-18-05.rtf" << true
                                               << "Liebe   Glück " << christmas;
    // Two underscores in a row give an empty theme, which still parses, unlike the row with no
    // theme separator at all.
    QTest::newRow("empty theme") << "legung__24.12.2024-18-05.rtf" << true << "" << christmas;
    // The date is taken from the end of the name, so underscores before it stay in the theme.
    QTest::newRow("theme with underscores") << "legung_a_b_24.12.2024-18-05.rtf" << true << "a_b" << christmas;
    // A numeric suffix after the time still parses and leaves the saved moment at 18:05.
    QTest::newRow("second of the minute") << "legung_Beruf_24.12.2024-18-05_2.rtf" << true << "Beruf" << christmas;
    // Every digit is in place, yet the 31st of February cannot exist, so the name is rejected.
    QTest::newRow("impossible date") << "legung_Beruf_31.02.2024-18-05.rtf" << false << "" << QDateTime();
    QTest::newRow("impossible time") << "legung_Beruf_24.12.2024-25-05.rtf" << false << "" << QDateTime();
    QTest::newRow("letters for the year") << "legung_Beruf_24.12.20x4-18-05.rtf" << false << "" << QDateTime();
    QTest::newRow("no theme separator") << "legung_24.12.2024-18-05.rtf" << false << "" << QDateTime();
    QTest::newRow("other name") << "meine_legung.rtf" << false << "" << QDateTime();
}

void TestReadingList::parseName()
{
    QFETCH(QString, fileName);
    QFETCH(bool, parsed);
    QFETCH(QString, theme);
    QFETCH(QDateTime, saved);
    const auto name = ReadingList::parseName(fileName);
    // has_value is compared first, so the fields below are read only when a name was returned.
    QCOMPARE(name.has_value(), parsed);
    if (name) {
        QCOMPARE(name->theme, theme);
        QCOMPARE(name->saved, saved);
    }
}

void TestReadingList::bothFoldersEachNameOnceNewestFirst()
{
    TwoRoots roots;
    roots.reading(roots.shipped, QStringLiteral("legung_Alt_01.01.2020-10-00.rtf"), "{\\rtf1 alt}");
    roots.reading(roots.shipped, QStringLiteral("legung_Beide_02.02.2022-10-00.rtf"), "{\\rtf1 geliefert}");
    // The same name in both folders: the list must hold it once, and the entry must point into the
    // user folder.
    roots.reading(roots.user, QStringLiteral("legung_Beide_02.02.2022-10-00.rtf"), "{\\rtf1 eigene}");
    roots.reading(roots.user, QStringLiteral("legung_Neu_03.03.2026-09-30.rtf"), "{\\rtf1 neu}");
    // Same minute as the name before, with a suffix: it sorts ahead of the unsuffixed name.
    roots.reading(roots.user, QStringLiteral("legung_Neu_03.03.2026-09-30_2.rtf"), "{\\rtf1 neu 2}");
    roots.reading(roots.user, QStringLiteral("notiz.txt"), "kein Teil der Liste");

    const std::vector<ReadingList::Entry> entries = ReadingList::scan(roots.store());
    // Newest first: the two 2026 names, then 2022, then 2020, giving four entries from five
    // reading files; notiz.txt is left out.
    QCOMPARE(fileNames(entries), (QStringList{"legung_Neu_03.03.2026-09-30_2.rtf", "legung_Neu_03.03.2026-09-30.rtf",
                                              "legung_Beide_02.02.2022-10-00.rtf", "legung_Alt_01.01.2020-10-00.rtf"}));
    // The duplicate resolves to the user's copy, while the name only in the shipped folder still
    // comes from there.
    QVERIFY(entries[2].path.startsWith(roots.user.path()));
    QVERIFY(entries[3].path.startsWith(roots.shipped.path()));
    QCOMPARE(entries[3].theme, QStringLiteral("Alt"));

    // One root: the folder is listed once.
    QCOMPARE(int(ReadingList::folders(ContentStore(roots.user.path())).size()), 1);
}

void TestReadingList::corpusReadsOnlyWhatChanged()
{
    QTemporaryDir root;
    const ContentStore store(root.path());
    QVERIFY(writeFile(root.filePath(QStringLiteral("texte/15-1.txt")), "Eine Reise zu Pferd\r\n"));
    QVERIFY(writeFile(root.filePath(QStringLiteral("texte/text15.rtf")), "{\\rtf1 Der B\\'e4r}"));
    QVERIFY(writeFile(root.filePath(QStringLiteral("legung/legung_Job_12.03.2026-18-05.rtf")), "{\\rtf1 Neue Stelle}"));

    // With no previous corpus, each of the three files is read.
    const auto first = SearchCorpus::load(store, nullptr);
    QCOMPARE(first->filesRead(), 3);
    QCOMPARE(int(first->files().size()), 3);
    // Content paths are given with backslashes from the content root; contentPath turns them into
    // the file's full path.
    const SearchDocument* pair = first->document(store.contentPath(QStringLiteral("\\texte\\15-1.txt")));
    QVERIFY(pair);
    QCOMPARE(pair->place.title(), QStringLiteral("Kombination Bär – Reiter"));
    // Folding lowercases and turns the trailing CR LF into one blank, so the folded text ends in a
    // blank.
    QCOMPARE(pair->folded, QStringLiteral("eine reise zu pferd "));
    QCOMPARE(first->document(store.contentPath(ContentStore::cardTextPath(15)))->text, QStringLiteral("Der Bär"));
    QCOMPARE(first->readings().front().theme, QStringLiteral("Job"));
    QCOMPARE(first->readings().front().layout, QString());

    // Given the first corpus and nothing changed on disk, no file is read again.
    const auto unchanged = SearchCorpus::load(store, first.get());
    QCOMPARE(unchanged->filesRead(), 0);

    QVERIFY(writeFile(root.filePath(QStringLiteral("texte/15-1.txt")), "Ein langer Weg\r\n"));
    TableauLayout dealt;
    dealt.kind = GridKind::EightByFourPlusFour;
    // withLayout puts the dealt layout into the RTF bytes of the new reading.
    QVERIFY(writeFile(root.filePath(QStringLiteral("legung/legung_Haus_13.03.2026-08-00.rtf")),
              TableauLayoutFile::withLayout("{\\rtf1 Umzug}", dealt)));
    const auto changed = SearchCorpus::load(store, unchanged.get());
    // Two reads, the rewritten pair text and the new reading; the card text and the Job reading
    // come over from the previous corpus.
    QCOMPARE(changed->filesRead(), 2);
    QCOMPARE(changed->document(store.contentPath(QStringLiteral("\\texte\\15-1.txt")))->text,
             QStringLiteral("Ein langer Weg\r\n"));
    QCOMPARE(changed->readings().front().theme, QStringLiteral("Haus"));
    QCOMPARE(changed->readings().front().layout, QStringLiteral("8×4+4"));
    // The document text holds only the reading's words, not the layout stored in the file.
    QCOMPARE(changed->document(changed->readings().front().path)->text, QStringLiteral("Umzug"));
}

void TestReadingList::damagedReadingsAreNotReadable()
{
    QTemporaryDir root;
    QVERIFY(writeFile(root.filePath(QStringLiteral("legung/legung_Gut_01.01.2026-10-00.rtf")), "{\\rtf1 gut}"));
    QVERIFY(writeFile(root.filePath(QStringLiteral("legung/legung_Leer_02.01.2026-10-00.rtf")), ""));
    QVERIFY(writeFile(root.filePath(QStringLiteral("legung/legung_Kaputt_03.01.2026-10-00.rtf")), "\x01 Muell"));
    const auto corpus = SearchCorpus::load(ContentStore(root.path()), nullptr);
    // Damaged readings stay in the list; only their readable flag differs.
    QCOMPARE(int(corpus->readings().size()), 3);
    // Newest first puts the broken file (3 January) and the empty one (2 January) ahead of the
    // good one (1 January).
    QCOMPARE(corpus->readings()[0].readable, false);
    QCOMPARE(corpus->readings()[1].readable, false);
    QCOMPARE(corpus->readings()[2].readable, true);
    // An unreadable reading has no search document, so a lookup by its path gives null.
    QVERIFY(!corpus->document(corpus->readings()[0].path));
}

void TestReadingList::indexLoadsOnAnotherThread()
{
    QTemporaryDir root;
    QVERIFY(writeFile(root.filePath(QStringLiteral("texte/1-2.txt")), "Reiter und Klee"));
    SearchIndex index{ContentStore(root.path())};
    QVERIFY(index.corpus()->files().empty());
    // The spy exists before the first refresh, so no emission can be missed.
    QSignalSpy updated(&index, &SearchIndex::updated);
    index.refresh();
    index.refresh(); // asked again while it reads: one more reading follows
    // QTRY_COMPARE runs the event loop until both updates arrive or the wait times out; the second
    // comes from the refresh asked during the first.
    QTRY_COMPARE(updated.count(), 2);
    QCOMPARE(int(index.corpus()->files().size()), 1);
    QVERIFY(!index.isBusy());
}

// No widgets are used, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestReadingList)
#include "tst_readinglist.moc"
