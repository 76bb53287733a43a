#pragma once

#include "sim/segment_graph.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::sim {

// One address handed out by DHCP. The client is a device id, or the WAN node key of a consumer
// router's WAN side.
struct Assignment {
    std::string deviceId;
    std::string serverDeviceId;
    std::string ipAddress;
    std::string subnetMask;
    std::string gateway;
    std::string dns;
    std::optional<std::string> dns2;
    bool operator==(const Assignment&) const = default;
};
using Assignments = std::vector<Assignment>;

// The address a device actually uses.
struct EffectiveAddress {
    std::string ipAddress;
    std::string subnetMask;
    std::string gateway;
    std::string dns;
    std::optional<std::string> dns2;
    bool operator==(const EffectiveAddress&) const = default;
};

// Whether a device's own firewall lets incoming traffic in. A consumer router always allows here:
// its firewall guards the WAN side and is applied by wanFirewallAllows.
bool firewallAllows(const Device& device, std::string_view protocol,
                    std::optional<std::string_view> port);
bool wanFirewallAllows(const Device& router, std::string_view protocol,
                       std::optional<std::string_view> port);

Assignments assignAddresses(const Devices& devices, const Cables& usable);
Assignments assignAddresses(const Devices& devices, const SegmentGraph& graph);

std::optional<EffectiveAddress> effectiveAddress(const Device& device,
                                                 const Assignments& assignments);
const Assignment* routerWanAssignment(const Device& router, const Assignments& assignments);

} // namespace zyp::sim
