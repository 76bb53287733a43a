/*
 * Checks how addresses are grouped into broadcast domains, when two equal addresses conflict, and
 * what the canvas markers and the IP table show of it. Tests build a small network with Net, whose
 * devices and cables go straight into the functions. Device rows become address entries; the
 * entries are placed in domains by following the cables, and equal addresses inside one domain
 * form a conflict group. Markers, messages and tooltips are then derived from those conflicts.
 * Domain names and row order also depend on a name comparison that the caller can replace, and
 * several tests do so to show where it counts.
 */
#include "sim/ip_conflicts.h"
#include "sim/ip_table.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace zyp::sim {
namespace {

using model::DeviceType;

constexpr const char* kMask = "255.255.255.0";

// Builds small networks by hand. Ids differ from labels so that tests see which one is shown.
struct Net {
    // The order of adding matters: conflicts are expected in device order, and table rows with
    // equal labels keep it.
    Devices devices;
    Cables cables;

    // The returned reference points into the device list, and adding another device may move the
    // elements. Use it at once, or fetch the device again with device() as the trunk case does.
    Device& add(const std::string& id, DeviceType type, const std::string& label) {
        Device device;
        device.id = id;
        device.type = type;
        device.label = label;
        devices.push_back(device);
        return devices.back();
    }

    // Static with the address when one is given, DHCP otherwise.
    Device& pc(const std::string& id, const std::string& label, const std::string& address = "") {
        auto& device = add(id, DeviceType::Pc, label);
        device.config.ipMode = address.empty() ? "dhcp" : "static";
        device.config.ipAddress = address;
        // Stored for DHCP as well, although a PC without an assigned address must still show \"-\"
        // as its mask.
        device.config.subnetMask = kMask;
        return device;
    }

    // A switch without the managed flag: it has no address row of its own, and its domain reads as
    // \"Default\" instead of a VLAN number.
    Device& hub(const std::string& id, const std::string& label) {
        return add(id, DeviceType::Switch, label);
    }

    // Both lists are indexed by port, so {10, 20} puts port 0 in VLAN 10 and port 1 in VLAN 20.
    // Without modes the ports act as access ports, which the case with two switches joined in VLAN
    // 1 relies on.
    Device& managedSwitch(const std::string& id, const std::string& label,
                          std::vector<std::optional<std::int64_t>> vlans = {},
                          std::vector<std::optional<std::string>> modes = {}) {
        auto& device = add(id, DeviceType::Switch, label);
        device.managed = true;
        device.portVlans = std::move(vlans);
        device.portModes = std::move(modes);
        return device;
    }

    // Routers share this LAN address unless a test gives another. That makes no conflict as long
    // as their LANs are separate domains.
    Device& router(const std::string& id, const std::string& label,
                   const std::string& lanAddress = "192.168.1.1") {
        auto& device = add(id, DeviceType::RouterConsumer, label);
        device.config.ipAddress = lanAddress;
        device.config.subnetMask = kMask;
        return device;
    }

    // Interfaces in port order; an empty address leaves the port's interface out.
    Device& enterprise(const std::string& id, const std::string& label,
                       std::vector<std::pair<std::string, bool>> addressAndShutdown = {}) {
        auto& device = add(id, DeviceType::RouterEnterprise, label);
        model::InterfaceMap interfaces;
        for (std::size_t port = 0; port < addressAndShutdown.size(); ++port) {
            const auto& [address, shutdown] = addressAndShutdown[port];
            if (!address.empty())
                interfaces.push_back(
                    {"GigabitEthernet0/" + std::to_string(port), {address, kMask, shutdown, {}}});
        }
        device.enterpriseRouter = model::EnterpriseRouterConfig{interfaces, std::nullopt, {}};
        return device;
    }

    // A line is addressed by its port index in a cable, while labels count from one: port 1 reads
    // as \"poort 2\".
    Device& wanPort(const std::string& id, const std::string& label, std::int64_t lines = 1) {
        auto& device = add(id, DeviceType::Wcd, label);
        device.portCount = lines;
        return device;
    }

    // Port 0 carries the server's main address and port 1 is mgmt0. The management port is enabled
    // when an address for it is given; otherwise the server has no roles.
    Device& server(const std::string& id, const std::string& label, const std::string& address,
                   std::optional<std::string> oobAddress = std::nullopt) {
        auto& device = add(id, DeviceType::Server, label);
        device.config.ipMode = "static";
        device.config.ipAddress = address;
        device.config.subnetMask = kMask;
        if (oobAddress) {
            model::OobManagement oob;
            oob.enabled = true;
            oob.ipAddress = *oobAddress;
            oob.subnetMask = kMask;
            device.config.serverRoles = model::ServerRoles{};
            device.config.serverRoles->oobManagement = oob;
        }
        return device;
    }

    void cable(const std::string& from, std::int64_t fromPort, const std::string& to,
               std::int64_t toPort) {
        Cable c;
        // Ids follow the order of the calls: c1, c2 and so on. The marker tests expect cables by
        // these ids, so inserting a cable in a test renumbers the ones after it. The ends are not
        // checked, which lets tests cable to devices that do not exist.
        c.id = "c" + std::to_string(cables.size() + 1);
        c.from = {from, fromPort, {}};
        c.to = {to, toPort, {}};
        cables.push_back(c);
    }

    // The id must belong to a device that was added before. With a duplicate id the first one is
    // returned.
    Device& device(const std::string& id) {
        return *std::find_if(devices.begin(), devices.end(),
                             [&](const Device& d) { return d.id == id; });
    }

    // Every addressable interface of the network, as the canvas checks them.
    std::vector<AddressEntry> entries(const Assignments& assignments = {}) const {
        std::vector<AddressEntry> result;
        for (const auto& d : devices) {
            for (const auto& row : addressRows(d, assignments)) {
                // A row without a node key has no place in the network to start from and gives no
                // entry. The entry key joins device id and suffix, as in \"r1-WAN\", while the
                // node key tells which port group the address sits on.
                if (row.nodeKey)
                    result.push_back({rowKey(d.id, row.suffix), d.id, *row.nodeKey, row.ipAddress});
            }
        }
        return result;
    }

    // Hands back just the map from entry key to membership, which is enough for the tests on
    // naming.
    std::unordered_map<std::string, DomainMembership> domains(const NameLess& less = plainNameLess,
                                                              const Assignments& assignments = {}) {
        return domainsAndConflicts(entries(assignments), devices, cables, less).byKey;
    }

    std::vector<std::string> conflictingDevices() const {
        std::vector<std::string> ids;
        // Gives one id per conflicting address, so a device with two conflicts would be listed
        // twice.
        for (const auto& entry : conflictEntries(devices, cables, {}))
            ids.push_back(entry.deviceId);
        return ids;
    }
};

using Strings = std::vector<std::string>;

// --- Address rows ---------------------------------------------------------------------------

TEST(IpAddressRows, OneRowPerAddressableInterface) {
    // The first member is the node that got the address: a router's WAN side has its own node key,
    // a PC uses its id. The devices r1 and pc3 have no assignment and must show that they lack an
    // address.
    Assignments assignments{
        {routerWanNode("r2"), "wan", "203.0.113.1", "255.255.255.0", "", "", std::nullopt},
        {"pc2", "srv", "192.168.1.100", "255.255.255.0", "", "", std::nullopt},
    };
    Net net;
    net.managedSwitch("sw1", "Switch-1").managementIp = "10.0.0.2";
    net.managedSwitch("sw2", "Switch-2");
    net.hub("sw3", "Switch-3");
    net.wanPort("wan", "WAN-1");
    net.router("r1", "Router-1", "");
    net.router("r2", "Router-2");
    // The middle port has no interface and so no row, yet the last one must still be numbered 2,
    // in its name as well as in its node key.
    net.enterprise("e1", "R", {{"10.0.0.1", false}, {"", false}, {"10.0.2.1", true}});
    net.pc("pc1", "PC-1", "192.168.1.10");
    net.pc("pc2", "PC-2");
    net.pc("pc3", "PC-3");
    net.server("srv1", "Server-1", "192.168.1.5", "10.9.9.9");

    struct Case {
        std::string deviceId;
        std::vector<AddressRow> rows;
    };
    // Managed switches get a row even without an address, while an unmanaged switch and a WAN port
    // get none. A missing static address shows \"-\" but keeps its mask; a DHCP interface without
    // an assignment shows \"-\" for both. A shut-down interface keeps its row and says so in the
    // status.
    const Case cases[] = {
        {"sw1", {{"", "sw1::vlan1", "10.0.0.2", kMask, "Beheer-IP (VLAN 1)"}}},
        {"sw2", {{"", "sw2::vlan1", "-", kMask, "Beheer-IP (VLAN 1)"}}},
        {"sw3", {}},
        {"wan", {}},
        {"r1",
         {{"LAN", routerLanNode("r1", 1), "-", kMask, "Statisch"},
          {"WAN", routerWanNode("r1"), "-", "-", "DHCP (geen adres)"}}},
        {"r2",
         {{"LAN", routerLanNode("r2", 1), "192.168.1.1", kMask, "Statisch"},
          {"WAN", routerWanNode("r2"), "203.0.113.1", kMask, "DHCP (toegewezen)"}}},
        {"e1",
         {{"GigabitEthernet0/0", interfaceNode("e1", 0), "10.0.0.1", kMask, "Statisch"},
          {"GigabitEthernet0/2", interfaceNode("e1", 2), "10.0.2.1", kMask,
           "Statisch (shutdown)"}}},
        {"pc1", {{"", "pc1", "192.168.1.10", kMask, "Statisch"}}},
        {"pc2", {{"", "pc2", "192.168.1.100", kMask, "DHCP (toegewezen)"}}},
        {"pc3", {{"", "pc3", "-", "-", "DHCP (geen adres)"}}},
        {"srv1",
         {{"", "srv1", "192.168.1.5", kMask, "Statisch"},
          {"mgmt0", managementNode("srv1"), "10.9.9.9", kMask, "OOB Beheer"}}},
    };
    for (const auto& c : cases) {
        const auto rows = addressRows(net.device(c.deviceId), assignments);
        // Stops the test when the counts differ, since the loop below reads both lists by the same
        // index.
        ASSERT_EQ(rows.size(), c.rows.size()) << c.deviceId;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].suffix, c.rows[i].suffix) << c.deviceId << " " << i;
            EXPECT_EQ(rows[i].nodeKey, c.rows[i].nodeKey) << c.deviceId << " " << i;
            EXPECT_EQ(rows[i].ipAddress, c.rows[i].ipAddress) << c.deviceId << " " << i;
            EXPECT_EQ(rows[i].subnetMask, c.rows[i].subnetMask) << c.deviceId << " " << i;
            EXPECT_EQ(rows[i].status, c.rows[i].status) << c.deviceId << " " << i;
        }
    }
    EXPECT_EQ(rowKey("r1", "WAN"), "r1-WAN");
    EXPECT_EQ(rowKey("pc1", ""), "pc1");
}

// --- Naming domains -------------------------------------------------------------------------

TEST(IpDomains, LabelAndVlanFollowWhatTheDomainHolds) {
    // The build function fills a fresh network, and entryKey picks the address whose domain is
    // looked up. Label and VLAN are what that domain must be called.
    struct Case {
        const char* name;
        std::function<void(Net&)> build;
        std::string entryKey;
        std::string label;
        std::string vlan;
    };
    const Case cases[] = {
        {"PCs on an unmanaged switch",
         [](Net& n) {
             n.hub("sw1", "Switch-1");
             n.pc("pc1", "PC-1", "192.168.1.10");
             n.cable("pc1", 0, "sw1", 0);
         },
         "pc1", "Switch-1", "Default"},
        {"access port of a managed switch",
         [](Net& n) {
             // The PC is on port 0, the first in the list, and so in VLAN 10; port 1 in VLAN 20
             // plays no part.
             n.managedSwitch("sw1", "Switch-1", {10, 20});
             n.pc("pc1", "PC-1", "192.168.1.10");
             n.cable("pc1", 0, "sw1", 0);
         },
         "pc1", "Switch-1", "VLAN 10"},
        {"management address of a lone managed switch", [](Net& n) { n.managedSwitch("sw1", "S"); },
         "sw1", "S", "VLAN 1"},
        {"trunk carries the router's VLAN 1 and VLAN 30",
         [](Net& n) {
             // VLAN 30 has to cross the trunk. The PC enters on access port 0 and leaves by trunk
             // port 1 to the router's trunk port 1, while the router itself has VLAN 30 on its
             // port 2. Untagged reasoning would end in VLAN 1, so the label and VLAN together show
             // that the tag was followed.
             n.managedSwitch("sw1", "Switch-1", {30, 1}, {"access", "trunk"});
             n.router("r1", "Router-1").portVlans = {std::nullopt, std::nullopt, 30};
             n.device("r1").portModes = {std::nullopt, "trunk"};
             n.pc("pc1", "PC-1", "192.168.1.10");
             n.cable("pc1", 0, "sw1", 0);
             n.cable("sw1", 1, "r1", 1);
         },
         "pc1", "Router-1 LAN", "VLAN 30"},
        {"router LAN beats the switch in between",
         [](Net& n) {
             // The switch sorts before the router by name, so the router can win here on its kind
             // alone.
             n.hub("sw1", "A-switch");
             n.router("r1", "Router-1");
             n.pc("pc1", "PC-1", "192.168.1.10");
             n.cable("pc1", 0, "sw1", 0);
             n.cable("sw1", 1, "r1", 1);
         },
         "pc1", "Router-1 LAN", "Default"},
        {"first router by name, not by id",
         [](Net& n) {
             n.hub("sw1", "Switch-1");
             // Id and label are crossed on purpose. Both the smaller id and a case-sensitive
             // comparison would choose \"Router-B\"; comparing without case puts \"router-a\"
             // first.
             n.router("a", "Router-B");
             n.router("b", "router-a");
             n.cable("a", 1, "sw1", 0);
             n.cable("b", 1, "sw1", 1);
         },
         "a-LAN", "router-a LAN", "Default"},
        {"enterprise interface",
         [](Net& n) {
             n.enterprise("e1", "R", {{"", false}, {"10.0.1.1", false}});
             n.pc("pc1", "PC-1", "10.0.1.10");
             n.cable("pc1", 0, "e1", 1);
         },
         "pc1", "R GigabitEthernet0/1", "Default"},
        {"two interfaces of one router: the smaller key, whichever the walk meets first",
         [](Net& n) {
             n.pc("pc1", "PC-1", "10.0.1.10");
             n.hub("sw1", "Switch-1");
             n.enterprise("e1", "R", {{"", false}, {"10.0.1.1", false}, {"10.0.2.1", false}});
             // The cable to port 2 comes before the one to port 1, so taking the first interface
             // found would give GigabitEthernet0/2.
             n.cable("sw1", 0, "e1", 2);
             n.cable("sw1", 1, "e1", 1);
             n.cable("pc1", 0, "sw1", 2);
         },
         "pc1", "R GigabitEthernet0/1", "Default"},
        {"WAN port with one line",
         [](Net& n) {
             // With a single line the label leaves out the line number, unlike the two cases
             // below.
             n.wanPort("w1", "WAN-1");
             n.router("r1", "Router-1");
             n.cable("w1", 0, "r1", 0);
         },
         "r1-WAN", "WAN (WAN-1)", "Default"},
        {"first of two lines, with a switch on it",
         [](Net& n) {
             n.wanPort("w1", "WAN-1", 2);
             // The WAN line names the domain even though there is a switch in it.
             n.hub("sw1", "Switch-1");
             n.pc("pc1", "PC-1", "203.0.113.50");
             n.cable("w1", 0, "sw1", 0);
             n.cable("pc1", 0, "sw1", 1);
         },
         "pc1", "WAN (WAN-1 poort 1)", "Default"},
        {"second line of a WAN port",
         [](Net& n) {
             n.wanPort("w1", "WAN-1", 2);
             n.router("r1", "Router-1");
             n.cable("w1", 1, "r1", 0);
         },
         "r1-WAN", "WAN (WAN-1 poort 2)", "Default"},
        {"two routers WAN to WAN",
         [](Net& n) {
             // No WAN port is involved, so there is no name to put between brackets.
             n.router("r1", "Router-1");
             n.router("r2", "Router-2");
             n.cable("r1", 0, "r2", 0);
         },
         "r1-WAN", "WAN", "Default"},
        {"switches in a loop",
         [](Net& n) {
             // The three cables form a ring, so following them has to stop at nodes already seen.
             // The PC hangs on Switch-2, which was also added first, but the smallest name
             // decides.
             n.hub("s2", "Switch-2");
             n.hub("s1", "Switch-1");
             n.hub("s3", "Switch-3");
             n.pc("pc1", "PC-1", "192.168.1.10");
             n.cable("s1", 0, "s2", 0);
             n.cable("s2", 1, "s3", 0);
             n.cable("s3", 1, "s1", 1);
             n.cable("pc1", 0, "s2", 2);
         },
         "pc1", "Switch-1", "Default"},
        {"uncabled PC", [](Net& n) { n.pc("pc1", "PC-1", "192.168.1.10"); }, "pc1",
         "Niet verbonden", "Default"},
        {"uncabled management port",
         [](Net& n) {
             // The server's main port is cabled and its management port is not. The two are
             // separate nodes, so mgmt0 must not borrow the domain of Switch-1.
             n.server("srv1", "Server-1", "192.168.1.5", "10.9.9.9");
             n.hub("sw1", "Switch-1");
             n.cable("srv1", 0, "sw1", 0);
         },
         "srv1-mgmt0", "Server-1 mgmt0 (niet verbonden)", "Default"},
        {"two PCs on one cable",
         [](Net& n) {
             n.pc("pc1", "PC-1", "192.168.1.10");
             n.pc("pc2", "PC-2", "192.168.1.11");
             n.cable("pc1", 0, "pc2", 0);
         },
         "pc1", "Directe kabel", "Default"},
        {"PC cabled to a missing device",
         [](Net& n) {
             // A cable to an unknown device still counts as a cable, so the PC does not read as
             // unconnected.
             n.pc("pc1", "PC-1", "192.168.1.10");
             n.cable("pc1", 0, "ghost", 3);
         },
         "pc1", "Directe kabel", "Default"},
    };
    for (const auto& c : cases) {
        Net net;
        c.build(net);
        const auto domains = net.domains();
        // The lookup with at() below would throw on an absent key; this fails with the name of the
        // case instead.
        ASSERT_TRUE(domains.contains(c.entryKey)) << c.name;
        const auto& domain = domains.at(c.entryKey).domain;
        EXPECT_EQ(domain.label, c.label) << c.name;
        EXPECT_EQ(domain.vlan, c.vlan) << c.name;
    }
}

TEST(IpDomains, InterfaceWithoutNameReadsAsPort) {
    Net net;
    net.enterprise("e1", "R");
    // These entries are written by hand because rows come from stored interfaces, and here neither
    // port has one. The second names a device that does not exist, so its id stands in for the
    // label.
    const std::vector<AddressEntry> entries{
        {"a", "e1", interfaceNode("e1", 5), "10.0.0.1"},
        {"b", "ghost", interfaceNode("ghost", 1), "10.0.0.1"},
    };
    const auto domains = domainsAndConflicts(entries, net.devices, net.cables).byKey;
    EXPECT_EQ(domains.at("a").domain.label, "R poort 5");
    EXPECT_EQ(domains.at("b").domain.label, "ghost poort 1");
}

// Three PCs on one of two joined switches: pc1 and pc2 share an address, pc3 has its own. The
// cables are c1 to c3 for the PCs and c4 between the switches, which the marker test relies on.
class IpSwitchedPcs : public ::testing::Test {
protected:
    void SetUp() override {
        net.hub("sw1", "Switch-1");
        net.hub("sw2", "Switch-2");
        net.pc("pc1", "PC-1", "192.168.1.10");
        net.pc("pc2", "PC-2", "192.168.1.10");
        net.pc("pc3", "PC-3", "192.168.1.11");
        net.cable("pc1", 0, "sw1", 0);
        net.cable("pc2", 0, "sw1", 1);
        net.cable("pc3", 0, "sw1", 2);
        net.cable("sw1", 3, "sw2", 0);
    }
    Net net;
};

TEST_F(IpSwitchedPcs, OneDomainNamedOnceForAllItsNodes) {
    const auto domains = net.domains();
    // The first member identifies the domain and is one of its node keys. It must be the same for
    // all three PCs, whichever of them is looked up.
    const Domain expected{"pc1", "Switch-1", "Default"};
    for (const auto* key : {"pc1", "pc2", "pc3"})
        EXPECT_EQ(domains.at(key).domain, expected) << key;
}

TEST_F(IpSwitchedPcs, CollatorChoosesTheName) {
    // Turning the order round makes Switch-2 win, although the PC is plugged into Switch-1. The
    // name depends on the comparison and not on the distance.
    const auto reversed = [](const std::string& a, const std::string& b) { return b < a; };
    EXPECT_EQ(net.domains(reversed).at("pc1").domain.label, "Switch-2");
}

TEST(IpDomains, PlainNameOrderIsCaseBlindAndNotNumeric) {
    // Compares character by character: at the first difference '1' comes before '2', so PC-10
    // precedes PC-2.
    EXPECT_TRUE(plainNameLess("PC-10", "PC-2"));
    EXPECT_TRUE(plainNameLess("pc-2", "PC-3"));
    EXPECT_FALSE(plainNameLess("PC-3", "pc-2"));
    // Equal but for case: an order all the same, so sorting is stable from run to run.
    EXPECT_NE(plainNameLess("Pc", "pc"), plainNameLess("pc", "Pc"));
    EXPECT_FALSE(plainNameLess("pc", "pc"));
    // The two bytes are an accented letter in UTF-8. Bytes must be compared as unsigned: 0xC3 is
    // above 'z' at 0x7A, but as a signed char it would be negative and sort first.
    EXPECT_TRUE(plainNameLess("z", "\xc3\xa9")); // non-ASCII bytes sort after ASCII
}

// --- Conflicts ------------------------------------------------------------------------------

TEST(IpConflicts, SameAddressConflictsOnlyInsideOneDomain) {
    struct Case {
        const char* name;
        std::function<void(Net&)> build;
        Strings conflicting; // device ids, in device order
        // Compared for the conflicts that are found, so the cases without any leave it empty.
        std::string domain;  // of the conflict, when there is one
    };
    // Shared by most cases below. A case that cables just one of the PCs leaves the other
    // unconnected, as a bystander.
    const auto twoPcs = [](Net& n, const std::string& a, const std::string& b) {
        n.pc("pc1", "PC-1", a);
        n.pc("pc2", "PC-2", b);
    };
    const Case cases[] = {
        {"one unmanaged switch",
         [&](Net& n) {
             n.hub("sw1", "Switch-1");
             twoPcs(n, "192.168.1.10", "192.168.1.10");
             n.cable("pc1", 0, "sw1", 0);
             n.cable("pc2", 0, "sw1", 1);
         },
         {"pc1", "pc2"},
         "Switch-1"},
        {"two separate switches",
         [&](Net& n) {
             n.hub("sw1", "Switch-1");
             n.hub("sw2", "Switch-2");
             twoPcs(n, "192.168.1.10", "192.168.1.10");
             n.cable("pc1", 0, "sw1", 0);
             n.cable("pc2", 0, "sw2", 0);
         },
         {},
         ""},
        {"VLAN 10 and VLAN 20",
         [&](Net& n) {
             n.managedSwitch("sw1", "Switch-1", {10, 20});
             twoPcs(n, "192.168.1.10", "192.168.1.10");
             n.cable("pc1", 0, "sw1", 0);
             n.cable("pc2", 0, "sw1", 1);
         },
         {},
         ""},
        {"both in VLAN 10",
         [&](Net& n) {
             n.managedSwitch("sw1", "Switch-1", {10, 10});
             twoPcs(n, "192.168.1.10", "192.168.1.10");
             n.cable("pc1", 0, "sw1", 0);
             n.cable("pc2", 0, "sw1", 1);
         },
         {"pc1", "pc2"},
         "Switch-1"},
        {"VLAN 10 on two switches joined by a trunk",
         [&](Net& n) {
             // The path is port 0 in VLAN 10, over the trunk on port 1, to port 0 of the other
             // switch in VLAN 10. The trunk's own VLAN 1 must not stop it.
             n.managedSwitch("sw1", "Switch-1", {10, 1}, {"access", "trunk"});
             n.managedSwitch("sw2", "Switch-2", {10, 1}, {"access", "trunk"});
             twoPcs(n, "192.168.1.10", "192.168.1.10");
             n.cable("pc1", 0, "sw1", 0);
             n.cable("pc2", 0, "sw2", 0);
             n.cable("sw1", 1, "sw2", 1);
         },
         {"pc1", "pc2"},
         "Switch-1"},
        {"VLAN 10 on two switches joined by access ports in VLAN 1",
         [&](Net& n) {
             // The same network without port modes. Port 1 is now an access port that passes VLAN
             // 1, so the two VLAN 10 parts stay apart.
             n.managedSwitch("sw1", "Switch-1", {10, 1});
             n.managedSwitch("sw2", "Switch-2", {10, 1});
             twoPcs(n, "192.168.1.10", "192.168.1.10");
             n.cable("pc1", 0, "sw1", 0);
             n.cable("pc2", 0, "sw2", 0);
             n.cable("sw1", 1, "sw2", 1);
         },
         {},
         ""},
        {"management address of a switch",
         [&](Net& n) {
             // A management address lives in VLAN 1. No port VLANs are given, and the PC on port 0
             // must land there as well.
             n.managedSwitch("sw1", "Switch-1").managementIp = "192.168.1.10";
             twoPcs(n, "192.168.1.10", "192.168.1.20");
             n.cable("pc1", 0, "sw1", 0);
         },
         {"sw1", "pc1"},
         "Switch-1"},
        {"PC with the router's LAN address",
         [&](Net& n) {
             // Port 1 is on the LAN side; on port 0 the PC would be in the router's WAN domain and
             // not meet this address.
             n.router("r1", "Router-1", "192.168.1.1");
             twoPcs(n, "192.168.1.1", "192.168.1.2");
             n.cable("pc1", 0, "r1", 1);
         },
         {"r1", "pc1"},
         "Router-1 LAN"},
        {"two lines of one WAN port",
         [&](Net& n) {
             // The lines w1 port 0 and w1 port 1 each lead to their own switch, router and PC. If
             // the WAN port joined its lines, the two PCs would meet. The routers also share their
             // default LAN address, again in separate domains.
             n.wanPort("w1", "WAN-1", 2);
             n.hub("sa", "Switch-A");
             n.hub("sb", "Switch-B");
             n.router("r1", "Router-1");
             n.router("r2", "Router-2");
             twoPcs(n, "203.0.113.50", "203.0.113.50");
             n.cable("w1", 0, "sa", 0);
             n.cable("sa", 1, "r1", 0);
             n.cable("sa", 2, "pc1", 0);
             n.cable("w1", 1, "sb", 0);
             n.cable("sb", 1, "r2", 0);
             n.cable("sb", 2, "pc2", 0);
         },
         {},
         ""},
        {"a device that is off",
         [&](Net& n) {
             // Both the switch and one PC are off, and the conflict is reported all the same:
             // power plays no part in the check.
             n.hub("sw1", "Switch-1").powerState = "off";
             twoPcs(n, "192.168.1.10", "192.168.1.10");
             n.device("pc2").powerState = "off";
             n.cable("pc1", 0, "sw1", 0);
             n.cable("pc2", 0, "sw1", 1);
         },
         {"pc1", "pc2"},
         "Switch-1"},
        {"same number, different text",
         [&](Net& n) {
             // Addresses are compared as text, so a leading zero keeps these two apart.
             twoPcs(n, "192.168.1.010", "192.168.1.10");
             n.cable("pc1", 0, "pc2", 0);
         },
         {},
         ""},
        {"white space around an address",
         [&](Net& n) {
             // Spaces and tabs at the ends are dropped before comparing.
             twoPcs(n, " 192.168.1.10\t", "192.168.1.10");
             n.cable("pc1", 0, "pc2", 0);
         },
         {"pc1", "pc2"},
         "Directe kabel"},
        {"invalid addresses never conflict",
         [&](Net& n) {
             // Both texts are equal and in the same VLAN, so this shows that three numbers do not
             // count as an address.
             n.managedSwitch("sw1", "Switch-1").managementIp = "192.168.1";
             n.managedSwitch("sw2", "Switch-2").managementIp = "192.168.1";
             n.cable("sw1", 0, "sw2", 0);
         },
         {},
         ""},
        {"interface that is up",
         [&](Net& n) {
             n.enterprise("e1", "R", {{"10.0.0.1", false}});
             twoPcs(n, "10.0.0.1", "10.0.0.2");
             n.cable("pc1", 0, "e1", 0);
         },
         {"e1", "pc1"},
         "R GigabitEthernet0/0"},
        {"interface that is shut down",
         [&](Net& n) {
             // Differs from the case above in the shutdown flag alone. Such an interface still has
             // a row in the table but takes no part in conflicts.
             n.enterprise("e1", "R", {{"10.0.0.1", true}});
             twoPcs(n, "10.0.0.1", "10.0.0.2");
             n.cable("pc1", 0, "e1", 0);
         },
         {},
         ""},
        {"management port on its own switch",
         [&](Net& n) {
             // The addresses are crossed: PC-1 has the one of mgmt0 but sits on the switch of the
             // main port. Treating the server's two ports as one node would report a conflict.
             // PC-2 repeats the main address but is not cabled.
             n.server("srv1", "Server-1", "192.168.1.5", "192.168.1.10");
             n.hub("sw1", "Switch-1");
             n.hub("mgmt", "Beheer");
             twoPcs(n, "192.168.1.10", "192.168.1.5");
             n.cable("srv1", 0, "sw1", 0);
             n.cable("pc1", 0, "sw1", 1);
             n.cable("srv1", 1, "mgmt", 0);
         },
         {},
         ""},
    };
    for (const auto& c : cases) {
        // A new network per case, so that devices and cable ids of one case do not reach the next.
        Net net;
        c.build(net);
        const auto conflicts = conflictEntries(net.devices, net.cables, {});
        Strings ids;
        for (const auto& entry : conflicts) {
            ids.push_back(entry.deviceId);
            EXPECT_EQ(entry.domain.label, c.domain) << c.name;
        }
        EXPECT_EQ(ids, c.conflicting) << c.name;
    }
}

TEST(IpConflicts, EachEntryListsTheOthersInEntryOrder) {
    Net net;
    net.hub("sw1", "Switch-1");
    // The entry keys are deliberately out of order and differ from the device ids, so the expected
    // lists can follow entry order alone. The PCs are not in the device list; their cables are
    // enough to place them in a domain.
    const std::vector<AddressEntry> entries{
        {"c", "pc3", "pc3", "10.0.0.1"},
        {"a", "pc1", "pc1", "10.0.0.1"},
        {"d", "pc4", "pc4", "10.0.0.2"},
        {"b", "pc2", "pc2", "10.0.0.1"},
    };
    for (const auto* pc : {"pc1", "pc2", "pc3", "pc4"})
        net.cable(pc, 0, "sw1", 0);
    const auto domains = domainsAndConflicts(entries, net.devices, net.cables);
    EXPECT_EQ(conflictsWith(domains, "c"), (Strings{"a", "b"}));
    EXPECT_EQ(conflictsWith(domains, "a"), (Strings{"c", "b"}));
    EXPECT_EQ(conflictsWith(domains, "b"), (Strings{"c", "a"}));
    // An address that is alone in its domain and a key that was not passed in both give an empty
    // list, so callers need not check first.
    EXPECT_TRUE(conflictsWith(domains, "d").empty());
    EXPECT_TRUE(conflictsWith(domains, "unknown").empty());
    // The group is stored once, in entry order; conflictsWith leaves out the asking entry when it
    // reads it.
    EXPECT_EQ(domains.conflictGroups, (std::vector<Strings>{{"c", "a", "b"}}));
}

// Thousands of interfaces on one address (every managed switch left at its default management
// address): each is listed once, not once for every other, or the IP table of such a network
// takes gigabytes.
TEST(IpConflicts, ALargeConflictIsListedOnce) {
    constexpr int kCount = 3000;
    Net net;
    net.hub("sw", "Switch");
    for (int i = 0; i < kCount; ++i) {
        const auto id = "pc" + std::to_string(i);
        // Adding 10000 and dropping the first digit pads to four places: 7 gives \"10007\" and
        // then \"PC-0007\". Text order then equals number order, which the tooltip checks below
        // need.
        auto label = std::to_string(10000 + i);
        net.pc(id, "PC-" + label.substr(1), "10.0.0.1");
        net.cable(id, 0, "sw", 0);
    }
    const auto domains = domainsAndConflicts(net.entries(), net.devices, net.cables);
    ASSERT_EQ(domains.conflictGroups.size(), 1u);
    EXPECT_EQ(domains.conflictGroups.front().size(), static_cast<std::size_t>(kCount));
    // The entry holds a place instead of a list of the others: group 0, position 7, as pc7 is the
    // eighth entry.
    EXPECT_EQ(domains.byKey.at("pc7").conflict, (ConflictPlace{0, 7}));

    const auto table = ipTable(net.devices, net.cables, {}, true);
    ASSERT_EQ(table.conflictGroups.size(), 1u);
    EXPECT_EQ(table.conflictGroups.front().labels.size(), static_cast<std::size_t>(kCount));
    // The switch also has a row, without an address, and must not be counted.
    const auto conflicting = std::count_if(table.rows.begin(), table.rows.end(),
                                           [](const IpDialogRow& row) { return row.conflict; });
    EXPECT_EQ(conflicting, kCount);
    // The first row is PC-0000, because \"PC\" sorts before \"Switch\". Its tooltip names the
    // others in table order and leaves itself out, which the last check confirms.
    const auto tooltip = conflictTooltip(table, table.rows.front());
    // The tooltip runs to thousands of names, so a failure prints just 80 characters from the
    // relevant end.
    EXPECT_TRUE(tooltip.starts_with("Zelfde IP-adres als PC-0001, PC-0002, "))
        << tooltip.substr(0, 80);
    EXPECT_TRUE(tooltip.ends_with(", PC-2999 in domein Switch"))
        << tooltip.substr(tooltip.size() - 80);
    EXPECT_EQ(tooltip.find("PC-0000,"), std::string::npos);
}

// --- Canvas markers -------------------------------------------------------------------------

TEST_F(IpSwitchedPcs, MarksTheDevicesCablesAndMessage) {
    const auto entries = conflictEntries(net.devices, net.cables, {});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0],
              (ConflictEntry{"pc1", "pc1", "192.168.1.10", {"pc1", "Switch-1", "Default"}}));

    const auto tooltips = conflictDeviceTooltips(entries);
    const std::unordered_map<std::string, std::string> expectedTooltips{
        {"pc1", "IP-conflict: 192.168.1.10 wordt ook gebruikt in Switch-1"},
        {"pc2", "IP-conflict: 192.168.1.10 wordt ook gebruikt in Switch-1"},
    };
    EXPECT_EQ(tooltips, expectedTooltips);
    // The cables c3, to the PC with another address, and c4, between the switches, stay unmarked
    // although they belong to the same domain.
    EXPECT_EQ(conflictCableIds(entries, net.devices, net.cables),
              (std::unordered_set<std::string>{"c1", "c2"}));
    // Two devices conflict here, but they share domain and address and so make one message.
    EXPECT_EQ(conflictMessages(entries),
              (Strings{"IP-conflict gedetecteerd achter Switch-1 (192.168.1.10)"}));
}

TEST(IpConflictMarkers, OnlyCablesOnThePortThatCarriesTheAddress) {
    Net net;
    net.wanPort("w1", "WAN-1");
    net.router("r1", "Router-1", "192.168.1.1");
    net.server("srv1", "Server-1", "10.9.9.9", "192.168.1.1");
    net.pc("pc1", "PC-1", "192.168.1.1");
    net.hub("sw1", "Switch-1");
    net.cable("w1", 0, "r1", 0);    // c1: the router's WAN side
    net.cable("pc1", 0, "r1", 1);   // c2
    net.cable("srv1", 0, "sw1", 0); // c3: eth0 holds another address
    net.cable("srv1", 1, "r1", 2);  // c4: mgmt0 on the router's LAN
    const auto entries = conflictEntries(net.devices, net.cables, {});
    // The three are the router's LAN, the server's mgmt0 and the PC. They meet because the
    // router's ports 1 and 2 are on the same LAN.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(conflictCableIds(entries, net.devices, net.cables),
              (std::unordered_set<std::string>{"c2", "c4"}));
}

TEST(IpConflictMarkers, DeviceWithSeveralConflictsAndRepeatedMessages) {
    // Domains and entries are written by hand, as these functions need no network to turn entries
    // into text.
    const Domain lan{"r1::iflan", "Router-1 LAN", "Default"};
    const Domain wan{"r1::ifwan", "WAN", "Default"};
    const std::vector<ConflictEntry> entries{
        {"r1", "r1::iflan", "192.168.1.1", lan},
        {"r1", "r1::ifwan", "203.0.113.1", wan},
        {"pc1", "pc1", "192.168.1.1", lan},
    };
    // One device with two conflicts gets the opening words once, and its conflicts are joined with
    // a semicolon in entry order.
    EXPECT_EQ(conflictDeviceTooltips(entries).at("r1"),
              "IP-conflict: 192.168.1.1 wordt ook gebruikt in Router-1 LAN; 203.0.113.1 wordt ook "
              "gebruikt in WAN");
    // Router and PC give the same LAN message, which appears once, at the place of the first.
    EXPECT_EQ(conflictMessages(entries),
              (Strings{"IP-conflict gedetecteerd achter Router-1 LAN (192.168.1.1)",
                       "IP-conflict gedetecteerd achter WAN (203.0.113.1)"}));
    EXPECT_TRUE(conflictDeviceTooltips({}).empty());
    EXPECT_TRUE(conflictCableIds({}, {}, {}).empty());
}

TEST(IpConflictMarkers, StatusBoxShowsThreeAndCountsTheRest) {
    struct Case {
        std::size_t messages;
        Strings lines;
    };
    // Three messages fit without an extra line. From four on, the last line counts what is left
    // over: 4 - 3 = 1 and 6 - 3 = 3.
    const Case cases[] = {
        {0, {}},
        {3, {"m1", "m2", "m3"}},
        {4, {"m1", "m2", "m3", "en nog 1 andere conflicten"}},
        {6, {"m1", "m2", "m3", "en nog 3 andere conflicten"}},
    };
    for (const auto& c : cases) {
        Strings messages;
        for (std::size_t i = 1; i <= c.messages; ++i)
            messages.push_back("m" + std::to_string(i));
        EXPECT_EQ(conflictBoxLines(messages), c.lines) << c.messages;
    }
}

// --- Broken networks ------------------------------------------------------------------------

TEST(IpConflicts, BrokenCablesDoNotStopTheCheck) {
    Net net;
    net.hub("s1", "Switch-1");
    net.hub("s2", "Switch-2");
    // This interface has the conflicting address too, but on port 0, which has no cable. It stays
    // out of the conflict, as the cable below is on port 9.
    net.enterprise("e1", "R", {{"192.168.1.10", false}});
    net.pc("pc1", "PC-1", "192.168.1.10");
    net.pc("pc2", "PC-2", "192.168.1.10");
    net.cable("s1", 0, "s2", 0);
    net.cable("s2", 1, "s1", 1);     // a loop
    net.cable("pc1", 0, "ghost", 0); // to a device that does not exist
    net.cable("pc1", 7, "s1", 99);   // ports beyond the devices' port counts
    net.cable("pc2", 0, "s2", 2);
    net.cable("e1", 9, "s1", 3); // a router port without an interface carries nothing
    net.cables.push_back(Cable{"loose", {}, {}, std::nullopt, {}}); // ends that name nothing
    const auto twin = net.devices.front(); // a second device with an id already in use
    net.devices.push_back(twin);

    // The two PCs meet through pc1's second cable, the loop between the switches and pc2's cable,
    // despite the impossible port numbers.
    EXPECT_EQ(net.conflictingDevices(), (Strings{"pc1", "pc2"}));
    const auto entries = conflictEntries(net.devices, net.cables, {});
    // A PC has a single address, so both cables of pc1 are marked, including the one to the
    // missing device.
    EXPECT_EQ(conflictCableIds(entries, net.devices, net.cables),
              (std::unordered_set<std::string>{"c3", "c4", "c5"}));
    const auto table = ipTable(net.devices, net.cables, {}, true);
    // Five devices with one row each, plus one for the twin, which is kept as a row of its own.
    EXPECT_EQ(table.rows.size(), 6u);
    EXPECT_EQ(table.rows[0].label, "PC-1");
    EXPECT_EQ(table.rows[0].domain, "Switch-1");
}

// --- IP table -------------------------------------------------------------------------------

TEST(IpTable, NoDevicesGivesTheHintInsteadOfRows) {
    const auto table = ipTable({}, {}, {}, true);
    EXPECT_EQ(table.emptyText, "Plaats eerst apparaten op het werkvlak.");
    EXPECT_TRUE(table.rows.empty());
    EXPECT_TRUE(table.summary.empty());
}

TEST(IpTable, RowsPerDeviceWithPassiveRowsForDevicesWithoutAddress) {
    Net net;
    net.hub("sw1", "Switch-1");
    // Its first port gives no row. The second gives one although it is shut down, so this router
    // does not fall back to the passive row that e2 gets.
    net.enterprise("e1", "R", {{"", false}, {"10.0.1.1", true}});
    net.enterprise("e2", "R2");
    net.wanPort("w1", "WAN-1");
    net.router("r1", "Router-1");
    net.server("srv1", "Server-1", "192.168.1.5", "10.9.9.9");
    net.pc("pc1", "PC-1");
    net.cable("w1", 0, "r1", 0);

    struct Line {
        std::string label, type, address, mask, domain, vlan, status;
    };
    // In label order and not in the order of adding: a space sorts before '2', and that before
    // 'o', so \"R (\" comes first, then \"R2\", then \"Router-1\". The unmanaged switch has no
    // address but does name a domain, while the WAN port and the router without interfaces show
    // \"-\" there.
    const Line expected[] = {
        {"PC-1", "PC", "-", "-", "Niet verbonden", "Default", "DHCP (geen adres)"},
        {"R (GigabitEthernet0/1)", "ROUTER_ENTERPRISE", "10.0.1.1", kMask, "R GigabitEthernet0/1",
         "Default", "Statisch (shutdown)"},
        {"R2", "ROUTER_ENTERPRISE", "-", "-", "-", "-", "Geen interface ingesteld"},
        {"Router-1 (LAN)", "ROUTER_CONSUMER", "192.168.1.1", kMask, "Router-1 LAN", "Default",
         "Statisch"},
        {"Router-1 (WAN)", "ROUTER_CONSUMER", "-", "-", "WAN (WAN-1)", "Default",
         "DHCP (geen adres)"},
        {"Server-1", "SERVER", "192.168.1.5", kMask, "Niet verbonden", "Default", "Statisch"},
        {"Server-1 (mgmt0)", "SERVER", "10.9.9.9", kMask, "Server-1 mgmt0 (niet verbonden)",
         "Default", "OOB Beheer"},
        {"Switch-1", "SWITCH", "-", "-", "Switch-1", "Default", "Passief (Layer 2)"},
        {"WAN-1", "WCD", "-", "-", "-", "-", "Passief (geen IP nodig)"},
    };
    const auto table = ipTable(net.devices, net.cables, {}, true);
    EXPECT_TRUE(table.emptyText.empty());
    ASSERT_EQ(table.rows.size(), std::size(expected));
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const auto& row = table.rows[i];
        const auto& e = expected[i];
        EXPECT_EQ(row.label, e.label) << i;
        EXPECT_EQ(row.typeKey, e.type) << e.label;
        EXPECT_EQ(row.ipAddress, e.address) << e.label;
        EXPECT_EQ(row.subnetMask, e.mask) << e.label;
        EXPECT_EQ(row.domain, e.domain) << e.label;
        EXPECT_EQ(row.vlan, e.vlan) << e.label;
        EXPECT_EQ(row.status, e.status) << e.label;
        EXPECT_FALSE(row.conflict) << e.label;
    }
    EXPECT_TRUE(table.summary.empty());
}

TEST(IpTable, SortedByLabelInTextOrderKeepingDeviceOrderForEqualLabels) {
    Net net;
    // Two devices carry the same label and are told apart by address, so the result shows whether
    // their order survived the sorting.
    net.pc("a", "PC-2", "10.0.0.2");
    net.pc("b", "pc-3", "10.0.0.3");
    net.pc("c", "PC-10", "10.0.0.10");
    net.pc("d", "PC-2", "10.0.0.22");
    const auto labelsAndAddresses = [&](const NameLess& less) {
        Strings result;
        for (const auto& row : ipTable(net.devices, net.cables, {}, true, less).rows)
            result.push_back(row.label + " " + row.ipAddress);
        return result;
    };
    EXPECT_EQ(labelsAndAddresses(plainNameLess),
              (Strings{"PC-10 10.0.0.10", "PC-2 10.0.0.2", "PC-2 10.0.0.22", "pc-3 10.0.0.3"}));
    // Under this comparison the three labels of four characters count as equal, so they must keep
    // the order a, b, d. PC-10 moves from first to last.
    const auto byLength = [](const std::string& a, const std::string& b) {
        return a.size() < b.size();
    };
    EXPECT_EQ(labelsAndAddresses(byLength),
              (Strings{"PC-2 10.0.0.2", "pc-3 10.0.0.3", "PC-2 10.0.0.22", "PC-10 10.0.0.10"}));
}

class IpConflictTable : public ::testing::Test {
protected:
    void SetUp() override {
        // Device order differs from label order: the tooltip lists the others as the table does.
        net.hub("sw1", "Switch-1");
        net.pc("pc3", "PC-3", "192.168.1.10");
        net.pc("pc1", "PC-1", "192.168.1.10");
        net.pc("pc2", "PC-2", "192.168.1.10");
        // Switch-2 has the same address as the PCs, in its own VLAN 1, and PC-4 has it in VLAN 20.
        // With no cable to Switch-1, neither should join the conflict.
        net.managedSwitch("sw2", "Switch-2", {20, 20}).managementIp = "192.168.1.10";
        net.pc("pc4", "PC-4", "192.168.1.10");
        for (const auto* pc : {"pc1", "pc2", "pc3"})
            net.cable(pc, 0, "sw1", 0);
        net.cable("pc4", 0, "sw2", 0);
    }
    // The label must be in the table. The result refers into the table that was passed, so keep
    // that table in a variable while the row is in use.
    const IpDialogRow& row(const IpTable& table, const std::string& label) {
        return *std::find_if(table.rows.begin(), table.rows.end(),
                             [&](const IpDialogRow& r) { return r.label == label; });
    }
    Net net;
};

TEST_F(IpConflictTable, ConflictRowsTooltipsAndSummary) {
    const auto table = ipTable(net.devices, net.cables, {}, true);
    const auto& pc1 = row(table, "PC-1");
    EXPECT_TRUE(pc1.conflict);
    // The conflict takes the place of the usual status, which reads \"Statisch\" when warnings are
    // off.
    EXPECT_EQ(pc1.status, "Conflict (Dubbel IP)");
    EXPECT_EQ(conflictTooltip(table, pc1), "Zelfde IP-adres als PC-2, PC-3 in domein Switch-1");
    EXPECT_EQ(conflictTooltip(table, row(table, "PC-2")),
              "Zelfde IP-adres als PC-1, PC-3 in domein Switch-1");
    EXPECT_EQ(conflictTooltip(table, row(table, "PC-3")),
              "Zelfde IP-adres als PC-1, PC-2 in domein Switch-1");
    // PC-4 is in VLAN 20, the switch's own address in VLAN 1.
    EXPECT_FALSE(row(table, "PC-4").conflict);
    EXPECT_EQ(row(table, "PC-4").vlan, "VLAN 20");
    EXPECT_FALSE(row(table, "Switch-2").conflict);
    // Five interfaces have this address, but the count is 3: PC-4 and Switch-2 are each alone with
    // it in their domain.
    EXPECT_EQ(table.summary,
              "3 interfaces gebruiken een IP-adres dat in hetzelfde broadcastdomein al voorkomt. "
              "Een IP-adres moet uniek zijn binnen een domein; in verschillende domeinen mag "
              "hetzelfde adres wel.");
}

TEST_F(IpConflictTable, WarningsOffKeepsDomainsButShowsNoConflict) {
    const auto table = ipTable(net.devices, net.cables, {}, false);
    // The duplicates are still in the network, so this shows that turning warnings off clears the
    // flag and the tooltip on all rows while the domain columns stay filled.
    for (const auto& r : table.rows) {
        EXPECT_FALSE(r.conflict) << r.label;
        EXPECT_TRUE(conflictTooltip(table, r).empty()) << r.label;
    }
    EXPECT_EQ(row(table, "PC-1").status, "Statisch");
    EXPECT_EQ(row(table, "PC-1").domain, "Switch-1");
    EXPECT_EQ(row(table, "PC-4").vlan, "VLAN 20");
    EXPECT_TRUE(table.summary.empty());
}

} // namespace
} // namespace zyp::sim
