#pragma once

#include <QByteArray>

class QTextDocument;

namespace Rtf {

// True when the bytes begin as an RTF document ("{\rtf").
bool looksLikeRtf(const QByteArray& data);

// Replaces the document's content by the RTF document in data. Never fails on malformed input:
// whatever can be read is kept. Returns false only when data does not begin as RTF.
bool read(const QByteArray& data, QTextDocument* document);

} // namespace Rtf
