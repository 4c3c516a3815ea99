/*
 * Maps relative content names onto one or two root folders, and reads and writes whole files
 * through POSIX calls. The factory functions take the shipped root from the program's folder and
 * add a separate user root only when the shipped one cannot be written. contentPath then prefers a
 * user file over the shipped one, while writablePath and readingsFolder always point into the user
 * root. Whole-file writes go through a temporary file beside the target and a rename; new files
 * are created exclusively under the first free name. Both report failure as a WriteResult carrying
 * the system's reason.
 */
#include "core/contentstore.h"

#include "core/cardcatalogue.h"
#include "core/clock.h"
#include "core/cp1252.h"
#include "core/systemerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// A failed WriteResult with the system's description of errorNumber and an empty path.
ContentStore::WriteResult failure(int errorNumber)
{
    return {false, SystemError::describe(errorNumber), {}};
}

// Writes all bytes and puts them on the disk (the data and the size that reaches it, not the
// file's times); 0 or the system's error number. A process file-size
// limit gives EFBIG here (the program does not let the system's signal for it end it).
int writeAndSync(int fd, QByteArrayView bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop advances by what was taken; EINTR
        // retries without moving.
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    // The sync runs only after every byte is written, and its failure counts like a write failure,
    // so success means the bytes reached the disk.
    return ::fdatasync(fd) == 0 ? 0 : errno;
}

// The permissions a new file gets: what the user's file-creation mask leaves of read and write for all.
mode_t newFileMode()
{
    // The mask can only be read by setting it, so it is set to 0 and put back at once; the static
    // is filled on the first call only, so later changes to the mask are not seen.
    static const mode_t mask = [] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    // With the common mask 022 this gives 0644.
    return 0666 & ~mask;
}

QString withoutTrailingSeparator(QString root)
{
    // At least one character stays, so "/" remains "/", while "/data//" becomes "/data".
    while (root.size() > 1 && (root.endsWith(QLatin1Char('/')) || root.endsWith(QLatin1Char('\\'))))
        root.chop(1);
    return root;
}

} // namespace

ContentStore::ContentStore(QString root) : ContentStore(root, root) {}

ContentStore::ContentStore(QString shippedRoot, QString userRoot)
    : m_root(withoutTrailingSeparator(std::move(shippedRoot))),
      m_userRoot(withoutTrailingSeparator(std::move(userRoot)))
{
}

ContentStore ContentStore::forApplication()
{
    return forProgramFolder(QCoreApplication::applicationDirPath(),
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

ContentStore ContentStore::forProgramFolder(const QString& programFolder, const QString& userDataFolder)
{
    const QString shipped = shippedRootFor(programFolder);
    // A writable shipped root, or no data folder to use, gives a single root; only otherwise are
    // the user's files kept apart.
    if (isWritableRoot(shipped) || userDataFolder.isEmpty())
        return ContentStore(shipped);
    return ContentStore(shipped, userDataFolder);
}

QString ContentStore::shippedRootFor(const QString& programFolder)
{
    const QDir beside(programFolder);
    // A "texte" entry beside the program wins; otherwise the installed content path, cleaned, is
    // used when it exists, and the program folder is the fallback when neither is there.
    if (beside.exists(QStringLiteral("texte")))
        return programFolder;
    const QString installed = QDir::cleanPath(beside.filePath(QStringLiteral(QUINTARA_INSTALLED_CONTENT)));
    return QDir(installed).exists() ? installed : programFolder;
}

bool ContentStore::isWritableRoot(const QString& root)
{
    // A writable root whose "texte" folder is read-only does not count as writable.
    const QFileInfo folder(root), texts(QDir(root).filePath(QStringLiteral("texte")));
    return folder.isDir() && folder.isWritable() && texts.isDir() && texts.isWritable();
}

QString ContentStore::join(const QString& root, const QString& relativePath)
{
    QString rel = relativePath;
    // "\texte\text1.rtf" becomes "/texte/text1.rtf" and is appended to the root, e.g.
    // "/opt/q/texte/text1.rtf"; a path without a leading separator gets one, and roots carry no
    // trailing one, so exactly one slash joins them.
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!rel.startsWith(QLatin1Char('/')))
        rel.prepend(QLatin1Char('/'));
    return root + rel;
}

QString ContentStore::contentPath(const QString& relativePath) const
{
    // With a single root the lookup is skipped; with two, the user's file is used only if it
    // exists, and hides the shipped file of the same name.
    if (hasSeparateUserRoot()) {
        const QString own = join(m_userRoot, relativePath);
        if (QFileInfo::exists(own))
            return own;
    }
    return join(m_root, relativePath);
}

QString ContentStore::writablePath(const QString& relativePath) const
{
    const QString path = join(m_userRoot, relativePath);
    QDir().mkpath(QFileInfo(path).path()); // when this fails, the write reports why
    return path;
}

QString ContentStore::readingsFolder() const
{
    const QString folder = join(m_userRoot, QStringLiteral("\\legung"));
    // mkpath returns at once when the folder exists, so calling this each time is cheap.
    QDir().mkpath(folder);
    return folder;
}

// E.g. 7 gives "\texte\text7.rtf"; join later turns the backslashes into slashes.
QString ContentStore::cardTextPath(int n) { return QStringLiteral("\\texte\\text%1.rtf").arg(n); }

QString ContentStore::dailyTextPath(int n) { return QStringLiteral("\\texte\\tagtext%1.rtf").arg(n); }

QString ContentStore::shortTextPath(int n) { return QStringLiteral("\\texte\\kurztext%1.txt").arg(n); }

QString ContentStore::combinationTextPath(int n, int m)
{
    // Only debug builds check that the numbers differ; the order matters, so 3 and 12 give
    // "\texte\3-12.txt", not "\texte\12-3.txt".
    Q_ASSERT(n != m);
    return QStringLiteral("\\texte\\%1-%2.txt").arg(n).arg(m);
}

QString ContentStore::cardPicturePath(ImageSet set, int n)
{
    // Each size has its own folder; the name joins the number and the stem CardCatalogue gives for
    // it, e.g. "\karten\5-<stem>.gif".
    const char* folder = set == ImageSet::Large ? "karten" : set == ImageSet::Medium ? "kartens" : "kartensx";
    return QStringLiteral("\\%1\\%2-%3.gif")
        .arg(QLatin1String(folder))
        .arg(n)
        .arg(CardCatalogue::card(n).fileStem);
}

QString ContentStore::cardBackPath() { return QStringLiteral("\\kartens\\rueckseite.gif"); }

ReadResult<QByteArray> ContentStore::readAllBytes(const QString& path)
{
    // O_CLOEXEC keeps the descriptor out of any process started later.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return ReadResult<QByteArray>::failed(SystemError::describeReading(errno));
    QByteArray bytes;
    // Only a regular file sizes the buffer in advance; a pipe or device just lets it grow chunk by
    // chunk.
    if (struct stat info {}; ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        bytes.reserve(qsizetype(info.st_size));
    char chunk[64 * 1024];
    int error = 0;
    for (;;) {
        // Reads until end of file (0) or an error; EINTR is retried, and any other error is saved
        // before close can change errno.
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        bytes.append(chunk, qsizetype(got));
    }
    ::close(fd);
    if (error)
        return ReadResult<QByteArray>::failed(SystemError::describeReading(error));
    return bytes;
}

ReadResult<QString> ContentStore::readAllText(const QString& path)
{
    const ReadResult<QByteArray> bytes = readAllBytes(path);
    if (!bytes)
        return ReadResult<QString>::failed(bytes.reason());
    // Only a successful read is decoded; a failure's reason passes through unchanged.
    return Cp1252::decode(*bytes);
}

ContentStore::WriteResult ContentStore::writeAllText(const QString& path, const QString& text)
{
    return writeAllBytes(path, textFileBytes(text));
}

QByteArray ContentStore::textFileBytes(const QString& text)
{
    // Every text gets one CR LF at its end, e.g. "ab" gives the four bytes a, b, CR, LF.
    return Cp1252::encode(text, "\r\n");
}

ContentStore::WriteResult ContentStore::writeAllBytes(const QString& path, QByteArrayView bytes)
{
    QFileInfo target(path);
    // Links are followed by hand, for at most 40 steps, so that the rename replaces the file a
    // link leads to rather than the link itself; symLinkTarget gives an absolute path.
    for (int depth = 0; target.isSymLink() && depth < 40; ++depth)
        target.setFile(target.symLinkTarget());
    const QByteArray final = QFile::encodeName(target.filePath());
    struct stat existing {};
    // The target is checked before anything is created, so a directory or a file the user may not
    // write is refused without leaving a temporary file behind.
    const bool exists = ::stat(final.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return failure(EISDIR);
    if (exists && ::access(final.constData(), W_OK) != 0)
        return failure(errno);

    // Written beside it under a name of its own, then put in its place in one step: a write that
    // fails on the way leaves the former file as it was.
    QByteArray temporary = QFile::encodeName(target.path()) + "/.quintara-XXXXXX";
    // mkstemp fills in the XXXXXX with a unique name and creates the file exclusively; the file
    // lies in the target's own folder, so the rename stays within one file system.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failure(errno);
    int error = writeAndSync(fd, bytes);
    // A replaced file keeps its permission bits (07777 drops the file-type bits); a new one gets
    // the umask-based mode instead of mkstemp's 0600.
    if (!error && ::fchmod(fd, exists ? existing.st_mode & 07777 : newFileMode()) != 0)
        error = errno;
    // close can report a deferred write error, so its failure counts unless an earlier error is
    // already held.
    if (::close(fd) != 0 && !error)
        error = errno;
    // rename swaps the file in one step, so a reader sees either the former file or the new one,
    // never a partial one.
    if (!error && ::rename(temporary.constData(), final.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        return failure(error);
    }
    // The path reported is the one asked for, not the target of a followed link.
    return {true, {}, path};
}

ContentStore::WriteResult ContentStore::writeNewFile(const QString& folder,
                                                     const std::function<QString(int)>& nameFor,
                                                     const QByteArray& bytes)
{
    // A name is taken when anything lies there, a link leading nowhere included: the system then
    // refuses to create the file, and the next name is tried.
    constexpr int tries = 1000;
    // Only EEXIST moves on to the next name; any other error, such as a missing folder, ends the
    // search at once. Once 1000 names are taken, the result is a failure reporting EEXIST.
    for (int n = 1; n <= tries; ++n) {
        const QString path = QDir(folder).filePath(nameFor(n));
        const QByteArray name = QFile::encodeName(path);
        // The mode 0666 is narrowed by the umask, the same result newFileMode gives.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return failure(errno);
        int error = writeAndSync(fd, bytes);
        if (::close(fd) != 0 && !error)
            error = errno;
        if (error) {
            ::unlink(name.constData());
            return failure(error);
        }
        return {true, {}, path};
    }
    return failure(EEXIST);
}

QString ContentStore::dateTimeStamp() { return dateTimeStamp(Clock::now()); }

QString ContentStore::dateTimeStamp(const QDateTime& moment)
{
    // Day, month, hours and minutes have two digits and the year four; hh counts from 0 to 23
    // because the format has no AP marker.
    return moment.toString(QStringLiteral("dd.MM.yyyy - hh:mm"));
}
