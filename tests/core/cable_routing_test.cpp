#include "editor/cable_routing.h"
#include "editor/route_search.h"
#include "model/device_ports.h"
#include "random_network.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <stdexcept>

namespace {

using namespace zyp;
using editor::Box;
using editor::PortSide;
using editor::Position;
using editor::SearchFailure;
using Points = std::vector<Position>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Without a port count the field stays empty, so the geometry code decides how many ports the
// device has.
model::Device device(std::string id, model::DeviceType type, double x, double y,
                     std::optional<std::int64_t> portCount = std::nullopt) {
    model::Device d;
    d.id = std::move(id);
    d.type = type;
    d.x = x;
    d.y = y;
    d.portCount = portCount;
    return d;
}

model::Device pc(std::string id, double x, double y) {
    return device(std::move(id), model::DeviceType::Pc, x, y);
}

// Leaving out the waypoints leaves the cable's list absent, while passing an empty list makes it
// present but empty. Both forms exist in the model, and the waypoint tests below cover the two.
model::Cable cable(std::string id, std::string from, std::int64_t fromPort, std::string to,
                   std::int64_t toPort, std::optional<Points> waypoints = std::nullopt) {
    model::Cable c;
    c.id = std::move(id);
    c.from = {std::move(from), fromPort, {}};
    c.to = {std::move(to), toPort, {}};
    if (waypoints) {
        c.waypoints.emplace();
        for (const auto& p : *waypoints)
            c.waypoints->push_back({p.x, p.y, {}});
    }
    return c;
}

// Exact comparison of coordinates. Repeated points pass, and so do lists of fewer than two points.
bool isOrthogonal(const Points& points) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i].x != points[i + 1].x && points[i].y != points[i + 1].y)
            return false;
    }
    return true;
}

// True when some grid point along the polyline lies strictly inside a box.
bool crossesInside(const Points& points, const std::vector<Box>& boxes) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto a = points[i];
        const auto b = points[i + 1];
        // Holds for horizontal and vertical stretches, where one of the two differences is zero.
        // On a slanted stretch they could cancel out, so check isOrthogonal first. A stretch of
        // 100 gives 5 steps and so 6 samples, both ends included.
        const int steps = static_cast<int>(std::abs(b.x - a.x + b.y - a.y) / 20);
        for (int s = 0; s <= steps; ++s) {
            // A repeated point has no steps. It is sampled once, without dividing by zero.
            const double t = steps == 0 ? 0 : static_cast<double>(s) / steps;
            const double x = a.x + (b.x - a.x) * t;
            const double y = a.y + (b.y - a.y) * t;
            for (const auto& box : boxes) {
                // Strict on each side, because routes may run along the border line of a box.
                if (x > box.left && x < box.right && y > box.top && y < box.bottom)
                    return true;
            }
        }
    }
    return false;
}

// --- geometry used by routing ---------------------------------------------------------------

struct AnchorCase {
    const char* name;
    model::Device device;
    std::int64_t port;
    Position position;
    PortSide side;
    Position anchor;
};

// The anchor is where the searched part of a route begins. For the PC at 100,100 the box ends at y
// = 156, so the anchor lies at 160, straight below the port at 146. The other coordinate is kept
// from the port even when it is off the grid: the switch port at x = 16 keeps x = 16.
TEST(PortAnchor, LiesOnTheFirstGridLineBeyondTheObstacleBox) {
    const AnchorCase cases[] = {
        {"pc bottom", pc("a", 100, 100), 0, {100, 146}, PortSide::Bottom, {100, 160}},
        {"missing port sits bottom centre",
         pc("a", 100, 100),
         5,
         {100, 146},
         PortSide::Bottom,
         {100, 160}},
        {"negative port", pc("a", 100, 100), -1, {100, 146}, PortSide::Bottom, {100, 160}},
        {"server mgmt right",
         device("s", model::DeviceType::Server, 100, 100),
         1,
         {146, 100},
         PortSide::Right,
         {160, 100}},
        {"switch top row",
         device("w", model::DeviceType::Switch, 0, 0, 8),
         0,
         {16, -20},
         PortSide::Top,
         {16, -60}},
        {"switch bottom row",
         device("w", model::DeviceType::Switch, 0, 0, 8),
         4,
         {16, 20},
         PortSide::Bottom,
         {16, 60}},
        {"4-port switch single row",
         device("w", model::DeviceType::Switch, 0, 0, 4),
         3,
         {76, 0},
         PortSide::Bottom,
         {76, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(editor::portPosition(c.device, c.port), c.position);
        EXPECT_EQ(editor::portSide(c.device, c.port), c.side);
        EXPECT_EQ(editor::portAnchor(c.device, c.port), c.anchor);
    }
}

// The PC's box reaches 56 from its centre, which is 46 of footprint plus the margin of 10. Port
// anchors and blocked grid points both follow from these numbers.
TEST(ObstacleBox, GrowsTheFootprintByTen) {
    EXPECT_EQ(editor::obstacleBox(pc("a", 100, 100)), (Box{44, 44, 156, 156}));
    EXPECT_EQ(editor::obstacleBox(device("w", model::DeviceType::Switch, 0, 0, 24)),
              (Box{-205, -56, 205, 56}));
}

// --- simplify ---------------------------------------------------------------------------------

TEST(Simplify, DropsRepeatsAndStraightMiddles) {
    struct Case {
        const char* name;
        Points in;
        Points out;
    };
    // In the backtrack case the three points share one line, so the middle one goes although it is
    // the farthest: 0 to 40 to 20 becomes 0 to 20.
    const Case cases[] = {
        {"empty", {}, {}},
        {"single", {{1, 2}}, {{1, 2}}},
        {"repeats", {{0, 0}, {0, 0}, {20, 0}, {20, 0}}, {{0, 0}, {20, 0}}},
        {"straight middle", {{0, 0}, {20, 0}, {40, 0}, {40, 20}}, {{0, 0}, {40, 0}, {40, 20}}},
        {"corner stays", {{0, 0}, {20, 0}, {20, 20}}, {{0, 0}, {20, 0}, {20, 20}}},
        {"backtrack folds", {{0, 0}, {40, 0}, {20, 0}}, {{0, 0}, {20, 0}}},
        {"all equal", {{5, 5}, {5, 5}, {5, 5}}, {{5, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(editor::simplify(c.in), c.out);
    }
}

// --- heap -------------------------------------------------------------------------------------

TEST(RouteHeap, PopsLowestFirstAndBreaksTiesByItsArrayOrder) {
    // The order of equal items matters because it decides which of several equally cheap routes is
    // found. Here the items come out as 0, 2, 1, and not in the order they were pushed.
    editor::RouteHeap heap;
    for (std::int32_t s : {0, 1, 2})
        heap.push({2, s});
    // Root first; then the last item moved to the root stays there, as its child is not smaller.
    EXPECT_EQ(heap.pop().state, 0);
    EXPECT_EQ(heap.pop().state, 2);
    EXPECT_EQ(heap.pop().state, 1);
    EXPECT_TRUE(heap.empty());

    const editor::HalfSteps priorities[] = {10, 6, 18, 2, 6, 14, 1, 4};
    for (std::int32_t i = 0; i < 8; ++i)
        heap.push({priorities[i], i});
    // Starts below the priorities used, so the first pop passes. This part checks the rising order
    // alone and leaves ties open.
    editor::HalfSteps last = -1;
    while (!heap.empty()) {
        const auto item = heap.pop();
        EXPECT_LE(last, item.priority);
        last = item.priority;
    }
}

// Popping 0 puts the item with priority 9 at the root, above two children with priority 2. Taking
// the left one brings 1 up next. Taking the right one would give 2 before 1 and change which tied
// route wins.
TEST(RouteHeap, LeftChildWinsWhenBothChildrenAreEquallySmall) {
    editor::RouteHeap heap;
    heap.push({0, 0});
    heap.push({2, 1});
    heap.push({2, 2});
    heap.push({9, 3});
    EXPECT_EQ(heap.pop().state, 0); // 3 moves to the root and sinks to the left child's place
    EXPECT_EQ(heap.pop().state, 1);
    EXPECT_EQ(heap.pop().state, 2);
}

// --- search -----------------------------------------------------------------------------------

TEST(SearchRoute, StraightLineWhenNothingIsInTheWay) {
    // The window spans the distance in cells plus 12 lines of margin on both sides and the
    // starting line itself. No cells across give 0 + 25 = 25, and 200 pixels down are 10 cells, so
    // 10 + 25 = 35.
    const auto out = editor::searchRoute({{0, 0}, {0, 200}, editor::kDown, editor::kDown, {}, {}});
    EXPECT_EQ(out.failure, SearchFailure::None);
    EXPECT_EQ(out.points, (Points{{0, 0}, {0, 200}}));
    EXPECT_EQ(out.windowWidth, 25);
    EXPECT_EQ(out.windowHeight, 35);
}

// The start is accepted as the goal at once, even though the two directions are opposite.
TEST(SearchRoute, StartEqualToGoalIsOnePoint) {
    const auto out = editor::searchRoute({{40, 40}, {40, 40}, editor::kDown, editor::kUp, {}, {}});
    EXPECT_EQ(out.failure, SearchFailure::None);
    EXPECT_EQ(out.points, (Points{{40, 40}}));
}

TEST(SearchRoute, GoesAroundObstaclesAndArrivesFromTheGoalDirection) {
    const std::vector<Box> boxes{{-100, 60, 100, 140}};
    const auto out =
        editor::searchRoute({{0, 0}, {0, 200}, editor::kDown, editor::kDown, boxes, {}});
    // Stops here on failure, because front() and back() below need a non-empty route.
    ASSERT_EQ(out.failure, SearchFailure::None);
    EXPECT_TRUE(isOrthogonal(out.points));
    EXPECT_FALSE(crossesInside(out.points, boxes));
    EXPECT_EQ(out.points.front(), (Position{0, 0}));
    EXPECT_EQ(out.points.back(), (Position{0, 200}));
}

TEST(SearchRoute, BorderLinesOfABoxStayFree) {
    // The path along y = 60 runs on the box's top border line, which is not blocked.
    const std::vector<Box> boxes{{40, 60, 160, 200}};
    const auto out =
        editor::searchRoute({{0, 60}, {200, 60}, editor::kRight, editor::kRight, boxes, {}});
    ASSERT_EQ(out.failure, SearchFailure::None);
    EXPECT_EQ(out.points, (Points{{0, 60}, {200, 60}}));
}

TEST(SearchRoute, SharedEdgesPushTheRouteToAParallelLine) {
    editor::UsedEdges used;
    // Marks ten unit edges, numbered 0 to 9 by their upper end. Edge 10 would begin at y = 200,
    // where the segment stops. The last argument tells horizontal edges from vertical ones, so the
    // horizontal edge at the same point stays free.
    used.addSegment({0, 0}, {0, 200});
    EXPECT_TRUE(used.contains(0, 0, false));
    EXPECT_TRUE(used.contains(0, 9, false));
    EXPECT_FALSE(used.contains(0, 10, false));
    EXPECT_FALSE(used.contains(0, 0, true));
    const auto out =
        editor::searchRoute({{0, 0}, {0, 200}, editor::kDown, editor::kDown, {}, &used});
    ASSERT_EQ(out.failure, SearchFailure::None);
    // Staying on the line costs 10 steps of 2 plus 10 times 8 for sharing, 100 in all. One line
    // aside takes 12 steps, three turns and a wrong arrival direction: 24 + 9 + 3 = 36. Both sides
    // cost the same, hence the absolute value in the next check.
    ASSERT_EQ(out.points.size(), 4u);
    EXPECT_EQ(std::abs(out.points[1].x), 20);
    EXPECT_EQ(out.points[2].x, out.points[1].x);
}

TEST(SearchRoute, LimitsAndBadInputFailInsteadOfSearchingForever) {
    struct Case {
        const char* name;
        Position start;
        Position goal;
        std::vector<Box> boxes;
        SearchFailure failure;
    };
    const double huge = 1e300;
    // A window may hold 200000 grid points. 400 cells apart gives 425 x 425 = 180625, which is
    // searched, while 450 gives 475 x 475 = 225625, which is refused. Size is tested before range,
    // so two huge points fail as too large when far apart and as out of range when they coincide.
    // A walled-in start runs out of states quickly. A walled-in goal lets the search spread over
    // the large window until the limit stops it.
    const Case cases[] = {
        // Searched, but the open field has too many equally cheap states for the expansion limit.
        {"400 cells apart is searched", {0, 0}, {8000, 8000}, {}, SearchFailure::ExpansionLimit},
        {"450 cells apart exceeds the window",
         {0, 0},
         {9000, 9000},
         {},
         SearchFailure::WindowTooLarge},
        {"not a number", {kNaN, 0}, {0, 0}, {}, SearchFailure::NotFinite},
        {"infinite",
         {0, 0},
         {0, std::numeric_limits<double>::infinity()},
         {},
         SearchFailure::NotFinite},
        {"huge and far apart", {0, 0}, {huge, huge}, {}, SearchFailure::WindowTooLarge},
        {"huge and close together", {huge, huge}, {huge, huge}, {}, SearchFailure::OutOfRange},
        {"start walled in", {0, 0}, {400, 0}, {{-100, -100, 100, 100}}, SearchFailure::NoPath},
        {"goal walled in over a large window",
         {0, 0},
         {6000, 6000},
         {{5900, 5900, 6100, 6100}},
         SearchFailure::ExpansionLimit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out =
            editor::searchRoute({c.start, c.goal, editor::kDown, editor::kUp, c.boxes, {}});
        EXPECT_EQ(out.failure, c.failure);
        EXPECT_LE(out.expanded, editor::kMaxExpansions);
        // Points are present exactly when the search succeeded, so a caller may use either as the
        // test.
        EXPECT_EQ(out.points.empty(), c.failure != SearchFailure::None);
    }
    const auto wide =
        editor::searchRoute({{0, 0}, {8000, 8000}, editor::kDown, editor::kUp, {}, {}});
    EXPECT_EQ(wide.windowWidth, 425);
    EXPECT_EQ(wide.windowHeight, 425);
    // Reaching the limit exactly shows that the limit ended the search, not a lack of states.
    EXPECT_EQ(wide.expanded, editor::kMaxExpansions);
}

// --- route all --------------------------------------------------------------------------------

TEST(RouteAll, RoutesFromPortToPortAroundTheDevices) {
    // PC b stands straight below a and its port is on its underside, so c1 cannot go straight down
    // but has to pass around b.
    const std::vector<model::Device> devices{pc("a", 100, 100), pc("b", 100, 400),
                                             device("w", model::DeviceType::Switch, 400, 200, 8)};
    const std::vector<model::Cable> cables{cable("c1", "a", 0, "b", 0), cable("c2", "a", 0, "w", 2),
                                           cable("c3", "w", 5, "b", 0)};
    const auto result = editor::routeAll(devices, cables);
    EXPECT_TRUE(result.log.empty());
    // Stops here when a route is missing, as the lookups below throw for an unknown id.
    ASSERT_EQ(result.routes.size(), 3u);
    std::vector<Box> boxes;
    for (const auto& d : devices)
        boxes.push_back(editor::obstacleBox(d));
    for (const auto& [id, route] : result.routes) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(route.manual);
        EXPECT_TRUE(isOrthogonal(route.points));
        EXPECT_TRUE(isOrthogonal(route.anchors));
        // Tests the anchors and not the full points: the stub from port to anchor starts inside
        // the device's own box, at y = 146 with the box ending at 156.
        EXPECT_FALSE(crossesInside(route.anchors, boxes));
        EXPECT_EQ(editor::simplify(route.anchors), route.anchors);
    }
    const auto& c1 = result.routes.at("c1");
    EXPECT_EQ(c1.points.front(), (Position{100, 146}));
    EXPECT_EQ(c1.points.back(), (Position{100, 446}));
    EXPECT_EQ(c1.anchors.front(), (Position{100, 160}));
    EXPECT_EQ(c1.anchors.back(), (Position{100, 460}));
    // On the 8-port switch at 400,200, port 2 is the third of the top row, at x = 400 + 16 + 2 x
    // 20 = 456. Port 5 is the second of the bottom row, at x = 436.
    EXPECT_EQ(result.routes.at("c2").anchors.back(), (Position{456, 140}));
    EXPECT_EQ(result.routes.at("c3").anchors.front(), (Position{436, 260}));
}

TEST(RouteAll, LaterCableTakesAParallelLineInsteadOfSharing) {
    // Side by side, the cheapest route runs straight along y = 60 and enters from the side.
    const std::vector<model::Device> devices{pc("a", 0, 0), pc("b", 200, 0)};
    // Sharing the ten edges along y = 60 would add 80 half steps. Going down to y = 80 costs two
    // more steps and one more turn, which is far less, so the second cable moves over.
    const auto result = editor::routeAll(
        devices, {cable("first", "a", 0, "b", 0), cable("second", "a", 0, "b", 0)});
    EXPECT_EQ(result.routes.at("first").anchors, (Points{{0, 60}, {200, 60}}));
    EXPECT_EQ(result.routes.at("first").points, (Points{{0, 46}, {0, 60}, {200, 60}, {200, 46}}));
    EXPECT_EQ(result.routes.at("second").anchors, (Points{{0, 60}, {0, 80}, {200, 80}, {200, 60}}));
}

TEST(RouteAll, ManualCablesKeepTheirRouteAndGoFirst) {
    const std::vector<model::Device> devices{pc("a", 0, 0), pc("b", 200, 0)};
    // The automatic cable comes first in the list, yet the manual one owns y = 60.
    const auto result =
        editor::routeAll(devices, {cable("auto", "a", 0, "b", 0),
                                   cable("hand", "a", 0, "b", 0, Points{{0, 60}, {200, 60}})});
    const auto& hand = result.routes.at("hand");
    EXPECT_TRUE(hand.manual);
    // The anchors are the start anchor, the two waypoints and the end anchor. Repeats stay, so
    // that segment numbers match the stored waypoints. The drawn points below are simplified.
    EXPECT_EQ(hand.anchors, (Points{{0, 60}, {0, 60}, {200, 60}, {200, 60}}));
    EXPECT_EQ(hand.points, (Points{{0, 46}, {0, 60}, {200, 60}, {200, 46}}));
    EXPECT_EQ(result.routes.at("auto").anchors, (Points{{0, 60}, {0, 80}, {200, 80}, {200, 60}}));
}

TEST(RouteAll, ManualRouteAddsCornersToReachAMovedDevice) {
    const std::vector<model::Device> devices{pc("a", 0, 0), pc("b", 300, 200)};
    const auto result =
        editor::routeAll(devices, {cable("c", "a", 0, "b", 0, Points{{0, 100}, {140, 100}})});
    // The last waypoint at 140,100 is not in line with the moved anchor at 300,260. The added
    // corner at 140,260 makes the final stretch horizontal, so it meets the port's vertical stub
    // at a right angle.
    EXPECT_EQ(result.routes.at("c").anchors,
              (Points{{0, 60}, {0, 100}, {140, 100}, {140, 260}, {300, 260}}));
}

TEST(RouteAll, CablesToMissingDevicesGetNoRoute) {
    const std::vector<model::Device> devices{pc("a", 0, 0)};
    // Its ends keep their default values and name neither of the devices.
    model::Cable noEnds;
    noEnds.id = "empty";
    const auto result = editor::routeAll(
        devices, {cable("c1", "a", 0, "gone", 0), cable("c2", "gone", 0, "a", 0), noEnds});
    EXPECT_TRUE(result.routes.empty());
}

TEST(RouteAll, SearchErrorsAreLoggedAndFallBack) {
    const std::vector<model::Device> devices{pc("a", 0, 0), pc("b", 200, 200),
                                             device("s", model::DeviceType::Server, 0, 400)};
    const std::vector<model::Cable> cables{cable("c", "a", 0, "b", 0), cable("r", "s", 1, "b", 0)};
    // The search can be replaced by a function, which lets the test force a failure. Both cables
    // must still get a route, and each exception adds its own line to the log.
    const auto thrown = editor::routeAll(devices, cables,
                                         [](const editor::SearchRequest&) -> editor::SearchOutcome {
                                             throw std::runtime_error("geen geheugen");
                                         });
    EXPECT_EQ(thrown.log,
              (std::vector<std::string>{
                  "Kabelroutering mislukt, val terug op een simpele route: geen geheugen",
                  "Kabelroutering mislukt, val terug op een simpele route: geen geheugen"}));
    // Bottom port: across first, then down to the goal.
    EXPECT_EQ(thrown.routes.at("c").anchors, (Points{{0, 60}, {200, 60}, {200, 260}}));
    // Right port: up or down first, then across.
    EXPECT_EQ(thrown.routes.at("r").anchors, (Points{{60, 400}, {60, 260}, {200, 260}}));

    // A search that reports failure is an ordinary outcome: the fallback route is the same as
    // after an exception, but nothing is logged.
    const auto failed = editor::routeAll(devices, cables, [](const editor::SearchRequest&) {
        return editor::SearchOutcome{{}, SearchFailure::NoPath, 0, 0, 0};
    });
    EXPECT_TRUE(failed.log.empty());
    EXPECT_EQ(failed.routes.at("c"), thrown.routes.at("c"));
}

TEST(RouteAll, DevicesTooFarApartGetTheFallbackRoute) {
    const std::vector<model::Device> devices{pc("a", 0, 0), pc("b", 9000, 9000)};
    // The anchors are 450 cells apart in both directions, and 475 x 475 exceeds the window limit.
    // This uses the real search, so it shows that its refusal leads to the same kind of fallback.
    const auto result = editor::routeAll(devices, {cable("c", "a", 0, "b", 0)});
    EXPECT_TRUE(result.log.empty());
    EXPECT_EQ(result.routes.at("c").anchors, (Points{{0, 60}, {9000, 60}, {9000, 9060}}));
}

TEST(RouteAll, OddNetworksStillGetARoute) {
    struct Case {
        const char* name;
        std::vector<model::Device> devices;
        std::vector<model::Cable> cables;
    };
    const double huge = 1e300;
    // In the first case a's anchor at 0,60 lies in b's box, which runs from -36 to 76 across and
    // from 24 to 136 down. In the other cases the start and goal coincide, the ports do not exist,
    // or the coordinates are unusable.
    const Case cases[] = {
        {"anchor inside the other device's box",
         {pc("a", 0, 0), pc("b", 20, 80)},
         {cable("c", "a", 0, "b", 0)}},
        {"devices on top of each other",
         {pc("a", 0, 0), pc("b", 0, 0)},
         {cable("c", "a", 0, "b", 0)}},
        {"cable to its own device",
         {device("s", model::DeviceType::Server, 0, 0)},
         {cable("c", "s", 0, "s", 1)}},
        {"port beyond the count",
         {pc("a", 0, 0), device("w", model::DeviceType::Switch, 300, 0)},
         {cable("c", "a", 99, "w", 1000)}},
        {"huge coordinates",
         {pc("a", huge, huge), pc("b", -huge, huge)},
         {cable("c", "a", 0, "b", 0)}},
        {"not a number", {pc("a", kNaN, 0), pc("b", 0, 0)}, {cable("c", "a", 0, "b", 0)}},
        {"manual waypoints far away",
         {pc("a", 0, 0), pc("b", 200, 0)},
         {cable("m", "a", 0, "b", 0, Points{{1e18, 1e18}, {-1e18, 60}}),
          cable("c", "a", 0, "b", 0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = editor::routeAll(c.devices, c.cables);
        // A cable between existing devices must not vanish, however bad the input. The shape is
        // left open, but two anchors are needed to have anything to draw.
        EXPECT_EQ(result.routes.size(), c.cables.size());
        for (const auto& [id, route] : result.routes)
            EXPECT_GE(route.anchors.size(), 2u);
    }
}

// --- manual routes and editing ----------------------------------------------------------------

TEST(OrthogonalPath, CornersNextToAnAnchorMeetItsStubAtRightAngles) {
    struct Case {
        const char* name;
        Points anchors;
        PortSide start;
        PortSide end;
        Points path;
    };
    // Bottom ports have a vertical stub, so the stretch at the anchor has to be horizontal: from
    // 0,60 to 100,100 the corner is 100,60. A right port has a horizontal stub and gets the corner
    // 0,100 for the same two points. Between two waypoints there is no stub, and the path goes
    // across first.
    const Case cases[] = {
        {"bottom ports: across first, down into the end",
         {{0, 60}, {100, 100}, {200, 160}},
         PortSide::Bottom,
         PortSide::Bottom,
         {{0, 60}, {100, 60}, {100, 100}, {100, 160}, {200, 160}}},
        {"right start port leaves vertically",
         {{0, 60}, {100, 100}, {200, 160}},
         PortSide::Right,
         PortSide::Bottom,
         {{0, 60}, {0, 100}, {100, 100}, {100, 160}, {200, 160}}},
        {"right end port is entered vertically",
         {{0, 60}, {100, 100}, {200, 160}},
         PortSide::Bottom,
         PortSide::Right,
         {{0, 60}, {100, 60}, {100, 100}, {200, 100}, {200, 160}}},
        {"middle corners go across first",
         {{0, 0}, {0, 20}, {40, 60}, {40, 80}},
         PortSide::Bottom,
         PortSide::Bottom,
         {{0, 0}, {0, 20}, {40, 20}, {40, 60}, {40, 80}}},
        {"aligned points need no corner, repeats stay",
         {{0, 0}, {0, 0}, {0, 40}},
         PortSide::Bottom,
         PortSide::Bottom,
         {{0, 0}, {0, 0}, {0, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(editor::orthogonalPath(c.anchors, c.start, c.end), c.path);
    }
    EXPECT_TRUE(editor::orthogonalPath({}, PortSide::Bottom, PortSide::Bottom).empty());
}

TEST(MoveSegment, StretchesNeighboursAtRightAnglesAndAddsConnectorsElsewhere) {
    // Segments 0 and 2 are horizontal and segment 1 is vertical. The value passed below is
    // therefore a new y for 0 and 2, and a new x for 1.
    const Points route{{0, 60}, {100, 60}, {100, 200}, {300, 200}};
    struct Case {
        const char* name;
        std::int64_t k;
        double value;
        Points result;
    };
    // The anchors at both ends are tied to ports and may not move. Shifting segment 0 to y = 20
    // therefore adds a stretch from 0,60 to 0,20. Segment 1 has a perpendicular neighbour on each
    // side, so moving it to x = 160 needs no new point. An unusable index or value returns the
    // route unchanged.
    const Case cases[] = {
        {"first segment keeps the start anchor",
         0,
         20,
         {{0, 60}, {0, 20}, {100, 20}, {100, 200}, {300, 200}}},
        {"middle segment stretches both neighbours",
         1,
         160,
         {{0, 60}, {160, 60}, {160, 200}, {300, 200}}},
        {"last segment keeps the end anchor",
         2,
         240,
         {{0, 60}, {100, 60}, {100, 240}, {300, 240}, {300, 200}}},
        {"no such segment", 3, 40, route},
        {"negative index", -1, 40, route},
        {"not a number", 1, kNaN, route},
        {"infinite", 1, std::numeric_limits<double>::infinity(), route},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(editor::moveSegment(route, c.k, c.value), c.result);
    }
    EXPECT_TRUE(editor::moveSegment({}, 0, 20).empty());
    // A single segment gains a connecting stretch at both ends.
    EXPECT_EQ(editor::moveSegment({{0, 60}, {0, 200}}, 0, 40),
              (Points{{0, 60}, {40, 60}, {40, 200}, {0, 200}}));
}

TEST(InsertCorner, SplitsASegmentIntoTwoHalvesThatMoveApart) {
    const Points route{{40, 60}, {40, 100}, {140, 100}, {140, 60}};
    // The middle of the 100 px segment is x = 90, which snaps (halves up) to 100.
    const auto hinged = editor::insertCorner(route, 1, {90, 103});
    // The corner is put on the segment itself: the pointer's y of 103 is replaced by the segment's
    // 100. It is stored twice, and the empty segment between the two copies lets each half move on
    // its own.
    EXPECT_EQ(hinged, (Points{{40, 60}, {40, 100}, {100, 100}, {100, 100}, {140, 100}, {140, 60}}));

    // Segment 1 is the left half. Its outer neighbour stretches to y = 140, while on the hinge
    // side a connector from 100,140 back to 100,100 is added, so the right half stays where it
    // was.
    const auto leftMoved = editor::moveSegment(hinged, 1, 140);
    EXPECT_EQ(
        leftMoved,
        (Points{{40, 60}, {40, 140}, {100, 140}, {100, 100}, {100, 100}, {140, 100}, {140, 60}}));
    // Segment 3 is the right half, because the empty hinge segment takes number 2.
    const auto rightMoved = editor::moveSegment(hinged, 3, 20);
    EXPECT_EQ(
        rightMoved,
        (Points{{40, 60}, {40, 100}, {100, 100}, {100, 100}, {100, 20}, {140, 20}, {140, 60}}));

    struct Case {
        const char* name;
        std::int64_t k;
        Position pointer;
        Points result;
    };
    // The pointer is first limited to the segment, so x = 500 ends up at 140 and leaves an empty
    // second half. On the vertical segment y = 81 snaps to 80.
    const Case cases[] = {
        {"clamped to the segment's end",
         1,
         {500, 100},
         {{40, 60}, {40, 100}, {140, 100}, {140, 100}, {140, 100}, {140, 60}}},
        {"vertical segment",
         0,
         {0, 81},
         {{40, 60}, {40, 80}, {40, 80}, {40, 100}, {140, 100}, {140, 60}}},
        {"no such segment", 3, {90, 100}, route},
        {"pointer not a number", 1, {kNaN, 100}, route},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(editor::insertCorner(route, c.k, c.pointer), c.result);
    }
}

TEST(Waypoints, SetAndResetSwitchBetweenManualAndAutomatic) {
    auto c = cable("c", "a", 0, "b", 0);
    EXPECT_FALSE(editor::isManual(c));
    c.waypoints.emplace();
    EXPECT_FALSE(editor::isManual(c)); // an empty list still means automatic

    // Takes the complete list of anchors and drops the first and last, since those follow from the
    // ports. Of these four points the middle two are stored.
    const auto manual = editor::withWaypoints(c, {{0, 60}, {0, 100}, {200, 100}, {200, 60}});
    EXPECT_TRUE(editor::isManual(manual));
    ASSERT_EQ(manual.waypoints->size(), 2u);
    EXPECT_EQ((*manual.waypoints)[0].x, 0);
    EXPECT_EQ((*manual.waypoints)[0].y, 100);
    EXPECT_EQ((*manual.waypoints)[1].x, 200);
    EXPECT_EQ(manual.id, "c");

    // With just the two end anchors nothing is left to store, so the cable counts as automatic
    // again.
    EXPECT_FALSE(editor::isManual(editor::withWaypoints(c, {{0, 60}, {200, 60}})));
    const auto reset = editor::withAutomaticRoute(manual);
    EXPECT_FALSE(reset.waypoints.has_value());

    // Round trip: a manual route's anchors give back the same route.
    const std::vector<model::Device> devices{pc("a", 0, 0), pc("b", 200, 0)};
    // The end anchors are worked out anew from the devices and joined to the stored points. They
    // land on the same places because the devices have not moved.
    const auto anchors = editor::routeAll(devices, {manual}).routes.at("c").anchors;
    EXPECT_EQ(anchors, (Points{{0, 60}, {0, 100}, {200, 100}, {200, 60}}));
    EXPECT_FALSE(editor::routeAll(devices, {reset}).routes.at("c").manual);
}

// --- controls ---------------------------------------------------------------------------------

TEST(SegmentControls, SkipEmptySegmentsAndGiveHandlesFrom40) {
    // The segments are 0, 39 and 40 long: the first gets no control, the second a control without
    // a handle, and the third one with a handle.
    const Points anchors{{0, 0}, {0, 0}, {39, 0}, {39, 40}};
    const auto controls = editor::segmentControls(anchors);
    ASSERT_EQ(controls.size(), 2u);
    // The first number is the position in the anchor list with empty segments counted, so it can
    // be handed to moveSegment as it is.
    EXPECT_EQ(controls[0], (editor::SegmentControl{1, true, {19.5, 0}, false}));
    EXPECT_EQ(controls[1], (editor::SegmentControl{2, false, {39, 20}, true}));
}

TEST(ButtonGroup, SitsByTheLongestSegmentClearOfDevices) {
    // The middle of segment 1 is 100,100. The group is 18 wide, or 40 when the flag is set. The
    // candidate on the left has to end at x = 86 in both cases, so it starts at 68 or at 46.
    const Points horizontal{{0, 0}, {0, 100}, {200, 100}, {200, 300}};
    // Segments 1 and 2 are equally long; the first in route order wins.
    EXPECT_EQ(editor::buttonGroupCandidates(horizontal, false),
              (Points{{114, 74}, {114, 108}, {68, 74}}));
    EXPECT_EQ(editor::buttonGroupCandidates(horizontal, true),
              (Points{{114, 74}, {114, 108}, {46, 74}}));
    const Points vertical{{0, 0}, {0, 200}, {40, 200}};
    EXPECT_EQ(editor::buttonGroupCandidates(vertical, true),
              (Points{{10, 108}, {-50, 108}, {10, 74}}));
    EXPECT_TRUE(editor::buttonGroupCandidates({{0, 0}}, false).empty());
    EXPECT_FALSE(editor::buttonGroupPosition({}, false, {}).has_value());

    struct Case {
        const char* name;
        std::vector<Box> boxes;
        Position corner;
    };
    // The first candidate spans x from 114 to 132, so a box starting at 132 just touches it and
    // already rules it out. When none of the three is free, the first is used anyway, so a route
    // with a segment still gets its buttons.
    const Case cases[] = {
        {"nothing near", {}, {114, 74}},
        {"first covered", {{100, 60, 140, 80}}, {114, 108}},
        {"touching counts as covered", {{132, 60, 150, 80}}, {114, 108}},
        {"first two covered", {{100, 60, 140, 130}}, {68, 74}},
        {"all covered", {{0, 0, 300, 300}}, {114, 74}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(editor::buttonGroupPosition(horizontal, false, c.boxes), c.corner);
    }
}

// --- the optimised search against a literal one ------------------------------------------------

// The search exactly as the routing rules describe it, kept deliberately plain: per-state arrays
// sized by the window, a blocked test per neighbour and the used edges asked edge by edge. The
// optimised search must give the same result for every cable, ties included.
class ReferenceHeap {
public:
    struct Item {
        editor::HalfSteps priority = 0;
        std::int32_t state = 0;
    };
    bool empty() const { return m_items.empty(); }
    void push(Item item) {
        std::size_t i = m_items.size();
        m_items.push_back(item);
        // Moves larger parents down and writes the new item once, at the end. The strict
        // comparison leaves an equal parent above it, which is part of the tie order.
        while (i > 0 && m_items[(i - 1) / 2].priority > item.priority) {
            m_items[i] = m_items[(i - 1) / 2];
            i = (i - 1) / 2;
        }
        m_items[i] = item;
    }
    // The heap must not be empty.
    Item pop() {
        const Item top = m_items.front();
        const Item last = m_items.back();
        m_items.pop_back();
        // The popped item was the last one, so there is no slot left to write to.
        if (m_items.empty())
            return top;
        std::size_t i = 0;
        for (;;) {
            std::size_t child = 2 * i + 1;
            if (child >= m_items.size())
                break;
            // The right child is taken just when it is strictly smaller, so the left one wins a
            // tie.
            if (child + 1 < m_items.size() && m_items[child + 1].priority < m_items[child].priority)
                ++child;
            if (!(m_items[child].priority < last.priority))
                break;
            m_items[i] = m_items[child];
            i = child;
        }
        m_items[i] = last;
        return top;
    }

private:
    std::vector<Item> m_items;
};

// A search in the manner of A* over states that combine a grid point with the direction of
// arrival, because the cost of a step depends on whether it turns. It rejects unusable input,
// marks the blocked points, expands the cheapest state first and walks back from the goal through
// the stored predecessors.
editor::SearchOutcome referenceSearch(const editor::SearchRequest& request) {
    editor::SearchOutcome out;
    // Rounds to the nearest grid line with halves up, also below zero: 30 gives 2 and -30 gives
    // -1.
    auto grid = [](double v) { return std::floor(v / 20 + 0.5); };
    const double sx = grid(request.start.x);
    const double sy = grid(request.start.y);
    const double gx = grid(request.goal.x);
    const double gy = grid(request.goal.y);
    // Has to come before the conversions to integers below, which are undefined for NaN and
    // infinity.
    if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(gx) || !std::isfinite(gy)) {
        out.failure = SearchFailure::NotFinite;
        return out;
    }
    const double widthD = std::abs(sx - gx) + 25;
    const double heightD = std::abs(sy - gy) + 25;
    // Calculated in floating point, so huge distances cannot overflow here. If the product becomes
    // infinite it is still larger than the limit.
    if (widthD * heightD > 200000) {
        out.failure = SearchFailure::WindowTooLarge;
        return out;
    }
    // Below this bound the grid numbers fit a 64-bit integer and are exact as doubles. Two huge
    // points close together pass the window test and are caught here.
    if (std::max({std::abs(sx), std::abs(sy), std::abs(gx), std::abs(gy)}) > 1e12) {
        out.failure = SearchFailure::OutOfRange;
        return out;
    }
    const auto width = static_cast<std::int64_t>(widthD);
    const auto height = static_cast<std::int64_t>(heightD);
    out.windowWidth = width;
    out.windowHeight = height;
    // The window starts 12 lines before the lower of the two coordinates, which matches the 25
    // added to its size.
    const auto ox = static_cast<std::int64_t>(std::min(sx, gx)) - 12;
    const auto oy = static_cast<std::int64_t>(std::min(sy, gy)) - 12;
    const auto goalX = static_cast<std::int64_t>(gx);
    const auto goalY = static_cast<std::int64_t>(gy);
    const auto startX = static_cast<std::int64_t>(sx);
    const auto startY = static_cast<std::int64_t>(sy);

    // Grid points strictly inside some box, start and goal excepted.
    std::vector<bool> inside(static_cast<std::size_t>(width * height), false);
    for (const auto& box : request.obstacles) {
        for (double y = std::floor(box.top / 20) + 1; y <= std::ceil(box.bottom / 20) - 1; ++y) {
            for (double x = std::floor(box.left / 20) + 1; x <= std::ceil(box.right / 20) - 1;
                 ++x) {
                // Boxes may reach outside the window, where the index would point to another cell
                // or past the array.
                if (x >= static_cast<double>(ox) && x < static_cast<double>(ox + width) &&
                    y >= static_cast<double>(oy) && y < static_cast<double>(oy + height))
                    inside[static_cast<std::size_t>((static_cast<std::int64_t>(y) - oy) * width +
                                                    static_cast<std::int64_t>(x) - ox)] = true;
            }
        }
    }
    // The start and goal are exempt, since an anchor can lie within the box of a neighbouring
    // device.
    auto blocked = [&](std::int64_t x, std::int64_t y) {
        if ((x == startX && y == startY) || (x == goalX && y == goalY))
            return false;
        return static_cast<bool>(inside[static_cast<std::size_t>((y - oy) * width + x - ox)]);
    };
    const auto states = static_cast<std::size_t>(width * height * 4);
    // The maximum stands for a state not reached yet. It is never added to, because a state enters
    // the heap after its cost is set.
    std::vector<editor::HalfSteps> cost(states, std::numeric_limits<editor::HalfSteps>::max());
    std::vector<std::int32_t> previous(states, -1);
    std::vector<bool> closed(states, false);
    // Packs row, column and direction into one number. The division and remainders in the main
    // loop undo this, so they must change together.
    auto index = [&](std::int64_t x, std::int64_t y, int d) {
        return static_cast<std::int32_t>(((y - oy) * width + (x - ox)) * 4 + d);
    };
    // The remaining distance at 2 per step, without turns or penalties. It never exceeds the true
    // cost, so the first goal state taken from the heap is a cheapest one.
    auto h = [&](std::int64_t x, std::int64_t y) {
        return static_cast<editor::HalfSteps>(2 * (std::abs(x - goalX) + std::abs(y - goalY)));
    };
    // Directions 0 to 3 are right, down, left and up, with y growing downwards. Even numbers are
    // therefore horizontal, and the opposite direction is two further on.
    constexpr int dx[4] = {1, 0, -1, 0};
    constexpr int dy[4] = {0, 1, 0, -1};
    ReferenceHeap heap;
    const std::int32_t startState = index(startX, startY, request.startDirection & 3);
    cost[static_cast<std::size_t>(startState)] = 0;
    heap.push({h(startX, startY), startState});
    std::int32_t found = -1;
    // The limit is tested before the next pop, so the count never passes 60000.
    while (!heap.empty() && out.expanded < 60000) {
        const auto item = heap.pop();
        const auto s = static_cast<std::size_t>(item.state);
        // An improved state is pushed again instead of being updated in place. The older entry
        // surfaces later and is skipped here without counting as an expansion.
        if (closed[s])
            continue;
        closed[s] = true;
        ++out.expanded;
        const std::int64_t px = ox + (item.state / 4) % width;
        const std::int64_t py = oy + (item.state / 4) / width;
        const int direction = item.state % 4;
        if (px == goalX && py == goalY) {
            found = item.state;
            break;
        }
        // The order in which neighbours are tried decides between equal routes, so it must stay
        // right, down, left, up.
        for (int n = 0; n < 4; ++n) {
            // A route never turns straight back on itself.
            if (n == (direction + 2) % 4)
                continue;
            const std::int64_t nx = px + dx[n];
            const std::int64_t ny = py + dy[n];
            if (nx < ox || ny < oy || nx >= ox + width || ny >= oy + height || blocked(nx, ny))
                continue;
            // Costs are in half steps to keep them whole numbers: a step is 2, a turn 3, sharing
            // an edge 8, and arriving at the goal from another direction 3.
            editor::HalfSteps step = 2;
            if (n != direction)
                step += 3;
            const bool horizontal = n % 2 == 0;
            // An edge is known by its lower end, so both directions of travel must look up the
            // same one.
            if (request.used &&
                request.used->contains(std::min(px, nx), std::min(py, ny), horizontal))
                step += 8;
            if (nx == goalX && ny == goalY && n != (request.goalDirection & 3))
                step += 3;
            const auto next = index(nx, ny, n);
            const auto newCost = cost[s] + step;
            // Strictly cheaper, so among equal paths the first one found keeps its predecessor.
            if (newCost < cost[static_cast<std::size_t>(next)]) {
                cost[static_cast<std::size_t>(next)] = newCost;
                previous[static_cast<std::size_t>(next)] = item.state;
                heap.push({newCost + h(nx, ny), next});
            }
        }
    }
    if (found < 0) {
        // An empty heap means that each reachable state was tried. This is tested first, so it
        // also applies when the last state happens to be the one that reaches the limit.
        out.failure = heap.empty() ? SearchFailure::NoPath : SearchFailure::ExpansionLimit;
        return out;
    }
    Points chain;
    // State 0 is a valid state, so the walk ends at -1, which marks the start. The points are grid
    // points even when the request was off the grid: a start at x = 456 comes back as 460.
    for (std::int32_t s = found; s >= 0; s = previous[static_cast<std::size_t>(s)])
        chain.push_back({static_cast<double>(ox + (s / 4) % width) * 20,
                         static_cast<double>(oy + (s / 4) / width) * 20});
    std::reverse(chain.begin(), chain.end());
    out.points = editor::simplify(chain);
    return out;
}

using zyp::testing::randomNetwork;

TEST(RouteAll, GivesExactlyTheRoutesOfTheLiteralSearch) {
    struct Shape {
        int devices;
        int cables;
        double extent;
    };
    // The shapes differ in how crowded they are: 40 devices within an extent of 600 leave far less
    // room than 60 within 1600.
    constexpr Shape kShapes[] = {{6, 10, 300}, {25, 40, 800}, {60, 90, 1600}, {40, 80, 600}};
    std::size_t compared = 0;
    std::size_t searched = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        for (const auto& shape : kShapes) {
            const auto net = randomNetwork(seed, shape.devices, shape.cables, shape.extent);
            const auto expected = editor::routeAll(net.devices, net.cables, referenceSearch);
            // New for each network but shared by the searches within it, so data left over from
            // the previous cable would show up as a difference.
            editor::SearchScratch scratch;
            const auto actual =
                editor::routeAll(net.devices, net.cables, [&](const editor::SearchRequest& r) {
                    ++searched;
                    return editor::searchRoute(r, scratch);
                });
            ASSERT_EQ(actual.routes.size(), expected.routes.size()) << "seed " << seed;
            for (const auto& [id, route] : expected.routes) {
                const auto it = actual.routes.find(id);
                ASSERT_NE(it, actual.routes.end()) << "seed " << seed << " cable " << id;
                EXPECT_EQ(it->second, route) << "seed " << seed << " cable " << id;
            }
            EXPECT_EQ(actual.log, expected.log);
            // The call without a search function must agree as well, since it may work in its own
            // way.
            EXPECT_EQ(editor::routeAll(net.devices, net.cables).routes, expected.routes);
            compared += expected.routes.size();
        }
    }
    // Keeps the test from passing on nearly nothing, for instance when the random networks contain
    // few cables that can be routed, or when the search handed in is hardly used.
    EXPECT_GE(compared, 500u);
    EXPECT_GE(searched, 400u);
}

// Routes kept from earlier calls must never stand in for a changed network: a device dragged step
// by step through a crowded network, with a cable turned manual and back on the way.
TEST(RouteAll, RepeatedCallsDuringADragMatchTheLiteralSearch) {
    for (std::uint32_t seed = 21; seed <= 24; ++seed) {
        auto net = randomNetwork(seed, 30, 50, 700);
        auto& dragged = net.devices[3];
        editor::SearchScratch kept;
        editor::SearchScratch keptLevels; // shows changes harmless wherever it can
        keptLevels.keepLevelsFrom = 0;
        for (int step = 0; step < 12; ++step) {
            dragged.x += (step < 6 ? 20 : -20);
            dragged.y += (step % 3 == 0 ? 20 : 0);
            if (step == 4)
                net.cables[5] = editor::withWaypoints(net.cables[5], {{0, 0}, {200, 140}, {0, 0}});
            if (step == 8)
                net.cables[5] = editor::withAutomaticRoute(net.cables[5]);
            const auto expected = editor::routeAll(net.devices, net.cables, referenceSearch);
            const auto actual = editor::routeAll(net.devices, net.cables, kept);
            ASSERT_EQ(actual.routes, expected.routes) << "seed " << seed << " step " << step;
            EXPECT_EQ(actual.log, expected.log);
            ASSERT_EQ(editor::routeAll(net.devices, net.cables, keptLevels).routes, expected.routes)
                << "seed " << seed << " step " << step << ", all levels kept";
        }
    }
}

// Every search outcome, failures and counts included, on windows with many obstacles and used
// edges.
TEST(SearchRoute, MatchesTheLiteralSearchOutcomeByOutcome) {
    std::mt19937 rng(7);
    auto uniform = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    editor::SearchScratch scratch;
    for (int round = 0; round < 300; ++round) {
        std::vector<Box> boxes;
        for (int i = uniform(0, 40); i > 0; --i) {
            const double left = uniform(-10, 40) * 20.0 + uniform(-1, 1) * 7;
            const double top = uniform(-10, 40) * 20.0 + uniform(-1, 1) * 7;
            boxes.push_back({left, top, left + uniform(1, 8) * 20.0 + uniform(0, 1) * 10,
                             top + uniform(1, 6) * 20.0});
        }
        editor::UsedEdges used;
        for (int i = uniform(0, 30); i > 0; --i) {
            const Position a{uniform(-5, 35) * 20.0, uniform(-5, 35) * 20.0};
            const bool horizontal = uniform(0, 1) == 0;
            const double length = uniform(-15, 15) * 20.0;
            used.addSegment(a,
                            horizontal ? Position{a.x + length, a.y} : Position{a.x, a.y + length});
        }
        const editor::SearchRequest request{{uniform(0, 30) * 20.0, uniform(0, 30) * 20.0},
                                            {uniform(0, 30) * 20.0, uniform(0, 30) * 20.0},
                                            uniform(0, 3),
                                            uniform(0, 3),
                                            boxes,
                                            &used};
        const auto expected = referenceSearch(request);
        const auto actual = editor::searchRoute(request, scratch);
        ASSERT_EQ(actual.points, expected.points) << "round " << round;
        EXPECT_EQ(actual.failure, expected.failure) << "round " << round;
        EXPECT_EQ(actual.expanded, expected.expanded) << "round " << round;
        EXPECT_EQ(actual.windowWidth, expected.windowWidth);
        EXPECT_EQ(actual.windowHeight, expected.windowHeight);

        // What routing asks for: the same points whether the queue decides or not.
        editor::SearchWindow window;
        if (editor::searchWindow(request.start, request.goal, window) != SearchFailure::None)
            continue;
        editor::fillSearchFlags(window, boxes, &used, scratch.flags);
        for (const bool queueFirst : {false, true}) {
            EXPECT_EQ(editor::searchFilledPath(window, request.startDirection,
                                               request.goalDirection, scratch, queueFirst),
                      expected.points)
                << "round " << round << (queueFirst ? ", queue first" : "");
        }
    }
}

// The flags a search read, compared over a part of its window only: equal where nothing
// changed, unequal when a point it read changed inside the part, blind to changes outside it.
TEST(SearchRoute, KeptFlagsComparedOverAPartOfTheWindow) {
    const std::vector<Box> boxes = {{90, 90, 190, 170}, {250, 30, 330, 110}};
    editor::UsedEdges used;
    used.addSegment({0, 200}, {400, 200});
    used.addSegment({220, 0}, {220, 300});
    editor::SearchWindow window;
    ASSERT_EQ(editor::searchWindow({0, 0}, {400, 300}, window), SearchFailure::None);
    editor::SearchArrays arrays;
    editor::fillSearchFlags(window, boxes, &used, arrays.flags);
    ASSERT_FALSE(editor::searchFilledPath(window, editor::kDown, editor::kUp, arrays).empty());
    std::vector<std::uint8_t> kept;
    editor::keepFlagsRead(window, arrays, kept);
    std::vector<std::uint8_t> buffer;

    struct Case {
        const char* name;
        editor::GridRect area; // world grid points
        std::vector<Box> boxes;
        bool same;
    };
    const Case cases[] = {
        {"nothing changed, whole window", window.area(), boxes, true},
        {"nothing changed, a part", {3, 3, 12, 10}, boxes, true},
        {"part outside the window", {500, 500, 510, 510}, boxes, true},
        {"a box moved, the part holds it", {3, 3, 12, 10}, {{110, 90, 210, 170}, boxes[1]}, false},
        {"a box moved, the part misses it",
         {-12, 14, -2, 20},
         {{110, 90, 210, 170}, boxes[1]},
         true},
        {"a box gone", {11, 0, 18, 7}, {boxes[0]}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(editor::sameFlagsReadWithin(window, c.area, c.boxes, &used, kept, buffer),
                  c.same);
    }
    // A used edge taken away counts like a box.
    editor::UsedEdges fewer;
    fewer.addSegment({0, 200}, {400, 200});
    EXPECT_FALSE(editor::sameFlagsReadWithin(window, {10, 0, 12, 15}, boxes, &fewer, kept, buffer));
    EXPECT_TRUE(editor::sameFlagsReadWithin(window, {0, 0, 5, 5}, boxes, &fewer, kept, buffer));
}

} // namespace
