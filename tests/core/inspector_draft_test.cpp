#include "editor/manual_scheduler.h"
#include "editor/workspace.h"
#include "inspector/draft.h"
#include "inspector/draft_fields.h"
#include "inspector/port_settings.h"
#include "inspector/server_roles.h"
#include "inspector/tab_set.h"
#include "model/device_ports.h"
#include "model/placement.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zyp::inspector {
namespace {

using model::DeviceType;

// Makes a device as if it were the first in an empty network, so its id and label do not depend on
// earlier calls. The item key must exist, because the lookup is dereferenced directly.
model::Device deviceOf(std::string_view item) {
    model::Network network;
    model::IdCounter ids;
    return model::newDevice(*model::itemByKey(item), 0, 0, model::GlobalSettings{}, network, ids);
}

// ---- The draft a window opens with ----

struct DefaultsCase {
    const char* name;
    DeviceType type;
    std::int64_t portCount;
    // The tab selected when the window opens, which depends on the type alone.
    TabKey firstTab;
};

class DraftDefaults : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(DraftDefaults, DeviceWithoutOptionalFields) {
    const auto& c = GetParam();
    model::Device device;
    device.type = c.type;
    device.label = "Apparaat";
    const auto draft = draftFrom(device);
    EXPECT_EQ(draft.device, device);
    EXPECT_EQ(draft.device.label, "Apparaat");
    EXPECT_FALSE(managedField().read(draft));
    EXPECT_EQ(draftPortCount(draft), c.portCount);
    for (std::int64_t port = 0; port < 8; ++port) {
        EXPECT_EQ(draftPortVlan(draft, port), 1);
        EXPECT_EQ(draftPortMode(draft, port), "access");
        EXPECT_EQ(draftAllowedVlans(draft, port), "");
    }
    EXPECT_EQ(draftManagementIp(draft), "192.168.1.254");
    EXPECT_EQ(initialTab(c.type), c.firstTab);
}

INSTANTIATE_TEST_SUITE_P(
    Types, DraftDefaults,
    ::testing::Values(DefaultsCase{"Pc", DeviceType::Pc, 8, TabKey::Network},
                      DefaultsCase{"Server", DeviceType::Server, 8, TabKey::General},
                      DefaultsCase{"Switch", DeviceType::Switch, 8, TabKey::General},
                      DefaultsCase{"Router", DeviceType::RouterConsumer, 8, TabKey::Network},
                      DefaultsCase{"Enterprise", DeviceType::RouterEnterprise, 8, TabKey::Network},
                      DefaultsCase{"WanPort", DeviceType::Wcd, 1, TabKey::Network}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(DraftFrom, CopiesTheDevicesOwnValues) {
    auto device = deviceOf("switch");
    device.managed = true;
    device.portCount = 16;
    device.portVlans = {{10}, std::nullopt};
    device.portModes = {{"trunk"}};
    device.managementIp = "10.0.0.2";
    device.config.ipAddress = "1.2.3.4";
    const auto draft = draftFrom(device);
    EXPECT_TRUE(managedField().read(draft));
    EXPECT_EQ(draftPortCount(draft), 16);
    EXPECT_EQ(draft.device.portVlans, device.portVlans);
    EXPECT_EQ(draft.device.portModes, device.portModes);
    EXPECT_EQ(draftManagementIp(draft), "10.0.0.2");
    EXPECT_EQ(draft.device.config, device.config);
}

// ---- Tabs ----

struct TabsCase {
    const char* name;
    const char* item;
    // Compared as a list, so the order on screen is part of the expectation.
    std::vector<TabKey> tabs;
};

class TabsOfNewDevice : public ::testing::TestWithParam<TabsCase> {};

TEST_P(TabsOfNewDevice, ListsTheTabsInOrder) {
    const auto device = deviceOf(GetParam().item);
    // Takes the tabs from the draft and not from the device, so choices that are not saved yet
    // already count.
    EXPECT_EQ(tabsFor(device.type, draftFrom(device)), GetParam().tabs);
}

using enum TabKey;
INSTANTIATE_TEST_SUITE_P(
    Items, TabsOfNewDevice,
    ::testing::Values(
        TabsCase{"Pc", "pc", {Network, Ping, Prompt, Browser, Firewall}},
        TabsCase{"GenericServer", "server-generic", {General, Network, Ping, Prompt, Firewall}},
        // Preset roles show their tabs whatever the advanced-roles option says.
        TabsCase{"WebServer", "server-web", {General, Network, Ping, Prompt, Firewall, RoleWeb}},
        TabsCase{"DnsServer", "server-dns", {General, Network, Ping, Prompt, Firewall, RoleDns}},
        TabsCase{"DhcpServer", "server-dhcp", {General, Network, Ping, Prompt, Firewall, RoleDhcp}},
        TabsCase{"UnmanagedSwitch", "switch", {General}},
        TabsCase{"Router", "router", {Network, Dhcp, Vlan, Firewall, PortForward}},
        TabsCase{"EnterpriseRouter", "enterprise-router", {Network, Ping, Console}},
        TabsCase{"WanPort", "wcd", {Network}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Tabs, ServerRoleTabsFollowTheDraftInFixedOrder) {
    const auto server = deviceOf("server-generic");
    auto draft = withRoles(draftFrom(server), [](model::ServerRoles& roles) {
        roles.fileEnabled = true;
        roles.dhcpEnabled = true;
        roles.dnsEnabled = true;
        roles.webEnabled = true;
    });
    EXPECT_EQ(tabsFor(DeviceType::Server, draft),
              (std::vector<TabKey>{General, Network, Ping, Prompt, Firewall, RoleWeb, RoleDns,
                                   RoleDhcp, RoleFile}));
}

TEST(Tabs, UntickingAndRetickingARoleBringsItsTabBackWithItsSettings) {
    auto draft = draftFrom(deviceOf("server-dns"));
    draft = withRoles(draft, [](model::ServerRoles& roles) {
        model::DnsRecord record;
        record.hostname = "www.school.local";
        record.ipAddress = "10.0.0.5";
        roles.dnsRecords = {record};
    });
    const auto before = draft.device.config.serverRoles->dnsRecords;
    TabKey remembered = RoleDns;

    draft = withRoles(draft, [](model::ServerRoles& roles) { roles.dnsEnabled = false; });
    auto tabs = tabsFor(DeviceType::Server, draft);
    EXPECT_EQ(std::count(tabs.begin(), tabs.end(), RoleDns), 0);
    EXPECT_EQ(shownTab(tabs, remembered), General);

    draft = withRoles(draft, [](model::ServerRoles& roles) { roles.dnsEnabled = true; });
    tabs = tabsFor(DeviceType::Server, draft);
    EXPECT_EQ(shownTab(tabs, remembered), RoleDns);
    EXPECT_EQ(draft.device.config.serverRoles->dnsRecords, before);
}

TEST(Tabs, UntickingManagedOnTheVlanTabShowsAlgemeenAndRetickingShowsVlanAgain) {
    auto draft = draftFrom(deviceOf("switch"));
    draft.device.managed = true;
    draft = withPortVlan(draft, 2, 30);
    const TabKey remembered = Vlan; // the user chose the VLAN tab
    EXPECT_EQ(shownTab(tabsFor(DeviceType::Switch, draft), remembered), Vlan);

    draft.device.managed = false;
    EXPECT_EQ(tabsFor(DeviceType::Switch, draft), std::vector<TabKey>{General});
    EXPECT_EQ(shownTab(tabsFor(DeviceType::Switch, draft), remembered), General);

    draft.device.managed = true;
    EXPECT_EQ(shownTab(tabsFor(DeviceType::Switch, draft), remembered), Vlan);
    EXPECT_EQ(draftPortVlan(draft, 2), 30); // the port settings stayed in the draft
}

// ---- Save ----

TEST(Save, BlankNameKeepsTheOldNameAndTheToastNamesIt) {
    const auto device = deviceOf("pc");
    for (const std::string typed : {"", "   ", "\t"}) {
        auto draft = draftFrom(device);
        draft.device.label = typed;
        EXPECT_EQ(savedDevice(device, draft).label, device.label) << '"' << typed << '"';
        EXPECT_EQ(savedToast(savedName(device, draft)),
                  "Instellingen van " + device.label + " opgeslagen");
    }
    auto draft = draftFrom(device);
    draft.device.label = "  Lokaal-PC  ";
    EXPECT_EQ(savedDevice(device, draft).label, "Lokaal-PC");
    EXPECT_EQ(savedToast(savedName(device, draft)), "Instellingen van Lokaal-PC opgeslagen");
}

TEST(Save, SwitchManagementAddressIsTrimmedOrTheDefault) {
    const auto device = deviceOf("switch");
    const std::pair<const char*, const char*> cases[] = {
        {"", "192.168.1.254"},
        {"   ", "192.168.1.254"},
        {" 10.0.0.2 ", "10.0.0.2"},
        {"abc", "abc"}}; // flagged in the window, saved as typed
    for (const auto& [typed, saved] : cases) {
        auto draft = draftFrom(device);
        draft.device.managementIp = typed;
        EXPECT_EQ(savedDevice(device, draft).managementIp, saved) << '"' << typed << '"';
    }
}

// A draft with long port lists and every field set, saved for each type.
struct SaveCase {
    const char* name;
    const char* item;
    // No value means that the field must be absent from the changes for this type, which is
    // different from a saved value of zero.
    std::optional<std::int64_t> portCount;
    std::optional<std::size_t> vlanEntries; // also the number of mode entries
    std::optional<std::size_t> allowedEntries;
    bool managementIp;
};

class SaveByType : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveByType, WritesOnlyTheFieldsOfTheType) {
    const auto& c = GetParam();
    const auto device = deviceOf(c.item);
    auto draft = draftFrom(device);
    draft.device.portCount = 4;
    draft.device.managed = true;
    draft = withPortVlan(draft, 9, 20);
    draft = withPortMode(draft, 9, "trunk");
    draft = withAllowedVlans(draft, 9, "10,20");
    draft.device.config.ipMode = "static";
    draft.device.config.ipAddress = " 10.0.0.999 "; // as typed
    const auto changes = savedDevice(device, draft);

    EXPECT_EQ(changes.portCount, c.portCount);
    EXPECT_EQ(changes.managed, true);
    EXPECT_EQ(changes.config, draft.device.config);
    ASSERT_EQ(changes.portVlans.has_value(), c.vlanEntries.has_value());
    ASSERT_EQ(changes.portModes.has_value(), c.vlanEntries.has_value());
    ASSERT_EQ(changes.portAllowedVlans.has_value(), c.allowedEntries.has_value());
    EXPECT_EQ(changes.managementIp.has_value(), c.managementIp);
    if (c.vlanEntries) {
        EXPECT_EQ(changes.portVlans->size(), *c.vlanEntries);
        EXPECT_EQ(changes.portModes->size(), *c.vlanEntries);
    }
    if (c.allowedEntries) {
        EXPECT_EQ(changes.portAllowedVlans->size(), *c.allowedEntries);
    }
}

// The draft asks for 4 ports. The switch cuts its ten entries to 4, while the router keeps 5
// whatever the port count says and does not save that count. The WAN port saves its count but no
// lists.
INSTANTIATE_TEST_SUITE_P(
    Types, SaveByType,
    ::testing::Values(SaveCase{"Pc", "pc", {}, {}, {}, false},
                      SaveCase{"Server", "server-web", {}, {}, {}, false},
                      SaveCase{"Switch", "switch", 4, 4, {}, true},
                      SaveCase{"Router", "router", {}, 5, 5, false},
                      SaveCase{"EnterpriseRouter", "enterprise-router", {}, {}, {}, false},
                      SaveCase{"WanPort", "wcd", 4, {}, {}, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Save, ShortListsAreNotPadded) {
    const auto router = deviceOf("router");
    auto draft = draftFrom(router);
    draft.device.portVlans.reset();
    draft.device.portModes.reset();
    draft.device.portAllowedVlans.reset();
    draft = withPortMode(draft, 2, "trunk");
    const auto changes = savedDevice(router, draft);
    EXPECT_EQ(changes.portModes->size(), 3u);
    EXPECT_TRUE(changes.portVlans->empty());
    EXPECT_TRUE(changes.portAllowedVlans->empty());
}

// ---- Save through the workspace ----

class SaveInWorkspace : public ::testing::Test {
protected:
    // Declared before the workspace that receives it, so it is built first and destroyed last.
    // Time moves only when a test moves it.
    editor::ManualScheduler clock;
    editor::Workspace ws{model::GlobalSettings{}, clock};

    model::DeviceId place(std::string_view item, double x = 100, double y = 100) {
        return ws.createDevice(*model::itemByKey(item), x, y);
    }
    const model::Device& device(const model::DeviceId& id) {
        return *model::deviceById(ws.live(), id);
    }
    // What the window does on "Opslaan" with a draft of the given port count.
    void saveWithPortCount(const model::DeviceId& id, std::int64_t count) {
        auto draft = draftFrom(device(id));
        draft.device.portCount = count;
        ws.replaceDevice(savedDevice(device(id), draft));
    }
    std::vector<std::string> cableIds() {
        std::vector<std::string> ids;
        for (const auto& cable : ws.live().cables)
            ids.push_back(cable.id);
        return ids;
    }
};

TEST_F(SaveInWorkspace, FewerSwitchPortsRemoveExactlyTheCablesOnLostPortsAndUndoBringsThemBack) {
    const auto sw = place("switch", 300, 300);
    saveWithPortCount(sw, 8);
    std::vector<model::DeviceId> pcs;
    for (int i = 0; i < 4; ++i)
        pcs.push_back(place("pc", 100 + 100 * i, 100));
    const auto kept1 = ws.addCable({pcs[0], 0}, {sw, 0});
    const auto kept2 = ws.addCable({sw, 3}, {pcs[1], 0});
    ws.addCable({pcs[2], 0}, {sw, 4}); // port 5
    ws.addCable({sw, 6}, {pcs[3], 0}); // port 7
    const auto before = cableIds();

    auto draft = draftFrom(device(sw));
    draft.device.portCount = 4;
    const auto loose = looseCableCount(ws.derived().usableCables, sw.str(), draftPortCount(draft));
    EXPECT_EQ(looseCableWarning(loose), "2 aangesloten kabels komen los te hangen bij opslaan.");
    EXPECT_EQ(cableIds(), before); // only the draft changed so far

    ws.replaceDevice(savedDevice(device(sw), draft));
    EXPECT_EQ(cableIds(), (std::vector<std::string>{kept1->str(), kept2->str()}));
    EXPECT_EQ(device(sw).portCount, 4);

    ws.undo();
    EXPECT_EQ(cableIds(), before);
    EXPECT_EQ(device(sw).portCount, 8);
}

TEST_F(SaveInWorkspace, FewerWanPortsRemoveCablesAtEitherEnd) {
    const auto wan = place("wcd", 300, 300);
    saveWithPortCount(wan, 3);
    const auto router = place("router", 100, 500);
    const auto pc = place("pc", 500, 500);
    const auto pc2 = place("pc", 600, 500);
    const auto kept = ws.addCable({router, 0}, {wan, 0});
    ws.addCable({wan, 1}, {pc, 0});  // port 2, this device at the start
    ws.addCable({pc2, 0}, {wan, 2}); // port 3, this device at the end
    EXPECT_EQ(looseCableCount(ws.derived().usableCables, wan.str(), 1), 2);

    saveWithPortCount(wan, 1);
    EXPECT_EQ(cableIds(), std::vector<std::string>{kept->str()});
    ws.undo();
    EXPECT_EQ(ws.live().cables.size(), 3u);
}

TEST_F(SaveInWorkspace, PowerClickDuringBootingSwitchesOffAtOnce) {
    const auto pc = place("pc");
    ws.togglePower(pc); // off
    ws.togglePower(pc); // booting
    // Booting lasts here because the clock is not moved, so the next click is certain to arrive
    // during it.
    ASSERT_EQ(device(pc).powerState, "booting");
    const auto label = device(pc).label;
    // Must switch off at once, without waiting for booting to finish, and leave the name alone.
    ws.togglePower(pc);
    EXPECT_EQ(device(pc).powerState, "off");
    EXPECT_EQ(device(pc).label, label);
}

} // namespace
} // namespace zyp::inspector
