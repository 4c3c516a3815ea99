/*
 * Splits the typed text in one pass, cutting at spaces outside quotes and at every quotation mark.
 * Each piece goes to take(), which folds and trims it and keeps it only once.
 */
#include "core/searchquery.h"

#include "core/textfold.h"

namespace SearchQuery {

namespace {

bool isQuote(QChar c)
{
    return c == u'"' || c == u'„' || c == u'“' || c == u'”';
}

} // namespace

QStringList terms(const QString& typed)
{
    QStringList found;
    const auto take = [&found](const QString& piece) {
        const QString term = TextFold::fold(piece).trimmed();
        if (!term.isEmpty() && !found.contains(term))
            found.append(term);
    };
    QString piece;
    bool quoted = false;
    for (const QChar c : typed) {
        // Any of the four quote characters opens or closes a phrase, so mixed marks pair up: „der
        // Reiter" gives one term.
        if (isQuote(c)) {
            take(piece);
            piece.clear();
            quoted = !quoted;
        } else if (!quoted && c.isSpace()) {
            take(piece);
            piece.clear();
        } else {
            piece.append(c);
        }
    }
    take(piece);
    return found;
}

} // namespace SearchQuery
