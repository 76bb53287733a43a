#include "editor/route_search.h"

#include "editor/cable_routing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zyp::editor {

namespace {

// Beyond this a double no longer counts grid cells one by one.
constexpr double kLargestGridCoordinate = 1e12;
constexpr double kLargestRunEnd = 4e18;

constexpr std::uint8_t kRightUsed = 1;
constexpr std::uint8_t kDownUsed = 2;

constexpr int kDx[4] = {1, 0, -1, 0};
constexpr int kDy[4] = {0, 1, 0, -1};

double gridOf(double world) {
    return std::floor(world / kGridSize + 0.5);
}

bool onGridLine(double v) {
    return std::isfinite(v) && std::fmod(v, kGridSize) == 0 &&
           std::abs(v / kGridSize) <= kLargestGridCoordinate;
}

std::int64_t clampedRunEnd(double v) {
    return static_cast<std::int64_t>(std::clamp(v, -kLargestRunEnd, kLargestRunEnd));
}

void addRun(std::unordered_map<std::int64_t, std::vector<UsedEdges::Run>>& lines, double line,
            double from, double to) {
    const double first = std::ceil(std::min(from, to) / kGridSize);
    const double last = std::floor(std::max(from, to) / kGridSize) - 1;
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
    return kDown;
}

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

void RouteHeap::push(Item item) {
    std::size_t i = m_items.size();
    m_items.push_back(item);
    while (i > 0) {
        const std::size_t parent = (i - 1) / 2;
        if (!(m_items[parent].priority > item.priority))
            break;
        m_items[i] = m_items[parent];
        i = parent;
    }
    m_items[i] = item;
}

RouteHeap::Item RouteHeap::pop() {
    const Item top = m_items.front();
    const Item last = m_items.back();
    m_items.pop_back();
    const std::size_t n = m_items.size();
    if (n == 0)
        return top;
    std::size_t i = 0;
    for (;;) {
        const std::size_t left = 2 * i + 1;
        const std::size_t right = left + 1;
        if (left >= n)
            break;
        // The left child wins when both are equally small.
        std::size_t child = left;
        if (right < n && m_items[right].priority < m_items[left].priority)
            child = right;
        if (!(m_items[child].priority < last.priority))
            break;
        m_items[i] = m_items[child];
        i = child;
    }
    m_items[i] = last;
    return top;
}

void UsedEdges::addSegment(Position a, Position b) {
    if (a.y == b.y && onGridLine(a.y))
        addRun(m_horizontal, a.y, a.x, b.x);
    if (a.x == b.x && onGridLine(a.x))
        addRun(m_vertical, a.x, a.y, b.y);
}

bool UsedEdges::contains(std::int64_t x, std::int64_t y, bool horizontal) const {
    return horizontal ? inRuns(horizontalRuns(y), x) : inRuns(verticalRuns(x), y);
}

const std::vector<UsedEdges::Run>* UsedEdges::horizontalRuns(std::int64_t y) const {
    const auto it = m_horizontal.find(y);
    return it == m_horizontal.end() ? nullptr : &it->second;
}

const std::vector<UsedEdges::Run>* UsedEdges::verticalRuns(std::int64_t x) const {
    const auto it = m_vertical.find(x);
    return it == m_vertical.end() ? nullptr : &it->second;
}

SearchOutcome searchRoute(const SearchRequest& request, SearchScratch& scratch) {
    SearchOutcome out;
    const double sx = gridOf(request.start.x);
    const double sy = gridOf(request.start.y);
    const double gx = gridOf(request.goal.x);
    const double gy = gridOf(request.goal.y);
    if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(gx) || !std::isfinite(gy)) {
        out.failure = SearchFailure::NotFinite;
        return out;
    }
    const double widthD = std::abs(sx - gx) + 2 * kSearchMargin + 1;
    const double heightD = std::abs(sy - gy) + 2 * kSearchMargin + 1;
    if (widthD * heightD > kMaxSearchWindow) {
        out.failure = SearchFailure::WindowTooLarge;
        return out;
    }
    if (std::max({std::abs(sx), std::abs(sy), std::abs(gx), std::abs(gy)}) >
        kLargestGridCoordinate) {
        out.failure = SearchFailure::OutOfRange;
        return out;
    }

    const auto width = static_cast<std::int64_t>(widthD);
    const auto height = static_cast<std::int64_t>(heightD);
    out.windowWidth = width;
    out.windowHeight = height;
    const auto originX = static_cast<std::int64_t>(std::min(sx, gx)) - kSearchMargin;
    const auto originY = static_cast<std::int64_t>(std::min(sy, gy)) - kSearchMargin;
    const auto points = static_cast<std::size_t>(width * height);
    auto at = [width](std::int64_t x, std::int64_t y) {
        return static_cast<std::int32_t>(y * width + x);
    };
    const std::int64_t startX = static_cast<std::int64_t>(sx) - originX;
    const std::int64_t startY = static_cast<std::int64_t>(sy) - originY;
    const std::int64_t goalX = static_cast<std::int64_t>(gx) - originX;
    const std::int64_t goalY = static_cast<std::int64_t>(gy) - originY;
    const std::int32_t startPoint = at(startX, startY);
    const std::int32_t goalPoint = at(goalX, goalY);

    auto& blocked = scratch.blocked;
    blocked.assign(points, 0);
    for (const auto& box : request.obstacles) {
        std::int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        if (!clipInside(box.left, box.right, static_cast<double>(originX), width, x0, x1) ||
            !clipInside(box.top, box.bottom, static_cast<double>(originY), height, y0, y1))
            continue;
        for (std::int64_t y = y0; y <= y1; ++y)
            std::fill_n(blocked.begin() + at(x0, y), x1 - x0 + 1, std::uint8_t{1});
    }
    blocked[static_cast<std::size_t>(startPoint)] = 0;
    blocked[static_cast<std::size_t>(goalPoint)] = 0;

    // Used edges of the window as flags on the edge's smaller grid point.
    auto& usedFlags = scratch.usedFlags;
    usedFlags.assign(points, 0);
    if (request.used) {
        for (std::int64_t y = 0; y < height; ++y) {
            const auto* runs = request.used->horizontalRuns(originY + y);
            if (!runs)
                continue;
            for (const auto& run : *runs) {
                const auto from = std::max(run.first - originX, std::int64_t{0});
                const auto to = std::min(run.last - originX, width - 2);
                for (auto x = from; x <= to; ++x)
                    usedFlags[static_cast<std::size_t>(at(x, y))] |= kRightUsed;
            }
        }
        for (std::int64_t x = 0; x < width; ++x) {
            const auto* runs = request.used->verticalRuns(originX + x);
            if (!runs)
                continue;
            for (const auto& run : *runs) {
                const auto from = std::max(run.first - originY, std::int64_t{0});
                const auto to = std::min(run.last - originY, height - 2);
                for (auto y = from; y <= to; ++y)
                    usedFlags[static_cast<std::size_t>(at(x, y))] |= kDownUsed;
            }
        }
    }

    const auto states = points * 4;
    auto& cost = scratch.cost;
    auto& previous = scratch.previous;
    auto& closed = scratch.closed;
    cost.assign(states, std::numeric_limits<HalfSteps>::max());
    previous.assign(states, -1);
    closed.assign(states, 0);
    auto& heap = scratch.heap;
    heap.clear();

    auto h = [&](std::int64_t x, std::int64_t y) {
        return static_cast<HalfSteps>(2 * (std::abs(x - goalX) + std::abs(y - goalY)));
    };
    const int goalDirection = request.goalDirection & 3;
    const std::int32_t startState = startPoint * 4 + (request.startDirection & 3);
    cost[static_cast<std::size_t>(startState)] = 0;
    heap.push({h(startX, startY), startState});

    std::int32_t found = -1;
    while (!heap.empty() && out.expanded < kMaxExpansions) {
        const auto item = heap.pop();
        const auto state = static_cast<std::size_t>(item.state);
        if (closed[state])
            continue;
        closed[state] = 1;
        ++out.expanded;
        const std::int32_t point = item.state / 4;
        const int direction = item.state % 4;
        if (point == goalPoint) {
            found = item.state;
            break;
        }
        const std::int64_t px = point % width;
        const std::int64_t py = point / width;
        for (int n = 0; n < 4; ++n) {
            if (n == (direction + 2) % 4)
                continue;
            const std::int64_t nx = px + kDx[n];
            const std::int64_t ny = py + kDy[n];
            if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                continue;
            const std::int32_t next = at(nx, ny);
            if (blocked[static_cast<std::size_t>(next)])
                continue;
            HalfSteps step = halfSteps(kStepCost);
            if (n != direction)
                step += halfSteps(kTurnCost);
            const bool horizontal = n == kRight || n == kLeft;
            const auto edgeOwner =
                static_cast<std::size_t>(n == kRight || n == kDown ? point : next);
            if (usedFlags[edgeOwner] & (horizontal ? kRightUsed : kDownUsed))
                step += halfSteps(kSharedEdgeCost);
            if (next == goalPoint && n != goalDirection)
                step += halfSteps(kWrongArrivalCost);
            const std::int32_t nextState = next * 4 + n;
            const HalfSteps newCost = cost[state] + step;
            if (newCost < cost[static_cast<std::size_t>(nextState)]) {
                cost[static_cast<std::size_t>(nextState)] = newCost;
                previous[static_cast<std::size_t>(nextState)] = item.state;
                heap.push({newCost + h(nx, ny), nextState});
            }
        }
    }
    if (found < 0) {
        out.failure = heap.empty() ? SearchFailure::NoPath : SearchFailure::ExpansionLimit;
        return out;
    }

    std::vector<Position> chain;
    for (std::int32_t s = found; s >= 0; s = previous[static_cast<std::size_t>(s)]) {
        const std::int32_t point = s / 4;
        chain.push_back({static_cast<double>(originX + point % width) * kGridSize,
                         static_cast<double>(originY + point / width) * kGridSize});
    }
    std::reverse(chain.begin(), chain.end());
    out.points = simplify(chain);
    return out;
}

SearchOutcome searchRoute(const SearchRequest& request) {
    SearchScratch scratch;
    return searchRoute(request, scratch);
}

} // namespace zyp::editor
