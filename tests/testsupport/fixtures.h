#pragma once

#include "core/contentstore.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// Writes bytes to the file at path, making its folder; false when that fails.
bool writeFile(const QString& path, const QByteArray& bytes);

// A content root in a temporary folder, with the content folders made and files written on demand.
class ContentFixture {
public:
    ContentFixture();

    ContentStore store() const { return ContentStore(m_dir.path()); }
    QString root() const { return m_dir.path(); }
    QString path(const QString& relativePath) const { return store().contentPath(relativePath); }

    void write(const QString& relativePath, const QByteArray& bytes) const;
    // A small RTF document holding text (ASCII) in one paragraph.
    void writeRtf(const QString& relativePath, const QByteArray& text) const;
    // A picture of the given size filled with one colour (PNG data, whatever the file's ending).
    void writePicture(const QString& relativePath, QSize size, const QColor& color = Qt::darkRed) const;
    void remove(const QString& relativePath) const;

private:
    QTemporaryDir m_dir;
};

// The source tree's own content folders.
QString shippedContentRoot();

// The clock stands at the given moment while the object lives, however the test ends.
struct FixedClock {
    explicit FixedClock(const QDateTime& moment);
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};
