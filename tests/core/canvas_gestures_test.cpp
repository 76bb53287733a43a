#include "editor/canvas_gestures.h"
#include "editor/manual_scheduler.h"
#include "model/device_ports.h"

#include <gtest/gtest.h>

namespace zyp::editor {
namespace {

class GesturesTest : public ::testing::Test {
protected:
    GesturesTest() { ws.setSettings(model::GlobalSettings{}.merged({{"snappingEnabled", false}})); }
    DeviceId place(std::string_view item, double x, double y) {
        return ws.createDevice(*model::itemByKey(item), x, y);
    }
    const model::Device& device(const DeviceId& id) { return *model::deviceById(ws.live(), id); }

    // Must stay above ws: members are constructed in declaration order, and the workspace is given
    // the clock in its initializer.
    ManualScheduler clock;
    Workspace ws{model::GlobalSettings{}, clock};
    const WorldRect visible{0, 0, 1000, 800};
};

TEST_F(GesturesTest, DraggingAGroupMovesItsCablesWaypointsAndIsOneStep) {
    const auto a = place("pc", 200, 200);
    const auto b = place("switch", 400, 200);
    const auto c = place("pc", 600, 200);
    const auto inside = *ws.addCable({a, 0}, {b, 0});
    const auto outside = *ws.addCable({b, 1}, {c, 0});
    ws.setCableWaypoints(inside, std::vector<model::Point>{{300, 300, {}}});
    ws.setCableWaypoints(outside, std::vector<model::Point>{{500, 300, {}}});
    ws.select({a, b}, {});
    auto drag = DeviceDrag::press(ws, b, {400, 200});
    drag.move(ws, {402, 201}, 3, visible); // within the threshold: nothing moves
    EXPECT_EQ(device(b).x, 400);
    for (int i = 1; i <= 30; ++i)
        drag.move(ws, {400.0 + i, 200.0 + i}, 10, visible);
    EXPECT_FALSE(ws.canUndo());
    drag.release(ws);
    EXPECT_EQ(device(a).x, 230);
    EXPECT_EQ(device(b).y, 230);
    EXPECT_EQ(device(c).x, 600);
    EXPECT_EQ(ws.live().cables[0].waypoints->front().x, 330);
    EXPECT_EQ(ws.live().cables[1].waypoints->front().x, 500);
    EXPECT_FALSE(ws.slot(SlotKey::Slot1).deviceId.has_value());
    ws.undo();
    EXPECT_EQ(device(a).x, 200);
    EXPECT_EQ(device(b).x, 400);
    EXPECT_EQ(ws.live().cables[0].waypoints->front().x, 300);
}

TEST_F(GesturesTest, AGroupStopsAtTheEdgeAsAWhole) {
    const auto a = place("pc", 100, 200);
    const auto b = place("pc", 300, 200);
    ws.select({a, b}, {});
    auto drag = DeviceDrag::press(ws, b, {300, 200});
    drag.move(ws, {0, 200}, 100, visible);
    drag.release(ws);
    // A pc reaches 46 to the left of its x, so a stops at 46 when its box meets x = 0. That allows
    // a shift of -54 instead of the pointer's -300, and b goes from 300 to 246.
    EXPECT_EQ(device(a).x, 46);  // the first member touches the left edge
    EXPECT_EQ(device(b).x, 246); // the others keep their distance
}

TEST_F(GesturesTest, PressedDeviceSnapsAndAClickOpensIt) {
    ws.setSettings(model::GlobalSettings{});
    const auto pc = place("pc", 200, 200);
    const auto other = place("pc", 500, 200);
    ws.select({other}, {});
    auto drag = DeviceDrag::press(ws, pc, {200, 200});
    // Pressing a device outside the selection replaces the selection at once, before any move.
    EXPECT_EQ(ws.selection().devices, std::vector<DeviceId>{pc});
    drag.move(ws, {233, 207}, 20, visible);
    // The raw position would be (233, 207); with snapping on it becomes (240, 200).
    EXPECT_EQ(device(pc).x, 240);
    EXPECT_EQ(device(pc).y, 200);
    drag.release(ws);

    auto click = DeviceDrag::press(ws, other, {500, 200});
    click.release(ws);
    EXPECT_EQ(ws.slot(SlotKey::Slot1).deviceId, other);
    EXPECT_EQ(ws.selection().devices, std::vector<DeviceId>{other});
}

TEST_F(GesturesTest, ADragEndedUnderItIgnoresTheRest) {
    const auto pc = place("pc", 200, 200);
    auto drag = DeviceDrag::press(ws, pc, {200, 200});
    // A new tab ends the drag, so the later move and release must neither fail nor touch the empty
    // network now shown.
    ws.newTab();
    drag.move(ws, {300, 300}, 50, visible);
    drag.release(ws);
    EXPECT_FALSE(ws.dragRunning());
    EXPECT_TRUE(ws.live().devices.empty());
}

TEST_F(GesturesTest, CablesJoinFreePortsOfTwoDevices) {
    const auto pc = place("pc", 100, 100);
    const auto server = place("server-generic", 300, 100);
    const auto sw = place("switch", 500, 100);
    struct Case {
        PortRef from;
        std::optional<PortRef> to;
        bool added;
    };
    // The cases share one workspace and run in order: the third takes port 0 of the PC and of the
    // switch, which is why the next two are refused.
    const Case cases[] = {
        {{pc, 0}, std::nullopt, false},
        {{server, 0}, PortRef{server, 1}, false}, // same device
        {{pc, 0}, PortRef{sw, 0}, true},
        {{sw, 1}, PortRef{pc, 0}, false},     // the PC's port is taken
        {{sw, 0}, PortRef{server, 0}, false}, // the switch port is taken
        {{server, 0}, PortRef{sw, 1}, true},
        {{pc, 0}, PortRef{DeviceId("d404"), 0}, false},
    };
    for (const auto& c : cases) {
        // The drawing gets no workspace until release, so that is where the ports are checked; an
        // empty result means that no cable was added.
        CableDrawing drawing(c.from, {0, 0}, false);
        EXPECT_EQ(drawing.release(ws, c.to).has_value(), c.added)
            << c.from.deviceId << ":" << c.from.port;
    }
    EXPECT_EQ(ws.live().cables.size(), 2u);
    EXPECT_EQ(model::deviceIdOf(ws.live().cables[0].from), pc);

    CableDrawing preview({sw, 0}, {116, 146}, false);
    preview.move({310, 400});
    // The preview has right angles only: 14 down to y = 160, across to x = 220, down to the
    // pointer's y = 400, then across to x = 310.
    EXPECT_EQ(preview.preview(),
              (std::vector<Position>{{116, 146}, {116, 160}, {220, 160}, {220, 400}, {310, 400}}));
}

TEST_F(GesturesTest, MarqueeSelectsTouchingDevices) {
    const auto a = place("pc", 100, 100);
    const auto b = place("pc", 300, 100);
    const auto c = place("pc", 500, 100);
    const auto cable = *ws.addCable({a, 0}, {b, 0});
    ws.select({c}, {cable});

    auto shifted = Marquee::press(ws, {0, 0}, true);
    shifted.move(ws, {2, 2}, 3);
    EXPECT_EQ(ws.selection().devices, std::vector<DeviceId>{c});
    shifted.move(ws, {54, 60}, 50); // touches a's box at its left edge (54)
    EXPECT_EQ(ws.selection().devices, (std::vector<DeviceId>{c, a}));
    EXPECT_EQ(ws.selection().cables, std::vector<CableId>{cable});
    shifted.release(ws);

    auto plain = Marquee::press(ws, {250, 0}, false);
    EXPECT_TRUE(ws.selection().cables.empty());
    plain.move(ws, {600, 120}, 80);
    EXPECT_EQ(ws.selection().devices, (std::vector<DeviceId>{b, c}));
    plain.release(ws);

    auto click = Marquee::press(ws, {900, 700}, false);
    click.release(ws);
    EXPECT_TRUE(ws.selection().devices.empty());
}

} // namespace
} // namespace zyp::editor

namespace zyp::editor {
namespace {

TEST_F(GesturesTest, SegmentDragMakesTheCableManualInOneStep) {
    const auto a = place("pc", 100, 100);
    const auto b = place("pc", 500, 300);
    const auto cable = *ws.addCable({a, 0}, {b, 0});
    // A route down from a, across, and down to b; its middle segment (k = 1) is horizontal.
    const std::vector<Position> anchors{{100, 160}, {100, 200}, {500, 200}, {500, 360}};
    auto drag = SegmentDrag::press(ws, cable, 1, true, anchors, false);
    drag.move(ws, {300, 202}, 2);
    EXPECT_FALSE(ws.live().cables[0].waypoints.has_value());
    for (int y = 205; y <= 245; y += 10)
        drag.move(ws, {300, static_cast<double>(y)}, 40);
    EXPECT_FALSE(ws.canUndo());
    drag.release(ws);
    const auto& waypoints = ws.live().cables[0].waypoints;
    ASSERT_TRUE(waypoints.has_value());
    ASSERT_FALSE(waypoints->empty());
    for (const auto& point : *waypoints) {
        if (point.x > 100 && point.x < 500)
            FAIL() << "a waypoint off the two verticals";
    }
    EXPECT_EQ(waypoints->front().y, 240);
    ws.undo();
    EXPECT_FALSE(ws.live().cables[0].waypoints.has_value());

    // A press without a move selects the cable; with Shift it toggles it.
    ws.select({a}, {});
    auto click = SegmentDrag::press(ws, cable, 1, true, anchors, false);
    click.release(ws);
    EXPECT_TRUE(ws.selection().devices.empty());
    EXPECT_EQ(ws.selection().cables, std::vector<CableId>{cable});
    auto shiftClick = SegmentDrag::press(ws, cable, 1, true, anchors, true);
    shiftClick.release(ws);
    EXPECT_TRUE(ws.selection().cables.empty());
}

} // namespace
} // namespace zyp::editor
