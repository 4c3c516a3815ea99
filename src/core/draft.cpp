#include "core/draft.h"

#include "core/contentlog.h"

#include <QFile>

Draft::Draft(const ContentStore& content, const QString& relativePath, std::function<QByteArray()> contents,
             QObject* parent)
    : QObject(parent), m_content(content), m_relativePath(relativePath), m_contents(std::move(contents))
{
    m_files.setMaxThreadCount(1);
    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseMilliseconds);
    connect(&m_pause, &QTimer::timeout, this, &Draft::writeNow);
}

void Draft::schedule() { m_pause.start(); }

void Draft::writeNow()
{
    m_pause.stop();
    m_written = true;
    m_files.start([target = m_content.writablePath(m_relativePath), bytes = m_contents()] {
        const ContentStore::WriteResult written = ContentStore::writeAllBytes(target, bytes);
        if (!written.ok)
            qCDebug(contentLog).noquote() << "Draft not written:" << target << "-" << written.error;
    });
}

void Draft::remove()
{
    m_pause.stop();
    if (m_written)
        removeFile();
    m_written = false;
}

void Draft::removeLeftover() { removeFile(); }

void Draft::removeFile()
{
    m_files.start([file = path()] { QFile::remove(file); });
}

ReadResult<QByteArray> Draft::read() const
{
    m_files.waitForDone();
    return ContentStore::readAllBytes(path());
}
