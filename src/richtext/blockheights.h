#pragma once

#include <cstdint>
#include <vector>

// The heights of a text's paragraphs in one row, kept so that the top of any paragraph and the
// paragraph at any height are found in a number of steps that grows with the logarithm of the
// paragraph count (a binary indexed tree over the heights). Changing one height costs the same;
// putting paragraphs in or taking them out rebuilds the tree once, in one pass.
// Heights are whole numbers in the unit of the caller's choosing.
class BlockHeights {
public:
    int count() const { return int(m_heights.size()); }
    std::int64_t height(int index) const { return m_heights[std::size_t(index)]; }
    void set(int index, std::int64_t height);
    // Replaces the heights [first, first + removed) by added heights of 0.
    void replace(int first, int removed, int added);
    // The sum of the heights before index.
    std::int64_t top(int index) const;
    std::int64_t total() const { return top(count()); }
    // The index whose span [top(i), top(i + 1)) holds y: 0 for y below 0, count() for y at or past
    // the total. Spans of height 0 hold nothing.
    int at(std::int64_t y) const;

private:
    void rebuild();

    std::vector<std::int64_t> m_heights;
    // m_tree[i - 1] holds the sum of the heights (i - lowbit(i), i], as a binary indexed tree does.
    std::vector<std::int64_t> m_tree;
};
