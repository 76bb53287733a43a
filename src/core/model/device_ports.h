#pragma once

#include "model/ids.h"
#include "model/network.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zyp::model {

// Reading defaults of a device's optional fields live here and nowhere else.

// Port counts a file may hold beyond this are not a network anyone drew; they read as the default
// so that nothing iterates over millions of ports.
inline constexpr std::int64_t kMaxPortCount = 64;

const Device* deviceById(const Network& network, std::string_view id);
inline const Device* deviceById(const Network& network, const DeviceId& id) {
    return deviceById(network, id.str());
}

bool isPoweredOn(const Device& device);
bool isBooting(const Device& device);
bool isManaged(const Device& device);
// Kinds that only pass traffic on (forwardsFramesOnly) start no ping or web request; others can.
bool originatesTraffic(const Device& device);

std::int64_t portCountOf(const Device& device);
std::string interfaceName(const Device& device, std::int64_t port);

bool isVlanPort(const Device& device, std::int64_t port);
std::int64_t portVlan(const Device& device, std::int64_t port);
std::string portMode(const Device& device, std::int64_t port); // "access" or "trunk"

// The fixed public address that port `port` of a WAN port hands out.
std::string wanPortAddress(std::int64_t port);

// The entry of a per-port list (portVlans, portModes, portAllowedVlans); null beyond its end.
template <class T>
const std::optional<T>* portListEntry(const std::optional<std::vector<std::optional<T>>>& list,
                                      std::int64_t port) {
    if (!list || port < 0 || port >= static_cast<std::int64_t>(list->size()))
        return nullptr;
    return &(*list)[static_cast<std::size_t>(port)];
}

std::string deviceIdOf(const CableEnd& end);
std::int64_t portIndexOf(const CableEnd& end); // -1 when the end names no port

} // namespace zyp::model
