#pragma once

// The grid search behind automatic cable routes: A* over grid points and the direction a point was
// entered in, so that turns and the approach to the end port can be priced.

#include "editor/device_geometry.h"
#include "editor/grid_rect_index.h"
#include "editor/route.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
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

// The grid points one search looks at: the two end points with a margin on every side. The end
// points are counted from the window's origin.
struct SearchWindow {
    std::int64_t originX = 0;
    std::int64_t originY = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t startX = 0;
    std::int64_t startY = 0;
    std::int64_t goalX = 0;
    std::int64_t goalY = 0;

    GridRect area() const { return {originX, originY, originX + width - 1, originY + height - 1}; }
};

// The window between two world points, or why there is none to search.
SearchFailure searchWindow(Position start, Position goal, SearchWindow& window);

// What a search sees of each point of the window (and of a blocked ring around it): blocked, and
// whether the grid edges to its right and below are used. The outcome of a search depends on
// these flags, the window and the two directions only.
void fillSearchFlags(const SearchWindow& window, std::span<const Box> obstacles,
                     const UsedEdges* used, std::vector<std::uint8_t>& flags);

inline constexpr std::size_t kSearchLevels = 32;

// Per-state arrays of one search, kept between searches so that routing many cables does not
// allocate for each of them.
struct SearchArrays {
    std::vector<HalfSteps> cost;
    std::vector<std::int32_t> previous;
    std::vector<std::uint8_t> closed;
    std::vector<std::uint8_t> flags;  // per point: blocked, used edge right, used edge down
    std::vector<HalfSteps> heuristic; // per point
    RouteHeap heap;
    std::array<std::vector<std::int32_t>, kSearchLevels> levels; // states waiting, by priority
    std::vector<std::int32_t> chain;
    // The states the last search gave a cost; every other state has none and is open.
    std::vector<std::int32_t> touched;
    std::size_t lastStates = 0; // of the last search's window
    // How the last search by priority levels ended: the level up to which it closed every state,
    // how many it closed, and whether it found the goal or reached the expansion limit.
    HalfSteps lastLevel = 0;
    std::int64_t lastClosedCount = 0;
    bool lastLevelsFound = false;
    bool lastLevelsLimited = false;
    // Searches that closed fewer states keep no levels for the next round (tests keep all).
    std::int64_t keepLevelsFrom = 1024;
    // The most bytes the levels kept for the next round may take: on a large network the searches
    // of a round close tens of millions of states, of which a drag meets only those near the
    // pointer.
    std::size_t keptLevelsBudget = std::size_t{24} << 20;
    // Searches decided without the queue's order, and those the queue had to decide.
    std::size_t decidedByLevels = 0;
    std::size_t decidedByQueue = 0;
    bool lastDecidedByQueue = false;
};

// The search over the flags in `arrays.flags`, filled for `window`.
SearchOutcome searchFilledWindow(const SearchWindow& window, int startDirection, int goalDirection,
                                 SearchArrays& arrays);

// What routing takes from a search over `arrays.flags`: the points searchFilledWindow finds, or
// none when it fails. Where the order of the queue cannot change the outcome, found without it;
// `queueFirst` goes to the queue at once, for a search whose last run needed it.
std::vector<Position> searchFilledPath(const SearchWindow& window, int startDirection,
                                       int goalDirection, SearchArrays& arrays,
                                       bool queueFirst = false);

// The flags of the window as the search just run over `arrays` read them: a point it never looked
// at (neither expanded nor a neighbour of an expanded point) is marked unread, since a change
// there cannot change the search.
void keepFlagsRead(const SearchWindow& window, const SearchArrays& arrays,
                   std::vector<std::uint8_t>& kept);
// Whether a search over `flags` in the same window would run exactly like the kept one.
bool sameFlagsRead(const std::vector<std::uint8_t>& kept, const std::vector<std::uint8_t>& flags);
// The same for the grid points of `area` alone (world grid coordinates), without filling the
// whole window: where nothing else can have changed, only the places that did need a look.
// `buffer` is scratch space.
bool sameFlagsReadWithin(const SearchWindow& window, const GridRect& area,
                         std::span<const Box> obstacles, const UsedEdges* used,
                         const std::vector<std::uint8_t>& kept, std::vector<std::uint8_t>& buffer);

// What a search decided by priority levels leaves for the next round, so that a change of its
// window's flags can be shown not to change the outcome without searching again. Such a search
// closes every state of priority `level` or less; it depends on nothing else but the flags, so
// the outcome stays when no cheaper way reaches a closed state or the route, none of the route's
// points changed, and the states that come within the level are few enough.
struct KeptLevels {
    bool found = false; // the goal was reached; else the expansion limit was
    HalfSteps level = 0;
    std::int64_t closedCount = 0;
    std::vector<std::uint16_t> closedAt;   // per state: 0 when open, else level - priority + 1
    std::vector<std::int32_t> routePoints; // sorted; the goal alone when the search failed
};

// What the last search over `arrays` leaves for `kept`; empty when it was not decided by levels,
// found no path, or closed fewer than `arrays.keepLevelsFrom` states: those are cheaper to run
// again than to keep.
void keepLevels(const SearchWindow& window, const SearchArrays& arrays, KeptLevels& kept);
// Whether a search over `flags` in the same window gives the outcome of the kept search, which
// read `keptFlags` (of keepFlagsRead). False when that cannot be shown cheaply.
bool sameOutcomeDespiteChanges(const SearchWindow& window, int startDirection, int goalDirection,
                               const std::vector<std::uint8_t>& keptFlags, const KeptLevels& kept,
                               const std::vector<std::uint8_t>& flags);

// Where a cable starts and ends: its two ports, the anchors beyond its devices' boxes, and the
// sides the ports face.
struct CableEnds {
    Position startPort;
    Position endPort;
    Position startAnchor;
    Position endAnchor;
    PortSide startSide = PortSide::Bottom;
    PortSide endSide = PortSide::Bottom;
};

// What routing one cable used and gave in the last round of routing. The next round keeps the
// route while nothing it depends on changed: the cable's ends, its waypoints, and for a searched
// route the flags of its window (device boxes and grid edges used by earlier cables).
struct CableRecord {
    std::string id;
    bool routed = false; // both devices exist
    bool manual = false;
    bool reusable = false; // a search that raised an error is tried again, to log it again
    CableEnds ends;
    std::vector<Position> waypoints;
    bool searched = false; // a window was searched; its flags are kept
    bool byQueue = false;  // that search needed the queue's order
    SearchWindow window;
    std::vector<std::uint8_t> flags;
    KeptLevels levels;
    // The window's flags changed since that search in ways shown not to matter, so the flags
    // above no longer stand for the last round's and are compared whole.
    bool flagsBehind = false;
    Route route;
};

// Kept by the owner of the routes from one round of routing to the next: the search arrays, and
// what every cable and device box looked like in the last round, in routing order.
struct SearchScratch : SearchArrays {
    bool remembered = false; // the records below belong to a finished round
    std::vector<CableRecord> cables;
    std::vector<Box> boxes; // by device
    GridRectIndex boxIndex; // of `boxes`, when `boxIndexFresh`
    bool boxIndexFresh = false;
    std::vector<Box> nearbyBoxes;        // the boxes near the window being searched
    std::vector<std::uint8_t> partFlags; // flags of a part of a window, to compare
    std::vector<std::uint32_t> seenInQuery;
    // How the last round went: windows whose flags were filled again, and searches run.
    std::size_t windowsFilled = 0;
    std::size_t searchesRun = 0;
    std::size_t searchesSpared = 0; // changes in the window shown not to change the outcome
    bool gaveUp = false;            // the last round ran out of its budget of searches
};

SearchOutcome searchRoute(const SearchRequest& request, SearchArrays& arrays);
SearchOutcome searchRoute(const SearchRequest& request);

} // namespace zyp::editor
