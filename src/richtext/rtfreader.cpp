#include "rtfreader.h"

#include "cp1252.h"
#include "rtfprops.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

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

enum class Kw {
    Par, Line, Tab, Cell, Row, Char,
    Pard, Plain, Bold, Italic, Underline, UnderlineOff, Strike,
    FontSize, Font, Color, Background,
    LeftIndent, RightIndent, FirstIndent, SpaceBefore, SpaceAfter,
    AlignLeft, AlignCenter, AlignRight, AlignJustify,
    Bin, Unicode, UnicodeSkip, DefaultFont,
    FontTable, ColorTable, Red, Green, Blue, SkipDestination,
};

struct Word {
    Kw kw;
    char16_t ch = 0; // the character of Kw::Char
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
        {"strike", {Kw::Strike}}, {"striked", {Kw::Strike}},
        {"fs", {Kw::FontSize}}, {"f", {Kw::Font}}, {"cf", {Kw::Color}},
        {"highlight", {Kw::Background}}, {"cb", {Kw::Background}}, {"chcbpat", {Kw::Background}},
        {"li", {Kw::LeftIndent}}, {"ri", {Kw::RightIndent}}, {"fi", {Kw::FirstIndent}},
        {"sb", {Kw::SpaceBefore}}, {"sa", {Kw::SpaceAfter}},
        {"ql", {Kw::AlignLeft}}, {"qc", {Kw::AlignCenter}}, {"qr", {Kw::AlignRight}}, {"qj", {Kw::AlignJustify}},
        {"bin", {Kw::Bin}}, {"u", {Kw::Unicode}}, {"uc", {Kw::UnicodeSkip}}, {"deff", {Kw::DefaultFont}},
        {"fonttbl", {Kw::FontTable}}, {"colortbl", {Kw::ColorTable}},
        {"red", {Kw::Red}}, {"green", {Kw::Green}}, {"blue", {Kw::Blue}},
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
        {"colorschememapping", {Kw::SkipDestination}}, {"listtable", {Kw::SkipDestination}},
        {"listoverridetable", {Kw::SkipDestination}}, {"revtbl", {Kw::SkipDestination}},
        {"rsidtbl", {Kw::SkipDestination}}, {"generator", {Kw::SkipDestination}},
        {"nonshppict", {Kw::SkipDestination}}, {"shp", {Kw::SkipDestination}},
        {"shpinst", {Kw::SkipDestination}}, {"filetbl", {Kw::SkipDestination}},
        {"ftnsep", {Kw::SkipDestination}}, {"ftnsepc", {Kw::SkipDestination}},
        {"ftncn", {Kw::SkipDestination}}, {"aftnsep", {Kw::SkipDestination}},
        {"aftnsepc", {Kw::SkipDestination}}, {"aftncn", {Kw::SkipDestination}},
        {"template", {Kw::SkipDestination}}, {"userprops", {Kw::SkipDestination}},
        {"datastore", {Kw::SkipDestination}}, {"latentstyles", {Kw::SkipDestination}},
    };
    return table;
}

enum class Destination { Text, Skip, FontTable, ColorTable };

using Rtf::Align;
using Rtf::CharProps;
using Rtf::ParaProps;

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
    void endParagraph();
    void flushText();
    void finish();

    void commitFont();
    QTextCharFormat charFormat(const CharProps& props);
    QTextBlockFormat blockFormat(const ParaProps& props) const;
    // A new block starts with the format of the one before, which mostly is already right.
    void setBlockFormat(const ParaProps& props);

    const char* m_p;
    const char* m_end;
    std::vector<State> m_stack;
    std::size_t m_overflow = 0;
    bool m_groupStart = false;
    int m_fallbackLeft = 0;

    std::map<int, QString> m_fonts;
    int m_defaultFont = 0;
    int m_fontEntry = 0;
    QString m_fontName;
    std::vector<QColor> m_colors;
    int m_rgb[3] = {0, 0, 0};
    bool m_rgbSet = false;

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
        case '\r':
        case '\n':
            continue; // line breaks of the source are not text and do not end a group's start
        default:
            if (m_stack.empty())
                break;
            if (const auto b = static_cast<unsigned char>(c); b >= 0x20 && b != 0x7F)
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
        if (m_groupStart && depth() >= 2)
            top().dest = Destination::Skip;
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
    const bool on = !hasParam || param != 0;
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
    case Destination::Text:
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
    case Kw::SkipDestination:
        if (depth() >= 2)
            s.dest = kw == Kw::FontTable ? Destination::FontTable
                     : kw == Kw::ColorTable ? Destination::ColorTable
                                            : Destination::Skip;
        return;
    default:
        break;
    }
    if (s.dest != Destination::Text)
        return;

    switch (kw) {
    case Kw::Par:
    case Kw::Row:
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
        // Control characters, whether from garbage or from an undefined code-page byte, are dropped.
        if (c >= 0x20 && !(c >= 0x7F && c < 0xA0))
            put(c);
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
    case Destination::Skip:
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

    if (m_blockPending) {
        flushText();
        m_cursor.insertBlock();
        m_blockPending = false;
    }
    const State& s = top();
    if (!m_text.isEmpty() && !(s.ch == m_textProps))
        flushText();
    m_textProps = s.ch;
    if (QChar::isLowSurrogate(c))
        m_text += QChar(high);
    m_text += QChar(c);
    m_blockHasText = true;
    m_lastTextPara = s.para;
}

void Reader::endParagraph()
{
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
    const QTextBlockFormat f = blockFormat(props);
    if (m_cursor.blockFormat() != f)
        m_cursor.setBlockFormat(f);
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
