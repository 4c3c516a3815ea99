#include "host/rowshrinker.h"

#include <algorithm>

RowShrinker::RowShrinker(QSize from, QImage* image)
    : m_from(from), m_image(image), m_columns(shares(from.width(), image->width())),
      m_rows(shares(from.height(), image->height())), m_row(size_t(image->width()) * 3),
      m_line(size_t(image->width()) * 3)
{
}

std::vector<RowShrinker::Share> RowShrinker::shares(int from, int to)
{
    // A pixel of the picture spans `to` parts, one of the image `from` parts.
    std::vector<Share> result(size_t(std::max(from, 0)));
    for (int x = 0; x < from; ++x) {
        const qint64 start = qint64(x) * to;
        const int first = int(start / from);
        const qint64 boundary = qint64(first + 1) * from;
        result[size_t(x)] = {first, uint32_t(std::min<qint64>(start + to, boundary) - start)};
    }
    return result;
}

void RowShrinker::add(const uchar* row)
{
    if (m_y >= m_from.height() || m_lineY >= m_image->height())
        return;
    const uint32_t across = uint32_t(m_image->width());
    std::fill(m_row.begin(), m_row.end(), 0u);
    const auto* pixels = reinterpret_cast<const QRgb*>(row);
    for (int x = 0; x < m_from.width(); ++x) {
        const QRgb p = pixels[x];
        const uint32_t channels[] = {uint32_t(qRed(p)), uint32_t(qGreen(p)), uint32_t(qBlue(p))};
        const Share share = m_columns[size_t(x)];
        uint32_t* sums = &m_row[size_t(share.first) * 3];
        for (int c = 0; c < 3; ++c)
            sums[c] += channels[c] * share.weight;
        if (share.weight < across) // the rest lies in the next column
            for (int c = 0; c < 3; ++c)
                sums[3 + c] += channels[c] * (across - share.weight);
    }

    const uint32_t down = uint32_t(m_image->height());
    const Share share = m_rows[size_t(m_y)];
    for (size_t i = 0; i < m_line.size(); ++i)
        m_line[i] += uint64_t(m_row[i]) * share.weight;
    ++m_y;
    // The row reaches the line's end: the line is whole, the rest of the row begins the next one.
    if (qint64(m_y) * down >= qint64(m_lineY + 1) * m_from.height()) {
        finishLine();
        if (share.weight < down)
            for (size_t i = 0; i < m_line.size(); ++i)
                m_line[i] = uint64_t(m_row[i]) * (down - share.weight);
    }
}

void RowShrinker::finishLine()
{
    // Every pixel of the image has the weight of the whole picture's pixel count in its sums. The
    // average is cut to whole steps, as the toolkit's smooth scaling does: the pictures look as
    // they did. Half a part more keeps an exact whole from falling a step short.
    const double scale = 1.0 / (double(m_from.width()) * double(m_from.height()));
    auto* line = reinterpret_cast<QRgb*>(m_image->scanLine(m_lineY));
    for (int x = 0; x < m_image->width(); ++x) {
        const uint64_t* sums = &m_line[size_t(x) * 3];
        const auto channel = [scale](uint64_t sum) { return int((double(sum) + 0.5) * scale); };
        line[x] = qRgb(channel(sums[0]), channel(sums[1]), channel(sums[2]));
    }
    std::fill(m_line.begin(), m_line.end(), 0u);
    ++m_lineY;
}
