#include "scene/traffic_dots.h"

#include "model/device_ports.h"
#include "scene/scene_builder.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace zyp::scene {

namespace {

double distance(Position a, Position b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// How far through its pass a dot is: `ahead` seconds ahead of the clock, one pass per `period`.
double passFraction(double timeMs, double aheadSeconds, double periodSeconds) {
    // With a period of 2 s, a clock of 500 ms and 0.6 s ahead, this is 1.1 / 2 = 0.55, a little
    // past halfway.
    const double passes = (timeMs / 1000 + aheadSeconds) / periodSeconds;
    const double fraction = passes - std::floor(passes);
    // A tiny negative `passes` can round to exactly 1 after the subtraction; that is the start of
    // the next pass, so it becomes 0.
    return fraction >= 1 ? 0 : fraction;
}

using CableLookup = std::unordered_map<std::string_view, const model::Cable*>;

// The map points into `cables`, so that vector must stay alive and unchanged while the map is
// used. If an id occurs twice, the first cable is kept.
CableLookup lookupOf(const std::vector<model::Cable>& cables) {
    CableLookup byId;
    byId.reserve(cables.size());
    for (const auto& cable : cables)
        byId.try_emplace(cable.id, &cable);
    return byId;
}

std::vector<Position> pathOf(const std::vector<sim::Hop>& hops, const CableLookup& cables,
                             const editor::RouteMap& routes) {
    std::vector<Position> path;
    for (const auto& hop : hops) {
        const auto route = routes.find(hop.cableId);
        const auto cable = cables.find(hop.cableId);
        if (route == routes.end() || cable == cables.end())
            continue;
        const auto& points = route->second.points;
        // Each hop starts where the previous one ended.
        const std::size_t skip = path.empty() || points.empty() ? 0 : 1;
        // Route points run from the cable's `from` end to its `to` end, so a hop that leaves from
        // `to` reads them backwards. Points A, B, C followed by a cable stored as D, C give A, B,
        // C, D.
        if (hop.fromDeviceId == model::deviceIdOf(cable->second->to))
            path.insert(path.end(), points.rbegin() + static_cast<std::ptrdiff_t>(skip),
                        points.rend());
        else
            path.insert(path.end(), points.begin() + static_cast<std::ptrdiff_t>(skip),
                        points.end());
    }
    return path;
}

struct Paths {
    std::vector<std::vector<Position>> traffic; // only those a dot can run along
    std::vector<Position> ping;                 // empty when the ping shows no dots
};

Paths pathsOf(const DotSources& sources) {
    Paths paths;
    const auto& routes = sources.derived.routes;
    const bool ping = sources.ping && editor::animates(*sources.ping);
    // Returns before indexing the cables, so an idle network costs almost nothing here.
    if (sources.derived.status.activeRoutes.empty() && !ping)
        return paths;
    const auto cables = lookupOf(sources.network.cables);
    for (const auto& route : sources.derived.status.activeRoutes) {
        auto path = pathOf(route.hops, cables, routes);
        // A dot needs at least one segment, thus two points; shorter paths are dropped.
        if (path.size() >= 2)
            paths.traffic.push_back(std::move(path));
    }
    if (ping) {
        // `hops` is dereferenced without a check of its own, so editor::animates may be true only
        // for a session that has hops.
        auto path = pathOf(*sources.ping->hops, cables, routes);
        if (path.size() >= 2)
            paths.ping = std::move(path);
    }
    return paths;
}

Position deviceCentre(const model::Network& network, std::string_view id) {
    for (const auto& device : network.devices) {
        if (device.id == id)
            return {device.x, device.y};
    }
    return {};
}

} // namespace

std::optional<Dot> stepDotOf(const DotSources& sources) {
    if (!sources.step || !sources.step->event)
        return std::nullopt;
    const auto& event = *sources.step->event;
    const double fraction = std::clamp(sources.step->fraction, 0.0, 1.0);
    const Color color = colorOf(
        event.dropped && fraction >= 1 ? kDroppedPacketColor : layerColor(packets::layerOf(event)));
    Dot dot{deviceCentre(sources.network, event.fromId),
            kPacketDotRadius,
            color,
            false,
            true,
            fraction >= 1};
    if (event.cableId.empty())
        return dot;
    const auto route = sources.derived.routes.find(event.cableId);
    if (route == sources.derived.routes.end() || route->second.points.size() < 2)
        return dot;
    const sim::Hop hop{event.cableId, event.fromId, event.toId};
    dot.center = pointAlong(pathOf({hop}, lookupOf(sources.network.cables), sources.derived.routes),
                            fraction);
    return dot;
}

namespace {

DotTrack trackOf(std::vector<Position> points) {
    DotTrack track;
    track.along.reserve(points.size());
    double total = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0)
            total += distance(points[i - 1], points[i]);
        track.along.push_back(total);
    }
    track.points = std::move(points);
    return track;
}

// pointAlong() on a measured path: the segment is looked up instead of walked to.
Position pointOnTrack(const DotTrack& track, double fraction) {
    const auto& points = track.points;
    if (points.empty())
        return {};
    const double wanted = std::clamp(fraction, 0.0, 1.0) * track.along.back();
    // A path through points no number can measure ends the walk at its last point too.
    if (!std::isfinite(wanted))
        return points.back();
    // The first point at least as far as wanted ends the segment the dot is on; a segment of no
    // length is passed over, as the walk does.
    auto it = std::lower_bound(track.along.begin() + 1, track.along.end(), wanted);
    while (it != track.along.end() && *it == *(it - 1))
        ++it;
    if (it == track.along.end())
        return points.back();
    const auto i = static_cast<std::size_t>(it - track.along.begin());
    const double length = track.along[i] - track.along[i - 1];
    const double t = (wanted - track.along[i - 1]) / length;
    return {points[i - 1].x + (points[i].x - points[i - 1].x) * t,
            points[i - 1].y + (points[i].y - points[i - 1].y) * t};
}

} // namespace

std::string_view layerColor(packets::Layer layer) {
    switch (layer) {
    case packets::Layer::Link:
        return "#d97706";
    case packets::Layer::Internet:
        return "#2563eb";
    case packets::Layer::Transport:
        return "#7c3aed";
    case packets::Layer::Application:
        return "#0891b2";
    }
    return "#d97706";
}

std::vector<Position> trafficPath(const std::vector<sim::Hop>& hops,
                                  const std::vector<model::Cable>& cables,
                                  const editor::RouteMap& routes) {
    return pathOf(hops, lookupOf(cables), routes);
}

// Measures the whole path, then walks it until the wanted length is used up. For (0,0), (10,0),
// (10,30) and fraction 0.5, 20 of 40 remain; the first segment takes 10, and a third of the second
// gives (10,10).
Position pointAlong(const std::vector<Position>& path, double fraction) {
    if (path.empty())
        return {};
    double total = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        total += distance(path[i - 1], path[i]);
    double remaining = std::clamp(fraction, 0.0, 1.0) * total;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const double length = distance(path[i - 1], path[i]);
        // Segments of zero length are passed over, as dividing by their length would give no
        // usable number.
        if (remaining <= length && length > 0) {
            const double t = remaining / length;
            return {path[i - 1].x + (path[i].x - path[i - 1].x) * t,
                    path[i - 1].y + (path[i].y - path[i - 1].y) * t};
        }
        remaining -= length;
    }
    // Reached when rounding leaves a small remainder after the last segment, or when all points
    // coincide.
    return path.back();
}

DotPlan planDots(const DotSources& sources) {
    DotPlan plan;
    plan.speed = model::animationSpeed(sources.settings);
    if (!plan.speed)
        return plan;
    auto paths = pathsOf(sources);
    plan.traffic.reserve(paths.traffic.size());
    for (auto& path : paths.traffic)
        plan.traffic.push_back(trackOf(std::move(path)));
    if (!paths.ping.empty()) {
        plan.ping = trackOf(std::move(paths.ping));
        plan.pingColor =
            colorOf(editor::succeeded(*sources.ping) ? kPingReplyColor : kPingWaitingColor);
    }
    return plan;
}

std::vector<Dot> dotsAt(const DotPlan& plan, double timeMs) {
    std::vector<Dot> dots;
    if (!plan.speed)
        return dots;
    dots.reserve(plan.traffic.size() * kTrafficDots + (plan.ping ? kPingDots : 0) + 1);
    const Color traffic = colorOf(kTrafficDotColor);
    for (const auto& track : plan.traffic) {
        for (int i = 0; i < kTrafficDots; ++i) {
            const double fraction =
                passFraction(timeMs, i * kTrafficPhaseSeconds, plan.speed->trafficSeconds);
            dots.push_back({pointOnTrack(track, fraction), kDotRadius, traffic, false});
        }
    }
    if (plan.ping) {
        for (int i = 0; i < kPingDots; ++i) {
            const double fraction =
                passFraction(timeMs, i * kPingPhaseSeconds, plan.speed->pingSeconds);
            dots.push_back({pointOnTrack(*plan.ping, fraction), kDotRadius, plan.pingColor, true});
        }
    }
    return dots;
}

std::vector<Dot> movingDots(const DotSources& sources, double timeMs) {
    auto dots = dotsAt(planDots(sources), timeMs);
    if (const auto step = stepDotOf(sources))
        dots.push_back(*step);
    return dots;
}

bool dotsShown(const DotSources& sources) {
    if (const auto step = stepDotOf(sources); step && !step->resting)
        return true;
    if (!model::animationSpeed(sources.settings))
        return false;
    const auto paths = pathsOf(sources);
    return !paths.traffic.empty() || !paths.ping.empty();
}

namespace {

Item dotItem(const Dot& dot) {
    const auto role = dot.packet ? Role::PacketDot : dot.ping ? Role::PingDot : Role::TrafficDot;
    // The step dot has a white rim, so it stands out from the ping's dots on the same cable.
    const auto rim =
        dot.packet ? std::optional(Stroke{colorOf(look::kWhite), 2, {}}) : std::nullopt;
    return {Layer::Cables,
            role,
            CircleShape{dot.center, dot.radius, dot.color, rim, std::nullopt},
            1,
            {},
            -1};
}

} // namespace

void setDots(Scene& scene, const std::vector<Dot>& dots) {
    auto& world = scene.world;
    const auto begin = world.begin() + static_cast<std::ptrdiff_t>(scene.dotsBegin);
    bool moving = false;
    for (const auto& dot : dots)
        moving = moving || !dot.resting;
    scene.animating = moving;
    if (dots.size() == scene.dotsCount) {
        // As many dots as before, as on every frame: replaced where they are, so that the many
        // items after them stay in place.
        for (std::size_t i = 0; i < dots.size(); ++i)
            *(begin + static_cast<std::ptrdiff_t>(i)) = dotItem(dots[i]);
        return;
    }
    const auto at = world.erase(begin, begin + static_cast<std::ptrdiff_t>(scene.dotsCount));
    std::vector<Item> items;
    items.reserve(dots.size());
    for (const auto& dot : dots)
        items.push_back(dotItem(dot));
    world.insert(at, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    scene.dotsCount = dots.size();
}

} // namespace zyp::scene
