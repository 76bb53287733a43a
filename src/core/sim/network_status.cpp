#include "sim/network_status.h"

#include "model/address_notation.h"
#include "model/device_config.h"
#include "model/device_kinds.h"
#include "model/device_ports.h"

#include <array>
#include <map>
#include <optional>
#include <utility>

namespace zyp::sim {

using model::DeviceType;
using model::textOf;

namespace {

// Without a port, a cable at any port of the device counts. Both ends are examined, because a
// cable may name the device as its from or its to.
bool hasCableAt(std::string_view deviceId, std::optional<std::int64_t> port, const Cables& cables) {
    for (const auto& cable : cables) {
        for (const auto* end : {&cable.from, &cable.to}) {
            if (model::deviceIdOf(*end) == deviceId && (!port || model::portIndexOf(*end) == *port))
                return true;
        }
    }
    return false;
}

bool validPair(const std::string& address, const std::string& mask) {
    return model::isValidAddress(address) && model::isValidAddress(mask);
}

// Judges the port by power, cabling and interface settings, without asking whether anything
// answers at the other end. The None cases are tested first, so an invalid address shows as
// Warning only on a cabled interface that is up.
Status enterprisePortStatus(const Device& router, std::int64_t port, const Cables& allCables) {
    const auto* interface = model::enterpriseInterfaceAt(router, port);
    if (!model::isPoweredOn(router) || !hasCableAt(router.id, port, allCables) || !interface ||
        model::flagOf(interface->shutdown))
        return Status::None;
    if (!validPair(textOf(interface->ipAddress), textOf(interface->subnetMask)))
        return Status::Warning;
    return Status::Active;
}

// oobOf is dereferenced further down without a null test of its own, so the oobEnabled test has to
// stay ahead of it.
Status managementPortStatus(const Device& server, const Cables& allCables) {
    if (!hasCableAt(server.id, 1, allCables) || !model::oobEnabled(server))
        return Status::None;
    const auto* oob = model::oobOf(server);
    if (!validPair(textOf(oob->ipAddress), textOf(oob->subnetMask)))
        return Status::Warning;
    return Status::Active;
}

// As firstPath, with the targets' searches done once for the whole group.
std::optional<CablePath> firstPathTo(const std::vector<std::string>& starts,
                                     const std::vector<PathsTo>& targets) {
    // The order of starts, then of targets, decides which path is returned. The first one found
    // wins, even if a later pair would give a shorter path.
    for (const auto& start : starts) {
        for (const auto& target : targets) {
            if (auto path = target.from(start))
                return path;
        }
    }
    return std::nullopt;
}

// A null device, from a cable end whose id is not in the list, gives false. Port 1 is the same
// management port that portStatus singles out.
bool isManagementEnd(const Device* device, std::int64_t port) {
    return device && device->type == DeviceType::Server && port == 1 && model::oobEnabled(*device);
}

} // namespace

// Builds the graph for callers that have none. A caller that already holds one should pass it to
// the other overload, so that it is not built twice.
NetworkStatus networkStatus(const Devices& devices, const Cables& usable) {
    return networkStatus(devices, usable, buildGraph(usable, devices));
}

NetworkStatus networkStatus(const Devices& devices, const Cables& usable,
                            const SegmentGraph& graph) {
    NetworkStatus status;
    status.assignments = assignAddresses(devices, graph);
    const DeviceIndex index(devices);
    // By position in the device list; an id stands for the first device that has it.
    std::vector<std::optional<EffectiveAddress>> addresses(devices.size());
    for (std::size_t at = 0; at < devices.size(); ++at)
        addresses[at] = effectiveAddress(devices[at], status.assignments);

    const SegmentMembers segments(devices, usable, graph);
    std::vector<char> visited(devices.size(), 0);
    // Paths to a hub share their cables near it: each cable's id is hashed into the set once.
    std::vector<char> cableActive(graph.cables().size(), 0);
    for (const auto& device : devices) {
        if (visited[static_cast<std::size_t>(index.positionOf(device.id))])
            continue;
        const auto segment = segments.of(device.id);
        // The members' places; ids without a device are left out.
        std::vector<std::size_t> members;
        for (const auto& id : segment) {
            if (const int at = index.positionOf(id); at >= 0)
                members.push_back(static_cast<std::size_t>(at));
        }
        for (const auto at : members)
            visited[at] = 1;

        // Groups by (network number, mask as stored), in order of their first member.
        std::vector<std::vector<const Device*>> groups;
        std::map<std::pair<std::uint32_t, std::string>, std::size_t> groupOf;
        for (const auto at : members) {
            const auto* member = &devices[at];
            const auto& found = addresses[at];
            if (!found)
                continue;
            const auto& address = *found;
            const auto key = std::make_pair(
                model::networkNumber(address.ipAddress, address.subnetMask), address.subnetMask);
            const auto [slot, added] = groupOf.emplace(key, groups.size());
            if (added)
                groups.emplace_back();
            groups[slot->second].push_back(member);
        }

        for (const auto& group : groups) {
            if (group.size() < 2)
                continue;
            for (const auto* member : group)
                status.activeDeviceIds.insert(member->id);
            const auto& hub = *group.front();
            std::vector<PathsTo> toHub;
            for (const auto& start : startNodes(hub))
                toHub.emplace_back(start, graph);
            for (std::size_t i = 1; i < group.size(); ++i) {
                const auto& member = *group[i];
                const auto path = firstPathTo(startNodes(member), toHub);
                if (!path)
                    continue;
                for (const int cable : *path) {
                    const auto at = static_cast<std::size_t>(cable);
                    if (!std::exchange(cableActive[at], 1))
                        status.activeCableIds.insert(graph.cables()[at].id);
                }
                status.activeRoutes.push_back({member.id, hub.id, hopsOf(member.id, *path, graph)});
            }
        }
    }
    return status;
}

Status deviceStatus(const Device& device, const Devices& devices, const Cables& allCables,
                    const Cables& usable, const SegmentGraph& graph, const NetworkStatus& status) {
    if (!hasCableAt(device.id, std::nullopt, allCables))
        return Status::None;
    if (model::forwardsFramesOnly(device.type)) {
        for (const auto& id : segmentDevices(device.id, devices, usable, graph)) {
            if (id != device.id && status.activeDeviceIds.contains(id))
                return Status::Active;
        }
        return Status::Warning;
    }
    if (device.type == DeviceType::RouterEnterprise) {
        Status best = Status::None;
        for (std::int64_t port = 0; port < model::portCountOf(device); ++port) {
            const auto s = enterprisePortStatus(device, port, allCables);
            if (s == Status::Active)
                return Status::Active;
            if (s == Status::Warning)
                best = Status::Warning;
        }
        return best;
    }
    return status.activeDeviceIds.contains(device.id) ? Status::Active : Status::Warning;
}

std::unordered_map<std::string, Status>
deviceStatuses(const Devices& devices, const Cables& allCables, const Cables& usable,
               const SegmentGraph& graph, const NetworkStatus& status) {
    // Per device, by its position in the list; an id stands for the first device that has it.
    const DeviceIndex index(devices);
    const CabledPorts cabled(devices, index, allCables);
    // Usable cables are some of all cables, in their order; as many are all of them.
    const auto usableOnly = usable.size() == allCables.size()
                                ? std::nullopt
                                : std::optional<CabledPorts>(std::in_place, devices, index, usable);
    const auto& usablePorts = usableOnly ? *usableOnly : cabled;
    // Only devices are ever active, so a node of an id without a device never is.
    std::vector<char> active(devices.size(), 0);
    for (std::size_t at = 0; at < devices.size(); ++at)
        active[at] = status.activeDeviceIds.contains(devices[at].id) ? 1 : 0;

    // Every segment with the first two active devices in it: enough to tell whether a segment
    // holds an active device other than a given one.
    std::vector<int> segment(graph.nodeCount(), -1);
    std::vector<std::array<const std::string*, 2>> activeIn;
    for (std::size_t first = 0; first < graph.nodeCount(); ++first) {
        if (segment[first] >= 0)
            continue;
        const int label = static_cast<int>(activeIn.size());
        activeIn.push_back({nullptr, nullptr});
        auto& found = activeIn.back();
        std::vector<int> stack{static_cast<int>(first)};
        segment[first] = label;
        while (!stack.empty()) {
            const int node = stack.back();
            stack.pop_back();
            const int at = index.positionOf(graph.deviceIdOf(node));
            if (at >= 0 && active[static_cast<std::size_t>(at)]) {
                const auto& id = devices[static_cast<std::size_t>(at)].id;
                if (!found[0])
                    found[0] = &id;
                else if (!found[1] && *found[0] != id)
                    found[1] = &id;
            }
            for (const auto& edge : graph.edgesOf(node)) {
                if (segment[static_cast<std::size_t>(edge.to)] < 0) {
                    segment[static_cast<std::size_t>(edge.to)] = label;
                    stack.push_back(edge.to);
                }
            }
        }
    }
    const auto vlans = vlansInUse(devices);
    auto segmentHasOtherActive = [&](const Device& device) {
        std::vector<std::string> keys;
        std::vector<EndNode> ends;
        for (const auto port : usablePorts.at(index.positionOf(device.id))) {
            endNodes(&device, device.id, port, vlans, ends);
            for (auto& node : ends)
                keys.push_back(std::move(node.key));
        }
        if (keys.empty())
            keys.push_back(device.id);
        for (const auto& key : keys) {
            const int node = graph.nodeOf(key);
            if (node < 0) {
                const auto id = deviceIdOfNode(key);
                if (id != device.id && status.activeDeviceIds.contains(id))
                    return true;
                continue;
            }
            for (const auto* id :
                 activeIn[static_cast<std::size_t>(segment[static_cast<std::size_t>(node)])]) {
                if (id && *id != device.id)
                    return true;
            }
        }
        return false;
    };
    std::unordered_map<std::string, Status> out;
    out.reserve(devices.size());
    for (std::size_t at = 0; at < devices.size(); ++at) {
        const auto& device = devices[at];
        const int first = index.positionOf(device.id);
        if (static_cast<std::size_t>(first) != at)
            continue; // the first of equal ids, as everywhere else
        Status s = Status::None;
        if (cabled.at(first).empty())
            s = Status::None;
        else if (model::forwardsFramesOnly(device.type))
            s = segmentHasOtherActive(device) ? Status::Active : Status::Warning;
        else if (device.type == DeviceType::RouterEnterprise)
            s = deviceStatus(device, devices, allCables, usable, graph, status);
        else
            s = status.activeDeviceIds.contains(device.id) ? Status::Active : Status::Warning;
        out.emplace(device.id, s);
    }
    return out;
}

// Router and server management ports are handled first, as they have rules of their own. Any other
// cabled port takes the status of its whole device, so two cabled ports of one PC show the same.
Status portStatus(const Device& device, std::int64_t port, const Devices& devices,
                  const Cables& allCables, const Cables& usable, const SegmentGraph& graph,
                  const NetworkStatus& status) {
    if (device.type == DeviceType::RouterEnterprise)
        return enterprisePortStatus(device, port, allCables);
    if (device.type == DeviceType::Server && port == 1)
        return managementPortStatus(device, allCables);
    if (!hasCableAt(device.id, port, allCables))
        return Status::None;
    return deviceStatus(device, devices, allCables, usable, graph, status);
}

// The order of the tests sets the precedence: a conflict hides everything else, and a management
// cable stays Management even when an active route runs over it.
CableStatus cableStatus(const Cable& cable, const Devices& devices, const NetworkStatus& status,
                        bool conflicting) {
    if (conflicting)
        return CableStatus::Conflict;
    const DeviceIndex index(devices);
    const auto* from = index.find(model::deviceIdOf(cable.from));
    const auto* to = index.find(model::deviceIdOf(cable.to));
    const auto fromPort = model::portIndexOf(cable.from);
    const auto toPort = model::portIndexOf(cable.to);
    if (isManagementEnd(from, fromPort) || isManagementEnd(to, toPort))
        return CableStatus::Management;
    if (status.activeCableIds.contains(cable.id))
        return CableStatus::Active;
    // The port of each end is cabled by this very cable.
    const Cables self{cable};
    // A working router port makes its cable Active even if no recorded route uses it. Ends with an
    // unknown device are skipped.
    for (const auto& [device, port] : {std::pair{from, fromPort}, std::pair{to, toPort}}) {
        if (device && device->type == DeviceType::RouterEnterprise &&
            enterprisePortStatus(*device, port, self) == Status::Active)
            return CableStatus::Active;
    }
    return CableStatus::Warning;
}

} // namespace zyp::sim
