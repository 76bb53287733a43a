#include "editor/device_geometry.h"
#include "editor/manual_scheduler.h"
#include "editor/workspace.h"
#include "files/open_project.h"
#include "model/device_ports.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <mutex>

namespace zyp::editor {
namespace {

class WorkspaceTest : public ::testing::Test {
protected:
    ManualScheduler clock;
    Workspace ws{model::GlobalSettings{}, clock};

    DeviceId place(std::string_view item, double x = 100, double y = 100) {
        return ws.createDevice(*model::itemByKey(item), x, y);
    }
    const model::Device& device(const DeviceId& id) { return *model::deviceById(ws.live(), id); }
    std::vector<std::string> tabNames() {
        std::vector<std::string> names;
        for (const auto& t : ws.tabs())
            names.push_back(t.id + ":" + t.name);
        return names;
    }
};

TEST_F(WorkspaceTest, TabsAreNamedAndClosedLikeABrowser) {
    EXPECT_EQ(tabNames(), std::vector<std::string>{"tab1:Netwerk 1"});
    ws.closeTab("tab1"); // the last tab stays
    ws.newTab();
    EXPECT_EQ(ws.activeTabId(), "tab2");
    ws.closeTab("tab1");
    ws.newTab();
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"tab2:Netwerk 2", "tab3:Netwerk 2"}));

    ws.newTab(); // tab4, active, third of three
    ws.closeTab("tab4");
    EXPECT_EQ(ws.activeTabId(), "tab3");
    ws.switchToTab("tab2");
    ws.closeTab("tab2");
    EXPECT_EQ(ws.activeTabId(), "tab3");

    ws.renameTab("tab3", "   ");
    EXPECT_EQ(ws.tab("tab3")->name, "Netwerk 2");
    ws.renameTab("tab3", "  Lokaal 12 ");
    EXPECT_EQ(ws.tab("tab3")->name, "Lokaal 12");
}

TEST_F(WorkspaceTest, EachTabKeepsItsNetworkHistoryAndDirtyMark) {
    const auto pc = place("pc");
    EXPECT_TRUE(ws.isDirty("tab1"));
    ws.newTab();
    EXPECT_TRUE(ws.live().devices.empty());
    EXPECT_FALSE(ws.isDirty("tab2"));
    EXPECT_FALSE(ws.canUndo());
    place("switch");
    place("switch");
    ws.switchToTab("tab1");
    ASSERT_EQ(ws.live().devices.size(), 1u);
    EXPECT_EQ(ws.live().devices[0].id, pc);
    ws.undo();
    EXPECT_TRUE(ws.live().devices.empty());
    EXPECT_FALSE(ws.isDirty("tab1")); // back at the saved (empty) state
    ws.switchToTab("tab2");
    EXPECT_EQ(ws.live().devices.size(), 2u);
    ws.undo();
    EXPECT_EQ(ws.live().devices.size(), 1u);

    // A dirty tab that is not active asks first, with its own name.
    ws.switchToTab("tab1");
    EXPECT_FALSE(ws.requestCloseTab("tab2"));
    EXPECT_EQ(ws.closePromptTab(), "tab2");
    EXPECT_EQ(ws.tabs().size(), 2u);
    EXPECT_TRUE(ws.requestCloseTab("tab1")); // clean: closed without asking
    EXPECT_EQ(ws.activeTabId(), "tab2");
    EXPECT_FALSE(ws.allowWindowClose());
    EXPECT_TRUE(ws.exitPromptShown());
}

TEST_F(WorkspaceTest, BootingCountsAsOnAndBootsForTheConfiguredTime) {
    const auto pc = place("pc");
    ws.markSaved({{"tab1", files::fingerprint(ws.live())}});
    ws.togglePower(pc);
    EXPECT_EQ(device(pc).powerState, "off");
    EXPECT_TRUE(ws.isDirty("tab1"));
    ws.togglePower(pc);
    EXPECT_EQ(device(pc).powerState, "booting");
    EXPECT_FALSE(ws.isDirty("tab1")); // booting counts as on
    clock.advance(1999);
    EXPECT_EQ(device(pc).powerState, "booting");
    clock.advance(1);
    EXPECT_EQ(device(pc).powerState, "on");
    EXPECT_FALSE(ws.isDirty("tab1"));

    // Leaving the tab stops the timer; coming back starts a full new one.
    ws.togglePower(pc);
    ws.togglePower(pc);
    clock.advance(1500);
    ws.newTab();
    EXPECT_EQ(ws.runningBootTimers(), 0u);
    clock.advance(5000);
    ws.switchToTab("tab1");
    EXPECT_EQ(device(pc).powerState, "booting");
    clock.advance(1999);
    EXPECT_EQ(device(pc).powerState, "booting");
    clock.advance(1);
    EXPECT_EQ(device(pc).powerState, "on");
}

TEST_F(WorkspaceTest, HundredStepsOfUndoAndDragsAsOneStep) {
    const auto pc = place("pc", 0, 0);
    for (int i = 1; i <= 100; ++i)
        ws.moveDevices({{pc, model::Point{20.0 * i, 0, {}}}});
    int undone = 0;
    while (ws.canUndo()) {
        ws.undo();
        ++undone;
    }
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(device(pc).x, 0);
    EXPECT_TRUE(ws.canRedo());

    ws.beginDrag();
    for (int i = 1; i <= 30; ++i)
        ws.moveDevices({{pc, model::Point{500.0 + i, 40, {}}}});
    EXPECT_FALSE(ws.canUndo()); // refused while the drag runs
    ws.undo();
    EXPECT_EQ(device(pc).x, 530);
    ws.endDrag();
    EXPECT_FALSE(ws.canRedo()); // a new change empties the redo list
    ws.undo();
    EXPECT_EQ(device(pc).x, 0);
}

TEST_F(WorkspaceTest, DeletingAndUndoingKeepsReferencesHonest) {
    const auto pc = place("pc");
    const auto sw = place("switch", 300, 100);
    const auto cable = *ws.addCable({pc, 0}, {sw, 0});
    ws.openDevice(pc);
    ws.select({pc, sw}, {cable});
    ws.showCableInfo(cable);
    ws.deleteDevices({pc});
    EXPECT_FALSE(ws.slot(SlotKey::Slot1).deviceId.has_value());
    EXPECT_EQ(ws.selection().devices, std::vector<DeviceId>{sw});
    EXPECT_TRUE(ws.selection().cables.empty());
    EXPECT_FALSE(ws.cableInfo().has_value());
    EXPECT_TRUE(ws.live().cables.empty());

    ws.undo();
    EXPECT_EQ(ws.live().devices.size(), 2u);
    EXPECT_EQ(ws.live().cables.size(), 1u);
    EXPECT_FALSE(ws.slot(SlotKey::Slot1).deviceId.has_value()); // stays empty
}

// The routes the window draws follow every change, undo included, and the searches the workspace
// remembers between changes never stand in for a changed network.
TEST_F(WorkspaceTest, RoutesFollowTheLiveNetwork) {
    const auto pc = place("pc", 100, 300);
    const auto sw = place("switch", 300, 100);
    const auto server = place("server-web", 500, 300);
    const auto first = *ws.addCable({pc, 0}, {sw, 0});
    const auto second = *ws.addCable({server, 0}, {sw, 1});
    auto expectFreshRoutes = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(ws.derived().routes, routeAll(ws.live().devices, ws.live().cables).routes);
        EXPECT_EQ(ws.derived().routes.size(), ws.live().cables.size());
    };
    expectFreshRoutes("after cabling");
    const auto before = ws.derived().routes.at(first.str());

    ws.beginDrag();
    for (int step = 1; step <= 6; ++step) {
        ws.moveDevices({{sw, model::Point{300.0 + 40 * step, 100, {}}}});
        expectFreshRoutes("during the drag");
    }
    ws.endDrag();
    EXPECT_NE(ws.derived().routes.at(first.str()), before);
    ws.setCableWaypoints(second, std::vector<model::Point>{{520, 200, {}}});
    EXPECT_TRUE(ws.derived().routes.at(second.str()).manual);
    expectFreshRoutes("after laying a route by hand");
    ws.undo();
    ws.undo();
    expectFreshRoutes("after undo");
    EXPECT_EQ(ws.derived().routes.at(first.str()), before);
    // An edit the routes are not laid from keeps them; the next move lays them again.
    ws.togglePower(pc);
    expectFreshRoutes("after switching off");
    ws.moveDevices({{pc, model::Point{140, 300, {}}}});
    ws.togglePower(pc);
    expectFreshRoutes("after a move and switching on");
    ws.undo();
    ws.undo();
    expectFreshRoutes("after undoing the move");
    ws.deleteDevices({server});
    EXPECT_EQ(ws.derived().routes.count(second), 0u);

    // A pointer move that stays on the same grid step is no change at all.
    int changes = 0;
    ws.setChangeCallback([&](ChangeSet) { ++changes; });
    const auto& moved = device(sw);
    ws.moveDevices({{sw, model::Point{moved.x, moved.y, {}}}});
    ws.setCableWaypoints(first, std::nullopt);
    EXPECT_EQ(changes, 0);
}

// With a requester set, a drag's moves that need more searches than fit in a frame ask for
// routes instead of searching; answers are shown unless routes of a later layout are already
// there, and the end of the drag settles them here.
TEST_F(WorkspaceTest, RoutesOfADragComeFromTheRequester) {
    const auto pc = place("pc", 100, 300);
    const auto sw = place("switch", 300, 100);
    const auto cable = *ws.addCable({pc, 0}, {sw, 0});
    std::vector<RouteRequest> requests;
    ws.setRouteRequester([&](RouteRequest request) { requests.push_back(std::move(request)); });
    ws.setDragSearchBudget(0);
    const auto fresh = [&] { return routeAll(ws.live().devices, ws.live().cables).routes; };
    const auto before = ws.derived().routes;

    ws.beginDrag();
    for (int step = 1; step <= 3; ++step)
        ws.moveDevices({{sw, model::Point{300.0 + 40 * step, 100, {}}}});
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(ws.derived().routes, before) << "the last routes stay until an answer comes";
    EXPECT_TRUE(ws.routesPending());
    EXPECT_EQ(requests.back().devices, ws.live().devices);

    // Answers out of order: the second is shown, the first is then too old, the third is current.
    ws.acceptRoutes(requests[1].generation, routeAll(requests[1].devices, requests[1].cables));
    EXPECT_EQ(ws.derived().routes, routeAll(requests[1].devices, requests[1].cables).routes);
    ws.acceptRoutes(requests[0].generation, routeAll(requests[0].devices, requests[0].cables));
    EXPECT_EQ(ws.derived().routes, routeAll(requests[1].devices, requests[1].cables).routes);
    ws.acceptRoutes(requests[2].generation, routeAll(requests[2].devices, requests[2].cables));
    EXPECT_FALSE(ws.routesPending());
    EXPECT_EQ(ws.derived().routes, fresh());

    // The end of a drag leaves exact routes even when no answer came.
    ws.moveDevices({{sw, model::Point{500, 100, {}}}});
    ws.endDrag();
    EXPECT_FALSE(ws.routesPending());
    EXPECT_EQ(ws.derived().routes, fresh());
    // An answer arriving after the drag ended belongs to an older layout.
    ws.acceptRoutes(requests.back().generation, RoutingResult{});
    EXPECT_EQ(ws.derived().routes, fresh());

    // Outside a drag, changes search on the spot.
    const auto asked = requests.size();
    ws.setCableWaypoints(cable, std::vector<model::Point>{{200, 200, {}}});
    ws.undo();
    EXPECT_EQ(requests.size(), asked);
    EXPECT_EQ(ws.derived().routes, fresh());
}

// A drag whose moves need few searches routes on the spot, so the cables follow the pointer;
// one that needs more than the budget leaves the routes shown as they were and asks the worker,
// and so do the moves after it until a round, here or on the worker, fits the budget again.
TEST_F(WorkspaceTest, DragRoutesFollowAtOnceWhenTheyFitTheBudget) {
    const auto sw = place("switch", 400, 100);
    // Room for six cables.
    auto roomy = device(sw);
    roomy.portCount = 8;
    ws.replaceDevice(roomy);
    DeviceId lastPc;
    for (int i = 0; i < 6; ++i) {
        lastPc = place("pc", 100 + 140 * i, 400);
        ws.addCable({lastPc, 0}, {sw, i});
    }
    std::vector<RouteRequest> requests;
    ws.setRouteRequester([&](RouteRequest request) { requests.push_back(std::move(request)); });
    const auto fresh = [&] { return routeAll(ws.live().devices, ws.live().cables).routes; };
    // What the worker does with a request: a round on the searches it shares with the workspace.
    const auto answer = [&](RouteRequest& request) {
        const std::lock_guard lock(request.scratch->mutex);
        ws.acceptRoutes(request.generation,
                        routeAll(request.devices, request.cables, request.scratch->scratch));
    };

    ws.setDragSearchBudget(5);
    ws.beginDrag();
    ws.moveDevices({{lastPc, model::Point{800, 460, {}}}});
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(ws.routesPending());
    EXPECT_EQ(ws.derived().routes, fresh());

    const auto shown = ws.derived().routes;
    ws.moveDevices({{sw, model::Point{420, 100, {}}}}); // all six cables: one does not fit
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(ws.routesPending());
    EXPECT_EQ(ws.derived().routes, shown);

    ws.setDragSearchBudget(6);
    ws.moveDevices({{sw, model::Point{440, 100, {}}}}); // after a round given up: the worker
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(ws.derived().routes, shown);
    answer(requests.back());
    EXPECT_FALSE(ws.routesPending());
    EXPECT_EQ(ws.derived().routes, fresh());

    // The worker's round fitted the budget, so the next move is routed here again, continuing
    // exactly from the worker's round.
    ws.moveDevices({{sw, model::Point{460, 100, {}}}});
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_FALSE(ws.routesPending());
    EXPECT_EQ(ws.derived().routes, fresh());
    ws.endDrag();
    EXPECT_EQ(ws.derived().routes, fresh());
}

// A loaded network with more cables than the load limit is routed by the requester on the
// searches the workspace shares with it; the next edit continues from that round on the spot.
TEST_F(WorkspaceTest, LargeLoadedNetworksAreRoutedByTheRequester) {
    const auto sw = place("switch", 400, 100);
    for (int i = 0; i < 4; ++i) {
        const auto pc = place("pc", 100 + 140 * i, 400);
        ws.addCable({pc, 0}, {sw, i});
    }
    const auto network = ws.live();
    std::vector<RouteRequest> requests;
    ws.setRouteRequester([&](RouteRequest request) { requests.push_back(std::move(request)); });
    const auto fresh = [&] { return routeAll(ws.live().devices, ws.live().cables).routes; };

    ws.setLoadRoutingLimit(4);
    ws.replaceActiveNetwork(network);
    EXPECT_TRUE(requests.empty()) << "four cables are routed on the spot";
    EXPECT_EQ(ws.derived().routes, fresh());

    ws.setLoadRoutingLimit(3);
    ws.newTab();
    ws.replaceActiveNetwork(network);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(ws.routesPending());
    EXPECT_TRUE(ws.derived().routes.empty()) << "no routes of another network meanwhile";
    EXPECT_FALSE(ws.derived().deviceStatuses.empty()) << "the simulation does not wait";
    auto& request = requests.front();
    ASSERT_TRUE(request.scratch);
    {
        const std::lock_guard lock(request.scratch->mutex);
        ws.acceptRoutes(request.generation,
                        routeAll(request.devices, request.cables, request.scratch->scratch));
    }
    EXPECT_FALSE(ws.routesPending());
    EXPECT_EQ(ws.derived().routes, fresh());

    // Moving the PC of the last cable does not search all four again.
    const auto& pc = ws.live().devices[4];
    ws.moveDevices({{DeviceId(pc.id), model::Point{pc.x, pc.y + 200, {}}}});
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(ws.derived().routes, fresh());
    EXPECT_LT(request.scratch->scratch.searchesRun, network.cables.size());

    // Showing another tab loads its network, too; a tab without cables routes on the spot.
    ws.switchToTab("tab1");
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_TRUE(ws.routesPending());
    ws.newTab();
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_FALSE(ws.routesPending());
}

TEST_F(WorkspaceTest, DialogsTogglesAndTheTabNameEdit) {
    EXPECT_TRUE(ws.showDeviceInfo());
    EXPECT_FALSE(ws.allowAdvancedServerRoles());
    for (const auto dialog : {Dialog::IpTable, Dialog::Settings, Dialog::Help, Dialog::About})
        EXPECT_FALSE(ws.isOpen(dialog));
    ws.setOpen(Dialog::Help, true);
    EXPECT_TRUE(ws.isOpen(Dialog::Help));
    EXPECT_FALSE(ws.isOpen(Dialog::About));

    ws.newTab();
    ws.beginRename("tab1");
    EXPECT_EQ(ws.renamingTab(), "tab1");
    ws.beginRename("tab9"); // no such tab: the edit stays where it was
    EXPECT_EQ(ws.renamingTab(), "tab1");
    ws.closeTab("tab1"); // closing the tab ends the edit of its name
    EXPECT_FALSE(ws.renamingTab().has_value());

    // One view for all tabs.
    ws.setView({1.5, 40, -20});
    ws.newTab();
    EXPECT_EQ(ws.view().zoom, 1.5);
    EXPECT_EQ(ws.view().panX, 40);
}

TEST_F(WorkspaceTest, CopyAndPaste) {
    const auto a = place("pc", 100, 100);
    const auto b = place("server-generic", 200, 100);
    const auto c = place("switch", 400, 300);
    const auto ab = *ws.addCable({a, 0}, {b, 0});
    ws.addCable({b, 1}, {c, 1});
    ws.setCableWaypoints(ab, std::vector<model::Point>{{150, 60, {}}});
    ws.select({b, a}, {});
    ws.copy();
    for (int i = 1; i <= 3; ++i) {
        ws.paste();
        const auto& pasted = ws.selection().devices;
        ASSERT_EQ(pasted.size(), 2u);
        EXPECT_EQ(device(pasted[0]).x, 100 + 20 * i);
        EXPECT_EQ(device(pasted[0]).y, 100 + 20 * i);
        EXPECT_EQ(device(pasted[0]).label, "PC-" + std::to_string(i + 1));
        EXPECT_EQ(device(pasted[1]).label, "Server-" + std::to_string(i + 1));
    }
    EXPECT_EQ(ws.live().devices.size(), 9u);
    EXPECT_EQ(ws.live().cables.size(), 2u + 3u);
    const auto& lastCable = ws.live().cables.back();
    EXPECT_EQ(model::deviceIdOf(lastCable.from), ws.selection().devices[0]);
    EXPECT_EQ(lastCable.waypoints->front().x, 150 + 60);

    // At a point: the group moves by the snapped distance from its middle (now 210, 160) to the
    // point, so 800 right and 340 down.
    ws.paste(Position{1003, 497});
    const auto& placed = ws.selection().devices;
    EXPECT_EQ(device(placed[0]).x, 960);
    EXPECT_EQ(device(placed[1]).x, 1060);
    EXPECT_EQ(device(placed[0]).y, 500);

    // Into another tab, with ids new to the whole workspace.
    ws.newTab();
    ws.paste();
    ASSERT_EQ(ws.live().devices.size(), 2u);
    EXPECT_EQ(model::idNumber(ws.live().devices[0].id),
              model::idNumber(ws.live().cables[0].id) - 2);
    EXPECT_GT(model::idNumber(ws.live().devices[0].id), 15);
    EXPECT_EQ(ws.live().devices[0].label, "PC-1");
}

// Positions far out on the number line: sums and midpoints of them must not overflow, as an
// infinite position is written as null and the file would not open again.
TEST_F(WorkspaceTest, PositionsStayFiniteFarOut) {
    constexpr double kFar = 1.7e308;
    struct Case {
        const char* name;
        std::vector<double> ys; // of the copied devices
        std::optional<Position> pasteAt;
    };
    const Case cases[] = {
        {"one device, paste at a point", {kFar}, Position{0, 0}},
        {"one device, paste beside it", {kFar}, std::nullopt},
        {"two far devices, paste at a point", {kFar, kFar}, Position{100, 100}},
        {"both ends of the line", {kFar, -kFar}, Position{0, -kFar}},
        {"paste far from a group far the other way", {-kFar}, Position{0, kFar}},
    };
    for (const auto& c : cases) {
        ws.replaceActiveNetwork({});
        std::vector<DeviceId> copied;
        for (const double y : c.ys) {
            copied.push_back(place("pc"));
            ws.moveDevices({{copied.back(), model::Point{0, y, {}}}});
        }
        ws.select(copied, {});
        ws.copy();
        ws.paste(c.pasteAt);
        ws.paste(c.pasteAt);
        ASSERT_EQ(ws.live().devices.size(), 3 * c.ys.size()) << c.name;
        for (const auto& d : ws.live().devices)
            EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y)) << c.name << ": " << d.y;
        const auto text = files::writeTabDocument(ws.live());
        EXPECT_TRUE(std::holds_alternative<files::OpenedNetwork>(files::readDocumentText(text)))
            << c.name;
    }

    // A move or a cable bend past the end of the line stops at the largest finite position.
    ws.replaceActiveNetwork({});
    const auto pc = place("pc");
    const auto other = place("pc");
    const auto cable = *ws.addCable({pc, 0}, {other, 0});
    const double inf = std::numeric_limits<double>::infinity();
    ws.moveDevices({{pc, model::Point{-inf, inf, {}}}},
                   {{cable, std::vector<model::Point>{{inf, std::nan(""), {}}}}});
    EXPECT_EQ(device(pc).x, -std::numeric_limits<double>::max());
    EXPECT_EQ(device(pc).y, std::numeric_limits<double>::max());
    const auto& bend = ws.live().cables.front().waypoints->front();
    EXPECT_EQ(bend.x, std::numeric_limits<double>::max());
    EXPECT_EQ(bend.y, 0);
}

TEST(ClipboardNames, NextFreeName) {
    struct Case {
        const char* label;
        std::unordered_set<std::string> inUse;
        const char* expected;
    };
    const Case cases[] = {
        {"PC-1", {"PC-1", "PC-2"}, "PC-3"},
        {"Kantoor", {"Kantoor"}, "Kantoor-1"},
        {"PC-1", {"PC-1", "PC-10", "PC-x", "Router-11"}, "PC-11"},
        {"Web-server-2", {"Web-server-2"}, "Web-server-3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextFreeName(c.label, c.inUse), c.expected) << c.label;
}

TEST_F(WorkspaceTest, ReplacedDeviceLosesTheCablesBeyondItsNewPortCount) {
    const auto sw = place("switch", 103, 47);
    auto eight = device(sw);
    eight.label = "S";
    eight.portCount = 8;
    eight.managementIp = "192.168.1.254";
    ws.replaceDevice(eight);
    const auto pcs = std::vector<DeviceId>{place("pc"), place("pc"), place("pc")};
    ws.addCable({pcs[0], 0}, {sw, 1});
    ws.addCable({pcs[1], 0}, {sw, 4});
    ws.addCable({sw, 7}, {pcs[2], 0});
    auto four = device(sw);
    four.managed = true;
    four.portCount = 4;
    four.managementIp = "10.0.0.2";
    ws.replaceDevice(four);
    EXPECT_EQ(ws.live().cables.size(), 1u);
    EXPECT_EQ(device(sw).managed, true);
    EXPECT_EQ(device(sw).managementIp, "10.0.0.2");
    // Snapped again for the 4-port layout.
    const auto port = portPlacement(model::DeviceType::Switch, 4, 0);
    EXPECT_EQ(std::fmod(device(sw).x + port.dx, 20.0), 0.0);
}

TEST_F(WorkspaceTest, InspectorSlots) {
    const auto a = place("pc");
    const auto b = place("pc");
    ws.openDevice(a);
    EXPECT_EQ(ws.slot(SlotKey::Slot1).deviceId, a);
    EXPECT_FALSE(ws.slot(SlotKey::Slot1).docked);
    EXPECT_EQ(ws.slot(SlotKey::Slot1).floatX, 420);
    ws.activateSlot(SlotKey::Slot2);
    ws.openDevice(a); // already shown: its slot becomes active
    EXPECT_EQ(ws.activeSlot(), SlotKey::Slot1);
    ws.activateSlot(SlotKey::Slot2);
    ws.openDevice(b);
    EXPECT_EQ(ws.slot(SlotKey::Slot2).deviceId, b);
    EXPECT_EQ(ws.slot(SlotKey::Slot2).floatY, 420);
    ws.dockSlot(SlotKey::Slot2);
    EXPECT_TRUE(ws.slot(SlotKey::Slot2).docked);
    ws.floatSlot(SlotKey::Slot2, 10, 20);
    EXPECT_EQ(ws.slot(SlotKey::Slot2).floatX, 10);
    ws.openDevice(DeviceId("d999"));
    EXPECT_EQ(ws.slot(SlotKey::Slot2).deviceId, b);
    ws.newTab(); // transient state resets: slots keep their place, lose their device
    EXPECT_FALSE(ws.slot(SlotKey::Slot2).deviceId.has_value());
    EXPECT_EQ(ws.slot(SlotKey::Slot2).floatX, 10);
}

TEST_F(WorkspaceTest, LoadingKeepsIdsAboveEveryOpenNetwork) {
    for (int i = 0; i < 50; ++i)
        ws.ids().next();
    place("pc"); // d51
    ws.newTab();
    model::Network file;
    model::Device loaded;
    loaded.id = "d3";
    loaded.label = "PC-1";
    file.devices.push_back(loaded);
    ws.replaceActiveNetwork(file);
    EXPECT_FALSE(ws.isDirty(ws.activeTabId()));
    EXPECT_TRUE(ws.canUndo()); // the replacement is one step
    EXPECT_GT(model::idNumber(place("pc").str()), 51);
}

} // namespace
} // namespace zyp::editor

namespace zyp::editor {
namespace {

TEST_F(WorkspaceTest, PingSessionsEndWithTheirDevicesCablesOrTab) {
    const auto pc1 = place("pc");
    const auto pc2 = place("pc");
    const auto cable = *ws.addCable({pc1, 0}, {pc2, 0});
    for (const auto& id : {pc1, pc2}) {
        auto values = device(id);
        values.config.ipMode = "static";
        values.config.ipAddress = id == pc1 ? "10.0.0.1" : "10.0.0.2";
        values.config.subnetMask = "255.0.0.0";
        ws.replaceDevice(values);
    }
    ASSERT_TRUE(ws.startPing(pc1, "10.0.0.2", [] { return 2; }));
    clock.advance(650);
    ASSERT_TRUE(ws.pingSession().has_value());
    EXPECT_EQ(ws.pingSession()->log.back(), "Antwoord van 10.0.0.2: tijd=2ms TTL=64");

    ws.deleteCables({cable}); // a cable of its path
    EXPECT_FALSE(ws.pingSession().has_value());
    clock.advance(5000);
    EXPECT_FALSE(ws.pingSession().has_value());

    ws.undo(); // the cable is back; a new ping, then a redo that takes it away again
    ASSERT_TRUE(ws.startPing(pc1, "10.0.0.2"));
    ws.redo();
    EXPECT_FALSE(ws.pingSession().has_value());

    ws.undo();
    ASSERT_TRUE(ws.startPing(pc1, pc2.str())); // by id, as the browser does
    ws.newTab();
    EXPECT_FALSE(ws.pingSession().has_value());
    EXPECT_FALSE(ws.startPing(DeviceId("d404"), "10.0.0.2"));
}

} // namespace
} // namespace zyp::editor

namespace zyp::editor {
namespace {

// The tab bar reads dirty marks of tabs that are not active from their kept fingerprint; a tab
// left in the middle of a drag must still show what it holds.
TEST_F(WorkspaceTest, TabLeftDuringADragKeepsAnHonestDirtyMark) {
    const auto pc = place("pc", 0, 0);
    ws.markSaved({{"tab1", files::fingerprint(ws.live())}});
    ws.beginDrag();
    ws.moveDevices({{pc, model::Point{400, 0, {}}}});
    ws.newTab();
    EXPECT_FALSE(ws.dragRunning());
    EXPECT_TRUE(ws.isDirty("tab1"));
    EXPECT_FALSE(ws.isDirty("tab2"));
    ws.switchToTab("tab1");
    EXPECT_EQ(device(pc).x, 400);
}

} // namespace
} // namespace zyp::editor
