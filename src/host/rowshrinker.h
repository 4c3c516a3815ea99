#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

// Shrinks a picture that arrives a row at a time, top to bottom, straight into its smaller image:
// each pixel of the image is the average of the part of the picture it covers, partly covered
// pixels counting by the share they are covered. Only one row of sums is held besides the image,
// never the picture itself. Pixels as RGB32 has them.
class RowShrinker {
public:
    // `image` has the smaller size, at most `from` in both directions, and the format RGB32.
    RowShrinker(QSize from, QImage* image);

    // The next row of the picture, `from.width()` pixels.
    void add(const uchar* row);

private:
    // Where a pixel of the picture falls: the first pixel of the image it covers, and how much of
    // it lies in that pixel, in parts of which a whole pixel of the image has `from` in that
    // direction; the rest lies in the next pixel.
    struct Share {
        int first;
        uint32_t weight;
    };
    static std::vector<Share> shares(int from, int to);
    // Writes the line under way into the image as the average of its sums, and starts the next.
    void finishLine();

    QSize m_from;
    QImage* m_image;
    std::vector<Share> m_columns;
    std::vector<Share> m_rows;
    std::vector<uint32_t> m_row;  // the current row's sums, three a column of the image
    std::vector<uint64_t> m_line; // the sums of the image's line under way, three a column
    int m_y = 0;                  // the picture's row next to come
    int m_lineY = 0;              // the image's line under way
};
