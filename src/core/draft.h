#pragma once

#include "core/contentstore.h"
#include "core/readresult.h"

#include <QBasicTimer>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

// What makes a draft's bytes on the window's thread: a long text a piece at a time, between the
// window's other work.
class DraftMaker {
public:
    virtual ~DraftMaker() = default;
    // Makes on for about that long, to the end when negative; true once done, or spoiled by a
    // change to the text meanwhile.
    virtual bool makeOn(qint64 nanoseconds) = 0;
    // The bytes; none when they were spoiled.
    virtual std::optional<QByteArray> take() = 0;
};

// The draft of text the user has not saved yet, kept in the user's data folder (folder "entwuerfe"
// of the writable root) so that a program that was killed or crashed loses nothing: written a few
// seconds after the typing pauses, replaced as a whole in one step, removed when the text is saved
// or let go. The next start offers what it finds. The draft's bytes are taken from the text on the
// window's thread, a long text's a piece at a time while the window goes on with its other work
// (typing meanwhile starts the pause anew); writing and removing the file, which waits for the disk,
// happen one after the other on a thread of the draft's own, so typing on does not wait for them.
class Draft : public QObject {
    Q_OBJECT
public:
    // How long the typing pauses before the draft is written.
    static constexpr int pauseMilliseconds = 3000;

    // relativePath under the writable root; contents gives the draft's bytes when it is written.
    Draft(const ContentStore& content, const QString& relativePath, std::function<QByteArray()> contents,
          QObject* parent = nullptr);
    // The same, the bytes made a piece at a time by what begin gives.
    Draft(const ContentStore& content, const QString& relativePath,
          std::function<std::unique_ptr<DraftMaker>()> begin, QObject* parent = nullptr);

    // The text changed and is unsaved: the draft is written once the pause has passed.
    void schedule();
    // Whether a draft is still to be written: the pause goes on, or its bytes are being made.
    bool isScheduled() const { return m_pause.isActive() || m_making; }
    // What the pause ends in: the bytes are made a piece at a time, then written.
    void pauseEnded();
    // The bytes made at once and written. A draft that cannot be written is skipped; the text is
    // still there.
    void writeNow();
    // The text was saved or let go: the draft written for it goes. A draft a former run left stays
    // until it is offered.
    void remove();
    // The draft a former run left, once the user declined it.
    void removeLeftover();
    // The draft a former run left, restored: it is this text's draft from now on.
    void adopt() { m_written = true; }

    // What the draft file holds, or why it cannot be read, once what was begun on it is done.
    ReadResult<QByteArray> read() const;
    // A draft a former run left, not one kept for the text here.
    bool isLeftover() const { return !m_written && read().ok(); }
    QString path() const { return m_content.userPath(m_relativePath); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void makeOn(qint64 nanoseconds);
    void stopMaking();
    void removeFile();

    ContentStore m_content;
    QString m_relativePath;
    std::function<std::unique_ptr<DraftMaker>()> m_begin;
    std::unique_ptr<DraftMaker> m_making; // the bytes under way
    QBasicTimer m_slices;
    QTimer m_pause;
    bool m_written = false; // the draft file is this text's
    mutable QThreadPool m_files; // one thread, so writes and removals keep their order; waited for when the draft goes
};
