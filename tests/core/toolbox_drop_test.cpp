/*
 * Checks both ways a toolbox item reaches the canvas, by click and by drop, and the text that
 * reports active connections. A click starts at the snapped middle of the visible world, steps
 * diagonally past devices in the way and is then limited at the right and bottom. A drop takes its
 * item from the drag text, or from a remembered key when the text is not toolbox data, and its
 * position from the pointer. Most tests are tables of inputs and expected results, with the input
 * streamed into the failure message.
 */
#include "editor/canvas_view.h"
#include "editor/toolbox_drop.h"
#include "editor/toolbox_placement.h"
#include "model/placement.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zyp::editor {
namespace {

using model::Json;

// Places items the way a click in the toolbox does, on a canvas of 800 x 600.
struct ClickPlacer {
    model::GlobalSettings settings;
    model::Network network;
    model::IdCounter ids;
    CanvasView view;
    double width = 800;
    double height = 600;

    // Appends the new device to the network, so the next click has to step around it. Returns the
    // centre as stored, after placeNewDevice has had its say, not the point that was asked for.
    // The key must name a known item, as the pointer is dereferenced below.
    Position click(std::string_view itemKey) {
        const auto* item = model::itemByKey(itemKey);
        EXPECT_NE(item, nullptr) << itemKey;
        const auto point = clickPlacementPoint(view, width, height, network);
        network.devices.push_back(placeNewDevice(*item, point.x, point.y, settings, network, ids));
        return {network.devices.back().x, network.devices.back().y};
    }
};

// Sets nothing but the centres; the other fields keep their defaults, which is enough for the
// search for a free point.
model::Network devicesAt(const std::vector<Position>& centres) {
    model::Network network;
    for (const auto& centre : centres) {
        model::Device device;
        device.x = centre.x;
        device.y = centre.y;
        network.devices.push_back(device);
    }
    return network;
}

void expectPoint(Position actual, Position expected) {
    EXPECT_DOUBLE_EQ(actual.x, expected.x);
    EXPECT_DOUBLE_EQ(actual.y, expected.y);
}

TEST(ToolboxClick, ThreePcsStepDiagonallyFromTheCentre) {
    ClickPlacer p;
    expectPoint(p.click("pc"), {400, 300});
    // The first PC at (400, 300) also blocks (440, 340), which is only 40 away in both axes, so
    // the second lands two steps on.
    expectPoint(p.click("pc"), {480, 380});
    // The PC at (480, 380) blocks (520, 420) in the same way, which leaves (560, 460).
    expectPoint(p.click("pc"), {560, 460});
}

TEST(ToolboxClick, WantedCentreIsTheSnappedMiddleOfTheVisibleWorld) {
    struct Case {
        CanvasView view;
        Position expected;
    };
    // The visible world runs from -pan / zoom to (size - pan) / zoom, and its middle is snapped to
    // steps of 20. With zoom 2 and pan (100, -50) the x range is -100 / 2 = -50 to (800 - 100) / 2
    // = 350; the middle 150 lies halfway between 140 and 160 and goes up to 160.
    const std::vector<Case> cases{
        {CanvasView{}, {400, 300}},
        // Visible 130 … 930 by 70 … 670: middle (530, 370), halves snap upwards.
        {CanvasView{1, -130, -70}, {540, 380}},
        // Visible −50 … 350 by 25 … 325: middle (150, 175).
        {CanvasView{2, 100, -50}, {160, 180}},
        {CanvasView{0.5, 0, 0}, {800, 600}},
        // Visible −10 … 790 by −10 … 590: middle (390, 290) snaps up.
        {CanvasView{1, 10, 10}, {400, 300}},
        {CanvasView{1, 30, 30}, {380, 280}},
    };
    for (const auto& c : cases) {
        const auto point = clickPlacementPoint(c.view, 800, 600, model::Network{});
        EXPECT_DOUBLE_EQ(point.x, c.expected.x) << c.view.zoom << " " << c.view.panX;
        EXPECT_DOUBLE_EQ(point.y, c.expected.y) << c.view.zoom << " " << c.view.panX;
    }
}

TEST(ToolboxClick, ADeviceCloserThan46InBothAxesTakesTheCandidate) {
    struct Case {
        Position device;
        Position expected;
    };
    // Candidates run (400, 300), (440, 340), (480, 380), ...; one device can take several.
    const std::vector<Case> cases{
        {{400, 300}, {480, 380}},     {{440, 340}, {520, 420}},   {{445.9, 300}, {480, 380}},
        {{354.1, 254.1}, {440, 340}}, {{420, 345.9}, {480, 380}}, {{446, 300}, {400, 300}},
        {{400, 346}, {400, 300}},     {{354, 300}, {400, 300}},   {{440, 200}, {400, 300}},
    };
    // The middle is (400, 300) and the limits are 754 and 554, so none of these cases reaches a
    // limit.
    const WorldRect visible{0, 0, 800, 600};
    for (const auto& c : cases) {
        const auto point = clickPlacementPoint(visible, devicesAt({c.device}));
        EXPECT_DOUBLE_EQ(point.x, c.expected.x) << c.device.x << "," << c.device.y;
        EXPECT_DOUBLE_EQ(point.y, c.expected.y) << c.device.x << "," << c.device.y;
    }
}

TEST(ToolboxClick, AtMostTwelveMovesThenTheCandidateIsUsedAsItIs) {
    const WorldRect visible{0, 0, 4000, 4000}; // far enough that no limit applies
    // Device k takes candidate k only: 10 off it, 50 off its neighbours in one axis.
    std::vector<Position> crowd;
    for (int k = 0; k < 15; ++k)
        crowd.push_back({2000.0 + 40 * k - 10, 2000.0 + 40 * k + 10});
    struct Case {
        int devices;
        Position expected;
    };
    // Each move adds 40, so n devices lead to 2000 + 40 * n up to n = 12, which gives 2480. With
    // 13 devices that candidate is taken too, but the moves are used up.
    const std::vector<Case> cases{
        {1, {2040, 2040}},  {11, {2440, 2440}}, {12, {2480, 2480}},
        {13, {2480, 2480}}, {15, {2480, 2480}}, // on top of the 13th device
    };
    for (const auto& c : cases) {
        // Taking the first n devices blocks candidates 0 to n - 1 and leaves candidate n free.
        const std::vector<Position> taken(crowd.begin(), crowd.begin() + c.devices);
        const auto point = clickPlacementPoint(visible, devicesAt(taken));
        EXPECT_DOUBLE_EQ(point.x, c.expected.x) << c.devices;
        EXPECT_DOUBLE_EQ(point.y, c.expected.y) << c.devices;
    }
}

TEST(ToolboxClick, LimitedAtTheRightAndBottomOnly) {
    struct Case {
        WorldRect visible;
        std::vector<Position> devices;
        Position expected;
    };
    // The limits are right - 46 and bottom - 46, so 754 and 554 for 800 x 600. In the 120 wide
    // case the search goes from (60, 500) to (140, 580), and x is then cut to 120 - 46 = 74 while
    // y stays.
    const std::vector<Case> cases{
        {{0, 0, 800, 600}, {{400, 300}}, {480, 380}},
        // Twelve moves from (400, 300) end at (880, 780), past both limits.
        {{0, 0, 800, 600},
         {{400, 300},
          {440, 340},
          {480, 380},
          {520, 420},
          {560, 460},
          {600, 500},
          {640, 540},
          {680, 580},
          {720, 620},
          {760, 660},
          {800, 700},
          {840, 740}},
         {754, 554}},
        // Only the right limit bites.
        {{0, 0, 120, 1000}, {{60, 500}}, {74, 580}},
        // Only the bottom limit bites.
        {{0, 0, 1000, 120}, {{500, 60}}, {580, 74}},
        // A tiny canvas may push the device past the left and top edges.
        {{0, 0, 40, 40}, {}, {-6, -6}},
        {{300, 200, 340, 240}, {}, {294, 194}},
    };
    for (const auto& c : cases) {
        const auto point = clickPlacementPoint(c.visible, devicesAt(c.devices));
        EXPECT_DOUBLE_EQ(point.x, c.expected.x) << c.visible.right << "x" << c.visible.bottom;
        EXPECT_DOUBLE_EQ(point.y, c.expected.y) << c.visible.right << "x" << c.visible.bottom;
        // The right and bottom limits hold in every case, even where that puts the centre left of
        // or above the visible area.
        EXPECT_LE(point.x, c.visible.right - 46);
        EXPECT_LE(point.y, c.visible.bottom - 46);
    }
}

TEST(ToolboxDrop, ItemFromDragDataOrTheRememberedKey) {
    struct Case {
        std::string text;
        std::optional<std::string_view> remembered;
        std::optional<std::string_view> expected;
    };
    // Text counts as toolbox data when it begins with exactly "lanlab-toolbox:"; case and leading
    // spaces matter. What follows is the key as it stands, so an empty key or one with a trailing
    // space finds nothing and does not fall back to the remembered key. The remembered key must be
    // a known one as well.
    const std::vector<Case> cases{
        {"lanlab-toolbox:pc", "switch", "pc"},
        {"lanlab-toolbox:wcd", std::nullopt, "wcd"},
        {"", "switch", "switch"}, // no drag data arrived
        {"", "server-dns", "server-dns"},
        {"hello", "router", "router"},
        {"LANLAB-TOOLBOX:pc", "router", "router"},
        {" lanlab-toolbox:pc", std::nullopt, std::nullopt},
        {"lanlab-toolbox:laptop", "pc", std::nullopt}, // carried key wins even when unknown
        {"lanlab-toolbox:", "pc", std::nullopt},
        {"lanlab-toolbox:pc ", "pc", std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"", "laptop", std::nullopt},
        {"lanlab-toolbox", "switch", "switch"},
    };
    for (const auto& c : cases) {
        const auto* item = droppedItem(c.text, c.remembered);
        if (c.expected) {
            // Ends the test on a null item, which the next line would dereference.
            ASSERT_NE(item, nullptr) << '"' << c.text << '"';
            EXPECT_EQ(item->itemKey, *c.expected) << '"' << c.text << '"';
        } else {
            EXPECT_EQ(item, nullptr) << '"' << c.text << '"';
        }
    }
}

TEST(ToolboxDrop, DragDataRoundTripsEveryItem) {
    EXPECT_EQ(toolboxDragData("pc"), "lanlab-toolbox:pc");
    for (const auto& category : model::toolboxCategories()) {
        for (const auto& item : category.items) {
            // With no remembered key, the item can be found through the drag text alone.
            const auto* dropped = droppedItem(toolboxDragData(item.itemKey), std::nullopt);
            ASSERT_NE(dropped, nullptr) << item.itemKey;
            EXPECT_EQ(dropped->itemKey, item.itemKey);
        }
    }
}

TEST(ToolboxDrop, DropWithoutDragDataPlacesTheRememberedItemAtTheDropPoint) {
    // With snapping on, the fractional drop point would be moved to the grid and the exact
    // conversion could not be checked.
    auto settings = model::GlobalSettings{}.merged(Json{{"snappingEnabled", false}});
    model::Network network;
    model::IdCounter ids;
    const CanvasView view{2, 100, 50};
    const auto* item = droppedItem("", "switch");
    ASSERT_NE(item, nullptr);
    // (333 - 100) / 2 = 116.5 and (251 - 50) / 2 = 100.5.
    const auto world = screenToWorld(view, {333, 251});
    const auto device = placeNewDevice(*item, world.x, world.y, settings, network, ids);
    EXPECT_EQ(device.type, model::DeviceType::Switch);
    EXPECT_DOUBLE_EQ(device.x, 116.5);
    EXPECT_DOUBLE_EQ(device.y, 100.5);
}

TEST(ToolboxStatus, ConnectionTexts) {
    struct Case {
        std::size_t routes;
        const char* text;
        const char* colour;
    };
    // One route takes the singular and more take the plural; the colour changes once, between zero
    // routes and one.
    const std::vector<Case> cases{
        {0, "Nog geen actieve LAN-verbinding", "#94a3b8"},
        {1, "1 actieve LAN-verbinding, verkeer loopt", "#16a34a"},
        {2, "2 actieve LAN-verbindingen, verkeer loopt", "#16a34a"},
        {3, "3 actieve LAN-verbindingen, verkeer loopt", "#16a34a"},
        {12, "12 actieve LAN-verbindingen, verkeer loopt", "#16a34a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(connectionStatusText(c.routes), c.text) << c.routes;
        EXPECT_EQ(connectionStatusColour(c.routes), c.colour) << c.routes;
    }
}

} // namespace
} // namespace zyp::editor
