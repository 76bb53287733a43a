/*
 * Checks how cables become scene items: line colour and width by status, the glow under a selected
 * cable, the dashed line while one is being drawn, and the strips, handles and buttons for editing
 * a route. A test first fills a Canvas with devices and cables, then sets selection, settings or
 * drag state, and only then calls build(), because the scene reflects what the canvas held at that
 * moment. The result is searched by role or hit kind plus the cable's id. Routes in c.derived are
 * read after build(). The SceneCableControls tests each start from the same hand-laid cable.
 */
#include "scene_fixture.h"

#include <functional>

namespace zyp::scene {
namespace {

using testing::as;
using testing::Canvas;
using testing::hex;
using testing::hitsOf;
using testing::only;
using testing::worldItems;

// Two PCs on a switch; returns the id of the first PC's cable.
std::string twoPcsOnASwitch(Canvas& c, const std::string& ip1, const std::string& ip2) {
    const auto sw = c.place(c.net.add("switch", "Switch-1"), 400, 400);
    const auto a = c.place(c.net.pc("PC-1", ip1), 200, 100);
    const auto b = c.place(c.net.pc("PC-2", ip2), 600, 100);
    const auto cable = c.net.cable(a, 0, sw, 0);
    // Added after the first PC's cable, so ASelectedCableGlowsBeneathItself can reach it as
    // cables[1]; keep this order.
    c.net.cable(b, 0, sw, 1);
    return cable;
}

// An enterprise router whose interface 0 is addressed, cabled to a PC without an address.
std::string routedPort(Canvas& c, bool shutdown) {
    const auto router = c.place(c.net.add("enterprise-router", "R1"), 400, 100);
    c.net.setInterface(router, 0, "192.168.1.1", "255.255.255.0", shutdown);
    // The PC has no address of its own, so the cable's status hangs on the router's interface
    // alone.
    const auto pc = c.place(c.net.dhcpPc("PC-1"), 400, 400);
    return c.net.cable(router, 0, pc, 0);
}

// A server with out-of-band management on, its mgmt0 port cabled to a switch.
std::string managementCable(Canvas& c, const std::string& mask) {
    const auto server = c.place(c.net.add("server-generic", "Server-1"), 200, 200);
    // serverRoles is dereferenced unchecked, so this relies on add() having filled it for a
    // server-generic device.
    c.net.device(server).config.serverRoles->oobManagement =
        model::OobManagement{true, "10.0.0.5", mask, "", {}};
    const auto sw = c.place(c.net.add("switch", "Switch-1"), 500, 400);
    return c.net.cable(server, 1, sw, 0);
}

// One row of the status table: setup builds the network on an empty canvas and returns the id of
// the cable whose colour and width are compared.
struct CableCase {
    const char* name;
    std::function<std::string(Canvas&)> setup;
    std::string_view color;
    double width;
};

TEST(SceneCables, ColourAndWidthFollowTheCableStatus) {
    // A width of 5 goes with a working or conflicting link and 4 with an idle one. For mgmt0 the
    // colour stays blue either way, so there only the width tells a valid address from an invalid
    // one.
    const CableCase cases[] = {
        {"same subnet: traffic flows",
         [](Canvas& c) { return twoPcsOnASwitch(c, "192.168.1.10", "192.168.1.20"); }, "#16a34a",
         5},
        {"different subnets: cabled but idle",
         [](Canvas& c) { return twoPcsOnASwitch(c, "192.168.1.10", "192.168.2.20"); }, "#f59e0b",
         4},
        {"duplicate address",
         [](Canvas& c) { return twoPcsOnASwitch(c, "192.168.1.10", "192.168.1.10"); }, "#dc2626",
         5},
        {"duplicate address while warnings are hidden",
         [](Canvas& c) {
             // Same network as the case before; with this setting off, the duplicate address gives
             // the green 5 px line of flowing traffic instead of the red one.
             c.set({{"showNetworkWarnings", false}});
             return twoPcsOnASwitch(c, "192.168.1.10", "192.168.1.10");
         },
         "#16a34a", 5},
        {"routed port up and addressed", [](Canvas& c) { return routedPort(c, false); }, "#16a34a",
         5},
        {"routed port shut down", [](Canvas& c) { return routedPort(c, true); }, "#f59e0b", 4},
        {"mgmt0 with a valid address",
         [](Canvas& c) { return managementCable(c, "255.255.255.0"); }, "#2563eb", 5},
        {"mgmt0 without a valid mask", [](Canvas& c) { return managementCable(c, "255.255"); },
         "#2563eb", 4},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A new canvas for each case keeps the hidden-warnings setting and the devices of one case
        // out of the next.
        Canvas c;
        const auto id = test.setup(c);
        const auto scene = c.build();
        const auto& cable = as<PolylineShape>(only(worldItems(scene, Role::Cable, id)));
        EXPECT_EQ(cable.stroke.color, hex(test.color));
        EXPECT_EQ(cable.stroke.width, test.width);
        EXPECT_TRUE(cable.stroke.dashes.empty());
        EXPECT_TRUE(cable.roundCaps);
        EXPECT_EQ(cable.points, c.derived.routes.at(id).points);
    }
}

TEST(SceneCables, ASelectedCableGlowsBeneathItself) {
    Canvas c;
    const auto first = twoPcsOnASwitch(c, "192.168.1.10", "192.168.1.20");
    const auto second = c.net.network.cables[1].id;
    c.selection.cables = {model::CableId(second)};
    const auto scene = c.build();

    EXPECT_TRUE(worldItems(scene, Role::CableGlow, first).empty());
    // worldItems returns pointers into the scene's own list, so this reference outlives the
    // temporary vector and its address can be compared with the cable's below.
    const auto& glowItem = only(worldItems(scene, Role::CableGlow, second));
    const auto& glow = as<PolylineShape>(glowItem);
    EXPECT_EQ(glow.stroke.color, hex("#2563eb"));
    EXPECT_EQ(glow.stroke.width, 14);
    EXPECT_DOUBLE_EQ(glowItem.opacity, 0.35);
    EXPECT_EQ(glow.points, c.derived.routes.at(second).points);
    // The glow lies directly beneath its own cable.
    const auto* cable = worldItems(scene, Role::Cable, second).front();
    // Both items are elements of the same list, so a difference of 1 means the cable comes right
    // after its glow and is painted over it.
    EXPECT_EQ(cable - &glowItem, 1);
}

TEST(SceneCables, DrawingPreviewIsADashedLineOverTheGrid) {
    Canvas c;
    const auto pc = c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 100);
    // The start is the middle of the PC's bottom edge (100 + 46). From there y 146 runs on to 160,
    // and the middle of 200 and 317, 258.5, snaps to 260. The pointer's end, 317, 263, is left
    // unsnapped.
    c.drawing = DrawingCable{pc, 0, {200, 146}, {317, 263}};
    const auto scene = c.build();
    const auto& preview = as<PolylineShape>(only(worldItems(scene, Role::CablePreview)));
    // Down from the bottom port to the next grid line, across at the snapped middle, then on.
    EXPECT_EQ(preview.points,
              (std::vector<Position>{{200, 146}, {200, 160}, {260, 160}, {260, 263}, {317, 263}}));
    EXPECT_EQ(preview.stroke.color, hex("#94a3b8"));
    EXPECT_EQ(preview.stroke.width, 3);
    EXPECT_EQ(preview.stroke.dashes, (std::vector<double>{6, 6}));
    EXPECT_TRUE(preview.roundCaps);
}

TEST(SceneCables, ACableWithoutBothDevicesIsNotDrawnAndHasNoControls) {
    Canvas c;
    const auto pc = c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 100);
    const auto cable = c.net.cable(pc, 0, "gone", 0);
    // Selected on purpose: a selected cable would otherwise have a glow and a delete button, so
    // their absence below proves something.
    c.selection.cables = {model::CableId(cable)};
    const auto scene = c.build();
    EXPECT_TRUE(worldItems(scene, Role::Cable, cable).empty());
    EXPECT_TRUE(worldItems(scene, Role::CableGlow, cable).empty());
    EXPECT_TRUE(worldItems(scene, Role::CableButton, cable).empty());
    EXPECT_TRUE(hitsOf(scene, HitKind::SegmentStrip, cable).empty());
}

// A hand-laid cable between two PCs: down, across at y 300, and up again.
class SceneCableControls : public ::testing::Test {
protected:
    SceneCableControls() {
        const auto a = c.place(c.net.pc("PC-1", "192.168.1.10"), 100, 100);
        const auto b = c.place(c.net.pc("PC-2", "192.168.1.20"), 500, 100);
        id = c.net.cable(a, 0, b, 0);
        // back() is the cable just added. Setting waypoints makes its route manual and gives three
        // segments: 0 down, 1 across, 2 up.
        c.net.network.cables.back().waypoints =
            std::vector<model::Point>{{100, 300, {}}, {500, 300, {}}};
    }

    Canvas c;
    std::string id;
};

TEST_F(SceneCableControls, StripsAndHandlesFollowTheSegments) {
    c.draggedSegment = DraggedSegment{id, 1};
    const auto scene = c.build();
    // An assertion that stops the test, since the strip and handle positions below are worked out
    // from these anchors. They start at y 160, not at the PC's bottom edge at 146.
    ASSERT_EQ(c.derived.routes.at(id).anchors,
              (std::vector<Position>{{100, 160}, {100, 300}, {500, 300}, {500, 160}}));

    const auto strips = hitsOf(scene, HitKind::SegmentStrip, id);
    ASSERT_EQ(strips.size(), 3u);
    // A vertical segment can only move sideways and a horizontal one only up or down, hence
    // column, row, column.
    const Cursor cursors[] = {Cursor::ColResize, Cursor::RowResize, Cursor::ColResize};
    for (std::int64_t k = 0; k < 3; ++k) {
        const auto& strip = *strips[static_cast<std::size_t>(k)];
        EXPECT_EQ(strip.segment, k);
        EXPECT_EQ(strip.cursor, cursors[k]);
        EXPECT_EQ(std::get<StripArea>(strip.area).width, 14);
        EXPECT_EQ(strip.tooltip,
                  "Klik om de kabel te selecteren, sleep om dit stuk over het raster te "
                  "verschuiven, dubbelklik om een extra hoekpunt te maken");
    }
    EXPECT_EQ(std::get<StripArea>(strips[1]->area).a, (Position{100, 300}));

    const auto handles = worldItems(scene, Role::SegmentHandle, id);
    ASSERT_EQ(handles.size(), 3u);
    const auto& middle = as<RectShape>(*handles[1]);
    EXPECT_EQ(middle.fill, hex("#2563eb")); // the dragged one
    EXPECT_DOUBLE_EQ(handles[1]->opacity, 1);
    const auto& side = as<RectShape>(*handles[0]);
    EXPECT_EQ(side.fill, hex("#ffffff"));
    EXPECT_EQ(side.stroke->color, hex("#94a3b8"));
    EXPECT_EQ(side.stroke->width, 1.5);
    EXPECT_DOUBLE_EQ(handles[0]->opacity, 0.85);

    const auto handleHits = hitsOf(scene, HitKind::SegmentHandle, id);
    ASSERT_EQ(handleHits.size(), 3u);
    // Handles sit at the middle of their segment. Segment 1 has its middle at 300, 300, giving 300
    // ± 8 by 300 ± 3.5; segment 0 runs from y 160 to 300, so its middle is 100, 230 and the long
    // side is vertical.
    EXPECT_EQ(std::get<Box>(handleHits[1]->area), (Box{292, 296.5, 308, 303.5})); // 16 x 7
    EXPECT_EQ(std::get<Box>(handleHits[0]->area), (Box{96.5, 222, 103.5, 238}));  // 7 x 16
    EXPECT_EQ(handleHits[0]->tooltip, "Sleep om dit stuk over het raster te verschuiven");
}

TEST_F(SceneCableControls, ShortSegmentsGetAStripButNoHandle) {
    c.net.network.cables.back().waypoints =
        std::vector<model::Point>{{100, 180, {}}, {500, 180, {}}}; // 20 px below the anchors
    const auto scene = c.build();
    EXPECT_EQ(hitsOf(scene, HitKind::SegmentStrip, id).size(), 3u);
    // The two vertical segments are now 20 px long (160 to 180) and lose their handle; the 400 px
    // one across keeps it. At 140 px, in the test above, they still had one.
    EXPECT_EQ(worldItems(scene, Role::SegmentHandle, id).size(), 1u);
}

TEST_F(SceneCableControls, ButtonGroupHoldsDeleteWhenSelectedAndResetWhenManual) {
    struct Case {
        const char* name;
        bool selected;
        bool manual;
        // Compared in order, so delete must come before reset when both are there.
        std::vector<HitKind> buttons;
    };
    const Case cases[] = {
        {"automatic, not selected", false, false, {}},
        {"automatic, selected", true, false, {HitKind::DeleteCableButton}},
        {"manual, not selected", false, true, {HitKind::ResetRouteButton}},
        {"manual, selected", true, true, {HitKind::DeleteCableButton, HitKind::ResetRouteButton}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // All cases share the fixture's canvas, so each one must set or clear both the waypoints
        // and the selection, or the previous case would show through.
        auto& waypoints = c.net.network.cables.back().waypoints;
        if (test.manual)
            waypoints = std::vector<model::Point>{{100, 300, {}}, {500, 300, {}}};
        else
            waypoints.reset();
        c.selection.cables = test.selected ? std::vector<model::CableId>{model::CableId(id)}
                                           : std::vector<model::CableId>{};
        const auto scene = c.build();
        std::vector<HitKind> kinds;
        std::vector<Position> centres;
        // Walks the hit list itself instead of asking for one kind at a time, because the order of
        // the two kinds matters.
        for (const auto& hit : scene.hits) {
            if (hit.cableId == id &&
                (hit.kind == HitKind::DeleteCableButton || hit.kind == HitKind::ResetRouteButton)) {
                kinds.push_back(hit.kind);
                centres.push_back(std::get<CircleArea>(hit.area).center);
                EXPECT_EQ(std::get<CircleArea>(hit.area).radius, 9);
                EXPECT_EQ(hit.cursor, Cursor::Pointer);
                EXPECT_EQ(hit.tooltip, hit.kind == HitKind::DeleteCableButton
                                           ? "Kabel verwijderen"
                                           : "Automatische route herstellen");
            }
        }
        EXPECT_EQ(kinds, test.buttons);
        // Only manual routes have a middle fixed by the waypoints. The group's top-left corner is
        // at 314, 274, and the radius of 9 makes the first centre 323, 283, whichever button comes
        // first.
        if (test.manual && !centres.empty()) {
            // Beside the middle of the longest segment (300, 300): 14 right, 26 up.
            EXPECT_EQ(centres.front(), (Position{323, 283}));
            if (centres.size() == 2) {
                EXPECT_EQ(centres[1], (Position{345, 283})); // 18 wide, 4 apart
            }
        }
        EXPECT_EQ(worldItems(scene, Role::CableButton, id).size(), test.buttons.size());
    }
}

} // namespace
} // namespace zyp::scene
