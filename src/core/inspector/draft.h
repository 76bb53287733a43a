#pragma once

#include "editor/workspace.h"
#include "model/device_kinds.h"
#include "model/network.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zyp::inspector {

inline constexpr std::string_view kDefaultManagementIp =
    model::kindOf(model::DeviceType::Switch).managementIp;

// What a device window edits: a copy of the device's settings taken when the window opens. It is
// not merged with later changes to the device; Save writes it over them.
struct Draft {
    std::string label;
    bool managed = false;
    std::int64_t portCount = model::kindOf(model::DeviceType::Switch).portCount;
    std::vector<std::optional<std::int64_t>> portVlans;
    std::vector<std::optional<std::string>> portModes;
    std::vector<std::optional<std::string>> portAllowedVlans;
    std::string managementIp{kDefaultManagementIp};
    model::DeviceConfig config;
    // The enterprise router's console state.
    model::EnterpriseRouterConfig router;
    bool operator==(const Draft&) const = default;
};

Draft draftFrom(const model::Device& device);

// The name Save gives the device: the trimmed draft name, or the device's own when that is blank.
std::string savedName(const model::Device& device, const Draft& draft);

// The changes Save hands to the workspace: port count only for switches and WAN ports, port lists
// cut to the port count on a switch and to five on a consumer router, the management address only
// for a switch (trimmed, the default when blank). Values are kept as typed otherwise.
editor::DeviceSettings saveChanges(const model::Device& device, const Draft& draft);

// "Instellingen van {name} opgeslagen".
std::string savedToast(std::string_view name);

} // namespace zyp::inspector
