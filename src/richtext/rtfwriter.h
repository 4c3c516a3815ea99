#pragma once

#include <QByteArray>
#include <QMetaObject>

#include <memory>
#include <optional>

class QTextDocument;

namespace Rtf {

// The whole document as one RTF document (ANSI, code page 1252, with font and colour tables).
QByteArray write(const QTextDocument* document);

class Writer;

// Writes a document as write() does, a stretch of paragraphs at a time, so that a long one is
// written between the window's other work. A change to the document meanwhile, or its end, spoils
// what was written.
class PieceWriter {
public:
    explicit PieceWriter(const QTextDocument& document);
    ~PieceWriter();
    PieceWriter(const PieceWriter&) = delete;
    PieceWriter& operator=(const PieceWriter&) = delete;

    // Writes on for about that long, to the end when negative: true once the whole document is
    // written, or spoiled.
    bool writeOn(qint64 nanoseconds);
    // The RTF once written; none when it was spoiled.
    std::optional<QByteArray> take();

private:
    std::unique_ptr<Writer> m_writer; // none once spoiled
    QMetaObject::Connection m_changed;
    QMetaObject::Connection m_gone;
};

} // namespace Rtf
