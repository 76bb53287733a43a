#include "editor/route_search.h"

#include "editor/cable_routing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <unordered_set>
#include <utility>

namespace zyp::editor {

namespace {

// Beyond this a double no longer counts grid cells one by one.
constexpr double kLargestGridCoordinate = 1e12;
// Run ends may be huge or infinite, so they are clamped to a value that fits in 64 bits (the limit
// is about 9.2e18) and leaves room to subtract a window origin without overflow.
constexpr double kLargestRunEnd = 4e18;

// The bits combine in one byte: a point inside a box can be blocked and still carry used edges.
constexpr std::uint8_t kBlocked = 1;
constexpr std::uint8_t kRightUsed = 2;
constexpr std::uint8_t kDownUsed = 4;
constexpr std::uint8_t kUnread = 0x80; // only in kept flags

// Rounds to the nearest grid index, with halves going up: 2.5 cells gives 3 and -2.5 gives -2. The
// result stays a double, so callers can check its range before casting.
double gridOf(double world) {
    return std::floor(world / kGridSize + 0.5);
}

// The match is exact, without tolerance: a line slightly off the grid shares no edge with a route
// on it.
bool onGridLine(double v) {
    return std::isfinite(v) && std::fmod(v, kGridSize) == 0 &&
           std::abs(v / kGridSize) <= kLargestGridCoordinate;
}

std::int64_t clampedRunEnd(double v) {
    return static_cast<std::int64_t>(std::clamp(v, -kLargestRunEnd, kLargestRunEnd));
}

// Records only edges covered from end to end, whichever way the stretch runs. From 0 to 3 cells
// gives edges 0 to 2, and from 0.5 to 3.5 cells gives 1 to 2.
void addRun(std::unordered_map<std::int64_t, std::vector<UsedEdges::Run>>& lines, double line,
            double from, double to) {
    const double first = std::ceil(std::min(from, to) / kGridSize);
    const double last = std::floor(std::max(from, to) / kGridSize) - 1;
    // Written as a negation so that NaN is rejected too, along with stretches too short to cover a
    // whole edge.
    if (!(first <= last))
        return;
    lines[static_cast<std::int64_t>(line / kGridSize)].push_back(
        {clampedRunEnd(first), clampedRunEnd(last)});
}

bool inRuns(const std::vector<UsedEdges::Run>* runs, std::int64_t v) {
    if (!runs)
        return false;
    return std::any_of(runs->begin(), runs->end(),
                       [v](const UsedEdges::Run& r) { return r.first <= v && v <= r.last; });
}

// Window-relative cell range [from, to] of an obstacle's inside, clipped to [0, size - 1];
// false when nothing of it lies in the window.
bool clipInside(double lowEdge, double highEdge, double origin, std::int64_t size,
                std::int64_t& from, std::int64_t& to) {
    // Points on the box's border stay free, so a route may run along it. Edges at 2 and 5 cells
    // with origin 0 give 3 to 4. Clamping happens in doubles, which keeps the later casts within
    // the window.
    const double first = std::max(std::floor(lowEdge / kGridSize) + 1 - origin, 0.0);
    const double last =
        std::min(std::ceil(highEdge / kGridSize) - 1 - origin, static_cast<double>(size - 1));
    if (!(first <= last))
        return false;
    from = static_cast<std::int64_t>(first);
    to = static_cast<std::int64_t>(last);
    return true;
}

} // namespace

int outwardDirection(PortSide side) {
    switch (side) {
    case PortSide::Right:
        return kRight;
    case PortSide::Top:
        return kUp;
    case PortSide::Bottom:
        break;
    }
    // Bottom, and any value outside the enum, ends up here. Down means growing y.
    return kDown;
}

// The reverse of outwardDirection for the same side, since a cable enters a port against the way
// it would leave it.
int arrivalDirection(PortSide side) {
    switch (side) {
    case PortSide::Right:
        return kLeft;
    case PortSide::Top:
        return kDown;
    case PortSide::Bottom:
        break;
    }
    return kUp;
}

// A diagonal passes neither test. A single point can pass both, but addRun then finds no whole
// edge in it.
void UsedEdges::addSegment(Position a, Position b) {
    if (a.y == b.y && onGridLine(a.y))
        addRun(m_horizontal, a.y, a.x, b.x);
    if (a.x == b.x && onGridLine(a.x))
        addRun(m_vertical, a.x, a.y, b.y);
}

bool UsedEdges::contains(std::int64_t x, std::int64_t y, bool horizontal) const {
    return horizontal ? inRuns(horizontalRuns(y), x) : inRuns(verticalRuns(x), y);
}

// Null means that no edge on the line is used. The pointer refers to the map's own vector, which a
// later addSegment may change.
const std::vector<UsedEdges::Run>* UsedEdges::horizontalRuns(std::int64_t y) const {
    const auto it = m_horizontal.find(y);
    return it == m_horizontal.end() ? nullptr : &it->second;
}

const std::vector<UsedEdges::Run>* UsedEdges::verticalRuns(std::int64_t x) const {
    const auto it = m_vertical.find(x);
    return it == m_vertical.end() ? nullptr : &it->second;
}

// The window is written only after all checks pass. For grid points (0, 0) and (10, 5) the margin
// of 12 gives width 35, height 30 and origin (-12, -12), so the start is at (12, 12) and the goal
// at (22, 17).
SearchFailure searchWindow(Position start, Position goal, SearchWindow& window) {
    const double sx = gridOf(start.x);
    const double sy = gridOf(start.y);
    const double gx = gridOf(goal.x);
    const double gy = gridOf(goal.y);
    if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(gx) || !std::isfinite(gy))
        return SearchFailure::NotFinite;
    const double widthD = std::abs(sx - gx) + 2 * kSearchMargin + 1;
    const double heightD = std::abs(sy - gy) + 2 * kSearchMargin + 1;
    // Compared as doubles before any cast, because far apart end points could exceed the integer
    // range. The limit also keeps the point and state numbers of the search within 32 bits.
    if (widthD * heightD > kMaxSearchWindow)
        return SearchFailure::WindowTooLarge;
    if (std::max({std::abs(sx), std::abs(sy), std::abs(gx), std::abs(gy)}) > kLargestGridCoordinate)
        return SearchFailure::OutOfRange;
    window.width = static_cast<std::int64_t>(widthD);
    window.height = static_cast<std::int64_t>(heightD);
    window.originX = static_cast<std::int64_t>(std::min(sx, gx)) - kSearchMargin;
    window.originY = static_cast<std::int64_t>(std::min(sy, gy)) - kSearchMargin;
    window.startX = static_cast<std::int64_t>(sx) - window.originX;
    window.startY = static_cast<std::int64_t>(sy) - window.originY;
    window.goalX = static_cast<std::int64_t>(gx) - window.originX;
    window.goalY = static_cast<std::int64_t>(gy) - window.originY;
    return SearchFailure::None;
}

namespace {

// The flags of the window points x0 … x1 by y0 … y1 (counted from the window's origin), row by
// row from `out` on, `stride` bytes a row.
void fillFlagsPart(const SearchWindow& window, const GridRect& part, std::span<const Box> obstacles,
                   const UsedEdges* used, std::uint8_t* out, std::int64_t stride) {
    const std::int64_t x0 = part.left;
    const std::int64_t y0 = part.top;
    const std::int64_t x1 = part.right;
    const std::int64_t y1 = part.bottom;
    auto at = [&](std::int64_t x, std::int64_t y) { return out + (y - y0) * stride + (x - x0); };
    for (std::int64_t y = y0; y <= y1; ++y)
        std::fill_n(at(x0, y), x1 - x0 + 1, std::uint8_t{0});
    for (const auto& box : obstacles) {
        std::int64_t bx0 = 0, bx1 = 0, by0 = 0, by1 = 0;
        if (!clipInside(box.left, box.right, static_cast<double>(window.originX), window.width, bx0,
                        bx1) ||
            !clipInside(box.top, box.bottom, static_cast<double>(window.originY), window.height,
                        by0, by1))
            continue;
        bx0 = std::max(bx0, x0);
        bx1 = std::min(bx1, x1);
        for (std::int64_t y = std::max(by0, y0); y <= std::min(by1, y1); ++y) {
            if (bx0 <= bx1)
                std::fill_n(at(bx0, y), bx1 - bx0 + 1, kBlocked);
        }
    }
    for (const auto& [x, y] :
         {std::pair{window.startX, window.startY}, std::pair{window.goalX, window.goalY}}) {
        if (x0 <= x && x <= x1 && y0 <= y && y <= y1)
            *at(x, y) = 0;
    }
    if (!used)
        return;
    // The edges beyond the last column and below the last row lie outside the window.
    const std::int64_t lastRight = std::min(x1, window.width - 2);
    const std::int64_t lastDown = std::min(y1, window.height - 2);
    for (std::int64_t y = y0; y <= y1; ++y) {
        const auto* runs = used->horizontalRuns(window.originY + y);
        if (!runs)
            continue;
        for (const auto& run : *runs) {
            const auto from = std::max(run.first - window.originX, x0);
            const auto to = std::min(run.last - window.originX, lastRight);
            for (auto x = from; x <= to; ++x)
                *at(x, y) |= kRightUsed;
        }
    }
    for (std::int64_t x = x0; x <= x1; ++x) {
        const auto* runs = used->verticalRuns(window.originX + x);
        if (!runs)
            continue;
        for (const auto& run : *runs) {
            const auto from = std::max(run.first - window.originY, y0);
            const auto to = std::min(run.last - window.originY, lastDown);
            for (auto y = from; y <= to; ++y)
                *at(x, y) |= kDownUsed;
        }
    }
}

} // namespace

void fillSearchFlags(const SearchWindow& window, std::span<const Box> obstacles,
                     const UsedEdges* used, std::vector<std::uint8_t>& flags) {
    const std::int64_t width = window.width;
    const std::int64_t height = window.height;
    // The window gets a ring of blocked points around it, so a step never needs a bounds test.
    const std::int64_t stride = width + 2;
    const auto points = static_cast<std::size_t>(stride * (height + 2));
    flags.resize(points);
    std::fill_n(flags.begin(), stride, kBlocked);
    std::fill_n(flags.begin() + static_cast<std::ptrdiff_t>(points) - stride, stride, kBlocked);
    for (std::int64_t y = 1; y <= height; ++y) {
        flags[static_cast<std::size_t>(y * stride)] = kBlocked;
        flags[static_cast<std::size_t>(y * stride + width + 1)] = kBlocked;
    }
    fillFlagsPart(window, {0, 0, width - 1, height - 1}, obstacles, used, flags.data() + stride + 1,
                  stride);
}

bool sameFlagsReadWithin(const SearchWindow& window, const GridRect& area,
                         std::span<const Box> obstacles, const UsedEdges* used,
                         const std::vector<std::uint8_t>& kept, std::vector<std::uint8_t>& buffer) {
    const std::int64_t stride = window.width + 2;
    if (kept.size() != static_cast<std::size_t>(stride * (window.height + 2)))
        return false;
    const GridRect part{std::max(area.left - window.originX, std::int64_t{0}),
                        std::max(area.top - window.originY, std::int64_t{0}),
                        std::min(area.right - window.originX, window.width - 1),
                        std::min(area.bottom - window.originY, window.height - 1)};
    if (part.left > part.right || part.top > part.bottom)
        return true;
    const std::int64_t columns = part.right - part.left + 1;
    buffer.resize(static_cast<std::size_t>(columns * (part.bottom - part.top + 1)));
    fillFlagsPart(window, part, obstacles, used, buffer.data(), columns);
    bool same = true;
    for (std::int64_t y = part.top; y <= part.bottom; ++y) {
        const std::uint8_t* const read = kept.data() + (y + 1) * stride + part.left + 1;
        const std::uint8_t* const now = buffer.data() + (y - part.top) * columns;
        for (std::int64_t x = 0; x < columns; ++x)
            same &= (read[x] & kUnread) != 0 || read[x] == now[x];
    }
    return same;
}

SearchOutcome searchRoute(const SearchRequest& request, SearchArrays& arrays) {
    SearchWindow window;
    SearchOutcome out;
    out.failure = searchWindow(request.start, request.goal, window);
    // On failure the arrays are left untouched and still hold the data of an earlier search.
    if (out.failure != SearchFailure::None)
        return out;
    fillSearchFlags(window, request.obstacles, request.used, arrays.flags);
    return searchFilledWindow(window, request.startDirection, request.goalDirection, arrays);
}

namespace {

constexpr HalfSteps kNoCost = std::numeric_limits<HalfSteps>::max();

// The window's states as every search starts them: no cost yet, nothing closed, and the
// heuristic per point so that a step needs no coordinates.
struct PreparedStates {
    std::int64_t stride = 0;
    std::int32_t startPoint = 0;
    std::int32_t goalPoint = 0;
    std::int32_t startState = 0;
    std::int32_t offset[4] = {};
    HalfSteps arrival[4] = {}; // extra cost of arriving at the goal in direction n
};

// The window's layout as a search steps through it.
PreparedStates statesOf(const SearchWindow& window, int startDirection, int goalDirection) {
    PreparedStates p;
    p.stride = window.width + 2;
    const std::int64_t stride = p.stride;
    p.startPoint = static_cast<std::int32_t>((window.startY + 1) * stride + window.startX + 1);
    p.goalPoint = static_cast<std::int32_t>((window.goalY + 1) * stride + window.goalX + 1);
    p.startState = p.startPoint * 4 + (startDirection & 3);
    p.offset[kRight] = 1;
    p.offset[kDown] = static_cast<std::int32_t>(stride);
    p.offset[kLeft] = -1;
    p.offset[kUp] = -static_cast<std::int32_t>(stride);
    for (int n = 0; n < 4; ++n)
        p.arrival[n] = n == (goalDirection & 3) ? 0 : halfSteps(kWrongArrivalCost);
    return p;
}

PreparedStates prepareStates(const SearchWindow& window, int startDirection, int goalDirection,
                             SearchArrays& arrays) {
    const PreparedStates p = statesOf(window, startDirection, goalDirection);
    const std::int64_t width = window.width;
    const std::int64_t height = window.height;
    const std::int64_t stride = p.stride;
    const auto points = static_cast<std::size_t>(stride * (height + 2));
    auto at = [stride](std::int64_t x, std::int64_t y) {
        return static_cast<std::int32_t>((y + 1) * stride + x + 1);
    };

    auto& heuristic = arrays.heuristic;
    heuristic.resize(points);
    for (std::int64_t y = 0; y < height; ++y) {
        const auto row = static_cast<std::size_t>(at(0, y));
        const auto dy = static_cast<HalfSteps>(2 * std::abs(y - window.goalY));
        for (std::int64_t x = 0; x < width; ++x)
            heuristic[row + static_cast<std::size_t>(x)] =
                dy + static_cast<HalfSteps>(2 * std::abs(x - window.goalX));
    }
    // Between searches every state is as a search starts it but those the last search touched,
    // so only they need resetting; when they are many, a sweep of its window is faster.
    if (arrays.touched.size() * 8 > arrays.lastStates) {
        std::fill_n(arrays.cost.begin(), arrays.lastStates, kNoCost);
        std::fill_n(arrays.closed.begin(), arrays.lastStates, std::uint8_t{0});
    } else {
        for (const auto state : arrays.touched) {
            arrays.cost[static_cast<std::size_t>(state)] = kNoCost;
            arrays.closed[static_cast<std::size_t>(state)] = 0;
        }
    }
    arrays.touched.clear();
    const auto states = points * 4;
    arrays.lastStates = states;
    if (arrays.cost.size() < states) {
        arrays.cost.resize(states, kNoCost);
        arrays.closed.resize(states, 0);
    }
    arrays.touched.push_back(p.startState);
    arrays.cost[static_cast<std::size_t>(p.startState)] = 0;
    return p;
}

// The cost of the step from `point` in direction n, with the point's and the neighbour's flags.
inline HalfSteps stepCost(int direction, int n, std::uint8_t pointFlags, std::uint8_t nextFlags,
                          bool toGoal, const PreparedStates& p) {
    HalfSteps step = halfSteps(kStepCost);
    if (n != direction)
        step += halfSteps(kTurnCost);
    // A used edge is flagged on its point with the smaller coordinate.
    const std::uint8_t edgeFlags = n == kRight || n == kDown ? pointFlags : nextFlags;
    if (edgeFlags & (n == kRight || n == kLeft ? kRightUsed : kDownUsed))
        step += halfSteps(kSharedEdgeCost);
    if (toGoal)
        step += p.arrival[n];
    return step;
}

// Lowers the cost of every neighbour state that `state` reaches more cheaply and hands it to
// `queue(nextState, priority)`.
template <class Queue>
inline void expand(std::int32_t state, const PreparedStates& p, SearchArrays& arrays, Queue queue) {
    HalfSteps* const costs = arrays.cost.data();
    const std::uint8_t* const flag = arrays.flags.data();
    const std::int32_t point = state >> 2;
    const int direction = state & 3;
    const HalfSteps cost = costs[state];
    const std::uint8_t pointFlags = flag[point];
    for (int n = 0; n < 4; ++n) {
        if (n == ((direction + 2) & 3))
            continue;
        const std::int32_t next = point + p.offset[n];
        const std::uint8_t nextFlags = flag[next];
        if (nextFlags & kBlocked)
            continue;
        const std::int32_t nextState = next * 4 + n;
        const HalfSteps newCost =
            cost + stepCost(direction, n, pointFlags, nextFlags, next == p.goalPoint, p);
        if (newCost < costs[nextState]) {
            // Recorded before the cost changes, so that the list is whole even if this throws.
            if (costs[nextState] == kNoCost)
                arrays.touched.push_back(nextState);
            costs[nextState] = newCost;
            queue(nextState, newCost + arrays.heuristic[static_cast<std::size_t>(next)]);
        }
    }
}

std::vector<Position> worldPoints(const SearchWindow& window, std::int64_t stride,
                                  std::vector<std::int32_t>& chainOfPoints) {
    std::vector<Position> chain;
    chain.reserve(chainOfPoints.size());
    for (auto it = chainOfPoints.rbegin(); it != chainOfPoints.rend(); ++it) {
        const std::int32_t point = *it;
        chain.push_back({static_cast<double>(window.originX + point % stride - 1) * kGridSize,
                         static_cast<double>(window.originY + point / stride - 1) * kGridSize});
    }
    return simplify(chain);
}

// Priorities rise by at most a step (16 half steps) plus the heuristic's 2 per step, so a ring of
// 32 levels holds every waiting state.
static_assert(kSearchLevels >
              halfSteps(kStepCost + kTurnCost + kSharedEdgeCost + kWrongArrivalCost) + 2);
static_assert((kSearchLevels & (kSearchLevels - 1)) == 0);

enum class Decided { Found, Failed, ByQueueOrder };

// The search without its queue: states come out level by level, in any order within a level.
// With a consistent heuristic every state leaves the queue with its least cost whatever the
// order, and the queue's order of equal priorities matters at three places only: which of two
// goal states of the same cost comes first, whether the goal comes within the expansion limit
// when the states of its own level straddle the limit, and which of two predecessors of the same
// cost is taken. Each of these is checked; when one of them arises the queue has to decide.
Decided searchByLevels(const SearchWindow& window, int startDirection, int goalDirection,
                       SearchArrays& arrays, std::vector<std::int32_t>& chainOfPoints) {
    const auto p = prepareStates(window, startDirection, goalDirection, arrays);
    HalfSteps* const costs = arrays.cost.data();
    std::uint8_t* const isClosed = arrays.closed.data();
    const std::uint8_t* const flag = arrays.flags.data();
    const HalfSteps* const h = arrays.heuristic.data();
    auto& levels = arrays.levels;
    constexpr auto kLevelMask = static_cast<HalfSteps>(kSearchLevels - 1);
    for (auto& level : levels)
        level.clear();

    HalfSteps level = h[p.startPoint];
    arrays.lastLevelsFound = false;
    arrays.lastLevelsLimited = false;
    levels[static_cast<std::size_t>(level & kLevelMask)].push_back(p.startState);
    std::size_t waiting = 1;
    std::int64_t closedCount = 0;
    std::int32_t found = -1;
    bool secondGoal = false;
    for (;;) {
        auto& here = levels[static_cast<std::size_t>(level & kLevelMask)];
        if (here.empty()) {
            // The goal's level is done: every state of its cost or less is closed.
            if (found >= 0 || waiting == 0)
                break;
            ++level;
            // Every state below this level leaves the queue before the goal.
            if (closedCount >= kMaxExpansions) {
                arrays.lastLevel = level - 1;
                arrays.lastClosedCount = closedCount;
                arrays.lastLevelsLimited = true;
                return Decided::Failed;
            }
            continue;
        }
        const std::int32_t state = here.back();
        here.pop_back();
        --waiting;
        if (isClosed[state])
            continue;
        isClosed[state] = 1;
        ++closedCount;
        const std::int32_t point = state >> 2;
        if (point == p.goalPoint) {
            secondGoal = found >= 0;
            if (found < 0)
                found = state;
            continue;
        }
        expand(state, p, arrays, [&](std::int32_t nextState, HalfSteps priority) {
            levels[static_cast<std::size_t>(priority & kLevelMask)].push_back(nextState);
            ++waiting;
        });
    }
    if (found < 0)
        return Decided::Failed;
    if (secondGoal || closedCount > kMaxExpansions)
        return Decided::ByQueueOrder;

    // Back from the goal. A state's predecessor is the first state out of the queue that reaches
    // it at its least cost. The one that turns into it costs 3 half steps less than the one going
    // straight on, so it comes out first; two that turn in from either side cost the same.
    chainOfPoints.clear();
    chainOfPoints.push_back(found >> 2);
    for (std::int32_t s = found; s != p.startState;) {
        const std::int32_t point = s >> 2;
        const int n = s & 3;
        const std::int32_t from = point - p.offset[n];
        if (from == p.goalPoint)
            return Decided::ByQueueOrder; // cannot happen: the goal is never expanded
        const HalfSteps reach =
            costs[s] - stepCost(n, n, flag[from], flag[point], point == p.goalPoint, p);
        std::int32_t previous = -1;
        for (const int d : {(n + 1) & 3, (n + 3) & 3}) {
            const std::int32_t candidate = from * 4 + d;
            if (isClosed[candidate] && costs[candidate] == reach - halfSteps(kTurnCost)) {
                if (previous >= 0)
                    return Decided::ByQueueOrder;
                previous = candidate;
            }
        }
        if (previous < 0) {
            const std::int32_t candidate = from * 4 + n;
            if (isClosed[candidate] && costs[candidate] == reach)
                previous = candidate;
        }
        if (previous < 0)
            return Decided::ByQueueOrder; // cannot happen either; the queue will tell
        chainOfPoints.push_back(from);
        s = previous;
    }
    arrays.lastLevel = level;
    arrays.lastClosedCount = closedCount;
    arrays.lastLevelsFound = true;
    return Decided::Found;
}

} // namespace

SearchOutcome searchFilledWindow(const SearchWindow& window, int startDirection, int goalDirection,
                                 SearchArrays& arrays) {
    SearchOutcome out;
    out.windowWidth = window.width;
    out.windowHeight = window.height;
    const auto p = prepareStates(window, startDirection, goalDirection, arrays);
    auto& previous = arrays.previous;
    previous.resize(arrays.cost.size());
    previous[static_cast<std::size_t>(p.startState)] = -1;
    auto& heap = arrays.heap;
    heap.clear();
    std::int32_t* const previousOf = previous.data();
    std::uint8_t* const isClosed = arrays.closed.data();
    heap.push({arrays.heuristic[static_cast<std::size_t>(p.startPoint)], p.startState});
    std::int32_t found = -1;
    while (!heap.empty() && out.expanded < kMaxExpansions) {
        const auto item = heap.pop();
        const std::int32_t state = item.state;
        if (isClosed[state])
            continue;
        isClosed[state] = 1;
        ++out.expanded;
        const std::int32_t point = state >> 2;
        if (point == p.goalPoint) {
            found = state;
            break;
        }
        expand(state, p, arrays, [&](std::int32_t nextState, HalfSteps priority) {
            previousOf[nextState] = state;
            heap.push({priority, nextState});
        });
    }
    if (found < 0) {
        out.failure = heap.empty() ? SearchFailure::NoPath : SearchFailure::ExpansionLimit;
        return out;
    }
    std::vector<std::int32_t> chain;
    for (std::int32_t s = found; s >= 0; s = previousOf[s])
        chain.push_back(s >> 2);
    out.points = worldPoints(window, p.stride, chain);
    return out;
}

std::vector<Position> searchFilledPath(const SearchWindow& window, int startDirection,
                                       int goalDirection, SearchArrays& arrays, bool queueFirst) {
    arrays.lastDecidedByQueue = false;
    arrays.lastLevelsFound = false;
    arrays.lastLevelsLimited = false;
    if (!queueFirst) {
        switch (searchByLevels(window, startDirection, goalDirection, arrays, arrays.chain)) {
        case Decided::Found:
            ++arrays.decidedByLevels;
            return worldPoints(window, window.width + 2, arrays.chain);
        case Decided::Failed:
            ++arrays.decidedByLevels;
            return {};
        case Decided::ByQueueOrder:
            break;
        }
    }
    ++arrays.decidedByQueue;
    arrays.lastDecidedByQueue = true;
    arrays.lastLevelsFound = false;
    arrays.lastLevelsLimited = false;
    return searchFilledWindow(window, startDirection, goalDirection, arrays).points;
}

// Must run before the arrays serve another search, because it reads both the flags and the closed
// states of the last one.
void keepFlagsRead(const SearchWindow& window, const SearchArrays& arrays,
                   std::vector<std::uint8_t>& kept) {
    const auto& flags = arrays.flags;
    kept.assign(flags.size(), kUnread);
    const auto stride = static_cast<std::size_t>(window.width + 2);
    const std::uint8_t* const closed = arrays.closed.data();
    // Only window points are expanded, so the neighbours of one never leave the ring.
    for (std::size_t p = stride; p + stride < flags.size(); ++p) {
        const std::uint8_t* const states = closed + 4 * p;
        // One closed direction is enough, as expanding any state of a point may read the same
        // neighbours. The goal's neighbours are kept although the search stops there, which can
        // only cause a needless new search.
        if (!(states[0] | states[1] | states[2] | states[3]))
            continue;
        for (const std::size_t q : {p, p - 1, p + 1, p - stride, p + stride})
            kept[q] = flags[q];
    }
}

bool sameFlagsRead(const std::vector<std::uint8_t>& kept, const std::vector<std::uint8_t>& flags) {
    // Equal sizes do not prove equal windows: 35 by 30 and 30 by 35 both give 1184 points. The
    // caller has to compare the window and the directions itself.
    if (kept.size() != flags.size())
        return false;
    bool same = true;
    for (std::size_t i = 0; i < kept.size(); ++i)
        same &= (kept[i] & kUnread) != 0 || kept[i] == flags[i];
    return same;
}

void keepLevels(const SearchWindow& window, const SearchArrays& arrays, KeptLevels& kept) {
    kept.closedAt.clear();
    kept.routePoints.clear();
    if (!(arrays.lastLevelsFound || arrays.lastLevelsLimited) ||
        arrays.lastClosedCount < arrays.keepLevelsFrom)
        return;
    const HalfSteps level = arrays.lastLevel;
    const HalfSteps* const h = arrays.heuristic.data();
    // Priorities of closed states lie between the start's and the level.
    const auto startPoint = (window.startY + 1) * (window.width + 2) + window.startX + 1;
    if (level - h[startPoint] >= std::numeric_limits<std::uint16_t>::max())
        return;
    kept.found = arrays.lastLevelsFound;
    kept.level = level;
    kept.closedCount = arrays.lastClosedCount;
    kept.closedAt.assign(arrays.lastStates, 0);
    for (const auto state : arrays.touched) {
        const auto s = static_cast<std::size_t>(state);
        if (arrays.closed[s])
            kept.closedAt[s] = static_cast<std::uint16_t>(level - arrays.cost[s] - h[s >> 2] + 1);
    }
    if (kept.found) {
        kept.routePoints = arrays.chain;
    } else {
        kept.routePoints.push_back(
            static_cast<std::int32_t>((window.goalY + 1) * (window.width + 2) + window.goalX + 1));
    }
    std::sort(kept.routePoints.begin(), kept.routePoints.end());
}

namespace {

// For a search that reached the expansion limit: whether fewer of its closed states than it
// closed beyond the limit may cost more now that the points `gained` gained a bit. A state's cost
// stays when one of its cheapest steps in starts at a state whose cost stays and costs no more
// than it did; states are decided by rising cost, so their predecessors are decided first.
bool fewRise(const PreparedStates& p, const std::vector<std::uint8_t>& keptFlags,
             const KeptLevels& kept, const std::vector<std::uint8_t>& flags,
             const std::vector<std::int32_t>& gained) {
    const std::int64_t spare = kept.closedCount - kMaxExpansions;
    const auto stride = static_cast<std::int32_t>(p.stride);
    auto keptCost = [&](std::int32_t state) {
        const std::uint16_t at = kept.closedAt[static_cast<std::size_t>(state)];
        if (at == 0)
            return kNoCost;
        const std::int32_t point = state >> 2;
        const std::int64_t x = point % stride;
        const std::int64_t y = point / stride;
        const std::int64_t gx = p.goalPoint % stride;
        const std::int64_t gy = p.goalPoint / stride;
        return static_cast<HalfSteps>(kept.level - (at - 1) -
                                      2 * (std::abs(x - gx) + std::abs(y - gy)));
    };
    using Candidate = std::pair<HalfSteps, std::int32_t>;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> candidates;
    std::unordered_set<std::int32_t> offered;
    std::unordered_set<std::int32_t> risen;
    auto offer = [&](std::int32_t state) {
        const HalfSteps cost = keptCost(state);
        if (cost != kNoCost && offered.insert(state).second)
            candidates.emplace(cost, state);
    };
    for (const std::int32_t q : gained) {
        for (const std::int32_t u : {q, q - 1, q + 1, q - stride, q + stride}) {
            for (int d = 0; d < 4; ++d)
                offer(u * 4 + d);
        }
    }
    while (!candidates.empty()) {
        const auto [cost, state] = candidates.top();
        candidates.pop();
        const std::int32_t point = state >> 2;
        const int n = state & 3;
        const auto at = static_cast<std::size_t>(point);
        bool stays = state == p.startState;
        if (!stays && !(flags[at] & kBlocked)) {
            const std::int32_t from = point - p.offset[n];
            const auto was = static_cast<std::size_t>(from);
            for (int d = 0; d < 4 && !stays; ++d) {
                const std::int32_t previous = from * 4 + d;
                const HalfSteps before = keptCost(previous);
                if (d == ((n + 2) & 3) || before == kNoCost || from == p.goalPoint ||
                    (flags[was] & kBlocked) || risen.contains(previous))
                    continue;
                const bool toGoal = point == p.goalPoint;
                const HalfSteps oldStep = stepCost(d, n, keptFlags[was], keptFlags[at], toGoal, p);
                stays = before + oldStep == cost &&
                        stepCost(d, n, flags[was], flags[at], toGoal, p) <= oldStep;
            }
        }
        if (stays)
            continue;
        risen.insert(state);
        if (static_cast<std::int64_t>(risen.size()) >= spare)
            return false;
        if (point == p.goalPoint)
            continue;
        for (int m = 0; m < 4; ++m) {
            if (m != ((n + 2) & 3))
                offer((point + p.offset[m]) * 4 + m);
        }
    }
    return true;
}

} // namespace

// The kept search closed every state of priority `level` or less, and nothing else; given the
// flags, every choice it made among them follows from their costs. A changed flag can change
// its outcome only through states whose cost falls, or that come within the level anew, so
// those are followed from every step that became cheaper (a point no longer blocked, an edge no
// longer used). Where flags only gained bits, costs only rose: the route costs what it did and
// stays the cheapest, its ties stay broken the same way, and fewer states come within the level.
//   Found the goal: the outcome stays when no route point changed, no state at a route point is
// reached anew, more cheaply or as cheaply in another way, and the states coming within the
// level anew keep the count below the expansion limit.
//   Reached the limit: the outcome stays when the goal does not come within the level and the
// closed states whose cost may rise where flags gained a bit are fewer than those closed beyond
// the limit: the rest stay within the level, so the limit is still reached before the goal.
bool sameOutcomeDespiteChanges(const SearchWindow& window, int startDirection, int goalDirection,
                               const std::vector<std::uint8_t>& keptFlags, const KeptLevels& kept,
                               const std::vector<std::uint8_t>& flags) {
    const std::size_t points = flags.size();
    if (kept.closedAt.empty() || keptFlags.size() != points || kept.closedAt.size() != points * 4)
        return false;
    const PreparedStates p = statesOf(window, startDirection, goalDirection);
    const auto stride = static_cast<std::int32_t>(p.stride);
    const auto& route = kept.routePoints;
    auto onRoute = [&](std::int32_t point) {
        return std::binary_search(route.begin(), route.end(), point);
    };
    auto h = [&](std::int32_t point) {
        const std::int64_t x = point % stride - 1;
        const std::int64_t y = point / stride - 1;
        return static_cast<HalfSteps>(2 *
                                      (std::abs(x - window.goalX) + std::abs(y - window.goalY)));
    };
    // The kept cost of a closed state, or kNoCost.
    auto keptCost = [&](std::int32_t state) {
        const std::uint16_t at = kept.closedAt[static_cast<std::size_t>(state)];
        return at == 0 ? kNoCost : static_cast<HalfSteps>(kept.level - (at - 1) - h(state >> 2));
    };

    std::vector<std::int32_t> lost;   // points whose flags lost a bit
    std::vector<std::int32_t> gained; // and gained one, for a failed search
    for (std::size_t i = 0; i < points; ++i) {
        const std::uint8_t was = keptFlags[i];
        if ((was & kUnread) || was == flags[i])
            continue;
        if (onRoute(static_cast<std::int32_t>(i)))
            return false;
        if (was & ~flags[i])
            lost.push_back(static_cast<std::int32_t>(i));
        if (!kept.found && (flags[i] & ~was))
            gained.push_back(static_cast<std::int32_t>(i));
    }
    if (lost.empty() && gained.empty())
        return true;

    // States reached more cheaply than before, or anew, within the level.
    std::unordered_map<std::int32_t, HalfSteps> reached;
    std::vector<std::pair<std::int32_t, HalfSteps>> work;
    std::int64_t closedCount = kept.closedCount;
    bool same = true;
    auto reach = [&](std::int32_t state, HalfSteps cost) {
        const std::int32_t point = state >> 2;
        if (cost + h(point) > kept.level)
            return;
        const HalfSteps before = keptCost(state);
        if (cost > before)
            return;
        if (onRoute(point)) {
            same = false;
            return;
        }
        if (cost == before)
            return;
        const auto [it, fresh] = reached.try_emplace(state, cost);
        if (!fresh) {
            if (cost >= it->second)
                return;
            it->second = cost;
        } else if (kept.found && before == kNoCost && ++closedCount >= kMaxExpansions) {
            same = false;
            return;
        }
        work.emplace_back(state, cost);
    };
    // Steps from `state` at `cost`; with `keptFlags`, only those cheaper than they were.
    auto expandState = [&](std::int32_t state, HalfSteps cost, const std::uint8_t* was) {
        const std::int32_t point = state >> 2;
        if (point == p.goalPoint)
            return; // the goal is never expanded
        const int direction = state & 3;
        const auto at = static_cast<std::size_t>(point);
        for (int n = 0; n < 4 && same; ++n) {
            if (n == ((direction + 2) & 3))
                continue;
            const std::int32_t next = point + p.offset[n];
            const auto to = static_cast<std::size_t>(next);
            if (flags[to] & kBlocked)
                continue;
            const bool toGoal = next == p.goalPoint;
            const HalfSteps step = stepCost(direction, n, flags[at], flags[to], toGoal, p);
            if (was && !(was[to] & kBlocked) &&
                stepCost(direction, n, was[at], was[to], toGoal, p) <= step)
                continue;
            reach(next * 4 + n, cost + step);
        }
    };
    // A cheaper step starts at a closed state on or beside a point that lost a bit; that state
    // costs no less than it did.
    for (const std::int32_t q : lost) {
        for (const std::int32_t u : {q, q - 1, q + 1, q - stride, q + stride}) {
            if (flags[static_cast<std::size_t>(u)] & kBlocked)
                continue;
            for (int d = 0; d < 4 && same; ++d) {
                const HalfSteps cost = keptCost(u * 4 + d);
                if (cost != kNoCost)
                    expandState(u * 4 + d, cost, keptFlags.data());
            }
        }
    }
    constexpr std::size_t kMostSteps = 4096; // beyond this a search is as cheap
    for (std::size_t steps = 0; same && !work.empty(); ++steps) {
        if (steps == kMostSteps)
            return false;
        const auto [state, cost] = work.back();
        work.pop_back();
        if (reached[state] == cost)
            expandState(state, cost, nullptr);
    }
    return same && (gained.empty() || fewRise(p, keptFlags, kept, flags, gained));
}

// Allocates fresh arrays for a single search; the other overload reuses the caller's.
SearchOutcome searchRoute(const SearchRequest& request) {
    SearchArrays arrays;
    return searchRoute(request, arrays);
}

} // namespace zyp::editor
