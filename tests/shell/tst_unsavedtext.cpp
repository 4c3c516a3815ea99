// Every way the notes of the grand tableau or the diary could go, tried with each answer to the
// question that guards them.

#include "core/clock.h"
#include "core/diaryfiles.h"
#include "core/draft.h"
#include "daily/diarypanel.h"
#include "daily/form_tageskarte.h"
#include "richtext/richtextview.h"
#include "shell/mdiform1.h"
#include "table/form_tafel.h"
#include "table/tableaunotebook.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using Answer = Dialogs::Answer;

namespace {

const QByteArray storedDiary = "Erster Eintrag\r\n";
const QString typed = QStringLiteral("Neue Zeilen ");

// The order matters: askedBeforeTextGoes tests way >= Way::MainCloseBox, so MainCloseBox and
// ExitQuestion must stay last. They are the two ways that open both the tableau and the daily
// card.
enum class Way { PatternChoice, TableauCloseBox, DailyCloseBox, DiaryCloseButton, Lily, MainCloseBox, ExitQuestion };
// What the user does when asked; Nothing: nothing was typed, so nothing is asked.
enum class Reply { Yes, No, Cancel, YesButSaveFails, Nothing };

struct App {
    // The fixed clock makes every date stamp in a saved text the same on each run. The files
    // written here are the editor guide, the combination text, the reading template, the diary's
    // password and a stored diary.
    App()
    {
        Clock::setSource([] { return QDateTime(QDate(2024, 12, 24), QTime(18, 5)); });
        content.writeRtf(QStringLiteral("\\texte\\anleitung-editor.rtf"), "Anleitung Editor");
        content.writeRtf(QStringLiteral("\\texte\\kombitext.rtf"), "Kombitext");
        content.write(QStringLiteral("\\texte\\vorlage-legung.txt"), "Thema:\r\n");
        content.write(DiaryFiles::passwordPath, "lichtbar\r\n");
        content.write(DiaryFiles::diaryPath, storedDiary);
        window.resize(1600, 1000);
        // The window is shown at a real size so that focus and key clicks reach the panes.
        window.show();
    }
    // An empty source undoes the fixed clock for the tests that run after this one.
    ~App() { Clock::setSource({}); }

    // Opens the tableau, or brings it forward, and returns the pane of its notebook.
    RichTextView* notebook()
    {
        window.openTableau();
        return window.tableauForm()->notebook().pane();
    }
    RichTextView* diary()
    {
        window.openDailyCard();
        return window.dailyCardForm()->diary()->pane();
    }
    QByteArray bytes(const QString& relativePath) const
    {
        QFile file(content.path(relativePath));
        // An unreadable path gives an empty array. The failed-save case relies on this when the
        // diary's path is a folder.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Lists the files in the readings' folder. When that path is a file, as in the failed-save
    // case, the list is empty.
    QStringList readings() const { return QDir(content.path(QStringLiteral("\\legung"))).entryList(QDir::Files); }

    ContentFixture content;
    FakeDialogs* dialogs = new FakeDialogs;
    MDIForm1 window{content.store(), std::unique_ptr<Dialogs>(dialogs), std::make_unique<FakeWebOpener>()};
};

void type(RichTextView* pane, const QString& text)
{
    // The pane takes focus and each character then goes as a key press to its editor widget, so
    // the edit runs the same path as real typing.
    pane->setFocus();
    QTest::keyClicks(pane->editor()->widget(), text);
}

QStringList asked(const FakeDialogs& dialogs, const QString& kind)
{
    // Returns the texts of the dialogs of one kind, in the order they were shown.
    QStringList texts;
    for (const FakeDialogs::Shown& s : dialogs.shown)
        if (s.kind == kind)
            texts << s.text;
    return texts;
}

} // namespace

class TestUnsavedText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void askedBeforeTextGoes_data();
    void askedBeforeTextGoes();
    void programsOwnLoadsAreNothingUnsaved();
    void draftFollowsTheUnsavedText();
    void longDraftIsMadeAPieceAtATime();
    void replacedNotesComeBackWithUndo_data();
    void replacedNotesComeBackWithUndo();
};

void TestUnsavedText::askedBeforeTextGoes_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<Reply>("reply");
    const struct {
        const char* name;
        Way way;
    } ways[] = {{"pattern choice", Way::PatternChoice},      {"tableau's close box", Way::TableauCloseBox},
                {"daily card's close box", Way::DailyCloseBox}, {"diary's close button", Way::DiaryCloseButton},
                {"lily", Way::Lily},                          {"main window's close box", Way::MainCloseBox},
                {"exit question", Way::ExitQuestion}};
    const struct {
        const char* name;
        Reply reply;
    } replies[] = {{"Ja", Reply::Yes},
                   {"Nein", Reply::No},
                   {"Abbrechen", Reply::Cancel},
                   {"Ja, Speichern scheitert", Reply::YesButSaveFails},
                   {"nichts getippt", Reply::Nothing}};
    // Every way is paired with every reply, giving 7 × 5 = 35 rows, each named after both.
    for (const auto& w : ways)
        for (const auto& r : replies)
            QTest::addRow("%s, %s", w.name, r.name) << w.way << r.reply;
}

void TestUnsavedText::askedBeforeTextGoes()
{
    QFETCH(Way, way);
    QFETCH(Reply, reply);
    App app;
    // The tableau is open for the pattern choice, for its own close box and for the two
    // main-window ways. The daily card is open for the other three ways and for the main-window
    // ways; Lily, for example, gives tableau false and daily true.
    const bool tableau = way == Way::PatternChoice || way == Way::TableauCloseBox || way >= Way::MainCloseBox;
    const bool daily = !tableau || way >= Way::MainCloseBox;
    QPointer<RichTextView> notes = tableau ? app.notebook() : nullptr;
    QPointer<RichTextView> diary = daily ? app.diary() : nullptr;
    // With Reply::Nothing, neither pane is touched, so no question may follow.
    if (reply != Reply::Nothing) {
        if (notes)
            type(notes, typed);
        if (diary)
            type(diary, typed);
    }
    if (reply == Reply::YesButSaveFails) {
        // Neither the readings' folder nor the diary can be written.
        QVERIFY(QDir(app.content.path(QStringLiteral("\\legung"))).removeRecursively());
        // A file takes the folder's place, so no reading can be written into it.
        app.content.write(QStringLiteral("\\legung"), "eine Datei");
        app.content.remove(DiaryFiles::diaryPath);
        // A folder takes the diary file's place, so the diary cannot be written either.
        QVERIFY(QDir().mkpath(app.content.path(DiaryFiles::diaryPath)));
    }
    // This is the answer to the three-way question. Nothing queues Yes as well, but that answer is
    // never used because nothing is asked.
    app.dialogs->threeWay = {reply == Reply::YesButSaveFails ? Answer::Yes
                             : reply == Reply::Cancel         ? Answer::Cancel
                             : reply == Reply::No             ? Answer::No
                                                              : Answer::Yes};
    app.dialogs->answers = {true}; // the exit question, the diary's own question

    QPointer<Form_tafel> tableauForm = app.window.tableauForm();
    QPointer<Form_tageskarte> dailyForm = app.window.dailyCardForm();
    switch (way) {
    case Way::PatternChoice: tableauForm->patternOption(1)->click(); break;
    case Way::TableauCloseBox: MDIForm1::subWindowOf(tableauForm)->close(); break;
    case Way::DailyCloseBox: MDIForm1::subWindowOf(dailyForm)->close(); break;
    case Way::DiaryCloseButton:
        dailyForm->findChild<QPushButton*>(QStringLiteral("Com_schliessen"))->click();
        break;
    case Way::Lily: dailyForm->lily()->click(); break;
    case Way::MainCloseBox: app.window.close(); break;
    case Way::ExitQuestion: app.window.askExit(); break;
    }
    // Lets queued closes and deletions run before the results are checked.
    QApplication::processEvents();

    const QStringList questions = asked(*app.dialogs, QStringLiteral("askOrCancel"));
    if (reply == Reply::Nothing) {
        QVERIFY(questions.isEmpty());
    } else {
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions[0].startsWith(QStringLiteral("Noch nicht gespeichert: ")));
        // The one question names exactly the panes that hold typed text.
        QCOMPARE(questions[0].contains(QStringLiteral("die Notizen der Großen Tafel")), bool(notes));
        QCOMPARE(questions[0].contains(QStringLiteral("Ihr Tagebuch")), bool(diary));
        QVERIFY(questions[0].endsWith(QStringLiteral("Jetzt speichern?")));
        // The diary's close button asks this question in place of its own.
        QCOMPARE(asked(*app.dialogs, QStringLiteral("ask")).contains(
                     QStringLiteral("Tagebuch schließen? Alles gespeichert?")),
                 false);
    }
    for (const FakeDialogs::Shown& s : std::as_const(app.dialogs->shown))
        if (s.kind == QLatin1String("askOrCancel"))
            QCOMPARE(s.title, QStringLiteral("Abfrage"));

    // Cancel keeps the text on purpose; a failed save keeps it because nothing was written.
    const bool kept = reply == Reply::Cancel || reply == Reply::YesButSaveFails;
    // What was typed is still there to be saved, or went as the user chose.
    const auto holds = [](RichTextView* pane) { return pane && pane->text().contains(typed); };
    // Closing the main window leaves both panes and their text in place whatever the answer, so
    // only the window's visibility shows the outcome.
    if (way == Way::MainCloseBox || way == Way::ExitQuestion) {
        QCOMPARE(app.window.isVisible(), kept);
        QCOMPARE(holds(notes), reply != Reply::Nothing);
        QCOMPARE(holds(diary), reply != Reply::Nothing);
    } else {
        if (way != Way::PatternChoice)
            QTRY_COMPARE(way == Way::TableauCloseBox ? !tableauForm.isNull() : !dailyForm.isNull(), kept);
        else
            QCOMPARE(tableauForm->patternOption(kept ? 0 : 1)->isChecked(), true);
        // A deleted pane converts to nullptr, which holds counts as not holding the text.
        if (tableau)
            QCOMPARE(holds(notes), kept);
        else
            QCOMPARE(holds(diary), kept);
    }
    // Saved only on Yes, through the usual saves with their messages.
    const bool saved = reply == Reply::Yes;
    if (notes || tableau) {
        QCOMPARE(app.readings().size(), saved ? 1 : 0);
        if (saved)
            QVERIFY(app.bytes(QStringLiteral("\\legung\\") + app.readings()[0]).contains(typed.toLatin1()));
    }
    if (daily)
        QCOMPARE(app.bytes(DiaryFiles::diaryPath),
                 saved ? typed.toLatin1() + storedDiary
                       : (reply == Reply::YesButSaveFails ? QByteArray() : storedDiary));
    // A failed save must tell the user with an inform message.
    if (reply == Reply::YesButSaveFails)
        QVERIFY(!asked(*app.dialogs, QStringLiteral("inform")).isEmpty());
}

void TestUnsavedText::programsOwnLoadsAreNothingUnsaved()
{
    App app;
    app.notebook();
    TableauNotebook& notebook = app.window.tableauForm()->notebook();
    QVERIFY(!notebook.hasUnsavedText());
    // Loading a pattern is the program's own change, so it counts as nothing unsaved; the same
    // holds for clearing.
    app.window.tableauForm()->patternOption(2)->click();
    QVERIFY(!notebook.hasUnsavedText());
    notebook.clear();
    QVERIFY(!notebook.hasUnsavedText());
    // Inserting by a button is the user's own text.
    notebook.insertDate();
    QVERIFY(notebook.hasUnsavedText());
    QVERIFY(notebook.save());
    QVERIFY(!notebook.hasUnsavedText());

    app.diary();
    DiaryPanel* diary = app.window.dailyCardForm()->diary();
    QVERIFY(!diary->hasUnsavedText());
    // A wrong password colours the pane again, which is no edit either.
    diary->passwordBox()->setText(QStringLiteral("falsch"));
    diary->open();
    QVERIFY(!diary->hasUnsavedText());
    diary->insertStamp();
    QVERIFY(diary->hasUnsavedText());
    // Undoing the edit brings the diary back to what was loaded.
    diary->pane()->editor()->undo();
    QVERIFY(!diary->hasUnsavedText());
    // None of these steps may raise the three-way question.
    QVERIFY(asked(*app.dialogs, QStringLiteral("askOrCancel")).isEmpty());
}

void TestUnsavedText::draftFollowsTheUnsavedText()
{
    App app;
    RichTextView* notes = app.notebook();
    TableauNotebook& notebook = app.window.tableauForm()->notebook();
    const QString draft = app.content.path(TableauNotebook::draftPath);
    // The program's own loads keep no draft.
    QVERIFY(!notebook.draft().isScheduled());
    type(notes, typed);
    QVERIFY(notebook.draft().isScheduled());
    // writeNow stands in for the end of the pause that follows typing.
    notebook.draft().writeNow(); // the pause after typing has passed
    // The file is written on the draft's own thread; reading the draft waits for it.
    QVERIFY(notebook.draft().read().valueOr({}).contains(typed.toLatin1()));
    QVERIFY(notebook.save());
    // A successful save removes the draft, so reading it fails.
    QVERIFY(!notebook.draft().read().ok());

    // Let go, the draft goes too, after the write begun before it.
    type(notes, typed);
    notebook.draft().writeNow();
    app.dialogs->threeWay = {Answer::No};
    // Answering No discards the notes. The draft write started just before must finish first and
    // then be removed with its file and its schedule.
    app.window.tableauForm()->patternOption(1)->click();
    QVERIFY(!notebook.draft().read().ok());
    QVERIFY(!QFile::exists(draft));
    QVERIFY(!notebook.draft().isScheduled());
}

// The notes of years: when the typing pauses, their draft is made a piece at a time while the window
// goes on; typing meanwhile drops what was made and starts the pause anew.
void TestUnsavedText::longDraftIsMadeAPieceAtATime()
{
    App app;
    RichTextView* notes = app.notebook();
    Draft& draft = app.window.tableauForm()->notebook().draft();
    // setText is a load by the program, so only the typing that follows schedules a draft of these
    // 30000 lines.
    notes->setText(QStringLiteral("Eine Zeile über das Glück\n").repeated(30000));
    type(notes, typed);
    // The piecewise writing begins, but nothing can be read until its last piece is made.
    draft.pauseEnded();
    QVERIFY(draft.isScheduled());
    QVERIFY(!draft.read().ok());

    // New typing drops the pieces made so far. The draft stays scheduled with nothing readable
    // until the next pause ends.
    type(notes, QStringLiteral("X"));
    QVERIFY(draft.isScheduled());
    QVERIFY(!draft.read().ok());
    draft.pauseEnded();
    // The pieces are made while the event loop runs, so the test polls until the draft is no
    // longer scheduled.
    QTRY_VERIFY(!draft.isScheduled());
    const QByteArray written = draft.read().valueOr({});
    QVERIFY(written.contains((typed + QStringLiteral("X")).toLatin1()));
    // The finished draft must be byte-for-byte the pane's current RTF, the typed X included.
    QCOMPARE(written, notes->textRtf());
}

void TestUnsavedText::replacedNotesComeBackWithUndo_data()
{
    QTest::addColumn<bool>("byPatternChoice"); // else by "Editor löschen"
    QTest::newRow("pattern choice") << true;
    QTest::newRow("Editor löschen") << false;
}

void TestUnsavedText::replacedNotesComeBackWithUndo()
{
    QFETCH(bool, byPatternChoice);
    App app;
    RichTextView* notes = app.notebook();
    type(notes, typed);
    const QString before = notes->text();
    app.dialogs->threeWay = {Answer::No};
    if (byPatternChoice)
        app.window.tableauForm()->patternOption(1)->click();
    else
        app.window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QVERIFY(!notes->text().contains(typed));
    // A pattern choice loads the editor guide, while clearing loads the reading template that
    // starts with "Thema:".
    QVERIFY(notes->text().startsWith(byPatternChoice ? QStringLiteral("Anleitung Editor") : QStringLiteral("Thema:")));

    notes->setFocus();
    // A single Ctrl+Z brings back the replaced notes in one step.
    QTest::keyClick(notes->editor()->widget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(notes->text(), before);
    // Back, they are unsaved notes again.
    QVERIFY(app.window.tableauForm()->notebook().hasUnsavedText());
    // Ctrl+Y replaces them again.
    QTest::keyClick(notes->editor()->widget(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(!notes->text().contains(typed));
}

QTEST_MAIN(TestUnsavedText)
#include "tst_unsavedtext.moc"
