#pragma once

#include "model/network.h"

#include <array>
#include <string_view>

namespace zyp::model {

struct CatalogueEntry {
    DeviceType type;
    std::string_view label;      // shown in the toolbox and in messages
    std::string_view namePrefix; // new devices are named "{prefix}-{n}"
    std::string_view color;
    std::string_view icon; // name of the line icon
};

inline constexpr std::array<CatalogueEntry, 6> kDeviceCatalogue{{
    {DeviceType::Pc, "PC", "PC", "#2563eb", "monitor"},
    {DeviceType::Switch, "Switch", "Switch", "#059669", "network"},
    {DeviceType::RouterConsumer, "Router-consument", "Router", "#7c3aed", "router"},
    {DeviceType::RouterEnterprise, "Enterprise Router", "EnterpriseRouter", "#4338ca",
     "router-enterprise"},
    {DeviceType::Wcd, "WAN-poort", "WAN", "#475569", "ethernet-port"},
    {DeviceType::Server, "Server", "Server", "#ea580c", "server"},
}};

// A managed switch is drawn apart from the unmanaged one.
inline constexpr std::string_view kManagedSwitchColor = "#0891b2";
inline constexpr std::string_view kManagedSwitchIcon = "sliders";

const CatalogueEntry& catalogueEntry(DeviceType type);

// Colour and icon a device is drawn with (a managed switch differs from its catalogue entry).
std::string_view deviceColor(const Device& device);
std::string_view deviceIcon(const Device& device);

} // namespace zyp::model
