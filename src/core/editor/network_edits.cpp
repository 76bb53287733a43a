#include "editor/network_edits.h"

#include "editor/device_geometry.h"
#include "model/device_ports.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace zyp::editor {

namespace {

bool hasPort(const model::Network& network, const PortRef& port) {
    const auto* device = model::deviceById(network, port.deviceId.str());
    return device && port.port >= 0 && port.port < model::portCountOf(*device);
}

bool endIs(const model::CableEnd& end, const PortRef& port) {
    return model::deviceIdOf(end) == port.deviceId && model::portIndexOf(end) == port.port;
}

PortRef portOf(const model::CableEnd& end) {
    return {DeviceId(model::deviceIdOf(end)), model::portIndexOf(end)};
}

template <class Id> std::unordered_set<std::string> textsOf(const std::vector<Id>& ids) {
    std::unordered_set<std::string> texts;
    for (const auto& id : ids)
        texts.insert(id.str());
    return texts;
}

bool touches(const model::Cable& cable, const std::unordered_set<std::string>& deviceIds) {
    return deviceIds.contains(model::deviceIdOf(cable.from)) ||
           deviceIds.contains(model::deviceIdOf(cable.to));
}

std::vector<model::Point> finitePoints(std::vector<model::Point> points) {
    for (auto& point : points) {
        point.x = finiteCoordinate(point.x);
        point.y = finiteCoordinate(point.y);
    }
    return points;
}

template <class Edit>
std::optional<model::Network> changeDevice(model::Network network, const DeviceId& id, Edit edit) {
    const auto at = std::find_if(network.devices.begin(), network.devices.end(),
                                 [&](const model::Device& d) { return d.id == id; });
    if (at == network.devices.end())
        return std::nullopt;
    // The edit sees the device apart from the network, as it was before the edit began.
    auto changed = *at;
    const auto position = static_cast<std::size_t>(at - network.devices.begin());
    edit(changed, network);
    network.devices[position] = std::move(changed);
    return network;
}

} // namespace

bool canConnect(const model::Network& network, const PortRef& a, const PortRef& b) {
    if (a.deviceId == b.deviceId || !hasPort(network, a) || !hasPort(network, b))
        return false;
    for (const auto& cable : network.cables) {
        if (endIs(cable.from, a) || endIs(cable.to, a) || endIs(cable.from, b) ||
            endIs(cable.to, b))
            return false; // one cable per port, which also rules out a second cable between them
    }
    return true;
}

model::Network withDevice(const model::Network& network, model::Device device) {
    auto next = network;
    next.devices.push_back(std::move(device));
    return next;
}

std::optional<model::Network> withDeviceReplaced(model::Network network, model::Device device,
                                                 bool snapping) {
    const DeviceId id(device.id);
    return changeDevice(std::move(network), id, [&](model::Device& current, model::Network& next) {
        const bool countChanged = current.portCount != device.portCount;
        current = std::move(device);
        if (snapping && countChanged) {
            const auto snapped =
                snapPosition(current.type, model::portCountOf(current), current.x, current.y);
            current.x = snapped.x;
            current.y = snapped.y;
        }
        if (current.portCount) {
            const auto count = *current.portCount;
            std::erase_if(next.cables, [&](const model::Cable& cable) {
                for (const auto* end : {&cable.from, &cable.to}) {
                    if (model::deviceIdOf(*end) == current.id && model::portIndexOf(*end) >= count)
                        return true;
                }
                return false;
            });
        }
    });
}

std::optional<model::Network> withPowerToggled(model::Network network, const DeviceId& deviceId) {
    return changeDevice(std::move(network), deviceId, [](model::Device& device, model::Network&) {
        if (model::isPoweredOn(device) || !device.powerState)
            device.powerState = "off";
        else if (device.powerState == "off")
            device.powerState = "booting";
        else
            device.powerState = "off";
    });
}

std::optional<model::Network> withBootFinished(model::Network network, const DeviceId& deviceId) {
    return changeDevice(std::move(network), deviceId, [](model::Device& device, model::Network&) {
        if (model::isBooting(device))
            device.powerState = "on";
    });
}

std::optional<model::Network> withEnterpriseRouter(model::Network network, const DeviceId& deviceId,
                                                   model::EnterpriseRouterConfig router) {
    return changeDevice(std::move(network), deviceId, [&](model::Device& device, model::Network&) {
        device.enterpriseRouter = std::move(router);
    });
}

std::optional<model::Network> withCable(const model::Network& network, model::Cable cable) {
    if (!canConnect(network, portOf(cable.from), portOf(cable.to)))
        return std::nullopt;
    auto next = network;
    next.cables.push_back(std::move(cable));
    return next;
}

std::optional<model::Network>
withCableWaypoints(const model::Network& network, const CableId& cableId,
                   std::optional<std::vector<model::Point>> waypoints) {
    auto next = network;
    for (auto& cable : next.cables) {
        if (cable.id == cableId) {
            if (waypoints)
                waypoints = finitePoints(std::move(*waypoints));
            if (cable.waypoints == waypoints)
                return std::nullopt;
            cable.waypoints = std::move(waypoints);
            return next;
        }
    }
    return std::nullopt;
}

std::optional<model::Network> withDevicesMoved(const model::Network& network,
                                               const DevicePlaces& positions,
                                               const CableWaypoints& waypoints) {
    // By id, as a group drag moves many devices on every pointer move; the last entry for an id
    // wins.
    std::unordered_map<std::string_view, const model::Point*> placeOf;
    for (const auto& [id, point] : positions)
        placeOf[id.str()] = &point;
    std::unordered_map<std::string_view, const std::vector<model::Point>*> waypointsOf;
    for (const auto& [id, points] : waypoints)
        waypointsOf[id.str()] = &points;

    auto next = network;
    bool changed = false;
    for (auto& device : next.devices) {
        const auto it = placeOf.find(device.id);
        if (it == placeOf.end() || (device.x == it->second->x && device.y == it->second->y))
            continue;
        device.x = finiteCoordinate(it->second->x);
        device.y = finiteCoordinate(it->second->y);
        changed = true;
    }
    for (auto& cable : next.cables) {
        const auto it = waypointsOf.find(cable.id);
        if (it == waypointsOf.end() || cable.waypoints == *it->second)
            continue;
        cable.waypoints = finitePoints(*it->second);
        changed = true;
    }
    if (!changed)
        return std::nullopt;
    return next;
}

model::Network withoutDevices(const model::Network& network, const std::vector<DeviceId>& ids) {
    const auto gone = textsOf(ids);
    auto next = network;
    std::erase_if(next.devices, [&](const model::Device& d) { return gone.contains(d.id); });
    std::erase_if(next.cables, [&](const model::Cable& c) { return touches(c, gone); });
    return next;
}

model::Network withoutCables(const model::Network& network, const std::vector<CableId>& ids) {
    const auto gone = textsOf(ids);
    auto next = network;
    std::erase_if(next.cables, [&](const model::Cable& c) { return gone.contains(c.id); });
    return next;
}

} // namespace zyp::editor
