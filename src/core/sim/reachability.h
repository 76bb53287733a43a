#pragma once

#include "sim/address_assignment.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zyp::sim {

enum class PingReason {
    NoPhysicalPath,
    VlanBlocked,
    NoIpSource,
    NoIpTarget,
    DifferentSubnet,
    NatBlocked,
    NoGatewayRoute,
    DeviceOff,
    FirewallBlocked,
    ForwardTargetUnreachable,
};

std::string_view reasonCode(PingReason reason);
// The Dutch explanation, with {name} the name of the target as the caller gives it.
std::string reasonText(std::optional<PingReason> reason, std::string_view name);

enum class Via { Router, Forward, Dmz };

struct Verdict {
    bool ok = false;
    std::optional<PingReason> reason;
    std::optional<std::vector<Hop>> hops; // none: no path was found at all
    // Only for traffic to a router's WAN address: who answers, on which port, and why.
    std::optional<std::string> handledBy;
    std::optional<std::int64_t> targetPort;
    std::optional<Via> via;
};

// One evaluation's view of the network: the graphs and the effective addresses are built once
// and shared by every reach question asked about the same network state.
class NetworkView {
public:
    NetworkView(const Devices& devices, const Cables& usable, const Assignments& assignments);

    const Devices& devices() const { return m_devices; }
    const Assignments& assignments() const { return m_assignments; }
    const SegmentGraph& graph() const { return m_graph; }
    const SegmentGraph& plain() const { return m_plain; }
    const Device* device(std::string_view id) const { return m_index.find(id); }
    const std::optional<EffectiveAddress>& address(const Device& device) const;

private:
    const Devices& m_devices;
    const Assignments& m_assignments;
    SegmentGraph m_graph;
    SegmentGraph m_plain;
    DeviceIndex m_index;
    std::unordered_map<const Device*, std::optional<EffectiveAddress>> m_addresses;
};

// An enterprise-router interface that can route: present, not shut down, with a valid address and
// mask.
bool interfaceIsUp(const Device& router, std::int64_t port);

// How traffic from a source would cross the network to a target, before any address is tested:
// not at all (with the reason), within one segment, through a consumer router's NAT, or routed
// by enterprise routers.
enum class TopologyKind { Blocked, Direct, Nat, EnterpriseRouted };
struct Topology {
    TopologyKind kind = TopologyKind::Blocked;
    std::optional<PingReason> reason; // blocked
    std::vector<Hop> hops;
    const Device* router = nullptr; // nat: the consumer router crossed
    bool outbound = false;          // nat: from its LAN to its WAN side
    std::string sourceSideGateway;  // enterprise-routed: the interface address on each side
    std::string targetSideGateway;
};
Topology topologyOf(const NetworkView& view, const Device& source, const Device& target);

Verdict hostReach(const NetworkView& view, const Device& source, const Device& target);
// As host reach, but the target needs no address of its own (a WAN port, say).
Verdict plainReach(const NetworkView& view, const Device& source, const Device& target);

const Device* deviceByAddress(std::string_view address, const NetworkView& view);
const Device* switchByManagementAddress(std::string_view address, const Devices& devices);
struct InterfaceRef {
    const Device* router = nullptr;
    std::int64_t port = 0;
};
std::optional<InterfaceRef> interfaceByAddress(std::string_view address, const Devices& devices);
const Device* serverByManagementAddress(std::string_view address, const Devices& devices);
const Device* routerByWanAddress(std::string_view address, const NetworkView& view);

// Where a consumer router sends traffic from its WAN side to `port`: a port forward, else the
// DMZ host; none when the router answers itself.
struct WanForward {
    std::string internalIp;
    std::int64_t internalPort = 0;
    Via via = Via::Forward;
};
std::optional<WanForward> wanForwardOf(const Device& router, std::string_view protocol,
                                       std::int64_t port);

Verdict switchManagementReach(const NetworkView& view, const Device& source, const Device& sw);
Verdict interfaceReach(const NetworkView& view, const Device& source, const Device& router,
                       std::int64_t port);
Verdict managementPortReach(const NetworkView& view, const Device& source, const Device& server);
Verdict routerWanReach(const NetworkView& view, const Device& source, const Device& router,
                       std::string_view protocol, std::optional<std::int64_t> port);

enum class TargetKind {
    SwitchManagement,
    EnterpriseRouterInterface,
    ServerManagement,
    RouterWan,
    Device,
    Unresolved,
};

struct TargetResolution {
    TargetKind kind = TargetKind::Unresolved;
    const Device* device = nullptr; // the switch, router, server or device found
    std::int64_t port = 0;          // the interface, for an enterprise router
};

TargetResolution resolveTarget(std::string_view address, const NetworkView& view);

struct PingOutcome {
    std::string name;
    std::optional<std::string> address;
    Verdict verdict;
};

// What a ping from `source` to the device `target` finds.
PingOutcome pingVerdict(const NetworkView& view, const Device& source, const Device& target);

} // namespace zyp::sim
