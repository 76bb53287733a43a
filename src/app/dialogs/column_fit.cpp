#include "dialogs/column_fit.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace zyp::app {

namespace {

// A column that elides its cells still shows their first few letters.
constexpr int kLeastElidedWidth = 48;

int sum(const std::vector<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

// Each column as wide as it wants (`wanted`) but no wider than a common cap and no narrower
// than `floor`: the widest give way first, so the fewest cells wrap or elide. The cap is the
// largest that fits `room`; the pixels it leaves over go to the widest column.
struct Capped {
    std::vector<int> widths;
    int cap = 0;
};
Capped capped(const std::vector<int>& wanted, const std::vector<int>& floor, int room) {
    const auto widthsAt = [&](int cap) {
        std::vector<int> widths(wanted.size());
        for (std::size_t i = 0; i < wanted.size(); ++i)
            widths[i] = std::max(floor[i], std::min(wanted[i], cap));
        return widths;
    };
    int low = 0;
    int high = *std::max_element(wanted.begin(), wanted.end());
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (sum(widthsAt(middle)) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    Capped out{widthsAt(low), low};
    *std::max_element(out.widths.begin(), out.widths.end()) += room - sum(out.widths);
    return out;
}

// `base` plus `extra` shared out in proportion to `weight`; the last column takes what rounding
// leaves.
std::vector<int> shared(const std::vector<int>& base, const std::vector<int>& weight, int extra) {
    const std::int64_t total = std::accumulate(weight.begin(), weight.end(), std::int64_t{0});
    std::vector<int> widths(base);
    int handedOut = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        int part = 0;
        if (i + 1 == widths.size())
            part = extra - handedOut;
        else if (total > 0)
            part = static_cast<int>(extra * std::int64_t{weight[i]} / total);
        widths[i] += part;
        handedOut += part;
    }
    return widths;
}

} // namespace

std::vector<int> fitColumnWidths(const std::vector<ColumnNeeds>& columns, int available) {
    if (columns.empty())
        return {};
    available = std::max(available, 0);
    std::vector<int> natural;
    std::vector<int> minimum;
    std::vector<int> keptWhole; // the minimum of a keep-whole column, else 0
    for (const auto& column : columns) {
        natural.push_back(column.natural);
        minimum.push_back(std::min(column.minimum, column.natural));
        keptWhole.push_back(column.keepWhole ? minimum.back() : 0);
    }
    if (sum(natural) <= available)
        return shared(natural, natural, available - sum(natural));
    if (sum(minimum) <= available)
        return capped(natural, minimum, available).widths;
    // Narrower than every whole word: the other columns elide before the keep-whole ones do, as
    // long as that leaves them some room; then all shrink alike.
    if (sum(keptWhole) <= available) {
        auto elided = capped(minimum, keptWhole, available);
        if (elided.cap >= kLeastElidedWidth)
            return std::move(elided.widths);
    }
    return shared(std::vector<int>(columns.size(), 0), minimum, available);
}

} // namespace zyp::app
