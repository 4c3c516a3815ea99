// Texts as they grow: a window's load gives the same document as the steps it gathers, done one
// after the other; a long text is laid out a piece at a time, the pointer busy while it goes in,
// the window painting meanwhile and surviving being closed or loading again; a text too large to
// show is refused with its name and size, and nothing is written in its place.

#include "core/clock.h"
#include "core/contentstore.h"
#include "core/cp1252.h"
#include "core/product.h"
#include "core/diaryfiles.h"
#include "daily/diarypanel.h"
#include "daily/form_tageskarte.h"
#include "richtext/panefill.h"
#include "richtext/richtextview.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"
#include "richtext/textpresets.h"
#include "shell/form_einzelkarte.h"
#include "shell/form_kombi.h"
#include "shell/mdiform1.h"
#include "table/form_kartenlegen.h"
#include "table/form_tafel.h"
#include "table/tableaunotebook.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"

#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>

using Outcome = Dialogs::FileChoice::Outcome;

namespace {

enum class Window { Diary, Reading, PairText, CardText, ThreeCards, CombinationPage };

const QString readingPath = QStringLiteral("\\legung\\liste-legung.rtf");
const QString pairPath = QStringLiteral("\\texte\\12-33.txt");
const QString cardTextPath = ContentStore::cardTextPath(5);
const QString threeCardsPath = QStringLiteral("\\texte\\legemuster-3karten.rtf");

QByteArray shipped(const QString& name)
{
    QFile file(shippedContentRoot() + QStringLiteral("/texte/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(QUINTARA_SOURCE_DIR "/tests/richtext/differential/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Years of diary: an entry a day with umlauts, CR LF line ends, Windows-1252.
QByteArray longDiary(int days)
{
    QByteArray out;
    for (int day = 0; day < days; ++day)
        out += "0" + QByteArray::number(day % 9 + 1) + ".05.2024 - 21:15 Heute zog ich die Karte "
               + QByteArray::number(day % 36 + 1) + ". Gespr\xe4" "che \xfc" "ber die Zukunft, Gl\xfc" "ck im Garten.\r\n\r\n";
    return out;
}

// A reading as the notebook saves it, of about that many paragraphs: every fourth a bold heading,
// every seventh dark red, every tenth a bulleted list item, every thirteenth in a numbered list.
QByteArray longReading(int paragraphs)
{
    QTextDocument document;
    QTextCursor c(&document);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Arial")});
    plain.setFontPointSize(11);
    QTextCharFormat heading = plain;
    heading.setFontWeight(QFont::Bold);
    QTextCharFormat red = plain;
    red.setForeground(QColor(128, 0, 0));
    for (int i = 1; i <= paragraphs; ++i) {
        if (i > 1)
            c.insertBlock(QTextBlockFormat());
        if (i % 10 == 0)
            c.createList(QTextListFormat::ListDisc);
        else if (i % 13 == 0)
            c.createList(QTextListFormat::ListDecimal);
        c.insertText(QStringLiteral("Zeile %1: Diese Kombination bringt Glück und gute Nachricht.").arg(i),
                     i % 4 == 0 ? heading : i % 7 == 0 ? red : plain);
    }
    return Rtf::write(&document);
}

struct App {
    App()
    {
        content.write(DiaryFiles::passwordPath, "lichtbar\r\n");
        content.writeRtf(QStringLiteral("\\texte\\kombitext.rtf"), "Kombitext");
        content.writeRtf(QStringLiteral("\\texte\\anleitung-editor.rtf"), "{\\b Anleitung} Editor");
        window.resize(1600, 1000);
        window.show();
    }

    // Opens the window and shows the file at relativePath in its pane, as the user does.
    RichTextView* show(Window which, const QString& relativePath)
    {
        switch (which) {
        case Window::Diary:
            window.openDailyCard();
            return window.dailyCardForm()->diary()->pane();
        case Window::Reading:
            window.openTableau();
            dialogs->choices.append({Outcome::Chosen, content.path(relativePath), {}});
            window.tableauForm()->notebook().open();
            return window.tableauForm()->notebook().pane();
        case Window::PairText: {
            window.openTableau();
            Form_tafel* form = window.tableauForm();
            form->table().dropOnSurface(12, 9000, 2250);
            form->table().turnTile(12);
            choosePair();
            return form->combinationPane();
        }
        case Window::CardText:
            window.showCardNumber(5);
            return window.cardViewForm()->pane();
        case Window::ThreeCards:
            window.openThreeCards();
            return window.threeCardsForm()->pane();
        case Window::CombinationPage:
            window.showCombinations(12);
            return window.combinationForm()->pane();
        }
        return nullptr;
    }

    // Shows the file at relativePath again in the open window, as the user does once more.
    void showAgain(Window which, const QString& relativePath)
    {
        switch (which) {
        case Window::Diary:
            window.dailyCardForm()->diary()->open();
            break;
        case Window::Reading:
            dialogs->choices.append({Outcome::Chosen, content.path(relativePath), {}});
            window.tableauForm()->notebook().open();
            break;
        case Window::PairText:
            choosePair();
            break;
        case Window::CardText:
            window.showCardNumber(5);
            break;
        case Window::ThreeCards:
            window.openThreeCards();
            break;
        case Window::CombinationPage:
            window.showCombinations(12);
            break;
        }
    }

    void choosePair(const QString& label = QStringLiteral("Vögel - 33. Schlüssel"))
    {
        Form_tafel* form = window.tableauForm();
        form->chooseCombination(form->combinationList()->findText(label));
    }

    ContentFixture content;
    FakeDialogs* dialogs = new FakeDialogs;
    MDIForm1 window{content.store(), std::unique_ptr<Dialogs>(dialogs), std::make_unique<FakeWebOpener>()};
};

// The product footer after a blank line, typed at the end in its format.
void appendFooterStepByStep(RichTextView& pane)
{
    pane.setSelStart(pane.textLength());
    pane.setSelFontSize(11);
    pane.setSelFontName(TextPresets::serifFont);
    pane.setSelColor(TextPresets::darkBrown);
    pane.setSelText(QStringLiteral("\r\n\r\n") + Product::footer());
}

// The pane's restyling as the windows describe it, each step an edit of its own.
void restyleStepByStep(RichTextView& pane, Window which)
{
    pane.setSelStart(0);
    pane.setSelLength(pane.textLength());
    if (which == Window::CardText || which == Window::ThreeCards) {
        pane.setSelColor(TextPresets::darkBrown);
        if (which == Window::CardText) {
            pane.setSelFontName(TextPresets::serifFont);
            pane.setSelRightIndent(150);
        }
        appendFooterStepByStep(pane);
    } else if (which == Window::Diary) {
        pane.setSelColor(QColor(17, 34, 117));
        pane.setSelFontName(QStringLiteral("Times New Roman"));
        pane.setSelFontSize(15);
    } else {
        pane.setSelFontName(QStringLiteral("Arial"));
        pane.setSelFontSize(11);
        pane.setSelColor(QColor(25, 25, 25));
        pane.setSelLeftIndent(150);
        pane.setSelRightIndent(150);
        if (which == Window::PairText)
            pane.setSelBold(false);
    }
    pane.setSelStart(0);
}

QByteArray describe(const QTextFormat& format)
{
    QString out;
    QDebug(&out) << format.properties();
    return out.toUtf8();
}

// Whether the formats are the same but for the numbering of the lists, which counts every list the
// document has held.
bool sameFormat(QTextFormat a, QTextFormat b)
{
    a.clearProperty(QTextFormat::ObjectIndex);
    b.clearProperty(QTextFormat::ObjectIndex);
    return a == b;
}

// Text, every run with its font, size, colour and weight and every other property of its format,
// every paragraph's format, the caret and the RTF the pane writes.
void compareDocuments(const RichTextView& actual, const RichTextView& expected)
{
    QCOMPARE(actual.text(), expected.text());
    QTextBlock a = actual.document()->begin();
    QTextBlock e = expected.document()->begin();
    for (; a.isValid() && e.isValid(); a = a.next(), e = e.next()) {
        QCOMPARE(a.blockFormat().leftMargin(), e.blockFormat().leftMargin());
        QCOMPARE(a.blockFormat().rightMargin(), e.blockFormat().rightMargin());
        QCOMPARE(bool(a.textList()), bool(e.textList()));
        QVERIFY2(sameFormat(a.blockFormat(), e.blockFormat()), describe(a.blockFormat()) + " != " + describe(e.blockFormat()));
        QVERIFY2(sameFormat(a.charFormat(), e.charFormat()), describe(a.charFormat()) + " != " + describe(e.charFormat()));
        QTextBlock::iterator ra = a.begin();
        QTextBlock::iterator re = e.begin();
        for (; !ra.atEnd() && !re.atEnd(); ++ra, ++re) {
            const QTextCharFormat fa = ra.fragment().charFormat();
            const QTextCharFormat fe = re.fragment().charFormat();
            QCOMPARE(ra.fragment().text(), re.fragment().text());
            QCOMPARE(fa.fontFamilies(), fe.fontFamilies());
            QCOMPARE(fa.fontPointSize(), fe.fontPointSize());
            QCOMPARE(fa.foreground().color(), fe.foreground().color());
            QCOMPARE(fa.fontWeight(), fe.fontWeight());
            QVERIFY2(sameFormat(fa, fe), describe(fa) + " != " + describe(fe));
        }
        QVERIFY(ra.atEnd() && re.atEnd());
    }
    QVERIFY(!a.isValid() && !e.isValid());
    QCOMPARE(actual.selStart(), expected.selStart());
    QCOMPARE(actual.selLength(), expected.selLength());
    QCOMPARE(actual.textRtf(), expected.textRtf());
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An editor of formatted text filled with the file as the window fills its pane, step by step: what
// every pane showed before the steps were gathered into one load, and before the diary had an
// editor of plain text.
void fillAsBefore(RichTextView& expected, const RichTextView& pane, Window which, const QString& path)
{
    expected.setBaseFont(pane.document()->defaultFont().family(), pane.document()->defaultFont().pointSizeF());
    if (which == Window::Diary) {
        // The diary is read as plain text, whatever it begins with.
        const ReadResult<QString> stored = ContentStore::readAllText(path);
        QVERIFY(stored);
        const PaneFill::Run text{DiaryFiles::paneText(*stored), {}};
        PaneFill::fillRuns(*expected.editor()->document(), {&text, 1}, {});
    } else {
        // Read into the pane's document and put in as plain text, as a pane did before.
        QCOMPARE(pane.fileName(), path);
        const QByteArray bytes = fileBytes(path);
        if (!Rtf::read(bytes, expected.editor()->document()))
            expected.setText(Cp1252::decode(bytes));
    }
    restyleStepByStep(expected, which);
    expected.setModified(false);
    // As after the window's load, nothing of the filling can be undone.
    RichTextView::Batch forgetUndo(expected);
}

} // namespace

Q_DECLARE_METATYPE(Window)

class TestLargeTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadGivesTheSameDocument_data();
    void loadGivesTheSameDocument();
    void diaryEditsAsBefore_data();
    void diaryEditsAsBefore();
    void longTextIsLaidOutAPieceAtATime_data();
    void longTextIsLaidOutAPieceAtATime();
    void longLoadShowsTheBusyPointer_data();
    void longLoadShowsTheBusyPointer();
    void windowLivesThroughALongLoad_data();
    void windowLivesThroughALongLoad();
    void tooLargeTextIsRefused_data();
    void tooLargeTextIsRefused();
};

void TestLargeTexts::loadGivesTheSameDocument_data()
{
    QTest::addColumn<Window>("which");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("shipped diary") << Window::Diary << DiaryFiles::diaryPath << shipped(QStringLiteral("tgb.txt"));
    QTest::newRow("long diary") << Window::Diary << DiaryFiles::diaryPath << longDiary(3000);
    QTest::newRow("reading with lists") << Window::Reading << readingPath << fixture(QStringLiteral("listen-libreoffice.rtf"));
    QTest::newRow("reading with colours") << Window::Reading << readingPath << fixture(QStringLiteral("farben-abiword.rtf"));
    QTest::newRow("long reading with lists and formatting") << Window::Reading << readingPath << longReading(4000);
    QTest::newRow("shipped pair text") << Window::PairText << pairPath << shipped(QStringLiteral("12-33.txt"));
    QTest::newRow("long pair text") << Window::PairText << pairPath << longDiary(3000);
    QTest::newRow("pair text of one line") << Window::PairText << pairPath << QByteArray("Gl\xfc" "ck");
    QTest::newRow("pair text of empty lines") << Window::PairText << pairPath << QByteArray("\r\n\r\n");
    QTest::newRow("pair text in RTF, bold and coloured") << Window::PairText << pairPath
                                                         << fixture(QStringLiteral("farben-abiword.rtf"));
    QTest::newRow("pair text in RTF with lists") << Window::PairText << pairPath
                                                 << fixture(QStringLiteral("listen-libreoffice.rtf"));
    QTest::newRow("reading in plain text") << Window::Reading << readingPath << longDiary(40);
    QTest::newRow("shipped card text") << Window::CardText << cardTextPath << shipped(QStringLiteral("text5.rtf"));
    QTest::newRow("long card text") << Window::CardText << cardTextPath << longReading(4000);
    QTest::newRow("long card text in plain text") << Window::CardText << cardTextPath << longDiary(3000);
    QTest::newRow("shipped instructions of three cards")
        << Window::ThreeCards << threeCardsPath << shipped(QStringLiteral("legemuster-3karten.rtf"));
    QTest::newRow("long instructions of three cards") << Window::ThreeCards << threeCardsPath << longReading(4000);
}

void TestLargeTexts::loadGivesTheSameDocument()
{
    QFETCH(Window, which);
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QVERIFY(!bytes.isEmpty());
    App app;
    app.content.write(path, bytes);
    RichTextView* pane = app.show(which, path);
    QVERIFY(pane);
    RichTextView expected;
    fillAsBefore(expected, *pane, which, app.content.path(path));
    compareDocuments(*pane, expected);
}

void TestLargeTexts::diaryEditsAsBefore_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("shipped diary") << shipped(QStringLiteral("tgb.txt"));
    QTest::newRow("long diary") << longDiary(3000);
    // Long enough to be encoded in two halves at once, with every byte of the code page in each.
    QByteArray everyByte;
    for (int b = 0x20; b <= 0xFF; ++b)
        everyByte += char(b);
    everyByte += "\r\n";
    QTest::newRow("long diary with every byte") << everyByte + longDiary(6000) + everyByte;
}

// The diary's editor of plain text does what the editor of formatted text did: saved unchanged the
// file stays byte for byte the same; keys, a new line and the stamp give the same document, saved
// as the same bytes; undone step by step they give the same texts, back to the text as loaded.
void TestLargeTexts::diaryEditsAsBefore()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!bytes.isEmpty());
    Clock::setSource([] { return QDateTime(QDate(2024, 12, 24), QTime(18, 5)); });
    const auto realClock = qScopeGuard([] { Clock::setSource({}); });
    App app;
    app.content.write(DiaryFiles::diaryPath, bytes);
    RichTextView* pane = app.show(Window::Diary, DiaryFiles::diaryPath);
    DiaryPanel* diary = app.window.dailyCardForm()->diary();
    const QString path = app.content.path(DiaryFiles::diaryPath);
    QVERIFY(diary->save());
    QCOMPARE(fileBytes(path), bytes);

    RichTextView expected;
    fillAsBefore(expected, *pane, Window::Diary, path);
    const QString loaded = expected.text();
    // At the start of a line in the middle.
    const int line = int(loaded.indexOf(QStringLiteral("\r\n"), loaded.size() / 2)) + 2;
    for (RichTextView* view : {pane, &expected}) {
        view->setSelStart(line);
        QTest::keyClicks(view->editor()->widget(), QStringLiteral("Neu: Gl"));
        QTest::sendKeyEvent(QTest::Click, view->editor()->widget(), Qt::Key_Udiaeresis, QStringLiteral("ü"),
                            Qt::NoModifier);
        QTest::keyClicks(view->editor()->widget(), QStringLiteral("ck"));
        QTest::keyClick(view->editor()->widget(), Qt::Key_Return);
        view->setSelStart(line + 3);
        view->setSelLength(7);
    }
    diary->insertStamp();
    expected.setSelText(ContentStore::dateTimeStamp());
    QVERIFY(pane->text().contains(QStringLiteral("Neu24.12.2024 - 18:05\r\n")));
    compareDocuments(*pane, expected);

    QVERIFY(diary->save());
    QCOMPARE(fileBytes(path), ContentStore::textFileBytes(expected.text()));

    while (expected.document()->isUndoAvailable()) {
        QVERIFY(pane->document()->isUndoAvailable());
        pane->editor()->undo();
        expected.editor()->undo();
        QCOMPARE(pane->text(), expected.text());
    }
    QVERIFY(!pane->document()->isUndoAvailable());
    QCOMPARE(pane->text(), loaded);
}

void TestLargeTexts::longTextIsLaidOutAPieceAtATime_data()
{
    QTest::addColumn<Window>("which");
    QTest::addColumn<QString>("path");
    QTest::newRow("diary") << Window::Diary << DiaryFiles::diaryPath;
    QTest::newRow("pair text") << Window::PairText << QStringLiteral("\\texte\\12-33.txt");
}

// However long the text, the load lays out what is shown first and leaves the rest for later, as a
// bare editor does with new text; nothing of it can be undone. The pair text's pane lays out the
// rest a piece at a time while the program waits; the diary's lays out a paragraph when it shows
// it, so that going to the end lays out nothing on the way.
void TestLargeTexts::longTextIsLaidOutAPieceAtATime()
{
    QFETCH(Window, which);
    QFETCH(QString, path);
    App app;
    app.content.write(path, longDiary(20000));
    RichTextView* pane = app.show(which, path);
    const QTextDocument* document = pane->document();
    QVERIFY(document->blockCount() > 20000);
    QVERIFY(document->firstBlock().layout()->lineCount() > 0);
    const QTextBlock middle = document->findBlockByNumber(document->blockCount() / 2);
    QCOMPARE(middle.layout()->lineCount(), 0);
    QVERIFY(!document->isUndoAvailable());
    if (which == Window::Diary) {
        QTest::keyClick(pane->editor()->widget(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(middle.layout()->lineCount(), 0);
    }
    QTRY_VERIFY_WITH_TIMEOUT(document->lastBlock().layout()->lineCount() > 0, 60000);
}

void TestLargeTexts::longLoadShowsTheBusyPointer_data()
{
    QTest::addColumn<Window>("which");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("busy");
    QTest::newRow("long diary") << Window::Diary << DiaryFiles::diaryPath << longDiary(3000) << true;
    QTest::newRow("short diary") << Window::Diary << DiaryFiles::diaryPath << longDiary(3) << false;
    QTest::newRow("long reading") << Window::Reading << readingPath << longDiary(3000) << true;
    QTest::newRow("long pair text") << Window::PairText << pairPath << longDiary(3000) << true;
    QTest::newRow("short pair text") << Window::PairText << pairPath << longDiary(3) << false;
    QTest::newRow("long pair text on a combination page") << Window::CombinationPage << pairPath << longDiary(3000) << true;
    QTest::newRow("long card text") << Window::CardText << cardTextPath << longReading(4000) << true;
}

// While a long text goes in, the pointer shows the program busy; afterwards it is as it was.
void TestLargeTexts::longLoadShowsTheBusyPointer()
{
    QFETCH(Window, which);
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, busy);
    QCOMPARE(qsizetype(bytes.size()) >= RichTextView::busyFileBytes, busy);
    App app;
    app.content.write(path, bytes);
    RichTextView* pane = app.show(which, path);
    QVERIFY(!QGuiApplication::overrideCursor());
    QList<int> pointers;
    connect(pane, &RichTextView::contentsChanged, pane, [&] {
        const QCursor* pointer = QGuiApplication::overrideCursor();
        pointers.append(pointer ? pointer->shape() : -1);
    });
    app.showAgain(which, path);
    QVERIFY(!pointers.isEmpty());
    QCOMPARE(pointers.contains(Qt::WaitCursor), busy);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestLargeTexts::windowLivesThroughALongLoad_data()
{
    QTest::addColumn<bool>("closed");
    QTest::newRow("window closed meanwhile") << true;
    QTest::newRow("another pair chosen meanwhile") << false;
}

// While a long pair text goes in, the program's timers run: one closes the window, or chooses
// another pair. The load that was asked for first ends as it began and leaves a text and a file
// name that belong together; the closed window goes afterwards.
void TestLargeTexts::windowLivesThroughALongLoad()
{
    QFETCH(bool, closed);
    App app;
    const QString otherPath = ContentStore::combinationTextPath(12, 1);
    app.content.write(pairPath, "Kurz");
    app.content.write(otherPath, longReading(3000));
    RichTextView* pane = app.show(Window::PairText, pairPath);
    const QByteArray longText = longDiary(4000);
    app.content.write(pairPath, longText);
    QPointer<Form_tafel> form = app.window.tableauForm();
    QPointer<QMdiSubWindow> frame;
    for (QWidget* w = form; w && !frame; w = w->parentWidget())
        frame = qobject_cast<QMdiSubWindow*>(w);
    QVERIFY(frame);

    bool duringLoad = false;
    QTimer::singleShot(0, pane, [&] {
        duringLoad = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        if (closed)
            frame->close();
        else
            app.choosePair(QStringLiteral("Vögel - 1. Reiter"));
    });
    app.showAgain(Window::PairText, pairPath);
    QVERIFY(duringLoad);
    QVERIFY(form);
    QCOMPARE(form->combinationFile(), app.content.path(pairPath));
    QCOMPARE(pane->fileName(), app.content.path(pairPath));
    QCOMPARE(pane->text(), Cp1252::decode(longText));
    QCOMPARE(pane->selStart(), 0);
    QVERIFY(!pane->document()->isUndoAvailable());
    QVERIFY(!QGuiApplication::overrideCursor());
    if (closed)
        QTRY_VERIFY(!frame && !form);
    else
        QTRY_VERIFY(pane->document()->lastBlock().layout()->lineCount() > 0);
}

void TestLargeTexts::tooLargeTextIsRefused_data()
{
    QTest::addColumn<Window>("which");
    QTest::addColumn<QString>("path");
    QTest::newRow("diary") << Window::Diary << DiaryFiles::diaryPath;
    QTest::newRow("reading") << Window::Reading << readingPath;
    QTest::newRow("pair text") << Window::PairText << pairPath;
}

// A sparse file just over the limit: refused before a byte of it is read.
void TestLargeTexts::tooLargeTextIsRefused()
{
    QFETCH(Window, which);
    QFETCH(QString, path);
    App app;
    app.content.write(path, "x");
    QFile file(app.content.path(path));
    QVERIFY(file.resize(RichTextView::maxFileBytes + 1));
    const QDateTime written = QFileInfo(file).lastModified();

    RichTextView* pane = app.show(which, path);
    QVERIFY(pane->text().size() < 100);
    QList<FakeDialogs::Shown> messages;
    for (const FakeDialogs::Shown& shown : std::as_const(app.dialogs->shown))
        if (shown.kind == QLatin1String("inform"))
            messages.append(shown);
    QCOMPARE(messages.size(), 1);
    const FakeDialogs::Shown& message = messages.first();
    QCOMPARE(message.title, QStringLiteral("Fehler!"));
    QCOMPARE(message.icon, Dialogs::Icon::Error);
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(app.content.path(path))), qPrintable(message.text));
    QVERIFY2(message.text.contains(QStringLiteral("32,0 MB groß")), qPrintable(message.text));

    // Nothing takes the refused file's place when the user saves.
    switch (which) {
    case Window::Diary:
        QCOMPARE(app.window.dailyCardForm()->diary()->state(), DiaryPanel::State::Locked);
        app.window.dailyCardForm()->diary()->save();
        break;
    case Window::PairText:
        QVERIFY(app.window.tableauForm()->combinationFile().isEmpty());
        app.window.tableauForm()->notebook().saveCombinationText();
        break;
    default:
        break;
    }
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(QFileInfo(file).size(), RichTextView::maxFileBytes + 1);
    QCOMPARE(QFileInfo(file).lastModified(), written);
}

QTEST_MAIN(TestLargeTexts)
#include "tst_largetexts.moc"
