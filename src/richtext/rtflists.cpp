/*
 * Turns RTF list definitions into Qt list formats and turns Qt list styles back into RTF numbers
 * and item text. The reader fills ListTable in source order: beginList, setListId and beginLevel,
 * with the levels filled through level(), then endList; the overrides follow through
 * beginOverride, the lfolevel and start calls, and endOverride. format then goes from an override
 * entry to its list and the requested level. ListLevel::listFormat builds the style, start, prefix
 * and suffix. The start number goes through listStart and setListStart, which share one property
 * key chosen by Qt version.
 */
#include "richtext/rtflists.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
constexpr int startProperty = QTextFormat::ListStart;
#else
// Qt shows the start number from 6.6 on; before, it is only kept for writing the list back.
constexpr int startProperty = QTextFormat::UserProperty + 1;
#endif

// Takes \levelnfc numbers 1 to 4; numberFormatOf gives the same numbers back for these four
// styles.
QTextListFormat::Style styleOf(int numberFormat)
{
    switch (numberFormat) {
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    default:
        return QTextListFormat::ListDecimal; // also every format Qt cannot show
    }
}

// The style a bullet character stands for, in the fonts word processors use for bullets.
QTextListFormat::Style bulletStyle(char16_t c)
{
    // Any other character, 0x2022 among them, gives a disc.
    switch (c) {
    case u'o':
    case 0x25E6: // white bullet
    case 0x25CB: // white circle
        return QTextListFormat::ListCircle;
    case 0x25AA: // small black square
    case 0x25A0: // black square
    case 0x00A7: // the square of a symbol font
        return QTextListFormat::ListSquare;
    default:
        return QTextListFormat::ListDisc;
    }
}

QString romanText(int number, bool upper)
{
    // Greedy: the largest value that still fits is taken first, and subtractive pairs keep any
    // letter from repeating more than three times. For 1994 the loop takes m, cm, xc and iv,
    // giving "mcmxciv".
    static const std::array<std::pair<int, const char*>, 13> digits = {{{1000, "m"},
                                                                        {900, "cm"},
                                                                        {500, "d"},
                                                                        {400, "cd"},
                                                                        {100, "c"},
                                                                        {90, "xc"},
                                                                        {50, "l"},
                                                                        {40, "xl"},
                                                                        {10, "x"},
                                                                        {9, "ix"},
                                                                        {5, "v"},
                                                                        {4, "iv"},
                                                                        {1, "i"}}};
    QString text;
    for (const auto& [value, letters] : digits) {
        for (; number >= value; number -= value)
            text += QLatin1String(letters);
    }
    return upper ? text.toUpper() : text;
}

QString alphaText(int number, bool upper)
{
    QString text;
    // Bijective base 26 with no zero digit: 1 is "a", 26 is "z", 27 is "aa". For 28, (27 % 26)
    // gives 'b', then number becomes 27 / 26 = 1, which gives 'a', so the result is "ab". Zero or
    // a negative number gives an empty string.
    for (; number > 0; number = (number - 1) / 26)
        text.prepend(QChar(u'a' + (number - 1) % 26));
    return upper ? text.toUpper() : text;
}

} // namespace

namespace Rtf {

int listStart(const QTextListFormat& format)
{
    // A format without the property starts at 1, because setListStart never stores 1.
    return format.hasProperty(startProperty) ? format.intProperty(startProperty) : 1;
}

void setListStart(QTextListFormat& format, int start)
{
    // Leaving 1 unstored keeps a default list's format equal to one that never had a start set.
    if (start == 1)
        format.clearProperty(startProperty);
    else
        format.setProperty(startProperty, start);
}

QString numberSuffix(const QTextListFormat& format)
{
    // Qt puts "." after a number when the format sets no suffix, so that is returned here too.
    return format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix() : QStringLiteral(".");
}

int numberFormatOf(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListDisc:
    case QTextListFormat::ListCircle:
    case QTextListFormat::ListSquare:
        return bulletFormat;
    case QTextListFormat::ListUpperRoman:
        return 1;
    case QTextListFormat::ListLowerRoman:
        return 2;
    case QTextListFormat::ListUpperAlpha:
        return 3;
    case QTextListFormat::ListLowerAlpha:
        return 4;
    default:
        return decimalFormat;
    }
}

// Each bullet style maps to a character that bulletStyle maps back to the same style.
char16_t bulletOf(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListCircle:
        return 0x25E6;
    case QTextListFormat::ListSquare:
        return 0x25AA;
    default:
        return 0x2022;
    }
}

QString numberText(QTextListFormat::Style style, int number)
{
    switch (style) {
    case QTextListFormat::ListDisc:
    case QTextListFormat::ListCircle:
    case QTextListFormat::ListSquare:
        return QString(QChar(bulletOf(style)));
    case QTextListFormat::ListUpperRoman:
    case QTextListFormat::ListLowerRoman:
        // Roman text covers only 1 to 3999; other numbers, such as 4000 or 0, fall through to
        // decimal below.
        if (number > 0 && number < 4000)
            return romanText(number, style == QTextListFormat::ListUpperRoman);
        break;
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerAlpha:
        if (number > 0)
            return alphaText(number, style == QTextListFormat::ListUpperAlpha);
        break;
    default:
        break;
    }
    return QString::number(number);
}

std::optional<QTextListFormat> ListLevel::listFormat(int level) const
{
    if (format == noNumberFormat)
        return std::nullopt;
    QTextListFormat f;
    f.setIndent(level + 1);
    const QString body = text.mid(1, text.isEmpty() ? 0 : text.at(0).unicode());
    if (format == bulletFormat) {
        // An empty body is read as 0x2022 and so gives a disc.
        f.setStyle(bulletStyle(body.isEmpty() ? char16_t(0x2022) : body.at(0).unicode()));
        return f;
    }
    f.setStyle(styleOf(format));
    setListStart(f, start);
    // The text around the level's own number; the numbers of the levels above are left out.
    const auto isNumber = [](QChar c) { return c.unicode() < listLevels; };
    if (const qsizetype own = body.indexOf(QChar(level)); own >= 0) {
        const QString before = body.left(own);
        if (std::none_of(before.begin(), before.end(), isNumber))
            f.setNumberPrefix(before);
        const QString after = body.mid(own + 1);
        f.setNumberSuffix(after.left(std::find_if(after.begin(), after.end(), isNumber) - after.begin()));
    }
    return f;
}

void ListTable::beginList()
{
    m_list = List{};
}

void ListTable::beginLevel()
{
    // A tenth level and all after it share one place that nothing reads.
    if (m_list.levels.size() <= std::size_t(listLevels))
        m_list.levels.emplace_back();
}

ListLevel* ListTable::level()
{
    // Once the tenth entry exists, the level being defined has no place to be read from, so
    // nullptr is returned.
    return m_list.levels.empty() || m_list.levels.size() > std::size_t(listLevels) ? nullptr
                                                                                   : &m_list.levels.back();
}

void ListTable::endList()
{
    // The tenth entry is dropped. A repeated listid replaces the earlier list.
    m_list.levels.resize(std::min(m_list.levels.size(), std::size_t(listLevels)));
    m_lists[m_list.id] = std::move(m_list.levels);
    m_list = List{};
}

void ListTable::beginOverride()
{
    m_override = Override{};
}

void ListTable::setOverrideStart(int start)
{
    // The start goes to the level of the latest lfolevel. A start given before any lfolevel, or
    // past the ninth level, is dropped.
    if (m_override.levels > 0 && m_override.levels <= listLevels)
        m_override.starts[m_override.levels - 1] = start;
}

void ListTable::endOverride()
{
    // An override with no ls number is dropped, and a repeated ls replaces the earlier entry.
    if (m_override.number > 0)
        m_overrides[m_override.number] = m_override;
    m_override = Override{};
}

bool ListTable::knows(int ls) const
{
    const auto entry = m_overrides.find(ls);
    return entry != m_overrides.end() && m_lists.count(entry->second.list) > 0;
}

std::optional<QTextListFormat> ListTable::format(int ls, int level) const
{
    const auto entry = m_overrides.find(ls);
    if (entry == m_overrides.end())
        return std::nullopt;
    const auto list = m_lists.find(entry->second.list);
    // A level past the list's defined levels gives no format. A negative level, once cast to
    // size_t, does as well.
    if (list == m_lists.end() || std::size_t(level) >= list->second.size())
        return std::nullopt;
    auto format = list->second[std::size_t(level)].listFormat(level);
    // The override's start replaces the level's own start, but only where the level produced a
    // format.
    if (const auto start = entry->second.starts.find(level); format && start != entry->second.starts.end())
        setListStart(*format, start->second);
    return format;
}

} // namespace Rtf
