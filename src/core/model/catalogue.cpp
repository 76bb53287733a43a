/*
 * Looks up the catalogue entry of a device type and lets a managed switch replace the colour and
 * icon found there.
 */
#include "model/catalogue.h"

#include "model/device_ports.h"

namespace zyp::model {

const CatalogueEntry& catalogueEntry(DeviceType type) {
    for (const auto& entry : kDeviceCatalogue) {
        if (entry.type == type)
            return entry;
    }
    // A type without an entry gets the first one, the PC, so callers always receive a valid
    // reference.
    return kDeviceCatalogue.front();
}

std::string_view deviceColor(const Device& device) {
    if (device.type == DeviceType::Switch && isManaged(device))
        return kManagedSwitchColor;
    return catalogueEntry(device.type).color;
}

std::string_view deviceIcon(const Device& device) {
    if (device.type == DeviceType::Switch && isManaged(device))
        return kManagedSwitchIcon;
    return catalogueEntry(device.type).icon;
}

} // namespace zyp::model
