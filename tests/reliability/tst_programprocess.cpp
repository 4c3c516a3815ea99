// The program as a process of its own: killed while text was unsaved, or limited in the size of the
// files it may write.

#include "core/diaryfiles.h"
#include "core/systemerror.h"
#include "daily/diarypanel.h"
#include "daily/form_tageskarte.h"
#include "richtext/richtextview.h"
#include "shell/mdiform1.h"
#include "table/form_tafel.h"
#include "table/tableaunotebook.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <sys/resource.h>

#include <cerrno>

namespace {

// Runs the typing driver as a child process on the offscreen platform and checks what it leaves on
// disk. In one test the child is killed once its draft holds the typed text. A new window in this
// process, over the same content, must then ask exactly once whether to restore the draft, while
// the stored diary is unchanged. In the other test the child may write files of at most 64 bytes,
// so saving 200 typed characters must fail. The child must report the system's description of
// EFBIG and exit with code 1, and the diary must keep its old bytes.
const QByteArray storedDiary = "Erster Eintrag\r\n";
const QString typed = QStringLiteral("Vor dem Absturz");

// Gives the driver and the window an RTF text, the password file and the diary; both tests compare
// against the diary's bytes at the end.
void writeContent(const ContentFixture& content)
{
    content.writeRtf(QStringLiteral("\\texte\\anleitung-editor.rtf"), "Anleitung Editor");
    content.write(DiaryFiles::passwordPath, "lichtbar\r\n");
    content.write(DiaryFiles::diaryPath, storedDiary);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void startDriver(QProcess& child, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the child gets the offscreen platform, so it needs no display; the rest of the test's
    // environment is passed on unchanged.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(TYPING_DRIVER), arguments);
    // Fails the test with the process's own error string when the driver cannot be started.
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
}

} // namespace

class TestProgramProcess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void draftOfAKilledProgramIsOffered_data();
    void draftOfAKilledProgramIsOffered();
    void fileSizeLimitIsAnErrorLikeAFullDisk();
};

void TestProgramProcess::draftOfAKilledProgramIsOffered_data()
{
    QTest::addColumn<bool>("notebook"); // else the diary
    QTest::addColumn<bool>("restore");
    QTest::newRow("notebook, Ja") << true << true;
    QTest::newRow("notebook, Nein") << true << false;
    QTest::newRow("diary, Ja") << false << true;
    QTest::newRow("diary, Nein") << false << false;
}

void TestProgramProcess::draftOfAKilledProgramIsOffered()
{
    QFETCH(bool, notebook);
    QFETCH(bool, restore);
    ContentFixture content;
    writeContent(content);
    // Which draft file is used depends on the panel typed in; the same path is watched while the
    // child runs and checked after the next start.
    const QString draft = content.path(notebook ? TableauNotebook::draftPath : DiaryPanel::draftPath);
    {
        QProcess child;
        startDriver(child, {content.root(), notebook ? QStringLiteral("notebook") : QStringLiteral("diary"), typed});
        // Written a few seconds after the typing paused.
        QTRY_VERIFY_WITH_TIMEOUT(bytesOf(draft).contains(typed.toLatin1()), 60000);
        // Killed, not closed, so the child cannot save; only the draft it already wrote survives.
        child.kill();
        QVERIFY(child.waitForFinished());
    }
    QCOMPARE(bytesOf(content.path(DiaryFiles::diaryPath)), storedDiary);

    // The next start.
    auto* dialogs = new FakeDialogs;
    // The one prepared answer goes to the restore question: true stands for Ja, false for Nein.
    dialogs->answers = {restore};
    MDIForm1 window(content.store(), std::unique_ptr<Dialogs>(dialogs), std::make_unique<FakeWebOpener>());
    window.resize(1600, 1000);
    RichTextView* pane = nullptr;
    if (notebook) {
        window.start();
        window.openTableau();
        pane = window.tableauForm()->notebook().pane();
    } else {
        // A diary draft is offered only once the password has opened the diary.
        content.write(DiaryFiles::passwordPath, "geheim\r\n");
        window.start();
        window.openDailyCard();
        // Before the password is typed, no question has been shown yet.
        QVERIFY(dialogs->shown.isEmpty());
        DiaryPanel* diary = window.dailyCardForm()->diary();
        diary->passwordBox()->setText(QStringLiteral("geheim"));
        diary->open();
        pane = diary->pane();
    }
    QStringList questions;
    for (const FakeDialogs::Shown& s : std::as_const(dialogs->shown))
        if (s.kind == QLatin1String("ask"))
            questions << s.title + QLatin1Char('|') + s.text;
    QCOMPARE(questions.size(), 1);
    QVERIFY(questions[0].startsWith(QStringLiteral("Abfrage|")));
    QVERIFY(questions[0].endsWith(QStringLiteral("Wiederherstellen?")));
    QCOMPARE(pane->text().contains(typed), restore);
    // Restored, the text is unsaved still, and its draft stays until it is saved or let go.
    QTRY_COMPARE(QFile::exists(draft), restore);
    if (notebook)
        QCOMPARE(window.tableauForm()->notebook().hasUnsavedText(), restore);
    else
        QCOMPARE(window.dailyCardForm()->diary()->hasUnsavedText(), restore);
}

void TestProgramProcess::fileSizeLimitIsAnErrorLikeAFullDisk()
{
    ContentFixture content;
    writeContent(content);
    QProcess child;
    // Runs in the child before the driver starts, so only the child gets the limit. The 64 bytes
    // are above the 16 of the stored diary but below the 200 characters typed.
    child.setChildProcessModifier([] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    startDriver(child, {content.root(), QStringLiteral("diary"), QString(200, QLatin1Char('x')), QStringLiteral("save")});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    const QString shown = QString::fromUtf8(child.readAllStandardOutput());
    QVERIFY2(shown.contains(QStringLiteral("inform|quintaraoffice|Fehler\r\n") + SystemError::describe(EFBIG)),
             qPrintable(shown));
    // The refused save leaves the earlier diary in place, not a cut-off one.
    QCOMPARE(bytesOf(content.path(DiaryFiles::diaryPath)), storedDiary);
}

QTEST_MAIN(TestProgramProcess)
#include "tst_programprocess.moc"
