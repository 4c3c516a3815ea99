#pragma once

#include "richtext/panefill.h"

#include <QByteArray>

#include <memory>

class QObject;
class QTextDocument;

// Builds what a pane shows of a long file on another thread, into a document of its own, while the
// program goes on painting and its timers run; for texts whose reading and styling alone would
// hold the window up.
namespace AsideBuild {

// The document PaneFill::fill makes of the bytes in a document with the settings of like (its
// base font, text options, margins), built on another thread. Returns once it is built, the event
// loop running meanwhile without the user's input, which waits until then. keep and the objects
// it lies in are not deleted meanwhile: a deleteLater of theirs takes effect afterwards. The
// document belongs to the calling thread, has no parent and no layout yet, and nothing of its
// building can be undone.
std::unique_ptr<QTextDocument> build(const QTextDocument& like, const QByteArray& data, const PaneFill::Style& style,
                                     QObject& keep);

} // namespace AsideBuild
