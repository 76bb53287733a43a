/*
 * Holds the fixed toolbox catalogue and turns one of its items into a ready device record.
 * newDevice draws an id, derives a label from the devices already in the network, takes the
 * addressing and server roles from defaultConfiguration, and then adds what depends on the device
 * type, such as firewall, NAT and ports. The network is only read here, so the caller must append
 * the returned device before placing another of the same kind, or both get the same label.
 */
#include "model/placement.h"

#include "model/address_notation.h"

#include <array>

namespace zyp::model {

namespace {

// Each row gives item key, device type, label, name prefix and configuration kind. Label and
// prefix have the same type, so swapping them still compiles.
constexpr std::array<ToolboxItem, 1> kEndDevices{{
    {"pc", DeviceType::Pc, "PC", "PC", ItemConfiguration::Pc},
}};

// All four share one device type, so only the configuration kind tells them apart. The generic
// server's label and prefix differ: its devices are named "Server-1", not "Generieke server-1".
constexpr std::array<ToolboxItem, 4> kServers{{
    {"server-web", DeviceType::Server, "Webserver", "Webserver", ItemConfiguration::WebServer},
    {"server-dns", DeviceType::Server, "DNS-server", "DNS-server", ItemConfiguration::DnsServer},
    {"server-dhcp", DeviceType::Server, "DHCP-server", "DHCP-server",
     ItemConfiguration::DhcpServer},
    {"server-generic", DeviceType::Server, "Generieke server", "Server",
     ItemConfiguration::GenericServer},
}};

constexpr std::array<ToolboxItem, 3> kNetworkGear{{
    {"switch", DeviceType::Switch, "Switch", "Switch", ItemConfiguration::Switch},
    {"router", DeviceType::RouterConsumer, "Router-consument", "Router",
     ItemConfiguration::ConsumerRouter},
    {"enterprise-router", DeviceType::RouterEnterprise, "Enterprise Router", "EnterpriseRouter",
     ItemConfiguration::EnterpriseRouter},
}};

constexpr std::array<ToolboxItem, 1> kWanProvider{{
    {"wcd", DeviceType::Wcd, "WAN-poort", "WAN", ItemConfiguration::WanPort},
}};

// The spans point into the arrays above, which live as long as the program, so nothing is copied.
// The last category has no items and therefore starts folded.
const std::array<ToolboxCategory, 5> kCategories{{
    {"eindapparaten", "Eindapparaten", kEndDevices},
    {"servers", "Servers", kServers},
    {"netwerkapparatuur", "Netwerkapparatuur", kNetworkGear},
    {"wan-provider", "WAN & Provider", kWanProvider},
    {"aantekeningen-vormen", "Aantekeningen & Vormen", {}},
}};

constexpr std::string_view kEnterpriseInterfaceNames[] = {
    "GigabitEthernet0/0", "GigabitEthernet0/1", "GigabitEthernet0/2"};

// Five texts in a row: a wrong order at a call compiles silently, so check it against this list.
DeviceConfig addressFields(std::string ipMode, std::string ipAddress, std::string subnetMask,
                           std::string gateway, std::string dns) {
    DeviceConfig config;
    config.ipMode = std::move(ipMode);
    config.ipAddress = std::move(ipAddress);
    config.subnetMask = std::move(subnetMask);
    config.gateway = std::move(gateway);
    config.dns = std::move(dns);
    return config;
}

// Leaves dns2 alone; the WAN port sets it afterwards.
DhcpScope scope(std::string startIp, std::string endIp, std::string gateway, std::string dns) {
    DhcpScope s;
    s.startIp = std::move(startIp);
    s.endIp = std::move(endIp);
    s.gateway = std::move(gateway);
    s.dns = std::move(dns);
    return s;
}

ServerRoles serverRoles(bool dhcpEnabled, DhcpScope dhcpScope) {
    ServerRoles roles;
    roles.dhcpEnabled = dhcpEnabled;
    roles.dhcpScope = std::move(dhcpScope);
    return roles;
}

DeviceConfig pcConfiguration(const GlobalSettings& settings) {
    const auto range = settings.defaultIpRange();
    const auto cidr = parseCidr(range);
    const auto mask = cidr ? maskFromPrefix(cidr->prefix) : std::string("255.255.255.0");
    const auto mode = settings.defaultIpMode();
    std::string gateway;
    std::string dns;
    if (mode == "static") {
        gateway = hostInRange(range, settings.defaultGatewayHostOctet()).value_or("");
        dns = hostInRange(range, settings.defaultDnsHostOctet()).value_or("");
    }
    return addressFields(mode, "", mask, gateway, dns);
}

// Starts from static addressing with empty fields and switches on the one role that fits the kind.
// GenericServer matches none of the three tests, so no role is switched on for it.
DeviceConfig serverConfiguration(ItemConfiguration configuration, const GlobalSettings& settings) {
    auto config = addressFields("static", "", "", "", "");
    auto roles = serverRoles(configuration == ItemConfiguration::DhcpServer, scope("", "", "", ""));
    if (configuration == ItemConfiguration::WebServer) {
        roles.webEnabled = true;
        roles.webHtml = settings.defaultWebHtml();
    }
    if (configuration == ItemConfiguration::DnsServer) {
        roles.dnsEnabled = true;
        roles.dnsRecords = std::vector<DnsRecord>{};
    }
    config.serverRoles = std::move(roles);
    return config;
}

EnterpriseRouterConfig defaultEnterpriseRouter() {
    EnterpriseRouterConfig router;
    // The interfaces are reached through -> below, so the member needs a value before the loop
    // appends to it.
    router.interfaces = InterfaceMap{};
    for (const auto name : kEnterpriseInterfaceNames) {
        EnterpriseInterface interface;
        interface.ipAddress = "";
        interface.subnetMask = "";
        // Each port starts shut down and without an address, in the order of the name table.
        interface.shutdown = true;
        router.interfaces->emplace_back(std::string(name), std::move(interface));
    }
    router.staticRoutes = std::vector<StaticRoute>{};
    return router;
}

} // namespace

std::span<const ToolboxCategory> toolboxCategories() {
    return kCategories;
}

// Exact, case-sensitive match. The result points into the static tables, so it stays valid and
// must not be freed; an unknown key gives null.
const ToolboxItem* itemByKey(std::string_view itemKey) {
    for (const auto& category : kCategories) {
        for (const auto& item : category.items) {
            if (item.itemKey == itemKey)
                return &item;
        }
    }
    return nullptr;
}

// The switch has no default label, so compilers that check enum coverage can point out a newly
// added kind. The return after it is reached only by a value outside the enumerators.
DeviceConfig defaultConfiguration(ItemConfiguration configuration, const GlobalSettings& settings) {
    switch (configuration) {
    case ItemConfiguration::Pc:
        return pcConfiguration(settings);
    case ItemConfiguration::Switch:
        return addressFields("dhcp", "", "255.255.255.0", "", "");
    case ItemConfiguration::WanPort: {
        auto config = addressFields("dhcp", "", "255.255.255.0", "", "");
        // Start and end are equal, so this scope spans a single address.
        auto wanScope = scope("203.0.113.1", "203.0.113.1", "203.0.113.254", "203.0.113.253");
        wanScope.dns2 = "203.0.113.252";
        config.serverRoles = serverRoles(true, std::move(wanScope));
        return config;
    }
    case ItemConfiguration::ConsumerRouter: {
        // The router's own address is also the gateway and DNS server in its scope. It lies
        // outside the range .100 to .200, which spans 101 addresses.
        auto config = addressFields("static", "192.168.1.1", "255.255.255.0", "", "192.168.1.1");
        config.serverRoles = serverRoles(
            true, scope("192.168.1.100", "192.168.1.200", "192.168.1.1", "192.168.1.1"));
        return config;
    }
    // The addresses of this router sit on its interfaces, which newDevice adds separately through
    // defaultEnterpriseRouter.
    case ItemConfiguration::EnterpriseRouter:
        return addressFields("static", "", "", "", "");
    case ItemConfiguration::WebServer:
    case ItemConfiguration::DnsServer:
    case ItemConfiguration::DhcpServer:
    case ItemConfiguration::GenericServer:
        return serverConfiguration(configuration, settings);
    }
    return addressFields("static", "", "", "", "");
}

// The dash belongs to the stem, so "PCX-1" does not count for "PC". Whatever follows the stem is
// not parsed: with "PC-1" and "PC-hall" present the count is 2 and the result is "PC-3".
std::string nextLabel(std::string_view namePrefix, const Network& network) {
    const std::string stem = std::string(namePrefix) + "-";
    std::size_t count = 0;
    for (const auto& device : network.devices) {
        if (device.label.starts_with(stem))
            ++count;
    }
    return stem + std::to_string(count + 1);
}

Device newDevice(const ToolboxItem& item, double x, double y, const GlobalSettings& settings,
                 const Network& network, IdCounter& ids) {
    Device device;
    // Advances the caller's counter, so an id is used up even if the device is then dropped.
    device.id = ids.next();
    device.type = item.type;
    device.label = nextLabel(item.namePrefix, network);
    device.x = x;
    device.y = y;
    // Replaces the whole config, so it has to come before the firewall and NAT are set below.
    device.config = defaultConfiguration(item.configuration, settings);
    if (item.type == DeviceType::RouterConsumer) {
        device.config.firewall = defaultWanFirewall(settings);
        RouterNat nat;
        nat.dmzHostIp = "";
        nat.portForwards = std::vector<PortForward>{};
        device.config.routerNat = std::move(nat);
    } else {
        FirewallConfig firewall;
        // Only servers follow the firewall setting; the other types in this branch start with it
        // off and with no rules.
        firewall.enabled = item.type == DeviceType::Server && settings.defaultFirewallEnabled();
        firewall.rules = std::vector<FirewallRule>{};
        device.config.firewall = std::move(firewall);
    }
    device.powerState = settings.defaultPowerState();
    if (item.type == DeviceType::Switch) {
        device.portCount = effectiveDefaultSwitchPortCount(settings);
        device.managementIp = "192.168.1.254";
    }
    if (item.type == DeviceType::Wcd)
        device.portCount = 1;
    if (item.type == DeviceType::RouterEnterprise)
        device.enterpriseRouter = defaultEnterpriseRouter();
    return device;
}

} // namespace zyp::model
