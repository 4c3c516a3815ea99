// Every writer of the program made to fail: the file it would replace stays byte for byte as it
// was, and the user is told.

#include "core/clock.h"
#include "core/diaryfiles.h"
#include "core/notebookfiles.h"
#include "core/product.h"
#include "testsupport/fakedialogs.h"
#include "testsupport/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace {

enum class Failure { ReadOnlyFolder, DirectoryInTheWay, DiskFull };

struct Writer {
    QString file; // the relative path it writes
    std::function<void(const ContentStore&, Dialogs&)> write;
    QString errorTitle;
};

const QDateTime christmasEvening(QDate(2024, 12, 24), QTime(18, 5));

Writer writer(const QString& name)
{
    const QString longText(4000, QLatin1Char('x'));
    if (name == QLatin1String("diary"))
        return {DiaryFiles::diaryPath,
                [longText](const ContentStore& c, Dialogs& d) { DiaryFiles::saveDiary(c, d, longText); },
                Product::appTitle};
    if (name == QLatin1String("pair text"))
        return {QStringLiteral("\\texte\\12-33.txt"),
                [longText](const ContentStore& c, Dialogs& d) {
                    NotebookFiles::saveCombinationText(c, d, c.contentPath(QStringLiteral("\\texte\\12-33.txt")),
                                                       longText);
                },
                QStringLiteral("Fehler!")};
    return {QStringLiteral("\\legung\\legung_Beruf_24.12.2024-18-05.rtf"),
            [longText](const ContentStore& c, Dialogs& d) {
                NotebookFiles::saveReading(c, d, QStringLiteral("Beruf"), "{\\rtf1 " + longText.toLatin1() + "}");
            },
            QStringLiteral("Fehler!")};
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// While it lives, no file may grow beyond a few bytes, as on a full disk.
struct FullDisk {
    FullDisk()
    {
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &unlimited);
        rlimit limit = unlimited;
        limit.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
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
    for (const char* name : {"diary", "pair text", "reading"}) {
        QTest::addRow("%s, read-only folder", name) << QString::fromLatin1(name) << Failure::ReadOnlyFolder;
        QTest::addRow("%s, a folder in the way", name) << QString::fromLatin1(name) << Failure::DirectoryInTheWay;
        QTest::addRow("%s, disk full", name) << QString::fromLatin1(name) << Failure::DiskFull;
    }
}

void TestFailedWrites::earlierFileStaysWhole()
{
    QFETCH(QString, writerName);
    QFETCH(Failure, failure);
    if (failure == Failure::ReadOnlyFolder && geteuid() == 0)
        QSKIP("permissions do not stop the superuser from writing");

    const Writer w = writer(writerName);
    ContentFixture content;
    const QString path = content.path(w.file);
    const QByteArray earlier = "frueher\r\n";
    if (failure == Failure::DirectoryInTheWay)
        QVERIFY(QDir().mkpath(path));
    else
        content.write(w.file, earlier);
    Clock::setSource([] { return christmasEvening; });
    FakeDialogs dialogs;
    dialogs.answers = {true};
    {
        const QString folder = QFileInfo(path).path();
        if (failure == Failure::ReadOnlyFolder)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        if (failure == Failure::DiskFull) {
            const FullDisk full;
            w.write(content.store(), dialogs);
        } else {
            w.write(content.store(), dialogs);
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    Clock::setSource({});

    if (failure == Failure::DirectoryInTheWay)
        QVERIFY(QFileInfo(path).isDir());
    else
        QCOMPARE(bytesOf(path), earlier);
    // No temporary file is left behind beside it.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden).size(),
             failure == Failure::DirectoryInTheWay ? 0 : 1);
    QVERIFY(!dialogs.shown.isEmpty());
    const FakeDialogs::Shown& told = dialogs.shown.last();
    QCOMPARE(told.title, w.errorTitle);
    QVERIFY(!told.text.isEmpty());
}

QTEST_GUILESS_MAIN(TestFailedWrites)
#include "tst_failedwrites.moc"
