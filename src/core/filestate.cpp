#include "core/filestate.h"

#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>

FileState FileState::of(const QString& path)
{
    FileState state;
    state.path = path;
    const QFileInfo info(path);
    if (!info.exists())
        return state;
    state.exists = true;
    state.size = info.size();
    state.modified = info.lastModified();
    // A fast hash, read a piece at a time: it only has to tell this program's own state of the file
    // from another, next to size and time, and is kept in memory only. A cryptographic hash took
    // longer than writing the file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return state;
    constexpr qint64 piece = 1 << 20;
    size_t hash = 0;
    for (QByteArray bytes = file.read(piece); !bytes.isEmpty(); bytes = file.read(piece))
        hash = qHashBits(bytes.constData(), size_t(bytes.size()), hash);
    if (file.error() == QFileDevice::NoError)
        state.hash = QByteArray::number(quint64(hash), 16);
    return state;
}
