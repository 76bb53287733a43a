#include "model/device_kinds.h"
#include "model/device_ports.h"
#include "model/id_counter.h"

#include <gtest/gtest.h>

namespace zyp::model {
namespace {

// Leaves everything but id and type at its default, so a test sees the fallback for each field it
// does not set.
Device deviceOf(DeviceType type) {
    Device d;
    d.id = "d1";
    d.type = type;
    return d;
}

TEST(DevicePorts, PortCountReadsDefaultsAndRefusesAbsurdCounts) {
    struct Case {
        DeviceType type;
        std::optional<std::int64_t> stored;
        std::int64_t expected;
    };
    // A stored count matters only for Switch and Wcd; the Pc with 7 still has 1 port and the
    // consumer router with 9 has 5. An absurd count is not clamped to the nearest limit but
    // replaced by the type's default, so a switch storing 0, -4 or a billion gets 8.
    const Case cases[] = {
        {DeviceType::Switch, std::nullopt, 8},
        {DeviceType::Switch, 24, 24},
        {DeviceType::Wcd, std::nullopt, 1},
        {DeviceType::Wcd, 5, 5},
        {DeviceType::Pc, 7, 1},
        {DeviceType::Server, std::nullopt, 2},
        {DeviceType::RouterConsumer, 9, 5},
        {DeviceType::RouterEnterprise, std::nullopt, 3},
        {DeviceType::Switch, 0, 8},
        {DeviceType::Switch, -4, 8},
        {DeviceType::Switch, 1'000'000'000, 8},
        {DeviceType::Wcd, 100000, 1},
    };
    for (const auto& c : cases) {
        auto d = deviceOf(c.type);
        d.portCount = c.stored;
        EXPECT_EQ(portCountOf(d), c.expected) << static_cast<int>(c.type);
    }
}

TEST(DevicePorts, InterfaceNames) {
    struct Case {
        DeviceType type;
        std::int64_t port;
        const char* name;
    };
    // An index outside the device's ports becomes "if" plus the index, as with "if8" on a switch
    // of 8 ports. Switch names count from 1, so index 7 is Fa0/8, but on the consumer router index
    // 0 is the WAN and index 3 is therefore Fa0/3.
    const Case cases[] = {
        {DeviceType::Pc, 0, "eth0"},
        {DeviceType::Pc, 1, "if1"},
        {DeviceType::Server, 0, "eth0"},
        {DeviceType::Server, 1, "mgmt0"},
        {DeviceType::Switch, 0, "Fa0/1"},
        {DeviceType::Switch, 7, "Fa0/8"},
        {DeviceType::Switch, 8, "if8"},
        {DeviceType::RouterConsumer, 0, "WAN"},
        {DeviceType::RouterConsumer, 3, "Fa0/3"},
        {DeviceType::RouterConsumer, 5, "if5"},
        {DeviceType::RouterEnterprise, 2, "GigabitEthernet0/2"},
        {DeviceType::Wcd, 0, "ISP1"},
        {DeviceType::Server, -1, "if-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(interfaceName(deviceOf(c.type), c.port), c.name);

    // The stored count decides which ports have a proper name: with two ports, index 1 is ISP2
    // instead of falling back to "if1".
    auto wan = deviceOf(DeviceType::Wcd);
    wan.portCount = 2;
    EXPECT_EQ(interfaceName(wan, 1), "ISP2");
}

TEST(DevicePorts, VlanPortsModesAndVlans) {
    auto sw = deviceOf(DeviceType::Switch);
    sw.portCount = 4;
    // Three entries for four ports, so port 3 lies beyond both lists. The values cover a usable
    // entry, a hole, a zero and an unknown mode.
    sw.portVlans = std::vector<std::optional<std::int64_t>>{10, std::nullopt, 0};
    sw.portModes = std::vector<std::optional<std::string>>{"trunk", "access", "odd"};

    // An unmanaged switch has no VLAN ports, whatever its lists hold.
    EXPECT_FALSE(isVlanPort(sw, 0));
    EXPECT_EQ(portVlan(sw, 0), 1);
    EXPECT_EQ(portMode(sw, 0), "access");

    // The lists are the same as before; setting the flag alone brings them into effect.
    sw.managed = true;
    EXPECT_TRUE(isVlanPort(sw, 3));
    EXPECT_FALSE(isVlanPort(sw, 4));
    EXPECT_EQ(portVlan(sw, 0), 10);
    EXPECT_EQ(portVlan(sw, 1), 1); // hole in the list
    EXPECT_EQ(portVlan(sw, 2), 1); // 0 reads as 1
    EXPECT_EQ(portVlan(sw, 3), 1); // beyond the list
    EXPECT_EQ(portMode(sw, 0), "trunk");
    // A mode that is not recognised, here "odd", reads as access, just like a missing one.
    EXPECT_EQ(portMode(sw, 2), "access");
    EXPECT_EQ(portMode(sw, 3), "access");

    // A consumer router has VLAN ports without being managed, namely its LAN ports 1 to 4. The 30
    // stored for port 0 is ignored and reads as 1.
    auto router = deviceOf(DeviceType::RouterConsumer);
    router.portVlans = std::vector<std::optional<std::int64_t>>{30, 20};
    EXPECT_FALSE(isVlanPort(router, 0)); // the WAN side
    EXPECT_EQ(portVlan(router, 0), 1);
    EXPECT_EQ(portVlan(router, 1), 20);
    EXPECT_TRUE(isVlanPort(router, 4));
    EXPECT_FALSE(isVlanPort(router, 5));
    EXPECT_FALSE(isVlanPort(deviceOf(DeviceType::Pc), 0));
}

TEST(DevicePorts, WanPortAddresses) {
    // The last octet is the port index plus one, so index 4 gives .5.
    EXPECT_EQ(wanPortAddress(0), "203.0.113.1");
    EXPECT_EQ(wanPortAddress(4), "203.0.113.5");
}

TEST(DevicePorts, PowerAndTrafficRoles) {
    // A power state that was never set counts as on. Once set, "on" is accepted, while "booting"
    // and an unknown word count as off.
    auto pc = deviceOf(DeviceType::Pc);
    EXPECT_TRUE(isPoweredOn(pc));
    for (const auto* state : {"off", "booting", "unknown"}) {
        pc.powerState = state;
        EXPECT_FALSE(isPoweredOn(pc)) << state;
    }
    pc.powerState = "on";
    EXPECT_TRUE(isPoweredOn(pc));

    EXPECT_FALSE(originatesTraffic(deviceOf(DeviceType::Switch)));
    EXPECT_FALSE(originatesTraffic(deviceOf(DeviceType::Wcd)));
    for (auto type : {DeviceType::Pc, DeviceType::Server, DeviceType::RouterConsumer,
                      DeviceType::RouterEnterprise})
        EXPECT_TRUE(originatesTraffic(deviceOf(type)));
}

TEST(DevicePorts, CableEndsWithoutValuesReadAsNoDeviceAndNoPort) {
    CableEnd end;
    EXPECT_EQ(deviceIdOf(end), "");
    EXPECT_EQ(portIndexOf(end), -1);
    // Any negative index reads as -1, so callers have a single value to test for.
    end.portIndex = -7;
    EXPECT_EQ(portIndexOf(end), -1);
    end = {"d2", 3, {}};
    EXPECT_EQ(deviceIdOf(end), "d2");
    EXPECT_EQ(portIndexOf(end), 3);
}

TEST(DeviceKinds, ManagedSwitchIsDrawnApart) {
    auto sw = deviceOf(DeviceType::Switch);
    EXPECT_EQ(deviceColor(sw), "#059669");
    EXPECT_EQ(deviceIcon(sw), "network");
    sw.managed = true;
    EXPECT_EQ(deviceColor(sw), "#0891b2");
    EXPECT_EQ(deviceIcon(sw), "sliders");
    EXPECT_EQ(kindOf(DeviceType::RouterConsumer).label, "Router-consument");
    EXPECT_EQ(kindOf(DeviceType::RouterEnterprise).namePrefix, "EnterpriseRouter");
}

TEST(IdCounter, CountsUpAndContinuesAboveLoadedIds) {
    IdCounter ids;
    EXPECT_EQ(ids.next(), "d1");
    EXPECT_EQ(ids.next(), "d2");

    Network loaded;
    loaded.devices.push_back(deviceOf(DeviceType::Pc));
    loaded.devices.back().id = "d41";
    loaded.devices.push_back(deviceOf(DeviceType::Pc));
    loaded.devices.back().id = "pc-99"; // other forms count as 0
    Cable cable;
    cable.id = "d7";
    loaded.cables.push_back(cable);
    // The highest number wins across devices and cables: 41 from d41, 0 from pc-99 and 7 from the
    // cable, so d42 follows. The later call with only d7 leaves the counter at 42, and d43 comes
    // next.
    ids.raiseAbove(loaded);
    EXPECT_EQ(ids.next(), "d42");

    // It never goes down.
    Network small;
    small.cables.push_back(cable);
    ids.raiseAbove(small);
    EXPECT_EQ(ids.next(), "d43");
}

TEST(IdCounter, IdNumbers) {
    struct Case {
        const char* id;
        std::int64_t number;
    };
    // Only a lower-case d followed by nothing but digits has a number. Leading zeros are accepted,
    // so d0041 is 41, while a number too large for 64 bits gives 0 instead of wrapping round.
    const Case cases[] = {{"d1", 1},
                          {"d0041", 41},
                          {"d", 0},
                          {"D5", 0},
                          {"d5a", 0},
                          {"x12", 0},
                          {"", 0},
                          {"d-3", 0},
                          {"d99999999999999999999999", 0},
                          {"d999999999999999", 999999999999999}};
    for (const auto& c : cases)
        EXPECT_EQ(idNumber(c.id), c.number) << c.id;
}

} // namespace
} // namespace zyp::model
