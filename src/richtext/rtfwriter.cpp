#include "rtfwriter.h"

#include "cp1252.h"
#include "rtfprops.h"

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace {

constexpr double twipsPerPixel = 15.0;

using Rtf::Align;
using Rtf::ParaProps;
using RunProps = Rtf::CharProps;

QString familyOf(const QTextCharFormat& f)
{
    const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return f.property(QTextFormat::FontFamily).toString();
}

QColor colorOf(const QTextCharFormat& f, QTextFormat::Property property)
{
    if (!f.hasProperty(property))
        return {};
    const QBrush brush = f.brushProperty(property);
    return brush.style() == Qt::NoBrush ? QColor() : brush.color().toRgb();
}

int twips(double pixels) { return qRound(pixels * twipsPerPixel); }

class Writer {
public:
    explicit Writer(const QTextDocument* document) : m_document(document) {}
    QByteArray run();

private:
    void collect(const QTextCharFormat& f);
    int fontIndex(const QString& family) const;
    int colorIndex(const QColor& color) const;
    RunProps runProps(const QTextCharFormat& f) const;
    void writeRun(const RunProps& props);
    void writePara(const ParaProps& props);
    void word(const char* name);
    void word(const char* name, int param);
    void text(const QString& text);

    const QTextDocument* m_document;
    QStringList m_fonts;
    std::vector<QColor> m_colors;
    double m_defaultPoints = 12;
    QByteArray m_out;
    // The last thing written was a control word, so literal text needs a delimiting space.
    bool m_afterWord = false;
    RunProps m_run;
    ParaProps m_para;
    bool m_firstPara = true;
};

QByteArray Writer::run()
{
    const QFont base = m_document->defaultFont();
    m_fonts.append(base.family());
    if (base.pointSizeF() > 0)
        m_defaultPoints = base.pointSizeF();
    else if (base.pixelSize() > 0)
        m_defaultPoints = base.pixelSize() * 0.75;

    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        collect(block.charFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it)
            collect(it.fragment().charFormat());
    }

    m_out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\r\n{\\fonttbl";
    for (int i = 0; i < m_fonts.size(); ++i) {
        m_out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0";
        m_afterWord = true;
        text(QString(m_fonts[i]).remove(u';')); // a semicolon would end the entry
        m_out += ";}";
    }
    m_out += "}\r\n";
    if (!m_colors.empty()) {
        m_out += "{\\colortbl;";
        for (const QColor& c : m_colors)
            m_out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) +
                     "\\blue" + QByteArray::number(c.blue()) + ';';
        m_out += "}\r\n";
    }
    m_afterWord = false;

    // Every paragraph ends in \par, the last one included: a reader drops the empty paragraph
    // after the final \par, so an empty last paragraph survives as "\par\par".
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        ParaProps para;
        const Qt::Alignment a = bf.alignment();
        para.align = a & Qt::AlignHCenter ? Align::Center
                     : a & Qt::AlignJustify ? Align::Justify
                     : a & Qt::AlignRight ? Align::Right
                                          : Align::Left;
        para.left = twips(bf.leftMargin());
        para.right = twips(bf.rightMargin());
        para.first = twips(bf.textIndent());
        para.before = twips(bf.topMargin());
        para.after = twips(bf.bottomMargin());
        writePara(para);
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
    m_out += '}';
    return m_out;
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
    p.bold = f.fontWeight() > QFont::Medium;
    p.italic = f.fontItalic();
    p.underline = f.fontUnderline();
    p.strike = f.fontStrikeOut();
    const double points = f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0
                              ? f.fontPointSize()
                              : m_defaultPoints;
    p.halfPoints = std::clamp(qRound(points * 2), 2, 1000);
    p.font = fontIndex(familyOf(f));
    p.color = colorIndex(colorOf(f, QTextFormat::ForegroundBrush));
    p.background = colorIndex(colorOf(f, QTextFormat::BackgroundBrush));
    return p;
}

void Writer::writeRun(const RunProps& p)
{
    const RunProps& q = m_run;
    if (p.bold != q.bold)
        word(p.bold ? "b" : "b0");
    if (p.italic != q.italic)
        word(p.italic ? "i" : "i0");
    if (p.underline != q.underline)
        word(p.underline ? "ul" : "ulnone");
    if (p.strike != q.strike)
        word(p.strike ? "strike" : "strike0");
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
    static const char hex[] = "0123456789abcdef";
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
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
            m_out += "\\'";
            m_out += hex[b >> 4];
            m_out += hex[b & 0xF];
        } else {
            m_out += "\\u" + QByteArray::number(int(static_cast<qint16>(c))) + '?';
        }
    }
}

} // namespace

namespace Rtf {

QByteArray write(const QTextDocument* document) { return Writer(document).run(); }

} // namespace Rtf
