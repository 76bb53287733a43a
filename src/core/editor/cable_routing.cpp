#include "editor/cable_routing.h"

#include "editor/route_building.h"
#include "model/device_config.h"
#include "model/device_ports.h"

#include <cmath>
#include <exception>

namespace zyp::editor {

namespace {

// Segment k runs from anchor k to anchor k + 1, so four anchors have segments 0 to 2, and a list
// of one or none has no segments.
bool hasSegment(const std::vector<Position>& anchors, std::int64_t k) {
    return k >= 0 && k + 1 < static_cast<std::int64_t>(anchors.size());
}

double segmentLength(Position a, Position b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Index of the longest segment, the first of equally long ones.
std::size_t longestSegment(const std::vector<Position>& anchors) {
    // Needs at least two anchors, as the first segment is read unchecked; buttonGroupCandidates
    // makes sure of that.
    std::size_t best = 0;
    double bestLength = segmentLength(anchors[0], anchors[1]);
    for (std::size_t k = 1; k + 1 < anchors.size(); ++k) {
        const double length = segmentLength(anchors[k], anchors[k + 1]);
        if (length > bestLength) {
            best = k;
            bestLength = length;
        }
    }
    return best;
}

bool clearOf(Position corner, double width, const Box& box) {
    const double right = corner.x + width;
    const double bottom = corner.y + kButtonGroupHeight;
    // The comparisons are strict, so touching counts as overlap: a group whose left edge lies
    // exactly on box.right is not clear of it when their heights overlap.
    return right < box.left || corner.x > box.right || bottom < box.top || corner.y > box.bottom;
}

} // namespace

bool isManual(const model::Cable& cable) {
    return cable.waypoints.has_value() && !cable.waypoints->empty();
}

// Drops repeated points and joins stretches on one axis by moving the last kept point onward:
// (0,0), (10,0), (20,0), (20,5) becomes (0,0), (20,0), (20,5).
std::vector<Position> simplify(const std::vector<Position>& points) {
    std::vector<Position> out;
    out.reserve(points.size());
    for (const auto& p : points) {
        if (!out.empty() && out.back() == p)
            continue;
        if (out.size() >= 2) {
            const auto& a = out[out.size() - 2];
            const auto& b = out.back();
            if ((a.x == b.x && b.x == p.x) || (a.y == b.y && b.y == p.y)) {
                out.back() = p;
                continue;
            }
        }
        out.push_back(p);
    }
    return out;
}

// Gives the point just outside the device where the route begins or ends. The coordinate away from
// the side is rounded outward to a grid line, so it never falls inside the obstacle box: on a grid
// of 10, a bottom of 47 gives 50 and a top of 23 gives 20. The other coordinate stays the port's
// own and may lie off the grid.
Position portAnchor(const model::Device& device, std::int64_t port) {
    const auto position = portPosition(device, port);
    const auto box = obstacleBox(device);
    switch (portSide(device, port)) {
    case PortSide::Top:
        return {position.x, std::floor(box.top / kGridSize) * kGridSize};
    case PortSide::Right:
        return {std::ceil(box.right / kGridSize) * kGridSize, position.y};
    case PortSide::Bottom:
        break;
    }
    return {position.x, std::ceil(box.bottom / kGridSize) * kGridSize};
}

// Joins the anchors with horizontal and vertical stretches, adding a corner where two neighbours
// differ in both x and y. At the ends the corner is chosen so that the stretch runs along the
// port's side of the device and not back through it. From (0,0) to (30,20) with the end at a
// bottom port, the corner is (0,20), so the line arrives horizontally.
std::vector<Position> orthogonalPath(const std::vector<Position>& anchors, PortSide startSide,
                                     PortSide endSide) {
    std::vector<Position> out;
    if (anchors.empty())
        return out;
    out.reserve(anchors.size() * 2);
    out.push_back(anchors[0]);
    for (std::size_t i = 1; i < anchors.size(); ++i) {
        const Position p = out.back();
        const Position r = anchors[i];
        if (p.x != r.x && p.y != r.y) {
            bool horizontalFirst = true;
            // The last stretch is tested first, so with only two anchors endSide decides and
            // startSide has no say.
            if (i + 1 == anchors.size())
                horizontalFirst = endSide == PortSide::Right;
            else if (i == 1)
                horizontalFirst = startSide != PortSide::Right;
            out.push_back(horizontalFirst ? Position{r.x, p.y} : Position{p.x, r.y});
        }
        out.push_back(r);
    }
    return out;
}

// One corner, chosen by the same rule as the first stretch of orthogonalPath: a right-hand port
// leaves vertically, the others horizontally. When start and goal are in line the corner coincides
// with one of them, and simplify removes it later.
std::vector<Position> fallbackRoute(Position start, Position goal, PortSide startSide) {
    if (startSide == PortSide::Right)
        return {start, {start.x, goal.y}, goal};
    return {start, {goal.x, start.y}, goal};
}

std::string routingFailedLine(std::string_view error) {
    std::string line(kRoutingFailedLog);
    line += ' ';
    line += error;
    return line;
}

RoutingResult routeAll(const std::vector<model::Device>& devices,
                       const std::vector<model::Cable>& cables) {
    SearchScratch scratch;
    return routeAll(devices, cables, scratch);
}

std::vector<Box> obstacleBoxes(const std::vector<model::Device>& devices) {
    std::vector<Box> boxes;
    boxes.reserve(devices.size());
    for (const auto& device : devices)
        boxes.push_back(obstacleBox(device));
    return boxes;
}

DevicesById devicesById(const std::vector<model::Device>& devices) {
    return DevicesById(devices);
}

bool findCableEnds(const DevicesById& devices, const model::Cable& cable, CableEnds& ends) {
    const auto* from = devices.find(model::textOf(cable.from.deviceId));
    const auto* to = devices.find(model::textOf(cable.to.deviceId));
    if (!from || !to)
        return false;
    const auto& a = *from;
    const auto& b = *to;
    const auto portA = model::portIndexOf(cable.from);
    const auto portB = model::portIndexOf(cable.to);
    ends.startPort = portPosition(a, portA);
    ends.endPort = portPosition(b, portB);
    ends.startSide = portSide(a, portA);
    ends.endSide = portSide(b, portB);
    ends.startAnchor = portAnchor(a, portA);
    ends.endAnchor = portAnchor(b, portB);
    return true;
}

// The search works between grid points, while an anchor may lie off the grid along the device's
// side. automaticRoute puts the exact anchors back around the path.
SearchEnds searchEndsOf(const CableEnds& ends) {
    return {{snapCoordinate(ends.startAnchor.x), snapCoordinate(ends.startAnchor.y)},
            {snapCoordinate(ends.endAnchor.x), snapCoordinate(ends.endAnchor.y)},
            outwardDirection(ends.startSide),
            arrivalDirection(ends.endSide)};
}

namespace {

Route finishedRoute(const CableEnds& ends, Route r) {
    // simplify can reduce a path whose points all coincide to a single one. Putting both end
    // anchors back keeps at least one segment in each route.
    if (r.anchors.size() < 2)
        r.anchors = {ends.startAnchor, ends.endAnchor};
    std::vector<Position> drawn;
    drawn.reserve(r.anchors.size() + 2);
    drawn.push_back(ends.startPort);
    drawn.insert(drawn.end(), r.anchors.begin(), r.anchors.end());
    drawn.push_back(ends.endPort);
    // Only the drawn line is simplified here. The anchors of a manual route keep their doubled
    // corners, since editing addresses segments by index.
    r.points = simplify(drawn);
    return r;
}

} // namespace

Route manualRoute(const CableEnds& ends, const std::vector<Position>& waypoints) {
    std::vector<Position> through;
    through.reserve(waypoints.size() + 2);
    through.push_back(ends.startAnchor);
    through.insert(through.end(), waypoints.begin(), waypoints.end());
    through.push_back(ends.endAnchor);
    Route r;
    r.manual = true;
    r.anchors = orthogonalPath(through, ends.startSide, ends.endSide);
    return finishedRoute(ends, std::move(r));
}

Route automaticRoute(const CableEnds& ends, std::vector<Position> path) {
    // An empty path means the search failed or threw, so each cable with two known devices still
    // gets a line.
    if (path.empty()) {
        const auto search = searchEndsOf(ends);
        path = fallbackRoute(search.start, search.goal, ends.startSide);
    }
    // Where an anchor was already on the grid this repeats a point, which simplify drops.
    // Otherwise it adds the short piece between the anchor and its grid point.
    path.insert(path.begin(), ends.startAnchor);
    path.push_back(ends.endAnchor);
    Route r;
    r.anchors = simplify(path);
    return finishedRoute(ends, std::move(r));
}

void addRouteEdges(UsedEdges& used, const Route& route) {
    for (std::size_t k = 0; k + 1 < route.anchors.size(); ++k)
        used.addSegment(route.anchors[k], route.anchors[k + 1]);
}

std::vector<Position> waypointsOf(const model::Cable& cable) {
    std::vector<Position> out;
    if (cable.waypoints) {
        out.reserve(cable.waypoints->size());
        for (const auto& w : *cable.waypoints)
            out.push_back({w.x, w.y});
    }
    return out;
}

RoutingResult routeAll(const std::vector<model::Device>& devices,
                       const std::vector<model::Cable>& cables, const RouteSearchFn& search) {
    RoutingResult result;
    const auto boxes = obstacleBoxes(devices);
    const auto byId = devicesById(devices);
    UsedEdges used;

    auto route = [&](const model::Cable& cable) {
        CableEnds ends;
        // A cable with a missing device gets no entry in the result and uses no edges.
        if (!findCableEnds(byId, cable, ends))
            return;
        Route r;
        if (isManual(cable)) {
            r = manualRoute(ends, waypointsOf(cable));
        } else {
            const auto at = searchEndsOf(ends);
            std::vector<Position> path;
            // An exception costs only this cable its searched path: it is logged, the fallback is
            // used and the other cables go on. A failure reported in the outcome takes the same
            // fallback without a log line.
            try {
                auto outcome =
                    search({at.start, at.goal, at.startDirection, at.goalDirection, boxes, &used});
                if (outcome.failure == SearchFailure::None)
                    path = std::move(outcome.points);
            } catch (const std::exception& e) {
                result.log.push_back(routingFailedLine(e.what()));
            } catch (...) {
                result.log.push_back(routingFailedLine("unknown error"));
            }
            r = automaticRoute(ends, std::move(path));
        }
        // Must come before the route is moved into the result. Because the edges are added after
        // each cable, a search sees those of the cables before it, and the order of `cables` can
        // affect the routes.
        addRouteEdges(used, r);
        result.routes.emplace(cable.id, std::move(r));
    };

    // Manual cables first, so automatic ones route around them and never the other way round.
    for (const auto& cable : cables) {
        if (isManual(cable))
            route(cable);
    }
    for (const auto& cable : cables) {
        if (!isManual(cable))
            route(cable);
    }
    return result;
}

// Shifts segment k sideways to `value`: a horizontal one gets a new y, a vertical one a new x. An
// unknown segment or a value that is not finite returns the anchors unchanged.
std::vector<Position> moveSegment(const std::vector<Position>& anchors, std::int64_t k,
                                  double value) {
    if (!hasSegment(anchors, k) || !std::isfinite(value))
        return anchors;
    const auto i = static_cast<std::size_t>(k);
    const Position a = anchors[i];
    const Position b = anchors[i + 1];
    const bool horizontal = a.y == b.y;
    auto moved = [&](Position p) {
        return horizontal ? Position{p.x, value} : Position{value, p.y};
    };
    // A stretch at right angles to the segment, of a length other than 0.
    auto perpendicular = [&](Position p, Position q) {
        return horizontal ? p.x == q.x && p.y != q.y : p.y == q.y && p.x != q.x;
    };
    // A perpendicular neighbour simply grows or shrinks along with the move; without one the old
    // point stays and a new stretch joins it. Moving the only segment of (0,20), (40,20) to 30
    // gives (0,20), (0,30), (40,30), (40,20). The first and last anchors have no outer neighbour,
    // so they never move.
    const bool previousPerpendicular = i > 0 && perpendicular(anchors[i - 1], a);
    const bool nextPerpendicular = i + 2 < anchors.size() && perpendicular(b, anchors[i + 2]);

    std::vector<Position> out(anchors.begin(), anchors.begin() + static_cast<std::ptrdiff_t>(i));
    if (!previousPerpendicular)
        out.push_back(a);
    out.push_back(moved(a));
    out.push_back(moved(b));
    if (!nextPerpendicular)
        out.push_back(b);
    out.insert(out.end(), anchors.begin() + static_cast<std::ptrdiff_t>(i) + 2, anchors.end());
    return out;
}

std::vector<Position> insertCorner(const std::vector<Position>& anchors, std::int64_t k,
                                   Position pointer) {
    if (!hasSegment(anchors, k))
        return anchors;
    const auto i = static_cast<std::size_t>(k);
    const Position a = anchors[i];
    const Position b = anchors[i + 1];
    auto nearest = [](double value, double low, double high) {
        // Clamped after snapping, because the nearest grid point can lie past an end of the
        // segment. The inner min and max are needed since a segment may run in either direction.
        return std::min(std::max(snapCoordinate(value), std::min(low, high)), std::max(low, high));
    };
    const bool horizontal = a.y == b.y;
    const double along = horizontal ? pointer.x : pointer.y;
    if (!std::isfinite(along))
        return anchors;
    const Position hinge = horizontal ? Position{nearest(pointer.x, a.x, b.x), a.y}
                                      : Position{a.x, nearest(pointer.y, a.y, b.y)};
    std::vector<Position> out(anchors.begin(),
                              anchors.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    // The hinge goes in twice, as a segment of length 0, so the line looks the same. Splitting
    // (0,0), (40,0) at x 20 gives (0,0), (20,0), (20,0), (40,0).
    out.push_back(hinge);
    out.push_back(hinge);
    out.insert(out.end(), anchors.begin() + static_cast<std::ptrdiff_t>(i) + 1, anchors.end());
    return out;
}

model::Cable withWaypoints(model::Cable cable, const std::vector<Position>& anchors) {
    std::vector<model::Point> waypoints;
    // The end anchors are left out because manualRoute derives them from the ports again, so they
    // follow a device that moves. With two anchors or fewer the list becomes empty, which isManual
    // reads as automatic.
    if (anchors.size() > 2) {
        waypoints.reserve(anchors.size() - 2);
        for (std::size_t i = 1; i + 1 < anchors.size(); ++i)
            waypoints.push_back({anchors[i].x, anchors[i].y, {}});
    }
    cable.waypoints = std::move(waypoints);
    return cable;
}

model::Cable withAutomaticRoute(model::Cable cable) {
    cable.waypoints.reset();
    return cable;
}

std::vector<SegmentControl> segmentControls(const std::vector<Position>& anchors) {
    std::vector<SegmentControl> out;
    for (std::size_t k = 0; k + 1 < anchors.size(); ++k) {
        const Position a = anchors[k];
        const Position b = anchors[k + 1];
        const double length = segmentLength(a, b);
        // Skips segments of length 0, such as the one between a doubled hinge. The index stored
        // below still counts them, so it fits moveSegment and insertCorner.
        if (!(length > 0))
            continue;
        out.push_back({static_cast<std::int64_t>(k),
                       a.y == b.y,
                       {(a.x + b.x) / 2, (a.y + b.y) / 2},
                       length >= kHandleMinSegmentLength});
    }
    return out;
}

double buttonGroupWidth(bool manual) {
    return manual ? 40 : 18;
}

std::vector<Position> buttonGroupCandidates(const std::vector<Position>& anchors, bool manual) {
    if (anchors.size() < 2)
        return {};
    // The candidates lie around the middle of the longest segment, in order of preference. The
    // left one also subtracts the width: with a manual group 40 wide and a horizontal segment
    // centred at x 100, it starts at 46 and ends at 86, 14 short of the middle.
    const auto k = longestSegment(anchors);
    const Position a = anchors[k];
    const Position b = anchors[k + 1];
    const Position m{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const double w = buttonGroupWidth(manual);
    if (a.y == b.y)
        return {{m.x + 14, m.y - 26}, {m.x + 14, m.y + 8}, {m.x - 14 - w, m.y - 26}};
    return {{m.x + 10, m.y + 8}, {m.x - 10 - w, m.y + 8}, {m.x + 10, m.y - 26}};
}

std::optional<Position> buttonGroupPosition(const std::vector<Position>& anchors, bool manual,
                                            const std::vector<Box>& obstacles) {
    const auto candidates = buttonGroupCandidates(anchors, manual);
    if (candidates.empty())
        return std::nullopt;
    const double w = buttonGroupWidth(manual);
    for (const auto& corner : candidates) {
        bool clear = true;
        for (const auto& box : obstacles) {
            if (!clearOf(corner, w, box)) {
                clear = false;
                break;
            }
        }
        if (clear)
            return corner;
    }
    // With no clear spot the first candidate is used, even though it overlaps a device, so a route
    // with a segment always has a place for its buttons.
    return candidates.front();
}

} // namespace zyp::editor
