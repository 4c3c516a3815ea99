#include "core/diaryfiles.h"

#include "core/contentstore.h"
#include "core/dialogs.h"
#include "core/product.h"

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
    const std::optional<QString> text = ContentStore::readAllText(content.contentPath(passwordPath));
    if (!text)
        return std::nullopt;
    return lastLine(*text);
}

bool matches(const std::optional<QString>& stored, const QString& typed)
{
    return stored && *stored == typed;
}

void saveDiary(const ContentStore& content, Dialogs& dialogs, const QString& text)
{
    if (ContentStore::writeAllText(content.writablePath(diaryPath), text).ok)
        dialogs.inform(Product::footer() + QStringLiteral("\r\n"),
                       QStringLiteral("Ihr Tagebuch wurde gespeichert"), Dialogs::Icon::Information);
    else
        dialogs.inform(Product::appTitle, QStringLiteral("Fehler"), Dialogs::Icon::None);
}

} // namespace DiaryFiles
