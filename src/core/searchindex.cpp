/*
 * Runs SearchCorpus::load through QtConcurrent. A QFutureWatcher brings the result back on its
 * finished signal. refresh() starts a load, or, while one runs, sets m_again so that finished()
 * starts one more.
 */
#include "core/searchindex.h"

#include <QtConcurrent/QtConcurrentRun>

SearchIndex::SearchIndex(ContentStore content, QObject* parent)
    : QObject(parent), m_content(std::move(content)), m_corpus(std::make_shared<SearchCorpus>())
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &SearchIndex::finished);
}

SearchIndex::~SearchIndex() { m_watcher.waitForFinished(); }

void SearchIndex::refresh()
{
    if (m_watcher.isRunning()) {
        m_again = true;
        return;
    }
    // The lambda captures copies of the content and of the corpus pointer, so the worker keeps the
    // previous corpus alive even if m_corpus is replaced meanwhile.
    m_watcher.setFuture(QtConcurrent::run(
        [content = m_content, previous = m_corpus] { return SearchCorpus::load(content, previous.get()); }));
}

void SearchIndex::finished()
{
    m_corpus = m_watcher.result();
    m_loaded = true;
    if (m_again) {
        m_again = false;
        refresh();
    }
    emit updated();
}
