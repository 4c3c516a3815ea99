#include "core/contentstore.h"

#include "core/cardcatalogue.h"
#include "core/clock.h"
#include "core/cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

namespace {

QString withoutTrailingSeparator(QString root)
{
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
    if (isWritableRoot(shipped) || userDataFolder.isEmpty())
        return ContentStore(shipped);
    return ContentStore(shipped, userDataFolder);
}

QString ContentStore::shippedRootFor(const QString& programFolder)
{
    const QDir beside(programFolder);
    if (beside.exists(QStringLiteral("texte")))
        return programFolder;
    const QString installed = QDir::cleanPath(beside.filePath(QStringLiteral(QUINTARA_INSTALLED_CONTENT)));
    return QDir(installed).exists() ? installed : programFolder;
}

bool ContentStore::isWritableRoot(const QString& root)
{
    const QFileInfo folder(root), texts(QDir(root).filePath(QStringLiteral("texte")));
    return folder.isDir() && folder.isWritable() && texts.isDir() && texts.isWritable();
}

QString ContentStore::join(const QString& root, const QString& relativePath)
{
    QString rel = relativePath;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!rel.startsWith(QLatin1Char('/')))
        rel.prepend(QLatin1Char('/'));
    return root + rel;
}

QString ContentStore::contentPath(const QString& relativePath) const
{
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
    QDir().mkpath(folder);
    return folder;
}

QString ContentStore::cardTextPath(int n) { return QStringLiteral("\\texte\\text%1.rtf").arg(n); }

QString ContentStore::dailyTextPath(int n) { return QStringLiteral("\\texte\\tagtext%1.rtf").arg(n); }

QString ContentStore::shortTextPath(int n) { return QStringLiteral("\\texte\\kurztext%1.txt").arg(n); }

QString ContentStore::combinationTextPath(int n, int m)
{
    Q_ASSERT(n != m);
    return QStringLiteral("\\texte\\%1-%2.txt").arg(n).arg(m);
}

QString ContentStore::cardPicturePath(ImageSet set, int n)
{
    const char* folder = set == ImageSet::Large ? "karten" : set == ImageSet::Medium ? "kartens" : "kartensx";
    return QStringLiteral("\\%1\\%2-%3.gif")
        .arg(QLatin1String(folder))
        .arg(n)
        .arg(CardCatalogue::card(n).fileStem);
}

QString ContentStore::cardBackPath() { return QStringLiteral("\\kartens\\rueckseite.gif"); }

std::optional<QString> ContentStore::readAllText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Cp1252::decode(file.readAll());
}

ContentStore::WriteResult ContentStore::writeAllText(const QString& path, const QString& text)
{
    return writeAllBytes(path, Cp1252::encode(text) + QByteArrayLiteral("\r\n"));
}

ContentStore::WriteResult ContentStore::writeAllBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    // A write the file system cut short (a full disk) shows only when the buffer is flushed: commit
    // alone would put the short file in place of the former one. Qt gives such a failure no
    // description of its own, so the system's is taken.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = errno != 0 ? qt_error_string(errno) : file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

QString ContentStore::dateTimeStamp() { return dateTimeStamp(Clock::now()); }

QString ContentStore::dateTimeStamp(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("dd.MM.yyyy - hh:mm"));
}
