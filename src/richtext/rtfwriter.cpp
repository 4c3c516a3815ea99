#include "rtfwriter.h"

#include <QTextDocument>

namespace Rtf {

QByteArray write(const QTextDocument* document)
{
    return "{\\rtf1\\ansi\\ansicpg1252 " + document->toPlainText().toLatin1() + "}";
}

} // namespace Rtf
