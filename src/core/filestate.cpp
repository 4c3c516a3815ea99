#include "core/filestate.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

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
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (file.open(QIODevice::ReadOnly) && hash.addData(&file))
        state.hash = hash.result();
    return state;
}
