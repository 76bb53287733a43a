#pragma once

#include "model/ids.h"
#include "model/network.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The edits of a network, each a new network built from the old one. They know nothing of tabs,
// history or who is told; the workspace applies them to its live network and commits the result.
// Where an edit may not apply (no such device, nothing changed, a refused cable) the answer is
// none and the network stays as it was.
namespace zyp::editor {

using model::CableId;
using model::DeviceId;

struct PortRef {
    DeviceId deviceId;
    std::int64_t port = 0;
};

// Whether a cable may join these two ports: both exist, on different devices, not already joined,
// both free.
bool canConnect(const model::Network& network, const PortRef& a, const PortRef& b);

model::Network withDevice(const model::Network& network, model::Device device);
// The device edits take the network by value, so that a caller done with its network can hand it
// over instead of copying every other device; they fail only when the device is not there.
// `device` in the place of the device with its id. `snapping`: a device whose port count changes
// is put back on the grid for its new width. Cables on ports the new count no longer has are
// taken away, at either end.
std::optional<model::Network> withDeviceReplaced(model::Network network, model::Device device,
                                                 bool snapping);
// On or booting goes off; off starts booting.
std::optional<model::Network> withPowerToggled(model::Network network, const DeviceId& deviceId);
// A booting device is on; any other state stays.
std::optional<model::Network> withBootFinished(model::Network network, const DeviceId& deviceId);
std::optional<model::Network> withEnterpriseRouter(model::Network network, const DeviceId& deviceId,
                                                   model::EnterpriseRouterConfig router);

// None when `canConnect` refuses the cable's two ends.
std::optional<model::Network> withCable(const model::Network& network, model::Cable cable);
// None when no cable has the id or its waypoints are already these.
std::optional<model::Network>
withCableWaypoints(const model::Network& network, const CableId& cableId,
                   std::optional<std::vector<model::Point>> waypoints);

using DevicePlaces = std::vector<std::pair<DeviceId, model::Point>>;
using CableWaypoints = std::vector<std::pair<CableId, std::vector<model::Point>>>;
// Devices to new places and cables to new waypoints; for an id named twice the last entry wins.
// None when nothing moved.
std::optional<model::Network> withDevicesMoved(const model::Network& network,
                                               const DevicePlaces& positions,
                                               const CableWaypoints& waypoints);
// The devices and every cable at them.
model::Network withoutDevices(const model::Network& network, const std::vector<DeviceId>& ids);
model::Network withoutCables(const model::Network& network, const std::vector<CableId>& ids);

} // namespace zyp::editor
