#pragma once

#include "sim/segment_graph.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
// The addresses handed out, in the order they were handed out, found by client in constant time:
// the engine asks for the address of every device, and a network may hold thousands of clients.
class Assignments {
public:
    Assignments() = default;
    Assignments(std::initializer_list<Assignment> assignments);

    // The first assignment to a client is the one it uses.
    void push_back(Assignment assignment);
    const Assignment* find(std::string_view clientKey) const;

    auto begin() const { return m_list.begin(); }
    auto end() const { return m_list.end(); }
    std::size_t size() const { return m_list.size(); }
    bool empty() const { return m_list.empty(); }
    const Assignment& operator[](std::size_t index) const { return m_list[index]; }
    const Assignment& front() const { return m_list.front(); }
    const Assignment& back() const { return m_list.back(); }
    bool operator==(const Assignments& other) const { return m_list == other.m_list; }

private:
    std::vector<Assignment> m_list;
    std::unordered_map<std::string, std::size_t> m_indexOf;
};

// The address a device actually uses.
struct EffectiveAddress {
    std::string ipAddress;
    std::string subnetMask;
    std::string gateway;
    std::string dns;
    std::optional<std::string> dns2;
    bool operator==(const EffectiveAddress&) const = default;
};

// A firewall's answer and what gave it: the rule that decided, or none when no rule matched (or
// the firewall is off, `enabled` false).
struct FirewallDecision {
    bool allowed = true;
    const model::FirewallRule* rule = nullptr;
    bool enabled = false;
};
FirewallDecision firewallDecision(const Device& device, std::string_view protocol,
                                  std::optional<std::string_view> port);
FirewallDecision wanFirewallDecision(const Device& router, std::string_view protocol,
                                     std::optional<std::string_view> port);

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
