/*
 * Checks what the toolbox offers and what a device holds right after it is placed: label, id,
 * address defaults, server roles, ports, power state and position. The placement tests go through
 * Placer, which looks an item up by key, passes it to editor::placeNewDevice and appends the
 * result to its network. Settings, network and id counter persist between calls, so a placement
 * sees the devices and settings left by earlier ones, and the order of calls decides labels and
 * ids.
 */
#include "editor/device_geometry.h"
#include "editor/toolbox_placement.h"
#include "model/device_ports.h"
#include "model/placement.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zyp::model {
namespace {

struct Placer {
    GlobalSettings settings;
    Network network;
    IdCounter ids;

    // The returned reference points into the devices vector, and the next call may reallocate that
    // vector. Tests that go on placing devices therefore copy what they need or finish with the
    // reference first. The key has to exist, because EXPECT_NE reports a null item without
    // stopping the test and the item is dereferenced right after.
    const Device& place(std::string_view itemKey, double x = 0, double y = 0) {
        const auto* item = itemByKey(itemKey);
        EXPECT_NE(item, nullptr) << itemKey;
        network.devices.push_back(editor::placeNewDevice(*item, x, y, settings, network, ids));
        return network.devices.back();
    }
};

TEST(Toolbox, CategoriesAndItems) {
    std::vector<std::string_view> keys;
    std::vector<std::string_view> items;
    for (const auto& category : toolboxCategories()) {
        keys.push_back(category.key);
        // A category without items starts folded. Gathering the items of all categories in one
        // list also pins their order.
        EXPECT_EQ(category.startsUnfolded(), !category.items.empty());
        for (const auto& item : category.items)
            items.push_back(item.itemKey);
    }
    EXPECT_EQ(keys, (std::vector<std::string_view>{"eindapparaten", "servers", "netwerkapparatuur",
                                                   "wan-provider", "aantekeningen-vormen"}));
    EXPECT_EQ(items, (std::vector<std::string_view>{"pc", "server-web", "server-dns", "server-dhcp",
                                                    "server-generic", "switch", "router",
                                                    "enterprise-router", "wcd"}));
    EXPECT_EQ(itemByKey("server-generic")->namePrefix, "Server");
    EXPECT_EQ(itemByKey("server-generic")->label, "Generieke server");
    EXPECT_EQ(itemByKey("laptop"), nullptr);
}

TEST(Placement, LabelsCountDevicesWithThePrefix) {
    Placer p;
    EXPECT_EQ(p.place("pc").label, "PC-1");
    EXPECT_EQ(p.place("pc").label, "PC-2");
    EXPECT_EQ(p.place("pc").label, "PC-3");
    EXPECT_EQ(p.place("server-generic").label, "Server-1");
    EXPECT_EQ(p.place("server-dns").label, "DNS-server-1");
    // Server-1 counts towards this number and DNS-server-1 does not, so the result is 1 + 1 = 2.
    EXPECT_EQ(p.place("server-generic").label, "Server-2");
    // Ids run on across device types: this was the sixth placement, hence d6.
    EXPECT_EQ(p.network.devices.back().id, "d6");

    // After PC-1 is deleted from PC-1 and PC-2 the next PC is again PC-2.
    Network two;
    two.devices.resize(2);
    two.devices[0].label = "PC-1";
    two.devices[1].label = "PC-2";
    two.devices.erase(two.devices.begin());
    // The number comes from a count, not from the highest number in use: one PC is left, so 1 + 1
    // = 2, equal to the label still present.
    EXPECT_EQ(nextLabel("PC", two), "PC-2");
}

TEST(Placement, PcFollowsTheAddressDefaults) {
    Placer p;
    const auto dhcp = p.place("pc").config;
    EXPECT_EQ(dhcp.ipMode, "dhcp");
    EXPECT_EQ(dhcp.ipAddress, "");
    EXPECT_EQ(dhcp.subnetMask, "255.255.255.0");
    EXPECT_EQ(dhcp.gateway, "");
    EXPECT_EQ(dhcp.dns, "");
    EXPECT_FALSE(dhcp.serverRoles.has_value());
    EXPECT_EQ(dhcp.firewall->enabled, false);

    p.settings = p.settings.merged(Json{{"defaultIpMode", "static"},
                                        {"defaultIpRange", "10.20.0.0/16"},
                                        {"defaultGatewayHostOctet", 254},
                                        {"defaultDnsHostOctet", 300}});
    const auto fixed = p.place("pc").config;
    EXPECT_EQ(fixed.ipMode, "static");
    EXPECT_EQ(fixed.ipAddress, "");
    EXPECT_EQ(fixed.subnetMask, "255.255.0.0");
    EXPECT_EQ(fixed.gateway, "10.20.0.254");
    EXPECT_EQ(fixed.dns, "10.20.0.254"); // clamped to the last host

    p.settings = p.settings.merged(Json{{"defaultIpRange", "geen bereik"}});
    // A range that cannot be parsed gives the /24 mask and no gateway, rather than an error.
    const auto odd = p.place("pc").config;
    EXPECT_EQ(odd.subnetMask, "255.255.255.0");
    EXPECT_EQ(odd.gateway, "");
}

TEST(Placement, ServersRoutersSwitchesAndWanPorts) {
    Placer p;
    const auto web = p.place("server-web");
    ASSERT_TRUE(web.config.serverRoles.has_value());
    EXPECT_EQ(web.config.serverRoles->webEnabled, true);
    EXPECT_EQ(web.config.serverRoles->webHtml, p.settings.defaultWebHtml());
    EXPECT_EQ(web.config.serverRoles->dhcpEnabled, false);
    EXPECT_EQ(web.config.serverRoles->dhcpScope->startIp, "");
    EXPECT_EQ(web.config.firewall->enabled, true);
    EXPECT_EQ(p.place("server-dns").config.serverRoles->dnsRecords, std::vector<DnsRecord>{});
    EXPECT_EQ(p.place("server-dhcp").config.serverRoles->dhcpEnabled, true);

    const auto router = p.place("router");
    EXPECT_EQ(router.config.ipAddress, "192.168.1.1");
    EXPECT_EQ(router.config.serverRoles->dhcpScope->endIp, "192.168.1.200");
    EXPECT_EQ(router.config.firewall->rules->size(), 4u);
    EXPECT_EQ(router.config.routerNat->dmzHostIp, "");
    EXPECT_FALSE(router.portCount.has_value());

    const auto sw = p.place("switch");
    EXPECT_EQ(sw.portCount, 4);
    EXPECT_EQ(sw.managementIp, "192.168.1.254");
    // The management address is filled in although managed itself stays unset.
    EXPECT_FALSE(sw.managed.has_value());
    EXPECT_EQ(sw.config.ipMode, "dhcp");

    const auto wan = p.place("wcd");
    EXPECT_EQ(wan.portCount, 1);
    EXPECT_EQ(wan.config.serverRoles->dhcpScope->dns2, "203.0.113.252");
    EXPECT_EQ(wan.label, "WAN-1");

    const auto enterprise = p.place("enterprise-router");
    ASSERT_TRUE(enterprise.enterpriseRouter.has_value());
    ASSERT_EQ(enterprise.enterpriseRouter->interfaces->size(), 3u);
    // Each interface is a pair of its name and its settings, kept in order, so index 2 is the
    // third port.
    EXPECT_EQ(enterprise.enterpriseRouter->interfaces->at(2).first, "GigabitEthernet0/2");
    EXPECT_EQ(enterprise.enterpriseRouter->interfaces->at(0).second.shutdown, true);
    EXPECT_EQ(enterprise.config.ipMode, "static");

    // Also covers the DNS and DHCP servers, whose devices were not kept in a variable above.
    for (const auto& device : p.network.devices)
        EXPECT_EQ(device.powerState, "on");
}

TEST(Placement, SettingsActOnDevicesPlacedAfterwards) {
    Placer p;
    p.settings = p.settings.merged(Json{{"defaultPowerState", "off"},
                                        {"defaultFirewallEnabled", false},
                                        {"defaultSwitchPortCount", 24},
                                        {"availableSwitchPortCounts", {4, 24}}});
    EXPECT_EQ(p.place("pc").powerState, "off");
    // With the default settings a server starts with its firewall on, so false here must come from
    // the changed setting.
    EXPECT_EQ(p.place("server-generic").config.firewall->enabled, false);
    EXPECT_EQ(p.place("switch").portCount, 24);
}

TEST(Placement, SnapsToTheGridWhenSnappingIsOn) {
    Placer p;
    const auto& sw = p.place("switch", 103, 47);
    EXPECT_EQ(sw.y, 40);
    // A switch is aligned by its first port, not by its left edge. The remainder of 4 shows that x
    // itself is off the grid of 20, while x plus the port's offset is a multiple of 20.
    EXPECT_EQ(std::fmod(sw.x, 20.0), 4.0);
    const auto port = editor::portPlacement(sw.type, portCountOf(sw), 0);
    EXPECT_EQ(std::fmod(sw.x + port.dx, 20.0), 0.0);

    const auto& router = p.place("router", 91, 9);
    // The router snaps by its own corner to the nearest multiple of 20: 91 becomes 100 and 9
    // becomes 0.
    EXPECT_EQ(router.x, 100);
    EXPECT_EQ(router.y, 0);

    p.settings = p.settings.merged(Json{{"snappingEnabled", false}});
    const auto& free = p.place("pc", 13.5, 7.25);
    EXPECT_EQ(free.x, 13.5);
    EXPECT_EQ(free.y, 7.25);
}

} // namespace
} // namespace zyp::model
