#include "host/filebytes.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QResource>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace {

struct Span {
    quintptr first = 0;
    quintptr end = 0;
};

// The program's own pages under the files compiled in beside the file (those of its folder that
// are stored uncompressed), found once per folder.
Span folderSpan(const QString& path)
{
    static QMutex mutex;
    static QHash<QString, Span> spans;
    const QString folder = QFileInfo(path).path();
    const QMutexLocker lock(&mutex);
    if (const auto known = spans.constFind(folder); known != spans.constEnd())
        return *known;
    Span span{~quintptr(0), 0};
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        const QResource file(folder + QLatin1Char('/') + name);
        if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression || file.size() == 0)
            continue;
        span.first = std::min(span.first, quintptr(file.data()));
        span.end = std::max(span.end, quintptr(file.data()) + quintptr(file.size()));
    }
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    span = span.end > span.first ? Span{(span.first + page - 1) / page * page, span.end / page * page} : Span{};
    spans.insert(folder, span);
    return span;
}

} // namespace

FileBytes::FileBytes(const QString& path) : m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly))
        return;
    m_data = m_file.map(0, m_file.size());
    if (!m_data) {
        m_copy = m_file.readAll();
        m_data = reinterpret_cast<const uchar*>(m_copy.constData());
    }
    m_size = m_data ? m_file.size() : 0;
}

FileBytes::~FileBytes()
{
    if (!m_data || !m_copy.isNull() || !m_file.fileName().startsWith(QLatin1String(":/")))
        return;
    // The system may have brought in the pages of the neighbouring files along with this one's, so
    // those of the whole folder go. Pages that are only ever read come back from the program file
    // when touched again, also while another thread reads them.
    const Span span = folderSpan(m_file.fileName());
    if (span.end > span.first)
        madvise(reinterpret_cast<void*>(span.first), span.end - span.first, MADV_DONTNEED);
}
