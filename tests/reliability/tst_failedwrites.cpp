// Every writer of the program made to fail, or to meet something in its way: the file it would
// replace stays byte for byte as it was, nothing is written outside its folder, and the user is told
// why, in German.

#include "core/diaryfiles.h"
#include "core/notebookfiles.h"
#include "core/product.h"
#include "core/systemerror.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <functional>

namespace {

enum class Failure { ReadOnlyFolder, DirectoryInTheWay, FileSizeLimit, LinkInTheWay, LongName };

struct Writer {
    QString file; // the relative path it writes
    std::function<void(const ContentStore&, Dialogs&)> write;
    QString errorTitle;
    QString errorText; // before the reason
};

const QDateTime christmasEvening(QDate(2024, 12, 24), QTime(18, 5));
const QString longText(4000, QLatin1Char('x'));

Writer writer(const QString& name, const QString& theme = QStringLiteral("Beruf"))
{
    if (name == QLatin1String("diary"))
        return {DiaryFiles::diaryPath,
                [](const ContentStore& c, Dialogs& d) { DiaryFiles::saveDiary(c, d, ContentStore::textFileBytes(longText)); },
                Product::appTitle, QStringLiteral("Fehler\r\n")};
    if (name == QLatin1String("pair text"))
        return {QStringLiteral("\\texte\\12-33.txt"),
                [](const ContentStore& c, Dialogs& d) {
                    NotebookFiles::saveCombinationText(c, d, c.contentPath(QStringLiteral("\\texte\\12-33.txt")),
                                                       longText);
                },
                QStringLiteral("Fehler!"), QString()};
    return {QStringLiteral("\\legung\\") + NotebookFiles::readingFileName(theme, christmasEvening),
            [theme](const ContentStore& c, Dialogs& d) {
                NotebookFiles::saveReading(c, d, theme, "{\\rtf1 " + longText.toLatin1() + "}");
            },
            QStringLiteral("Fehler!"), QString()};
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// While it lives, no file may grow beyond a few bytes. The program lets the system's signal for it
// pass (see the test that starts the program under such a limit); here the test does the same.
struct FileSizeLimit {
    FileSizeLimit()
    {
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &unlimited);
        rlimit limit = unlimited;
        limit.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, oldHandler);
    }
    rlimit unlimited{};
    void (*oldHandler)(int) = nullptr;
};

} // namespace

class TestFailedWrites : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void earlierFileStaysWhole_data();
    void earlierFileStaysWhole();
};

void TestFailedWrites::earlierFileStaysWhole_data()
{
    QTest::addColumn<QString>("writerName");
    QTest::addColumn<Failure>("failure");
    // The reason told; 0 when the writer gets past it: a reading takes the next free name.
    QTest::addColumn<int>("reason");
    for (const char* name : {"diary", "pair text", "reading"}) {
        const bool reading = QByteArray(name) == "reading";
        const QString n = QString::fromLatin1(name);
        QTest::addRow("%s, read-only folder", name) << n << Failure::ReadOnlyFolder << EACCES;
        QTest::addRow("%s, a folder in the way", name) << n << Failure::DirectoryInTheWay << (reading ? 0 : EISDIR);
        QTest::addRow("%s, file-size limit", name) << n << Failure::FileSizeLimit << EFBIG;
        if (reading) {
            QTest::addRow("%s, a link in the way", name) << n << Failure::LinkInTheWay << 0;
            QTest::addRow("%s, a name too long", name) << n << Failure::LongName << ENAMETOOLONG;
        }
    }
}

void TestFailedWrites::earlierFileStaysWhole()
{
    QFETCH(QString, writerName);
    QFETCH(Failure, failure);
    QFETCH(int, reason);
    if (failure == Failure::ReadOnlyFolder && geteuid() == 0)
        QSKIP("permissions do not stop the superuser from writing");

    const Writer w = writer(writerName, failure == Failure::LongName ? QString(300, QLatin1Char('x'))
                                                                     : QStringLiteral("Beruf"));
    ContentFixture content;
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("fremd.txt"));
    const QByteArray theirs = "gehoert jemand anderem\r\n";
    const QString path = content.path(w.file);
    const QString folder = QFileInfo(path).path();
    const QByteArray earlier = "frueher\r\n";
    if (failure == Failure::DirectoryInTheWay) {
        QVERIFY(QDir().mkpath(path));
    } else if (failure == Failure::LinkInTheWay) {
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(theirs) == theirs.size());
        file.close();
        QVERIFY(QFile::link(outside, path));
    } else if (failure != Failure::LongName) {
        content.write(w.file, earlier);
    }
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    FakeDialogs dialogs;
    dialogs.answers = {true};
    {
        const FixedClock clock(christmasEvening);
        if (failure == Failure::ReadOnlyFolder)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        if (failure == Failure::FileSizeLimit) {
            const FileSizeLimit limit;
            w.write(content.store(), dialogs);
        } else {
            w.write(content.store(), dialogs);
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // What lay there stays as it was.
    if (failure == Failure::DirectoryInTheWay)
        QVERIFY(QFileInfo(path).isDir());
    else if (failure == Failure::LinkInTheWay)
        QVERIFY(QFileInfo(path).isSymLink());
    else if (failure != Failure::LongName)
        QCOMPARE(bytesOf(path), earlier);
    QCOMPARE(bytesOf(outside), failure == Failure::LinkInTheWay ? theirs : QByteArray());

    QVERIFY(!dialogs.shown.isEmpty());
    const FakeDialogs::Shown& told = dialogs.shown.last();
    const QStringList after = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (reason) {
        // No temporary file is left behind beside it.
        QCOMPARE(after, before);
        QCOMPARE(told.title, w.errorTitle);
        QCOMPARE(told.text, w.errorText + SystemError::describe(reason));
    } else {
        // The reading took the next free name, a regular file of its own in legung/.
        const QString next = QFileInfo(path).completeBaseName() + QStringLiteral("_2.rtf");
        QStringList expected = before;
        expected << next;
        expected.sort();
        QCOMPARE(after, expected);
        const QFileInfo written(QDir(folder).filePath(next));
        QVERIFY(written.isFile() && !written.isSymLink());
        QVERIFY(bytesOf(written.filePath()).contains(longText.toLatin1()));
        QCOMPARE(told.icon, Dialogs::Icon::Information);
        QVERIFY(told.text.endsWith(next));
    }
}

QTEST_GUILESS_MAIN(TestFailedWrites)
#include "tst_failedwrites.moc"
