/*
 * Tests that a tableau layout can travel inside a saved notebook RTF.
 * TableauLayoutFile::withLayout inserts a {\*\quintaratafel ...} group before the notebook's
 * closing brace, and read parses the group back. read rejects any group whose words break a rule
 * and logs it when asked. The helpers build a sample layout, a raw group from chosen words, and
 * the plain text the project's RTF reader makes of a file, which must be the same with or without
 * the group. A last test, run only when LibreOffice is installed, checks that another word
 * processor leaves the group out of its text.
 */
#include "core/tableaulayoutfile.h"
#include "richtext/rtfreader.h"

#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

// A minimal CP1252 notebook; the RTF escape \'fc is ü, so its text reads Liebe und Glück.
const QByteArray notebook = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 Liebe und Gl\\'fcck\\par}";

// Place p holds card 37 - p and every third place is face down. Place 5 is then emptied, so the
// layout has one gap and both faces.
TableauLayout sample(GridKind kind) {
    TableauLayout layout;
    layout.kind = kind;
    layout.querent = 28;
    for (int p = 1; p <= 36; ++p) {
        layout.cards[std::size_t(p - 1)] = 37 - p;
        layout.faceUp[std::size_t(p - 1)] = p % 3 != 0;
    }
    layout.cards[4] = 0; // a card taken off its place
    layout.faceUp[4] = false;
    return layout;
}

// The 38 words of a layout group whose words are all right.
QByteArray group(const QByteArray& words) { return "{\\*\\quintaratafel " + words + "}"; }

// Builds the words " 1+ 2+ ... last+": card N face up on place N. With last = 36 they form a valid
// body.
QByteArray placesUpTo(int last) {
    QByteArray words;
    for (int card = 1; card <= last; ++card) words += ' ' + QByteArray::number(card) + '+';
    return words;
}

// Renders the RTF to plain text the way the application reads it.
QString textOf(const QByteArray& rtf) {
    QTextDocument document;
    Rtf::read(rtf, &document);
    return document.toPlainText();
}

} // namespace

class TestTableauLayoutFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writtenAndReadBack();
    void notebookTextUnchanged();
    void damagedOrHostile_data();
    void damagedOrHostile();
    void damagedGroupIsLogged();
    void wordProcessorsSkipIt();
};

void TestTableauLayoutFile::writtenAndReadBack() {
    for (const GridKind kind : {GridKind::NineByFour, GridKind::EightByFourPlusFour}) {
        const TableauLayout layout = sample(kind);
        const QByteArray file = TableauLayoutFile::withLayout(notebook, layout);
        // A trailing CRLF, as a saved file has, must not stop the layout from being read.
        const std::optional<TableauLayout> read = TableauLayoutFile::read(file + "\r\n");
        QVERIFY(read);
        QCOMPARE(read->kind, kind);
        QCOMPARE(read->querent, 28);
        QVERIFY(read->cards == layout.cards);
        QVERIFY(read->faceUp == layout.faceUp);
    }
    // The group starts with the grid kind and the querent, then one word per place: a card with +
    // for face up or - for face down, and a bare 0 for an empty place. The sample gives 36+ 35+
    // 34- 33+ 0 31- for places 1 to 6.
    QVERIFY(TableauLayoutFile::withLayout(notebook, sample(GridKind::EightByFourPlusFour))
                .contains("{\\*\\quintaratafel 8x4+4 28 36+ 35+ 34- 33+ 0 31- "));
    // A notebook without the group gives nullopt.
    QVERIFY(!TableauLayoutFile::read(notebook));
}

void TestTableauLayoutFile::notebookTextUnchanged() {
    const QByteArray file = TableauLayoutFile::withLayout(notebook, sample(GridKind::NineByFour));
    // Everything up to the notebook's closing brace is unchanged; the group comes next and is
    // followed by the notebook's brace.
    QVERIFY(file.startsWith(notebook.chopped(1)));
    QVERIFY(file.endsWith("}}"));
    // The rendered text is identical with and without the group.
    QCOMPARE(textOf(file), textOf(notebook));
}

void TestTableauLayoutFile::damagedOrHostile_data() {
    QTest::addColumn<QByteArray>("file");
    const QByteArray body = placesUpTo(36);
    // Each row breaks one rule of the group and must be rejected as a whole.
    QTest::newRow("unknown layout") << group("7x5 29" + body);
    QTest::newRow("no querent") << group("9x4 0" + body);
    QTest::newRow("querent past the deck") << group("9x4 37" + body);
    QTest::newRow("a place missing") << group("9x4 29" + placesUpTo(35));
    // Exactly 36 place words are allowed, no fewer and no more.
    QTest::newRow("a place too many") << group("9x4 29" + body + " 0");
    // 35 places and then card 1 a second time.
    QTest::newRow("a card twice") << group("9x4 29" + placesUpTo(35) + " 1-");
    QTest::newRow("a card past the deck") << group("9x4 29" + placesUpTo(35) + " 37+");
    QTest::newRow("leading zero") << group("9x4 29" + placesUpTo(35) + " 036+");
    QTest::newRow("no face") << group("9x4 29" + placesUpTo(35) + " 36");
    QTest::newRow("another face") << group("9x4 29" + placesUpTo(35) + " 36*");
    // A number too large for any integer type must be rejected rather than wrapped.
    QTest::newRow("huge number") << group("9x4 29" + placesUpTo(35) + " 99999999999999999999+");
    QTest::newRow("a group inside") << group("9x4 29 {\\b 1+}" + placesUpTo(35));
    // A valid body followed by 100000 blanks must still be rejected.
    QTest::newRow("endless") << group("9x4 29" + body + QByteArray(100000, ' ') + " ");
    // Only the first 60 bytes, so the group has no closing brace.
    QTest::newRow("cut off") << group("9x4 29" + body).left(60);
}

void TestTableauLayoutFile::damagedOrHostile() {
    QFETCH(QByteArray, file);
    // The damaged group inside a notebook, as the last group or cut off at the end.
    const QByteArray reading = notebook.chopped(1) + file + "}";
    QVERIFY(!TableauLayoutFile::read(reading));
    // The group is also tried without the notebook's closing brace after it.
    QVERIFY(!TableauLayoutFile::read(notebook.chopped(1) + file));
    // The notebook's text is read as before.
    QCOMPARE(textOf(reading), textOf(notebook));
}

// The log of skipped content, on while the object lives.
struct ContentLogOn {
    // Turns on debug output of the quintara.content category; the destructor clears the rules
    // again.
    ContentLogOn() { QLoggingCategory::setFilterRules(QStringLiteral("quintara.content.debug=true")); }
    ~ContentLogOn() { QLoggingCategory::setFilterRules(QString()); }
    ContentLogOn(const ContentLogOn&) = delete;
    ContentLogOn& operator=(const ContentLogOn&) = delete;
};

void TestTableauLayoutFile::damagedGroupIsLogged() {
    const ContentLogOn log;
    // ignoreMessage makes this debug line required: the test fails if it is not logged. The line
    // must name the file and begin quoting the group.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(
        QStringLiteral("^Damaged layout group skipped: legung_a\\.rtf - \\{\\\\\\*\\\\quintaratafel 7x5 ")));
    const QByteArray file = notebook.chopped(1) + group("7x5 29" + placesUpTo(36)) + "}";
    // The second argument is the file name the log line names.
    QVERIFY(!TableauLayoutFile::read(file, QStringLiteral("legung_a.rtf")));
}

void TestTableauLayoutFile::wordProcessorsSkipIt() {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // The test is skipped when soffice is not on the path.
    if (soffice.isEmpty()) QSKIP("LibreOffice is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("legung_Liebe_24.12.2024-18-05.rtf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(TableauLayoutFile::withLayout(notebook, sample(GridKind::NineByFour)) + "\r\n");
    file.close();

    QProcess convert;
    // A private profile folder inside the temporary folder keeps the conversion off the user's own
    // LibreOffice profile.
    convert.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profil")),
                            QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("txt:Text"),
                            QStringLiteral("--outdir"), dir.path(), path});
    // The conversion may take up to two minutes.
    QVERIFY(convert.waitForFinished(120000));
    QFile text(dir.filePath(QStringLiteral("legung_Liebe_24.12.2024-18-05.txt")));
    QVERIFY(text.open(QIODevice::ReadOnly));
    QString converted = QString::fromUtf8(text.readAll()).trimmed();
    // The byte order mark the converter may write is removed. The text must be the notebook's
    // alone, with no words of the layout group.
    QCOMPARE(converted.remove(QChar(0xfeff)), QStringLiteral("Liebe und Glück"));
}

QTEST_GUILESS_MAIN(TestTableauLayoutFile)
#include "tst_tableaulayoutfile.moc"
