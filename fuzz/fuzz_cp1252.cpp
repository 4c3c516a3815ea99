// The text files' code page: every byte sequence decodes and encodes back to the same bytes, and
// every text the code page can hold survives an encode and a decode.

#include "core/cp1252.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = Cp1252::decode(bytes);
    if (text.size() != bytes.size() || Cp1252::encode(text) != bytes)
        std::abort();

    // The same bytes read as UTF-16: what the code page lacks becomes '?', one byte per character.
    const QString wide(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
    const QByteArray encoded = Cp1252::encode(wide);
    if (encoded.size() != wide.size())
        std::abort();
    const QString back = Cp1252::decode(encoded);
    for (qsizetype i = 0; i < wide.size(); ++i) {
        const bool held = Cp1252::byteFor(wide.at(i).unicode()) >= 0;
        if (back.at(i) != (held ? wide.at(i) : QChar(u'?')))
            std::abort();
    }
    return 0;
}
