/*
 * Converts between bytes and text at one byte per character, using the table for 0x80 to 0x9F and
 * the same value elsewhere. Encoding searches that table for characters outside Latin-1.
 * decodeLines turns every line end into one LF during the same decode.
 */
#include "core/cp1252.h"

#include <algorithm>
#include <array>

namespace {

// 0x80 to 0x9F; the undefined bytes keep their own value.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QChar charFor(char ch)
{
    const auto b = static_cast<unsigned char>(ch);
    // A byte outside 0x80 to 0x9F maps to the same code point, e.g. 0xE9 gives U+00E9.
    return QChar(b >= 0x80 && b <= 0x9F ? high[b - 0x80] : char16_t(b));
}

} // namespace

namespace Cp1252 {

QString decode(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char ch : bytes)
        *out++ = charFor(ch);
    return text;
}

QString decodeLines(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    const char* end = bytes.end();
    for (const char* in = bytes.begin(); in != end; ++in) {
        // A CR becomes LF and swallows an LF right after it; a lone LF passes through as itself,
        // so "a\r\nb\rc" gives "a\nb\nc".
        if (*in == '\r') {
            *out++ = u'\n';
            if (in + 1 != end && in[1] == '\n')
                ++in;
        } else {
            *out++ = charFor(*in);
        }
    }
    // Each CR LF pair wrote one character for two bytes, so the string is cut to what was written.
    text.truncate(out - text.constData());
    return text;
}

int byteFor(char16_t c)
{
    // ASCII and 0xA0 to 0xFF map to themselves; anything else needs a linear search of the 32
    // entries.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < high.size(); ++i)
        if (high[i] == c)
            return int(0x80 + i);
    return -1;
}

QByteArray encode(QStringView text, QByteArrayView ending)
{
    // One byte per character plus the ending fills the buffer exactly, so nothing is reallocated.
    QByteArray bytes(text.size() + ending.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar ch : text) {
        const int b = byteFor(ch.unicode());
        *out++ = b < 0 ? '?' : char(b);
    }
    std::copy(ending.begin(), ending.end(), out);
    return bytes;
}

} // namespace Cp1252
