/*
 * Tests how readings and combination texts are named, found and saved in a content tree.
 * CombinationList turns a turned card into the labels of its combinations and a label back into
 * the partner card. NotebookFiles names a saved reading after its theme and the clock, writes it
 * into the legung folder, recognises pair text files and saves a combination text after a yes/no
 * question. Each test builds a temporary tree with ContentFixture and records every dialog in a
 * FakeDialogs, whose answers list supplies the replies to questions. Where names carry a time, a
 * FixedClock holds the moment the expected time stamps match. The tests then read the results back
 * from disk with filesBelow and bytesOf.
 */
#include "core/combinationlist.h"
#include "core/cp1252.h"
#include "core/notebookfiles.h"
#include "core/product.h"
#include "core/systemerror.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"


#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

using Icon = Dialogs::Icon;

namespace {

// Every timed save below uses this moment, which shows up as 24.12.2024-18-05 in the expected file
// names.
const QDateTime christmasEvening(QDate(2024, 12, 24), QTime(18, 5));

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives an empty array, so a comparison with expected content
    // fails instead of passing silently.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below the folder, with its path relative to it.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    const QDir root(folder);
    // Hidden entries are listed as well, so a stray dot file left by a save would also change the
    // result.
    for (const QFileInfo& entry :
         root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // Recurses into subfolders and prefixes each inner path with the folder name and a slash.
        // For example, a reading comes out as legung/legung_Beruf_24.12.2024-18-05.rtf, the form
        // saveReading's expectation builds.
        if (entry.isDir())
            for (const QString& inner : filesBelow(entry.filePath()))
                files << entry.fileName() + QLatin1Char('/') + inner;
        else
            files << entry.fileName();
    }
    return files;
}

} // namespace

// Each slot with a _data partner runs once per row that partner adds.
class TestTableauFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void combinationLabels_data();
    void combinationLabels();
    void partnerOfALabel_data();
    void partnerOfALabel();
    void readingFileName_data();
    void readingFileName();
    void saveReading_data();
    void saveReading();
    void twoSavesInOneMinuteKeepBoth();
    void failedSaveKeepsTheEarlierReading();
    void pairOfTextFile_data();
    void pairOfTextFile();
    void saveCombinationText_data();
    void saveCombinationText();
    void notebookWritesIntoTheUsersOwnFolder();
};

void TestTableauFiles::combinationLabels_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    // A card's list holds its 35 partners in card order and leaves the card itself out. So for
    // card 12, index 11 is card 13 and index 31 is card 33, while for card 1, index 0 is card 2.
    QTest::newRow("1 first") << 1 << 0 << "Reiter - 2. Klee";
    QTest::newRow("1 last") << 1 << 34 << "Reiter - 36. Kreuz";
    QTest::newRow("12 leaves itself out") << 12 << 11 << "Vögel - 13. Kind";
    QTest::newRow("12 with 33") << 12 << 31 << "Vögel - 33. Schlüssel";
    QTest::newRow("15 with 33") << 15 << 31 << "Bär - 33. Schlüssel";
    QTest::newRow("36 first") << 36 << 0 << "Kreuz - 1. Reiter";
    QTest::newRow("36 last") << 36 << 34 << "Kreuz - 35. Anker";
}

void TestTableauFiles::combinationLabels() {
    QFETCH(int, card);
    QFETCH(int, index);
    QFETCH(QString, label);
    const QStringList labels = CombinationList::labels(card);
    // 35 is the 36 cards less the card itself.
    QCOMPARE(labels.size(), 35);
    QCOMPARE(labels[index], label);
    QVERIFY(CombinationList::labels(0).isEmpty()); // no card turned yet
}

void TestTableauFiles::partnerOfALabel_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("partner");
    QTest::newRow("Vögel - 33. Schlüssel") << 12 << "Vögel - 33. Schlüssel" << 33;
    QTest::newRow("Baum - 4. Haus") << 5 << "Baum - 4. Haus" << 4;
    QTest::newRow("Kreuz - 35. Anker") << 36 << "Kreuz - 35. Anker" << 35;
    // partner answers only for an exact label from that card's list. A trailing blank, umlauts
    // spelled out, another card's label, the card paired with itself, the list's heading and card
    // 0 all give 0.
    QTest::newRow("a blank more") << 12 << "Vögel - 33. Schlüssel " << 0;
    QTest::newRow("without umlauts") << 12 << "Voegel - 33. Schluessel" << 0;
    QTest::newRow("another card's label") << 13 << "Vögel - 33. Schlüssel" << 0;
    QTest::newRow("the card with itself") << 12 << "Vögel - 12. Vögel" << 0;
    QTest::newRow("the list's own text") << 12 << "Kombiliste (Nachbarkarten)" << 0;
    QTest::newRow("no card turned yet") << 0 << "Reiter - 2. Klee" << 0;
}

void TestTableauFiles::partnerOfALabel() {
    QFETCH(int, card);
    QFETCH(QString, label);
    QFETCH(int, partner);
    QCOMPARE(CombinationList::partner(card, label), partner);
}

void TestTableauFiles::readingFileName_data() {
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("name");
    // The name is legung_, then the theme, then _, then dd.MM.yyyy-hh-mm, then .rtf.
    QTest::newRow("Beruf") << "Beruf" << christmasEvening << "legung_Beruf_24.12.2024-18-05.rtf";
    QTest::newRow("Liebe & Glück?") << "Liebe & Glück?" << christmasEvening
                                    << "legung_Liebe   Glück _24.12.2024-18-05.rtf";
    QTest::newRow("empty theme") << "" << christmasEvening << "legung__24.12.2024-18-05.rtf";
    // Each of the nine characters ? ! & % § / ( ) * becomes one blank, so the theme keeps its
    // length. The next row shows that a colon, a backslash and quotes pass through unchanged.
    QTest::newRow("all nine replaced")
        << "?!&%§/()*" << christmasEvening << "legung_         _24.12.2024-18-05.rtf";
    QTest::newRow("nothing else changed")
        << " Ärger: \\ \"a\" " << christmasEvening << "legung_ Ärger: \\ \"a\" _24.12.2024-18-05.rtf";
    // Day, month, hour and minute are padded to two digits: 5 March at 9:07 gives
    // 05.03.2024-09-07.
    QTest::newRow("morning, two digits each")
        << "x" << QDateTime(QDate(2024, 3, 5), QTime(9, 7)) << "legung_x_05.03.2024-09-07.rtf";
}

void TestTableauFiles::readingFileName() {
    QFETCH(QString, theme);
    QFETCH(QDateTime, moment);
    QFETCH(QString, name);
    QCOMPARE(NotebookFiles::readingFileName(theme, moment), name);
}

void TestTableauFiles::saveReading_data() {
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("file"); // in legung/; empty when nothing may be written
    QTest::addColumn<QString>("message");
    // The message quotes the cleaned theme, not the typed one: Liebe & Glück? appears as Liebe
    // Glück .
    QTest::newRow("Liebe & Glück?") << "Liebe & Glück?"
                                    << "legung_Liebe   Glück _24.12.2024-18-05.rtf"
                                    << "Die Legung \"Liebe   Glück \" wurde im Ordner Legung gespeichert";
    QTest::newRow("empty theme") << ""
                                 << "legung__24.12.2024-18-05.rtf"
                                 << "Die Legung \"\" wurde im Ordner Legung gespeichert";
    // A backslash is no separator here: the file stays in legung/.
    QTest::newRow("backslashes") << "..\\..\\raus"
                                 << "legung_..\\..\\raus_24.12.2024-18-05.rtf"
                                 << "Die Legung \"..\\..\\raus\" wurde im Ordner Legung gespeichert";
    // An empty file column means the save must fail. A NUL character cannot stand in a file name,
    // and 300 x's plus the prefix and stamp are longer than a file name may be.
    QTest::newRow("a character no file name may hold")
        << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << QString() << QString();
    QTest::newRow("too long for the file system") << QString(300, QLatin1Char('x')) << QString() << QString();
}

void TestTableauFiles::saveReading() {
    QFETCH(QString, theme);
    QFETCH(QString, file);
    QFETCH(QString, message);
    ContentFixture content;
    FakeDialogs dialogs;
    const FixedClock clock(christmasEvening);
    // Taken before the save, so a failure can be shown to leave the tree as it was and a success
    // to add just one file.
    const QStringList before = filesBelow(content.root());
    const QByteArray rtf = "{\\rtf1\\ansi Notizen\\par}";

    NotebookFiles::saveReading(content.store(), dialogs, theme, rtf);

    // A save shows exactly one dialog, whether it succeeds or fails.
    QCOMPARE(dialogs.shown.size(), 1);
    const FakeDialogs::Shown& shown = dialogs.shown.first();
    if (file.isEmpty()) {
        QCOMPARE(filesBelow(content.root()), before);
        QCOMPARE(shown.title, QStringLiteral("Fehler!"));
        QCOMPARE(shown.icon, Icon::Error);
        QVERIFY(!shown.text.isEmpty());
        return;
    }
    // The only change to the tree is the new reading in legung/.
    QCOMPARE(filesBelow(content.root()), QStringList(before) << QStringLiteral("legung/") + file);
    // The file holds the given RTF with CRLF appended. content.path takes a backslash-separated
    // path relative to the root.
    QCOMPARE(bytesOf(content.path(QStringLiteral("\\legung\\")) + file), rtf + "\r\n");
    // A successful save is reported with the product footer as title and an information icon.
    QCOMPARE(shown.title, Product::footer());
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.icon, Icon::Information);
}

void TestTableauFiles::twoSavesInOneMinuteKeepBoth() {
    ContentFixture content;
    FakeDialogs dialogs;
    for (const char* text : {"erste", "zweite", "dritte"}) {
        // Every save runs at 18:05:10. The name carries no seconds, so all three saves want the
        // same name.
        const FixedClock clock(christmasEvening.addSecs(10));
        // saveReading returns true when the reading was written.
        QVERIFY(NotebookFiles::saveReading(content.store(), dialogs, QStringLiteral("Beruf"),
                                           QByteArray("{\\rtf1 ") + text + "}"));
    }
    // Later saves get _2 and _3 before .rtf instead of overwriting the first file, and the first
    // content stays in the first file.
    const QString first = QStringLiteral("legung_Beruf_24.12.2024-18-05");
    QCOMPARE(filesBelow(content.path(QStringLiteral("\\legung"))),
             (QStringList{first + ".rtf", first + "_2.rtf", first + "_3.rtf"}));
    QCOMPARE(bytesOf(content.path(QStringLiteral("\\legung\\") + first + ".rtf")), QByteArray("{\\rtf1 erste}\r\n"));
    QCOMPARE(bytesOf(content.path(QStringLiteral("\\legung\\") + first + "_3.rtf")), QByteArray("{\\rtf1 dritte}\r\n"));
    // The message names the file really written when it is not the first name.
    QCOMPARE(dialogs.shown[0].text, QStringLiteral("Die Legung \"Beruf\" wurde im Ordner Legung gespeichert"));
    // When the name was taken, a second line joined with CRLF names the file actually written.
    QCOMPARE(dialogs.shown[2].text, QStringLiteral("Die Legung \"Beruf\" wurde im Ordner Legung gespeichert\r\n"
                                                   "Der Name war schon vergeben; die Datei heißt ") +
                                        first + "_3.rtf");
}

void TestTableauFiles::failedSaveKeepsTheEarlierReading() {
    ContentFixture content;
    FakeDialogs dialogs;
    const FixedClock clock(christmasEvening);
    const QString path = content.path(QStringLiteral("\\legung\\legung_Beruf_24.12.2024-18-05.rtf"));
    // An earlier reading already holds the name the next save would use.
    content.write(QStringLiteral("\\legung\\legung_Beruf_24.12.2024-18-05.rtf"), "{\\rtf1 frueher}\r\n");
#ifdef Q_OS_UNIX
    // A file system that takes only the first 100 bytes of the new reading, as a full disk does.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // RLIMIT_FSIZE caps the size of any file this process writes. Past the cap the write fails
    // with EFBIG, and SIGXFSZ, which is set to ignored above, would otherwise end the process.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The old limits are kept so they can be restored right after the save, before the test writes
    // anything else.
    const rlimit unlimited = limit;
    // Only the soft limit is lowered and the hard limit stays, so the old value can be set back.
    limit.rlim_cur = 100;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
    // The reading is over 1000 bytes, so it crosses the 100-byte cap partway through.
    NotebookFiles::saveReading(content.store(), dialogs, QStringLiteral("Beruf"),
                               "{\\rtf1 " + QByteArray(1000, 'x') + "}");
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, oldHandler);
    // The earlier reading must survive byte for byte, and no partial or numbered file may remain
    // beside it.
    QCOMPARE(bytesOf(path), QByteArray("{\\rtf1 frueher}\r\n"));
    QCOMPARE(filesBelow(content.path(QStringLiteral("\\legung"))),
             QStringList{QStringLiteral("legung_Beruf_24.12.2024-18-05.rtf")});
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown.first().title, QStringLiteral("Fehler!"));
    // The error dialog's text is SystemError's description of EFBIG.
    QCOMPARE(dialogs.shown.first().text, SystemError::describe(EFBIG));
    dialogs.shown.clear();
#endif
    // No folder for the readings: it is made anew, and the reading lands in it.
    QVERIFY(QDir(content.path(QStringLiteral("\\legung"))).removeRecursively());
    NotebookFiles::saveReading(content.store(), dialogs, QStringLiteral("Beruf"), "{\\rtf1 x}");
    // The clock is unchanged and the new folder is empty, so the first name is free again and path
    // points at the new reading.
    QCOMPARE(bytesOf(path), QByteArray("{\\rtf1 x}\r\n"));
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown.first().icon, Icon::Information);
}

void TestTableauFiles::pairOfTextFile_data() {
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m"); // 0 and 0: no combination text
    // Only texte\N-M.txt names a pair, with N and M from 1 to 36, different and without leading
    // zeros. Everything else in these rows gives nullopt.
    QTest::newRow("12-33") << "\\texte\\12-33.txt" << 12 << 33;
    QTest::newRow("36-1") << "\\texte\\36-1.txt" << 36 << 1;
    QTest::newRow("the combination instructions") << "\\texte\\kombitext.rtf" << 0 << 0;
    QTest::newRow("a short text") << "\\texte\\kurztext12.txt" << 0 << 0;
    QTest::newRow("a card with itself") << "\\texte\\12-12.txt" << 0 << 0;
    QTest::newRow("no such card") << "\\texte\\37-1.txt" << 0 << 0;
    QTest::newRow("card 0") << "\\texte\\0-5.txt" << 0 << 0;
    QTest::newRow("leading zero") << "\\texte\\012-33.txt" << 0 << 0;
    // The same file name in the legung folder is not a pair text.
    QTest::newRow("another folder") << "\\legung\\12-33.txt" << 0 << 0;
    QTest::newRow("nothing loaded") << "" << 0 << 0;
}

void TestTableauFiles::pairOfTextFile() {
    QFETCH(QString, relativePath);
    QFETCH(int, n);
    QFETCH(int, m);
    ContentFixture content;
    // An empty row stands for nothing loaded and is passed on as a null QString.
    const QString path = relativePath.isEmpty() ? QString() : content.path(relativePath);
    const auto pair = NotebookFiles::pairOfTextFile(content.store(), path);
    // nullopt is mapped to {0, 0}, so every row compares the same way.
    QCOMPARE(pair.value_or(std::pair{0, 0}), std::pair(n, m));
    // The same name under another root is not one of this content's files.
    QVERIFY(!NotebookFiles::pairOfTextFile(content.store(), QStringLiteral("/anderswo/texte/12-33.txt")));
}

void TestTableauFiles::saveCombinationText_data() {
    QTest::addColumn<QString>("loaded"); // what the combination pane holds
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("written");
    // shown lists the kinds of dialog in order: ask is the yes/no question and inform is a
    // message.
    QTest::newRow("Yes writes") << "\\texte\\12-33.txt" << true << QStringList{"ask", "inform"} << true;
    QTest::newRow("No writes nothing") << "\\texte\\12-33.txt" << false << QStringList{"ask"} << false;
    // kombitext.rtf is no N-M file, so no question is asked and only a message explains why.
    QTest::newRow("the instructions are no pair text")
        << "\\texte\\kombitext.rtf" << true << QStringList{"inform"} << false;
    // With nothing loaded there is likewise no question, only a message.
    QTest::newRow("nothing loaded") << "" << true << QStringList{"inform"} << false;
    // A folder stands where the file should be written.
    QTest::newRow("the write fails") << "\\texte\\12-34.txt" << true << QStringList{"ask", "inform"} << false;
}

void TestTableauFiles::saveCombinationText() {
    QFETCH(QString, loaded);
    QFETCH(bool, answer);
    QFETCH(QStringList, shown);
    QFETCH(bool, written);
    ContentFixture content;
    FakeDialogs dialogs;
    // The single answer replies to the one question, if one is asked.
    dialogs.answers = {answer};
    for (const char* file : {"\\texte\\12-33.txt", "\\texte\\kombitext.rtf"})
        content.write(QLatin1String(file), "alt\r\n");
    // A folder named 12-34.txt stands where that pair text would be written, so the write fails
    // after the answer yes.
    QDir().mkpath(content.path(QStringLiteral("\\texte\\12-34.txt")));
    const QString path = loaded.isEmpty() ? QString() : content.path(loaded);

    // The text carries umlauts and a CRLF, to check the encoding and the line ending of the saved
    // file.
    NotebookFiles::saveCombinationText(content.store(), dialogs, path,
                                       QStringLiteral("Vögel & Schlüssel\r\nneu"));

    QStringList kinds;
    for (const FakeDialogs::Shown& s : std::as_const(dialogs.shown))
        kinds << s.kind;
    QCOMPARE(kinds, shown);
    if (shown.first() == QLatin1String("ask")) {
        QCOMPARE(dialogs.shown.first().title, QStringLiteral("Abfrage"));
        QCOMPARE(dialogs.shown.first().text, QStringLiteral("Änderungen am Kombitext speichern?"));
    }
    // The saved text is single-byte CP1252, where ö and ü are 0xF6 and 0xFC, and ends with an
    // added CRLF. Without a write, the old content stays.
    QCOMPARE(bytesOf(content.path(QStringLiteral("\\texte\\12-33.txt"))),
             written ? QByteArray("V\xf6gel & Schl\xfcssel\r\nneu\r\n") : QByteArray("alt\r\n"));
    // The instructions file is never overwritten in any row.
    QCOMPARE(bytesOf(content.path(QStringLiteral("\\texte\\kombitext.rtf"))), QByteArray("alt\r\n"));
    const FakeDialogs::Shown& last = dialogs.shown.last();
    if (written) {
        // The success title starts with a CRLF before the footer, and the text names the path that
        // was loaded.
        QCOMPARE(last.title, QStringLiteral("\r\n") + Product::footer());
        QCOMPARE(last.text, QStringLiteral("Der Kombitext ") + path + QStringLiteral(" wurde gespeichert"));
        QCOMPARE(last.icon, Icon::Information);
    } else if (kinds == QStringList{"ask", "inform"}) {
        // A question followed by a message without a write means the write failed, and that is
        // shown as an error.
        QCOMPARE(last.title, QStringLiteral("Fehler!"));
        QCOMPARE(last.icon, Icon::Error);
        QVERIFY(!last.text.isEmpty());
    } else if (last.kind == QLatin1String("inform")) {
        // Without a pair text the message explains that no combination text is loaded.
        QVERIFY(last.text.startsWith(QStringLiteral("Es ist kein Kombitext geladen")));
    }
}

void TestTableauFiles::notebookWritesIntoTheUsersOwnFolder() {
    // A system installation: the shipped content stays as it is, the user's files go to their folder.
    ContentFixture shipped;
    QTemporaryDir user;
    shipped.write(QStringLiteral("\\texte\\12-33.txt"), "ausgeliefert\r\n");
    // store is built from the shipped root and the user's folder; own sees only the user's folder
    // and is used to find what was written there.
    const ContentStore store(shipped.root(), user.path());
    const ContentStore own(user.path());
    FakeDialogs dialogs;
    // Two yes answers, one for each saveCombinationText call below.
    dialogs.answers = {true, true};
    const FixedClock clock(christmasEvening);

    NotebookFiles::saveReading(store, dialogs, QStringLiteral("Beruf"), "{\\rtf1 x}");
    QCOMPARE(bytesOf(own.contentPath(QStringLiteral("\\legung\\legung_Beruf_24.12.2024-18-05.rtf"))),
             QByteArray("{\\rtf1 x}\r\n"));
    // The shipped tree gets no legung files. filesBelow also gives an empty list for a folder that
    // does not exist.
    QCOMPARE(filesBelow(shipped.path(QStringLiteral("\\legung"))), QStringList());

    // The pair text loaded from the shipped folder is saved as the user's own copy, which is read from
    // then on and can be saved again.
    const QString shippedPair = store.contentPath(QStringLiteral("\\texte\\12-33.txt"));
    NotebookFiles::saveCombinationText(store, dialogs, shippedPair, QStringLiteral("meins"));
    const QString ownPair = own.contentPath(QStringLiteral("\\texte\\12-33.txt"));
    QCOMPARE(bytesOf(ownPair), QByteArray("meins\r\n"));
    QCOMPARE(bytesOf(shippedPair), QByteArray("ausgeliefert\r\n"));
    // The message shows the user's copy with native separators.
    QCOMPARE(dialogs.shown.last().text,
             QStringLiteral("Der Kombitext ") + QDir::toNativeSeparators(ownPair) + QStringLiteral(" wurde gespeichert"));
    // Once the user's copy exists, store resolves the relative path to it, so later loads and
    // saves use the copy.
    QCOMPARE(store.contentPath(QStringLiteral("\\texte\\12-33.txt")), ownPair);
    // Saving the user's own copy again overwrites it in place.
    NotebookFiles::saveCombinationText(store, dialogs, ownPair, QStringLiteral("wieder meins"));
    QCOMPARE(bytesOf(ownPair), QByteArray("wieder meins\r\n"));
}

// Provides main with a QCoreApplication, so the tests run without a GUI.
QTEST_GUILESS_MAIN(TestTableauFiles)
#include "tst_tableaufiles.moc"
