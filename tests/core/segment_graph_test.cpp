#include "network_builder.h"
#include "sim/segment_graph.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace zyp::sim {
namespace {

using testing::NetworkBuilder;

// The graph is built anew on each call, so a test may change a device between two calls and see
// the effect. Only the presence of a path counts; an empty path, from a node to itself, is joined
// too.
bool joined(const model::Network& network, const std::string& a, const std::string& b) {
    return shortestPath(a, b, buildGraph(network.cables, network.devices)).has_value();
}

// The name also becomes part of the GoogleTest name, with other characters turned into
// underscores, so two names must still differ after that change.
struct SegmentCase {
    const char* name;
    std::function<void(NetworkBuilder&)> build;
    std::string from; // node keys; devices are d1, d2, ... in the order they were added
    std::string to;
    bool expected;
};

class Segments : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(Segments, JoinOrSplit) {
    NetworkBuilder b;
    GetParam().build(b);
    EXPECT_EQ(joined(b.network, GetParam().from, GetParam().to), GetParam().expected);
}

// The cables take the next ids, d4 and d5. PathsHopsAndSegmentDevices expects exactly those, so
// adding a device or cable in between breaks it.
void twoPcsOnSwitch(NetworkBuilder& b) {
    const auto sw = b.add("switch", "Switch-1");   // d1
    const auto pc1 = b.pc("PC-1", "192.168.1.10"); // d2
    const auto pc2 = b.pc("PC-2", "192.168.1.20"); // d3
    b.cable(pc1, 0, sw, 0);
    b.cable(pc2, 0, sw, 1);
}

// vlan1 belongs to switch port 0 (PC d2) and vlan2 to port 1 (PC d3). No port modes are given; the
// cases using this count on both ports acting as access ports.
void twoPcsOnManagedSwitch(NetworkBuilder& b, std::int64_t vlan1, std::int64_t vlan2) {
    const auto sw = b.add("switch", "Switch-1");
    b.managed(sw, {vlan1, vlan2});
    const auto pc1 = b.pc("PC-1", "192.168.1.10");
    const auto pc2 = b.pc("PC-2", "192.168.1.20");
    b.cable(pc1, 0, sw, 0);
    b.cable(pc2, 0, sw, 1);
}

// Switch d1 port 1 to switch d2 port 0, both managed; PCs d3 on d1 port 0 and d4 on d2 port 1.
void twoManagedSwitches(NetworkBuilder& b, std::vector<std::int64_t> first,
                        std::vector<std::string> firstModes, std::vector<std::int64_t> second,
                        std::vector<std::string> secondModes) {
    // Both switches are added before the PCs, which is what makes the PCs d3 and d4.
    const auto s1 = b.add("switch", "S1");
    const auto s2 = b.add("switch", "S2");
    b.managed(s1, std::move(first), std::move(firstModes));
    b.managed(s2, std::move(second), std::move(secondModes));
    const auto pc1 = b.pc("PC-1", "10.0.0.1");
    const auto pc2 = b.pc("PC-2", "10.0.0.2");
    // The link uses entry 1 of the first switch's lists and entry 0 of the second's; the remaining
    // entries describe the PC ports.
    b.cable(s1, 1, s2, 0);
    b.cable(pc1, 0, s1, 0);
    b.cable(pc2, 0, s2, 1);
}

// Router d1 with a trunk on LAN port 1 to a managed switch d2 (trunk on port 0); PCs in VLAN 10
// (d3, switch port 1) and VLAN 20 (d4, switch port 2).
void routerTrunk(NetworkBuilder& b, std::string allowed) {
    const auto router = b.add("router", "Router-1");
    const auto sw = b.add("switch", "S");
    b.managed(sw, {1, 10, 20}, {"trunk", "access", "access"});
    auto& r = b.device(router);
    // The position in these lists is the port number: entry 0 leaves port 0 unset and entry 1
    // makes port 1 the trunk. The allowed VLANs below follow the same order.
    r.portModes = std::vector<std::optional<std::string>>{std::nullopt, "trunk"};
    r.portAllowedVlans = std::vector<std::optional<std::string>>{std::nullopt, allowed};
    const auto pc10 = b.pc("PC-10", "10.0.10.2");
    const auto pc20 = b.pc("PC-20", "10.0.20.2");
    b.cable(router, 1, sw, 0);
    b.cable(pc10, 0, sw, 1);
    b.cable(pc20, 0, sw, 2);
}

// Several neighbouring cases differ in a single setting, such as the VLAN of one port or the
// allowed list, so a failure points to the rule that setting controls.
const SegmentCase kSegmentCases[] = {
    {"pcs share an unmanaged switch", twoPcsOnSwitch, "d2", "d3", true},
    {"switch off splits them",
     [](NetworkBuilder& b) {
         // Switch d1 is the only link between the PCs, so taking it out of the graph leaves no
         // other route.
         twoPcsOnSwitch(b);
         b.device("d1").powerState = "off";
     },
     "d2", "d3", false},
    {"booting switch splits them",
     [](NetworkBuilder& b) {
         twoPcsOnSwitch(b);
         b.device("d1").powerState = "booting";
     },
     "d2", "d3", false},
    {"access ports in different vlans", [](NetworkBuilder& b) { twoPcsOnManagedSwitch(b, 10, 20); },
     "d2", "d3", false},
    {"access ports in one vlan", [](NetworkBuilder& b) { twoPcsOnManagedSwitch(b, 10, 10); }, "d2",
     "d3", true},
    {"trunk to trunk carries equal vlans",
     [](NetworkBuilder& b) {
         // Traced per port: d3 enters d1 on access port 0 in VLAN 10, crosses trunk port 1 to
         // trunk port 0 of d2, and leaves on access port 1, also VLAN 10.
         twoManagedSwitches(b, {10, 10}, {"access", "trunk"}, {10, 10}, {"trunk", "access"});
     },
     "d3", "d4", true},
    {"trunk to trunk keeps vlans apart",
     [](NetworkBuilder& b) {
         // Only the last access port differs: it is in VLAN 20. The trunk still carries VLAN 10,
         // but inside d2 that VLAN has no way over to VLAN 20.
         twoManagedSwitches(b, {10, 10}, {"access", "trunk"}, {10, 20}, {"trunk", "access"});
     },
     "d3", "d4", false},
    {"access 10 to access 20 passes nothing",
     [](NetworkBuilder& b) {
         // Both PCs are in VLAN 10, so the split comes from the link alone: its ends are access
         // ports in VLAN 10 and VLAN 20.
         twoManagedSwitches(b, {10, 10}, {"access", "access"}, {20, 10}, {"access", "access"});
     },
     "d3", "d4", false},
    {"router trunk with allowed 10 carries 10", [](NetworkBuilder& b) { routerTrunk(b, "10"); },
     "d1::iflanv10", "d3", true},
    {"router trunk with allowed 10 not 20", [](NetworkBuilder& b) { routerTrunk(b, "10"); },
     "d1::iflanv20", "d4", false},
    {"router trunk with empty list carries all", [](NetworkBuilder& b) { routerTrunk(b, ""); },
     "d1::iflanv20", "d4", true},
    {"router trunk with invalid list carries all", [](NetworkBuilder& b) { routerTrunk(b, "10-"); },
     "d1::iflanv20", "d4", true},
    {"wan port lines are apart",
     [](NetworkBuilder& b) {
         // The two PCs hang on ports 0 and 1 of the same device. Each port is a node of its own,
         // so sharing the device does not join them.
         const auto wan = b.add("wcd", "WAN-1");
         b.device(wan).portCount = 2;
         const auto a = b.pc("A", "1.1.1.1");
         const auto c = b.pc("B", "1.1.1.2");
         b.cable(a, 0, wan, 0);
         b.cable(c, 0, wan, 1);
     },
     "d2", "d3", false},
    {"shut interface carries nothing",
     [](NetworkBuilder& b) {
         const auto r = b.add("enterprise-router", "R");
         // The router was added first and is d1; the PC made inside this call becomes d2. No
         // interface is set up here, and gi0 counts as shut until that is done.
         b.cable(b.pc("A", "1.1.1.1"), 0, r, 0);
     },
     "d2", "d1::gi0", false},
    {"open interface carries",
     [](NetworkBuilder& b) {
         const auto r = b.add("enterprise-router", "R");
         // The last argument, false, means not shut. This call is the only difference from the
         // case above.
         b.setInterface(r, 0, "", "", false);
         b.cable(b.pc("A", "1.1.1.1"), 0, r, 0);
     },
     "d2", "d1::gi0", true},
    {"mgmt0 stays live while the server is off",
     [](NetworkBuilder& b) {
         const auto server = b.add("server-generic", "Server-1");
         auto& s = b.device(server);
         // Port 1 leads to the node d1::mgmt, which keeps its link while the server is off because
         // management is enabled here. Port 0 belongs to the plain key d1, and the next case shows
         // that one being cut.
         s.config.serverRoles->oobManagement = model::OobManagement{true, "", "", "", {}};
         s.powerState = "off";
         b.cable(b.pc("Admin", "10.9.9.9"), 0, server, 1);
     },
     "d2", "d1::mgmt", true},
    {"eth0 of a server that is off is cut",
     [](NetworkBuilder& b) {
         const auto server = b.add("server-generic", "Server-1");
         b.device(server).powerState = "off";
         b.cable(b.pc("A", "10.9.9.9"), 0, server, 0);
     },
     "d2", "d1", false},
};

INSTANTIATE_TEST_SUITE_P(SegmentGraph, Segments, ::testing::ValuesIn(kSegmentCases),
                         [](const auto& testInfo) {
                             std::string name = testInfo.param.name;
                             // GoogleTest takes only letters, digits and underscores in these
                             // names: "mgmt0 stays live" becomes "mgmt0_stays_live". The cast is
                             // needed because std::isalnum is undefined for negative char values.
                             for (auto& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// plainGraph receives only the cables, so it cannot know device state. The same network is split
// in the full graph for two reasons: the switch is off and the ports are in VLANs 10 and 20.
TEST(SegmentGraph, PlainGraphIgnoresPowerAndVlans) {
    NetworkBuilder b;
    twoPcsOnManagedSwitch(b, 10, 20);
    b.device("d1").powerState = "off";
    EXPECT_FALSE(joined(b.network, "d2", "d3"));
    EXPECT_TRUE(shortestPath("d2", "d3", plainGraph(b.network.cables)).has_value());
}

TEST(SegmentGraph, UsableCablesWithoutAutoMdix) {
    NetworkBuilder b;
    const auto sw1 = b.add("switch", "S1");
    const auto sw2 = b.add("switch", "S2");
    const auto pc1 = b.pc("A", "1.1.1.1");
    const auto pc2 = b.pc("B", "1.1.1.2");
    const auto pcToPc = b.cable(pc1, 0, pc2, 0);
    const auto swToSw = b.cable(sw1, 1, sw2, 1);
    const auto pcToSw = b.cable(pc1, 0, sw1, 0);
    // No device d404 exists. With an unknown end the cable cannot be called a link between two
    // like devices, so it stays in both expected lists.
    const auto toNowhere = b.cable(pc2, 0, "d404", 0);
    auto ids = [](const Cables& cables) {
        std::vector<std::string> out;
        for (const auto& c : cables)
            out.push_back(c.id);
        return out;
    };
    // The last argument is auto MDI-X. When it is false, the PC-to-PC and switch-to-switch cables
    // drop out; the others keep their order.
    EXPECT_EQ(ids(usableCables(b.network.cables, b.network.devices, true)),
              (std::vector<std::string>{pcToPc, swToSw, pcToSw, toNowhere}));
    EXPECT_EQ(ids(usableCables(b.network.cables, b.network.devices, false)),
              (std::vector<std::string>{pcToSw, toNowhere}));
}

TEST(SegmentGraph, NodeKeys) {
    struct Case {
        const char* key;
        NodeKind kind;
        const char* device;
        std::int64_t number;
    };
    // A bare iflan reads as VLAN 1, while kinds without a number give 0. An unknown suffix is not
    // split off: the whole text becomes the device id.
    const Case cases[] = {
        {"d1", NodeKind::Device, "d1", 0},
        {"d2::vlan10", NodeKind::SwitchVlan, "d2", 10},
        {"d3::iflan", NodeKind::RouterLan, "d3", 1},
        {"d3::iflanv30", NodeKind::RouterLan, "d3", 30},
        {"d3::ifwan", NodeKind::RouterWan, "d3", 0},
        {"d4::port2", NodeKind::WcdPort, "d4", 2},
        {"d5::gi1", NodeKind::EnterpriseIf, "d5", 1},
        {"d6::mgmt", NodeKind::ServerMgmt, "d6", 0},
        {"d7::other", NodeKind::Device, "d7::other", 0},
    };
    for (const auto& c : cases) {
        const auto parsed = parseNodeKey(c.key);
        EXPECT_EQ(parsed.kind, c.kind) << c.key;
        EXPECT_EQ(parsed.deviceId, c.device) << c.key;
        EXPECT_EQ(parsed.number, c.number) << c.key;
    }
}

TEST(SegmentGraph, VlansInUseAndTrunkNodes) {
    NetworkBuilder b;
    routerTrunk(b, "30, 10");
    // The list is not in numeric order: 20 is named only by the switch and comes after 10 and 30
    // from the router.
    EXPECT_EQ(vlansInUse(b.network.devices), (std::vector<std::int64_t>{1, 10, 30, 20}));
    const auto nodes = endNodes(&b.device("d1"), "d1", 1, vlansInUse(b.network.devices));
    // ASSERT, not EXPECT, because the next lines index the list. The text "30, 10" allows two
    // VLANs, and their nodes come out as 10, then 30.
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0].key, "d1::iflanv10");
    EXPECT_EQ(nodes[1].key, "d1::iflanv30");
    EXPECT_TRUE(portCarriesNode(b.device("d2"), 0, "d2::vlan20", b.network.devices));
    EXPECT_FALSE(portCarriesNode(b.device("d2"), 1, "d2::vlan20", b.network.devices));
}

TEST(SegmentGraph, PathsHopsAndSegmentDevices) {
    NetworkBuilder b;
    twoPcsOnSwitch(b);
    const auto graph = buildGraph(b.network.cables, b.network.devices);
    // An empty path means already there and differs from no value, which means no route.
    EXPECT_EQ(shortestPath("d2", "d2", graph), CablePath{});
    EXPECT_TRUE(hopsOf("d2", {}, graph).empty());
    const auto path = shortestPath("d2", "d3", graph);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(hopsOf("d2", *path, graph),
              (std::vector<Hop>{{"d4", "d2", "d1"}, {"d5", "d1", "d3"}}));
    EXPECT_EQ(segmentDevices("d1", b.network.devices, b.network.cables, graph),
              (std::vector<std::string>{"d1", "d2", "d3"}));
    // An unknown device still yields itself, so the result is not empty.
    EXPECT_EQ(segmentDevices("d9", b.network.devices, b.network.cables, graph),
              (std::vector<std::string>{"d9"}));
    EXPECT_EQ(reachSet("d2", graph), (std::vector<std::string>{"d2", "d1", "d3"}));
}

} // namespace
} // namespace zyp::sim

namespace zyp::sim {
namespace {

// Random choices for the generated networks below: a device among some, and one of 8 ports.
class Picks {
public:
    explicit Picks(unsigned seed) : m_random(seed) {}
    std::string device(const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(m_random)];
    }
    int port() { return std::uniform_int_distribution<int>(0, 7)(m_random); }

private:
    std::mt19937 m_random;
};

// Loops, parallel cables and trunks give many equally short paths; the one-search-per-target
// paths must be the very paths the plain breadth-first search picks.
TEST(SegmentGraph, PathsToATargetMatchShortestPaths) {
    Picks picks(7);
    NetworkBuilder b;
    std::vector<std::string> switches;
    for (int i = 0; i < 12; ++i) {
        switches.push_back(b.add("switch", "S" + std::to_string(i)));
        if (i % 3 == 0)
            b.managed(switches.back(), {1, 10, 1, 10, 1, 10, 1, 10},
                      {"trunk", "trunk", "access", "access", "trunk", "access", "trunk", "access"});
    }
    std::vector<std::string> pcs;
    for (int i = 0; i < 20; ++i)
        pcs.push_back(b.pc("PC-" + std::to_string(i), "10.0.0." + std::to_string(i + 1)));
    for (int i = 0; i < 30; ++i)
        b.cable(picks.device(switches), picks.port(), picks.device(switches), picks.port());
    for (const auto& pc : pcs)
        b.cable(pc, 0, picks.device(switches), picks.port());

    const auto graph = buildGraph(b.network.cables, b.network.devices);
    std::vector<std::string> keys;
    for (std::size_t node = 0; node < graph.nodeCount(); ++node)
        keys.push_back(graph.keyOf(static_cast<int>(node)));
    keys.push_back("d999"); // not in the graph
    int compared = 0;
    for (const auto& target : keys) {
        const PathsTo paths(target, graph);
        for (const auto& start : keys) {
            EXPECT_EQ(paths.from(start), shortestPath(start, target, graph))
                << start << " -> " << target;
            compared += paths.from(start).has_value() ? 1 : 0;
        }
    }
    EXPECT_GT(compared, 100);
}

} // namespace
} // namespace zyp::sim

namespace zyp::sim {
namespace {

// Lookups of device ids and node keys: across many growths every text keeps the number it was
// first given, and texts never stored are not found.
TEST(TextIndex, KeepsTheFirstNumberOfEveryTextThroughGrowth) {
    std::vector<std::string> texts;
    for (int i = 0; i < 1000; ++i)
        texts.push_back(i % 7 == 0 ? "d" + std::to_string(i / 7) : "x" + std::to_string(i));
    const auto textAt = [&](int n) -> std::string_view {
        return texts[static_cast<std::size_t>(n)];
    };
    TextIndex index;
    EXPECT_EQ(index.find("d0", textAt), -1);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int given = index.insert(texts[i], static_cast<int>(i), textAt);
        const auto first = std::find(texts.begin(), texts.end(), texts[i]) - texts.begin();
        EXPECT_EQ(given, first) << texts[i];
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto first = std::find(texts.begin(), texts.end(), texts[i]) - texts.begin();
        EXPECT_EQ(index.find(texts[i], textAt), first) << texts[i];
    }
    for (const auto* absent : {"", "d", "x0", "d1000", "x1001"})
        EXPECT_EQ(index.find(absent, textAt), -1) << absent;
}

// One SegmentMembers answers for many devices in a row; each answer must be the one a fresh
// search gives, also for devices that are switched off (their nodes are not in the graph), ids
// used twice and cable ends that name no device.
TEST(SegmentGraph, SegmentsAskedOneAfterAnotherMatchFreshSearches) {
    Picks picks(11);
    NetworkBuilder b;
    std::vector<std::string> ids;
    for (int i = 0; i < 8; ++i) {
        ids.push_back(b.add("switch", "S" + std::to_string(i)));
        if (i % 2 == 0)
            b.managed(
                ids.back(), {1, 10, 1, 10, 1, 10, 1, 10},
                {"trunk", "access", "access", "trunk", "access", "access", "access", "trunk"});
    }
    for (int i = 0; i < 16; ++i) {
        ids.push_back(b.pc("PC-" + std::to_string(i), "10.0.0." + std::to_string(i + 1)));
        if (i % 5 == 0)
            b.device(ids.back()).powerState = "off";
    }
    b.network.devices.push_back(b.network.devices[3]); // a second device with the id of the fourth
    for (int i = 0; i < 30; ++i)
        b.cable(picks.device(ids), picks.port(), picks.device(ids), picks.port());
    b.cable("ghost", 0, ids[0], 7);

    const auto& net = b.network;
    const auto graph = buildGraph(net.cables, net.devices);
    const SegmentMembers members(net.devices, net.cables, graph);
    ids.push_back("ghost");
    std::size_t longest = 0;
    for (int round = 0; round < 2; ++round) {
        for (const auto& id : ids) {
            const auto fresh = segmentDevices(id, net.devices, net.cables, graph);
            EXPECT_EQ(members.of(id), fresh) << id;
            longest = std::max(longest, fresh.size());
        }
    }
    EXPECT_GT(longest, 4u);
}

} // namespace
} // namespace zyp::sim
