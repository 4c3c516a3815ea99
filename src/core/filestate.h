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
    bool operator==(const FileState&) const = default;
};
