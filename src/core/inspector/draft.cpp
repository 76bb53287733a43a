#include "inspector/draft.h"

#include "model/ascii_text.h"
#include "model/device_ports.h"

#include <algorithm>

namespace zyp::inspector {

using model::DeviceType;

Draft draftFrom(const model::Device& device) {
    Draft draft;
    draft.label = device.label;
    draft.managed = device.managed.value_or(false);
    // Only kinds with an adjustable port count edit it; the others keep the draft's own default.
    const auto& kind = model::kindOf(device.type);
    draft.portCount = device.portCount.value_or(kind.adjustablePortCount ? kind.portCount
                                                                         : draft.portCount);
    if (device.portVlans)
        draft.portVlans = *device.portVlans;
    if (device.portModes)
        draft.portModes = *device.portModes;
    if (device.portAllowedVlans)
        draft.portAllowedVlans = *device.portAllowedVlans;
    if (device.managementIp)
        draft.managementIp = *device.managementIp;
    draft.config = device.config;
    if (device.enterpriseRouter)
        draft.router = *device.enterpriseRouter;
    return draft;
}

std::string savedName(const model::Device& device, const Draft& draft) {
    const auto trimmed = model::trimWhiteSpace(draft.label);
    return trimmed.empty() ? device.label : std::string(trimmed);
}

namespace {

template <class T> std::vector<T> firstEntries(const std::vector<T>& list, std::int64_t count) {
    const auto keep = static_cast<std::size_t>(std::max<std::int64_t>(count, 0));
    return {list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(keep, list.size()))};
}

} // namespace

editor::DeviceSettings saveChanges(const model::Device& device, const Draft& draft) {
    editor::DeviceSettings changes;
    changes.label = savedName(device, draft);
    changes.managed = draft.managed;
    changes.config = draft.config;
    switch (device.type) {
    case DeviceType::Switch: {
        changes.portCount = draft.portCount;
        changes.portVlans = firstEntries(draft.portVlans, draft.portCount);
        changes.portModes = firstEntries(draft.portModes, draft.portCount);
        const auto address = model::trimWhiteSpace(draft.managementIp);
        changes.managementIp = address.empty() ? std::string(kDefaultManagementIp)
                                               : std::string(address);
        break;
    }
    case DeviceType::Wcd:
        changes.portCount = draft.portCount;
        break;
    case DeviceType::RouterConsumer:
        changes.portVlans = firstEntries(draft.portVlans, model::portCountOf(device));
        changes.portModes = firstEntries(draft.portModes, model::portCountOf(device));
        changes.portAllowedVlans = firstEntries(draft.portAllowedVlans, model::portCountOf(device));
        break;
    default:
        break;
    }
    return changes;
}

std::string savedToast(std::string_view name) {
    return "Instellingen van " + std::string(name) + " opgeslagen";
}

} // namespace zyp::inspector
