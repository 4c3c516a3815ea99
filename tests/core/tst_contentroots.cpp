/*
 * Exercises how ContentStore picks its roots, using temporary folders. A store given only one root
 * both reads and writes there. A store given a separate user root writes every file to that root,
 * but reads a file from it only where the user already has that file. Relative paths use
 * backslashes and come out as '/' paths under the chosen root. ReadOnlyFolder removes a folder's
 * write bits for the length of a scope, and tests that depend on it skip when a probe write still
 * succeeds. Further tests cover finding the shipped root from a program's bin folder, the writable
 * check on a root, and forProgramFolder adding the data folder as user root once the program's
 * texte folder is read-only.
 */
#include "core/contentstore.h"
#include "testsupport/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Where the store reads and writes: one writable root, or shipped content that may not be written
// with the user's own root beside it.
class TestContentRoots : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resolution_data();
    void resolution();
    void writesCreateTheUsersFolders();
    void shippedRootBesideOrUnderThePrefix_data();
    void shippedRootBesideOrUnderThePrefix();
    void writableCheck_data();
    void writableCheck();
    void readOnlyProgramFolderGetsTheUsersRoot();
};

namespace {

// Gives an empty array on failure, so a missing file compares unequal to any expected content.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Removes the write permission of a folder and gives it back when it goes out of scope.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path) : m_path(std::move(path))
    {
        // Keeps read and traverse rights for owner and group, so files inside can still be listed
        // and read while new ones cannot be created.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    }
    // Restores the owner's write bit, so the temporary folder holding this one can be removed
    // afterwards.
    ~ReadOnlyFolder() { QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
    // Whether the permission really stops a write (it does not for the superuser).
    bool stopsWrites() const
    {
        // Trying to create a file is the only sure test: if the open succeeds, the probe is
        // deleted again and the lock is reported as ineffective.
        QFile probe(QDir(m_path).filePath(QStringLiteral("probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }

private:
    QString m_path;
};

} // namespace

void TestContentRoots::resolution_data()
{
    QTest::addColumn<bool>("separateUserRoot");
    QTest::addColumn<QStringList>("userFiles"); // what the user's root holds
    QTest::addColumn<QString>("readFrom");      // "shipped" or "user"
    QTest::addColumn<QString>("writeTo");
    const QString tgb = QStringLiteral("\\texte\\tgb.txt");
    QTest::newRow("writable program folder") << false << QStringList() << "shipped"
                                             << "shipped";
    QTest::newRow("read-only, no own file") << true << QStringList() << "shipped"
                                            << "user";
    // The user root holds some other file in texte, yet tgb.txt is still read from the shipped
    // root. The folder alone does not redirect the read.
    QTest::newRow("read-only, own folder without the file")
        << true << QStringList{QStringLiteral("\\texte\\4-5.txt")} << "shipped"
        << "user";
    // Only when the user root holds that very file is it read from there.
    QTest::newRow("read-only, own file") << true << QStringList{tgb} << "user"
                                         << "user";
}

void TestContentRoots::resolution()
{
    QFETCH(bool, separateUserRoot);
    QFETCH(QStringList, userFiles);
    QFETCH(QString, readFrom);
    QFETCH(QString, writeTo);
    QTemporaryDir shipped, user;
    const QString rel = QStringLiteral("\\texte\\tgb.txt");
    QVERIFY(writeFile(shipped.filePath(QStringLiteral("texte/tgb.txt")), "shipped"));
    for (const QString& own : userFiles)
        QVERIFY(writeFile(user.path() + QString(own).replace(QLatin1Char('\\'), QLatin1Char('/')), "own"));
    const ContentStore store =
        separateUserRoot ? ContentStore(shipped.path(), user.path()) : ContentStore(shipped.path());

    const auto rootOf = [&](const QString& which) {
        return which == QLatin1String("user") ? user.path() : shipped.path();
    };
    // The read and write paths may come from different roots, as in the middle two rows.
    QCOMPARE(store.contentPath(rel), rootOf(readFrom) + QStringLiteral("/texte/tgb.txt"));
    QCOMPARE(store.writablePath(rel), rootOf(writeTo) + QStringLiteral("/texte/tgb.txt"));
    // The readings folder always follows the write root.
    QCOMPARE(store.readingsFolder(), rootOf(writeTo) + QStringLiteral("/legung"));
    QCOMPARE(store.hasSeparateUserRoot(), separateUserRoot);
}

void TestContentRoots::writesCreateTheUsersFolders()
{
    QTemporaryDir shipped, home;
    QVERIFY(writeFile(shipped.filePath(QStringLiteral("texte/tgb.txt")), "shipped\r\n"));
    QVERIFY(writeFile(shipped.filePath(QStringLiteral("texte/4-5.txt")), "Haus und Baum\r\n"));
    // Locks the shipped texte folder, so any write that went there instead of the user root would
    // fail.
    const ReadOnlyFolder locked(shipped.filePath(QStringLiteral("texte")));
    // The user's data folder does not exist yet.
    const QString userRoot = home.filePath(QStringLiteral("share/quintaraoffice"));
    const ContentStore store(shipped.path(), userRoot);

    for (const char* rel : {"\\texte\\tgb.txt", "\\texte\\4-5.txt"}) {
        const QString relative = QLatin1String(rel);
        // The user root does not exist yet, so writeAllText has to create the missing folders
        // along the target path.
        const QString target = store.writablePath(relative);
        QVERIFY(target.startsWith(userRoot + QLatin1Char('/')));
        const ContentStore::WriteResult result = ContentStore::writeAllText(target, QStringLiteral("Eigenes"));
        QVERIFY2(result.ok, qPrintable(result.error));
        // From now on the user's file is read, and the shipped file is as it was.
        QCOMPARE(store.contentPath(relative), target);
        // writeAllText appends CR LF, so the text read back is the written text plus "\r\n".
        QCOMPARE(ContentStore::readAllText(store.contentPath(relative)).valueOr({}), QStringLiteral("Eigenes\r\n"));
    }
    QCOMPARE(readFile(shipped.filePath(QStringLiteral("texte/tgb.txt"))), QByteArray("shipped\r\n"));
    QCOMPARE(readFile(shipped.filePath(QStringLiteral("texte/4-5.txt"))), QByteArray("Haus und Baum\r\n"));

    const QString readings = store.readingsFolder();
    QCOMPARE(readings, userRoot + QStringLiteral("/legung"));
    // The folder exists right after readingsFolder is asked for, though no file has been written
    // under it.
    QVERIFY(QFileInfo(readings).isDir());
    const QString reading = store.writablePath(QStringLiteral("\\legung\\legung_Liebe_01.02.2025-10.00.rtf"));
    QCOMPARE(QFileInfo(reading).path(), readings);
    // Nothing is created under the shipped root.
    QVERIFY(!QFileInfo::exists(shipped.filePath(QStringLiteral("legung"))));
}

void TestContentRoots::shippedRootBesideOrUnderThePrefix_data()
{
    QTest::addColumn<QStringList>("folders"); // made under a temporary prefix
    QTest::addColumn<QString>("expected");    // relative to the prefix
    // A texte folder beside the program (bin/texte) wins over the one under share. With only the
    // share one, that root is chosen, and with neither, bin itself is returned.
    QTest::newRow("build tree or folder installation")
        << QStringList{QStringLiteral("bin/texte"), QStringLiteral("share/quintaraoffice/texte")} << "bin";
    QTest::newRow("system installation") << QStringList{QStringLiteral("bin"),
                                                        QStringLiteral("share/quintaraoffice/texte")}
                                         << "share/quintaraoffice";
    QTest::newRow("no content anywhere") << QStringList{QStringLiteral("bin")} << "bin";
}

void TestContentRoots::shippedRootBesideOrUnderThePrefix()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);
    QTemporaryDir prefix;
    for (const QString& folder : folders)
        QVERIFY(QDir(prefix.path()).mkpath(folder));
    // shippedRootFor is given the bin folder and returns a root relative to its prefix.
    QCOMPARE(ContentStore::shippedRootFor(prefix.filePath(QStringLiteral("bin"))), prefix.filePath(expected));
}

void TestContentRoots::writableCheck_data()
{
    QTest::addColumn<bool>("withTexts");
    QTest::addColumn<bool>("lockRoot");
    QTest::addColumn<bool>("lockTexts");
    QTest::addColumn<bool>("writable");
    // A root counts as writable only when its texte folder exists and both that folder and the
    // root accept writes.
    QTest::newRow("writable") << true << false << false << true;
    QTest::newRow("no texte folder") << false << false << false << false;
    QTest::newRow("read-only root") << true << true << false << false;
    QTest::newRow("read-only texte") << true << false << true << false;
}

void TestContentRoots::writableCheck()
{
    QFETCH(bool, withTexts);
    QFETCH(bool, lockRoot);
    QFETCH(bool, lockTexts);
    QFETCH(bool, writable);
    QTemporaryDir outer;
    const QString root = outer.filePath(QStringLiteral("root"));
    QVERIFY(QDir().mkpath(withTexts ? root + QStringLiteral("/texte") : root));
    // Optionals lock only the folders this row asks for, and each destructor gives the write bit
    // back when the test ends or skips.
    std::optional<ReadOnlyFolder> lockedTexts, lockedRoot;
    if (lockTexts)
        lockedTexts.emplace(root + QStringLiteral("/texte"));
    if (lockRoot)
        lockedRoot.emplace(root);
    if ((lockedRoot && !lockedRoot->stopsWrites()) || (lockedTexts && !lockedTexts->stopsWrites()))
        QSKIP("running with rights that ignore folder permissions");
    QCOMPARE(ContentStore::isWritableRoot(root), writable);
    // A root that does not exist is never writable.
    QVERIFY(!ContentStore::isWritableRoot(outer.filePath(QStringLiteral("fehlt"))));
}

void TestContentRoots::readOnlyProgramFolderGetsTheUsersRoot()
{
    QTemporaryDir program, data;
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("texte")));
    // While texte accepts writes, the program folder is the single root and no user root is added.
    const ContentStore writable = ContentStore::forProgramFolder(program.path(), data.path());
    QCOMPARE(writable.root(), program.path());
    QVERIFY(!writable.hasSeparateUserRoot());

    const ReadOnlyFolder locked(program.filePath(QStringLiteral("texte")));
    if (!locked.stopsWrites())
        QSKIP("running with rights that ignore folder permissions");
    // Once texte is locked, reads still start at the program folder and the data folder becomes
    // the user root.
    const ContentStore installed = ContentStore::forProgramFolder(program.path(), data.path());
    QCOMPARE(installed.root(), program.path());
    QCOMPARE(installed.userRoot(), data.path());
}

// No GUI object is needed, since only files and folders are handled.
QTEST_GUILESS_MAIN(TestContentRoots)
#include "tst_contentroots.moc"
