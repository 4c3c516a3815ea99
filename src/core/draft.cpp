#include "core/draft.h"

#include "core/contentlog.h"

#include <QFile>

Draft::Draft(const ContentStore& content, const QString& relativePath, std::function<QByteArray()> contents,
             QObject* parent)
    : QObject(parent), m_content(content), m_relativePath(relativePath), m_contents(std::move(contents))
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseMilliseconds);
    connect(&m_pause, &QTimer::timeout, this, &Draft::writeNow);
}

void Draft::schedule() { m_pause.start(); }

void Draft::writeNow()
{
    m_pause.stop();
    m_written = true;
    const ContentStore::WriteResult written =
        ContentStore::writeAllBytes(m_content.writablePath(m_relativePath), m_contents());
    if (!written.ok)
        qCDebug(contentLog).noquote() << "Draft not written:" << path() << "-" << written.error;
}

void Draft::remove()
{
    m_pause.stop();
    if (m_written)
        QFile::remove(path());
    m_written = false;
}

void Draft::removeLeftover()
{
    QFile::remove(path());
}

ReadResult<QByteArray> Draft::read() const { return ContentStore::readAllBytes(path()); }
