#include "grading/named_target.h"

#include "model/address_notation.h"
#include "model/ascii_text.h"
#include "model/device_config.h"
#include "model/device_ports.h"
#include "sim/network_evaluation.h"

namespace zyp::grading {

namespace {

std::optional<std::string> valid(std::string_view address) {
    const auto trimmed = model::trimWhiteSpace(address);
    if (!model::isValidAddress(trimmed))
        return std::nullopt;
    return std::string(trimmed);
}

} // namespace

std::optional<std::string> reachableAddress(const sim::NetworkView& view,
                                            const model::Device& device) {
    using model::DeviceType;
    switch (device.type) {
    case DeviceType::Switch:
        return model::isManaged(device) ? valid(model::textOf(device.managementIp)) : std::nullopt;
    case DeviceType::Wcd:
        return std::nullopt;
    case DeviceType::RouterEnterprise:
        for (std::int64_t port = 0; port < model::portCountOf(device); ++port) {
            const auto* interface = model::enterpriseInterfaceAt(device, port);
            if (!interface || model::flagOf(interface->shutdown))
                continue;
            if (auto address = valid(model::textOf(interface->ipAddress)))
                return address;
        }
        return std::nullopt;
    default:
        const auto& address = view.address(device);
        return address ? valid(address->ipAddress) : std::nullopt;
    }
}

std::optional<NamedTarget> namedTarget(const sim::NetworkView& view, std::string_view text) {
    const auto name = model::trimWhiteSpace(text);
    const auto* device = name.empty() ? nullptr : sim::deviceByName(view.devices(), name);
    if (!device)
        return std::nullopt;
    return NamedTarget{device, reachableAddress(view, *device)};
}

} // namespace zyp::grading
