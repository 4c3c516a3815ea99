#pragma once

// Character and paragraph properties as RTF states them, shared by the reader and the writer.
namespace Rtf {

enum class Vertical { Normal, Super, Sub };

struct CharProps {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    Vertical vertical = Vertical::Normal;
    int halfPoints = 24;
    int font = -1;      // entry of the font table; -1: the document's default font
    int color = 0;      // entry of the colour table; 0: automatic
    int background = 0; // likewise
    bool operator==(const CharProps&) const = default;
};

enum class Align { Left, Center, Right, Justify };

// Old-style paragraph numbering (\pn): numbered body text, bullets, or numbers that make no list
// item (outline levels, continued paragraphs).
enum class Numbering { None, Body, Bullet, Other };

struct ParaProps {
    Align align = Align::Left;
    int left = 0; // twips
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    int list = 0;  // entry of the list override table (\ls); 0: no list
    int level = 0; // level in that list (\ilvl), 0 to 8
    Numbering numbering = Numbering::None;
    int numberFormat = 0; // \levelnfc's numbers: 0 decimal, 1 to 4 roman and letters
    int numberStart = 1;
    bool operator==(const ParaProps&) const = default;
};

} // namespace Rtf
