/*
 * sourcePaths() fixes the order of the 36 texts, and read() loads them in that order. assemble()
 * places the heading after the first text and a separator between each two of the rest, so slots
 * match sourcePaths() by position.
 */
#include "core/combinationpage.h"

#include "core/cardcatalogue.h"
#include "core/contentlog.h"
#include "core/contentstore.h"

namespace CombinationPage {

namespace {

const QString heading = QStringLiteral("\r\n_____________\r\n\r\nKombinationen\r\n_____________\r\n\r\n");
const QString separator = QStringLiteral("\r\n\r\n");

} // namespace

QStringList sourcePaths(int n)
{
    QStringList paths{ContentStore::shortTextPath(n)};
    for (const int m : CardCatalogue::partners(n))
        paths.append(ContentStore::combinationTextPath(n, m));
    return paths;
}

QString assemble(const QStringList& texts)
{
    // Counts 36 separators where 34 are used, so the reserve is never short and appending never
    // reallocates.
    qsizetype size = heading.size() + separator.size() * CardCatalogue::cardCount;
    for (const QString& text : texts)
        size += text.size();
    QString page;
    page.reserve(size);
    // value() yields an empty string past the list's end, so a short list still keeps every
    // heading and separator; entries beyond 36 are ignored.
    page += texts.value(0);
    page += heading;
    for (int i = 1; i < CardCatalogue::cardCount; ++i) {
        if (i > 1)
            page += separator;
        page += texts.value(i);
    }
    return page;
}

QString read(const ContentStore& content, int n)
{
    QStringList texts;
    for (const QString& path : sourcePaths(n)) {
        const QString file = content.contentPath(path);
        const ReadResult<QString> text = ContentStore::readAllText(file);
        // A failed read is only logged at debug level; valueOr leaves its slot empty.
        if (!text)
            qCDebug(contentLog).noquote() << "Text left out of the page:" << file << "-" << text.reason();
        texts.append(text.valueOr({}));
    }
    return assemble(texts);
}

} // namespace CombinationPage
