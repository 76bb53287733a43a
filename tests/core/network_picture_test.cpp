/*
 * Checks the picture made of a whole network, as opposed to the editor's canvas: its bounds, its
 * contents and its scale. A Canvas holds the network and the editor state; pictureOf derives the
 * routes afresh and builds the picture from them. The bounds are then compared with an extent
 * worked out separately from device footprints and route points. Other tests fill the canvas with
 * editing marks to see that none carry over, and check the limits on the picture's size.
 */
#include "scene/network_picture.h"
#include "scene/scene_builder.h"
#include "scene_fixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace zyp::scene {
namespace {

using testing::Canvas;
using testing::fixedWidth;

// Refreshes canvas.derived before building, so changes to devices or waypoints reach the routes.
// The result stays in the canvas, and networkExtent reads its routes from there, so call this
// first.
NetworkPicture pictureOf(Canvas& canvas) {
    canvas.derived = editor::derive(canvas.net.network, canvas.net.settings);
    return buildNetworkPicture({canvas.net.network, canvas.derived, canvas.net.settings,
                                canvas.showDeviceInfo, fixedWidth});
}

// The smallest box around both; y grows downwards, so top takes the minimum and bottom the
// maximum.
Box unite(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// A device's box as drawn: its footprint, without the clearance routes keep from it.
Box footprint(const model::Device& device) {
    return grown(editor::obstacleBox(device), -editor::kObstacleMargin);
}

// The devices' boxes and the route points: what the picture must show.
Box networkExtent(const Canvas& canvas) {
    // Starts from a real device rather than an empty box, which would pull the origin into the
    // extent. The network must therefore hold at least one device.
    Box all = footprint(canvas.net.network.devices.front());
    for (const auto& device : canvas.net.network.devices)
        all = unite(all, footprint(device));
    for (const auto& [id, route] : canvas.derived.routes) {
        for (const auto& p : route.points)
            all = unite(all, {p.x, p.y, p.x, p.y});
    }
    return all;
}

// Two PCs on a switch, with room for what a case adds.
struct Layout {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    std::function<void(Canvas&)> build;
};

// Other tests rely on the order here: devices[1] is PC-1, devices[2] is PC-2, the right-most one,
// and the first cable belongs to PC-1.
void smallNetwork(Canvas& c) {
    const auto sw = c.place(c.net.add("switch", "Switch-1"), 400, 300);
    const auto pc1 = c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 120);
    const auto pc2 = c.place(c.net.pc("PC-2", "192.168.1.11"), 600, 120);
    c.net.cable(pc1, 0, sw, 0);
    c.net.cable(pc2, 0, sw, 1);
}

class PictureBounds : public ::testing::TestWithParam<Layout> {};

TEST_P(PictureBounds, HoldEveryDeviceAndRouteWithTheMarginAndLittleMore) {
    Canvas canvas;
    GetParam().build(canvas);
    const auto picture = pictureOf(canvas);
    const Box network = networkExtent(canvas);
    const Box& b = picture.bounds;
    // Everything with the margin around it; beyond that only what sticks out of a device (the
    // status dot, the badge under a port such as a router's WAN, a wrapped label).
    constexpr double kOutside = 24;
    // Each side is held from both directions. With the network's left edge at 100, the picture's
    // left must lie between 76 and 100, less kPictureMargin: the first four checks catch a picture
    // that cuts something off, the last four one with needless empty space.
    EXPECT_LE(b.left, network.left - kPictureMargin);
    EXPECT_LE(b.top, network.top - kPictureMargin);
    EXPECT_GE(b.right, network.right + kPictureMargin);
    EXPECT_GE(b.bottom, network.bottom + kPictureMargin);
    EXPECT_GE(b.left, network.left - kPictureMargin - kOutside);
    EXPECT_GE(b.top, network.top - kPictureMargin - kOutside);
    EXPECT_LE(b.right, network.right + kPictureMargin + kOutside);
    EXPECT_LE(b.bottom, network.bottom + kPictureMargin + kOutside);
}

INSTANTIATE_TEST_SUITE_P(
    Networks, PictureBounds,
    ::testing::Values(Layout{"one_pc",
                             [](Canvas& c) { c.place(c.net.pc("PC-1", "10.0.0.1"), 100, 100); }},
                      Layout{"a_switch_and_two_pcs", smallNetwork},
                      Layout{"far_apart_and_negative",
                             [](Canvas& c) {
                                 // Negative coordinates show that the bounds follow the devices
                                 // and do not start at the origin.
                                 c.place(c.net.pc("PC-1", "10.0.0.1"), -900, -400);
                                 c.place(c.net.add("router", "Router-1"), 2500, 1800);
                             }},
                      Layout{"a_cable_laid_far_below_its_devices",
                             [](Canvas& c) {
                                 smallNetwork(c);
                                 // The devices sit between y 120 and 300 and the cable runs down
                                 // to 900, so the bottom edge has to come from the route; bounds
                                 // taken from devices alone would fail.
                                 c.net.network.cables.front().waypoints =
                                     std::vector<model::Point>{{200, 900, {}}, {400, 900, {}}};
                             }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(NetworkPicture, FollowsTheNetworkNotTheView) {
    Canvas canvas;
    smallNetwork(canvas);
    // pictureOf does not pass the view on, so bounds are in network coordinates and the shift
    // below must show up as exactly 700 and -300.
    canvas.view = {0.5, 300, -200};
    const auto before = pictureOf(canvas).bounds;

    // The whole network elsewhere: the same picture, moved.
    for (auto& device : canvas.net.network.devices) {
        // No cable has waypoints here, so the routes derived anew move along with the devices and
        // the size stays the same.
        device.x += 700;
        device.y -= 300;
    }
    const auto moved = pictureOf(canvas).bounds;
    EXPECT_DOUBLE_EQ(moved.left, before.left + 700);
    EXPECT_DOUBLE_EQ(moved.top, before.top - 300);
    EXPECT_DOUBLE_EQ(moved.right - moved.left, before.right - before.left);
    EXPECT_DOUBLE_EQ(moved.bottom - moved.top, before.bottom - before.top);

    // The right-most device further right: the picture grows by as much.
    canvas.net.device(canvas.net.network.devices[2].id).x += 450;
    const auto grown = pictureOf(canvas).bounds;
    EXPECT_DOUBLE_EQ(grown.left, moved.left);
    EXPECT_DOUBLE_EQ(grown.right, moved.right + 450);
}

TEST(NetworkPicture, ShowsNothingOfTheEditor) {
    Canvas canvas;
    smallNetwork(canvas);
    // References into the network's vectors; they stay valid because the test adds no device or
    // cable after this.
    const auto& pc1 = canvas.net.network.devices[1].id;
    const auto& cable = canvas.net.network.cables.front().id;
    canvas.net.network.cables.front().waypoints = std::vector<model::Point>{{200, 220, {}}};
    canvas.set(
        {{"gridVisible", true}, {"canvasBgColor", "dark"}, {"packetAnimationSpeed", "normal"}});
    canvas.selection = {{editor::DeviceId(pc1)}, {editor::CableId(cable)}};
    canvas.marquee = MarqueeRect{{0, 0}, {50, 50}};
    canvas.drawing = DrawingCable{pc1, 0, {200, 150}, {300, 300}};
    canvas.draggedSegment = DraggedSegment{cable, 0};
    // Needed after the waypoint and settings changes, so that the canvas is drawn with current
    // routes.
    canvas.derived = editor::derive(canvas.net.network, canvas.net.settings);
    const auto onCanvas = canvas.draw();
    const auto picture = pictureOf(canvas);

    // The roles that belong to editing or to running animation, none of which may appear in the
    // picture.
    const std::set<Role> editing{Role::SelectionHalo, Role::SelectionOutline, Role::DeleteButton,
                                 Role::DeleteIcon,    Role::CableGlow,        Role::CablePreview,
                                 Role::SegmentHandle, Role::CableButton,      Role::CableButtonIcon,
                                 Role::Marquee,       Role::TrafficDot,       Role::PingDot};
    std::set<Role> shownOnCanvas;
    for (const auto& item : onCanvas.world)
        shownOnCanvas.insert(item.role);
    // Guards against an empty success: if the canvas did not draw these six either, their absence
    // from the picture would prove nothing. The other editing roles are only checked for absence.
    for (const auto role : {Role::SelectionHalo, Role::CableGlow, Role::SegmentHandle,
                            Role::CableButton, Role::Marquee, Role::CablePreview})
        EXPECT_TRUE(shownOnCanvas.contains(role)) << "the case must draw role " << int(role);
    for (const auto& item : picture.scene.world)
        EXPECT_FALSE(editing.contains(item.role)) << "role " << int(item.role);

    // White and without a grid, although the settings above ask for a dark background and a
    // visible grid.
    EXPECT_EQ(picture.scene.background, testing::hex("#ffffff"));
    EXPECT_FALSE(picture.scene.grid.has_value());
    EXPECT_TRUE(picture.scene.overlay.empty());
    EXPECT_FALSE(picture.scene.animating);
    // What the network shows stays: its cables, devices, labels and addresses.
    EXPECT_EQ(testing::worldItems(picture.scene, Role::Cable).size(), 2u);
    EXPECT_EQ(testing::worldItems(picture.scene, Role::DeviceBox).size(), 3u);
    EXPECT_EQ(testing::textsOf(testing::worldItems(picture.scene, Role::AddressLine)),
              (std::vector<std::string>{"192.168.1.10/24", "192.168.1.11/24"}));
}

TEST(NetworkPicture, AnEmptyNetworkIsTheMarginAlone) {
    Canvas canvas;
    const auto picture = pictureOf(canvas);
    // With no devices the extent shrinks to a point at the origin, and the margin on each side
    // still gives the picture a size.
    EXPECT_EQ(picture.bounds,
              (Box{-kPictureMargin, -kPictureMargin, kPictureMargin, kPictureMargin}));
    EXPECT_TRUE(picture.scene.world.empty());
}

TEST(NetworkPicture, ScaleIsTwiceTheCanvasUnlessThePictureGetsTooLarge) {
    struct Case {
        Box bounds;
        double scale;
    };
    // The scale is 2 unless a limit forces it down. A width of 40000 may fill 16000 pixels, giving
    // 0.4. At 6000 by 6000 the side would fit at 2, but 64 million pixels is 8000 by 8000, giving
    // 4/3. An empty box must yield 2 and not divide by zero.
    const Case cases[] = {
        {{0, 0, 800, 600}, 2},
        {{0, 0, 4000, 2000}, 2},         // 8000 × 4000 px
        {{-20000, 0, 20000, 500}, 0.4},  // the long side reaches 16000 px
        {{0, 0, 6000, 6000}, 4.0 / 3.0}, // 64 million pixels
        {{0, 0, 0, 0}, 2},
    };
    for (const auto& c : cases) {
        const double scale = pictureScaleFor(c.bounds);
        EXPECT_NEAR(scale, c.scale, 1e-9) << c.bounds.right - c.bounds.left;
        // The small allowance absorbs rounding where the scaled side lands right on the limit.
        EXPECT_LE((c.bounds.right - c.bounds.left) * scale, kMaxPictureSide + 1e-6);
    }
}

} // namespace
} // namespace zyp::scene
