#pragma once

// The grid search behind automatic cable routes: A* over grid points and the direction a point was
// entered in, so that turns and the approach to the end port can be priced.

#include "editor/device_geometry.h"

#include <cstdint>
#include <span>
#include <unordered_map>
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

    void push(Item item);
    Item pop(); // only on a non-empty heap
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

// Per-state arrays of one search, kept between searches so that routing many cables does not
// allocate for each of them.
struct SearchScratch {
    std::vector<HalfSteps> cost;
    std::vector<std::int32_t> previous;
    std::vector<std::uint8_t> closed;
    std::vector<std::uint8_t> blocked;
    std::vector<std::uint8_t> usedFlags;
    RouteHeap heap;
};

SearchOutcome searchRoute(const SearchRequest& request, SearchScratch& scratch);
SearchOutcome searchRoute(const SearchRequest& request);

} // namespace zyp::editor
