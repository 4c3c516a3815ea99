#include "core/diaryfiles.h"

#include "core/contentlog.h"
#include "core/contentstore.h"
#include "core/dialogs.h"
#include "core/product.h"

#include <QtConcurrent/QtConcurrentRun>

namespace DiaryFiles {

namespace {

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

QString lastLine(const QString& text)
{
    qsizetype end = text.size();
    // One line end closes the last line; a second one before it means that line is empty.
    if (text.endsWith(QStringLiteral("\r\n")))
        end -= 2;
    else if (end > 0 && isLineEnd(text.back()))
        end -= 1;
    qsizetype start = end;
    while (start > 0 && !isLineEnd(text[start - 1]))
        --start;
    return text.sliced(start, end - start);
}

std::optional<QString> storedPassword(const ContentStore& content)
{
    const QString path = content.contentPath(passwordPath);
    const ReadResult<QString> text = ContentStore::readAllText(path);
    if (!text) {
        qCDebug(contentLog).noquote() << "No password:" << path << "-" << text.reason();
        return std::nullopt;
    }
    return lastLine(*text);
}

bool matches(const std::optional<QString>& stored, const QString& typed)
{
    return stored && *stored == typed;
}

QString paneText(QString stored)
{
    // Cut in place: a long diary is not copied for it.
    if (stored.endsWith(QStringLiteral("\r\n")))
        stored.chop(2);
    else if (!stored.isEmpty() && isLineEnd(stored.back()))
        stored.chop(1);
    return stored;
}

FileState diaryState(const ContentStore& content)
{
    return FileState::of(content.contentPath(diaryPath));
}

std::function<bool()> changeCheck(const ContentStore& content, const FileState& loaded)
{
    QFuture<bool> changed =
        QtConcurrent::run([path = content.contentPath(diaryPath), loaded] { return FileState::of(path) != loaded; });
    return [changed]() mutable { return changed.result(); };
}

std::optional<FileState> saveDiary(const ContentStore& content, Dialogs& dialogs, QByteArrayView bytes,
                                   const std::function<bool()>& changedSinceLoaded)
{
    if (changedSinceLoaded && changedSinceLoaded() &&
        !dialogs.ask(QStringLiteral("Abfrage"),
                     QStringLiteral("Ihr Tagebuch wurde seit dem Öffnen von einem anderen Programm geändert.\r\n"
                                    "Trotzdem überschreiben?")))
        return std::nullopt;
    // The hash of what is written is taken on another thread while the disk takes the bytes, and
    // waited for before the bytes can go.
    QFuture<QByteArray> hash = QtConcurrent::run(&FileState::hashOf, bytes);
    const ContentStore::WriteResult written = ContentStore::writeAllBytes(content.writablePath(diaryPath), bytes);
    const QByteArray writtenHash = hash.result();
    if (!written.ok) {
        dialogs.inform(Product::appTitle, QStringLiteral("Fehler\r\n") + written.error, Dialogs::Icon::None);
        return std::nullopt;
    }
    // The state of what was written, from the bytes at hand rather than read back.
    const FileState state = FileState::of(content.contentPath(diaryPath), bytes.size(), writtenHash);
    dialogs.inform(Product::footer() + QStringLiteral("\r\n"), QStringLiteral("Ihr Tagebuch wurde gespeichert"),
                   Dialogs::Icon::Information);
    return state;
}

} // namespace DiaryFiles
