#pragma once

#include <vector>

namespace zyp::app {

// How wide a column of a table would like to be: `natural` shows every cell on one line,
// `minimum` keeps every word whole. A `keepWhole` column (an address) gives up its minimum last.
struct ColumnNeeds {
    int natural = 0;
    int minimum = 0;
    bool keepWhole = false;
};

// Column widths that fill exactly `available` px. Room beyond the natural widths is shared out in
// proportion to them; short of room, the widest columns give way first, down to their minimum
// (their cells wrap); short of the minimums, the other columns elide before the keep-whole ones.
std::vector<int> fitColumnWidths(const std::vector<ColumnNeeds>& columns, int available);

} // namespace zyp::app
