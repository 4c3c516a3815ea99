/*
 * Debounces the unsaved text's draft. schedule() drops any bytes under way and restarts the
 * single-shot pause. When the pause ends, pauseEnded() asks m_begin for a maker and runs it in
 * slices of about 8 ms, re-arming a zero-interval timer between slices until the maker is done.
 * Finished bytes go to the draft's one-thread pool to be written. writeNow() runs the maker to the
 * end in one call. remove() queues the file's deletion on the same pool, and read() waits for that
 * pool first.
 */
#include "core/draft.h"

#include "core/contentlog.h"

#include <QFile>
#include <QTimerEvent>

namespace {

// How long a piece of the bytes may hold the window up.
constexpr qint64 sliceNanoseconds = 8'000'000;

// The bytes of a text taken at once.
class WholeBytes : public DraftMaker {
public:
    // Needs only one call to makeOn: it ignores the time allowed, fetches every byte at once and
    // is then done.
    explicit WholeBytes(std::function<QByteArray()> contents) : m_contents(std::move(contents)) {}
    bool makeOn(qint64) override
    {
        m_bytes = m_contents();
        return true;
    }
    // Never reports spoiled bytes, because makeOn has always filled m_bytes before it returns
    // true.
    std::optional<QByteArray> take() override { return std::move(m_bytes); }

private:
    std::function<QByteArray()> m_contents;
    std::optional<QByteArray> m_bytes;
};

} // namespace

Draft::Draft(const ContentStore& content, const QString& relativePath, std::function<QByteArray()> contents,
             QObject* parent)
    : Draft(
          content, relativePath,
          [contents = std::move(contents)]() -> std::unique_ptr<DraftMaker> {
              // Each call to begin makes a fresh maker holding its own copy of contents, so the
              // bytes are fetched when that maker is made on, not here.
              return std::make_unique<WholeBytes>(contents);
          },
          parent)
{
}

Draft::Draft(const ContentStore& content, const QString& relativePath,
             std::function<std::unique_ptr<DraftMaker>()> begin, QObject* parent)
    : QObject(parent), m_content(content), m_relativePath(relativePath), m_begin(std::move(begin))
{
    m_files.setMaxThreadCount(1);
    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseMilliseconds);
    connect(&m_pause, &QTimer::timeout, this, &Draft::pauseEnded);
}

void Draft::schedule()
{
    // Drops a maker that is part way through, so the draft written later is made from the text as
    // it stands when the new pause ends.
    stopMaking();
    m_pause.start();
}

void Draft::pauseEnded()
{
    m_pause.stop();
    // A maker already under way is continued rather than begun anew.
    if (!m_making)
        m_making = m_begin();
    makeOn(sliceNanoseconds);
}

void Draft::writeNow()
{
    m_pause.stop();
    if (!m_making)
        m_making = m_begin();
    // A negative budget makes the maker finish in this one call.
    makeOn(-1);
}

void Draft::timerEvent(QTimerEvent* event)
{
    // m_slices is a QBasicTimer, which delivers only through timerEvent; any other timer goes on
    // to the base class.
    if (event->timerId() == m_slices.timerId())
        makeOn(sliceNanoseconds);
    else
        QObject::timerEvent(event);
}

void Draft::makeOn(qint64 nanoseconds)
{
    if (!m_making->makeOn(nanoseconds)) {
        // A zero interval fires again once the event loop has handled what is waiting, so the
        // window's other work runs between slices.
        m_slices.start(0, this);
        return;
    }
    m_slices.stop();
    // m_making is cleared before take(), so isScheduled() is false from here on whichever way the
    // bytes turn out.
    const std::optional<QByteArray> bytes = std::exchange(m_making, nullptr)->take();
    if (!bytes) {
        // The text changed meanwhile: its draft once the typing pauses again.
        m_pause.start();
        return;
    }
    // Set when the write is queued, not when it ends; a later remove() queues its deletion behind
    // this write on the same thread.
    m_written = true;
    // The path and bytes are copied into the task because it runs on the pool's thread after this
    // call has returned.
    m_files.start([target = m_content.writablePath(m_relativePath), bytes = *bytes] {
        const ContentStore::WriteResult written = ContentStore::writeAllBytes(target, bytes);
        if (!written.ok)
            qCDebug(contentLog).noquote() << "Draft not written:" << target << "-" << written.error;
    });
}

void Draft::stopMaking()
{
    m_slices.stop();
    m_making.reset();
}

void Draft::remove()
{
    m_pause.stop();
    stopMaking();
    // The file is deleted only when this object wrote it or adopted it.
    if (m_written)
        removeFile();
    m_written = false;
}

void Draft::removeLeftover() { removeFile(); }

void Draft::removeFile()
{
    m_files.start([file = path()] { QFile::remove(file); });
}

ReadResult<QByteArray> Draft::read() const
{
    // Blocks until every queued write and removal has finished, so the read sees the last of them.
    m_files.waitForDone();
    return ContentStore::readAllBytes(path());
}
