#include "model/kind_defaults.h"

#include "model/address_notation.h"
#include "model/device_kinds.h"

namespace zyp::model {

namespace {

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

// Every kind but the consumer router has a plain firewall; only a server's follows the setting.
FirewallConfig plainFirewall(bool enabled) {
    FirewallConfig firewall;
    firewall.enabled = enabled;
    firewall.rules = std::vector<FirewallRule>{};
    return firewall;
}

void applyConfiguration(Device& device, ItemConfiguration item, const GlobalSettings& settings) {
    device.config = defaultConfiguration(item, settings);
    device.config.firewall = plainFirewall(false);
}

} // namespace

EnterpriseInterface newEnterpriseInterface() {
    EnterpriseInterface interface;
    interface.ipAddress = "";
    interface.subnetMask = "";
    interface.shutdown = true;
    return interface;
}

EnterpriseRouterConfig defaultEnterpriseRouter() {
    EnterpriseRouterConfig router;
    router.interfaces = InterfaceMap{};
    for (const auto name : kEnterpriseInterfaceNames)
        router.interfaces->emplace_back(std::string(name), newEnterpriseInterface());
    router.staticRoutes = std::vector<StaticRoute>{};
    return router;
}

DeviceConfig defaultConfiguration(ItemConfiguration configuration, const GlobalSettings& settings) {
    switch (configuration) {
    case ItemConfiguration::Pc:
        return pcConfiguration(settings);
    case ItemConfiguration::Switch:
        return addressFields("dhcp", "", "255.255.255.0", "", "");
    case ItemConfiguration::WanPort: {
        auto config = addressFields("dhcp", "", "255.255.255.0", "", "");
        auto wanScope = scope("203.0.113.1", "203.0.113.1", "203.0.113.254", "203.0.113.253");
        wanScope.dns2 = "203.0.113.252";
        config.serverRoles = serverRoles(true, std::move(wanScope));
        return config;
    }
    case ItemConfiguration::ConsumerRouter: {
        auto config = addressFields("static", "192.168.1.1", "255.255.255.0", "", "192.168.1.1");
        config.serverRoles = serverRoles(
            true, scope("192.168.1.100", "192.168.1.200", "192.168.1.1", "192.168.1.1"));
        return config;
    }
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

void pcDefaults(Device& device, ItemConfiguration item, const GlobalSettings& settings) {
    applyConfiguration(device, item, settings);
}

void switchDefaults(Device& device, ItemConfiguration item, const GlobalSettings& settings) {
    applyConfiguration(device, item, settings);
    device.portCount = effectiveDefaultSwitchPortCount(settings);
    device.managementIp = std::string(kindOf(DeviceType::Switch).managementIp);
}

void consumerRouterDefaults(Device& device, ItemConfiguration item,
                            const GlobalSettings& settings) {
    device.config = defaultConfiguration(item, settings);
    device.config.firewall = defaultWanFirewall(settings);
    RouterNat nat;
    nat.dmzHostIp = "";
    nat.portForwards = std::vector<PortForward>{};
    device.config.routerNat = std::move(nat);
}

void enterpriseRouterDefaults(Device& device, ItemConfiguration item,
                              const GlobalSettings& settings) {
    applyConfiguration(device, item, settings);
    device.enterpriseRouter = defaultEnterpriseRouter();
}

void wanPortDefaults(Device& device, ItemConfiguration item, const GlobalSettings& settings) {
    applyConfiguration(device, item, settings);
    device.portCount = kindOf(DeviceType::Wcd).portCount;
}

void serverDefaults(Device& device, ItemConfiguration item, const GlobalSettings& settings) {
    device.config = defaultConfiguration(item, settings);
    device.config.firewall = plainFirewall(settings.defaultFirewallEnabled());
}

} // namespace zyp::model
