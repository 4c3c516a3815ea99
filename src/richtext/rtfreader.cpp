#include "richtext/rtfreader.h"

#include "core/cp1252.h"
#include "richtext/rtflists.h"
#include "richtext/rtfprops.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr double twipsPerPixel = 15.0;
// Groups nested deeper than this share the innermost kept state; only their braces are counted.
constexpr std::size_t maxDepth = 4096;
// Font sizes in half-points: 1 to 500 points.
constexpr int minHalfPoints = 2;
constexpr int maxHalfPoints = 1000;
// Indents and spacing in twips: 22 inches either way.
constexpr int maxTwips = 31680;
constexpr int maxFallbackChars = 16;
constexpr int maxListNumber = 32767;
constexpr int maxLevelText = 64;

// Where the characters and words of a group go. A group that changes it is the destination's own
// group: what it gathered is taken over when it closes.
enum class Destination {
    Text, Skip, FontTable, ColorTable,
    ListMarker, // a list item's marker, written for readers without lists
    Numbering,  // the \pn numbering of a paragraph
    ListTable, List, ListLevel, LevelText, OverrideTable, Override, OverrideLevel,
};
constexpr std::size_t destinationCount = std::size_t(Destination::OverrideLevel) + 1;

using Rtf::Align;
using Rtf::CharProps;
using Rtf::Numbering;
using Rtf::ParaProps;
using Rtf::Vertical;

// The list a paragraph belongs to: an entry of the list override table and a level, or one of
// the two lists of old-style numbered and bulleted paragraphs.
using ListKey = std::pair<int, int>;
const ListKey numberedParagraphs{-1, 0};
const ListKey bulletedParagraphs{-2, 0};

struct State {
    CharProps ch;
    ParaProps para;
    Destination dest = Destination::Text;
    int fallbackChars = 1;
};

char16_t decodeByte(char c)
{
    static const QString table = [] {
        QByteArray all(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        return Cp1252::decode(all);
    }();
    return table.at(static_cast<unsigned char>(c)).unicode();
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One pass over the bytes, groups kept on an explicit stack.
class Reader {
public:
    Reader(const QByteArray& data, QTextDocument* document)
        : m_p(data.constData()), m_end(data.constData() + data.size()), m_cursor(document)
    {
    }

    void run();

private:
    State& top() { return m_stack.back(); }
    std::size_t depth() const { return m_stack.size() + m_overflow; }

    void openGroup();
    bool closeGroup();
    void controlWord();
    void controlSymbol(char c);
    void word(std::string_view name, bool hasParam, int param);

    // A control word as its handler takes it: the group's state, the word's parameter (0 when
    // none is given) and the value the word's entry in its table adds.
    struct Call {
        Reader& reader;
        State& state;
        bool given;
        int param;
        int arg;
        bool on() const { return !given || param != 0; }
        int number() const { return std::clamp(param, 0, maxListNumber); }
    };
    using Handler = void (*)(const Call&);
    // A word of one of the tables below and what it does there.
    struct Keyword {
        std::string_view name;
        Handler handle;
        int arg = 0;
        // A destination that stays readable behind \*, which otherwise skips the group.
        bool readWhenStarred = false;
    };
    // A word with the entry that acts on it in each destination, found with one look-up.
    struct Word {
        const Keyword* source = nullptr;
        bool readWhenStarred = false;
        std::array<const Keyword*, destinationCount> in{};
    };
    static const std::unordered_map<std::string_view, Word>& words();

    // The tables of words. A destination takes a word from its own table first, then from
    // anywhereWords and skippedWords (every destination but a skipped one), then, for the text and
    // a list item's marker, from textWords. sourceWords act on the bytes whatever the state.
    static const Keyword sourceWords[];
    static const Keyword anywhereWords[];
    static const Keyword skippedWords[];
    static const Keyword textWords[];
    static const Keyword fontTableWords[];
    static const Keyword colorTableWords[];
    static const Keyword numberingWords[];
    static const Keyword listTableWords[];
    static const Keyword listWords[];
    static const Keyword listLevelWords[];
    static const Keyword overrideTableWords[];
    static const Keyword overrideWords[];
    static const Keyword overrideLevelWords[];

    // Handlers several words share.
    // The group becomes the destination arg (at the top level the document stays text).
    static void enter(const Call& c);
    // A group of the text becomes the destination arg.
    static void enterFromText(const Call& c);
    static void endOfParagraph(const Call& c);
    static void tab(const Call& c);
    static void symbol(const Call& c);
    static void underline(const Call& c);
    void setRgb(int component, int value);
    void setLevelFormat(int format);
    // A character of the source's text, routed by the destination.
    void character(char16_t c);
    void put(char16_t c);
    // One UTF-16 unit of the paragraph's text.
    void append(QChar c, const CharProps& props);
    void placeMarker();
    void endParagraph();
    void flushText();
    void finish();

    void commitFont();
    QTextCharFormat charFormat(const CharProps& props);
    QTextBlockFormat blockFormat(const ParaProps& props) const;
    // A new block starts with the format of the one before, which mostly is already right.
    void setBlockFormat(const ParaProps& props);
    void applyBlockFormat(const QTextBlockFormat& format);
    // The format of the list the paragraph is an item of; none for other paragraphs.
    std::optional<QTextListFormat> itemFormat(const ParaProps& props) const;
    bool isNumbered(const ParaProps& props) const;

    const char* m_p;
    const char* m_end;
    std::vector<State> m_stack;
    std::size_t m_overflow = 0;
    bool m_groupStart = false;
    // The token before was \*: the group is skipped unless its word is one of readWhenStarred.
    bool m_starred = false;
    bool m_starredWord = false;
    Destination m_beforeStar = Destination::Text;
    int m_fallbackLeft = 0;

    std::map<int, QString> m_fonts;
    int m_defaultFont = 0;
    int m_fontEntry = 0;
    QString m_fontName;
    std::vector<QColor> m_colors;
    int m_rgb[3] = {0, 0, 0};
    bool m_rgbSet = false;
    Rtf::ListTable m_lists;
    // The lists made so far, as object indexes of the document.
    std::map<ListKey, int> m_listObjects;
    QString m_marker;
    CharProps m_markerProps;

    QTextCursor m_cursor;
    QString m_text;
    CharProps m_textProps;
    bool m_haveCachedFormat = false;
    CharProps m_cachedProps;
    QTextCharFormat m_cachedFormat;
    // A paragraph was ended; the next one is made only when something follows.
    bool m_blockPending = false;
    bool m_blockHasText = false;
    ParaProps m_lastTextPara;
    char16_t m_highSurrogate = 0;
};

void Reader::run()
{
    while (m_p < m_end) {
        const char c = *m_p++;
        if (c == '\r' || c == '\n')
            continue; // line breaks of the source are not text and do not end a group's start
        m_starredWord = std::exchange(m_starred, false);
        switch (c) {
        case '{':
            openGroup();
            continue;
        case '}':
            if (!closeGroup())
                return finish();
            break;
        case '\\':
            controlWord();
            break;
        default:
            if (m_stack.empty())
                break;
            if (const auto b = static_cast<unsigned char>(c); (b >= 0x20 && b != 0x7F) || c == '\t')
                character(decodeByte(c));
            break;
        }
        m_groupStart = false;
    }
    finish();
}

void Reader::openGroup()
{
    m_fallbackLeft = 0;
    m_groupStart = true;
    if (m_stack.empty())
        m_stack.push_back(State{});
    else if (m_stack.size() >= maxDepth)
        ++m_overflow;
    else
        m_stack.push_back(m_stack.back());
}

// False once the outermost group is closed: the document ends there.
bool Reader::closeGroup()
{
    m_fallbackLeft = 0;
    if (m_overflow > 0) {
        --m_overflow;
        return true;
    }
    if (m_stack.empty())
        return false;
    if (top().dest == Destination::FontTable)
        commitFont();
    if (m_stack.size() == 1)
        return false;
    State& outer = m_stack[m_stack.size() - 2];
    if (top().dest != outer.dest) {
        switch (top().dest) {
        case Destination::List:
            m_lists.endList();
            break;
        case Destination::Override:
            m_lists.endOverride();
            break;
        case Destination::Numbering:
            outer.para = top().para; // the group changed nothing but the numbering
            break;
        default:
            break;
        }
    }
    m_stack.pop_back();
    return true;
}

void Reader::controlWord()
{
    if (m_p >= m_end)
        return;
    if (!isLetter(*m_p)) {
        controlSymbol(*m_p++);
        return;
    }
    const char* start = m_p;
    while (m_p < m_end && isLetter(*m_p))
        ++m_p;
    const std::string_view name(start, std::size_t(m_p - start));
    bool negative = false;
    if (m_p + 1 < m_end && *m_p == '-' && isDigit(m_p[1])) {
        negative = true;
        ++m_p;
    }
    bool hasParam = false;
    long long value = 0;
    while (m_p < m_end && isDigit(*m_p)) {
        hasParam = true;
        value = std::min<long long>(value * 10 + (*m_p - '0'), INT_MAX);
        ++m_p;
    }
    if (m_p < m_end && *m_p == ' ')
        ++m_p;
    if (m_stack.empty())
        return;
    word(name, hasParam, int(negative ? -value : value));
}

void Reader::controlSymbol(char c)
{
    if (m_stack.empty())
        return;
    if (c == '\'') {
        int byte = 0;
        int digits = 0;
        while (digits < 2 && m_p < m_end && hexValue(*m_p) >= 0)
            byte = byte * 16 + hexValue(*m_p++), ++digits;
        if (digits == 2)
            character(decodeByte(char(byte)));
        return;
    }
    if (m_fallbackLeft > 0) {
        --m_fallbackLeft;
        return;
    }
    switch (c) {
    case '*':
        if (m_groupStart && depth() >= 2) {
            m_starred = true;
            m_beforeStar = std::exchange(top().dest, Destination::Skip);
        }
        break;
    case '\\':
    case '{':
    case '}':
        character(char16_t(c));
        break;
    case '~':
        character(0x00A0);
        break;
    case '-':
        character(0x00AD);
        break;
    case '_':
        character(0x2011);
        break;
    case '\r':
    case '\n':
        if (top().dest == Destination::Text)
            endParagraph();
        break;
    default:
        break;
    }
}

void Reader::word(std::string_view name, bool hasParam, int param)
{
    const auto& table = words();
    const auto found = table.find(name);
    const Word* w = found == table.end() ? nullptr : &found->second;
    if (w && w->source)
        w->source->handle({*this, top(), hasParam, param, w->source->arg});
    if (m_fallbackLeft > 0) {
        --m_fallbackLeft;
        return;
    }
    if (!w)
        return; // unknown words are ignored
    State& s = top();
    if (m_starredWord && w->readWhenStarred)
        s.dest = m_beforeStar;
    if (const Keyword* k = w->in[std::size_t(s.dest)])
        k->handle({*this, s, hasParam, param, k->arg});
}

void Reader::enter(const Call& c)
{
    if (c.reader.depth() >= 2)
        c.state.dest = Destination(c.arg);
}

void Reader::enterFromText(const Call& c)
{
    if (c.reader.depth() >= 2 && c.state.dest == Destination::Text)
        c.state.dest = Destination(c.arg);
}

// A hidden paragraph mark joins its paragraph to the next.
void Reader::endOfParagraph(const Call& c)
{
    if (c.state.dest == Destination::Text && !c.state.ch.hidden)
        c.reader.endParagraph();
}

void Reader::tab(const Call& c) { c.reader.put(u'\t'); }

void Reader::symbol(const Call& c) { c.reader.character(char16_t(c.arg)); }

void Reader::underline(const Call& c) { c.state.ch.underline = c.on(); }

const Reader::Keyword Reader::sourceWords[] = {
    // Binary data of the given length follows; it is no text of any destination.
    {"bin", [](const Call& c) { c.reader.m_p += std::clamp<long long>(c.param, 0, c.reader.m_end - c.reader.m_p); }},
};

const Reader::Keyword Reader::anywhereWords[] = {
    {"u",
     [](const Call& c) {
         const int code = c.param < 0 ? c.param + 65536 : c.param;
         if (code >= 0 && code <= 0xFFFF)
             c.reader.character(char16_t(code));
         c.reader.m_fallbackLeft = c.state.fallbackChars;
     }},
    {"uc", [](const Call& c) { c.state.fallbackChars = std::clamp(c.param, 0, maxFallbackChars); }},
    {"deff", [](const Call& c) { c.reader.m_defaultFont = c.param; }},
    {"fonttbl", enter, int(Destination::FontTable)},
    {"colortbl", enter, int(Destination::ColorTable)},
    {"listtable", enter, int(Destination::ListTable), true},
    {"listoverridetable", enter, int(Destination::OverrideTable), true},
    // Fields show their result; lists and their markers.
    {"fldrslt", [](const Call&) {}, 0, true},
    {"listtext", enterFromText, int(Destination::ListMarker)},
    {"pntext", enterFromText, int(Destination::ListMarker)},
    {"pn", enterFromText, int(Destination::Numbering), true},
};

// Destinations whose content is not text of the document.
const Reader::Keyword Reader::skippedWords[] = {
    {"info", enter, int(Destination::Skip)}, {"pict", enter, int(Destination::Skip)},
    {"object", enter, int(Destination::Skip)}, {"header", enter, int(Destination::Skip)},
    {"headerl", enter, int(Destination::Skip)}, {"headerr", enter, int(Destination::Skip)},
    {"headerf", enter, int(Destination::Skip)}, {"footer", enter, int(Destination::Skip)},
    {"footerl", enter, int(Destination::Skip)}, {"footerr", enter, int(Destination::Skip)},
    {"footerf", enter, int(Destination::Skip)}, {"stylesheet", enter, int(Destination::Skip)},
    {"footnote", enter, int(Destination::Skip)}, {"annotation", enter, int(Destination::Skip)},
    {"fldinst", enter, int(Destination::Skip)}, {"xe", enter, int(Destination::Skip)},
    {"tc", enter, int(Destination::Skip)}, {"txe", enter, int(Destination::Skip)},
    {"rxe", enter, int(Destination::Skip)}, {"bkmkstart", enter, int(Destination::Skip)},
    {"bkmkend", enter, int(Destination::Skip)}, {"themedata", enter, int(Destination::Skip)},
    {"colorschememapping", enter, int(Destination::Skip)}, {"revtbl", enter, int(Destination::Skip)},
    {"rsidtbl", enter, int(Destination::Skip)}, {"generator", enter, int(Destination::Skip)},
    {"nonshppict", enter, int(Destination::Skip)}, {"shp", enter, int(Destination::Skip)},
    {"shpinst", enter, int(Destination::Skip)}, {"filetbl", enter, int(Destination::Skip)},
    {"ftnsep", enter, int(Destination::Skip)}, {"ftnsepc", enter, int(Destination::Skip)},
    {"ftncn", enter, int(Destination::Skip)}, {"aftnsep", enter, int(Destination::Skip)},
    {"aftnsepc", enter, int(Destination::Skip)}, {"aftncn", enter, int(Destination::Skip)},
    {"template", enter, int(Destination::Skip)}, {"userprops", enter, int(Destination::Skip)},
    {"datastore", enter, int(Destination::Skip)}, {"latentstyles", enter, int(Destination::Skip)},
    {"listname", enter, int(Destination::Skip)}, {"levelnumbers", enter, int(Destination::Skip)},
};

const Reader::Keyword Reader::textWords[] = {
    {"par", endOfParagraph}, {"row", endOfParagraph}, {"nestrow", endOfParagraph},
    {"line", [](const Call& c) { c.reader.put(QChar::LineSeparator); }},
    {"tab", tab}, {"cell", tab}, {"nestcell", tab},
    {"emdash", symbol, 0x2014}, {"endash", symbol, 0x2013}, {"bullet", symbol, 0x2022},
    {"lquote", symbol, 0x2018}, {"rquote", symbol, 0x2019},
    {"ldblquote", symbol, 0x201C}, {"rdblquote", symbol, 0x201D},
    {"emspace", symbol, 0x2003}, {"enspace", symbol, 0x2002}, {"qmspace", symbol, 0x2005},
    {"zwj", symbol, 0x200D}, {"zwnj", symbol, 0x200C},
    {"pard", [](const Call& c) { c.state.para = ParaProps{}; }},
    {"plain", [](const Call& c) { c.state.ch = CharProps{}; }},
    {"b", [](const Call& c) { c.state.ch.bold = c.on(); }},
    {"i", [](const Call& c) { c.state.ch.italic = c.on(); }},
    {"ul", underline}, {"uld", underline}, {"uldash", underline}, {"uldashd", underline},
    {"uldashdd", underline}, {"uldb", underline}, {"ulth", underline}, {"ulw", underline},
    {"ulwave", underline},
    {"ulnone", [](const Call& c) { c.state.ch.underline = false; }},
    {"strike", [](const Call& c) { c.state.ch.strike = c.on(); }},
    {"striked", [](const Call& c) { c.state.ch.strike = c.on(); }},
    {"v", [](const Call& c) { c.state.ch.hidden = c.on(); }},
    {"super", [](const Call& c) { c.state.ch.vertical = c.on() ? Vertical::Super : Vertical::Normal; }},
    {"sub", [](const Call& c) { c.state.ch.vertical = c.on() ? Vertical::Sub : Vertical::Normal; }},
    // The raise in half-points, 6 when not given.
    {"up", [](const Call& c) { c.state.ch.vertical = c.given && c.param <= 0 ? Vertical::Normal : Vertical::Super; }},
    {"dn", [](const Call& c) { c.state.ch.vertical = c.given && c.param <= 0 ? Vertical::Normal : Vertical::Sub; }},
    {"nosupersub", [](const Call& c) { c.state.ch.vertical = Vertical::Normal; }},
    {"fs",
     [](const Call& c) {
         c.state.ch.halfPoints = c.given && c.param > 0 ? std::clamp(c.param, minHalfPoints, maxHalfPoints) : 24;
     }},
    {"f", [](const Call& c) { c.state.ch.font = std::max(c.param, 0); }},
    {"cf", [](const Call& c) { c.state.ch.color = std::max(c.param, 0); }},
    {"highlight", [](const Call& c) { c.state.ch.background = std::max(c.param, 0); }},
    {"cb", [](const Call& c) { c.state.ch.background = std::max(c.param, 0); }},
    {"chcbpat", [](const Call& c) { c.state.ch.background = std::max(c.param, 0); }},
    {"li", [](const Call& c) { c.state.para.left = std::clamp(c.param, -maxTwips, maxTwips); }},
    {"ri", [](const Call& c) { c.state.para.right = std::clamp(c.param, -maxTwips, maxTwips); }},
    {"fi", [](const Call& c) { c.state.para.first = std::clamp(c.param, -maxTwips, maxTwips); }},
    {"sb", [](const Call& c) { c.state.para.before = std::clamp(c.param, 0, maxTwips); }},
    {"sa", [](const Call& c) { c.state.para.after = std::clamp(c.param, 0, maxTwips); }},
    {"ql", [](const Call& c) { c.state.para.align = Align::Left; }},
    {"qc", [](const Call& c) { c.state.para.align = Align::Center; }},
    {"qr", [](const Call& c) { c.state.para.align = Align::Right; }},
    {"qj", [](const Call& c) { c.state.para.align = Align::Justify; }},
    {"ls", [](const Call& c) { c.state.para.list = c.number(); }},
    {"ilvl", [](const Call& c) { c.state.para.level = std::clamp(c.param, 0, Rtf::listLevels - 1); }},
};

const Reader::Keyword Reader::fontTableWords[] = {
    {"f",
     [](const Call& c) {
         c.reader.commitFont();
         c.reader.m_fontEntry = c.param;
     }},
};

const Reader::Keyword Reader::colorTableWords[] = {
    {"red", [](const Call& c) { c.reader.setRgb(0, c.param); }},
    {"green", [](const Call& c) { c.reader.setRgb(1, c.param); }},
    {"blue", [](const Call& c) { c.reader.setRgb(2, c.param); }},
};

const Reader::Keyword Reader::numberingWords[] = {
    {"pnlvlbody", [](const Call& c) { c.state.para.numbering = Numbering::Body; }},
    {"pnlvlblt", [](const Call& c) { c.state.para.numbering = Numbering::Bullet; }},
    {"pnlvl", [](const Call& c) { c.state.para.numbering = Numbering::Other; }},
    {"pnlvlcont", [](const Call& c) { c.state.para.numbering = Numbering::Other; }},
    // The formats as \levelnfc numbers them.
    {"pndec", [](const Call& c) { c.state.para.numberFormat = 0; }},
    {"pnucrm", [](const Call& c) { c.state.para.numberFormat = 1; }},
    {"pnlcrm", [](const Call& c) { c.state.para.numberFormat = 2; }},
    {"pnucltr", [](const Call& c) { c.state.para.numberFormat = 3; }},
    {"pnlcltr", [](const Call& c) { c.state.para.numberFormat = 4; }},
    {"pnstart", [](const Call& c) { c.state.para.numberStart = c.number(); }},
};

const Reader::Keyword Reader::listTableWords[] = {
    {"list",
     [](const Call& c) {
         c.reader.m_lists.beginList();
         c.state.dest = Destination::List;
     }},
};

const Reader::Keyword Reader::listWords[] = {
    {"listid", [](const Call& c) { c.reader.m_lists.setListId(c.param); }},
    {"listlevel",
     [](const Call& c) {
         c.reader.m_lists.beginLevel();
         c.state.dest = Destination::ListLevel;
     }},
};

const Reader::Keyword Reader::listLevelWords[] = {
    {"levelnfc", [](const Call& c) { c.reader.setLevelFormat(c.param); }},
    {"levelnfcn", [](const Call& c) { c.reader.setLevelFormat(c.param); }},
    {"levelstartat",
     [](const Call& c) {
         if (Rtf::ListLevel* level = c.reader.m_lists.level())
             level->start = c.number();
     }},
    {"leveltext",
     [](const Call& c) {
         if (Rtf::ListLevel* level = c.reader.m_lists.level()) {
             level->text.clear();
             c.state.dest = Destination::LevelText;
         }
     }},
};

const Reader::Keyword Reader::overrideTableWords[] = {
    {"listoverride",
     [](const Call& c) {
         c.reader.m_lists.beginOverride();
         c.state.dest = Destination::Override;
     }},
};

const Reader::Keyword Reader::overrideWords[] = {
    {"listid", [](const Call& c) { c.reader.m_lists.setOverrideList(c.param); }},
    {"ls", [](const Call& c) { c.reader.m_lists.setOverrideNumber(c.number()); }},
    {"lfolevel",
     [](const Call& c) {
         c.reader.m_lists.beginOverrideLevel();
         c.state.dest = Destination::OverrideLevel;
     }},
};

const Reader::Keyword Reader::overrideLevelWords[] = {
    {"levelstartat", [](const Call& c) { c.reader.m_lists.setOverrideStart(c.number()); }},
};

const std::unordered_map<std::string_view, Reader::Word>& Reader::words()
{
    static const std::unordered_map<std::string_view, Word> table = [] {
        std::unordered_map<std::string_view, Word> all;
        const auto add = [&all](std::span<const Keyword> keywords, Destination where) {
            for (const Keyword& k : keywords) {
                Word& w = all[k.name];
                w.readWhenStarred = w.readWhenStarred || k.readWhenStarred;
                if (!w.in[std::size_t(where)])
                    w.in[std::size_t(where)] = &k;
            }
        };
        for (const Keyword& k : sourceWords)
            all[k.name].source = &k;
        const std::pair<Destination, std::span<const Keyword>> own[] = {
            {Destination::FontTable, fontTableWords},
            {Destination::ColorTable, colorTableWords},
            {Destination::Numbering, numberingWords},
            {Destination::ListTable, listTableWords},
            {Destination::List, listWords},
            {Destination::ListLevel, listLevelWords},
            {Destination::OverrideTable, overrideTableWords},
            {Destination::Override, overrideWords},
            {Destination::OverrideLevel, overrideLevelWords},
        };
        for (const auto& [where, keywords] : own)
            add(keywords, where);
        for (std::size_t d = 0; d < destinationCount; ++d) {
            const auto where = Destination(d);
            if (where == Destination::Skip)
                continue;
            add(anywhereWords, where);
            add(skippedWords, where);
            // A marker's own formatting is read like the text's.
            if (where == Destination::Text || where == Destination::ListMarker)
                add(textWords, where);
        }
        return all;
    }();
    return table;
}

void Reader::setRgb(int component, int value)
{
    m_rgb[component] = std::clamp(value, 0, 255);
    m_rgbSet = true;
}

void Reader::setLevelFormat(int format)
{
    if (Rtf::ListLevel* level = m_lists.level())
        level->format = std::clamp(format, 0, Rtf::noNumberFormat);
}

void Reader::character(char16_t c)
{
    if (m_fallbackLeft > 0) {
        --m_fallbackLeft;
        return;
    }
    switch (top().dest) {
    case Destination::Text:
    case Destination::ListMarker:
        // Control characters, whether from garbage or from an undefined code-page byte, are
        // dropped, and so is the document's own mark of a picture; a tab written as it is stays a tab.
        if (c == u'\t' || (c >= 0x20 && !(c >= 0x7F && c < 0xA0) && c != QChar::ObjectReplacementCharacter))
            put(c);
        break;
    case Destination::LevelText:
        if (Rtf::ListLevel* level = m_lists.level(); level && level->text.size() < maxLevelText)
            level->text += QChar(c);
        break;
    case Destination::FontTable:
        if (c == u';')
            commitFont();
        else
            m_fontName += QChar(c);
        break;
    case Destination::ColorTable:
        if (c == u';') {
            m_colors.push_back(m_rgbSet ? QColor(m_rgb[0], m_rgb[1], m_rgb[2]) : QColor());
            m_rgb[0] = m_rgb[1] = m_rgb[2] = 0;
            m_rgbSet = false;
        }
        break;
    default:
        break;
    }
}

void Reader::put(char16_t c)
{
    if (QChar::isHighSurrogate(c)) {
        m_highSurrogate = c;
        return;
    }
    const char16_t high = std::exchange(m_highSurrogate, char16_t(0));
    if (QChar::isLowSurrogate(c) && high == 0)
        return; // a lone half of a pair is no character

    const State& s = top();
    if (s.ch.hidden)
        return;
    if (s.dest == Destination::ListMarker) {
        if (m_marker.isEmpty())
            m_markerProps = s.ch;
        if (QChar::isLowSurrogate(c))
            m_marker += QChar(high);
        m_marker += QChar(c);
        return;
    }
    placeMarker();
    if (QChar::isLowSurrogate(c))
        append(QChar(high), s.ch);
    append(QChar(c), s.ch);
}

void Reader::append(QChar c, const CharProps& props)
{
    if (m_blockPending) {
        flushText();
        m_cursor.insertBlock();
        m_blockPending = false;
    }
    if (!m_text.isEmpty() && !(props == m_textProps))
        flushText();
    m_textProps = props;
    m_text += c;
    m_blockHasText = true;
    m_lastTextPara = top().para;
}

// A marker is written before a list item for readers that know no lists (and may come before the
// words that make the paragraph an item): it shows only where the paragraph is no item.
void Reader::placeMarker()
{
    if (m_marker.isEmpty())
        return;
    const QString marker = std::exchange(m_marker, QString());
    if (!isNumbered(top().para)) {
        for (const QChar c : marker)
            append(c, m_markerProps);
    }
}

void Reader::endParagraph()
{
    placeMarker();
    flushText();
    m_highSurrogate = 0;
    if (m_blockPending)
        m_cursor.insertBlock();
    setBlockFormat(top().para);
    if (m_cursor.block().length() == 1) {
        const QTextCharFormat f = charFormat(top().ch);
        if (m_cursor.blockCharFormat() != f)
            m_cursor.setBlockCharFormat(f);
    }
    m_blockPending = true;
    m_blockHasText = false;
}

void Reader::flushText()
{
    if (m_text.isEmpty())
        return;
    m_cursor.insertText(m_text, charFormat(m_textProps));
    m_text.clear();
}

// The last paragraph takes the paragraph format in effect at its last character; a paragraph
// ended by the last \par, with nothing after it, is not made at all.
void Reader::finish()
{
    if (!m_stack.empty())
        placeMarker();
    flushText();
    if (m_blockHasText)
        setBlockFormat(m_lastTextPara);
}

void Reader::commitFont()
{
    const QString name = m_fontName.trimmed();
    m_fontName.clear();
    if (!name.isEmpty())
        m_fonts[m_fontEntry] = name;
}

QTextCharFormat Reader::charFormat(const CharProps& props)
{
    if (m_haveCachedFormat && props == m_cachedProps)
        return m_cachedFormat;
    QTextCharFormat f;
    if (props.bold)
        f.setFontWeight(QFont::Bold);
    if (props.italic)
        f.setFontItalic(true);
    if (props.underline)
        f.setFontUnderline(true);
    if (props.strike)
        f.setFontStrikeOut(true);
    if (props.vertical != Vertical::Normal)
        f.setVerticalAlignment(props.vertical == Vertical::Super ? QTextCharFormat::AlignSuperScript
                                                                 : QTextCharFormat::AlignSubScript);
    f.setFontPointSize(props.halfPoints / 2.0);
    const auto font = m_fonts.find(props.font < 0 ? m_defaultFont : props.font);
    if (font != m_fonts.end())
        f.setFontFamilies(QStringList{font->second});
    const auto color = [this](int index) {
        return index > 0 && std::size_t(index) < m_colors.size() ? m_colors[std::size_t(index)] : QColor();
    };
    if (const QColor c = color(props.color); c.isValid())
        f.setForeground(c);
    if (const QColor c = color(props.background); c.isValid())
        f.setBackground(c);
    m_cachedProps = props;
    m_cachedFormat = f;
    m_haveCachedFormat = true;
    return f;
}

void Reader::setBlockFormat(const ParaProps& props)
{
    QTextBlockFormat f = blockFormat(props);
    const std::optional<QTextListFormat> item = itemFormat(props);
    if (!item) {
        applyBlockFormat(f);
        return;
    }
    // The list indents its items; what the paragraph indents beyond that stays its own.
    f.clearProperty(QTextFormat::BlockLeftMargin);
    f.clearProperty(QTextFormat::TextIndent);
    if (const int beyond = props.left - Rtf::listIndentTwips * item->indent(); beyond > 0)
        f.setLeftMargin(beyond / twipsPerPixel);
    const ListKey key = props.list > 0 && m_lists.knows(props.list) ? ListKey{props.list, props.level}
                        : props.numbering == Numbering::Bullet      ? bulletedParagraphs
                                                                    : numberedParagraphs;
    const auto made = m_listObjects.find(key);
    QTextList* list = made == m_listObjects.end()
                          ? nullptr
                          : qobject_cast<QTextList*>(m_cursor.document()->object(made->second));
    if (list) {
        f.setObjectIndex(list->objectIndex());
        applyBlockFormat(f);
    } else {
        applyBlockFormat(f);
        m_listObjects[key] = m_cursor.createList(*item)->objectIndex();
    }
    // The deeper levels of the list start anew after this item.
    m_listObjects.erase(m_listObjects.upper_bound(key),
                        m_listObjects.lower_bound({key.first, Rtf::listLevels}));
}

void Reader::applyBlockFormat(const QTextBlockFormat& format)
{
    if (m_cursor.blockFormat() != format)
        m_cursor.setBlockFormat(format);
}

std::optional<QTextListFormat> Reader::itemFormat(const ParaProps& props) const
{
    if (props.list > 0 && m_lists.knows(props.list))
        return m_lists.format(props.list, props.level);
    switch (props.numbering) {
    case Numbering::Body:
        return Rtf::ListLevel{props.numberFormat, props.numberStart, {}}.listFormat(0);
    case Numbering::Bullet:
        return Rtf::ListLevel{Rtf::bulletFormat, 1, {}}.listFormat(0);
    default:
        return std::nullopt;
    }
}

// Whether the paragraph is numbered by a list or an old-style numbering, even one that makes no
// list item of it.
bool Reader::isNumbered(const ParaProps& props) const
{
    return (props.list > 0 && m_lists.knows(props.list)) || props.numbering != Numbering::None;
}

QTextBlockFormat Reader::blockFormat(const ParaProps& props) const
{
    QTextBlockFormat f;
    switch (props.align) {
    case Align::Left:
        break;
    case Align::Center:
        f.setAlignment(Qt::AlignHCenter);
        break;
    case Align::Right:
        f.setAlignment(Qt::AlignRight);
        break;
    case Align::Justify:
        f.setAlignment(Qt::AlignJustify);
        break;
    }
    if (props.left != 0)
        f.setLeftMargin(props.left / twipsPerPixel);
    if (props.right != 0)
        f.setRightMargin(props.right / twipsPerPixel);
    if (props.first != 0)
        f.setTextIndent(props.first / twipsPerPixel);
    if (props.before != 0)
        f.setTopMargin(props.before / twipsPerPixel);
    if (props.after != 0)
        f.setBottomMargin(props.after / twipsPerPixel);
    return f;
}

} // namespace

namespace Rtf {

bool looksLikeRtf(const QByteArray& data) { return data.startsWith("{\\rtf"); }

bool read(const QByteArray& data, QTextDocument* document)
{
    if (!looksLikeRtf(data))
        return false;
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();
    {
        Reader reader(data, document);
        QTextCursor edit(document);
        edit.beginEditBlock();
        reader.run();
        edit.endEditBlock();
    }
    document->setUndoRedoEnabled(undo);
    return true;
}

} // namespace Rtf
