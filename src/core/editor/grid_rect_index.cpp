#include "editor/grid_rect_index.h"

#include "editor/device_geometry.h"

#include <algorithm>
#include <cmath>

namespace zyp::editor {

namespace {

// Beyond this, bucket numbers would no longer fit their key; such rectangles lie everywhere.
constexpr double kLargestIndexedCoordinate = 1 << 30;

} // namespace

// The edges may come in either order. With a grid of 20, left 25 and right 61 become grid points 1
// and 4.
std::optional<GridRect> gridRectAround(double left, double top, double right, double bottom) {
    const double l = std::floor(std::min(left, right) / kGridSize);
    const double r = std::ceil(std::max(left, right) / kGridSize);
    const double t = std::floor(std::min(top, bottom) / kGridSize);
    const double b = std::ceil(std::max(top, bottom) / kGridSize);
    for (const double v : {l, r, t, b}) {
        // The negated test also refuses a NaN, for which every comparison is false. It has to
        // precede the casts, because converting a double that does not fit an integer is
        // undefined.
        if (!(std::abs(v) <= kLargestIndexedCoordinate))
            return std::nullopt;
    }
    return GridRect{static_cast<std::int64_t>(l), static_cast<std::int64_t>(t),
                    static_cast<std::int64_t>(r), static_cast<std::int64_t>(b)};
}

void GridRectIndex::clear() {
    m_rects.clear();
    m_everywhere.clear();
    m_buckets.clear();
}

void GridRectIndex::add(const std::optional<GridRect>& rect) {
    const auto entry = static_cast<std::uint32_t>(m_rects.size());
    m_rects.push_back(rect);
    if (!rect) {
        m_everywhere.push_back(entry);
        return;
    }
    const auto bx0 = bucketOf(rect->left);
    const auto bx1 = bucketOf(rect->right);
    const auto by0 = bucketOf(rect->top);
    const auto by1 = bucketOf(rect->bottom);
    if ((bx1 - bx0 + 1) * (by1 - by0 + 1) > kMostBucketsPerEntry) {
        m_everywhere.push_back(entry);
        return;
    }
    for (auto by = by0; by <= by1; ++by) {
        for (auto bx = bx0; bx <= bx1; ++bx)
            m_buckets[keyOf(bx, by)].push_back(entry);
    }
}

bool GridRectIndex::anyMeets(const GridRect& window) const {
    if (!m_everywhere.empty())
        return true;
    bool met = false;
    forEachNear(window, [&](std::uint32_t entry) { met = met || m_rects[entry]->meets(window); });
    return met;
}

std::vector<std::optional<GridRect>> GridRectIndex::meeting(const GridRect& window) const {
    std::vector<std::uint32_t> entries;
    forEachNear(window, [&](std::uint32_t entry) {
        if (!m_rects[entry] || m_rects[entry]->meets(window))
            entries.push_back(entry);
    });
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    std::vector<std::optional<GridRect>> out;
    out.reserve(entries.size());
    for (const auto entry : entries)
        out.push_back(m_rects[entry]);
    return out;
}

} // namespace zyp::editor
