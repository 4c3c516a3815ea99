/*
 * Serializes a QTextDocument to RTF in two passes over its blocks. The first pass gathers font
 * families, colours and lists. Then the header with the font, colour and list tables is written,
 * and the second pass writes each paragraph. Writer remembers the character and paragraph
 * properties last written, so only changes become control words. It also tracks whether the last
 * output was a control word, so that following literal text gets a delimiting space. writeOn can
 * stop after a time budget and resume on the next call; write runs it to the end, and PieceWriter
 * drops its Writer once the document changes or is destroyed.
 */
#include "richtext/rtfwriter.h"

#include "core/cp1252.h"
#include "richtext/rtflists.h"
#include "richtext/rtfprops.h"

#include <QColor>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// At 96 pixels per inch and 1440 twips per inch, one pixel is 15 twips.
constexpr double twipsPerPixel = 15.0;

using Rtf::Align;
using Rtf::ParaProps;
using Rtf::Vertical;
using RunProps = Rtf::CharProps;

// Prefixes and suffixes of list numbers longer than this are cut.
constexpr int maxNumberText = 32;

// The first entry of the FontFamilies list wins; FontFamily is the fallback. An empty result means
// no family is set, which fontIndex maps to font 0.
QString familyOf(const QTextCharFormat& f)
{
    const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return f.property(QTextFormat::FontFamily).toString();
}

// Gives an invalid colour when the property is absent or the brush is NoBrush, and colorIndex
// turns that into 0. Converting to RGB lets colours be compared by rgb().
QColor colorOf(const QTextCharFormat& f, QTextFormat::Property property)
{
    if (!f.hasProperty(property))
        return {};
    const QBrush brush = f.brushProperty(property);
    return brush.style() == Qt::NoBrush ? QColor() : brush.color().toRgb();
}

// For example, 10 pixels become 150 twips.
int twips(double pixels) { return qRound(pixels * twipsPerPixel); }

} // namespace

namespace Rtf {

// Keeps all state between writeOn calls, so one document can be written in several time slices.
class Writer {
public:
    explicit Writer(const QTextDocument* document);
    // Goes on for about that long, to the end when negative; true once the whole document is written.
    bool writeOn(qint64 nanoseconds);
    QByteArray take() { return std::move(m_out); }

private:
    // The fonts, colours and lists of one paragraph, for the tables in front.
    void collect(const QTextBlock& block);
    void writeTables();
    void writeBlock(const QTextBlock& block);
    void collect(const QTextCharFormat& f);
    void writeListTables();
    // The item's marker for readers that know no lists.
    void writeMarker(const QTextBlock& block);
    void hexByte(int byte);
    int fontIndex(const QString& family) const;
    int colorIndex(const QColor& color) const;
    RunProps runProps(const QTextCharFormat& f) const;
    void writeRun(const RunProps& props);
    void writePara(const ParaProps& props);
    void word(const char* name);
    void word(const char* name, int param);
    void text(const QString& text);

    // Tables collects fonts, colours and lists, Paragraphs writes the blocks, and Done follows the
    // closing brace.
    enum class Stage { Tables, Paragraphs, Done };

    const QTextDocument* m_document;
    Stage m_stage = Stage::Tables;
    QTextBlock m_block; // the next paragraph to take in the stage
    // Index 0 is the document's default family, matching \deff0 in the header.
    QStringList m_fonts;
    // A colour's table index is its position plus one, because entry 0 of \colortbl is the empty
    // auto colour.
    std::vector<QColor> m_colors;
    // Every list becomes one list of the list table and one entry (\ls) of the override table.
    std::vector<const QTextList*> m_lists;
    std::unordered_map<const QTextList*, int> m_listNumbers; // \ls of each list
    // Used for runs whose format sets no positive point size.
    double m_defaultPoints = 12;
    QByteArray m_out;
    // The last thing written was a control word, so literal text needs a delimiting space.
    bool m_afterWord = false;
    // Compared against each new run so that only properties that differ are written.
    RunProps m_run;
    ParaProps m_para;
    // Forces the first paragraph to write \pard even if its properties equal the initial m_para.
    bool m_firstPara = true;
};

Writer::Writer(const QTextDocument* document) : m_document(document), m_block(document->begin())
{
    // The size comes from the point size, else from the pixel size at 0.75 points per pixel (16 px
    // → 12 pt), else it stays at 12.
    const QFont base = m_document->defaultFont();
    m_fonts.append(base.family());
    if (base.pointSizeF() > 0)
        m_defaultPoints = base.pointSizeF();
    else if (base.pixelSize() > 0)
        m_defaultPoints = base.pixelSize() * 0.75;
}

bool Writer::writeOn(qint64 nanoseconds)
{
    // The clock is looked at after every stretch of paragraphs.
    constexpr int stretch = 64;
    QElapsedTimer clock;
    clock.start();
    // n also counts the stage switches. The clock is read only when n is a multiple of 64, so a
    // call with a budget does at least 64 steps before it can return false.
    for (int n = 1; m_stage != Stage::Done; ++n) {
        // The end of the blocks closes a stage. After collecting, the tables are written and the
        // walk restarts at the first block; after writing, the RTF group is closed.
        if (!m_block.isValid()) {
            if (m_stage == Stage::Tables) {
                writeTables();
                m_stage = Stage::Paragraphs;
                m_block = m_document->begin();
            } else {
                m_out += '}';
                m_stage = Stage::Done;
            }
            continue;
        }
        if (m_stage == Stage::Tables)
            collect(m_block);
        else
            writeBlock(m_block);
        m_block = m_block.next();
        // A negative budget never stops. m_stage and m_block keep the position for the next call.
        if (nanoseconds >= 0 && n % stretch == 0 && clock.nsecsElapsed() > nanoseconds)
            return false;
    }
    return true;
}

void Writer::collect(const QTextBlock& block)
{
    // The block's own char format counts too, since an empty paragraph has no fragments but its
    // format is still written.
    collect(block.charFormat());
    for (auto it = block.begin(); !it.atEnd(); ++it)
        collect(it.fragment().charFormat());
    // Lists are numbered 1, 2, … in order of first appearance. The count check keeps a list shared
    // by many blocks to one entry.
    if (const QTextList* list = block.textList(); list && m_listNumbers.count(list) == 0) {
        m_lists.push_back(list);
        m_listNumbers[list] = int(m_lists.size());
    }
}

void Writer::writeTables()
{
    // Assigning, not appending, puts the header at the very start of the output. \ansicpg1252
    // matches the \'hh bytes that text() writes from Windows-1252.
    m_out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\r\n{\\fonttbl";
    for (int i = 0; i < m_fonts.size(); ++i) {
        m_out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0";
        // Set so that the font name gets a space after \fcharset0.
        m_afterWord = true;
        text(QString(m_fonts[i]).remove(u';')); // a semicolon would end the entry
        m_out += ";}";
    }
    m_out += "}\r\n";
    if (!m_colors.empty()) {
        // The empty entry before the first ';' is the auto colour, index 0.
        m_out += "{\\colortbl;";
        for (const QColor& c : m_colors)
            m_out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) +
                     "\\blue" + QByteArray::number(c.blue()) + ';';
        m_out += "}\r\n";
    }
    writeListTables();
    m_afterWord = false;
}

// Every paragraph ends in \par, the last one included: a reader drops the empty paragraph after the
// final \par, so an empty last paragraph survives as "\par\par".
void Writer::writeBlock(const QTextBlock& block)
{
    const QTextBlockFormat bf = block.blockFormat();
    ParaProps para;
    const Qt::Alignment a = bf.alignment();
    // The first matching bit wins; anything else falls back to Left.
    para.align = a & Qt::AlignHCenter ? Align::Center
                 : a & Qt::AlignJustify ? Align::Justify
                 : a & Qt::AlignRight ? Align::Right
                                      : Align::Left;
    para.left = twips(bf.leftMargin());
    para.right = twips(bf.rightMargin());
    para.first = twips(bf.textIndent());
    para.before = twips(bf.topMargin());
    para.after = twips(bf.bottomMargin());
    // A list item hangs its marker into the list's indent; the block's own margin comes on top.
    if (const QTextList* list = block.textList()) {
        // at() requires that the block's list was seen while collecting. This holds only when the
        // document does not change between the two passes, which PieceWriter ensures by dropping
        // its Writer on any change.
        para.list = m_listNumbers.at(list);
        // A list indent of 1 gives level 0; the result is clamped into the levels the list table
        // defines.
        para.level = std::clamp(list->format().indent() - 1, 0, Rtf::listLevels - 1);
        // For example, at level 1 the left margin grows by twice listIndentTwips, and the first
        // line starts half an indent to the left of it.
        para.left += Rtf::listIndentTwips * (para.level + 1);
        para.first = -Rtf::listIndentTwips / 2;
    }
    writePara(para);
    if (para.list > 0)
        writeMarker(block);
    // A length of 1 means the block holds only its separator. Its char format is written so that
    // the empty line keeps its font and size.
    if (block.length() == 1)
        writeRun(runProps(block.charFormat()));
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        writeRun(runProps(fragment.charFormat()));
        text(fragment.text());
    }
    word("par");
    // The line break ends the control word, and a reader ignores it.
    m_out += "\r\n";
    m_afterWord = false;
}

void Writer::collect(const QTextCharFormat& f)
{
    const QString family = familyOf(f);
    if (!family.isEmpty() && !m_fonts.contains(family))
        m_fonts.append(family);
    for (const auto property : {QTextFormat::ForegroundBrush, QTextFormat::BackgroundBrush}) {
        const QColor c = colorOf(f, property);
        if (c.isValid() && colorIndex(c) == 0)
            m_colors.push_back(c);
    }
}

int Writer::fontIndex(const QString& family) const
{
    return family.isEmpty() ? 0 : std::max(0, int(m_fonts.indexOf(family)));
}

int Writer::colorIndex(const QColor& color) const
{
    if (!color.isValid())
        return 0;
    const auto it = std::find_if(m_colors.begin(), m_colors.end(),
                                 [&](const QColor& c) { return c.rgb() == color.rgb(); });
    return it == m_colors.end() ? 0 : int(it - m_colors.begin()) + 1;
}

RunProps Writer::runProps(const QTextCharFormat& f) const
{
    RunProps p;
    // Any weight heavier than Medium counts as bold.
    p.bold = f.fontWeight() > QFont::Medium;
    p.italic = f.fontItalic();
    p.underline = f.fontUnderline();
    p.strike = f.fontStrikeOut();
    p.vertical = f.verticalAlignment() == QTextCharFormat::AlignSuperScript ? Vertical::Super
                 : f.verticalAlignment() == QTextCharFormat::AlignSubScript ? Vertical::Sub
                                                                            : Vertical::Normal;
    const double points = f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0
                              ? f.fontPointSize()
                              : m_defaultPoints;
    // RTF sizes are in half points, so 10.5 pt becomes 21; the clamp keeps the value between 1 and
    // 500 points.
    p.halfPoints = std::clamp(qRound(points * 2), 2, 1000);
    p.font = fontIndex(familyOf(f));
    p.color = colorIndex(colorOf(f, QTextFormat::ForegroundBrush));
    p.background = colorIndex(colorOf(f, QTextFormat::BackgroundBrush));
    return p;
}

void Writer::writeRun(const RunProps& p)
{
    // m_run persists across paragraphs, because \pard resets only paragraph properties, not
    // character ones.
    const RunProps& q = m_run;
    if (p.bold != q.bold)
        word(p.bold ? "b" : "b0");
    if (p.italic != q.italic)
        word(p.italic ? "i" : "i0");
    if (p.underline != q.underline)
        word(p.underline ? "ul" : "ulnone");
    if (p.strike != q.strike)
        word(p.strike ? "strike" : "strike0");
    if (p.vertical != q.vertical)
        word(p.vertical == Vertical::Super ? "super" : p.vertical == Vertical::Sub ? "sub" : "nosupersub");
    if (p.font != q.font)
        word("f", p.font);
    if (p.halfPoints != q.halfPoints)
        word("fs", p.halfPoints);
    if (p.color != q.color)
        word("cf", p.color);
    if (p.background != q.background)
        word("highlight", p.background);
    m_run = p;
}

// Paragraph properties last until the next \pard, so one is written only when they change.
void Writer::writePara(const ParaProps& p)
{
    if (!m_firstPara && p == m_para)
        return;
    m_firstPara = false;
    m_para = p;
    // \pard restores default paragraph properties, so left alignment and zero values need no
    // control word.
    word("pard");
    switch (p.align) {
    case Align::Left:
        break;
    case Align::Center:
        word("qc");
        break;
    case Align::Right:
        word("qr");
        break;
    case Align::Justify:
        word("qj");
        break;
    }
    if (p.left != 0)
        word("li", p.left);
    if (p.right != 0)
        word("ri", p.right);
    if (p.first != 0)
        word("fi", p.first);
    if (p.before != 0)
        word("sb", p.before);
    if (p.after != 0)
        word("sa", p.after);
    if (p.list > 0) {
        word("ls", p.list);
        word("ilvl", p.level);
    }
}

// Each list defines all nine levels in its own style, as word processors expect when an item is
// moved a level up or down there; its items stand at the level of the list's indent.
void Writer::writeListTables()
{
    if (m_lists.empty())
        return;
    m_out += "{\\*\\listtable";
    for (std::size_t i = 0; i < m_lists.size(); ++i) {
        const QTextListFormat f = m_lists[i]->format();
        const int format = Rtf::numberFormatOf(f.style());
        // The list's own start number applies only at its own level; all other levels start at 1.
        const int own = std::clamp(f.indent() - 1, 0, Rtf::listLevels - 1);
        // Capping both parts keeps the length byte of \leveltext, prefix + 1 + suffix, at most 65.
        const QString prefix = f.numberPrefix().left(maxNumberText);
        const QString suffix = Rtf::numberSuffix(f).left(maxNumberText);
        // The ids i + 1 match the \ls numbers in the override table and in m_listNumbers.
        m_out += "\r\n{\\list\\listtemplateid" + QByteArray::number(qulonglong(i) + 1);
        for (int level = 0; level < Rtf::listLevels; ++level) {
            m_out += "\r\n{";
            word("listlevel");
            word("levelnfc", format);
            word("levelnfcn", format);
            word("leveljc", 0);
            word("levelfollow", 0);
            word("levelstartat", level == own ? Rtf::listStart(f) : 1);
            m_out += '{';
            word("leveltext");
            // \leveltext begins with its length as a byte. A bullet is one character. A number is
            // the prefix, a placeholder byte holding the level, and the suffix. \levelnumbers
            // gives the placeholder's 1-based position. For example, prefix "(" and suffix ")" at
            // level 0 give \'03(\'00) with \levelnumbers \'02.
            if (format == Rtf::bulletFormat) {
                hexByte(1);
                text(QString(QChar(Rtf::bulletOf(f.style()))));
                m_out += ";}{\\levelnumbers;}";
            } else {
                hexByte(int(prefix.size() + 1 + suffix.size()));
                text(prefix);
                hexByte(level);
                text(suffix);
                m_out += ";}{\\levelnumbers";
                hexByte(int(prefix.size()) + 1);
                m_out += ";}";
            }
            // The last output was a brace, so no delimiting space is needed before the next word.
            m_afterWord = false;
            word("fi", -Rtf::listIndentTwips / 2);
            word("li", Rtf::listIndentTwips * (level + 1));
            m_out += '}';
        }
        m_out += "\\listid" + QByteArray::number(qulonglong(i) + 1) + '}';
    }
    m_out += "}\r\n{\\*\\listoverridetable";
    for (std::size_t i = 0; i < m_lists.size(); ++i) {
        const QByteArray n = QByteArray::number(qulonglong(i) + 1);
        // Each override has no overrides of its own and only maps \ls n to list n.
        m_out += "{\\listoverride\\listid" + n + "\\listoverridecount0\\ls" + n + '}';
    }
    m_out += "}\r\n";
    m_afterWord = false;
}

void Writer::writeMarker(const QTextBlock& block)
{
    const QTextList* list = block.textList();
    const QTextListFormat f = list->format();
    // itemNumber counts from 0, so the third item of a list starting at 1 gets 3.
    QString marker = Rtf::numberText(f.style(), Rtf::listStart(f) + list->itemNumber(block));
    if (Rtf::numberFormatOf(f.style()) != Rtf::bulletFormat)
        marker = f.numberPrefix().left(maxNumberText) + marker + Rtf::numberSuffix(f).left(maxNumberText);
    // Inside its own group, \pard\plain keeps the marker unstyled, and closing the group restores
    // the run state that m_run still describes.
    m_out += '{';
    word("listtext");
    word("pard");
    word("plain");
    text(marker);
    word("tab");
    m_out += '}';
    m_afterWord = false;
}

void Writer::hexByte(int byte)
{
    // Writes \' and the low byte as two lower-case hex digits. The escape ends after those two
    // digits, so following text needs no space.
    static const char hex[] = "0123456789abcdef";
    m_out += "\\'";
    m_out += hex[(byte >> 4) & 0xF];
    m_out += hex[byte & 0xF];
    m_afterWord = false;
}

void Writer::word(const char* name)
{
    m_out += '\\';
    m_out += name;
    m_afterWord = true;
}

void Writer::word(const char* name, int param)
{
    word(name);
    m_out += QByteArray::number(param);
}

void Writer::text(const QString& text)
{
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        // Tabs and line separators become control words. Other control characters, C1 codes,
        // object replacement characters and paragraph separators are dropped.
        if (c == u'\t') {
            word("tab");
            continue;
        }
        if (c == QChar::LineSeparator) {
            word("line");
            continue;
        }
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == QChar::ObjectReplacementCharacter ||
            c == QChar::ParagraphSeparator)
            continue;
        if (c < 0x80) {
            if (m_afterWord)
                m_out += ' ';
            m_afterWord = false;
            // Backslashes and braces are escaped, since they would otherwise open control words or
            // groups.
            if (c == u'\\' || c == u'{' || c == u'}')
                m_out += '\\';
            m_out += char(c);
            continue;
        }
        m_afterWord = false;
        if (c == 0x00A0)
            m_out += "\\~";
        else if (c == 0x00AD)
            m_out += "\\-";
        else if (c == 0x2011)
            m_out += "\\_";
        else if (const int b = Cp1252::byteFor(c); b >= 0x80) {
            hexByte(b);
        } else {
            m_out += "\\u" + QByteArray::number(int(static_cast<qint16>(c))) + '?';
        }
    }
}

QByteArray write(const QTextDocument* document)
{
    Writer writer(document);
    // A negative budget runs both passes to the end in one call.
    writer.writeOn(-1);
    return writer.take();
}

PieceWriter::PieceWriter(const QTextDocument& document) : m_writer(std::make_unique<Writer>(&document))
{
    // Resetting the writer on any change or on destruction means output from a changed or deleted
    // document is never handed out.
    m_changed = QObject::connect(&document, &QTextDocument::contentsChanged, [this] { m_writer.reset(); });
    m_gone = QObject::connect(&document, &QObject::destroyed, [this] { m_writer.reset(); });
}

PieceWriter::~PieceWriter()
{
    // Disconnecting keeps the lambdas, which capture this, from running after the PieceWriter is
    // gone.
    QObject::disconnect(m_changed);
    QObject::disconnect(m_gone);
}

// Returns true once the writer has been dropped, so a caller's loop ends; take then gives nothing.
bool PieceWriter::writeOn(qint64 nanoseconds) { return !m_writer || m_writer->writeOn(nanoseconds); }

std::optional<QByteArray> PieceWriter::take()
{
    // std::nullopt means the document changed or was destroyed after this PieceWriter was made.
    if (!m_writer)
        return std::nullopt;
    return m_writer->take();
}

} // namespace Rtf
