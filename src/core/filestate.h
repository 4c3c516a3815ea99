#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a file was like at one moment: enough to tell whether another program, or a second copy of
// this one, changed it since.
struct FileState {
    QString path;
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QByteArray hash; // of the content

    static FileState of(const QString& path);
    // The state of the file at path whose whole content was just read or written as content: its
    // time from the file system, its size and hash from content, so that the file is not read again.
    static FileState of(const QString& path, QByteArrayView content);
    // The same, with the content's size and hashOf(content) taken beforehand.
    static FileState of(const QString& path, qint64 size, const QByteArray& hash);
    static QByteArray hashOf(QByteArrayView content);
    bool operator==(const FileState&) const = default;
};
