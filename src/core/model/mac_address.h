#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zyp::model {

// The link-layer address of a port: made from the device id and the port, so it stays the same
// across saves without being stored. Locally administered and unicast (02 in the first byte).
std::string macAddress(std::string_view deviceId, std::int64_t port);

inline constexpr std::string_view kBroadcastMac = "ff:ff:ff:ff:ff:ff";

} // namespace zyp::model
