#pragma once

#include "core/contentstore.h"
#include "core/searchcorpus.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>

// The texts of the search as the program holds them: a SearchCorpus read on another thread, so
// that the window stays free while thousands of readings are read, and read again (only what
// changed) whenever a window asks for it to be brought up to date.
class SearchIndex : public QObject {
    Q_OBJECT
public:
    explicit SearchIndex(ContentStore content, QObject* parent = nullptr);
    // Waits for a reading that is under way.
    ~SearchIndex() override;

    // Brings the corpus up to date on another thread; updated() follows. While one update runs,
    // a further request starts one more after it.
    void refresh();
    // The corpus as last read; empty before the first update has finished.
    std::shared_ptr<const SearchCorpus> corpus() const { return m_corpus; }
    bool isBusy() const { return m_watcher.isRunning(); }
    // Whether an update has finished since the index was made.
    bool isLoaded() const { return m_loaded; }

signals:
    void updated();

private:
    void finished();

    ContentStore m_content;
    std::shared_ptr<const SearchCorpus> m_corpus;
    QFutureWatcher<std::shared_ptr<const SearchCorpus>> m_watcher;
    bool m_again = false;
    bool m_loaded = false;
};
