/*
 * Builds a SearchCorpus in a fixed order: the saved readings, then every pair text, then the card,
 * daily and short texts. Each file passes through add(), which either reuses the document of the
 * previous corpus or reads the file and makes its plain and folded text. m_byPath maps each path
 * to its index in m_files, and both document() and the reuse check find a file through it.
 */
#include "core/searchcorpus.h"

#include "core/cardcatalogue.h"
#include "core/contentlog.h"
#include "core/contentstore.h"
#include "core/rtfplaintext.h"
#include "core/tableaulayoutfile.h"
#include "core/textfold.h"

#include <QFileInfo>

std::shared_ptr<const SearchCorpus> SearchCorpus::load(const ContentStore& content, const SearchCorpus* previous)
{
    auto corpus = std::make_shared<SearchCorpus>();
    corpus->m_readings = ReadingList::scan(content);
    for (ReadingList::Entry& reading : corpus->m_readings) {
        SearchPlace place{SearchPlace::Kind::Reading};
        place.theme = reading.theme;
        place.moment = reading.saved;
        corpus->add(reading.path, place, previous);
        // add() always appends for a reading, even a missing one, so back() is this reading's
        // file.
        reading.readable = corpus->m_files.back().document != nullptr;
        reading.layout = corpus->m_files.back().layout;
    }
    // Every ordered pair of two different cards, both 3–7 and 7–3: 36 × 35 = 1260 paths.
    for (int n = 1; n <= 36; ++n)
        for (int m = 1; m <= 36; ++m)
            if (m != n)
                corpus->add(content.contentPath(ContentStore::combinationTextPath(n, m)),
                            {SearchPlace::Kind::Pair, n, m}, previous);
    const struct {
        SearchPlace::Kind kind;
        QString (*path)(int);
    } cardTexts[] = {{SearchPlace::Kind::Card, ContentStore::cardTextPath},
                     {SearchPlace::Kind::Daily, ContentStore::dailyTextPath},
                     {SearchPlace::Kind::Short, ContentStore::shortTextPath}};
    for (const auto& texts : cardTexts)
        for (int n = 1; n <= 36; ++n)
            corpus->add(content.contentPath(texts.path(n)), {texts.kind, n}, previous);
    return corpus;
}

void SearchCorpus::add(const QString& path, SearchPlace place, const SearchCorpus* previous)
{
    const QFileInfo info(path);
    const bool reading = place.kind == SearchPlace::Kind::Reading;
    // A missing card or pair text is simply left out, but a reading is still recorded.
    if (!info.exists() && !reading)
        return;
    File file{path, info.size(), info.lastModified(), nullptr, {}};
    // Only a previous entry that holds a document is reused, so a file that failed to read is
    // tried again on every load.
    if (previous && previous->document(path)) {
        const File& known = previous->m_files[previous->m_byPath.value(path)];
        if (known.size == file.size && known.modified == file.modified) {
            // The document is shared with the previous corpus through the shared pointer, not
            // copied.
            file.document = known.document;
            file.layout = known.layout;
            m_byPath.insert(path, m_files.size());
            m_files.push_back(std::move(file));
            return;
        }
    }
    ++m_filesRead;
    const ReadResult<QByteArray> source = ContentStore::readAllBytes(path);
    const QByteArray bytes = source.valueOr({});
    // The notebook writes every reading as RTF: anything else under that name is damaged.
    const bool whole = source && (!reading || bytes.startsWith("{\\rtf"));
    if (!whole)
        qCDebug(contentLog).noquote() << "Not searched:" << path << "-"
                                      << (source ? QStringLiteral("no RTF") : source.reason());
    // The layout is taken only from a whole reading. Any kind other than NineByFour is named
    // "8×4+4".
    if (whole && reading)
        if (const auto layout = TableauLayoutFile::read(bytes, path))
            file.layout = layout->kind == GridKind::NineByFour ? QStringLiteral("9×4") : QStringLiteral("8×4+4");
    if (whole) {
        place.path = path;
        auto document = std::make_shared<SearchDocument>();
        document->place = std::move(place);
        document->text = RtfPlainText::extract(bytes);
        document->folded = TextFold::fold(document->text);
        file.document = std::move(document);
    }
    // A failed file is still recorded, with its size and time but no document.
    m_byPath.insert(path, m_files.size());
    m_files.push_back(std::move(file));
}

const SearchDocument* SearchCorpus::document(const QString& path) const
{
    const auto found = m_byPath.constFind(path);
    return found == m_byPath.cend() ? nullptr : m_files[*found].document.get();
}
