#pragma once

#include <QByteArray>

class QTextDocument;

namespace Rtf {

// The whole document as one RTF document (ANSI, code page 1252, with font and colour tables).
QByteArray write(const QTextDocument* document);

} // namespace Rtf
