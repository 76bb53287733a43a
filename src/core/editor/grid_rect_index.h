#pragma once

// Which of many rectangles of grid points lie near a search window, found through square buckets
// of grid points instead of testing every rectangle. Routing asks it for the device boxes around
// one cable, and for the places that changed since the last round of routing.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zyp::editor {

// Grid points left … right by top … bottom, both ends included.
struct GridRect {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    bool meets(const GridRect& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom &&
               other.top <= bottom;
    }
};

// The grid points a world rectangle touches, rounded outwards; none when it is not finite or lies
// so far out that it is easier to treat it as lying everywhere.
std::optional<GridRect> gridRectAround(double left, double top, double right, double bottom);

class GridRectIndex {
public:
    void clear();
    // Adds the next entry (numbered from 0 in the order of adding); an entry without a rectangle
    // counts as meeting every window.
    void add(const std::optional<GridRect>& rect);
    std::size_t size() const { return m_rects.size(); }

    // Calls `visit(entry)` for every entry that may meet `window`, some more than once.
    template <class Visit> void forEachNear(const GridRect& window, Visit visit) const {
        for (const auto entry : m_everywhere)
            visit(entry);
        if (m_buckets.empty())
            return;
        for (auto by = bucketOf(window.top); by <= bucketOf(window.bottom); ++by) {
            for (auto bx = bucketOf(window.left); bx <= bucketOf(window.right); ++bx) {
                const auto it = m_buckets.find(keyOf(bx, by));
                if (it == m_buckets.end())
                    continue;
                for (const auto entry : it->second)
                    visit(entry);
            }
        }
    }

    // Whether any entry meets `window`.
    bool anyMeets(const GridRect& window) const;
    // The rectangles of the entries that meet `window`, each once; none where an entry was added
    // without one.
    std::vector<std::optional<GridRect>> meeting(const GridRect& window) const;

private:
    static constexpr int kBucketShift = 4; // 16 x 16 grid points
    static constexpr std::int64_t kMostBucketsPerEntry = 4096;

    static std::int64_t bucketOf(std::int64_t v) { return v >> kBucketShift; }
    static std::uint64_t keyOf(std::int64_t bx, std::int64_t by) {
        return (static_cast<std::uint64_t>(bx) << 32) ^ static_cast<std::uint32_t>(by);
    }

    std::vector<std::optional<GridRect>> m_rects; // by entry
    std::vector<std::uint32_t> m_everywhere;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> m_buckets;
};

} // namespace zyp::editor
