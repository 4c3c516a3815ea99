#pragma once

#include <QString>

#include <array>

// The five patterns of the small cross: the captions of its four places and the instructions.
struct SmallCrossPattern {
    QString name;
    // Bottom, left, right and top place: the caption boxes thema1 … thema4.
    std::array<QString, 4> captions;
    // The number of each of these places in the pattern's own reading order.
    std::array<int, 4> numbers;
    QString instructions; // content path

    static const std::array<SmallCrossPattern, 5>& all();
};
