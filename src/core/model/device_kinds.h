#pragma once

#include "model/device_tab.h"
#include "model/global_settings.h"
#include "model/kind_defaults.h"
#include "model/network.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zyp::model {

// What a kind does with traffic. Hosts send and answer it; layer-2 gear passes frames on without
// an address of its own on the data path; routers join networks; the WAN port stands for the
// provider and hands out public addresses.
enum class TrafficRole { Host, Layer2, Router, Wan };

// Everything the program knows about a device kind, in one row. Code asks the row or one of the
// predicates below instead of comparing types, so a new kind is a new row (plus its tab and icon).
struct DeviceKind {
    DeviceType type;
    std::string_view key;        // the "type" member of a device record
    std::string_view label;      // shown in the toolbox and in messages
    std::string_view namePrefix; // new devices are named "{prefix}-{n}"
    std::string_view icon;       // name of the line icon
    std::string_view color;      // the canvas shade the device is drawn in
    std::int64_t portCount;      // fixed, or the reading default when adjustable
    bool adjustablePortCount;
    std::string (*portName)(std::int64_t port); // the interface name of a port in range
    std::string_view managementIp; // the default management address; empty when it has none
    TrafficRole role;
    bool hasVlans;
    // Its address is the one its network settings hold, typed in or asked from a DHCP server
    // (the consumer router's WAN side); layer-2 gear and routers with interface records have none.
    bool dhcpClient;
    std::span<const KindTab> tabs; // in tab bar order
    TabKey firstTab;               // the tab a new window shows
    int floatingWidth;             // of its floating device window, in pixels
    std::string_view helpArticle;
    void (*applyDefaults)(Device& device, ItemConfiguration item, const GlobalSettings& settings);
};

namespace kinds {

std::string pcPort(std::int64_t port);
std::string serverPort(std::int64_t port);
std::string switchPort(std::int64_t port);
std::string consumerRouterPort(std::int64_t port);
std::string enterpriseRouterPort(std::int64_t port);
std::string wanPort(std::int64_t port);

inline constexpr KindTab kPcTabs[] = {
    {TabKey::Network}, {TabKey::Ping}, {TabKey::Prompt}, {TabKey::Browser}, {TabKey::Firewall}};
inline constexpr KindTab kServerTabs[] = {
    {TabKey::General},
    {TabKey::Network},
    {TabKey::Ping},
    {TabKey::Prompt},
    {TabKey::Firewall},
    {TabKey::RoleWeb, TabShown::WebRole},
    {TabKey::RoleDns, TabShown::DnsRole},
    {TabKey::RoleDhcp, TabShown::DhcpRole},
    {TabKey::RoleFile, TabShown::FileRole},
};
inline constexpr KindTab kSwitchTabs[] = {{TabKey::General, TabShown::Always, "settings"},
                                          {TabKey::Vlan, TabShown::Managed}};
inline constexpr KindTab kConsumerRouterTabs[] = {
    {TabKey::Network}, {TabKey::Dhcp}, {TabKey::Vlan}, {TabKey::Firewall}, {TabKey::PortForward}};
inline constexpr KindTab kEnterpriseRouterTabs[] = {
    {TabKey::Network}, {TabKey::Ping}, {TabKey::Console}};
inline constexpr KindTab kWanPortTabs[] = {{TabKey::Network}};

} // namespace kinds

inline constexpr std::array<DeviceKind, 6> kDeviceKinds{{
    {.type = DeviceType::Pc,
     .key = "PC",
     .label = "PC",
     .namePrefix = "PC",
     .icon = "monitor",
     .color = "#2563eb",
     .portCount = 1,
     .adjustablePortCount = false,
     .portName = kinds::pcPort,
     .managementIp = "",
     .role = TrafficRole::Host,
     .hasVlans = false,
     .dhcpClient = true,
     .tabs = kinds::kPcTabs,
     .firstTab = TabKey::Network,
     .floatingWidth = 440,
     .helpArticle = "PC",
     .applyDefaults = pcDefaults},
    {.type = DeviceType::Switch,
     .key = "SWITCH",
     .label = "Switch",
     .namePrefix = "Switch",
     .icon = "network",
     .color = "#059669",
     .portCount = 8,
     .adjustablePortCount = true,
     .portName = kinds::switchPort,
     .managementIp = "192.168.1.254",
     .role = TrafficRole::Layer2,
     .hasVlans = true,
     .dhcpClient = false,
     .tabs = kinds::kSwitchTabs,
     .firstTab = TabKey::General,
     .floatingWidth = 440,
     .helpArticle = "Switch",
     .applyDefaults = switchDefaults},
    {.type = DeviceType::RouterConsumer,
     .key = "ROUTER_CONSUMER",
     .label = "Router-consument",
     .namePrefix = "Router",
     .icon = "router",
     .color = "#7c3aed",
     .portCount = 5,
     .adjustablePortCount = false,
     .portName = kinds::consumerRouterPort,
     .managementIp = "",
     .role = TrafficRole::Router,
     .hasVlans = true,
     .dhcpClient = true,
     .tabs = kinds::kConsumerRouterTabs,
     .firstTab = TabKey::Network,
     .floatingWidth = 880, // the WAN and LAN halves side by side
     .helpArticle = "Router-consument",
     .applyDefaults = consumerRouterDefaults},
    {.type = DeviceType::RouterEnterprise,
     .key = "ROUTER_ENTERPRISE",
     .label = "Enterprise Router",
     .namePrefix = "EnterpriseRouter",
     .icon = "router-enterprise",
     .color = "#4338ca",
     .portCount = static_cast<std::int64_t>(kEnterpriseInterfaceNames.size()),
     .adjustablePortCount = false,
     .portName = kinds::enterpriseRouterPort,
     .managementIp = "",
     .role = TrafficRole::Router,
     .hasVlans = false,
     .dhcpClient = false,
     .tabs = kinds::kEnterpriseRouterTabs,
     .firstTab = TabKey::Network,
     .floatingWidth = 440,
     .helpArticle = "Enterprise Router",
     .applyDefaults = enterpriseRouterDefaults},
    {.type = DeviceType::Wcd,
     .key = "WCD",
     .label = "WAN-poort",
     .namePrefix = "WAN",
     .icon = "ethernet-port",
     .color = "#475569",
     .portCount = 1,
     .adjustablePortCount = true,
     .portName = kinds::wanPort,
     .managementIp = "",
     .role = TrafficRole::Wan,
     .hasVlans = false,
     .dhcpClient = false,
     .tabs = kinds::kWanPortTabs,
     .firstTab = TabKey::Network,
     .floatingWidth = 440,
     .helpArticle = "WAN-poort",
     .applyDefaults = wanPortDefaults},
    {.type = DeviceType::Server,
     .key = "SERVER",
     .label = "Server",
     .namePrefix = "Server",
     .icon = "server",
     .color = "#ea580c",
     .portCount = 2,
     .adjustablePortCount = false,
     .portName = kinds::serverPort,
     .managementIp = "",
     .role = TrafficRole::Host,
     .hasVlans = false,
     .dhcpClient = true,
     .tabs = kinds::kServerTabs,
     .firstTab = TabKey::General,
     .floatingWidth = 680,
     .helpArticle = "Servers en rollen",
     .applyDefaults = serverDefaults},
}};

constexpr const DeviceKind& kindOf(DeviceType type) {
    for (const auto& kind : kDeviceKinds) {
        if (kind.type == type)
            return kind;
    }
    return kDeviceKinds.front();
}

// The kind a record's "type" member names; none for a key the program does not know.
const DeviceKind* kindByKey(std::string_view key);

// A managed switch is drawn apart from the unmanaged one.
inline constexpr std::string_view kManagedSwitchColor = "#0891b2";
inline constexpr std::string_view kManagedSwitchIcon = "sliders";

// Colour and icon a device is drawn with (a managed switch differs from its kind's row).
std::string_view deviceColor(const Device& device);
std::string_view deviceIcon(const Device& device);

// The role predicates. Each says what it means, so a new kind answers them through its row.

// Passes traffic on and never starts or answers a ping or a web request itself: no address on
// the data path, no firewall, no address findings.
constexpr bool forwardsFramesOnly(DeviceType type) {
    const auto role = kindOf(type).role;
    return role == TrafficRole::Layer2 || role == TrafficRole::Wan;
}

// Layer-2 gear: learns the link-layer addresses it sees and floods frames to unknown ones.
constexpr bool bridgesFrames(DeviceType type) {
    return kindOf(type).role == TrafficRole::Layer2;
}

// A PC or a server: it has a command prompt and takes its one address from its network settings,
// by hand or by DHCP.
constexpr bool isHost(DeviceType type) {
    return kindOf(type).role == TrafficRole::Host;
}

// Takes its address from its network settings, by hand or by DHCP: a missing address is a
// finding, and the address a DHCP server handed it can be graded.
constexpr bool isDhcpClient(DeviceType type) {
    return kindOf(type).dhcpClient;
}

constexpr bool hasTab(DeviceType type, TabKey key) {
    for (const auto& tab : kindOf(type).tabs) {
        if (tab.key == key)
            return true;
    }
    return false;
}

// Its window has a firewall tab, so traffic to and through it meets a firewall.
constexpr bool hasFirewall(DeviceType type) {
    return hasTab(type, TabKey::Firewall);
}

} // namespace zyp::model
