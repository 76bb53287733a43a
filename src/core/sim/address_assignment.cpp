#include "sim/address_assignment.h"

#include "model/address_notation.h"
#include "model/ascii_text.h"
#include "model/device_config.h"
#include "model/device_kinds.h"
#include "model/device_ports.h"

#include <algorithm>
#include <unordered_set>

namespace zyp::sim {

using model::DeviceType;
using model::textOf;

namespace {

FirewallDecision ruleListDecides(const model::FirewallConfig* firewall, std::string_view protocol,
                                 std::optional<std::string_view> port) {
    if (!firewall || !model::flagOf(firewall->enabled))
        return {true, nullptr, false};
    if (!firewall->rules)
        return {false, nullptr, true};
    const auto askedPort = port ? model::trimWhiteSpace(*port) : std::string_view{};
    for (const auto& rule : *firewall->rules) {
        const auto& ruleProtocol = textOf(rule.protocol);
        if (ruleProtocol != "ALL" && ruleProtocol != protocol)
            continue;
        const auto rulePort = model::trimWhiteSpace(textOf(rule.port));
        if (protocol == "ICMP" || rulePort.empty() || askedPort.empty() || rulePort == askedPort)
            return {textOf(rule.action) == "allow", &rule, true};
    }
    return {false, nullptr, true};
}

const model::FirewallConfig* firewallOf(const Device& device) {
    return device.config.firewall ? &*device.config.firewall : nullptr;
}

using Served = std::unordered_set<std::string>;
using ReachSet = std::unordered_set<std::string>;

std::optional<std::string> clientKey(const Device& device, const ReachSet& reach,
                                     const Served& served) {
    std::string key;
    if (device.type == DeviceType::RouterConsumer)
        key = routerWanNode(device.id);
    else if (model::forwardsFramesOnly(device.type) || !model::isDhcpMode(device))
        return std::nullopt;
    else
        key = device.id;
    if (!reach.contains(key) || served.contains(key))
        return std::nullopt;
    return key;
}

ReachSet reachOf(std::string_view key, const SegmentGraph& graph) {
    const auto nodes = reachSet(key, graph);
    return ReachSet(nodes.begin(), nodes.end());
}

Assignment assignmentFrom(const Device& server, const model::DhcpScope& scope, std::string client,
                          std::string address) {
    // The mask comes from the scope, else from the server's own configuration, else it is
    // 255.255.255.0.
    std::string mask = textOf(scope.subnetMask);
    if (mask.empty())
        mask = textOf(server.config.subnetMask);
    if (mask.empty())
        mask = "255.255.255.0";
    return {std::move(client),     server.id,         std::move(address), std::move(mask),
            textOf(scope.gateway), textOf(scope.dns), scope.dns2};
}

} // namespace

FirewallDecision firewallDecision(const Device& device, std::string_view protocol,
                                  std::optional<std::string_view> port) {
    if (device.type == DeviceType::RouterConsumer)
        return {true, nullptr, false};
    return ruleListDecides(firewallOf(device), protocol, port);
}

FirewallDecision wanFirewallDecision(const Device& router, std::string_view protocol,
                                     std::optional<std::string_view> port) {
    return ruleListDecides(firewallOf(router), protocol, port);
}

bool firewallAllows(const Device& device, std::string_view protocol,
                    std::optional<std::string_view> port) {
    return firewallDecision(device, protocol, port).allowed;
}

bool wanFirewallAllows(const Device& router, std::string_view protocol,
                       std::optional<std::string_view> port) {
    return wanFirewallDecision(router, protocol, port).allowed;
}

Assignments::Assignments(std::initializer_list<Assignment> assignments) {
    for (const auto& assignment : assignments)
        push_back(assignment);
}

void Assignments::push_back(Assignment assignment) {
    // The index must be taken before the list grows. emplace keeps an existing entry, so for a
    // repeated key find returns the earliest assignment.
    m_indexOf.emplace(assignment.deviceId, m_list.size());
    m_list.push_back(std::move(assignment));
}

const Assignment* Assignments::find(std::string_view clientKey) const {
    const auto it = m_indexOf.find(std::string(clientKey));
    return it == m_indexOf.end() ? nullptr : &m_list[it->second];
}

// Builds the graph for this one call; a caller that already has one should use the overload below.
Assignments assignAddresses(const Devices& devices, const Cables& usable) {
    return assignAddresses(devices, buildGraph(usable, devices));
}

Assignments assignAddresses(const Devices& devices, const SegmentGraph& graph) {
    Assignments assignments;
    // Shared by all servers, which is what keeps a client from getting a second address.
    Served served;
    const model::DhcpScope emptyScope{};
    for (const auto& server : devices) {
        if (!model::dhcpRoleEnabled(server) || !model::isPoweredOn(server) ||
            !firewallAllows(server, "UDP", "67"))
            continue;
        const auto* scopePointer = model::dhcpScopeOf(server);
        // A server without a scope is read as having an empty one; a Wcd can still serve then,
        // because its branch does not look at the address range.
        const auto& scope = scopePointer ? *scopePointer : emptyScope;
        if (server.type == DeviceType::Wcd) {
            for (std::int64_t line = 0; line < model::portCountOf(server); ++line) {
                // Each line is searched separately and serves at most the first eligible client in
                // device order, with an address that depends only on the line number.
                const auto reach = reachOf(wcdPortNode(server.id, line), graph);
                for (const auto& client : devices) {
                    if (&client == &server)
                        continue;
                    if (auto key = clientKey(client, reach, served)) {
                        served.insert(*key);
                        assignments.push_back(assignmentFrom(server, scope, std::move(*key),
                                                             model::wanPortAddress(line)));
                        break;
                    }
                }
            }
            continue;
        }
        const auto& startIp = textOf(scope.startIp);
        const auto& endIp = textOf(scope.endIp);
        if (!model::isValidAddress(startIp) || !model::isValidAddress(endIp))
            continue;
        // A consumer router serves from its LAN side, so the search starts at that node rather
        // than at the device id.
        const auto start =
            server.type == DeviceType::RouterConsumer ? routerLanNode(server.id, 1) : server.id;
        const auto reach = reachOf(start, graph);
        std::uint64_t next = model::addressToNumber(startIp);
        const std::uint64_t last = model::addressToNumber(endIp);
        for (const auto& client : devices) {
            if (next > last)
                break;
            if (&client == &server)
                continue;
            if (auto key = clientKey(client, reach, served)) {
                served.insert(*key);
                assignments.push_back(
                    assignmentFrom(server, scope, std::move(*key), model::numberToAddress(next)));
                ++next;
            }
        }
    }
    return assignments;
}

std::optional<EffectiveAddress> effectiveAddress(const Device& device,
                                                 const Assignments& assignments) {
    if (model::isStaticMode(device)) {
        const auto& address = textOf(device.config.ipAddress);
        const auto& mask = textOf(device.config.subnetMask);
        // A static device with an invalid address or mask has no address at all; it does not fall
        // back to an assignment.
        if (!model::isValidAddress(address) || !model::isValidAddress(mask))
            return std::nullopt;
        return EffectiveAddress{address, mask, textOf(device.config.gateway),
                                textOf(device.config.dns), std::nullopt};
    }
    // Consumer routers are stored under their WAN node, not their id, so their assignment is read
    // with routerWanAssignment.
    if (const auto* assignment = assignments.find(device.id))
        return EffectiveAddress{assignment->ipAddress, assignment->subnetMask, assignment->gateway,
                                assignment->dns, assignment->dns2};
    return std::nullopt;
}

const Assignment* routerWanAssignment(const Device& router, const Assignments& assignments) {
    return assignments.find(routerWanNode(router.id));
}

} // namespace zyp::sim
