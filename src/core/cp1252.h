#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of every text file the program reads or writes byte-wise.
// The five bytes that code page leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) map to the control
// characters of the same value, so that every byte survives a decode and an encode unchanged.
namespace Cp1252 {

QString decode(const QByteArray& bytes);
// Decoded with every line end (CR LF, a lone CR, a lone LF) one LF, in one pass: a long text is
// not copied once more to make its line breaks one kind.
QString decodeLines(QByteArrayView bytes);
// Characters the code page cannot hold become '?'. The ending follows in the same bytes, so that
// a long text is not copied once more to add it.
QByteArray encode(QStringView text, QByteArrayView ending = {});
// The byte for one character, or -1 when the code page has none.
int byteFor(char16_t c);

} // namespace Cp1252
