#pragma once

#include <QString>
#include <QTextListFormat>

#include <map>
#include <optional>
#include <vector>

// Lists as RTF defines them: the list table's levels, the list override table's entries (\ls)
// that paragraphs name, and how both map onto Qt's list formats.
namespace Rtf {

// RTF's number formats (\levelnfc).
constexpr int decimalFormat = 0;
constexpr int bulletFormat = 23;
constexpr int noNumberFormat = 255;
// Levels of a list, \ilvl 0 to 8.
constexpr int listLevels = 9;
// Twips a list level indents its items: Qt's indent step of 40 pixels.
constexpr int listIndentTwips = 600;

// The number of a list's first item.
int listStart(const QTextListFormat& format);
void setListStart(QTextListFormat& format, int start);
// The text after an item's number; Qt's "." where the format sets none.
QString numberSuffix(const QTextListFormat& format);

int numberFormatOf(QTextListFormat::Style style);
// The character that marks the items of a bullet style.
char16_t bulletOf(QTextListFormat::Style style);
// An item's number as its list writes it: "3", "c", "iii".
QString numberText(QTextListFormat::Style style, int number);

// One level of a list definition.
struct ListLevel {
    int format = decimalFormat;
    int start = 1;
    // \leveltext: its length, then the text, the levels' numbers standing in it as characters 0 to 8.
    QString text;

    // The format of a list of this level's items, at indent level + 1; none for a level that
    // marks its items with nothing.
    std::optional<QTextListFormat> listFormat(int level) const;
};

// The list table and the list override table of one document, filled as the reader meets them.
class ListTable {
public:
    void beginList();
    void setListId(int id) { m_list.id = id; }
    void beginLevel();
    // The level being defined; nullptr past the ninth.
    ListLevel* level();
    void endList();

    void beginOverride();
    void setOverrideList(int id) { m_override.list = id; }
    void setOverrideNumber(int ls) { m_override.number = ls; }
    void beginOverrideLevel() { ++m_override.levels; }
    void setOverrideStart(int start);
    void endOverride();

    // True when the entry ls of the override table names a defined list.
    bool knows(int ls) const;
    // The format of the items at level of entry ls; none when the entry or the level is not
    // defined or marks its items with nothing.
    std::optional<QTextListFormat> format(int ls, int level) const;

private:
    struct List {
        int id = 0;
        std::vector<ListLevel> levels;
    };
    struct Override {
        int list = 0;
        int number = 0;
        int levels = 0;
        std::map<int, int> starts; // by level
    };
    std::map<int, std::vector<ListLevel>> m_lists; // by \listid
    std::map<int, Override> m_overrides;           // by \ls
    List m_list;
    Override m_override;
};

} // namespace Rtf
