#pragma once

// Cable routes on the canvas: automatic routes found on the grid around the devices, hand-laid
// routes kept as waypoints, and the editing steps that turn one into the other.

#include "editor/device_geometry.h"
#include "editor/route.h"
#include "editor/route_search.h"
#include "model/network.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::editor {

inline constexpr std::string_view kRoutingFailedLog =
    "Kabelroutering mislukt, val terug op een simpele route:";
inline constexpr std::string_view kResetRouteText = "Automatische route herstellen";
inline constexpr std::string_view kDeleteCableText = "Kabel verwijderen";
inline constexpr std::string_view kSegmentStripTooltip =
    "Klik om de kabel te selecteren, sleep om dit stuk over het raster te verschuiven, dubbelklik "
    "om een extra hoekpunt te maken";
inline constexpr std::string_view kSegmentHandleTooltip =
    "Sleep om dit stuk over het raster te verschuiven";

struct RoutingResult {
    RouteMap routes;              // cables whose two devices exist
    std::vector<std::string> log; // one line per search that raised an error
};

bool isManual(const model::Cable& cable);

// Drops repeated points and the middle one of three on one line; the ends always stay.
std::vector<Position> simplify(const std::vector<Position>& points);

// The grid point a cable leaves from or enters: level with the port, on the first grid line at or
// beyond the obstacle box in the port's direction.
Position portAnchor(const model::Device& device, std::int64_t port);

// Hand-laid route through the anchors, with corners added so every stretch is straight. Where a
// corner sits next to an end anchor the stretch touching it runs at right angles to its stub.
std::vector<Position> orthogonalPath(const std::vector<Position>& anchors, PortSide startSide,
                                     PortSide endSide);

// The simple two-stretch route used when the search gives up.
std::vector<Position> fallbackRoute(Position start, Position goal, PortSide startSide);

std::string routingFailedLine(std::string_view error);

using RouteSearchFn = std::function<SearchOutcome(const SearchRequest&)>;

RoutingResult routeAll(const std::vector<model::Device>& devices,
                       const std::vector<model::Cable>& cables);
// The same, remembering its searches in `scratch` for the next call: during a drag most cables
// search exactly the same window again. The owner of the routes keeps the scratch.
// `reusable`, when given, holds the routes the caller has now (those of the last round, as a
// rule): each entry equal to a route of this round moves into the result instead of being
// copied, so an edit that leaves the routes alone allocates none. What is left in it is stale.
RoutingResult routeAll(const std::vector<model::Device>& devices,
                       const std::vector<model::Cable>& cables, SearchScratch& scratch,
                       RouteMap* reusable = nullptr);
// The same within a budget of searches: when more cables need a search, gives up and leaves
// `scratch` and `reusable` as they were, so that the caller can have the routes computed
// elsewhere.
std::optional<RoutingResult> routeAllWithin(const std::vector<model::Device>& devices,
                                            const std::vector<model::Cable>& cables,
                                            SearchScratch& scratch, std::size_t searchBudget,
                                            RouteMap* reusable = nullptr);
// The same with another search in place of the grid search; an exception it throws is logged and
// the cable gets the fallback route.
RoutingResult routeAll(const std::vector<model::Device>& devices,
                       const std::vector<model::Cable>& cables, const RouteSearchFn& search);

// Moves segment k to the new y (horizontal segment) or x (vertical one); neighbouring stretches at
// right angles stretch along, elsewhere a connecting stretch is added. The end anchors never move.
std::vector<Position> moveSegment(const std::vector<Position>& anchors, std::int64_t k,
                                  double value);

// Splits segment k at the grid point nearest the pointer into two halves joined by a hinge of two
// equal points, so each half can be dragged on its own.
std::vector<Position> insertCorner(const std::vector<Position>& anchors, std::int64_t k,
                                   Position pointer);

// The cable with the route's inner anchors as its waypoints, which makes it manual.
model::Cable withWaypoints(model::Cable cable, const std::vector<Position>& anchors);
// The cable without waypoints; the next routing lays it automatically again.
model::Cable withAutomaticRoute(model::Cable cable);

// Hit strips and handles along the anchors.
inline constexpr double kSegmentStripWidth = 14;
inline constexpr double kHandleMinSegmentLength = 40;

struct SegmentControl {
    std::int64_t k = 0;
    bool horizontal = false;
    Position midpoint;
    bool hasHandle = false; // segments too short to grab in the middle only get the strip
    bool operator==(const SegmentControl&) const = default;
};

// Segments of length 0 get no control.
std::vector<SegmentControl> segmentControls(const std::vector<Position>& anchors);

// Button group (delete, reset) beside the route's longest segment.
inline constexpr double kButtonGroupHeight = 18;
double buttonGroupWidth(bool manual);
// Top-left corners to try, in order; empty when the route has no segment.
std::vector<Position> buttonGroupCandidates(const std::vector<Position>& anchors, bool manual);
// The first candidate clear of every obstacle box, else the first candidate.
std::optional<Position> buttonGroupPosition(const std::vector<Position>& anchors, bool manual,
                                            const std::vector<Box>& obstacles);

} // namespace zyp::editor
