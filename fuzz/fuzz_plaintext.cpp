// The quick reader of stored texts that the search and the reading list use, on any bytes: it
// must neither crash nor hang, and the words it gives must fold and match without fault.

#include "core/rtfplaintext.h"
#include "core/textfold.h"
#include "core/textsearch.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!bytes.startsWith("{\\rtf"))
        bytes.prepend("{\\rtf1 ");
    const QString text = RtfPlainText::extract(bytes);
    const TextFold::Mapped folded = TextFold::foldMapped(text);
    if (folded.text.size() != qsizetype(folded.origin.size()))
        std::abort();
    const std::vector<TextRange> found = TextSearch::occurrences(text, {QStringLiteral("e"), QStringLiteral("ss")});
    for (const TextRange& r : found)
        if (r.start < 0 || r.length <= 0 || r.start + r.length > text.size())
            std::abort();
    if (!found.empty())
        TextSearch::context(text, found, found.front().start);
    return 0;
}
