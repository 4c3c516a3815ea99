#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of a file, for a decoder that reads them from memory: mapped where the file allows it
// (a file on disk, a picture stored in the program uncompressed), read otherwise.
//
// A file compiled into the program is read straight from the program's own pages, which would
// then stay counted in its memory for as long as it runs: the whole pages under the files of its
// folder are handed back when the bytes go; reading a file again brings them back from the
// program file.
class FileBytes {
public:
    explicit FileBytes(const QString& path);
    ~FileBytes();
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    // Null with a size of 0 for a file that cannot be read.
    const uchar* data() const { return m_data; }
    qint64 size() const { return m_size; }

private:
    QFile m_file;
    QByteArray m_copy;
    const uchar* m_data = nullptr;
    qint64 m_size = 0;
};
