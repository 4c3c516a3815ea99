/*
 * Keeps paragraph heights with a binary indexed tree beside them: set pushes a height's change
 * into every node covering it, replace reshapes both rows and rebuilds, top sums prefix nodes, and
 * at descends by powers of two. m_tree stays in step with m_heights only because every change goes
 * through set or rebuild.
 */
#include "richtext/blockheights.h"

namespace {

// The lowest set bit: for 12 it gives 4, the span the node at 12 covers.
int lowBit(int i) { return i & -i; }

} // namespace

void BlockHeights::set(int index, std::int64_t height)
{
    const std::int64_t change = height - m_heights[std::size_t(index)];
    if (change == 0)
        return;
    m_heights[std::size_t(index)] = height;
    // Tree positions are one-based, so index 0 updates nodes 1, 2, 4, 8 and so on.
    for (int i = index + 1; i <= count(); i += lowBit(i))
        m_tree[std::size_t(i - 1)] += change;
}

void BlockHeights::replace(int first, int removed, int added)
{
    // Equal counts keep the tree's shape, so zeroing through set avoids a rebuild.
    if (removed == added) {
        for (int i = first; i < first + added; ++i)
            set(i, 0);
        return;
    }
    const auto at = m_heights.begin() + first;
    m_heights.erase(at, at + removed);
    m_heights.insert(m_heights.begin() + first, std::size_t(added), 0);
    rebuild();
}

void BlockHeights::rebuild()
{
    m_tree = m_heights;
    for (int i = 1; i <= count(); ++i) {
        // Each node hands its finished sum to the next node covering it, so one pass builds the
        // tree.
        const int parent = i + lowBit(i);
        if (parent <= count())
            m_tree[std::size_t(parent - 1)] += m_tree[std::size_t(i - 1)];
    }
}

std::int64_t BlockHeights::top(int index) const
{
    std::int64_t sum = 0;
    for (int i = index; i > 0; i -= lowBit(i))
        sum += m_tree[std::size_t(i - 1)];
    return sum;
}

int BlockHeights::at(std::int64_t y) const
{
    if (y < 0)
        return 0;
    // Descends the tree: the largest prefix whose sum stays at or below y.
    int step = 1;
    while (step * 2 <= count())
        step *= 2;
    int index = 0;
    for (; step > 0; step /= 2) {
        const int next = index + step;
        // Taking every node that stays at or below y carries the result past spans of height 0.
        if (next <= count() && m_tree[std::size_t(next - 1)] <= y) {
            index = next;
            y -= m_tree[std::size_t(next - 1)];
        }
    }
    return index;
}
