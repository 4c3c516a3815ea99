/*
 * Builds throwaway content trees for tests inside a QTemporaryDir owned by ContentFixture. The
 * folder is deleted when the fixture goes away. Relative paths go through the ContentStore's
 * contentPath, so written files land exactly where a store over the same root looks for them.
 * FixedClock replaces the Clock's time source for as long as it lives.
 */
#include "testsupport/fixtures.h"

#include "core/clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

ContentFixture::ContentFixture()
{
    // Creates the fixed set of content folders up front, so a store finds them even before any
    // file is written.
    for (const char* folder : {"texte", "karten", "kartens", "kartensx", "grafik", "legung"})
        QDir(m_dir.path()).mkpath(QLatin1String(folder));
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // Makes any missing parent folders first, since QFile::open cannot create them.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Succeeds only when the file opens and every byte is written; a short write returns false.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void ContentFixture::write(const QString& relativePath, const QByteArray& bytes) const
{
    writeFile(path(relativePath), bytes);
}

void ContentFixture::writeRtf(const QString& relativePath, const QByteArray& text) const
{
    // Wraps the text in a minimal RTF document with one font table entry and \fs24, which is 24
    // half-points or 12 pt, and ends it with a single \par.
    write(relativePath, "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24 " + text +
                            "\\par}");
}

void ContentFixture::writePicture(const QString& relativePath, QSize size, const QColor& color) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString full = path(relativePath);
    QDir().mkpath(QFileInfo(full).path());
    // The format is forced to PNG, so the file's suffix does not choose the encoding.
    image.save(full, "PNG");
}

void ContentFixture::remove(const QString& relativePath) const { QFile::remove(path(relativePath)); }

QString shippedContentRoot() { return QStringLiteral(QUINTARA_SOURCE_DIR "/content"); }

FixedClock::FixedClock(const QDateTime& moment)
{
    // The lambda captures moment by value, so the source stays valid after the constructor
    // returns.
    Clock::setSource([moment] { return moment; });
}

FixedClock::~FixedClock()
{
    // Hands Clock an empty function on destruction. This also runs when the test leaves early or
    // throws.
    Clock::setSource({});
}
