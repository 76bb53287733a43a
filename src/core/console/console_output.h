#pragma once

#include "model/network.h"

#include <string>
#include <string_view>
#include <vector>

// What the enterprise router's console prints: replies to rejected lines and the three show
// outputs. Everything here reads the configuration; nothing changes it.
namespace zyp::console {

inline constexpr std::string_view kInvalidInputReply = "% Invalid input detected at '^' marker.";
inline constexpr std::string_view kIncompleteReply = "% Incomplete command.";
inline constexpr std::string_view kBadAddressReply = "% Invalid IPv4-adres of subnetmasker.";

// `name` as the student typed it (after lower-casing), followed by the names that would work.
std::string badInterfaceReply(std::string_view name);

// An interface as the console reads it. A record without address or mask reads as empty texts
// and without `shutdown` as up; a router without the interface at all reads as a new router's
// interface: no address, shut down.
struct InterfaceState {
    std::string ipAddress;
    std::string subnetMask;
    bool shutdown = true;
    bool operator==(const InterfaceState&) const = default;
};

InterfaceState interfaceState(const model::EnterpriseRouterConfig& router, std::string_view name);

// "show ip route": connected networks of the interfaces that are up with a valid address and
// mask, then every static route.
std::vector<std::string> routeTable(const model::EnterpriseRouterConfig& router);

// "show ip interface brief": one aligned line per interface.
std::vector<std::string> interfaceSummary(const model::EnterpriseRouterConfig& router);

// "show running-config".
std::vector<std::string> runningConfig(const model::EnterpriseRouterConfig& router,
                                       std::string_view host);

} // namespace zyp::console
