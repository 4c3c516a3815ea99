/*
 * Turns RTF bytes into their visible text in one pass. run() walks the bytes and keeps a stack of
 * Group states: each '{' copies its parent's state and each '}' drops it. Backslash escapes go to
 * escape(), which hands symbols to symbol() and control words to controlWord(). Text bytes gather
 * in m_bytes and are decoded as Windows-1252 only in flush(). flush() runs before each character
 * given as a code point, before each paragraph break from a control word and at the end, so both
 * kinds of text keep their order.
 */
#include "core/rtfplaintext.h"

#include "core/cp1252.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace RtfPlainText {

namespace {

// Destinations whose words are no text of the document.
bool isSkippedDestination(std::string_view word)
{
    // Words are compared exactly, case included. A match sets the current group's skip flag, so
    // everything up to that group's closing brace is dropped.
    static constexpr std::string_view skipped[] = {
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "header", "headerl", "headerr",
        "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "fldinst", "xe",
        "tc", "txe", "rxe", "bkmkstart", "bkmkend", "themedata", "colorschememapping", "revtbl", "rsidtbl",
        "generator", "nonshppict", "shp", "shpinst", "filetbl", "ftnsep", "ftnsepc", "ftncn", "aftnsep",
        "aftnsepc", "aftncn", "template", "userprops", "datastore", "latentstyles", "listtable",
        "listoverridetable", "listname", "levelnumbers", "leveltext", "listtext", "pntext", "pn",
        "xmlnstbl", "mmathPr", "pgdsctbl", "wgrffmtfilter", "passwordhash",
    };
    for (const std::string_view s : skipped)
        if (s == word)
            return true;
    return false;
}

// Returns 0 for any word not in the table, which the if-chain in controlWord reads as no match.
// Tabs and table cells both become a tab.
char16_t namedCharacter(std::string_view word)
{
    static constexpr std::pair<std::string_view, char16_t> named[] = {
        {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018}, {"rquote", 0x2019},
        {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002},
        {"qmspace", 0x2005}, {"tab", u'\t'}, {"cell", u'\t'}, {"nestcell", u'\t'},
    };
    for (const auto& [name, c] : named)
        if (name == word)
            return c;
    return 0;
}

// Bounds the group stack, so deeply nested braces cannot make it grow without limit.
constexpr std::size_t maxDepth = 4096;

struct Group {
    bool skip = false;
    bool hidden = false;
    int fallbackChars = 1;
};

class Extractor {
public:
    explicit Extractor(const QByteArray& data) : m_data(data) {}

    QString run()
    {
        // The outermost group is never popped, so a stray '}' at the top level leaves it in place.
        m_groups.push_back({});
        qsizetype i = 0;
        const qsizetype n = m_data.size();
        while (i < n) {
            const char c = m_data[i];
            if (c == '{') {
                if (m_groups.size() < maxDepth)
                    m_groups.push_back(m_groups.back());
                else
                    ++m_deeper;
                ++i;
            } else if (c == '}') {
                // A brace that closes a group beyond maxDepth only lowers the count, so the kept
                // stack stays matched to the braces that did push.
                if (m_deeper > 0)
                    --m_deeper;
                else if (m_groups.size() > 1)
                    m_groups.pop_back();
                ++i;
            } else if (c == '\\') {
                i = escape(i + 1);
            } else if (c == '\r' || c == '\n') {
                ++i;
            } else {
                if (m_skipFallback > 0)
                    --m_skipFallback;
                else
                    byte(c);
                ++i;
            }
        }
        // Without this, bytes buffered after the last code point or break would be lost.
        flush();
        return m_text;
    }

private:
    Group& group() { return m_groups.back(); }
    bool shows() const { return !m_groups.back().skip && !m_groups.back().hidden; }

    void byte(char c)
    {
        if (shows())
            m_bytes.append(c);
    }
    void character(char16_t c)
    {
        if (!shows())
            return;
        // The buffered bytes are decoded first, so the code point lands after them and not before.
        flush();
        m_text.append(QChar(c));
    }
    void flush()
    {
        if (!m_bytes.isEmpty())
            m_text.append(Cp1252::decode(m_bytes));
        m_bytes.clear();
    }

    // Reads the escape after a backslash at i; returns the position after it.
    qsizetype escape(qsizetype i)
    {
        const qsizetype n = m_data.size();
        if (i >= n)
            return i;
        const char c = m_data[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter)
            return symbol(i);
        const qsizetype start = i;
        // A control word is read to at most 32 letters. Any letters after that are not part of it
        // and are then read as plain text.
        while (i < n && i - start < 32 &&
               ((m_data[i] >= 'a' && m_data[i] <= 'z') || (m_data[i] >= 'A' && m_data[i] <= 'Z')))
            ++i;
        const std::string_view word(m_data.constData() + start, std::size_t(i - start));
        bool negative = false;
        bool hasParam = false;
        long long param = 0;
        if (i < n && m_data[i] == '-') {
            negative = true;
            ++i;
        }
        while (i < n && m_data[i] >= '0' && m_data[i] <= '9') {
            // Once param reaches 100,000,000, further digits are consumed but not added. param
            // thus stays below 10^9 and fits the int that controlWord receives.
            if (param < 100'000'000)
                param = param * 10 + (m_data[i] - '0');
            hasParam = true;
            ++i;
        }
        if (negative)
            param = -param;
        // A single space after a control word only ends it and is not text.
        if (i < n && m_data[i] == ' ')
            ++i;
        // \binN is followed by N raw bytes. They are jumped over unread and never reach
        // controlWord, and the jump stops at the end of the data.
        if (word == "bin" && hasParam && param > 0)
            return std::min<qsizetype>(n, i + qsizetype(param));
        controlWord(word, hasParam, int(param));
        return i;
    }

    qsizetype symbol(qsizetype i)
    {
        const char c = m_data[i];
        switch (c) {
        case '\'': {
            const auto hex = [](char h) {
                return h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10
                                                     : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
            };
            const int hi = i + 1 < m_data.size() ? hex(m_data[i + 1]) : -1;
            const int lo = i + 2 < m_data.size() ? hex(m_data[i + 2]) : -1;
            // If only the first hex digit is valid, that digit is consumed as well. For example,
            // \'4 followed by 'x' returns i+2, and the 'x' is then read as text.
            if (hi < 0 || lo < 0) // a cut escape shows nothing of itself
                return i + 1 + (hi >= 0 ? 1 : 0);
            // A hex escape also counts as one fallback character. Otherwise its byte goes to the
            // buffer, e.g. \'e4 gives 14*16+4 = 228.
            if (m_skipFallback > 0)
                --m_skipFallback;
            else
                byte(char(hi * 16 + lo));
            return i + 3;
        }
        // \* marks a destination whose rest of the current group is dropped.
        case '*':
            group().skip = true;
            return i + 1;
        case '~':
            character(0x00A0);
            return i + 1;
        case '_':
            character(u'-');
            return i + 1;
        case '\r':
        case '\n':
            paragraph();
            return i + 1;
        // Escaped braces and backslashes are text and are buffered like any other byte.
        case '\\':
        case '{':
        case '}':
            byte(c);
            return i + 1;
        default: // \- and the other symbols show nothing
            return i + 1;
        }
    }

    void paragraph()
    {
        // A backslash before a line break ends a paragraph. Nothing is written in a skipped group,
        // and character() also drops it in hidden text.
        if (!group().skip)
            character(u'\r'), character(u'\n');
    }

    void controlWord(std::string_view word, bool hasParam, int param)
    {
        m_skipFallback = 0;
        if (word == "par" || word == "line" || word == "row" || word == "sect" || word == "page") {
            // Only skipped groups suppress these breaks; they are appended directly, without the
            // hidden check that shows() makes.
            if (!group().skip) {
                flush();
                m_text.append(QStringLiteral("\r\n"));
            }
        } else if (word == "u" && hasParam) {
            if (param >= -32768 && param <= 65535)
                character(char16_t(param < 0 ? param + 65536 : param));
            m_skipFallback = group().fallbackChars;
        } else if (word == "uc") {
            // A missing parameter means 1, and the count is held between 0 and 16.
            group().fallbackChars = hasParam ? std::clamp(param, 0, 16) : 1;
        } else if (word == "v") {
            // \v and \v1 hide text and \v0 shows it again; \plain below also clears the hiding.
            group().hidden = !hasParam || param != 0;
        } else if (word == "plain") {
            group().hidden = false;
        } else if (const char16_t c = namedCharacter(word)) {
            character(c);
        } else if (isSkippedDestination(word)) {
            group().skip = true;
        }
    }

    const QByteArray& m_data;
    std::vector<Group> m_groups;
    QByteArray m_bytes;
    QString m_text;
    int m_skipFallback = 0;
    // Groups nested deeper than maxDepth share the innermost kept state; only their braces count.
    qsizetype m_deeper = 0;
};

} // namespace

// Anything that does not open with the RTF header is decoded whole as Windows-1252 text.
QString extract(const QByteArray& data)
{
    if (!data.startsWith("{\\rtf"))
        return Cp1252::decode(data);
    return Extractor(data).run();
}

} // namespace RtfPlainText
