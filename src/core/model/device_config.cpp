#include "model/device_config.h"

#include "model/device_ports.h"

namespace zyp::model {

namespace {

const ServerRoles* rolesOf(const Device& device) {
    return device.config.serverRoles ? &*device.config.serverRoles : nullptr;
}

} // namespace

bool isStaticMode(const Device& device) {
    // Compares the exact text, so a mode that is neither "static" nor "dhcp" makes both this and
    // isDhcpMode false.
    return device.config.ipMode == "static";
}

bool isDhcpMode(const Device& device) {
    return device.config.ipMode == "dhcp";
}

bool dhcpRoleEnabled(const Device& device) {
    const auto* roles = rolesOf(device);
    return roles && flagOf(roles->dhcpEnabled);
}

bool webRoleEnabled(const Device& device) {
    const auto* roles = rolesOf(device);
    return roles && flagOf(roles->webEnabled);
}

bool dnsRoleEnabled(const Device& device) {
    const auto* roles = rolesOf(device);
    return roles && flagOf(roles->dnsEnabled);
}

const OobManagement* oobOf(const Device& device) {
    const auto* roles = rolesOf(device);
    return roles && roles->oobManagement ? &*roles->oobManagement : nullptr;
}

bool oobEnabled(const Device& device) {
    const auto* oob = oobOf(device);
    // oobOf does not look at the type, so the server test is made here.
    return device.type == DeviceType::Server && oob && flagOf(oob->enabled);
}

const DhcpScope* dhcpScopeOf(const Device& device) {
    const auto* roles = rolesOf(device);
    return roles && roles->dhcpScope ? &*roles->dhcpScope : nullptr;
}

const EnterpriseInterface* enterpriseInterfaceAt(const Device& device, std::int64_t port) {
    if (device.type != DeviceType::RouterEnterprise || port < 0 || port >= portCountOf(device) ||
        !device.enterpriseRouter || !device.enterpriseRouter->interfaces)
        return nullptr;
    const auto name = interfaceName(device, port);
    for (const auto& [key, interface] : *device.enterpriseRouter->interfaces) {
        if (key == name)
            return &interface;
    }
    return nullptr;
}

const std::vector<StaticRoute>& staticRoutesOf(const Device& device) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<StaticRoute> none;
    if (!device.enterpriseRouter || !device.enterpriseRouter->staticRoutes)
        return none;
    return *device.enterpriseRouter->staticRoutes;
}

} // namespace zyp::model
