#pragma once

// Character and paragraph properties as RTF states them, shared by the reader and the writer.
namespace Rtf {

struct CharProps {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int halfPoints = 24;
    int font = -1;      // entry of the font table; -1: the document's default font
    int color = 0;      // entry of the colour table; 0: automatic
    int background = 0; // likewise
    bool operator==(const CharProps&) const = default;
};

enum class Align { Left, Center, Right, Justify };

struct ParaProps {
    Align align = Align::Left;
    int left = 0; // twips
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    bool operator==(const ParaProps&) const = default;
};

} // namespace Rtf
