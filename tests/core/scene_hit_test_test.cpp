/*
 * Checks which part of the canvas a pointer lands on when several lie on top of each other. Every
 * test gets a fresh fixture with four devices and one cable, adjusts the selection or the view,
 * builds the scene and probes points through expectHit. A hit test takes a world point and a
 * screen point separately, so a test can also pass a pair that does not belong together. The scene
 * must outlive the results of hitsOf, which point into it.
 */
#include "scene_fixture.h"

namespace zyp::scene {
namespace {

using testing::Canvas;
using testing::hitsOf;

// A at (100, 100) and B at (500, 100) joined by a hand-laid cable whose middle segment runs along
// y = 300 right through C at (300, 300); D at (330, 320) overlaps C and comes later in the list.
class SceneHitTest : public ::testing::Test {
protected:
    // The waypoints go on the cable just added, hence back(). They give segment 0 down x = 100,
    // segment 1 along y = 300 and segment 2 up x = 500.
    SceneHitTest() {
        a = c.place(c.net.pc("PC-A", "192.168.1.10"), 100, 100);
        b = c.place(c.net.pc("PC-B", "192.168.1.20"), 500, 100);
        dc = c.place(c.net.pc("PC-C", "192.168.1.30"), 300, 300);
        d = c.place(c.net.pc("PC-D", "192.168.1.40"), 330, 320);
        cable = c.net.cable(a, 0, b, 0);
        c.net.network.cables.back().waypoints =
            std::vector<model::Point>{{100, 300, {}}, {500, 300, {}}};
    }

    // The id is that of a device or a cable, and empty for an overlay that belongs to neither;
    // index stays -1 where no port or segment is expected.
    struct Expected {
        HitKind kind;
        std::string id;
        std::int64_t index = -1; // port or segment
    };

    void expectHit(const Scene& scene, Position world, const std::optional<Expected>& expected,
                   std::optional<Position> screen = std::nullopt) {
        const auto hit = hitTest(scene, world, screen.value_or(world));
        ASSERT_EQ(hit.has_value(), expected.has_value());
        if (!expected)
            return;
        EXPECT_EQ(hit->kind, expected->kind);
        EXPECT_EQ(hit->deviceId.empty() ? hit->cableId.str() : hit->deviceId.str(), expected->id);
        EXPECT_EQ(hit->kind == HitKind::Port ? hit->port : hit->segment, expected->index);
    }

    Canvas c;
    // dc is the id of PC-C, as c is already the canvas.
    std::string a, b, dc, d, cable;
};

TEST_F(SceneHitTest, PriorityFollowsWhatLiesOnTop) {
    // A is selected for the delete button case, which probes 42 px right of and above its centre.
    c.selection.devices = {model::DeviceId(a)};
    const auto scene = c.build();
    const struct {
        const char* name;
        Position point;
        std::optional<Expected> expected;
    } cases[] = {
        {"port before its device", {100, 144}, Expected{HitKind::Port, a, 0}},
        {"device box", {100, 100}, Expected{HitKind::Device, a}},
        {"delete button before the box", {142, 58}, Expected{HitKind::DeleteButton, a}},
        {"status dot on the corner", {56, 56}, Expected{HitKind::StatusDot, a}},
        {"handle over the device beneath it",
         {300, 301},
         Expected{HitKind::SegmentHandle, cable, 1}},
        {"later device over the earlier one", {320, 300}, Expected{HitKind::Device, d}},
        {"earlier device where the later one is not", {260, 300}, Expected{HitKind::Device, dc}},
        {"strip below the devices", {200, 305}, Expected{HitKind::SegmentStrip, cable, 1}},
        {"strip just beyond its width", {200, 308}, std::nullopt},
        {"vertical strip", {98, 250}, Expected{HitKind::SegmentStrip, cable, 0}},
        {"empty canvas", {700, 500}, std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        expectHit(scene, test.point, test.expected);
    }
}

TEST_F(SceneHitTest, ButtonGroupLiesOverTheDevices) {
    c.selection.cables = {model::CableId(cable)};
    const auto scene = c.build();
    // No spot beside the long segment is clear of C and D, so the group takes the first one.
    const Position remove{323, 283};
    const Position reset{345, 283};
    // Checks first that D's box really covers both points; otherwise the hits below would say
    // nothing about order.
    for (const auto point : {remove, reset})
        ASSERT_TRUE(
            contains(std::get<Box>(hitsOf(scene, HitKind::Device, d).front()->area), point));
    expectHit(scene, remove, Expected{HitKind::DeleteCableButton, cable});
    expectHit(scene, reset, Expected{HitKind::ResetRouteButton, cable});
}

TEST_F(SceneHitTest, OverlaysTakeScreenPointsBeforeTheWorld) {
    c.view = {2, 100, 50};
    const auto scene = c.build();
    const auto zoom = std::get<Box>(hitsOf(scene, HitKind::ZoomIndicator).front()->area);
    // Two pixels inside the indicator's bottom left corner.
    const Position onIndicator{zoom.left + 2, zoom.bottom - 2};
    // The device is under the world point, the indicator under the screen point.
    expectHit(scene, {100, 100}, Expected{HitKind::ZoomIndicator, ""}, onIndicator);
    // At zoom 2 with pan (100, 50), world (100, 100) lies at 2 * 100 + 100 = 300 and 2 * 100 + 50
    // = 250.
    expectHit(scene, {100, 100}, Expected{HitKind::Device, a}, Position{300, 250});
    expectHit(scene, {100, 100}, Expected{HitKind::Device, a},
              editor::worldToScreen(c.view, {100, 100}));
}

} // namespace
} // namespace zyp::scene
