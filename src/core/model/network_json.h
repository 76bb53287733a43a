#pragma once

#include "model/network.h"

#include <optional>
#include <string_view>

namespace zyp::model {

// The key a device type is stored under ("PC", "SWITCH", ...), and back.
std::string_view typeKey(DeviceType type);
std::optional<DeviceType> deviceTypeFromKey(std::string_view key);

// Records to and from their JSON objects, members in the program's fixed order, unknown and
// wrong-typed members kept. Reading gives none only when the value is not an object.
std::optional<Device> readDevice(const Json& object);
Json writeDevice(const Device& device);
std::optional<Cable> readCable(const Json& object);
Json writeCable(const Cable& cable);

} // namespace zyp::model
