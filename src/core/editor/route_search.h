#pragma once

// The grid search behind automatic cable routes: A* over grid points and the direction a point was
// entered in, so that turns and the approach to the end port can be priced.

#include "editor/device_geometry.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zyp::editor {

// Margin in grid cells around the two end points, and the limits that bound one search.
inline constexpr std::int64_t kSearchMargin = 12;
inline constexpr double kMaxSearchWindow = 200000;
inline constexpr std::int64_t kMaxExpansions = 60000;

inline constexpr double kStepCost = 1;
inline constexpr double kTurnCost = 1.5;
inline constexpr double kSharedEdgeCost = 4;
inline constexpr double kWrongArrivalCost = 1.5;

// Every cost above is a whole number of half steps, so the search counts in half steps: integer
// sums are exact, compare faster and keep the per-state arrays small.
using HalfSteps = std::int32_t;
constexpr HalfSteps halfSteps(double cost) {
    return static_cast<HalfSteps>(cost * 2);
}

// Directions as the search numbers them; the reverse of d is (d + 2) % 4.
enum Direction : int { kRight = 0, kDown = 1, kLeft = 2, kUp = 3 };

int outwardDirection(PortSide side); // the direction a cable leaves the port in
int arrivalDirection(PortSide side); // the direction a cable must travel to enter the port

// Binary min-heap on the priority. The order in which equal priorities come out decides between
// equally cheap routes, so it is fixed here rather than left to a library queue.
class RouteHeap {
public:
    struct Item {
        HalfSteps priority = 0;
        std::int32_t state = 0;
    };

    // Inline: the search spends most of its time here.
    void push(Item item) {
        std::size_t i = m_items.size();
        m_items.push_back(item);
        Item* const a = m_items.data();
        while (i > 0) {
            const std::size_t parent = (i - 1) / 2;
            if (!(a[parent].priority > item.priority))
                break;
            a[i] = a[parent];
            i = parent;
        }
        a[i] = item;
    }

    // Only on a non-empty heap. The hole first sinks along the smaller children to a leaf and the
    // last item then climbs back past every child that is not smaller than it. The path is sorted,
    // so the last item lands exactly where sinking it from the root would put it, with fewer
    // unpredictable branches on the way down.
    Item pop() {
        Item* const a = m_items.data();
        const Item top = a[0];
        const Item last = m_items.back();
        m_items.pop_back();
        const std::size_t n = m_items.size();
        if (n == 0)
            return top;
        std::size_t i = 0;
        for (;;) {
            const std::size_t left = 2 * i + 1;
            if (left >= n)
                break;
            // The left child wins when both are equally small.
            std::size_t child = left;
            if (left + 1 < n)
                child += static_cast<std::size_t>(a[left + 1].priority < a[left].priority);
            a[i] = a[child];
            i = child;
        }
        while (i > 0) {
            const std::size_t parent = (i - 1) / 2;
            if (a[parent].priority < last.priority)
                break;
            a[i] = a[parent];
            i = parent;
        }
        a[i] = last;
        return top;
    }
    bool empty() const { return m_items.empty(); }
    std::size_t size() const { return m_items.size(); }
    void clear() { m_items.clear(); }

private:
    std::vector<Item> m_items;
};

// Grid edges taken by cables routed so far, as runs of edges per grid line. An edge is named by its
// grid point with the smaller coordinate; a run [first, last] holds the edges first … last.
class UsedEdges {
public:
    struct Run {
        std::int64_t first = 0;
        std::int64_t last = 0;
    };

    // Adds the edges a straight stretch covers; stretches off the grid lines add nothing.
    void addSegment(Position a, Position b);
    bool contains(std::int64_t x, std::int64_t y, bool horizontal) const;

    // Runs on horizontal line y (edges along x) and vertical line x (edges along y).
    const std::vector<Run>* horizontalRuns(std::int64_t y) const;
    const std::vector<Run>* verticalRuns(std::int64_t x) const;

private:
    std::unordered_map<std::int64_t, std::vector<Run>> m_horizontal;
    std::unordered_map<std::int64_t, std::vector<Run>> m_vertical;
};

struct SearchRequest {
    Position start; // world, on the grid
    Position goal;
    int startDirection = kDown;
    int goalDirection = kUp;
    std::span<const Box> obstacles;
    const UsedEdges* used = nullptr;
};

enum class SearchFailure {
    None,
    NotFinite,
    WindowTooLarge,
    OutOfRange, // finite but too far from the origin to count grid cells exactly
    ExpansionLimit,
    NoPath,
};

struct SearchOutcome {
    std::vector<Position> points; // world points, simplified; empty on failure
    SearchFailure failure = SearchFailure::None;
    std::int64_t expanded = 0;
    std::int64_t windowWidth = 0;
    std::int64_t windowHeight = 0;
};

// A finished search with everything its outcome depends on: the window, the end states and the
// per-point flags (blocked, used edges) it searched over.
struct CachedSearch {
    std::int64_t originX = 0;
    std::int64_t originY = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int32_t startState = 0;
    std::int32_t goalPoint = 0;
    int goalDirection = 0;
    std::vector<std::uint8_t> flags;
    SearchOutcome outcome;
};

// Per-state arrays of one search, kept between searches so that routing many cables does not
// allocate for each of them. It also remembers the searches of the current and the previous round
// of routing: during a drag most cables search exactly the same window again, and a search over
// identical input gives an identical outcome.
struct SearchScratch {
    void beginRound() {
        previousRound = std::move(currentRound);
        currentRound.clear();
    }
    std::unordered_multimap<std::uint64_t, CachedSearch> currentRound;
    std::unordered_multimap<std::uint64_t, CachedSearch> previousRound;

    std::vector<HalfSteps> cost;
    std::vector<std::int32_t> previous;
    std::vector<std::uint8_t> closed;
    std::vector<std::uint8_t> flags;  // per point: blocked, used edge right, used edge down
    std::vector<HalfSteps> heuristic; // per point
    RouteHeap heap;
};

SearchOutcome searchRoute(const SearchRequest& request, SearchScratch& scratch);
SearchOutcome searchRoute(const SearchRequest& request);

} // namespace zyp::editor
