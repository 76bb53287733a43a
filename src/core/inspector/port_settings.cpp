#include "inspector/port_settings.h"

#include "inspector/field_checks.h"
#include "model/device_ports.h"

#include <algorithm>

namespace zyp::inspector {

namespace {

// The entry `port` of a list, after filling any gap before it with `fill`.
template <class T>
std::optional<T>& entryAt(std::optional<std::vector<std::optional<T>>>& list, std::int64_t port,
                          const T& fill) {
    if (!list)
        list.emplace();
    const auto index = static_cast<std::size_t>(port);
    if (index >= list->size())
        list->resize(index + 1, fill);
    return (*list)[index];
}

constexpr std::int64_t kDefaultVlan = 1;
constexpr std::string_view kAccess = "access";
constexpr std::int64_t kFirstLanPort = 1;
constexpr std::int64_t kLastLanPort = 4;

} // namespace

Draft withPortVlan(Draft draft, std::int64_t port, std::int64_t vlan) {
    if (port >= 0 && port < model::kMaxPortCount)
        entryAt(draft.device.portVlans, port, kDefaultVlan) = vlan;
    return draft;
}

Draft withPortMode(Draft draft, std::int64_t port, std::string mode) {
    if (port >= 0 && port < model::kMaxPortCount)
        entryAt(draft.device.portModes, port, std::string(kAccess)) = std::move(mode);
    return draft;
}

Draft withAllowedVlans(Draft draft, std::int64_t port, std::string text) {
    if (port >= 0 && port < model::kMaxPortCount)
        entryAt(draft.device.portAllowedVlans, port, std::string()) = std::move(text);
    return draft;
}

std::int64_t draftPortVlan(const Draft& draft, std::int64_t port) {
    const auto* entry = model::portListEntry(draft.device.portVlans, port);
    // 0 is what an emptied number field leaves behind; it reads as the default VLAN.
    if (!entry || !*entry || **entry == 0)
        return kDefaultVlan;
    return **entry;
}

std::string draftPortMode(const Draft& draft, std::int64_t port) {
    // Only "trunk" changes behaviour; any other text is an access port.
    const auto* entry = model::portListEntry(draft.device.portModes, port);
    return entry && *entry == "trunk" ? "trunk" : std::string(kAccess);
}

std::string draftAllowedVlans(const Draft& draft, std::int64_t port) {
    const auto* entry = model::portListEntry(draft.device.portAllowedVlans, port);
    return entry && *entry ? **entry : std::string();
}

bool anyTrunkListInvalid(const Draft& draft) {
    for (auto port = kFirstLanPort; port <= kLastLanPort; ++port) {
        // Ports not in trunk mode are skipped, so an unreadable list left behind on an access port
        // does not count. A trunk without a list reads as "", which is accepted as every VLAN.
        if (draftPortMode(draft, port) == "trunk" &&
            !allowedVlansValid(draftAllowedVlans(draft, port)))
            return true;
    }
    return false;
}

std::vector<int> switchPortCountChoices(const model::GlobalSettings& settings,
                                        std::int64_t draftPortCount) {
    auto choices = model::effectiveSwitchVariants(settings);
    // The draft's own count is added only when missing, so it is selectable without appearing
    // twice. Variants 8 and 24 with a draft count of 12 give 8, 12, 24.
    const bool listed = std::any_of(choices.begin(), choices.end(),
                                    [&](int count) { return count == draftPortCount; });
    // A count outside int's range cannot be a switch the list could show.
    if (!listed && draftPortCount > 0 && draftPortCount <= model::kMaxPortCount)
        choices.push_back(static_cast<int>(draftPortCount));
    std::sort(choices.begin(), choices.end());
    return choices;
}

std::string portCountText(std::int64_t count) {
    return std::to_string(count) + (count == 1 ? " poort" : " poorten");
}

int looseCableCount(const sim::Cables& usable, std::string_view deviceId, std::int64_t portCount) {
    const auto loose = [&](const model::CableEnd& end) {
        // Indices start at 0, so a count of 8 keeps ports 0 to 7 and an end at index 8 is the
        // first to come loose.
        return model::deviceIdOf(end) == deviceId && model::portIndexOf(end) >= portCount;
    };
    return static_cast<int>(std::count_if(usable.begin(), usable.end(), [&](const auto& cable) {
        // A cable with both ends on this device is counted once.
        return loose(cable.from) || loose(cable.to);
    }));
}

std::optional<std::string> looseCableWarning(int count) {
    if (count <= 0)
        return std::nullopt;
    if (count == 1)
        return "1 aangesloten kabel komt los te hangen bij opslaan.";
    return std::to_string(count) + " aangesloten kabels komen los te hangen bij opslaan.";
}

std::vector<std::string> portPeers(const sim::Devices& devices, const sim::Cables& usable,
                                   std::string_view deviceId, std::int64_t portCount) {
    std::vector<std::string> peers(static_cast<std::size_t>(std::max<std::int64_t>(0, portCount)));
    const auto fill = [&](const model::CableEnd& here, const model::CableEnd& there) {
        const auto port = model::portIndexOf(here);
        if (model::deviceIdOf(here) != deviceId || port < 0 || port >= portCount)
            return;
        auto& peer = peers[static_cast<std::size_t>(port)];
        if (!peer.empty())
            return;
        const auto other = model::deviceIdOf(there);
        for (const auto& device : devices) {
            if (device.id == other) {
                peer = device.label;
                return;
            }
        }
    };
    for (const auto& cable : usable) {
        fill(cable.from, cable.to);
        fill(cable.to, cable.from);
    }
    return peers;
}

} // namespace zyp::inspector
