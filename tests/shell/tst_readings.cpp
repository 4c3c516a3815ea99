/*
 * Tests the "Meine Legungen" window, the search across readings, card texts and the open diary,
 * the Ctrl+F shortcut, and printing or PDF export of the active window. App writes a fixed set of
 * card texts and reading files into a ContentFixture. It then shows an MDIForm1 over them with
 * FakeDialogs and a fake web opener. openList opens the readings window and waits until the search
 * index has finished loading, which every search check relies on. Dialog outcomes are queued on
 * FakeDialogs before the action that asks for them. PDF text is checked through the external
 * pdftotext tool when it is installed.
 */
#include "core/contentstore.h"
#include "core/searchindex.h"
#include "daily/diarypanel.h"
#include "daily/form_tageskarte.h"
#include "host/germanlocale.h"
#include "richtext/richtextview.h"
#include "shell/form_kombi.h"
#include "shell/form_legungen.h"
#include "shell/mdiform1.h"
#include "table/form_tafel.h"
#include "table/tableaunotebook.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>

using Outcome = Dialogs::FileChoice::Outcome;

namespace {

// Each test builds its own App, so the files and the window are fresh every time.
struct App {
    App()
    {
        // Raw bytes in Windows-1252; the hit texts below expect "Bär" and "Glück" after decoding.
        content.write(ContentStore::combinationTextPath(15, 1), "Der B\xe4r reitet: eine Reise zu Pferd.\r\n");
        content.write(ContentStore::combinationTextPath(15, 2), "Klee bringt Gl\xfc" "ck.\r\n");
        content.write(ContentStore::combinationTextPath(3, 4), "Weltreisen mit dem Haus.\r\n");
        content.write(ContentStore::shortTextPath(15), "Kraft und Reise.\r\n");
        // Reading file names carry the theme and the date and time, which the list shows in
        // separate columns.
        reading("legung_Neue Arbeitsstelle_12.03.2026-18-05.rtf", "{\\rtf1 Die Reise zur {\\b neuen} Stelle}");
        reading("legung_Liebe_01.02.2026-09-30.rtf", "{\\rtf1 Gl\\'fcck in der Liebe}");
        // A reading that is not RTF; it appears in the list as unreadable and cannot be opened.
        reading("legung_Kaputt_05.01.2026-10-00.rtf", "kein RTF");
        // The window is shown so that isVisible, the active window and keyboard focus behave as on
        // screen.
        window.resize(1400, 900);
        window.show();
    }

    void reading(const QString& name, const QByteArray& rtf) const
    {
        content.write(QStringLiteral("\\legung\\") + name, rtf);
    }
    // Looks up a menu action by its object name. It returns nullptr when none exists.
    QAction* item(const char* name) const { return window.findChild<QAction*>(QLatin1String(name)); }

    // "Meine Legungen" from the menu, once its texts have been read.
    Form_legungen* openList()
    {
        item("legungen")->trigger();
        Form_legungen* form = window.readingsForm();
        // The index loads in the background, so this waits for it. QTRY_VERIFY returns from its
        // enclosing function on failure, which a function returning a pointer cannot do, hence the
        // lambda.
        [&] { QTRY_VERIFY(window.searchIndex().isLoaded() && !window.searchIndex().isBusy()); }();
        return form;
    }
    QStringList hitTitles() const
    {
        QStringList titles;
        const QListWidget* hits = window.readingsForm()->hitList();
        for (int i = 0; i < hits->count(); ++i)
            titles.append(hits->item(i)->text().section(u'\n', 0, 0));
        return titles;
    }

    // Declared before the window so that the store exists when the window is built.
    ContentFixture content;
    // Owned by the window through the unique_ptr below. This pointer reads and queues dialog
    // records.
    FakeDialogs* dialogs = new FakeDialogs;
    MDIForm1 window{content.store(), std::unique_ptr<Dialogs>(dialogs), std::make_unique<FakeWebOpener>()};
};

// The texts of column c for every top-level row, in display order.
QStringList column(const QTreeWidget& list, int c)
{
    QStringList cells;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        cells.append(list.topLevelItem(i)->text(c));
    return cells;
}

// The words of a PDF file, through poppler's pdftotext; empty when it is not installed.
QString pdfText(const QString& path)
{
    // The test skips its text checks when pdftotext cannot be found on the path.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess run;
    // "-" as the output file sends the text to standard output, read back below as UTF-8.
    run.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    run.waitForFinished();
    return QString::fromUtf8(run.readAllStandardOutput());
}

// Returns an empty array when the file cannot be opened.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// "Meine Legungen", the search through all texts, and printing the active window.
class TestReadings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before every test in this class.
    void initTestCase() { GermanLocale::install(); }
    void listShowsEveryReadingNewestFirst();
    void enterOpensTheReadingInTheNotebook();
    void searchFindsEveryTextAndOpensItsPlaceMarked();
    void diaryIsSearchedOnlyWhileOpen();
    void controlFOpensTheSearch();
    void pdfOfTheNotebookWithItsCards();
    void printGoesThroughThePrintDialog();
    void pdfFailuresAreReported();
};

void TestReadings::listShowsEveryReadingNewestFirst()
{
    App app;
    const Form_legungen* form = app.openList();
    QVERIFY(form);
    const QTreeWidget& list = *form->readingList();
    // Ordered newest first by the date in the file name. The date and the time are separated by
    // two spaces.
    QCOMPARE(column(list, 0), (QStringList{"12.03.2026  18:05", "01.02.2026  09:30", "05.01.2026  10:00"}));
    QCOMPARE(column(list, 1), (QStringList{"Neue Arbeitsstelle", "Liebe", "Kaputt"}));
    QCOMPARE(column(list, 2), (QStringList{"", "", ""}));
    // The fourth column shows the reading's text with RTF markup removed; the unreadable file
    // shows "nicht lesbar".
    QCOMPARE(column(list, 3), (QStringList{"Die Reise zur neuen Stelle", "Glück in der Liebe", "nicht lesbar"}));
    QCOMPARE(form->status()->text(), QStringLiteral("3 Legungen"));
    QVERIFY(list.isVisible());
    // With no search text only the list is shown, not the hit list.
    QVERIFY(!form->hitList()->isVisible());

    // A reading saved since shows when the list is back in front, and at its next opening.
    app.window.openTableau();
    app.reading("legung_Heute_13.03.2026-08-00.rtf", "{\\rtf1 Neu}");
    app.window.area()->setActiveSubWindow(MDIForm1::subWindowOf(form));
    QTRY_COMPARE(column(list, 1).first(), QStringLiteral("Heute"));
    QTRY_COMPARE(column(list, 3).first(), QStringLiteral("Neu"));
    app.reading("legung_Morgen_14.03.2026-08-00.rtf", "{\\rtf1 Neu}");
    // Opening the list again from the menu reads newly saved readings too.
    app.openList();
    QTRY_COMPARE(column(list, 1).first(), QStringLiteral("Morgen"));
}

void TestReadings::enterOpensTheReadingInTheNotebook()
{
    App app;
    QTreeWidget& list = *app.openList()->readingList();
    // Row 2 is the non-RTF reading; Enter on it must not open a tableau.
    list.setCurrentItem(list.topLevelItem(2));
    QTest::keyClick(&list, Qt::Key_Return);
    QVERIFY2(!app.window.tableauForm(), "a reading that cannot be read opens nothing");

    list.setCurrentItem(list.topLevelItem(1));
    QTest::keyClick(&list, Qt::Key_Return);
    QVERIFY(app.window.tableauForm());
    const RichTextView& notebook = *app.window.tableauForm()->notebook().pane();
    QCOMPARE(notebook.text(), QStringLiteral("Glück in der Liebe"));
    // The notebook is tied to the reading's own file.
    QVERIFY(notebook.fileName().endsWith(QStringLiteral("legung_Liebe_01.02.2026-09-30.rtf")));
    // As "Öffnen" shows a reading: restyled for the notebook, without a file dialog.
    QCOMPARE(notebook.document()->begin().begin().fragment().charFormat().fontFamilies().toStringList().value(0),
             QStringLiteral("Arial"));
    // No file dialog is shown along the way.
    for (const FakeDialogs::Shown& shown : app.dialogs->shown)
        QVERIFY(shown.kind != QStringLiteral("openFile"));
}

void TestReadings::searchFindsEveryTextAndOpensItsPlaceMarked()
{
    App app;
    Form_legungen& form = *app.openList();
    // Setting the text runs the search at once; no button is pressed.
    form.searchText()->setText(QStringLiteral("REISE"));
    QVERIFY(form.hitList()->isVisible());
    // Hits are grouped as readings, then combination texts, then short texts. "Weltreisen" in 3-4
    // counts as a hit for "REISE".
    QCOMPARE(app.hitTitles(), (QStringList{"Legung „Neue Arbeitsstelle“ vom 12.03.2026", "Kombination Schiff – Haus",
                                           "Kombination Bär – Reiter", "Kurztext Bär"}));
    QCOMPARE(form.status()->text(), QStringLiteral("4 Treffer"));
    QCOMPARE(form.hitList()->item(2)->text().section(u'\n', 1),
             QStringLiteral("Der Bär reitet: eine Reise zu Pferd."));

    // Typed with "ue", the search still finds "Glück" in the reading and in pair text 15-2.
    form.searchText()->setText(QStringLiteral("glueck"));
    QCOMPARE(app.hitTitles(), (QStringList{"Legung „Liebe“ vom 01.02.2026", "Kombination Bär – Klee"}));
    // A quoted phrase and a single word; only 15-1 holds both.
    form.searchText()->setText(QStringLiteral("\"eine reise\" pferd"));
    QCOMPARE(app.hitTitles(), QStringList{"Kombination Bär – Reiter"});

    // The pair text on its combination page, the word marked and the caret on it.
    form.hitList()->setCurrentRow(0);
    QTest::keyClick(form.hitList(), Qt::Key_Return);
    QVERIFY(app.window.combinationForm());
    RichTextView& page = *app.window.combinationForm()->pane();
    // Entering a hit marks each search term on the page as an extra selection, one for the phrase
    // and one for the word.
    const QList<QTextEdit::ExtraSelection> marks = page.editor()->extraSelections();
    QCOMPARE(marks.size(), 2);
    QCOMPARE(marks[0].cursor.selectedText(), QStringLiteral("eine Reise"));
    QCOMPARE(marks[1].cursor.selectedText(), QStringLiteral("Pferd"));
    QCOMPARE(page.selStart(), int(page.text().indexOf(QStringLiteral("eine Reise"))));

    // Nothing typed: the list again.
    form.searchText()->clear();
    // Clearing the text switches back to the list and its reading count.
    QVERIFY(form.readingList()->isVisible());
    QCOMPARE(form.status()->text(), QStringLiteral("3 Legungen"));
}

void TestReadings::diaryIsSearchedOnlyWhileOpen()
{
    App app;
    app.content.write(QStringLiteral("\\texte\\pwd.txt"), "lichtbar\r\n");
    // Text before the first dated line is the diary's untitled part. Each line starting with a
    // date and time is an entry, titled by its date in the hits.
    app.content.write(QStringLiteral("\\texte\\tgb.txt"),
                      "Vorwort\r\n02.04.2026 - 10:00 Eine Reise nach Rom\r\n03.04.2026 - 11:00 Zuhause\r\n");
    Form_legungen& form = *app.openList();
    form.searchText()->setText(QStringLiteral("Rom"));
    // With the daily card closed the diary is not searched, so "Rom" has no hits.
    QCOMPARE(app.hitTitles(), QStringList{});

    app.window.openDailyCard();
    // The daily card is opened and its diary must be in the Open state before the diary is
    // searched.
    QCOMPARE(app.window.dailyCardForm()->diary()->state(), DiaryPanel::State::Open);
    app.openList();
    form.searchText()->setText(QStringLiteral("reise rom"));
    QCOMPARE(app.hitTitles(), QStringList{"Tagebuch, 02.04.2026"});
    QCOMPARE(form.hitList()->item(0)->text().section(u'\n', 1), QStringLiteral("02.04.2026 - 10:00 Eine Reise nach Rom"));

    form.hitList()->setCurrentRow(0);
    QTest::keyClick(form.hitList(), Qt::Key_Return);
    RichTextView& diary = *app.window.dailyCardForm()->diary()->pane();
    // Two marks, one per search word, with the caret on the first word found.
    QCOMPARE(diary.editor()->extraSelections().size(), 2);
    QCOMPARE(diary.selStart(), int(diary.text().indexOf(QStringLiteral("Reise"))));

    // Edits count at once; the diary's words lie nowhere but in its own file.
    diary.setSelStart(0);
    // Typed at the start of the diary, the new text falls into the untitled part before the first
    // entry and counts in the next search without being saved first.
    diary.setSelText(QStringLiteral("Rom im Vorwort "));
    app.openList();
    form.searchText()->setText(QStringLiteral("rom"));
    QCOMPARE(app.hitTitles(), (QStringList{"Tagebuch", "Tagebuch, 02.04.2026"}));
    // Walks every file under the content root: the diary text must not appear in any file but
    // tgb.txt.
    for (QDirIterator files(app.content.root(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        if (!path.endsWith(QStringLiteral("tgb.txt")))
            QVERIFY2(!fileBytes(path).contains("nach Rom"), qPrintable(path));
    }

    app.window.closeChild(app.window.dailyCardForm());
    // Closing may finish later, so the test waits before searching again.
    QTRY_VERIFY(!app.window.dailyCardForm());
    form.search();
    // Once the diary is closed its texts are gone from the hits again.
    QCOMPARE(app.hitTitles(), QStringList{});
}

void TestReadings::controlFOpensTheSearch()
{
    App app;
    app.window.showCombinations(15);
    // The window must be active for the Ctrl+F key press to reach the shortcut.
    QApplication::setActiveWindow(&app.window);
    QTRY_VERIFY(app.window.isActiveWindow());
    QTest::keyClick(app.window.combinationForm()->pane()->editor()->widget(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(app.window.readingsForm());
    QCOMPARE(app.window.area()->currentSubWindow()->windowTitle(), QStringLiteral("Meine Legungen"));
    // Focus moves to the search field after the window opens, so the test waits for it.
    QTRY_COMPARE(QApplication::focusWidget(), app.window.readingsForm()->searchText());
}

void TestReadings::pdfOfTheNotebookWithItsCards()
{
    App app;
    // Small pictures for all 36 cards, so the laid card has an image to draw.
    for (int n = 1; n <= 36; ++n)
        app.content.writePicture(ContentStore::cardPicturePath(ImageSet::Small, n), QSize(100, 151), Qt::darkGreen);
    app.window.openTableau();
    Form_tafel& tableau = *app.window.tableauForm();
    // Lays card 15 on the table and turns it; the PDF must then contain an image.
    tableau.table().dropOnSurface(15, 3000, 3000);
    tableau.table().turnTile(15);
    tableau.notebook().theme()->setText(QStringLiteral("Neue Arbeit"));
    tableau.notebook().pane()->setText(QStringLiteral("Der Bär bringt Glück.\r\nZweite Zeile"));

    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("legung.pdf"));
    // Queued before the action so that its save dialog returns this path as chosen.
    app.dialogs->saveChoices.append({Outcome::Chosen, pdf, {}});
    app.item("pdf")->trigger();
    QCOMPARE(app.dialogs->shown.last().kind, QStringLiteral("inform"));
    QCOMPARE(app.dialogs->shown.last().icon, Dialogs::Icon::Information);
    QCOMPARE(app.dialogs->shown.last().text, QStringLiteral("Die Datei %1 wurde gespeichert").arg(pdf));
    const QByteArray bytes = fileBytes(pdf);
    QVERIFY(bytes.startsWith("%PDF"));
    // The PDF must contain an image object; the checks above it hold even without pdftotext.
    QVERIFY2(bytes.contains("/Subtype /Image"), "the laid card is drawn above the notes");
    const QString text = pdfText(pdf);
    if (text.isEmpty())
        QSKIP("pdftotext is not installed");
    QVERIFY(text.contains(QStringLiteral("Neue Arbeit")));
    QVERIFY(text.contains(QStringLiteral("Der Bär bringt Glück.")));
    QVERIFY(text.contains(QStringLiteral("Zweite Zeile")));
}

void TestReadings::printGoesThroughThePrintDialog()
{
    App app;
    app.window.showCombinations(15);
    QTemporaryDir out;
    // The fake print dialog prints into this file, which is then read as a PDF.
    app.dialogs->printTo = out.filePath(QStringLiteral("gedruckt.pdf"));
    app.item("drucken")->trigger();
    QCOMPARE(app.dialogs->shown.last().kind, QStringLiteral("print"));
    QVERIFY(fileBytes(app.dialogs->printTo).startsWith("%PDF"));
    const QString text = pdfText(app.dialogs->printTo);
    if (text.isEmpty())
        QSKIP("pdftotext is not installed");
    QVERIFY(text.contains(QStringLiteral("eine Reise zu Pferd")));

    // A window without text says so.
    app.item("legungen")->trigger();
    app.dialogs->shown.clear();
    app.item("drucken")->trigger();
    QCOMPARE(app.dialogs->shown.size(), 1);
    QCOMPARE(app.dialogs->shown.first().text, QStringLiteral("Dieses Fenster hat keinen Text zum Drucken."));
}

void TestReadings::pdfFailuresAreReported()
{
    App app;
    app.window.showCardNumber(15);
    QTemporaryDir out;
    // Saving fails here because the folder "ordner" does not exist.
    const QString blocked = out.filePath(QStringLiteral("ordner/fehlt.pdf"));
    QFile earlier(out.filePath(QStringLiteral("alt.pdf")));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("alt");
    earlier.close();
    // A directory with a .pdf name, so that saving to that path also fails.
    QVERIFY(QDir(out.path()).mkdir(QStringLiteral("verzeichnis.pdf")));

    const struct {
        QString path;
    } failures[] = {{blocked}, {out.filePath(QStringLiteral("verzeichnis.pdf"))}};
    // Each failed save must show an error dialog titled "Fehler!" with a non-empty text.
    for (const auto& failure : failures) {
        app.dialogs->shown.clear();
        app.dialogs->saveChoices.append({Outcome::Chosen, failure.path, {}});
        app.item("pdf")->trigger();
        QCOMPARE(app.dialogs->shown.last().title, QStringLiteral("Fehler!"));
        QCOMPARE(app.dialogs->shown.last().icon, Dialogs::Icon::Error);
        QVERIFY(!app.dialogs->shown.last().text.isEmpty());
    }

    // Cancelled: nothing written, nothing said.
    app.dialogs->shown.clear();
    // No save choice is queued for this call. The only record is the file dialog itself, and the
    // existing file keeps its bytes.
    app.item("pdf")->trigger();
    QCOMPARE(app.dialogs->shown.size(), 1);
    QCOMPARE(fileBytes(earlier.fileName()), QByteArray("alt"));
}

QTEST_MAIN(TestReadings)
#include "tst_readings.moc"
