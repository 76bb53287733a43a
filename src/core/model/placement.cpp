#include "model/placement.h"

#include "model/device_kinds.h"

#include <array>

namespace zyp::model {

namespace {

// An item named as its kind is.
constexpr ToolboxItem kindItem(std::string_view itemKey, DeviceType type,
                               ItemConfiguration configuration) {
    const auto& kind = kindOf(type);
    return {itemKey, type, kind.label, kind.namePrefix, configuration};
}

constexpr std::array<ToolboxItem, 1> kEndDevices{{
    kindItem("pc", DeviceType::Pc, ItemConfiguration::Pc),
}};

constexpr std::array<ToolboxItem, 4> kServers{{
    {"server-web", DeviceType::Server, "Webserver", "Webserver", ItemConfiguration::WebServer},
    {"server-dns", DeviceType::Server, "DNS-server", "DNS-server", ItemConfiguration::DnsServer},
    {"server-dhcp", DeviceType::Server, "DHCP-server", "DHCP-server",
     ItemConfiguration::DhcpServer},
    {"server-generic", DeviceType::Server, "Generieke server",
     kindOf(DeviceType::Server).namePrefix, ItemConfiguration::GenericServer},
}};

constexpr std::array<ToolboxItem, 3> kNetworkGear{{
    kindItem("switch", DeviceType::Switch, ItemConfiguration::Switch),
    kindItem("router", DeviceType::RouterConsumer, ItemConfiguration::ConsumerRouter),
    kindItem("enterprise-router", DeviceType::RouterEnterprise,
             ItemConfiguration::EnterpriseRouter),
}};

constexpr std::array<ToolboxItem, 1> kWanProvider{{
    kindItem("wcd", DeviceType::Wcd, ItemConfiguration::WanPort),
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
    device.id = ids.next();
    device.type = item.type;
    device.label = nextLabel(item.namePrefix, network);
    device.x = x;
    device.y = y;
    device.powerState = settings.defaultPowerState();
    kindOf(item.type).applyDefaults(device, item.configuration, settings);
    return device;
}

} // namespace zyp::model
