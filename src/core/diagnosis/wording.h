#pragma once

// How findings name things: devices, ports, networks, and a free address to suggest.

#include "diagnosis/diagnosis.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zyp::diagnosis::detail {

// The help article that explains a code; some codes have a better one for a device kind.
std::string_view articleFor(std::string_view code);

Finding finding(std::string_view code, const Device& device, std::string text, std::string todo,
                std::string_view article = {});

// A device's label, or its id when it has none.
std::string nameOf(const Device& device);
// A port as the device window names it: "poort 3" on a switch, "LAN-poort 2" or "de WAN-poort"
// on a home router, the interface name on an enterprise router, eth0 and mgmt0 on a server.
std::string portName(const Device& device, std::int64_t port);
// "192.168.1.10, masker 255.255.255.0, netwerk 192.168.1.0"
std::string addressWithNetwork(std::string_view address, std::string_view mask);
std::string networkOf(std::string_view address, std::string_view mask);

// An address in the subnet of `address`/`mask` that no device of the view uses, near `address`;
// none when the subnet has no free host address.
std::optional<std::string> freeAddressNear(const sim::NetworkView& view, std::string_view address,
                                           std::string_view mask);

// "PC-1 staat uit" or "is nog aan het opstarten".
std::string powerText(const Device& device);

} // namespace zyp::diagnosis::detail
