#include "inspector/draft.h"

#include "inspector/port_settings.h"
#include "model/ascii_text.h"
#include "model/device_config.h"
#include "model/device_ports.h"

#include <algorithm>

namespace zyp::inspector {

using model::DeviceType;

namespace {

constexpr std::int64_t kLanListEntries = model::kindOf(DeviceType::RouterConsumer).portCount;

template <class T>
std::vector<T> firstEntries(const std::optional<std::vector<T>>& list, std::int64_t count) {
    if (!list)
        return {};
    const auto keep = static_cast<std::size_t>(std::max<std::int64_t>(count, 0));
    return {list->begin(),
            list->begin() + static_cast<std::ptrdiff_t>(std::min(keep, list->size()))};
}

// One entry per port 0..count-1: the list's own where it has one, else `fill`.
template <class T>
std::vector<std::optional<T>> entryPerPort(const std::optional<std::vector<std::optional<T>>>& list,
                                           std::int64_t count, const T& fill) {
    std::vector<std::optional<T>> entries;
    for (std::int64_t port = 0; port < count; ++port) {
        const auto* entry = model::portListEntry(list, port);
        entries.emplace_back(entry && *entry ? **entry : fill);
    }
    return entries;
}

model::Device savedByWindow(const model::Device& saved, const Draft& draft) {
    model::Device device = draft.device;
    device.id = saved.id;
    device.type = saved.type;
    device.x = saved.x;
    device.y = saved.y;
    device.powerState = saved.powerState;
    device.enterpriseRouter = saved.enterpriseRouter;
    device.kept = saved.kept;
    device.label = savedName(saved, draft);
    device.managed = model::isManaged(draft.device);

    device.portCount.reset();
    device.portVlans.reset();
    device.portModes.reset();
    device.portAllowedVlans.reset();
    device.managementIp.reset();
    const auto& edited = draft.device;
    switch (saved.type) {
    case DeviceType::Switch: {
        const auto count = draftPortCount(draft);
        device.portCount = count;
        device.portVlans = firstEntries(edited.portVlans, count);
        device.portModes = firstEntries(edited.portModes, count);
        // The trimmed view points into the draft's text, which must outlive it.
        const std::string typed = draftManagementIp(draft);
        const auto address = model::trimWhiteSpace(typed);
        device.managementIp =
            address.empty() ? std::string(kDefaultManagementIp) : std::string(address);
        break;
    }
    case DeviceType::Wcd:
        device.portCount = draftPortCount(draft);
        break;
    case DeviceType::RouterConsumer:
        device.portVlans = firstEntries(edited.portVlans, kLanListEntries);
        device.portModes = firstEntries(edited.portModes, kLanListEntries);
        device.portAllowedVlans = firstEntries(edited.portAllowedVlans, kLanListEntries);
        break;
    default:
        break;
    }
    return device;
}

model::Device savedBySwitchPage(const model::Device& saved, const Draft& draft) {
    // The page shows no more ports than this, and saves what it shows.
    const auto count = std::clamp<std::int64_t>(draftPortCount(draft), 0, kMaxPortCells);
    model::Device device = saved;
    device.portVlans = entryPerPort<std::int64_t>(draft.device.portVlans, count, 1);
    device.portModes = entryPerPort<std::string>(draft.device.portModes, count, "access");
    return device;
}

model::Device savedByRouterPage(const model::Device& saved, const Draft& draft) {
    model::DhcpScope current;
    if (const auto* scope = model::dhcpScopeOf(saved))
        current = *scope;
    model::DhcpScope typed;
    if (const auto* scope = model::dhcpScopeOf(draft.device))
        typed = *scope;

    const std::string lan = model::textOf(draft.device.config.ipAddress);
    model::DhcpScope scope;
    scope.startIp = model::textOf(typed.startIp);
    scope.endIp = model::textOf(typed.endIp);
    scope.gateway = lan;
    const std::string& dns = model::textOf(current.dns);
    scope.dns = dns.empty() ? lan : dns;
    scope.dns2 = current.dns2;
    scope.subnetMask = current.subnetMask;
    scope.kept = current.kept;

    model::ServerRoles roles;
    const auto& currentRoles = saved.config.serverRoles;
    roles.dhcpEnabled =
        currentRoles && currentRoles->dhcpEnabled ? *currentRoles->dhcpEnabled : true;
    roles.dhcpScope = std::move(scope);

    model::Device device = saved;
    device.config.ipAddress = lan;
    device.config.serverRoles = std::move(roles);
    return device;
}

} // namespace

Draft draftFrom(const model::Device& device) {
    return Draft{device};
}

std::int64_t draftPortCount(const Draft& draft) {
    // A kind without an adjustable port count reads as a switch; its window shows no count.
    const auto& kind = model::kindOf(draft.device.type);
    return draft.device.portCount.value_or(
        kind.adjustablePortCount ? kind.portCount : model::kindOf(DeviceType::Switch).portCount);
}

std::string draftManagementIp(const Draft& draft) {
    return draft.device.managementIp.value_or(std::string(kDefaultManagementIp));
}

std::string savedName(const model::Device& device, const Draft& draft) {
    const auto trimmed = model::trimWhiteSpace(draft.device.label);
    return trimmed.empty() ? device.label : std::string(trimmed);
}

model::Device savedDevice(const model::Device& saved, const Draft& draft, SaveForm form) {
    switch (form) {
    case SaveForm::SwitchPage:
        return savedBySwitchPage(saved, draft);
    case SaveForm::RouterPage:
        return savedByRouterPage(saved, draft);
    case SaveForm::Window:
        break;
    }
    return savedByWindow(saved, draft);
}

std::string savedToast(std::string_view name) {
    return "Instellingen van " + std::string(name) + " opgeslagen";
}

} // namespace zyp::inspector
