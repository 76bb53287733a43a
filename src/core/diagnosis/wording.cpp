#include "diagnosis/wording.h"

#include "model/address_notation.h"
#include "model/device_config.h"
#include "model/device_ports.h"

#include <array>
#include <unordered_set>

namespace zyp::diagnosis::detail {

using model::DeviceType;
using model::textOf;

namespace {

struct CodeArticle {
    std::string_view code;
    std::string_view article;
};

constexpr std::array<CodeArticle, 16> kArticles{{
    {code::kDeviceOff, "stroom"},
    {code::kNoCablePath, "kabels"},
    {code::kVlanMismatch, "vlans"},
    {code::kNoAddress, "pcs"},
    {code::kNoDhcpServer, "dhcp-server"},
    {code::kDhcpPoolFull, "dhcp-server"},
    {code::kDifferentSubnet, "theorie-subnetten"},
    {code::kWrongGateway, "router-consument"},
    {code::kFirewall, "firewall"},
    {code::kNat, "router-consument"},
    {code::kForwardTarget, "router-consument"},
    {code::kNoDnsRecord, "dns-server"},
    {code::kUnknownTarget, "problemen-oplossen"},
    {code::kWrongPort, "webserver"},
    {code::kWebGuiOff, "menu-opties"},
    {code::kIpConflict, "statuskleuren"},
}};

} // namespace

std::string_view articleFor(std::string_view code) {
    for (const auto& entry : kArticles) {
        if (entry.code == code)
            return entry.article;
    }
    return "problemen-oplossen";
}

Finding finding(std::string_view code, const Device& device, std::string text, std::string todo,
                std::string_view article) {
    return {std::string(code), device.id, std::move(text), std::move(todo),
            std::string(article.empty() ? articleFor(code) : article)};
}

std::string nameOf(const Device& device) {
    return device.label.empty() ? device.id : device.label;
}

std::string portName(const Device& device, std::int64_t port) {
    switch (device.type) {
    case DeviceType::Switch:
        return "poort " + std::to_string(port + 1);
    case DeviceType::RouterConsumer:
        return port == 0 ? "de WAN-poort" : "LAN-poort " + std::to_string(port);
    case DeviceType::Wcd:
        return "lijn " + std::to_string(port + 1);
    default:
        return model::interfaceName(device, port);
    }
}

std::string networkOf(std::string_view address, std::string_view mask) {
    return model::numberToAddress(model::networkNumber(address, mask));
}

std::string addressWithNetwork(std::string_view address, std::string_view mask) {
    return std::string(address) + ", masker " + std::string(mask) + ", netwerk " +
           networkOf(address, mask);
}

std::optional<std::string> freeAddressNear(const sim::NetworkView& view, std::string_view address,
                                           std::string_view mask) {
    if (!model::isValidAddress(address) || !model::isValidAddress(mask))
        return std::nullopt;
    std::unordered_set<std::string> used;
    for (const auto& device : view.devices()) {
        if (const auto& effective = view.address(device))
            used.insert(effective->ipAddress);
        used.insert(textOf(device.config.ipAddress));
        used.insert(textOf(device.managementIp));
        if (device.enterpriseRouter && device.enterpriseRouter->interfaces) {
            for (const auto& [name, interface] : *device.enterpriseRouter->interfaces)
                used.insert(textOf(interface.ipAddress));
        }
    }
    const auto network = model::networkNumber(address, mask);
    const auto hostMask = ~model::addressToNumber(mask);
    const auto broadcast = network | hostMask;
    const auto start = model::addressToNumber(address);
    // Upwards from the address first, so the suggestion looks like the addresses around it.
    for (std::uint64_t step = 1; step <= 512 && step <= hostMask; ++step) {
        for (const std::int64_t direction : {1, -1}) {
            const auto candidate =
                static_cast<std::int64_t>(start) + direction * static_cast<std::int64_t>(step);
            if (candidate <= static_cast<std::int64_t>(network) ||
                candidate >= static_cast<std::int64_t>(broadcast))
                continue;
            auto text = model::numberToAddress(static_cast<std::uint64_t>(candidate));
            if (!used.contains(text))
                return text;
        }
    }
    return std::nullopt;
}

std::string powerText(const Device& device) {
    return model::isBooting(device) ? nameOf(device) + " is nog aan het opstarten"
                                    : nameOf(device) + " staat uit";
}

} // namespace zyp::diagnosis::detail
