#pragma once

#include <functional>
#include <memory>

class QObject;
class QTextDocument;

// Builds what a pane shows of a long file on another thread, into a document of its own, while the
// program goes on painting and its timers run; for texts whose reading and styling alone would
// hold the window up.
namespace AsideBuild {

// A document with the settings of like (its base font, text options, margins), filled by fill on
// another thread: fill and what it holds are its own there, and it does nothing but fill the
// document (no layout). Returns once it is built, the event loop running meanwhile without the
// user's input, which waits until then. keep and the objects it lies in are not deleted
// meanwhile: a deleteLater of theirs takes effect afterwards. like, the document the built one is
// to replace, is laid out no further meanwhile. The document belongs to the calling
// thread, has no parent and no layout yet, and nothing of its building can be undone.
std::unique_ptr<QTextDocument> build(const QTextDocument& like, std::function<void(QTextDocument&)> fill,
                                     QObject& keep);

// The same for a short text, on this thread: an empty document with the settings of like, to be
// filled by the caller, nothing of which can be undone.
std::unique_ptr<QTextDocument> blank(const QTextDocument& like);

} // namespace AsideBuild
