#include "inspector/ping_shortcuts.h"

#include "model/device_ports.h"
#include "model/shown_text.h"

namespace zyp::inspector {

std::vector<PingShortcut> pingShortcuts(const model::Network& network,
                                        const sim::Assignments& assignments,
                                        std::string_view sourceId) {
    std::vector<PingShortcut> shortcuts;
    for (const auto& device : network.devices) {
        if (device.id == sourceId)
            continue;
        if (const auto address = sim::effectiveAddress(device, assignments))
            shortcuts.push_back({model::shownText(device.label), address->ipAddress});
    }
    for (const auto& device : network.devices) {
        const bool managedSwitch =
            device.type == model::DeviceType::Switch && model::isManaged(device);
        if (!managedSwitch || device.managementIp.value_or("").empty())
            continue;
        shortcuts.push_back({model::shownText(device.label) + " (beheer)", *device.managementIp});
    }
    return shortcuts;
}

} // namespace zyp::inspector
