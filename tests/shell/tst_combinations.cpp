/*
 * Tests how a card's combination page is assembled from its text files, how the word search counts
 * and marks hits, and how the combination window shows and searches that page. The helpers write
 * each card's short text and pair texts into a ContentFixture, and they rebuild the expected page
 * from the same pieces: short text, heading, and pair texts separated by blank lines. Shell wires
 * the fixture and a FakeDialogs into an MDIForm1 and opens cards through named menu actions.
 * Message boxes are checked through the FakeDialogs record. Colours and sizes are read back from
 * the pane's QTextDocument.
 */
#include "core/cardcatalogue.h"
#include "core/combinationpage.h"
#include "core/contentstore.h"
#include "core/cp1252.h"
#include "core/product.h"
#include "core/wordsearch.h"
#include "host/picturebox.h"
#include "richtext/richtextview.h"
#include "shell/form_kombi.h"
#include "shell/mdiform1.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The separator between the short text and the pair texts, with its CR LF line breaks as they
// appear in the page string.
const QString heading = QStringLiteral("\r\n_____________\r\n\r\nKombinationen\r\n_____________\r\n\r\n");
// What the view appends after the page. It is not part of what CombinationPage::read returns.
const QString footerBlock = QStringLiteral("\r\n\r\n__________________\r\n\r\n") + Product::footer();

QString shortText(int n) { return QStringLiteral("Kurztext %1 über die Karte").arg(n); }
QString pairText(int n, int m) { return QStringLiteral("Text %1-%2").arg(n).arg(m); }

// Card n's short text and combination texts, each file holding its own name.
void writeTexts(const ContentFixture& content, int n)
{
    // Encoded as Windows-1252 so that the "ü" round-trips through the reader's decoding.
    content.write(ContentStore::shortTextPath(n), Cp1252::encode(shortText(n)));
    for (const int m : CardCatalogue::partners(n))
        content.write(ContentStore::combinationTextPath(n, m), Cp1252::encode(pairText(n, m)));
}

// The combination texts of card n with the given partners, one blank line between each two.
QString pairTexts(int n, const QList<int>& partners)
{
    QStringList texts;
    for (const int m : partners)
        texts << pairText(n, m);
    // The separator added between every two pair texts, even when a text is empty or already ends
    // in a line break.
    return texts.join(QStringLiteral("\r\n\r\n"));
}

// Inclusive range of numbers. It is empty when from is greater than to, so numbers(1, 0) adds
// nothing.
QList<int> numbers(int from, int to)
{
    QList<int> out;
    for (int m = from; m <= to; ++m)
        out << m;
    return out;
}

// The members are built in declaration order, so the fixture's store exists before the window
// takes it. The window is destroyed first, before the fixture's files go.
struct Shell {
    ContentFixture content;
    // The window owns this object through the unique_ptr below. The raw pointer stays usable for
    // reading the recorded dialogs for as long as the window lives.
    FakeDialogs* dialogs = new FakeDialogs;
    MDIForm1 window{content.store(), std::unique_ptr<Dialogs>(dialogs)};
    // The windows at their design size; the zoom has its own test.
    Shell() { window.setZoomChoice(ZoomChoice(1.0)); }

    // Triggers the menu action with that object name and returns the window's combination form. It
    // returns nullptr only when no such action exists.
    Form_kombi* show(const QString& item)
    {
        QAction* action = window.findChild<QAction*>(item);
        if (!action)
            return nullptr;
        action->trigger();
        return window.combinationForm();
    }
};

// QTextCursor::charFormat gives the format of the character just before the cursor. So
// formatAt(view, 1) reads the first character, and characterCount() - 1 reads the last one. The
// const_cast is only there for the cursor constructor; nothing is changed.
QTextCharFormat formatAt(const RichTextView& view, int documentPosition)
{
    QTextCursor c(const_cast<QTextDocument*>(view.document()));
    c.setPosition(documentPosition);
    return c.charFormat();
}

// Document positions of the characters drawn in colour.
QList<int> charactersIn(const RichTextView& view, const QColor& colour)
{
    QList<int> out;
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().foreground().color() == colour)
                for (int i = 0; i < it.fragment().length(); ++i)
                    out << it.fragment().position() + i;
    return out;
}

} // namespace

class TestCombinations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sourcePathsInPartnerOrder();
    void page_data();
    void page();
    void search_data();
    void search();
    void message_data();
    void message();
    void menuEntriesShowTheirCard();
    void viewShowsPictureAndPageWithFooterBlock();
    void marksCoverTheMatchedCharacters_data();
    void marksCoverTheMatchedCharacters();
    void nextCardDropsTheMarks();
    void enterSearchesAndTheSearchTextStays();
};

void TestCombinations::sourcePathsInPartnerOrder()
{
    // Card 3 gives 36 paths: its short text, then the 35 pair files in partner order, with 3-3
    // skipped.
    const QStringList paths = CombinationPage::sourcePaths(3);
    QCOMPARE(paths.size(), 36);
    QCOMPARE(paths.mid(0, 5), (QStringList{"\\texte\\kurztext3.txt", "\\texte\\3-1.txt", "\\texte\\3-2.txt",
                                           "\\texte\\3-4.txt", "\\texte\\3-5.txt"}));
    QCOMPARE(paths.last(), QStringLiteral("\\texte\\3-36.txt"));
}

void TestCombinations::page_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("file");     // a file to change, if any
    QTest::addColumn<QByteArray>("bytes"); // its new content; null removes it
    QTest::addColumn<QString>("expected");

    // Each pair text is expected in partner order directly after the heading.
    QTest::newRow("card 1") << 1 << QString() << QByteArray()
                            << shortText(1) + heading + pairTexts(1, numbers(2, 36));
    QTest::newRow("card 18 skips itself")
        << 18 << QString() << QByteArray()
        << shortText(18) + heading + pairTexts(18, numbers(1, 17) + numbers(19, 36));
    QTest::newRow("card 36") << 36 << QString() << QByteArray()
                             << shortText(36) + heading + pairTexts(36, numbers(1, 35));
    // A missing short text leaves nothing before the heading.
    QTest::newRow("short text missing") << 15 << "\\texte\\kurztext15.txt" << QByteArray()
                                        << heading + pairTexts(15, numbers(1, 14) + numbers(16, 36));
    // QByteArray("") is an empty but non-null array, so page() writes an empty file instead of
    // removing it. The empty slot still gets both separators, which gives the four line breaks
    // between 2-1 and 2-4.
    QTest::newRow("empty file keeps its slot")
        << 2 << "\\texte\\2-3.txt" << QByteArray("")
        << shortText(2) + heading + pairTexts(2, {1}) + "\r\n\r\n\r\n\r\n" + pairTexts(2, numbers(4, 36));
    // File content is taken as is and the separator is still appended: "Zeile\r\n" plus "\r\n\r\n"
    // gives three line breaks.
    QTest::newRow("file ending in CR LF")
        << 2 << "\\texte\\2-1.txt" << QByteArray("Zeile\r\n")
        << shortText(2) + heading + "Zeile\r\n\r\n\r\n" + pairTexts(2, numbers(3, 36));
    // Leading spaces, braces and trailing blank lines of the short text survive unchanged, and the
    // byte 0xE4 reads back as "ä".
    QTest::newRow("verbatim Windows-1252")
        << 5 << "\\texte\\kurztext5.txt" << QByteArray("  B\xe4r {\\b x}\r\n\r\n")
        << "  Bär {\\b x}\r\n\r\n" + heading + pairTexts(5, numbers(1, 4) + numbers(6, 36));
    // The "*" row writes no files at all. The 35 empty pair slots leave only the 34 separators
    // between them after the heading.
    QTest::newRow("every file missing")
        << 7 << "*" << QByteArray() << heading + QStringLiteral("\r\n\r\n").repeated(34);
}

void TestCombinations::page()
{
    QFETCH(int, card);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    ContentFixture content;
    // For the "*" row writeTexts is skipped, so the page is built from an empty store.
    if (file != QLatin1String("*"))
        writeTexts(content, card);
    // A null bytes value removes the file and a non-null one overwrites it, so an empty file and a
    // missing file can be told apart.
    if (!file.isEmpty() && bytes.isNull())
        content.remove(file);
    else if (!file.isEmpty())
        content.write(file, bytes);
    QCOMPARE(CombinationPage::read(content.store(), card), expected);
}

void TestCombinations::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("count");
    // starts lists the start of each mark. caret is where the search leaves the cursor: the last
    // hit's start where there are hits, and 0 for "no hit" and "empty text".
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<int>("caret");

    // clang-format off
    QTest::newRow("case ignored") << "Liebe und liebe, LIEBE" << "liebe" << 3 << QList<int>{0, 10, 17} << 17;
    // The search word's case is ignored in the same way as the text's.
    QTest::newRow("upper case word") << "Liebe und liebe" << "LIEBE" << 2 << QList<int>{0, 10} << 10;
    QTest::newRow("umlauts") << "Ärger über ärger, ÜBER" << "ÄRGER" << 2 << QList<int>{0, 11} << 11;
    // The search moves on by one character after each hit, so "aa" in "aaaa" is found at 0, 1 and
    // 2.
    QTest::newRow("overlaps count") << "aaaa" << "aa" << 3 << QList<int>{0, 1, 2} << 2;
    // CR LF counts as two characters: "Haus\r\n\r\n" is 8 long and "ein " adds 4, so the second
    // hit starts at 12. The third starts at 12 + 4 + 2 = 18.
    QTest::newRow("after line breaks") << "Haus\r\n\r\nein Haus\r\nhaus" << "Haus" << 3 << QList<int>{0, 12, 18}
                                       << 18;
    // Each mark must be as long as the search word, so "STRAßE" matches "Straße" but not the
    // longer "STRASSE".
    QTest::newRow("sharp s keeps its length") << "Straße, STRASSE" << "STRAßE" << 1 << QList<int>{0} << 0;
    QTest::newRow("no hit") << "Haus am See" << "Baum" << 0 << QList<int>{} << 0;
    // An empty word gives a count of 5, the text's length, with no marks and the caret at 4.
    QTest::newRow("empty search text") << "ab\r\nc" << "" << 5 << QList<int>{} << 4;
    QTest::newRow("empty text") << "" << "x" << 0 << QList<int>{} << 0;
    // clang-format on
}

void TestCombinations::search()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(int, count);
    QFETCH(QList<int>, starts);
    QFETCH(int, caret);
    const WordSearch::Result found = WordSearch::find(text, word);
    QCOMPARE(found.count, count);
    QList<int> foundStarts;
    for (const TextRange& r : found.marks) {
        foundStarts << r.start;
        // Every mark must have the length of the search word itself, whatever case the matched
        // text has.
        QCOMPARE(r.length, int(word.size()));
    }
    QCOMPARE(foundStarts, starts);
    QCOMPARE(found.caret, caret);
}

void TestCombinations::message_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("message");
    QTest::newRow("as typed") << "LIEBE" << 2 << "Text komplett durchsucht und \"LIEBE\" 2 mal gefunden";
    QTest::newRow("none") << "Bär" << 0 << "Text komplett durchsucht und \"Bär\" 0 mal gefunden";
    QTest::newRow("empty") << "" << 5 << "Text komplett durchsucht und \"\" 5 mal gefunden";
    // The word goes into the message as it is; "%1 %2" is not filled in a second time.
    QTest::newRow("placeholders stay")
        << "%1 %2" << 1 << "Text komplett durchsucht und \"%1 %2\" 1 mal gefunden";
}

void TestCombinations::message()
{
    QFETCH(QString, word);
    QFETCH(int, count);
    QFETCH(QString, message);
    QCOMPARE(WordSearch::message(word, count), message);
}

void TestCombinations::menuEntriesShowTheirCard()
{
    Shell shell;
    // Only the short texts are written, so each page starts with a distinct short text followed by
    // the heading.
    for (int n = 1; n <= CardCatalogue::cardCount; ++n)
        shell.content.write(ContentStore::shortTextPath(n), Cp1252::encode(shortText(n)));
    for (int n = 1; n <= CardCatalogue::cardCount; ++n) {
        // Each card's menu action is named "kombi_" followed by its file stem from the catalogue.
        const QString item = QStringLiteral("kombi_") + CardCatalogue::card(n).fileStem;
        Form_kombi* view = shell.show(item);
        QVERIFY2(view, qPrintable(item));
        QVERIFY2(view->pane()->text().startsWith(shortText(n) + heading), qPrintable(item));
    }
}

void TestCombinations::viewShowsPictureAndPageWithFooterBlock()
{
    Shell shell;
    writeTexts(shell.content, 15);
    // The large picture of card 15 at a size that can be recognised when read back from the form's
    // picture box.
    shell.content.writePicture(ContentStore::cardPicturePath(ImageSet::Large, 15), QSize(250, 379));
    shell.window.start();
    Form_kombi* view = shell.show(QStringLiteral("kombi_baer"));
    QVERIFY(view);
    QMdiSubWindow* sub = MDIForm1::subWindowOf(view);
    QCOMPARE(sub->windowTitle(), QStringLiteral("Quintara Kombinationen"));
    QVERIFY(shell.window.isMaximized());
    QVERIFY(sub->isMaximized());
    QCOMPARE(shell.window.area()->activeSubWindow(), sub);
    QCOMPARE(view->picture()->size(), QSize(250, 379));
    QCOMPARE(view->searchButton()->text(), QStringLiteral("Suchen"));
    QVERIFY(view->searchText()->text().isEmpty());

    RichTextView* pane = view->pane();
    const QString page = CombinationPage::read(shell.content.store(), 15);
    // The pane holds exactly the page from CombinationPage::read plus the footer block, with the
    // caret at the start and nothing selected.
    QCOMPARE(pane->text(), page + footerBlock);
    QCOMPARE(pane->selStart(), 0);
    QCOMPARE(pane->selLength(), 0);
    // The page in the base font, dark brown; the footer block, its line breaks included, in 11 pt.
    const int pageEnd = pane->document()->characterCount() - 1 - int(footerBlock.size()) + 4;
    QCOMPARE(formatAt(*pane, 1).foreground().color(), QColor(70, 36, 20));
    QCOMPARE(formatAt(*pane, 1).font().pointSizeF(), 12.75);
    QCOMPARE(formatAt(*pane, 1).font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(formatAt(*pane, pageEnd).font().pointSizeF(), 12.75);
    QCOMPARE(formatAt(*pane, pageEnd + 1).fontPointSize(), 11.0);
    QCOMPARE(formatAt(*pane, pane->document()->characterCount() - 1).fontPointSize(), 11.0);
    QCOMPARE(formatAt(*pane, pane->document()->characterCount() - 1).foreground().color(),
             QColor(70, 36, 20));

    // A card without picture keeps the picture shown before; its page replaces the text.
    shell.show(QStringLiteral("kombi_kreuz"));
    // The form and pane are reused for the next card, so the same view pointer shows the change.
    QCOMPARE(view->picture()->size(), QSize(250, 379));
    // With no files written for this card, the page has only the heading and 34 separators.
    QCOMPARE(pane->text(), heading + QStringLiteral("\r\n\r\n").repeated(34) + footerBlock);
}

void TestCombinations::marksCoverTheMatchedCharacters_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("count");
    // A count of -1 means the expected count is taken from the pane text itself, case ignored.
    QTest::newRow("one letter") << "e" << -1;
    // Card 15 has 35 partners. Pair text 15-3 is replaced by lines without "text", which leaves 34
    // "Text 15-m" hits plus the one in "Kurztext", so 35.
    QTest::newRow("word in any case") << "TEXT" << 35;
    // The search runs over the pane text, footer block included, so hits there count too.
    QTest::newRow("in the footer") << "quintara" << 2;
    QTest::newRow("nothing") << "Zebra" << 0;
}

void TestCombinations::marksCoverTheMatchedCharacters()
{
    QFETCH(QString, word);
    QFETCH(int, count);
    Shell shell;
    writeTexts(shell.content, 15);
    shell.content.write(ContentStore::combinationTextPath(15, 3),
                        "Erste Zeile\r\nzweite Zeile\r\n\r\nEnde\r\n");
    Form_kombi* view = shell.show(QStringLiteral("kombi_baer"));
    RichTextView* pane = view->pane();
    const QString text = pane->text();
    // Computed from the pane text before the search so the dialog text can be predicted.
    const int expected = count >= 0 ? count : int(text.count(word, Qt::CaseInsensitive));

    view->searchText()->setText(word);
    QTest::mouseClick(view->searchButton(), Qt::LeftButton);

    // One search shows exactly one message: an "inform" dialog with no icon, carrying
    // WordSearch::message for the counted hits.
    QCOMPARE(shell.dialogs->shown.size(), 1);
    QCOMPARE(shell.dialogs->shown[0].kind, QStringLiteral("inform"));
    QCOMPARE(shell.dialogs->shown[0].title, QStringLiteral("quintaraoffice"));
    QCOMPARE(shell.dialogs->shown[0].icon, Dialogs::Icon::None);
    QCOMPARE(shell.dialogs->shown[0].text, WordSearch::message(word, expected));

    // WordSearch::find on the same text gives the ranges the pane must have marked and the caret
    // it must end on.
    const WordSearch::Result found = WordSearch::find(text, word);
    QCOMPARE(int(found.marks.size()), expected);
    QCOMPARE(pane->selStart(), found.caret);
    QCOMPARE(pane->selLength(), 0);
    // Marking changes formats only; the pane text is unchanged.
    QCOMPARE(pane->text(), text);
    // Each range, selected through the pane, holds the match and is red and bold.
    for (const TextRange& r : found.marks) {
        pane->setSelStart(r.start);
        pane->setSelLength(r.length);
        const QTextCursor c = pane->editor()->textCursor();
        QVERIFY2(c.selectedText().compare(word, Qt::CaseInsensitive) == 0, qPrintable(c.selectedText()));
        // formatAt at the selection end reads the last character of the match.
        QCOMPARE(formatAt(*pane, c.selectionEnd()).foreground().color(), QColor(255, 0, 0));
        QCOMPARE(formatAt(*pane, c.selectionEnd()).fontWeight(), int(QFont::Bold));
    }
    // … and nothing else is red.
    QCOMPARE(int(charactersIn(*pane, QColor(255, 0, 0)).size()), expected * int(word.size()));
    // The whole text, footer block included, is in 13 pt.
    QCOMPARE(formatAt(*pane, 1).fontPointSize(), 13.0);
    // After a search the base 12.75 pt and the footer's 11 pt are no longer what the text shows;
    // every character is in 13 pt.
    QCOMPARE(formatAt(*pane, pane->document()->characterCount() - 1).fontPointSize(), 13.0);
}

void TestCombinations::nextCardDropsTheMarks()
{
    Shell shell;
    writeTexts(shell.content, 15);
    writeTexts(shell.content, 16);
    Form_kombi* view = shell.show(QStringLiteral("kombi_baer"));
    view->searchText()->setText(QStringLiteral("e"));
    // Calls the slot directly; the button and the Enter key are covered by the other tests.
    view->search();
    // The caret now stands after a letter in 13 pt; the next page must not take that format.
    QVERIFY(!charactersIn(*view->pane(), QColor(255, 0, 0)).isEmpty());

    shell.show(QStringLiteral("kombi_stern"));
    RichTextView* pane = view->pane();
    QVERIFY(pane->text().startsWith(shortText(16)));
    QVERIFY(charactersIn(*pane, QColor(255, 0, 0)).isEmpty());
    const int end = pane->document()->characterCount() - 1;
    // The same page-end arithmetic as in viewShowsPictureAndPageWithFooterBlock: the offset adds 4
    // to footerBlock's string length to get a document position.
    const int pageEnd = end - int(footerBlock.size()) + 4;
    // Samples the page's start, middle and end for the base format: 12.75 pt, not bold, dark
    // brown.
    for (const int at : {1, pageEnd / 2, pageEnd}) {
        QCOMPARE(formatAt(*pane, at).font().pointSizeF(), 12.75);
        QVERIFY(formatAt(*pane, at).fontWeight() != QFont::Bold);
        QCOMPARE(formatAt(*pane, at).foreground().color(), QColor(70, 36, 20));
    }
    // The footer block is back in 11 pt and not bold, as on a card shown without a search.
    QCOMPARE(formatAt(*pane, end).fontPointSize(), 11.0);
    QVERIFY(formatAt(*pane, end).fontWeight() != QFont::Bold);
}

void TestCombinations::enterSearchesAndTheSearchTextStays()
{
    Shell shell;
    writeTexts(shell.content, 15);
    writeTexts(shell.content, 16);
    Form_kombi* view = shell.show(QStringLiteral("kombi_baer"));
    // Typed key by key into the line edit, so the Enter below reaches the widget as a user's key
    // press would.
    QTest::keyClicks(view->searchText(), QStringLiteral("karte"));
    QTest::keyClick(view->searchText(), Qt::Key_Return);
    QCOMPARE(shell.dialogs->shown.size(), 1);
    // Card 15's texts hold "karte" once, in its short text, so the message reports one hit.
    QCOMPARE(shell.dialogs->shown[0].text, WordSearch::message(QStringLiteral("karte"), 1));

    shell.show(QStringLiteral("kombi_stern"));
    // Switching cards keeps the search text, and the button then searches the new page with it,
    // adding a second message.
    QCOMPARE(view->searchText()->text(), QStringLiteral("karte"));
    view->searchButton()->click();
    QCOMPARE(shell.dialogs->shown.size(), 2);
    QCOMPARE(view->searchText()->text(), QStringLiteral("karte"));
}

QTEST_MAIN(TestCombinations)
#include "tst_combinations.moc"
