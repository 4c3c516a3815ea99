#include "rtfreader.h"

#include <QTextDocument>

namespace Rtf {

bool looksLikeRtf(const QByteArray& data) { return data.startsWith("{\\rtf"); }

bool read(const QByteArray& data, QTextDocument* document)
{
    if (!looksLikeRtf(data))
        return false;
    document->setPlainText(QString::fromLatin1(data));
    return true;
}

} // namespace Rtf
