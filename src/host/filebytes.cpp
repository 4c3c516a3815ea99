#include "host/filebytes.h"

#include <sys/mman.h>
#include <unistd.h>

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
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr first = (quintptr(m_data) + page - 1) / page * page;
    const quintptr end = (quintptr(m_data) + quintptr(m_size)) / page * page;
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}
