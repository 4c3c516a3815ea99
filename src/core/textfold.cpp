/*
 * Folds text into the form the search compares. fold writes straight into a preallocated buffer
 * and takes a fast path for printable ASCII. foldMapped also records, for each folded character,
 * the index of the character it came from. Both share isBlank and foldOne, so they fold every
 * character the same way.
 */
#include "core/textfold.h"

namespace TextFold {

namespace {

bool isBlank(char16_t c)
{
    // Besides the four ASCII blanks and the no-break space, any character above 0x7F that Qt
    // counts as a space folds to a blank; an ASCII form feed or vertical tab does not.
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0x00A0 || (c > 0x7F && QChar::isSpace(c));
}

// Calls put(character) once for each folded character of c.
template <class Put> void foldOne(char16_t c, Put&& put)
{
    if (c < 0x80) {
        put(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
        return;
    }
    // Lowering first lets Ä, Ö and Ü reach the same cases as ä, ö and ü.
    const char16_t lower = QChar::toLower(c);
    switch (lower) {
    case u'ä': put(u'a'); put(u'e'); return;
    case u'ö': put(u'o'); put(u'e'); return;
    case u'ü': put(u'u'); put(u'e'); return;
    case u'ß':
    case 0x1E9E: put(u's'); put(u's'); return;
    default: put(lower);
    }
}

template <class Put> void foldAll(QStringView text, Put&& put)
{
    bool blank = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (isBlank(c)) {
            // Only the first blank of a run is put, with its own index, so "a \r\nb" folds to "a
            // b" and that blank points at the space.
            if (!blank)
                put(u' ', int(i));
            blank = true;
            continue;
        }
        blank = false;
        foldOne(c, [&](char16_t f) { put(f, int(i)); });
    }
}

} // namespace

QString fold(QStringView text)
{
    // Written straight into a buffer of the largest size folding can give: a search folds
    // megabytes at a time.
    QString folded(text.size() * 2, Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(folded.data());
    char16_t* out = begin;
    bool blank = false;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c > u' ' && c < 0x7F) {
            *out++ = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
            blank = false;
        } else if (isBlank(c)) {
            if (!blank)
                *out++ = u' ';
            blank = true;
        } else {
            foldOne(c, [&out](char16_t f) { *out++ = f; });
            blank = false;
        }
    }
    folded.truncate(out - begin);
    return folded;
}

Mapped foldMapped(QStringView text)
{
    Mapped mapped;
    mapped.text.reserve(text.size() + text.size() / 16);
    mapped.origin.reserve(std::size_t(text.size() + text.size() / 16));
    foldAll(text, [&](char16_t c, int at) {
        mapped.text.append(QChar(c));
        mapped.origin.push_back(at);
    });
    return mapped;
}

} // namespace TextFold
