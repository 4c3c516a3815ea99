/*
 * Maps backslash-relative content paths onto a root folder, and reads and writes CP1252 text files
 * there. The path builders return relative strings such as "\\texte\\text3.rtf", and contentPath
 * turns them into slash paths under the root. writeAllBytes goes through QSaveFile, so a file is
 * replaced only after every byte has been written and flushed.
 */
#include "contentstore.h"

#include "cardcatalogue.h"
#include "clock.h"
#include "cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>

ContentStore::ContentStore(QString root) : m_root(std::move(root))
{
    // Trailing separators are stripped, but a one-character root such as "/" is kept; "C:/data//"
    // becomes "C:/data".
    while (m_root.size() > 1 && (m_root.endsWith(QLatin1Char('/')) || m_root.endsWith(QLatin1Char('\\'))))
        m_root.chop(1);
}

ContentStore ContentStore::forApplication() { return ContentStore(QCoreApplication::applicationDirPath()); }

QString ContentStore::contentPath(const QString& relativePath) const
{
    QString rel = relativePath;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // "\\texte\\text3.rtf" becomes "/texte/text3.rtf", which is then appended to the root.
    if (!rel.startsWith(QLatin1Char('/')))
        rel.prepend(QLatin1Char('/'));
    return m_root + rel;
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
    // Any set other than Large or Medium uses the third folder.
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
    // The encoded text is followed by a CR LF line end.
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
    // Only commit puts the new file in place; before that, the former file is left untouched.
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

QString ContentStore::dateTimeStamp() { return dateTimeStamp(Clock::now()); }

QString ContentStore::dateTimeStamp(const QDateTime& moment)
{
    // Day and month with two digits, a four-digit year, then 24-hour hours and minutes after a
    // dash.
    return moment.toString(QStringLiteral("dd.MM.yyyy - hh:mm"));
}
