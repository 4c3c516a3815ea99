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
#include <climits>
#include <map>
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

enum class Kw {
    Par, Line, Tab, Cell, Row, Char,
    Pard, Plain, Bold, Italic, Underline, UnderlineOff, Strike,
    FontSize, Font, Color, Background,
    LeftIndent, RightIndent, FirstIndent, SpaceBefore, SpaceAfter,
    AlignLeft, AlignCenter, AlignRight, AlignJustify,
    Hidden, Super, Sub, NoSuperSub, Up, Down,
    Bin, Unicode, UnicodeSkip, DefaultFont,
    FontTable, ColorTable, Red, Green, Blue, SkipDestination, FieldResult,
    ListNumber, ListLevelNumber, ListText,
    Numbering, NumberingBody, NumberingBullet, NumberingOther, NumberFormat, NumberStart,
    ListTable, List, ListId, ListLevel, LevelFormat, LevelStart, LevelText,
    OverrideTable, Override, OverrideLevel,
};

struct Word {
    Kw kw;
    char16_t ch = 0; // the character of Kw::Char, the number format of Kw::NumberFormat
};

const std::unordered_map<std::string_view, Word>& words()
{
    static const std::unordered_map<std::string_view, Word> table = {
        {"par", {Kw::Par}}, {"line", {Kw::Line}}, {"tab", {Kw::Tab}},
        {"cell", {Kw::Cell}}, {"nestcell", {Kw::Cell}}, {"row", {Kw::Row}}, {"nestrow", {Kw::Row}},
        {"emdash", {Kw::Char, 0x2014}}, {"endash", {Kw::Char, 0x2013}}, {"bullet", {Kw::Char, 0x2022}},
        {"lquote", {Kw::Char, 0x2018}}, {"rquote", {Kw::Char, 0x2019}},
        {"ldblquote", {Kw::Char, 0x201C}}, {"rdblquote", {Kw::Char, 0x201D}},
        {"emspace", {Kw::Char, 0x2003}}, {"enspace", {Kw::Char, 0x2002}}, {"qmspace", {Kw::Char, 0x2005}},
        {"zwj", {Kw::Char, 0x200D}}, {"zwnj", {Kw::Char, 0x200C}},
        {"pard", {Kw::Pard}}, {"plain", {Kw::Plain}},
        {"b", {Kw::Bold}}, {"i", {Kw::Italic}},
        {"ul", {Kw::Underline}}, {"uld", {Kw::Underline}}, {"uldash", {Kw::Underline}},
        {"uldashd", {Kw::Underline}}, {"uldashdd", {Kw::Underline}}, {"uldb", {Kw::Underline}},
        {"ulth", {Kw::Underline}}, {"ulw", {Kw::Underline}}, {"ulwave", {Kw::Underline}},
        {"ulnone", {Kw::UnderlineOff}},
        {"strike", {Kw::Strike}}, {"striked", {Kw::Strike}}, {"v", {Kw::Hidden}},
        {"super", {Kw::Super}}, {"sub", {Kw::Sub}}, {"nosupersub", {Kw::NoSuperSub}},
        {"up", {Kw::Up}}, {"dn", {Kw::Down}},
        {"fs", {Kw::FontSize}}, {"f", {Kw::Font}}, {"cf", {Kw::Color}},
        {"highlight", {Kw::Background}}, {"cb", {Kw::Background}}, {"chcbpat", {Kw::Background}},
        {"li", {Kw::LeftIndent}}, {"ri", {Kw::RightIndent}}, {"fi", {Kw::FirstIndent}},
        {"sb", {Kw::SpaceBefore}}, {"sa", {Kw::SpaceAfter}},
        {"ql", {Kw::AlignLeft}}, {"qc", {Kw::AlignCenter}}, {"qr", {Kw::AlignRight}}, {"qj", {Kw::AlignJustify}},
        {"bin", {Kw::Bin}}, {"u", {Kw::Unicode}}, {"uc", {Kw::UnicodeSkip}}, {"deff", {Kw::DefaultFont}},
        {"fonttbl", {Kw::FontTable}}, {"colortbl", {Kw::ColorTable}},
        {"red", {Kw::Red}}, {"green", {Kw::Green}}, {"blue", {Kw::Blue}},
        // Fields show their result; lists and their markers.
        {"fldrslt", {Kw::FieldResult}},
        {"ls", {Kw::ListNumber}}, {"ilvl", {Kw::ListLevelNumber}},
        {"listtext", {Kw::ListText}}, {"pntext", {Kw::ListText}},
        {"pn", {Kw::Numbering}}, {"pnlvlbody", {Kw::NumberingBody}}, {"pnlvlblt", {Kw::NumberingBullet}},
        {"pnlvl", {Kw::NumberingOther}}, {"pnlvlcont", {Kw::NumberingOther}},
        {"pndec", {Kw::NumberFormat, 0}}, {"pnucrm", {Kw::NumberFormat, 1}}, {"pnlcrm", {Kw::NumberFormat, 2}},
        {"pnucltr", {Kw::NumberFormat, 3}}, {"pnlcltr", {Kw::NumberFormat, 4}}, {"pnstart", {Kw::NumberStart}},
        {"listtable", {Kw::ListTable}}, {"list", {Kw::List}}, {"listid", {Kw::ListId}},
        {"listlevel", {Kw::ListLevel}}, {"levelnfc", {Kw::LevelFormat}}, {"levelnfcn", {Kw::LevelFormat}},
        {"levelstartat", {Kw::LevelStart}}, {"leveltext", {Kw::LevelText}},
        {"listoverridetable", {Kw::OverrideTable}}, {"listoverride", {Kw::Override}},
        {"lfolevel", {Kw::OverrideLevel}},
        // Destinations whose content is not text of the document.
        {"info", {Kw::SkipDestination}}, {"pict", {Kw::SkipDestination}}, {"object", {Kw::SkipDestination}},
        {"header", {Kw::SkipDestination}}, {"headerl", {Kw::SkipDestination}},
        {"headerr", {Kw::SkipDestination}}, {"headerf", {Kw::SkipDestination}},
        {"footer", {Kw::SkipDestination}}, {"footerl", {Kw::SkipDestination}},
        {"footerr", {Kw::SkipDestination}}, {"footerf", {Kw::SkipDestination}},
        {"stylesheet", {Kw::SkipDestination}}, {"footnote", {Kw::SkipDestination}},
        {"annotation", {Kw::SkipDestination}}, {"fldinst", {Kw::SkipDestination}},
        {"xe", {Kw::SkipDestination}}, {"tc", {Kw::SkipDestination}}, {"txe", {Kw::SkipDestination}},
        {"rxe", {Kw::SkipDestination}}, {"bkmkstart", {Kw::SkipDestination}},
        {"bkmkend", {Kw::SkipDestination}}, {"themedata", {Kw::SkipDestination}},
        {"colorschememapping", {Kw::SkipDestination}}, {"revtbl", {Kw::SkipDestination}},
        {"rsidtbl", {Kw::SkipDestination}}, {"generator", {Kw::SkipDestination}},
        {"nonshppict", {Kw::SkipDestination}}, {"shp", {Kw::SkipDestination}},
        {"shpinst", {Kw::SkipDestination}}, {"filetbl", {Kw::SkipDestination}},
        {"ftnsep", {Kw::SkipDestination}}, {"ftnsepc", {Kw::SkipDestination}},
        {"ftncn", {Kw::SkipDestination}}, {"aftnsep", {Kw::SkipDestination}},
        {"aftnsepc", {Kw::SkipDestination}}, {"aftncn", {Kw::SkipDestination}},
        {"template", {Kw::SkipDestination}}, {"userprops", {Kw::SkipDestination}},
        {"datastore", {Kw::SkipDestination}}, {"latentstyles", {Kw::SkipDestination}},
        {"listname", {Kw::SkipDestination}}, {"levelnumbers", {Kw::SkipDestination}},
    };
    return table;
}

// Where the characters and words of a group go. A group that changes it is the destination's own
// group: what it gathered is taken over when it closes.
enum class Destination {
    Text, Skip, FontTable, ColorTable,
    ListMarker, // a list item's marker, written for readers without lists
    Numbering,  // the \pn numbering of a paragraph
    ListTable, List, ListLevel, LevelText, OverrideTable, Override, OverrideLevel,
};

// Destinations that stay readable behind \*, which otherwise skips the group.
bool readWhenStarred(Kw kw)
{
    return kw == Kw::FieldResult || kw == Kw::ListTable || kw == Kw::OverrideTable || kw == Kw::Numbering;
}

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
    const auto it = table.find(name);
    const bool known = it != table.end();
    const Kw kw = known ? it->second.kw : Kw::Char;
    if (kw == Kw::Bin) {
        const long long available = m_end - m_p;
        m_p += std::clamp<long long>(param, 0, available);
    }
    if (m_fallbackLeft > 0) {
        --m_fallbackLeft;
        return;
    }
    if (!known)
        return; // unknown words are ignored
    State& s = top();
    if (m_starredWord && readWhenStarred(kw))
        s.dest = m_beforeStar;
    const bool on = !hasParam || param != 0;
    const int number = std::clamp(param, 0, maxListNumber);
    switch (s.dest) {
    case Destination::Skip:
        return;
    case Destination::FontTable:
        if (kw == Kw::Font) {
            commitFont();
            m_fontEntry = param;
            return;
        }
        break;
    case Destination::ColorTable:
        if (kw == Kw::Red || kw == Kw::Green || kw == Kw::Blue) {
            m_rgb[kw == Kw::Red ? 0 : kw == Kw::Green ? 1 : 2] = std::clamp(param, 0, 255);
            m_rgbSet = true;
            return;
        }
        break;
    case Destination::Numbering:
        if (kw == Kw::NumberingBody || kw == Kw::NumberingBullet || kw == Kw::NumberingOther)
            s.para.numbering = kw == Kw::NumberingBody     ? Numbering::Body
                               : kw == Kw::NumberingBullet ? Numbering::Bullet
                                                           : Numbering::Other;
        else if (kw == Kw::NumberFormat)
            s.para.numberFormat = it->second.ch;
        else if (kw == Kw::NumberStart)
            s.para.numberStart = number;
        break;
    case Destination::ListTable:
        if (kw == Kw::List) {
            m_lists.beginList();
            s.dest = Destination::List;
        }
        break;
    case Destination::List:
        if (kw == Kw::ListId) {
            m_lists.setListId(param);
        } else if (kw == Kw::ListLevel) {
            m_lists.beginLevel();
            s.dest = Destination::ListLevel;
        }
        break;
    case Destination::ListLevel:
        if (Rtf::ListLevel* level = m_lists.level()) {
            if (kw == Kw::LevelFormat) {
                level->format = std::clamp(param, 0, Rtf::noNumberFormat);
            } else if (kw == Kw::LevelStart) {
                level->start = number;
            } else if (kw == Kw::LevelText) {
                level->text.clear();
                s.dest = Destination::LevelText;
            }
        }
        break;
    case Destination::OverrideTable:
        if (kw == Kw::Override) {
            m_lists.beginOverride();
            s.dest = Destination::Override;
        }
        break;
    case Destination::Override:
        if (kw == Kw::ListId) {
            m_lists.setOverrideList(param);
        } else if (kw == Kw::ListNumber) {
            m_lists.setOverrideNumber(number);
        } else if (kw == Kw::OverrideLevel) {
            m_lists.beginOverrideLevel();
            s.dest = Destination::OverrideLevel;
        }
        break;
    case Destination::OverrideLevel:
        if (kw == Kw::LevelStart)
            m_lists.setOverrideStart(number);
        break;
    case Destination::Text:
    case Destination::ListMarker:
    case Destination::LevelText:
        break;
    }

    switch (kw) {
    case Kw::Unicode: {
        const int code = param < 0 ? param + 65536 : param;
        if (code >= 0 && code <= 0xFFFF)
            character(char16_t(code));
        m_fallbackLeft = s.fallbackChars;
        return;
    }
    case Kw::UnicodeSkip:
        s.fallbackChars = std::clamp(param, 0, maxFallbackChars);
        return;
    case Kw::DefaultFont:
        m_defaultFont = param;
        return;
    case Kw::FontTable:
    case Kw::ColorTable:
    case Kw::ListTable:
    case Kw::OverrideTable:
    case Kw::SkipDestination:
        if (depth() >= 2)
            s.dest = kw == Kw::FontTable       ? Destination::FontTable
                     : kw == Kw::ColorTable    ? Destination::ColorTable
                     : kw == Kw::ListTable     ? Destination::ListTable
                     : kw == Kw::OverrideTable ? Destination::OverrideTable
                                               : Destination::Skip;
        return;
    case Kw::ListText:
    case Kw::Numbering:
        if (depth() >= 2 && s.dest == Destination::Text)
            s.dest = kw == Kw::ListText ? Destination::ListMarker : Destination::Numbering;
        return;
    default:
        break;
    }
    // A marker's own formatting is read like the text's.
    if (s.dest != Destination::Text && s.dest != Destination::ListMarker)
        return;

    switch (kw) {
    case Kw::Par:
    case Kw::Row:
        // A hidden paragraph mark joins its paragraph to the next.
        if (s.dest == Destination::Text && !s.ch.hidden)
            endParagraph();
        break;
    case Kw::Line:
        put(QChar::LineSeparator);
        break;
    case Kw::Tab:
    case Kw::Cell:
        put(u'\t');
        break;
    case Kw::Char:
        character(it->second.ch);
        break;
    case Kw::Pard:
        s.para = ParaProps{};
        break;
    case Kw::Plain:
        s.ch = CharProps{};
        break;
    case Kw::Bold:
        s.ch.bold = on;
        break;
    case Kw::Italic:
        s.ch.italic = on;
        break;
    case Kw::Underline:
        s.ch.underline = on;
        break;
    case Kw::UnderlineOff:
        s.ch.underline = false;
        break;
    case Kw::Strike:
        s.ch.strike = on;
        break;
    case Kw::Hidden:
        s.ch.hidden = on;
        break;
    case Kw::Super:
    case Kw::Sub:
        s.ch.vertical = !on ? Vertical::Normal : kw == Kw::Super ? Vertical::Super : Vertical::Sub;
        break;
    case Kw::Up:
    case Kw::Down:
        // The raise in half-points, 6 when not given.
        s.ch.vertical = hasParam && param <= 0 ? Vertical::Normal
                        : kw == Kw::Up         ? Vertical::Super
                                               : Vertical::Sub;
        break;
    case Kw::NoSuperSub:
        s.ch.vertical = Vertical::Normal;
        break;
    case Kw::FontSize:
        s.ch.halfPoints = hasParam && param > 0 ? std::clamp(param, minHalfPoints, maxHalfPoints) : 24;
        break;
    case Kw::Font:
        s.ch.font = std::max(param, 0);
        break;
    case Kw::Color:
        s.ch.color = std::max(param, 0);
        break;
    case Kw::Background:
        s.ch.background = std::max(param, 0);
        break;
    case Kw::LeftIndent:
        s.para.left = std::clamp(param, -maxTwips, maxTwips);
        break;
    case Kw::RightIndent:
        s.para.right = std::clamp(param, -maxTwips, maxTwips);
        break;
    case Kw::FirstIndent:
        s.para.first = std::clamp(param, -maxTwips, maxTwips);
        break;
    case Kw::SpaceBefore:
        s.para.before = std::clamp(param, 0, maxTwips);
        break;
    case Kw::SpaceAfter:
        s.para.after = std::clamp(param, 0, maxTwips);
        break;
    case Kw::AlignLeft:
        s.para.align = Align::Left;
        break;
    case Kw::AlignCenter:
        s.para.align = Align::Center;
        break;
    case Kw::AlignRight:
        s.para.align = Align::Right;
        break;
    case Kw::AlignJustify:
        s.para.align = Align::Justify;
        break;
    case Kw::ListNumber:
        s.para.list = number;
        break;
    case Kw::ListLevelNumber:
        s.para.level = std::clamp(param, 0, Rtf::listLevels - 1);
        break;
    default:
        break;
    }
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
