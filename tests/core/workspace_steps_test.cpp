#include "editor/manual_scheduler.h"
#include "editor/workspace.h"
#include "files/document_text.h"
#include "model/device_ports.h"

#include <functional>
#include <gtest/gtest.h>

namespace zyp::editor {
namespace {

// A small network where every kind of multi-part action has something to work on: two PCs on a
// switch, a server with a cable of its own, and a cable laid by hand.
struct StepFixture {
    // Declared before the workspace, which is built with it and is destroyed first.
    ManualScheduler clock;
    Workspace ws{model::GlobalSettings{}, clock};
    DeviceId pc1, pc2, sw, server;
    CableId pc1Cable, pc2Cable, serverCable;

    StepFixture() {
        pc1 = place("pc", 100, 100);
        pc2 = place("pc", 100, 300);
        sw = place("switch", 400, 200);
        server = place("server-generic", 700, 200);
        // Eight ports, so that fewer ports can take a cable away.
        auto eight = *model::deviceById(ws.live(), sw);
        eight.portCount = 8;
        ws.replaceDevice(eight);
        pc1Cable = *ws.addCable({pc1, 0}, {sw, 0});
        pc2Cable = *ws.addCable({pc2, 0}, {sw, 6});
        serverCable = *ws.addCable({server, 0}, {sw, 1});
        ws.setCableWaypoints(pc1Cable, std::vector<model::Point>{{250, 60, {}}});
    }
    DeviceId place(std::string_view item, double x, double y) {
        return ws.createDevice(*model::itemByKey(item), x, y);
    }
};

struct StepCase {
    const char* name;
    std::function<void(StepFixture&)> prepare; // selection and clipboard, not part of the action
    std::function<void(StepFixture&)> action;
    bool heardOnce = true; // a drag is heard on every pointer move, to redraw
};

// The preparation for cases that need no selection or clipboard.
void nothing(StepFixture&) {}

// The switch saved with four ports and no VLAN lists.
void fewerPorts(StepFixture& f) {
    auto fewer = *model::deviceById(f.ws.live(), f.sw);
    fewer.label = "Kern";
    fewer.managed = false;
    fewer.portCount = 4;
    fewer.portVlans.reset();
    fewer.portModes.reset();
    fewer.portAllowedVlans.reset();
    fewer.managementIp = "192.168.1.254";
    f.ws.replaceDevice(fewer);
}

class OneActionOneStep : public ::testing::TestWithParam<StepCase> {};

// Each action changes more than one device or cable; it must come back with one undo and go again
// with one redo, and the window hears of it once.
TEST_P(OneActionOneStep, UndoesInOneStep) {
    StepFixture f;
    GetParam().prepare(f);
    // Taken after the preparation, so the comparison covers the action alone.
    const auto before = files::fingerprint(f.ws.live());
    int notifications = 0;
    // Set after the preparation for the same reason: its notifications are not counted.
    f.ws.setChangeCallback([&](ChangeSet) { ++notifications; });

    GetParam().action(f);
    const auto after = files::fingerprint(f.ws.live());
    // Without a change there would be no step of its own to undo, and the undo below would take
    // back part of the fixture instead.
    ASSERT_NE(after, before) << "the action changed nothing";
    if (GetParam().heardOnce) {
        EXPECT_EQ(notifications, 1);
    }

    f.ws.undo();
    // An action recorded as two steps would stop halfway here and differ from the state before it.
    EXPECT_EQ(files::fingerprint(f.ws.live()), before);
    f.ws.redo();
    EXPECT_EQ(files::fingerprint(f.ws.live()), after);
    // The redo must have put the step back on the undo list.
    f.ws.undo();
    EXPECT_EQ(files::fingerprint(f.ws.live()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Workspace, OneActionOneStep,
    ::testing::Values(StepCase{"DeleteDevicesAndAnUnrelatedCable",
                               [](StepFixture& f) {
                                   f.ws.select({f.pc1, f.pc2}, {f.serverCable});
                               },
                               [](StepFixture& f) { f.ws.deleteSelection(); }},
                      StepCase{"DeleteCablesOnly",
                               [](StepFixture& f) {
                                   f.ws.select({}, {f.pc1Cable, f.serverCable});
                               },
                               [](StepFixture& f) { f.ws.deleteSelection(); }},
                      StepCase{"DeleteDeviceWithItsCables", nothing,
                               [](StepFixture& f) { f.ws.deleteDevices({f.sw}); }},
                      StepCase{"CutDevicesWithTheirCables",
                               [](StepFixture& f) {
                                   f.ws.select({f.pc1, f.sw}, {f.serverCable});
                               },
                               [](StepFixture& f) { f.ws.cut(); }},
                      StepCase{"PasteDevicesWithTheCableBetweenThem",
                               [](StepFixture& f) {
                                   f.ws.select({f.pc1, f.sw}, {});
                                   f.ws.copy();
                               },
                               [](StepFixture& f) { f.ws.paste(); }},
                      StepCase{"FewerPortsRemoveTheirCables", nothing,
                               [](StepFixture& f) { fewerPorts(f); }},
                      StepCase{"MoveDevicesWithTheirHandLaidRoutes", nothing,
                               [](StepFixture& f) {
                                   f.ws.moveDevices(
                                       {{f.pc1, {120, 100, {}}}, {f.sw, {420, 200, {}}}},
                                       {{f.pc1Cable, {{270, 60, {}}}}});
                               }},
                      StepCase{"DragOfManyPointerMoves", nothing,
                               [](StepFixture& f) {
                                   f.ws.beginDrag();
                                   for (int i = 1; i <= 5; ++i)
                                       f.ws.moveDevices({{f.server, {700.0 + 20 * i, 200, {}}}});
                                   f.ws.endDrag();
                               },
                               false},
                      StepCase{"BatchOfSeveralOperationsNested", nothing,
                               [](StepFixture& f) {
                                   f.ws.batch([&] {
                                       const auto pc = f.place("pc", 100, 500);
                                       f.ws.batch([&] { f.ws.addCable({pc, 0}, {f.sw, 2}); });
                                       f.ws.togglePower(f.server);
                                       f.ws.select({pc}, {});
                                   });
                               }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Inside a batch the operations see each other's networks; references to what went away are let
// go once, at its end.
TEST(WorkspaceBatch, OperationsSeeEachOtherAndReferencesSettleAtTheEnd) {
    StepFixture f;
    // The selection and the cable info both point at things the batch is about to delete.
    f.ws.select({f.pc1}, {f.pc1Cable});
    f.ws.showCableInfo(f.pc1Cable);
    ChangeSet heard;
    // Collects the flags of every notification, so the checks below do not depend on how many
    // there were.
    f.ws.setChangeCallback([&](ChangeSet changes) { heard |= changes; });
    f.ws.batch([&] {
        f.ws.deleteCables({f.pc1Cable});
        // Two of the three cables are left, visible while the batch is still open.
        EXPECT_EQ(f.ws.live().cables.size(), 2u);
        f.ws.deleteDevices({f.pc1});
    });
    EXPECT_TRUE(f.ws.selection().devices.empty());
    EXPECT_TRUE(f.ws.selection().cables.empty());
    EXPECT_FALSE(f.ws.cableInfo().has_value());
    EXPECT_TRUE(heard.has(Change::Network));
    EXPECT_TRUE(heard.has(Change::Selection));

    // A batch that changes nothing records nothing and tells nobody.
    heard = {};
    // Recording a change empties the redo list, so an empty batch must leave this answer as it
    // was.
    const bool couldRedo = f.ws.canRedo();
    f.ws.batch([] {});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(f.ws.canRedo(), couldRedo);
}

// What each kind of change says it touched, and whether it counts as a new network.
TEST(WorkspaceChanges, SayWhatChanged) {
    // The two sets are not exhaustive: flags named in neither may be reported without failing the
    // case.
    struct Case {
        const char* name;
        std::function<void(StepFixture&)> action;
        ChangeSet mustHave;
        ChangeSet mustNotHave;
        bool newNetwork;
    };
    // View, selection, dialogs and tab names are not part of the network, so the generation stays.
    // Moving a device, undoing and opening a tab do give a new one. The undo case takes back the
    // fixture's last step, the bend laid by hand.
    const Case cases[] = {
        {"view",
         [](StepFixture& f) {
             f.ws.setView({2.0, 10, 10});
         },
         Change::View, Change::Network | Change::Tabs | Change::Selection, false},
        {"selection", [](StepFixture& f) { f.ws.select({f.pc1}, {}); }, Change::Selection,
         Change::Network | Change::View | Change::Routes, false},
        {"dialog", [](StepFixture& f) { f.ws.setOpen(Dialog::IpTable, true); }, Change::Dialogs,
         Change::Network | Change::Selection, false},
        {"rename", [](StepFixture& f) { f.ws.renameTab("tab1", "Lokaal"); }, Change::Tabs,
         Change::Network | Change::Routes, false},
        {"edit", [](StepFixture& f) { f.ws.togglePower(f.pc1); },
         Change::Network | Change::Routes | Change::Tabs, Change::View, true},
        {"place",
         [](StepFixture& f) {
             // Moves the second PC from x 100 to 140 and leaves y alone.
             f.ws.moveDevices({{f.pc2, {140, 300, {}}}});
         },
         Change::Geometry | Change::Routes, Change::Selection, true},
        {"undo", [](StepFixture& f) { f.ws.undo(); }, Change::Network | Change::Routes,
         Change::View, true},
        {"new tab", [](StepFixture& f) { f.ws.newTab(); }, Change::Network | Change::Tabs,
         Change::View, true},
    };
    for (const auto& c : cases) {
        // A new workspace for each case, so earlier cases leave no history or flags behind.
        StepFixture f;
        ChangeSet heard;
        // Set once the fixture is built, so its own changes are not heard.
        f.ws.setChangeCallback([&](ChangeSet changes) { heard |= changes; });
        const auto generation = f.ws.networkGeneration();
        c.action(f);
        // Adding the required flags changes nothing if they are all there. If Network was heard
        // and Network | Routes is required, the union gains Routes and differs.
        EXPECT_EQ(heard | c.mustHave, heard) << c.name; // every one of them
        EXPECT_FALSE(heard.hasAny(c.mustNotHave)) << c.name;
        // Asks whether the generation changed at all, not by how much.
        EXPECT_EQ(f.ws.networkGeneration() != generation, c.newNetwork) << c.name;
    }
}

} // namespace
} // namespace zyp::editor
