#include "model/device_kinds.h"

#include "model/device_ports.h"

namespace zyp::model {

namespace kinds {

std::string pcPort(std::int64_t) {
    return "eth0";
}

std::string serverPort(std::int64_t port) {
    return port == 0 ? "eth0" : "mgmt0";
}

std::string switchPort(std::int64_t port) {
    return "Fa0/" + std::to_string(port + 1);
}

std::string consumerRouterPort(std::int64_t port) {
    return port == 0 ? "WAN" : "Fa0/" + std::to_string(port);
}

std::string enterpriseRouterPort(std::int64_t port) {
    const auto at = static_cast<std::size_t>(port);
    return at < kEnterpriseInterfaceNames.size() ? std::string(kEnterpriseInterfaceNames[at])
                                                 : "GigabitEthernet0/" + std::to_string(port);
}

std::string wanPort(std::int64_t port) {
    return "ISP" + std::to_string(port + 1);
}

} // namespace kinds

const DeviceKind* kindByKey(std::string_view key) {
    for (const auto& kind : kDeviceKinds) {
        if (kind.key == key)
            return &kind;
    }
    return nullptr;
}

std::string_view deviceColor(const Device& device) {
    if (device.type == DeviceType::Switch && isManaged(device))
        return kManagedSwitchColor;
    return kindOf(device.type).color;
}

std::string_view deviceIcon(const Device& device) {
    if (device.type == DeviceType::Switch && isManaged(device))
        return kManagedSwitchIcon;
    return kindOf(device.type).icon;
}

} // namespace zyp::model
