#include "editor/derive.h"
#include "files/document_text.h"
#include "model/device_ports.h"
#include "model/json_text.h"
#include "model/whole_file.h"
#include "network_builder.h"
#include "sim/network_status.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace zyp::sim {
namespace {

using testing::NetworkBuilder;

// Keeps the order of the assignments, so one comparison checks who got an address, which one, and
// in what order.
std::vector<std::string> addressesOf(const Assignments& assignments) {
    std::vector<std::string> out;
    for (const auto& a : assignments)
        out.push_back(a.deviceId + "=" + a.ipAddress);
    return out;
}

// Router d1 with three DHCP PCs d2..d4 on its LAN ports 1..3.
NetworkBuilder routerWithThreePcs() {
    // Devices and cables draw their ids from one counter. All PCs are therefore added before the
    // first cable, or they would not be d2, d3 and d4.
    NetworkBuilder b;
    const auto router = b.add("router", "Router-1");
    for (int i = 1; i <= 3; ++i)
        b.dhcpPc("PC-" + std::to_string(i));
    // PC number i has id d(i+1): for i = 1 this cables d2 to router port 1. Port 0 stays free.
    for (int i = 1; i <= 3; ++i)
        b.cable("d" + std::to_string(i + 1), 0, router, i);
    return b;
}

TEST(AddressAssignment, ConsumerRouterHandsOutInPlacementOrder) {
    auto b = routerWithThreePcs();
    const auto assignments = assignAddresses(b.network.devices, b.network.cables);
    EXPECT_EQ(
        addressesOf(assignments),
        (std::vector<std::string>{"d2=192.168.1.100", "d3=192.168.1.101", "d4=192.168.1.102"}));
    // The router d1 names itself as gateway and DNS server for each client.
    for (const auto& a : assignments) {
        EXPECT_EQ(a.gateway, "192.168.1.1");
        EXPECT_EQ(a.dns, "192.168.1.1");
        EXPECT_EQ(a.subnetMask, "255.255.255.0");
        EXPECT_EQ(a.serverDeviceId, "d1");
    }

    // Recomputed from scratch: a client that is off gets nothing and gives up its place.
    for (const auto* state : {"off", "booting"}) {
        // Both states must count as not on: d2 drops out and the others move up, so d3 goes from
        // .101 to .100.
        b.device("d2").powerState = state;
        EXPECT_EQ(addressesOf(assignAddresses(b.network.devices, b.network.cables)),
                  (std::vector<std::string>{"d3=192.168.1.100", "d4=192.168.1.101"}));
    }
    b.device("d2").powerState = "on";
    // No earlier assignment is remembered. Once d2 is on again it is first in placement order and
    // takes .100 back.
    EXPECT_EQ(addressesOf(assignAddresses(b.network.devices, b.network.cables)).front(),
              "d2=192.168.1.100");
}

TEST(AddressAssignment, SmallPoolServesTheFirstClientsOnly) {
    NetworkBuilder b;
    const auto sw = b.add("switch", "S");
    const auto server = b.addStatic("server-dhcp", "DHCP-server-1", "192.168.1.2");
    // This reference is used only until the PCs are added below, because adding a device may move
    // the device list.
    auto& scope = *b.device(server).config.serverRoles->dhcpScope;
    // Both ends of the range belong to the pool, so .10 to .11 holds exactly two addresses.
    scope.startIp = "192.168.1.10";
    scope.endIp = "192.168.1.11";
    b.cable(server, 0, sw, 0);
    // Here each PC is cabled as soon as it is added, so the ids alternate: PC d4, cable d5, PC d6,
    // cable d7, PC d8. The third client, d8, finds the pool used up and gets no entry at all, not
    // an empty address.
    for (int i = 1; i <= 3; ++i)
        b.cable(b.dhcpPc("PC-" + std::to_string(i)), 0, sw, i);
    EXPECT_EQ(addressesOf(assignAddresses(b.network.devices, b.network.cables)),
              (std::vector<std::string>{"d4=192.168.1.10", "d6=192.168.1.11"}));
}

TEST(AddressAssignment, WanPortLinesServeOneClientEach) {
    NetworkBuilder b;
    const auto wan = b.add("wcd", "WAN-1");
    // Two ports give two lines, one for each router below.
    b.device(wan).portCount = 2;
    const auto r1 = b.add("router", "Router-1");
    const auto r2 = b.add("router", "Router-2");
    b.cable(r1, 0, wan, 0);
    b.cable(r2, 0, wan, 1);
    const auto assignments = assignAddresses(b.network.devices, b.network.cables);
    // Stops the test here if the count is wrong, since the checks below index into the list.
    ASSERT_EQ(assignments.size(), 2u);
    // The client is the router's WAN interface, not the router as a whole, so its id is the device
    // id followed by "::ifwan".
    EXPECT_EQ(assignments[0].deviceId, "d2::ifwan");
    // The address follows the port in these cases: port 0 gives .1 and port 1 gives .2.
    EXPECT_EQ(assignments[0].ipAddress, "203.0.113.1");
    EXPECT_EQ(assignments[0].gateway, "203.0.113.254");
    EXPECT_EQ(assignments[0].dns, "203.0.113.253");
    EXPECT_EQ(assignments[0].dns2, "203.0.113.252");
    EXPECT_EQ(assignments[1].deviceId, "d3::ifwan");
    EXPECT_EQ(assignments[1].ipAddress, "203.0.113.2");

    // Two PCs on one line through a switch: only the first placed gets the line's address.
    NetworkBuilder one;
    const auto w = one.add("wcd", "WAN-1");
    const auto sw = one.add("switch", "S");
    const auto a = one.dhcpPc("A");
    const auto c = one.dhcpPc("B");
    one.cable(w, 0, sw, 0);
    one.cable(a, 0, sw, 1);
    one.cable(c, 0, sw, 2);
    // Both PCs reach WAN port 0 through the switch, but B gets no entry, since a line has a single
    // address to give.
    EXPECT_EQ(addressesOf(assignAddresses(one.network.devices, one.network.cables)),
              (std::vector<std::string>{a + "=203.0.113.1"}));
}

// The rules are tried in order and the first one that matches UDP port 67 decides. With the
// firewall on and no match, the server hands out nothing.
TEST(AddressAssignment, DhcpServerFirewallMustAllowUdp67) {
    struct Case {
        const char* what;
        // Changes the firewall of a newly built server, so each row starts from the same state.
        std::function<void(model::FirewallConfig&)> firewall;
        bool serves;
    };
    // Sets just the three fields these cases vary. The rows below capture this lambda by
    // reference, so it has to be declared before the table and outlive it.
    auto rule = [](std::string protocol, std::string port, std::string action) {
        model::FirewallRule r;
        r.protocol = std::move(protocol);
        r.port = std::move(port);
        r.action = std::move(action);
        return r;
    };
    const Case cases[] = {
        {"on without rules", [](model::FirewallConfig&) {}, false},
        {"allow UDP 67", [&](auto& f) { f.rules->push_back(rule("UDP", "67", "allow")); }, true},
        {"allow UDP any port", [&](auto& f) { f.rules->push_back(rule("UDP", " ", "allow")); },
         true},
        {"allow ALL", [&](auto& f) { f.rules->push_back(rule("ALL", "", "allow")); }, true},
        {"allow UDP 067 is another port",
         [&](auto& f) { f.rules->push_back(rule("UDP", "067", "allow")); }, false},
        {"block first",
         [&](auto& f) {
             // The block rule matches first, so the allow rule after it is never reached.
             f.rules->push_back(rule("UDP", "67", "block"));
             f.rules->push_back(rule("UDP", "67", "allow"));
         },
         false},
        {"other port skipped",
         [&](auto& f) {
             // Port 53 does not match 67, so this block rule is passed over and the next rule
             // decides.
             f.rules->push_back(rule("UDP", "53", "block"));
             f.rules->push_back(rule("UDP", "67", "allow"));
         },
         true},
        {"TCP rule does not count",
         [&](auto& f) { f.rules->push_back(rule("TCP", "67", "allow")); }, false},
        {"firewall off", [](auto& f) { f.enabled = false; }, true},
    };
    for (const auto& c : cases) {
        // A new network for each row keeps the rules of one case out of the next.
        NetworkBuilder b;
        const auto server = b.add("server-dhcp", "DHCP");
        auto& device = b.device(server);
        device.config.ipAddress = "10.0.0.1";
        device.config.subnetMask = "255.255.255.0";
        device.config.serverRoles->dhcpScope->startIp = "10.0.0.100";
        device.config.serverRoles->dhcpScope->endIp = "10.0.0.110";
        // The rows count on a firewall that starts switched on. If it were off, the first row
        // would not test a missing rule.
        ASSERT_EQ(device.config.firewall->enabled, true);
        c.firewall(*device.config.firewall);
        // The PC is cabled straight to the server, so the firewall is the one thing that differs
        // between rows. It is added last, when the device reference above is no longer needed.
        b.cable(b.dhcpPc("PC"), 0, server, 0);
        EXPECT_EQ(assignAddresses(b.network.devices, b.network.cables).size(), c.serves ? 1u : 0u)
            << c.what;
    }
}

TEST(NetworkStatus, SameSubnetMakesActiveRoutes) {
    NetworkBuilder b;
    const auto sw = b.add("switch", "Switch-1");
    const auto pc1 = b.pc("PC-1", "192.168.1.10");
    const auto pc2 = b.pc("PC-2", "192.168.1.20");
    const auto c1 = b.cable(pc1, 0, sw, 0);
    const auto c2 = b.cable(pc2, 0, sw, 1);
    auto status = networkStatus(b.network.devices, b.network.cables);
    EXPECT_TRUE(status.activeDeviceIds.contains(pc1));
    EXPECT_TRUE(status.activeDeviceIds.contains(pc2));
    // Compares whole sets, so an extra active cable would fail as well as a missing one.
    EXPECT_EQ(status.activeCableIds, (std::unordered_set<std::string>{c1, c2}));
    // A pair of devices makes one route, not one for each direction.
    ASSERT_EQ(status.activeRoutes.size(), 1u);
    EXPECT_EQ(status.activeRoutes[0].fromDeviceId, pc2);
    EXPECT_EQ(status.activeRoutes[0].toDeviceId, pc1);
    // A hop is the cable, the device it leaves and the device it reaches. The path runs from PC-2
    // over c2 to the switch, then over c1 to PC-1.
    EXPECT_EQ(status.activeRoutes[0].hops, (std::vector<Hop>{{c2, pc2, sw}, {c1, sw, pc1}}));
    const auto graph = buildGraph(b.network.cables, b.network.devices);
    // The cable list is passed twice: first all cables, then the usable ones. In this network the
    // two are the same.
    EXPECT_EQ(deviceStatus(b.device(sw), b.network.devices, b.network.cables, b.network.cables,
                           graph, status),
              Status::Active);

    // PC-2 leaves the subnet while the cabling stays as it was. The status has to be computed
    // again, but the graph can be reused.
    b.device(pc2).config.ipAddress = "192.168.2.20";
    status = networkStatus(b.network.devices, b.network.cables);
    EXPECT_TRUE(status.activeDeviceIds.empty());
    for (const auto& cable : b.network.cables)
        EXPECT_EQ(cableStatus(cable, b.network.devices, status, false), CableStatus::Warning);
    EXPECT_EQ(deviceStatus(b.device(sw), b.network.devices, b.network.cables, b.network.cables,
                           graph, status),
              Status::Warning);
    // Port 3 has no cable, so it shows nothing even while the switch itself shows a warning.
    EXPECT_EQ(portStatus(b.device(sw), 3, b.network.devices, b.network.cables, b.network.cables,
                         graph, status),
              Status::None);
}

TEST(NetworkStatus, DeviceAndPortStatuses) {
    NetworkBuilder b;
    const auto lonely = b.add("switch", "Lonely");
    const auto router = b.add("enterprise-router", "R");
    const auto pc = b.pc("PC", "");
    const auto server = b.add("server-generic", "Server-1");
    b.setInterface(router, 1, "10.0.0.1", "255.0.0.0");
    const auto toRouter = b.cable(pc, 0, router, 1);
    // Through b.device() each time: adding a device may move the list, and a reference kept
    // from before would write into freed memory instead of switching the server off.
    b.device(server).config.serverRoles->oobManagement =
        model::OobManagement{true, "10.9.0.1", "255.255.0.0", "", {}};
    const auto admin = b.pc("Admin", "10.9.0.2", "255.255.0.0");
    const auto toMgmt = b.cable(admin, 0, server, 1);
    b.device(server).powerState = "off";
    // The checks on the management port mean something only if the server is really off at this
    // point.
    ASSERT_FALSE(model::isPoweredOn(b.device(server)));

    // These are references, not copies, so the interface change near the end of the test is seen
    // through them.
    const auto& devices = b.network.devices;
    const auto& cables = b.network.cables;
    const auto status = networkStatus(devices, cables);
    const auto graph = buildGraph(cables, devices);
    auto device = [&](const std::string& id) {
        return deviceStatus(b.device(id), devices, cables, cables, graph, status);
    };
    EXPECT_EQ(device(lonely), Status::None);
    EXPECT_EQ(device(router), Status::Active);
    EXPECT_EQ(portStatus(b.device(router), 0, devices, cables, cables, graph, status),
              Status::None);
    // The management port stays active although the server is powered off.
    EXPECT_EQ(portStatus(b.device(server), 1, devices, cables, cables, graph, status),
              Status::Active);
    EXPECT_EQ(cableStatus(*std::find_if(cables.begin(), cables.end(),
                                        [&](const auto& c) { return c.id == toRouter; }),
                          devices, status, false),
              CableStatus::Active);
    EXPECT_EQ(cableStatus(*std::find_if(cables.begin(), cables.end(),
                                        [&](const auto& c) { return c.id == toMgmt; }),
                          devices, status, false),
              CableStatus::Management);
    // The last argument reports a conflict and outranks the rest: this same cable was Active
    // above.
    EXPECT_EQ(cableStatus(cables.front(), devices, status, true), CableStatus::Conflict);

    // Without a subnet mask the interface is incomplete. The graph and status are still the
    // earlier ones, so the warning comes from the configuration as it is read during this call.
    b.setInterface(router, 1, "10.0.0.1", "");
    EXPECT_EQ(deviceStatus(b.device(router), devices, cables, cables, graph, status),
              Status::Warning);
}

// The batch form labels segments once; it must agree with asking device by device, on every
// scenario network (the broken one included: loops, odd VLAN lists, cables to nowhere).
TEST(NetworkStatus, AllDeviceStatusesAtOnceMatchOneByOne) {
    namespace fs = std::filesystem;
    // Counts the comparisons, so the test cannot pass by finding no scenarios.
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(ZYP_TEST_SOURCE_DIR) / "scenarios")) {
        const auto text = model::readWholeFile(entry.path() / "network.json");
        ASSERT_TRUE(text.has_value()) << entry.path();
        const auto json = model::parseJsonText(*text);
        ASSERT_TRUE(json.has_value()) << entry.path();
        // Both values are run because the setting is an input to derive, whose usable cables and
        // segment graph feed both forms.
        for (const bool autoMdix : {false, true}) {
            model::GlobalSettings settings;
            settings = settings.merged({{"autoMdix", autoMdix}});
            const auto network = files::readNetwork(*json);
            const auto derived = editor::derive(network, settings);
            const auto all = deviceStatuses(network.devices, network.cables, derived.usableCables,
                                            derived.segmentGraph, derived.status);
            std::set<std::string> seen; // a repeated id is the first device's, as everywhere
            for (const auto& device : network.devices) {
                // The batch result has one entry per id. A later device with the same id could
                // have another status of its own, so it is not compared.
                if (!seen.insert(device.id).second)
                    continue;
                EXPECT_EQ(all.at(device.id),
                          deviceStatus(device, network.devices, network.cables,
                                       derived.usableCables, derived.segmentGraph, derived.status))
                    << entry.path().filename() << " " << device.id;
                ++compared;
            }
        }
    }
    // Each distinct device counts twice, once per autoMdix value, so 20 devices across the
    // scenarios are enough.
    EXPECT_GE(compared, 40);
}

// Derive reuses its own graph for the conflicts when that graph holds every cable with every
// device on; a switched-off device or a cable without signal must not hide a conflict then.
TEST(NetworkStatus, DerivedConflictsAreThoseOfEveryCableWithEveryDeviceOn) {
    struct Case {
        const char* name;
        bool autoMdix;
        std::function<void(NetworkBuilder&)> change;
    };
    const Case cases[] = {
        {"everything on", true, [](NetworkBuilder&) {}},
        {"one of the two PCs off", true,
         [](NetworkBuilder& b) { b.device("d1").powerState = "off"; }},
        {"the switch between them off", true,
         [](NetworkBuilder& b) { b.device("d3").powerState = "off"; }},
        {"a straight cable between the switches without auto-MDIX", false, [](NetworkBuilder&) {}},
    };
    for (const auto& c : cases) {
        NetworkBuilder b;
        b.pc("PC-1", "192.168.1.10");
        b.pc("PC-2", "192.168.1.10");
        const auto left = b.add("switch", "Switch-1");
        const auto right = b.add("switch", "Switch-2");
        b.cable("d1", 0, left, 0);
        b.cable(left, 1, right, 1);
        b.cable("d2", 0, right, 0);
        c.change(b);
        const auto settings = model::GlobalSettings{}.merged({{"autoMdix", c.autoMdix}});
        const auto derived = editor::derive(b.network, settings);
        EXPECT_EQ(derived.conflicts.size(), 2u) << c.name;
        EXPECT_EQ(derived.conflicts,
                  conflictEntries(b.network.devices, b.network.cables, derived.status.assignments))
            << c.name;
    }
}

} // namespace
} // namespace zyp::sim
