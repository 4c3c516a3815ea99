#pragma once

#include "core/readinglist.h"
#include "core/searchplace.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class ContentStore;

// The texts in files that the search looks through: the saved readings (newest first), the pair
// texts, the card texts, the daily texts and the short texts, each read once and kept in memory
// while its file keeps its size and time of change. Nothing of it is written to disk.
class SearchCorpus {
public:
    struct File {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        // Null when the file could not be read, or a reading is no RTF document.
        std::shared_ptr<const SearchDocument> document;
        // The dealt tableau a reading keeps, as ReadingList::Entry names it.
        QString layout;
    };

    // Reads the content's texts; a file unchanged since previous (by size and time) is taken from
    // it unread. Missing content files are left out; a reading that cannot be read stays, without
    // a document, and is marked not readable in readings(). Safe to run on another thread.
    static std::shared_ptr<const SearchCorpus> load(const ContentStore& content, const SearchCorpus* previous);

    const std::vector<File>& files() const { return m_files; }
    // The saved readings as the list shows them, in the corpus's order.
    const std::vector<ReadingList::Entry>& readings() const { return m_readings; }
    // The document read from path; null when there is none.
    const SearchDocument* document(const QString& path) const;
    // How many files were read (not taken from the previous corpus) by load.
    int filesRead() const { return m_filesRead; }

private:
    void add(const QString& path, SearchPlace place, const SearchCorpus* previous);

    std::vector<File> m_files;
    std::vector<ReadingList::Entry> m_readings;
    QHash<QString, std::size_t> m_byPath;
    int m_filesRead = 0;
};
