#include "model/device_ports.h"

#include "model/address_notation.h"
#include "model/device_kinds.h"

namespace zyp::model {

namespace {

constexpr std::uint32_t kWanPortBase = (203u << 24) | (0u << 16) | (113u << 8) | 1u;

std::int64_t storedPortCount(const Device& device, std::int64_t fallback) {
    const auto count = device.portCount.value_or(fallback);
    // A count out of range is replaced, not clamped: a switch that stores 0 has 8 ports.
    return count >= 1 && count <= kMaxPortCount ? count : fallback;
}

} // namespace

const Device* deviceById(const Network& network, std::string_view id) {
    for (const auto& device : network.devices) {
        if (device.id == id)
            return &device;
    }
    return nullptr;
}

bool isPoweredOn(const Device& device) {
    // An absent state counts as on, while "booting" does not, so a booting device is not powered
    // on here.
    return device.powerState.value_or("on") == "on";
}

bool isBooting(const Device& device) {
    return device.powerState == "booting";
}

bool isManaged(const Device& device) {
    return device.managed.value_or(false);
}

bool originatesTraffic(const Device& device) {
    return !forwardsFramesOnly(device.type);
}

std::int64_t portCountOf(const Device& device) {
    const auto& kind = kindOf(device.type);
    return kind.adjustablePortCount ? storedPortCount(device, kind.portCount) : kind.portCount;
}

std::string interfaceName(const Device& device, std::int64_t port) {
    if (port >= 0 && port < portCountOf(device))
        return kindOf(device.type).portName(port);
    return "if" + std::to_string(port);
}

bool isVlanPort(const Device& device, std::int64_t port) {
    if (!kindOf(device.type).hasVlans)
        return false;
    if (device.type == DeviceType::Switch)
        return isManaged(device) && port >= 0 && port < portCountOf(device);
    if (device.type == DeviceType::RouterConsumer)
        return port >= 1 && port < portCountOf(device);
    return false;
}

std::int64_t portVlan(const Device& device, std::int64_t port) {
    // A switch that is no longer managed reads as VLAN 1 on every port, even if its list still
    // holds other numbers.
    if (!isVlanPort(device, port))
        return 1;
    const auto* entry = portListEntry(device.portVlans, port);
    // The order matters: the pointer and then the optional must be tested before the value is
    // read. A stored 0 counts as not set.
    if (!entry || !*entry || **entry == 0)
        return 1;
    return **entry;
}

std::string portMode(const Device& device, std::int64_t port) {
    if (!isVlanPort(device, port))
        return "access";
    // Only "trunk" changes behaviour; any other stored text carries traffic as an access port.
    const auto* entry = portListEntry(device.portModes, port);
    return entry && *entry == "trunk" ? "trunk" : "access";
}

std::string wanPortAddress(std::int64_t port) {
    return numberToAddress(static_cast<std::uint64_t>(kWanPortBase) +
                           static_cast<std::uint64_t>(port));
}

std::string deviceIdOf(const CableEnd& end) {
    return end.deviceId.value_or("");
}

std::int64_t portIndexOf(const CableEnd& end) {
    const auto port = end.portIndex.value_or(-1);
    // Any negative index becomes -1, so callers have a single value to test for no port.
    return port >= 0 ? port : -1;
}

} // namespace zyp::model
