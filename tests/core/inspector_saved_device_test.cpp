#include "editor/manual_scheduler.h"
#include "editor/workspace.h"
#include "inspector/draft.h"
#include "inspector/draft_fields.h"
#include "inspector/port_settings.h"
#include "model/device_ports.h"
#include "network_builder.h"

#include <gtest/gtest.h>

namespace zyp::inspector {
namespace {

using model::DeviceType;

model::Device builtDevice(std::string_view item) {
    testing::NetworkBuilder network;
    return network.device(network.add(item, "Apparaat-1"));
}

// A draft in which every member of the device differs from the saved one.
Draft everythingEdited(const model::Device& saved) {
    Draft draft = draftFrom(saved);
    auto& edited = draft.device;
    edited.id = "elsewhere";
    edited.type = saved.type == DeviceType::Pc ? DeviceType::Server : DeviceType::Pc;
    edited.label = " Nieuw ";
    edited.x = saved.x + 40;
    edited.y = saved.y + 80;
    edited.powerState = "off";
    edited.enterpriseRouter = model::EnterpriseRouterConfig{};
    edited.enterpriseRouter->staticRoutes.emplace();
    edited.kept.members["fromTheDraft"] = 1;
    edited.config.ipMode = "static";
    edited.config.ipAddress = "10.0.0.999"; // as typed
    edited.config.dns = "10.0.0.53";
    edited.managed = true;
    edited.portCount = 4;
    edited.managementIp = " 10.0.0.2 ";
    for (std::int64_t port = 0; port < 9; ++port) {
        draft = withPortVlan(draft, port, 20);
        draft = withPortMode(draft, port, "trunk");
        draft = withAllowedVlans(draft, port, "10,20");
    }
    return draft;
}

// ---- The window's Save, per kind ----

struct KindCase {
    const char* name;
    const char* item;
    std::optional<std::int64_t> portCount;  // what Save writes
    std::optional<std::size_t> listEntries; // portVlans and portModes
    std::optional<std::size_t> allowedEntries;
    std::optional<std::string> managementIp;
};

class SavedByKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(SavedByKind, KeepsWhatSaveNeverWritesAndTakesTheRestFromTheDraft) {
    const auto& c = GetParam();
    auto saved = builtDevice(c.item);
    saved.x = 120;
    saved.y = 240;
    saved.powerState = "booting";
    saved.kept.members["fromTheFile"] = "kept";
    // Fields a type does not have are cleared by its Save.
    saved.portCount = 12;
    saved.managementIp = "10.1.1.1";
    const auto draft = everythingEdited(saved);

    const auto device = savedDevice(saved, draft);
    // Kept from the saved device.
    EXPECT_EQ(device.id, saved.id);
    EXPECT_EQ(device.type, saved.type);
    EXPECT_EQ(device.x, saved.x);
    EXPECT_EQ(device.y, saved.y);
    EXPECT_EQ(device.powerState, saved.powerState);
    EXPECT_EQ(device.enterpriseRouter, saved.enterpriseRouter);
    EXPECT_EQ(device.kept, saved.kept);
    // Taken from the draft.
    EXPECT_EQ(device.label, "Nieuw");
    EXPECT_EQ(device.managed, true);
    EXPECT_EQ(device.config, draft.device.config);
    // The type's own rules.
    EXPECT_EQ(device.portCount, c.portCount);
    EXPECT_EQ(device.managementIp, c.managementIp);
    ASSERT_EQ(device.portVlans.has_value(), c.listEntries.has_value());
    ASSERT_EQ(device.portModes.has_value(), c.listEntries.has_value());
    ASSERT_EQ(device.portAllowedVlans.has_value(), c.allowedEntries.has_value());
    if (c.listEntries) {
        EXPECT_EQ(device.portVlans->size(), *c.listEntries);
        EXPECT_EQ(device.portModes->size(), *c.listEntries);
        EXPECT_EQ(device.portVlans->back(), 20);
        EXPECT_EQ(device.portModes->back(), "trunk");
    }
    if (c.allowedEntries) {
        EXPECT_EQ(device.portAllowedVlans->size(), *c.allowedEntries);
        EXPECT_EQ(device.portAllowedVlans->back(), "10,20");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SavedByKind,
    ::testing::Values(KindCase{"Pc", "pc", {}, {}, {}, {}},
                      KindCase{"Server", "server-web", {}, {}, {}, {}},
                      KindCase{"Switch", "switch", 4, 4, {}, "10.0.0.2"},
                      KindCase{"Router", "router", {}, 5, 5, {}},
                      KindCase{"EnterpriseRouter", "enterprise-router", {}, {}, {}, {}},
                      KindCase{"WanPort", "wcd", 4, {}, {}, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(SavedByWindow, AnUneditedDraftWritesTheReadingDefaults) {
    // A device without the optional fields gets the values its window showed.
    struct {
        const char* item;
        std::optional<std::int64_t> portCount;
        std::optional<std::string> managementIp;
    } cases[] = {{"switch", 8, "192.168.1.254"}, {"wcd", 1, {}}, {"pc", {}, {}}};
    for (const auto& c : cases) {
        auto saved = builtDevice(c.item);
        saved.portCount.reset();
        saved.managed.reset();
        const auto device = savedDevice(saved, draftFrom(saved));
        EXPECT_EQ(device.portCount, c.portCount) << c.item;
        EXPECT_EQ(device.managementIp, c.managementIp) << c.item;
        EXPECT_EQ(device.managed, false) << c.item;
    }
}

// ---- The switch page ----

TEST(SavedBySwitchPage, WritesOneEntryPerPortAndNothingElse) {
    auto saved = builtDevice("switch");
    saved.portCount = 4;
    saved.portVlans = {{10}, std::nullopt, {0}};
    saved.portModes = {std::nullopt, {"other"}};
    auto draft = draftFrom(saved);
    draft = withPortMode(draft, 3, "trunk");
    draft.device.label = "Niet van de pagina";
    draft.device.managementIp = "10.9.9.9";

    const auto device = savedDevice(saved, draft, SaveForm::SwitchPage);
    using Vlans = std::vector<std::optional<std::int64_t>>;
    using Modes = std::vector<std::optional<std::string>>;
    // Present entries as they are, missing ones VLAN 1 and "access".
    EXPECT_EQ(device.portVlans, (Vlans{10, 1, 0, 1}));
    EXPECT_EQ(device.portModes, (Modes{"access", "other", "access", "trunk"}));
    auto rest = device;
    rest.portVlans = saved.portVlans;
    rest.portModes = saved.portModes;
    EXPECT_EQ(rest, saved);
}

TEST(SavedBySwitchPage, ASwitchWithoutPortCountHasEightPorts) {
    auto saved = builtDevice("switch");
    saved.portCount.reset();
    const auto device = savedDevice(saved, draftFrom(saved), SaveForm::SwitchPage);
    EXPECT_EQ(device.portVlans->size(), 8u);
    EXPECT_EQ(device.portModes->size(), 8u);
}

// ---- The router page: the DHCP scope merge ----

struct ScopeCase {
    const char* name;
    std::optional<bool> dhcpEnabled; // the router's flag now
    bool hasScope;                   // whether the router has a scope now
    const char* scopeDns;            // its DNS now
    bool expectedEnabled;
    const char* expectedDns;
};

class SavedByRouterPage : public ::testing::TestWithParam<ScopeCase> {};

TEST_P(SavedByRouterPage, BuildsTheScopeFromTheLanAddressAndTheCurrentScope) {
    const auto& c = GetParam();
    auto opened = builtDevice("router");
    // The draft was taken when the page opened; the router changed afterwards.
    auto draft = draftFrom(opened);
    draft = configField(&model::DeviceConfig::ipAddress).write(draft, "10.0.0.1");
    draft = routerScopeField(ScopeMember::StartIp).write(draft, "10.0.0.100");
    draft = routerScopeField(ScopeMember::EndIp).write(draft, "10.0.0.150");
    draft = routerScopeField(ScopeMember::Dns2).write(draft, "7.7.7.7"); // not the page's
    draft.device.label = "Niet van de pagina";

    auto now = opened;
    model::ServerRoles roles;
    roles.dhcpEnabled = c.dhcpEnabled;
    if (c.hasScope) {
        model::DhcpScope scope;
        scope.startIp = "192.168.1.100";
        scope.dns = c.scopeDns;
        scope.dns2 = "1.1.1.1";
        scope.subnetMask = "255.255.255.0";
        scope.kept.members["leaseTime"] = 3600;
        roles.dhcpScope = scope;
    }
    roles.webEnabled = true; // not a router's: dropped
    roles.kept.members["other"] = 1;
    now.config.serverRoles = roles;
    now.config.dns = "192.168.1.53";

    const auto device = savedDevice(now, draft, SaveForm::RouterPage);
    EXPECT_EQ(device.config.ipAddress, "10.0.0.1");
    ASSERT_TRUE(device.config.serverRoles);
    const auto& saved = *device.config.serverRoles;
    EXPECT_EQ(saved.dhcpEnabled, c.expectedEnabled);
    ASSERT_TRUE(saved.dhcpScope);
    model::DhcpScope expected;
    expected.startIp = "10.0.0.100";
    expected.endIp = "10.0.0.150";
    expected.gateway = "10.0.0.1";
    expected.dns = c.expectedDns;
    if (c.hasScope) {
        expected.dns2 = "1.1.1.1";
        expected.subnetMask = "255.255.255.0";
        expected.kept.members["leaseTime"] = 3600;
    }
    EXPECT_EQ(*saved.dhcpScope, expected);
    // Nothing but the flag and the scope is left of the roles.
    model::ServerRoles only;
    only.dhcpEnabled = saved.dhcpEnabled;
    only.dhcpScope = saved.dhcpScope;
    EXPECT_EQ(saved, only);
    // The rest of the router is as it is now, not as in the draft.
    auto rest = device;
    rest.config.ipAddress = now.config.ipAddress;
    rest.config.serverRoles = now.config.serverRoles;
    EXPECT_EQ(rest, now);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedByRouterPage,
    ::testing::Values(ScopeCase{"NoDnsFlagAbsent", std::nullopt, true, "", true, "10.0.0.1"},
                      ScopeCase{"OwnDnsKeptSwitchedOff", false, true, "8.8.8.8", false, "8.8.8.8"},
                      ScopeCase{"SwitchedOnStaysOn", true, true, "", true, "10.0.0.1"},
                      ScopeCase{"NoScopeYet", std::nullopt, false, "", true, "10.0.0.1"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Fields bound to the draft ----

TEST(DraftFields, WhatAFieldWritesItReadsBack) {
    const auto draft = draftFrom(builtDevice("switch"));
    const std::pair<const char*, DraftText> texts[] = {
        {"label", labelField()},
        {"portCount", portCountField()},
        {"managementIp", managementIpField()},
        {"ipAddress", configField(&model::DeviceConfig::ipAddress)},
        {"powerState", deviceField(&model::Device::powerState)},
        {"oob gateway", oobField(&model::OobManagement::gateway)},
        {"web page", webHtmlField()},
        {"router scope end", routerScopeField(ScopeMember::EndIp)},
        {"dmz host", dmzHostField()}};
    for (const auto& [name, field] : texts) {
        const auto written = field.write(draft, "16");
        EXPECT_EQ(field.read(written), "16") << name;
        EXPECT_NE(written, draft) << name;
    }
    const std::pair<const char*, DraftFlag> flags[] = {
        {"managed", managedField()},
        {"oob", oobEnabledField()},
        {"web role", roleField(&model::ServerRoles::webEnabled)},
        {"router dhcp", routerDhcpField()},
        {"firewall", firewallEnabledField()}};
    for (const auto& [name, field] : flags) {
        EXPECT_TRUE(field.read(field.write(draft, true))) << name;
        EXPECT_FALSE(field.read(field.write(draft, false))) << name;
    }
}

TEST(DraftFields, TheServerPoolStartFillsTheEndWithThePoolSizeOfTheMoment) {
    double poolSize = 50;
    const auto start = serverScopeField(ScopeMember::StartIp, poolSize);
    const auto end = serverScopeField(ScopeMember::EndIp, poolSize);
    auto draft = start.write(draftFrom(builtDevice("server-dhcp")), "10.0.0.100");
    EXPECT_EQ(end.read(draft), "10.0.0.149");
    poolSize = 10;
    draft = start.write(draft, "10.0.0.20");
    EXPECT_EQ(end.read(draft), "10.0.0.29");
}

// ---- The workspace's replacement ----

TEST(ReplaceDevice, IsOneUndoStepAndLeavesOtherDevicesAlone) {
    editor::ManualScheduler clock;
    editor::Workspace ws{model::GlobalSettings{}, clock};
    const auto pc = ws.createDevice(*model::itemByKey("pc"), 100, 100);
    const auto other = ws.createDevice(*model::itemByKey("pc"), 300, 100);
    const auto before = ws.live();
    auto changed = *model::deviceById(ws.live(), pc);
    changed.label = "Lokaal-PC";
    changed.config.ipAddress = "10.0.0.5";
    ws.replaceDevice(changed);
    EXPECT_EQ(*model::deviceById(ws.live(), pc), changed);
    EXPECT_EQ(*model::deviceById(ws.live(), other), *model::deviceById(before, other));
    ws.undo();
    EXPECT_EQ(ws.live(), before);

    // A device that is gone is not brought back, and no step is recorded.
    changed.id = "missing";
    ws.replaceDevice(changed);
    EXPECT_EQ(ws.live(), before);
    EXPECT_TRUE(ws.canRedo());
}

} // namespace
} // namespace zyp::inspector
