/*
 * Finds devices by id or label and picks the text shown for a page, both over a network state the
 * caller supplies.
 */
#include "sim/network_evaluation.h"

namespace zyp::sim {

const Device* deviceByName(const Devices& devices, std::string_view name) {
    for (const auto& device : devices) {
        if (device.id == name)
            return &device;
    }
    // Labels get their own pass, so an id match anywhere in the list wins over an earlier device
    // whose label equals the name.
    for (const auto& device : devices) {
        if (device.label == name)
            return &device;
    }
    return nullptr;
}

std::string pageText(const NetworkView& view, const PageState& page) {
    switch (page.status) {
    case PageStatus::Ok:
    case PageStatus::Webpage:
        return page.title;
    case PageStatus::Fail:
        return page.message;
    default:
        const auto* device = view.device(page.deviceId);
        return device ? device->label : page.deviceId;
    }
}

} // namespace zyp::sim
