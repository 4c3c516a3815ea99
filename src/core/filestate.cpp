#include "core/filestate.h"

#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>

#include <algorithm>

namespace {

// A fast hash, a piece at a time: it only has to tell this program's own state of the file from
// another, next to size and time, and is kept in memory only. A cryptographic hash took longer
// than writing the file.
constexpr qint64 piece = 1 << 20;

size_t hashPiece(QByteArrayView bytes, size_t hash)
{
    return qHashBits(bytes.data(), size_t(bytes.size()), hash);
}

// The file's time and size; no hash.
FileState stat(const QString& path)
{
    FileState state;
    state.path = path;
    const QFileInfo info(path);
    if (!info.exists())
        return state;
    state.exists = true;
    state.size = info.size();
    state.modified = info.lastModified();
    return state;
}

} // namespace

FileState FileState::of(const QString& path)
{
    FileState state = stat(path);
    if (!state.exists)
        return state;
    // Read a piece at a time, each piece whole but the last, as of(path, content) cuts it, into the
    // same memory each time: a long file takes no fresh memory for each piece.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return state;
    QByteArray buffer(std::clamp<qint64>(state.size, 1, piece), Qt::Uninitialized);
    size_t hash = 0;
    for (qint64 got = file.read(buffer.data(), buffer.size()); got > 0; got = file.read(buffer.data(), buffer.size()))
        hash = hashPiece(QByteArrayView(buffer.constData(), got), hash);
    if (file.error() == QFileDevice::NoError)
        state.hash = QByteArray::number(quint64(hash), 16);
    return state;
}

FileState FileState::of(const QString& path, QByteArrayView content)
{
    return of(path, content.size(), hashOf(content));
}

FileState FileState::of(const QString& path, qint64 size, const QByteArray& hash)
{
    FileState state = stat(path);
    if (!state.exists)
        return state;
    state.size = size;
    state.hash = hash;
    return state;
}

QByteArray FileState::hashOf(QByteArrayView content)
{
    size_t hash = 0;
    for (qsizetype at = 0; at < content.size(); at += piece)
        hash = hashPiece(content.sliced(at, std::min<qsizetype>(piece, content.size() - at)), hash);
    return QByteArray::number(quint64(hash), 16);
}
