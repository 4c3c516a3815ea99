/*
 * Tests RichTextView, a pane whose text, selection start and selection length are counted in CRLF
 * text while its document holds one separator per paragraph. The slots cover the text round trip
 * and position mapping, formatting the selection or the caret, loading RTF and plain files through
 * a ContentFixture, the style and tail a load applies, loading the same file again, a previous
 * document coming back laid out, long texts read on another thread, batches, format edits and each
 * paragraph's writing direction. Every slot builds its own view and fixture, so no state passes
 * between them.
 */
#include "core/product.h"
#include "richtext/richtextview.h"
#include "richtext/textpresets.h"
#include "testsupport/fixtures.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QThread>
#include <QTest>
#include <QTextLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QScrollBar>

namespace {

// A QTextCursor's charFormat is that of the character before its position, so formatAt(view, 1)
// reports the document's first character. The position is a document position, not one in the CRLF
// text; the cursor is only read.
QTextCharFormat formatAt(const RichTextView& view, int documentPosition)
{
    QTextCursor c(const_cast<QTextDocument*>(view.document()));
    c.setPosition(documentPosition);
    return c.charFormat();
}

} // namespace

// Lets the pane kind be a column of test data.
Q_DECLARE_METATYPE(PaneEditor::Kind)

class TestRichTextView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textUsesCrLf();
    void searchPositionsMarkTheSameCharacters_data();
    void searchPositionsMarkTheSameCharacters();
    void positionsPastTheEndClamp();
    void appendAtTheEndTakesTheCaretFormat();
    void selectionFormatsOnlyTheSelection();
    void loadFile_data();
    void loadFile();
    void missingFileKeepsTheContent();
    void sameFileAgainShowsItAsLoaded_data();
    void sameFileAgainShowsItAsLoaded();
    void textsTakingTurnsComeBackLaidOut_data();
    void textsTakingTurnsComeBackLaidOut();
    void readTextFillsOrKeepsThePane_data();
    void readTextFillsOrKeepsThePane();
    void plainTextComesInTheBaseFont();
    void footerPresetAppendsOnce();
    void newTextDropsTheCaretFormat();
    void formatEditMergesEveryRange();
    void batchLaysANewTextOutLikeNewText();
    void paragraphsRunAsTheirLetters_data();
    void paragraphsRunAsTheirLetters();
};

void TestRichTextView::textUsesCrLf()
{
    // Line breaks go in and come out as CRLF, an empty line included, and textLength counts that
    // text: "eins\r\nzwei\r\n\r\ndrei" is 18 long, with an empty text 0.
    RichTextView view;
    view.setText(QStringLiteral("eins\r\nzwei\r\n\r\ndrei"));
    QCOMPARE(view.text(), QStringLiteral("eins\r\nzwei\r\n\r\ndrei"));
    QCOMPARE(view.textLength(), view.text().size());
    view.setText(QString());
    QCOMPARE(view.text(), QString());
    QCOMPARE(view.textLength(), 0);
}

void TestRichTextView::searchPositionsMarkTheSameCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::newRow("first line") << "Haus am See\r\nBaum" << "Haus";
    QTest::newRow("after one break") << "Haus am See\r\nBaum und Haus" << "Baum";
    QTest::newRow("after many breaks") << "a\r\n\r\nb\r\nc\r\n\r\n\r\nLiebe ist hier" << "Liebe";
    QTest::newRow("at the very end") << "x\r\ny\r\nEnde" << "Ende";
}

void TestRichTextView::searchPositionsMarkTheSameCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    RichTextView view;
    view.setText(text);
    int from = 0;
    int found = 0;
    // Every place the word appears in text() is selected by that position and length; the editor's
    // selection must hold exactly the word, so positions after one or several breaks map to the
    // right characters. Searching on from one past each match finds overlapping ones too.
    while ((from = view.text().indexOf(word, from)) >= 0) {
        view.setSelStart(from);
        view.setSelLength(int(word.size()));
        QCOMPARE(view.selStart(), from);
        QCOMPARE(view.selLength(), int(word.size()));
        QCOMPARE(view.editor()->textCursor().selectedText(), word);
        ++from;
        ++found;
    }
    QVERIFY(found > 0);
}

void TestRichTextView::positionsPastTheEndClamp()
{
    RichTextView view;
    // "ab\r\ncd" is 6 long, so a start of 1000 clamps to 6, and a length of 1000 from 1 clamps to
    // 5. The editor shows the break as the paragraph separator U+2029, one character for the two
    // of CRLF.
    view.setText(QStringLiteral("ab\r\ncd"));
    view.setSelStart(1000);
    QCOMPARE(view.selStart(), 6);
    view.setSelStart(1);
    view.setSelLength(1000);
    QCOMPARE(view.selLength(), 5);
    QCOMPARE(view.editor()->textCursor().selectedText(), QStringLiteral("b\u2029cd"));
}

void TestRichTextView::appendAtTheEndTakesTheCaretFormat()
{
    RichTextView view;
    view.setText(QStringLiteral("Anfang\r\nMitte"));
    // With the caret at the end and nothing selected, these formats go to the caret, and
    // setSelText inserts in them. The last character, at characterCount() - 1 through formatAt,
    // must have them all, while a character inside "Anfang" is not bold.
    view.setSelStart(view.textLength());
    view.setSelFontSize(11);
    view.setSelFontName(QStringLiteral("Times New Roman"));
    view.setSelColor(QColor(70, 36, 20));
    view.setSelBold(true);
    view.setSelText(QStringLiteral("\r\nEnde"));
    QCOMPARE(view.text(), QStringLiteral("Anfang\r\nMitte\r\nEnde"));
    QCOMPARE(view.selStart(), view.textLength());
    const int endDoc = view.document()->characterCount() - 1;
    const QTextCharFormat f = formatAt(view, endDoc); // format of the last character
    QCOMPARE(f.fontPointSize(), 11.0);
    QCOMPARE(f.fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
    QCOMPARE(f.foreground().color(), QColor(70, 36, 20));
    QCOMPARE(f.fontWeight(), int(QFont::Bold));
    QVERIFY(formatAt(view, 3).fontWeight() != QFont::Bold);
}

void TestRichTextView::selectionFormatsOnlyTheSelection()
{
    RichTextView view;
    view.setText(QStringLiteral("eins\r\nzwei drei"));
    // Text positions 6 to 10 are "zwei", after the 6 characters of "eins\r\n". In the document 'z'
    // is at 5, so formatAt(view, 6) reports it; formatAt(view, 3) reports 'n' in "eins" and
    // formatAt(view, 11) the 'd' of "drei".
    view.setSelStart(6);
    view.setSelLength(4);
    view.setSelColor(Qt::red);
    view.setSelUnderline(true);
    QCOMPARE(formatAt(view, 6).foreground().color(), QColor(Qt::red)); // "zwei": document 5..9
    QVERIFY(formatAt(view, 6).fontUnderline());
    QVERIFY(formatAt(view, 3).foreground().color() != QColor(Qt::red));
    QVERIFY(!formatAt(view, 11).fontUnderline());
}

void TestRichTextView::loadFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // The plain row holds single-byte ü and ß and an RTF group that does not begin the file, and
    // must come out as that text; the RTF row's \par must become CRLF.
    QTest::newRow("plain text") << QByteArray("Gr\xfc\xdf" "e\r\n{\\rtf ist hier nur Text}") << "Grüße\r\n{\\rtf ist hier nur Text}";
    QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi Hallo\\par Welt}") << "Hallo\r\nWelt";
}

void TestRichTextView::loadFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    ContentFixture content;
    content.write(QStringLiteral("\\texte\\x"), bytes);
    RichTextView view;
    // Before the load the text is bold with the caret moved to 3; afterwards the caret is at 0,
    // the first character is not bold and fileName gives the path loaded.
    view.setText(QStringLiteral("vorher"));
    view.setSelLength(6);
    view.setSelBold(true);
    view.setSelStart(3);
    QVERIFY(view.loadFile(content.path(QStringLiteral("\\texte\\x"))));
    QVERIFY(view.text().startsWith(text));
    // The new text does not take the format the caret had before.
    QVERIFY(formatAt(view, 1).fontWeight() <= QFont::Normal);
    QCOMPARE(view.selStart(), 0);
    QCOMPARE(view.fileName(), content.path(QStringLiteral("\\texte\\x")));
}

void TestRichTextView::missingFileKeepsTheContent()
{
    ContentFixture content;
    RichTextView view;
    // A failed load answers false and leaves both the text and the empty file name as they were.
    view.setText(QStringLiteral("bleibt"));
    QVERIFY(!view.loadFile(content.path(QStringLiteral("\\texte\\fehlt.rtf"))));
    QCOMPARE(view.text(), QStringLiteral("bleibt"));
    QCOMPARE(view.fileName(), QString());
}

// What happens to a pane between two loads of one file.
enum class Between { Nothing, CaretMoved, Typed, Formatted, FileChanged, OtherStyle, LongText };
Q_DECLARE_METATYPE(Between)

void TestRichTextView::sameFileAgainShowsItAsLoaded_data()
{
    // Two pane kinds, seven things done in between and two encodings of the same two lines make 28
    // rows, named like "formatted, rtf, typed".
    QTest::addColumn<PaneEditor::Kind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Between>("between");
    const struct {
        const char* name;
        Between between;
    } rows[] = {{"nothing", Between::Nothing},         {"caret moved", Between::CaretMoved},
                {"typed", Between::Typed},             {"formatted", Between::Formatted},
                {"file changed", Between::FileChanged}, {"other style", Between::OtherStyle},
                {"long text", Between::LongText}};
    for (const auto kind : {PaneEditor::Kind::Formatted, PaneEditor::Kind::OneStyle})
        for (const auto& row : rows)
            for (const QByteArray& bytes : {QByteArray("{\\rtf1\\ansi Hallo\\par Welt}"), QByteArray("Hallo\r\nWelt")})
                QTest::addRow("%s, %s, %s", kind == PaneEditor::Kind::OneStyle ? "one style" : "formatted",
                              bytes.startsWith('{') ? "rtf" : "plain", row.name)
                    << kind << bytes << row.between;
}

// Loading the file a pane shows again gives what a first load gives, whatever was done to the
// pane or the file meanwhile: the file's text as it is now, in the style of this load, the caret
// at the start.
void TestRichTextView::sameFileAgainShowsItAsLoaded()
{
    QFETCH(PaneEditor::Kind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(Between, between);
    ContentFixture content;
    const QString file = content.path(QStringLiteral("\\texte\\x"));
    content.write(QStringLiteral("\\texte\\x"), bytes);
    RichTextView view(nullptr, kind);
    RichTextView::Style blue;
    blue.characters.setForeground(QColor(17, 34, 117));
    RichTextView::Style red;
    red.characters.setForeground(QColor(200, 0, 0));
    // The first load is in blue; each case below then changes one thing before the same file is
    // loaded again.
    QVERIFY(view.loadFile(file, blue));

    QString expected = QStringLiteral("Hallo\r\nWelt");
    const RichTextView::Style* style = &blue;
    switch (between) {
    case Between::Nothing:
        break;
    case Between::CaretMoved:
        view.setSelStart(7);
        break;
    case Between::Typed:
        view.setSelStart(5);
        QTest::keyClicks(view.editor()->widget(), QStringLiteral(" du"));
        QCOMPARE(view.text(), QStringLiteral("Hallo du\r\nWelt"));
        break;
    case Between::Formatted:
        view.setSelStart(0);
        view.setSelLength(view.textLength());
        view.setSelColor(Qt::green);
        break;
    case Between::FileChanged:
        content.write(QStringLiteral("\\texte\\x"), QByteArray(bytes).replace("Welt", "Mond"));
        expected = QStringLiteral("Hallo\r\nMond");
        break;
    case Between::OtherStyle:
        style = &red;
        break;
    case Between::LongText: // read on another thread into a document of its own
        // Lines of 7 bytes repeated busyFileBytes / 7 + 1 times, so the file is at least
        // busyFileBytes long and goes the other-thread way.
        content.write(QStringLiteral("\\texte\\lang"), QByteArray("Zeile\r\n").repeated(RichTextView::busyFileBytes / 7 + 1));
        QVERIFY(view.loadFile(content.path(QStringLiteral("\\texte\\lang")), blue));
        QVERIFY(view.text().startsWith(QStringLiteral("Zeile")));
        break;
    }
    // After the second load the file's text as it is now must lead, with the caret at 0 and
    // nothing selected. Document positions 1 and 8 report 'H' and 'e' of "Welt", one in each line,
    // and must have the colour of the style this load used.
    QVERIFY(view.loadFile(file, *style));
    QVERIFY2(view.text().startsWith(expected), qPrintable(view.text()));
    QCOMPARE(view.selStart(), 0);
    QCOMPARE(view.selLength(), 0);
    for (const int at : {1, 8})
        QCOMPARE(formatAt(view, at).foreground().color(), style->characters.foreground().color());
    // And back to the first style.
    QVERIFY(view.loadFile(file, blue));
    QCOMPARE(formatAt(view, 1).foreground().color(), QColor(17, 34, 117));
}

// What happens to the view between loading the introduction and loading it again.
enum class Meanwhile { Reading, Readings, ReadingInBatch, Runs, Typed, FileChanged };
Q_DECLARE_METATYPE(Meanwhile)

void TestRichTextView::textsTakingTurnsComeBackLaidOut_data()
{
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<bool>("kept");
    // kept is whether the document left behind is expected back; after typing into it or after its
    // file changed, a fresh load is expected instead.
    QTest::newRow("a reading") << Meanwhile::Reading << true;
    QTest::newRow("three readings") << Meanwhile::Readings << true;
    QTest::newRow("a reading put in within a batch") << Meanwhile::ReadingInBatch << true;
    QTest::newRow("a text of runs") << Meanwhile::Runs << true;
    QTest::newRow("typed into before") << Meanwhile::Typed << false;
    QTest::newRow("its file changed") << Meanwhile::FileChanged << false;
}

// A window's introduction, replaced by readings and put in again, comes back as it was left, laid
// out to its last line at once; and exactly as a fresh load would show it.
void TestRichTextView::textsTakingTurnsComeBackLaidOut()
{
    QFETCH(Meanwhile, meanwhile);
    QFETCH(bool, kept);
    ContentFixture content;
    // Longer than what a new text has laid out at once.
    const auto intro = [](const QByteArray& line) {
        // 400 RTF paragraphs and "Ende", so that its last block lies beyond what a newly set text
        // has laid out at once.
        return "{\\rtf1\\ansi " + (line + ", die umbricht, wo der Bereich schmal ist.\\par ").repeated(400) + "Ende}";
    };
    content.write(QStringLiteral("\\texte\\intro.rtf"), intro("Eine Zeile"));
    content.write(QStringLiteral("\\texte\\a.txt"), "Lesung A");
    content.write(QStringLiteral("\\texte\\b.txt"), "Lesung B");
    const QString introFile = content.path(QStringLiteral("\\texte\\intro.rtf"));
    const auto reading = [&](const char* name) { return content.path(QStringLiteral("\\texte\\%1.txt").arg(QLatin1String(name))); };
    RichTextView view;
    view.resize(300, 200);
    view.show();
    // The view must be shown and exposed, or nothing would be laid out at all.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    RichTextView::Style style;
    style.characters.setForeground(QColor(17, 34, 117));
    QVERIFY(view.loadFile(introFile, style));
    // Waits until the introduction is laid out to its last block, so what comes back can be told
    // from a fresh load by that block alone.
    QTRY_VERIFY(view.document()->lastBlock().layout()->lineCount() > 0);

    QString expected = QStringLiteral("Eine Zeile");
    switch (meanwhile) {
    case Meanwhile::Reading:
        QVERIFY(view.loadFile(reading("a"), style));
        break;
    case Meanwhile::Readings:
        for (const char* name : {"a", "b", "a"})
            QVERIFY(view.loadFile(reading(name), style));
        break;
    case Meanwhile::ReadingInBatch: {
        // The braces give the batch its own scope, so it ends as the case does; inside it a
        // reading is loaded and text appended to it.
        RichTextView::Batch batch(view);
        QVERIFY(view.loadFile(reading("a"), style));
        view.setSelStart(view.textLength());
        view.setSelText(QStringLiteral(" und mehr"));
        break;
    }
    case Meanwhile::Runs:
        // A text given as runs of text and format rather than loaded from a file.
        view.setText({{QStringLiteral("Kurztext"), QTextCharFormat()}}, style);
        break;
    case Meanwhile::Typed:
        view.setSelStart(0);
        // The introduction is changed by typing before it is replaced, so it is not expected back.
        QTest::keyClicks(view.editor()->widget(), QStringLiteral("Neu "));
        QVERIFY(view.loadFile(reading("a"), style));
        break;
    case Meanwhile::FileChanged:
        QVERIFY(view.loadFile(reading("a"), style));
        // The introduction's file is rewritten while a reading is shown, so loading it again must
        // give the new text.
        content.write(QStringLiteral("\\texte\\intro.rtf"), intro("Andere Zeile"));
        expected = QStringLiteral("Andere Zeile");
        break;
    }
    // Whatever was done, the introduction must be off the pane before it is loaded again.
    QVERIFY(!view.text().startsWith(QStringLiteral("Eine")));

    QVERIFY(view.loadFile(introFile, style));
    QVERIFY2(view.text().startsWith(expected), qPrintable(view.text().left(40)));
    // It comes back at the start, scrolled to the top, in the style's colour.
    QCOMPARE(view.selStart(), 0);
    QCOMPARE(view.editor()->widget()->verticalScrollBar()->value(), 0);
    QCOMPARE(formatAt(view, 1).foreground().color(), QColor(17, 34, 117));
    // Kept, it is laid out to its last line already; loaded anew, only as far as it shows.
    QCOMPARE(view.document()->lastBlock().layout()->lineCount() > 0, kept);
    // What can be undone afterwards is what a fresh load leaves.
    QVERIFY(!view.document()->isUndoAvailable());
    // One typed letter makes undo available again, so the undo stack is in working order rather
    // than just emptied.
    view.setSelStart(0);
    QTest::keyClicks(view.editor()->widget(), QStringLiteral("x"));
    QVERIFY(view.text().startsWith(QStringLiteral("x")));
    QVERIFY(view.document()->isUndoAvailable());
}

void TestRichTextView::readTextFillsOrKeepsThePane_data()
{
    QTest::addColumn<PaneEditor::Kind>("kind");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("readable");
    // Two pane kinds, 3 or 20000 lines, read or failing: 8 rows.
    for (const auto kind : {PaneEditor::Kind::Formatted, PaneEditor::Kind::OneStyle}) {
        const char* name = kind == PaneEditor::Kind::OneStyle ? "one style" : "formatted";
        QTest::addRow("%s, short", name) << kind << 3 << true;
        QTest::addRow("%s, long", name) << kind << 20000 << true;
        QTest::addRow("%s, short, cannot be read", name) << kind << 3 << false;
        QTest::addRow("%s, long, cannot be read", name) << kind << 20000 << false;
    }
}

// A long text is read on another thread, a short one at once; either comes in the style with the
// caret at the start. A text that cannot be read (a file gone or unreadable by then) leaves the
// pane as it was, wherever it was read, and the pointer as it was.
void TestRichTextView::readTextFillsOrKeepsThePane()
{
    QFETCH(PaneEditor::Kind, kind);
    QFETCH(int, lines);
    QFETCH(bool, readable);
    const QString line = QStringLiteral("Eintrag über den Tag\n");
    // Each line is 21 characters, so 3 lines give 63 and 20000 give 420000; the check below makes
    // sure the short rows fall under busyFileBytes and the long ones reach it.
    const qint64 bytes = qint64(line.size()) * lines;
    const bool aside = bytes >= RichTextView::busyFileBytes;
    QCOMPARE(aside, lines > 3);

    RichTextView view(nullptr, kind);
    view.setText(QStringLiteral("bleibt"));
    view.setModified(false);
    RichTextView::Style style;
    style.characters.setForeground(QColor(17, 34, 117));
    QThread* readOn = nullptr;
    // readText gets the expected size, a reader and a style; the reader notes the thread it runs
    // on and gives either the text or nothing for a text that cannot be read, and the result tells
    // whether the pane took a text.
    const bool read = view.readText(
        bytes,
        [&]() -> std::optional<QString> {
            readOn = QThread::currentThread();
            if (!readable)
                return std::nullopt;
            return line.repeated(lines);
        },
        style);
    QCOMPARE(read, readable);
    QVERIFY(readOn);
    // The reader runs on a thread other than the test's exactly when the size reaches
    // busyFileBytes, and no override cursor remains set afterwards either way.
    QCOMPARE(readOn != QThread::currentThread(), aside);
    QVERIFY(!QGuiApplication::overrideCursor());
    if (!readable) {
        QCOMPARE(view.text(), QStringLiteral("bleibt"));
        QVERIFY(!view.isModified());
        return;
    }
    // The text ends in a line break, so the document has one empty block more than there are
    // lines; the text comes back with CRLF.
    QCOMPARE(view.document()->blockCount(), lines + 1);
    QCOMPARE(view.text(), QString(line.repeated(lines)).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    QCOMPARE(view.selStart(), 0);
    // characterCount() - 2 makes formatAt report the 'g' ending the last line, as the last block
    // is empty.
    QCOMPARE(formatAt(view, view.document()->characterCount() - 2).foreground().color(), QColor(17, 34, 117));
}

void TestRichTextView::plainTextComesInTheBaseFont()
{
    ContentFixture content;
    content.write(QStringLiteral("\\texte\\x.txt"), "neu");
    RichTextView view;
    // The base font is set once; both rounds first set a bold red caret format at the end of
    // "alt", then bring in a new plain text, by setText in the first round and by loadFile in the
    // second.
    view.setBaseFont(QStringLiteral("Times New Roman"), 15);
    for (int round = 0; round < 2; ++round) {
        // A format set for the caret does not carry over to the next plain text.
        view.setText(QStringLiteral("alt"));
        view.setSelStart(3);
        view.setSelBold(true);
        view.setSelColor(Qt::red);
        if (round == 0)
            view.setText(QStringLiteral("neu"));
        else
            QVERIFY(view.loadFile(content.path(QStringLiteral("\\texte\\x.txt"))));
        QCOMPARE(view.text(), QStringLiteral("neu"));
        QVERIFY(formatAt(view, 1).fontWeight() != QFont::Bold);
        // The new text has no foreground property at all, and QFontInfo gives the size of the font
        // as resolved: the base font's 15 points.
        QVERIFY(!formatAt(view, 1).hasProperty(QTextFormat::ForegroundBrush));
        QCOMPARE(QFontInfo(formatAt(view, 1).font()).pointSizeF(), 15.0);
    }
}

void TestRichTextView::footerPresetAppendsOnce()
{
    RichTextView view;
    RichTextView::Style style;
    // The style's tail comes from TextPresets::footer with two CRLFs as separator; load must
    // append the separator and Product::footer() exactly once after the text, caret at the start
    // and nothing selected.
    style.tail = TextPresets::footer(QStringLiteral("\r\n\r\n"));
    view.load(QStringLiteral("text.txt"), "Text", style);
    QCOMPARE(view.text(), QStringLiteral("Text\r\n\r\n") + Product::footer());
    QCOMPARE(view.selStart(), 0);
    QCOMPARE(view.selLength(), 0);
}

void TestRichTextView::newTextDropsTheCaretFormat()
{
    RichTextView view;
    view.setBaseFont(QStringLiteral("Times New Roman"), 12.75);
    view.setText(QStringLiteral("rot und fett"));
    view.setSelLength(view.textLength());
    view.setSelColor(Qt::red);
    view.setSelBold(true);
    view.setSelFontSize(13);
    // The caret follows a red, bold, 13-point letter, so the format it would type in is that
    // letter's.
    view.setSelStart(4); // after a formatted letter
    view.setText(QStringLiteral("neu\r\nText"));
    // Document positions 1 and 6 report 'n' of "neu" and 'e' of "Text"; neither is red or bold,
    // both keep the base size of 12.75.
    for (const int at : {1, 6}) {
        const QTextCharFormat f = formatAt(view, at);
        QVERIFY(f.foreground().color() != QColor(Qt::red));
        QVERIFY(f.fontWeight() != QFont::Bold);
        QCOMPARE(f.font().pointSizeF(), 12.75);
    }
    // The caret stands at the start, ready for typing.
    QTest::keyClicks(view.editor()->widget(), QStringLiteral("ganz "));
    QCOMPARE(view.text(), QStringLiteral("ganz neu\r\nText"));
}

void TestRichTextView::formatEditMergesEveryRange()
{
    RichTextView view;
    // In the CRLF text, "cd ef" runs from 6 to 10 and "gh" from 13 to 14, 15 characters in all.
    // Range {6, 2} covers "cd", {7, 3} "d e", {14, 100} only "h", clipped at the end, and {1, 0}
    // nothing.
    view.setText(QStringLiteral("ab\r\n\r\ncd ef\r\ngh"));
    view.setSelStart(7);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat red;
    red.setForeground(Qt::red);
    {
        RichTextView::FormatEdit edit(view);
        edit.merge({0, view.textLength()}, red);
        for (const TextRange& r : {TextRange{6, 2}, TextRange{7, 3}, TextRange{14, 100}, TextRange{1, 0}})
            edit.merge(r, bold);
    }
    // Each line's characters as bold (1) or not (0): "cd", "d e" and the cut "h" are bold.
    const QString expected = QStringLiteral("00 .  . 11110 . 01");
    // One digit per character of each paragraph, paragraphs joined by " . ", so the empty second
    // paragraph leaves two separators side by side; formatAt at b.position() + i reports the
    // paragraph's i-th character.
    QString shown;
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next()) {
        if (b != view.document()->begin())
            shown += QStringLiteral(" . ");
        for (int i = 1; i <= b.length() - 1; ++i)
            shown += formatAt(view, b.position() + i).fontWeight() == QFont::Bold ? QLatin1Char('1') : QLatin1Char('0');
    }
    QCOMPARE(shown, expected);
    // Document position 12 reports the 'h' of "gh", red from the first merge, and the caret is
    // still at 7 with nothing selected.
    QCOMPARE(formatAt(view, 12).foreground().color(), QColor(Qt::red));
    QCOMPARE(view.selStart(), 7);
    QCOMPARE(view.selLength(), 0);
}

// Nothing is laid out within a batch; when it ends, all of the text is, the last line too.
void TestRichTextView::batchLaysANewTextOutLikeNewText()
{
    ContentFixture content;
    // 400 wrapping paragraphs in RTF, loaded inside a batch with a CRLF footer tail and then
    // coloured red over the whole text, while the 201st block still has no lines.
    QByteArray rtf("{\\rtf1\\ansi ");
    for (int i = 0; i < 400; ++i)
        rtf += "Eine Zeile, die umbricht, wo der Bereich schmal ist.\\par ";
    content.write(QStringLiteral("\\texte\\lang.rtf"), rtf + "Ende}");
    RichTextView view;
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    {
        RichTextView::Batch batch(view);
        RichTextView::Style style;
        style.tail = TextPresets::footer(QStringLiteral("\r\n"));
        QVERIFY(view.loadFile(content.path(QStringLiteral("\\texte\\lang.rtf")), style));
        view.setSelLength(view.textLength());
        view.setSelColor(Qt::red);
        QCOMPARE(view.document()->findBlockByNumber(200).layout()->lineCount(), 0);
    }
    // New text to the layout: the start at once, the rest a piece at a time, as in a bare editor.
    const QTextBlock last = view.document()->lastBlock();
    QVERIFY(last.text().endsWith(Product::footer()));
    QVERIFY(view.document()->firstBlock().layout()->lineCount() > 0);
    QCOMPARE(last.layout()->lineCount(), 0);
    // The paragraph before the footer keeps the red given inside the batch, the caret is at the
    // start and nothing can be undone.
    QCOMPARE(formatAt(view, last.previous().position() + 1).foreground().color(), QColor(Qt::red));
    QCOMPARE(view.selStart(), 0);
    QVERIFY(!view.document()->isUndoAvailable());
    // Waits until the rest is laid out, the footer's block too.
    QTRY_VERIFY(last.layout()->lineCount() > 0);
}

// However the pane keeps its direction (fixed to left to right while no right-to-left letter is
// in), each paragraph is laid out in the direction of its first letter, as the text left to
// itself is: loaded, built on the other thread, typed or pasted.
void TestRichTextView::paragraphsRunAsTheirLetters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("added");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QList<int>>("rightToLeft"); // the numbers of the paragraphs that run so
    QTest::addColumn<bool>("fixed");

    // Four RTF unicode escapes, each with '?' as its fallback character.
    const QByteArray hebrew("\\u1513?\\u1500?\\u1493?\\u1501?");
    QByteArray lines;
    // Lines are added until the RTF is at least busyFileBytes long, so the document is built on
    // the other thread; the Hebrew paragraph follows them all, and its number equals the count of
    // \par.
    while (lines.size() < RichTextView::busyFileBytes)
        lines += "Eine Zeile Text\\par ";
    QTest::newRow("German") << QByteArray("Gr\xfc\xdf" "e\r\nZeile") << QString() << false << QList<int>{} << true;
    QTest::newRow("Hebrew between") << "{\\rtf1\\ansi Hallo\\par " + hebrew + " 12\\par Ende}" << QString() << false
                                    << QList<int>{1} << false;
    // The leading "12. " holds no letter, so the Hebrew after it decides the paragraph's
    // direction.
    QTest::newRow("digits, then Hebrew") << "{\\rtf1\\ansi 12. " + hebrew + "\\par Ende}" << QString() << false
                                         << QList<int>{0} << false;
    QTest::newRow("long, built aside") << "{\\rtf1\\ansi " + lines + hebrew + "}" << QString() << false
                                       << QList<int>{int(lines.count("\\par"))} << false;
    QTest::newRow("Arabic typed") << QByteArray("Hallo") << QStringLiteral("\r\n\u0645\u0631\u062d\u0628\u0627 Welt")
                                  << true << QList<int>{1} << false;
    // Letters outside the basic plane, built with fromUcs4, come in as surrogate pairs after "1 ".
    QTest::newRow("beyond the first plane, pasted")
        << QByteArray("Hallo") << QStringLiteral("\r\n1 ") + QString::fromUcs4(U"\U00010900\U00010901") << false
        << QList<int>{1} << false;
    QTest::newRow("Latin typed") << QByteArray("Hallo") << QStringLiteral("\r\nWelt") << true << QList<int>{} << true;
}

void TestRichTextView::paragraphsRunAsTheirLetters()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, added);
    QFETCH(bool, typed);
    QFETCH(QList<int>, rightToLeft);
    QFETCH(bool, fixed);
    ContentFixture content;
    // The right-to-left text loaded first takes the pane out of its fixed left-to-right state, so
    // the next load has to settle it anew.
    content.write(QStringLiteral("\\texte\\vorher.rtf"), "{\\rtf1\\ansi \\u1488?\\u1489?}");
    content.write(QStringLiteral("\\texte\\x"), bytes);
    RichTextView view;
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // A right-to-left text before, so that the new one is settled afresh.
    QVERIFY(view.loadFile(content.path(QStringLiteral("\\texte\\vorher.rtf"))));
    QVERIFY(view.loadFile(content.path(QStringLiteral("\\texte\\x"))));
    view.setSelStart(view.textLength());
    // Typed rows insert the line break through setSelText and then send each further character as
    // a key event carrying only that character as text.
    if (typed) {
        view.setSelText(added.left(2));
        for (const QChar c : added.mid(2))
            QTest::sendKeyEvent(QTest::Click, view.editor()->widget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    } else {
        view.setSelText(added);
    }

    const QTextDocument& document = *view.document();
    // The document's default direction stays fixed to left to right exactly when no paragraph is
    // expected to run right to left.
    QCOMPARE(document.defaultTextOption().textDirection() == Qt::LeftToRight, fixed);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        document.documentLayout()->blockBoundingRect(block); // laid out to there
        const bool expected = rightToLeft.contains(block.blockNumber());
        // Both the direction in the block's laid-out text option and the block's own direction
        // must match the expected list.
        QCOMPARE(block.layout()->textOption().textDirection() == Qt::RightToLeft, expected);
        QCOMPARE(block.textDirection() == Qt::RightToLeft, expected);
    }
}

QTEST_MAIN(TestRichTextView)
#include "tst_richtextview.moc"
