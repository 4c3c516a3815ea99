/*
 * Unit tests for the card catalogue, ContentStore's path builders and text I/O, the Cp1252 codec,
 * the date stamp and RandomSource. Paths are relative with backslashes. ContentFixture supplies a
 * temporary content root that tests write raw bytes into and read back through ContentStore. Reads
 * return a ReadResult that converts to false on failure and carries a reason string; writes return
 * a result with ok and error. The tests pin the exact bytes on disk: Windows-1252, with one CR LF
 * appended on every write. Tests that depend on permissions skip when running as root, or when a
 * locked folder still accepts a write.
 */
#include "core/cardcatalogue.h"
#include "core/contentstore.h"
#include "core/cp1252.h"
#include "core/randomsource.h"
#include "testsupport/fixtures.h"

#include <QFile>
#include <QTest>

#include <unistd.h>

class TestDeck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captions_data();
    void captions();
    void paths_data();
    void paths();
    void everyCardHasAnAsciiStem();
    void partners_data();
    void partners();
    void contentPathUsesTheRootAndThePlatformSeparator();
    void readAllText_data();
    void readAllText();
    void readThatFailsSaysWhy_data();
    void readThatFailsSaysWhy();
    void writeAppendsOneLineBreak_data();
    void writeAppendsOneLineBreak();
    void everyByteSurvivesReadAndWrite();
    void decodedLinesEndInOneLineFeed_data();
    void decodedLinesEndInOneLineFeed();
    void failedWriteKeepsTheFormerFileAndReportsTheError();
    void dateTimeStamp();
    void randomValuesStayInRange();
};

void TestDeck::captions_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("cardCaption");
    QTest::addColumn<QString>("combinationCaption");
    // cardCaption puts " - " after the number and combinationCaption puts ". " after it.
    QTest::newRow("1") << 1 << "1 - Reiter" << "1. Reiter";
    QTest::newRow("9") << 9 << "9 - Blumen" << "9. Blumen";
    QTest::newRow("12") << 12 << "12 - Vögel" << "12. Vögel";
    QTest::newRow("15") << 15 << "15 - Bär" << "15. Bär";
    QTest::newRow("33") << 33 << "33 - Schlüssel" << "33. Schlüssel";
    QTest::newRow("36") << 36 << "36 - Kreuz" << "36. Kreuz";
}

void TestDeck::captions()
{
    QFETCH(int, n);
    QFETCH(QString, cardCaption);
    QFETCH(QString, combinationCaption);
    QCOMPARE(CardCatalogue::cardCaption(n), cardCaption);
    QCOMPARE(CardCatalogue::combinationCaption(n), combinationCaption);
    // In these labels the first card appears by name only and the second with its combination
    // caption.
    QCOMPARE(CardCatalogue::combinationLabel(5, 4), QStringLiteral("Baum - 4. Haus"));
    QCOMPARE(CardCatalogue::combinationLabel(12, 33), QStringLiteral("Vögel - 33. Schlüssel"));
}

void TestDeck::paths_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("expected");
    // Stems spell umlauts and ß out in ASCII, as in voegel, baer and schluessel, since
    // everyCardHasAnAsciiStem allows only a to z.
    QTest::newRow("large 12") << ContentStore::cardPicturePath(ImageSet::Large, 12) << "\\karten\\12-voegel.gif";
    QTest::newRow("large 15") << ContentStore::cardPicturePath(ImageSet::Large, 15) << "\\karten\\15-baer.gif";
    QTest::newRow("large 33") << ContentStore::cardPicturePath(ImageSet::Large, 33)
                              << "\\karten\\33-schluessel.gif";
    // Each set has its own folder: karten for Large, kartens for Medium and kartensx for Small.
    QTest::newRow("medium 1") << ContentStore::cardPicturePath(ImageSet::Medium, 1) << "\\kartens\\1-reiter.gif";
    QTest::newRow("small 36") << ContentStore::cardPicturePath(ImageSet::Small, 36) << "\\kartensx\\36-kreuz.gif";
    // The card back lives in the Medium folder.
    QTest::newRow("back") << ContentStore::cardBackPath() << "\\kartens\\rueckseite.gif";
    QTest::newRow("card text") << ContentStore::cardTextPath(33) << "\\texte\\text33.rtf";
    QTest::newRow("daily text") << ContentStore::dailyTextPath(7) << "\\texte\\tagtext7.rtf";
    QTest::newRow("short text") << ContentStore::shortTextPath(29) << "\\texte\\kurztext29.txt";
    // The order of the pair matters: (5, 4) and (4, 5) name different files.
    QTest::newRow("pair 5-4") << ContentStore::combinationTextPath(5, 4) << "\\texte\\5-4.txt";
    QTest::newRow("pair 4-5") << ContentStore::combinationTextPath(4, 5) << "\\texte\\4-5.txt";
}

void TestDeck::paths()
{
    QFETCH(QString, built);
    QFETCH(QString, expected);
    QCOMPARE(built, expected);
}

void TestDeck::everyCardHasAnAsciiStem()
{
    for (int n = 1; n <= CardCatalogue::cardCount; ++n) {
        const Card& card = CardCatalogue::card(n);
        QCOMPARE(card.number, n);
        // Only lowercase ASCII letters are allowed, with no digits or dashes, because the picture
        // path adds the number and dash itself.
        for (const QChar c : card.fileStem)
            QVERIFY2(c >= QLatin1Char('a') && c <= QLatin1Char('z'), qPrintable(card.fileStem));
    }
    QCOMPARE(CardCatalogue::card(33).fileStem, QStringLiteral("schluessel"));
}

void TestDeck::partners_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("gapAfter"); // the partner after which n itself is left out
    QTest::newRow("1") << 1 << 2 << 36 << 0;
    // For 5 the partners run 1 to 4, then 6 to 36, so the entry after 4 must be 6.
    QTest::newRow("5") << 5 << 1 << 36 << 4;
    QTest::newRow("36") << 36 << 1 << 35 << 0;
}

void TestDeck::partners()
{
    QFETCH(int, n);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, gapAfter);
    const QList<int> p = CardCatalogue::partners(n);
    QCOMPARE(p.size(), 35);
    QCOMPARE(p.first(), first);
    QCOMPARE(p.last(), last);
    QVERIFY(!p.contains(n));
    QVERIFY(std::is_sorted(p.begin(), p.end()));
    // For 1 and 36, the card sits at an end of the range, so there is no gap to check and gapAfter
    // is 0.
    if (gapAfter)
        QCOMPARE(p[p.indexOf(gapAfter) + 1], n + 1);
}

void TestDeck::contentPathUsesTheRootAndThePlatformSeparator()
{
    // A trailing slash on the root does not double the separator, and backslashes become '/'.
    QCOMPARE(ContentStore(QStringLiteral("/opt/q/")).contentPath(QStringLiteral("\\texte\\text1.rtf")),
             QStringLiteral("/opt/q/texte/text1.rtf"));
}

void TestDeck::readAllText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("no final break") << QByteArray("Zeile 1\r\nZeile 2") << "Zeile 1\r\nZeile 2";
    // Bytes decode as Windows-1252, so 0x80 reads as the euro sign. A file without a final line
    // break reads back unchanged.
    QTest::newRow("umlauts") << QByteArray("V\xf6gel, B\xe4r, Stra\xdf" "e \x80") << "Vögel, Bär, Straße €";
}

void TestDeck::readAllText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    ContentFixture content;
    content.write(QStringLiteral("\\texte\\a.txt"), bytes);
    const ReadResult<QString> read = ContentStore::readAllText(content.path(QStringLiteral("\\texte\\a.txt")));
    QVERIFY2(read, qPrintable(read.reason()));
    // A successful read carries an empty reason.
    QVERIFY(read.reason().isEmpty());
    QCOMPARE(*read, text);
}

void TestDeck::readThatFailsSaysWhy_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "\\texte\\fehlt.txt" << "Die Datei ist nicht vorhanden.";
    QTest::newRow("no folder") << "\\fehlt\\a.txt" << "Die Datei ist nicht vorhanden.";
    QTest::newRow("a folder") << "\\texte" << "An Stelle der Datei liegt ein Ordner.";
    // The fixture file geheim.txt is used here as if it were a folder.
    QTest::newRow("under a file") << "\\texte\\geheim.txt\\a.txt" << "Ein Teil des Pfades ist kein Ordner.";
    QTest::newRow("not readable") << "\\texte\\geheim.txt"
                                  << "Sie haben keine Berechtigung, diese Datei zu lesen.";
}

void TestDeck::readThatFailsSaysWhy()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, reason);
    ContentFixture content;
    content.write(QStringLiteral("\\texte\\geheim.txt"), "geheim");
    // Only the owner's write bit is left, so the file exists but cannot be read.
    QFile::setPermissions(content.path(QStringLiteral("\\texte\\geheim.txt")), QFile::WriteOwner);
    // The superuser reads the file despite its permissions, so the rows that read it directly
    // skip.
    if (relativePath.endsWith(QLatin1String("geheim.txt")) && ::geteuid() == 0)
        QSKIP("root reads every file");
    const QString path = content.path(relativePath);
    const ReadResult<QByteArray> bytes = ContentStore::readAllBytes(path);
    QVERIFY(!bytes);
    QCOMPARE(bytes.reason(), reason);
    const ReadResult<QString> text = ContentStore::readAllText(path);
    QVERIFY(!text);
    QCOMPARE(text.reason(), reason);
    // valueOr yields the fallback when the read failed.
    QCOMPARE(text.valueOr(QStringLiteral("sonst")), QStringLiteral("sonst"));
}

void TestDeck::writeAppendsOneLineBreak_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Even an empty text gets the CR LF, so every write ends in exactly one line break.
    QTest::newRow("empty") << QString() << QByteArray("\r\n");
    QTest::newRow("umlauts") << "Grüße" << QByteArray("Gr\xfc\xdf" "e\r\n");
    // The euro sign maps to 0x80, and characters outside the code page are written as '?'.
    QTest::newRow("not in the code page") << "A\u20ACB\u4E00" << QByteArray("A\x80" "B?\r\n");
}

void TestDeck::writeAppendsOneLineBreak()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    ContentFixture content;
    const QString path = content.path(QStringLiteral("\\texte\\tgb.txt"));
    QVERIFY(ContentStore::writeAllText(path, text).ok);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

void TestDeck::decodedLinesEndInOneLineFeed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QByteArray() << QString();
    // CR LF, a lone CR and a lone LF each become one LF. LF followed by CR counts as two breaks,
    // as the next rows show.
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << "a\nb\n";
    QTest::newRow("lone CR and lone LF") << QByteArray("a\rb\nc") << "a\nb\nc";
    QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << "a\n\nb";
    QTest::newRow("LF CR is two") << QByteArray("a\n\rb") << "a\n\nb";
    QTest::newRow("CR at the very end") << QByteArray("a\r") << "a\n";
    // 0x81 has no character in Windows-1252 and is kept as U+0081, while 0x9F decodes to Ÿ.
    QTest::newRow("code page") << QByteArray("Gr\xfc\xdf" "e \x80\x81\x9f\r\n") << "Grüße €\u0081Ÿ\n";
}

// What a text pane holds of a plain text file, in one pass.
void TestDeck::decodedLinesEndInOneLineFeed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(Cp1252::decodeLines(bytes), text);
}

void TestDeck::everyByteSurvivesReadAndWrite()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // Every byte value from 0 to 255 must survive decode and encode, including those Windows-1252
    // leaves undefined.
    QCOMPARE(Cp1252::encode(Cp1252::decode(all)), all);

    ContentFixture content;
    const QString path = content.path(QStringLiteral("\\texte\\bytes.txt"));
    content.write(QStringLiteral("\\texte\\bytes.txt"), all);
    const ReadResult<QString> text = ContentStore::readAllText(path);
    QVERIFY(text);
    // One character per byte, so readAllText leaves the lone LF and CR in the data as they are.
    QCOMPARE(text->size(), 256);
    QVERIFY(ContentStore::writeAllText(path, *text).ok);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The write adds only the trailing CR LF to the 256 original bytes.
    QCOMPARE(file.readAll(), all + "\r\n");
}

void TestDeck::failedWriteKeepsTheFormerFileAndReportsTheError()
{
    ContentFixture content;
    // A folder that does not exist: the write fails and says why.
    const auto missing = ContentStore::writeAllText(content.path(QStringLiteral("\\fehlt\\x.txt")), QStringLiteral("x"));
    QVERIFY(!missing.ok);
    QVERIFY(!missing.error.isEmpty());

    // A file in a folder that cannot be written keeps its content.
    content.write(QStringLiteral("\\texte\\alt.txt"), "alt");
    // Makes texte read-only, so the write cannot replace alt.txt there.
    QFile::setPermissions(content.path(QStringLiteral("\\texte")), QFile::ReadOwner | QFile::ExeOwner);
    const auto locked = ContentStore::writeAllText(content.path(QStringLiteral("\\texte\\alt.txt")), QStringLiteral("neu"));
    // Permissions are restored before any check, because QSKIP or a failing QVERIFY returns at
    // once and the fixture must still be removable.
    QFile::setPermissions(content.path(QStringLiteral("\\texte")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (locked.ok)
        QSKIP("running with rights that ignore folder permissions");
    QFile file(content.path(QStringLiteral("\\texte\\alt.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("alt"));
}

void TestDeck::dateTimeStamp()
{
    // Day, month, hour and minute are padded to two digits, with " - " between date and time.
    QCOMPARE(ContentStore::dateTimeStamp(QDateTime(QDate(2024, 3, 5), QTime(9, 7))),
             QStringLiteral("05.03.2024 - 09:07"));
    // While FixedClock lives, the overload without an argument stamps its time.
    const FixedClock clock(QDateTime(QDate(2009, 12, 24), QTime(18, 5)));
    QCOMPARE(ContentStore::dateTimeStamp(), QStringLiteral("24.12.2009 - 18:05"));
}

void TestDeck::randomValuesStayInRange()
{
    RandomSource random;
    // Scripted values come out first, in order. The scripted 1.0 comes back below 1.0, so the open
    // upper bound holds even for scripted input.
    random.script({0.0, 1.0, 0.5});
    QCOMPARE(random.next(), 0.0);
    QVERIFY(random.next() < 1.0);
    QCOMPARE(random.next(), 0.5);
    // Once the script is used up, values still fall in [0, 1).
    for (int i = 0; i < 10000; ++i) {
        const double v = random.next();
        QVERIFY(v >= 0.0 && v < 1.0);
    }
}

// No GUI object is needed, since only text, files and numbers are handled.
QTEST_GUILESS_MAIN(TestDeck)
#include "tst_deck.moc"
