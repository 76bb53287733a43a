#include "sim/reachability.h"

#include "model/address_notation.h"
#include "model/ascii_text.h"
#include "model/device_config.h"
#include "model/device_ports.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zyp::sim {

using model::DeviceType;
using model::textOf;

namespace {

struct ReasonEntry {
    PingReason reason;
    // Identifier handed out by reasonCode, separate from the Dutch text.
    std::string_view code;
    std::string_view text; // "{name}" stands for the target's name
};

// A reason without an entry here gets the code "unknown" and the text "Onbekende fout.", so a new
// PingReason needs a row and a larger array size.
constexpr std::array<ReasonEntry, 10> kReasons{{
    {PingReason::NoPhysicalPath, "no-physical-path",
     "Geen fysieke kabelverbinding gevonden naar de bestemming."},
    {PingReason::VlanBlocked, "vlan-blocked",
     "{name} zit in een ander netwerksegment (bijv. een ander VLAN, of een andere poort van een "
     "router/WAN-poort): dit verkeer wordt hier niet doorgelaten."},
    {PingReason::NoIpSource, "no-ip-source", "Dit apparaat heeft zelf geen geldig IP-adres."},
    {PingReason::NoIpTarget, "no-ip-target", "{name} heeft geen geldig IP-adres."},
    {PingReason::DifferentSubnet, "different-subnet",
     "{name} zit in een ander subnet: pakketten komen niet aan."},
    {PingReason::NatBlocked, "nat-blocked",
     "{name} zit achter een router (NAT). Binnenkomend verkeer van buitenaf wordt standaard "
     "geblokkeerd, tenzij er poort-forwarding is ingesteld."},
    {PingReason::NoGatewayRoute, "no-gateway-route",
     "Geen geldige route naar {name}: controleer of de gateway van het LAN-apparaat echt op het IP "
     "van de router staat ingesteld."},
    {PingReason::DeviceOff, "device-off",
     "Dit apparaat of {name} staat uit of is nog aan het opstarten, en verwerkt daarom geen "
     "netwerkverkeer."},
    {PingReason::FirewallBlocked, "firewall-blocked",
     "{name} is wel bereikbaar, maar de firewall van dat apparaat blokkeert dit verkeer (geen "
     "passende \"Toestaan\"-regel)."},
    {PingReason::ForwardTargetUnreachable, "forward-target-unreachable",
     "De router stuurt dit verkeer door (Port Forwarding of DMZ), maar {name} is vanaf het LAN van "
     "de router niet bereikbaar. Controleer het interne IP-adres."},
}};

const ReasonEntry* entryOf(PingReason reason) {
    for (const auto& entry : kReasons) {
        if (entry.reason == reason)
            return &entry;
    }
    return nullptr;
}

// Hops are passed when a path was found but a later check failed. Without them the verdict says
// that there is no path to show.
Verdict failed(PingReason reason, std::optional<std::vector<Hop>> hops = std::nullopt) {
    Verdict verdict;
    verdict.reason = reason;
    verdict.hops = std::move(hops);
    return verdict;
}

Verdict succeeded(std::vector<Hop> hops) {
    Verdict verdict;
    verdict.ok = true;
    verdict.hops = std::move(hops);
    return verdict;
}

// Takes the second list by value so that its hops can be moved instead of copied.
void append(std::vector<Hop>& to, std::vector<Hop> more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

bool sameSubnetOf(const EffectiveAddress& sender, std::string_view other) {
    return model::sameSubnet(sender.ipAddress, sender.subnetMask, other);
}

// Called when the segmented graph offers no path. If the plain cable graph does join the two
// devices, the cabling exists and a VLAN or router boundary keeps them apart.
PingReason segmentationReason(const NetworkView& view, const Device& s, const Device& t) {
    return shortestPath(s.id, t.id, view.plain()) ? PingReason::VlanBlocked
                                                  : PingReason::NoPhysicalPath;
}

std::optional<CablePath> pathTo(const NetworkView& view, const Device& from,
                                const std::string& node) {
    return firstPath(startNodes(from), {node}, view.graph());
}

// An enterprise-router interface that can route: present, not shut down, addressed.
const model::EnterpriseInterface* upInterface(const Device& router, std::int64_t port) {
    const auto* interface = model::enterpriseInterfaceAt(router, port);
    if (!interface || model::flagOf(interface->shutdown) ||
        !model::isValidAddress(textOf(interface->ipAddress)) ||
        !model::isValidAddress(textOf(interface->subnetMask)))
        return nullptr;
    return interface;
}

struct Route {
    // Hops from the router onwards; the part from the source to the router is put in front by the
    // caller.
    std::vector<Hop> hops;
    std::string targetSideGateway;
};

// Searches depth first for a way from this router to the target, leaving by any interface that is
// up except the one it entered by. The visited list is passed by value, so each branch keeps its
// own and no router occurs twice on one route, which also ends the recursion.
std::optional<Route> routeOnwards(const NetworkView& view, const Device& router,
                                  std::int64_t entered, const std::optional<std::string>& target,
                                  const std::vector<std::string>& targetStarts,
                                  std::vector<const Device*> visited) {
    visited.push_back(&router);
    for (std::int64_t out = 0; out < 3; ++out) {
        const auto* interface = out == entered ? nullptr : upInterface(router, out);
        if (!interface)
            continue;
        const auto node = interfaceNode(router.id, out);
        // A target directly behind this interface goes before the static routes tried through the
        // same interface.
        if (const auto path = firstPath({node}, targetStarts, view.graph()))
            return Route{hopsOf(router.id, *path, view.graph()), textOf(interface->ipAddress)};
        // Static routes are matched on the target's address, so without a valid one just the
        // directly attached networks are considered.
        if (!target || !model::isValidAddress(*target))
            continue;
        for (const auto& route : model::staticRoutesOf(router)) {
            const auto& prefix = textOf(route.prefix);
            const auto& mask = textOf(route.mask);
            const auto& nextHop = textOf(route.nextHop);
            if (!model::isValidAddress(prefix) || !model::isValidAddress(mask) ||
                !model::isValidAddress(nextHop) ||
                model::networkNumber(*target, mask) != model::networkNumber(prefix, mask) ||
                !model::sameSubnet(textOf(interface->ipAddress), textOf(interface->subnetMask),
                                   nextHop))
                continue;
            for (const auto& next : view.devices()) {
                // Routers are compared by address in memory, which works because the visited
                // pointers refer to the same device list.
                if (next.type != DeviceType::RouterEnterprise ||
                    std::find(visited.begin(), visited.end(), &next) != visited.end())
                    continue;
                for (std::int64_t in = 0; in < 3; ++in) {
                    if (!upInterface(next, in))
                        continue;
                    const auto path = shortestPath(node, interfaceNode(next.id, in), view.graph());
                    if (!path)
                        continue;
                    // The port by which the next router is entered goes along, so that it does not
                    // send the traffic straight back out of it.
                    if (auto onwards =
                            routeOnwards(view, next, in, target, targetStarts, visited)) {
                        auto hops = hopsOf(router.id, *path, view.graph());
                        append(hops, std::move(onwards->hops));
                        return Route{std::move(hops), std::move(onwards->targetSideGateway)};
                    }
                }
            }
        }
    }
    return std::nullopt;
}

struct EnterpriseRoute {
    std::vector<Hop> hops;
    // Address of the router interface on the source's side, which the source must have as its
    // gateway.
    std::string sourceSideGateway;
    std::string targetSideGateway;
};

std::optional<EnterpriseRoute> enterpriseRouting(const NetworkView& view, const Device& source,
                                                 const std::optional<std::string>& target,
                                                 const std::vector<std::string>& targetStarts) {
    const auto sourceStarts = startNodes(source);
    for (const auto& router : view.devices()) {
        if (router.type != DeviceType::RouterEnterprise)
            continue;
        for (std::int64_t port = 0; port < model::portCountOf(router); ++port) {
            const auto* interface = upInterface(router, port);
            if (!interface)
                continue;
            const auto path =
                firstPath(sourceStarts, {interfaceNode(router.id, port)}, view.graph());
            if (!path)
                continue;
            if (auto route = routeOnwards(view, router, port, target, targetStarts, {})) {
                auto hops = hopsOf(source.id, *path, view.graph());
                append(hops, std::move(route->hops));
                return EnterpriseRoute{std::move(hops), textOf(interface->ipAddress),
                                       std::move(route->targetSideGateway)};
            }
        }
    }
    return std::nullopt;
}

// Serves paths that were searched from the target towards the router. Reversing the cables lets
// the hops be told from the router outwards, so that they join the source's part in the direction
// of travel.
std::vector<Hop> reversedHops(const NetworkView& view, const Device& from, CablePath path) {
    std::reverse(path.begin(), path.end());
    return hopsOf(from.id, path, view.graph());
}

Verdict reach(const NetworkView& view, const Device& s, const Device& t, bool require) {
    auto topology = topologyOf(view, s, t);
    auto& hops = topology.hops;
    const auto& sourceAddress = view.address(s);
    const auto& targetAddress = view.address(t);
    switch (topology.kind) {
    case TopologyKind::Blocked:
        return failed(*topology.reason);
    case TopologyKind::Direct:
        if (!sourceAddress)
            return failed(PingReason::NoIpSource, std::move(hops));
        if (!require)
            return succeeded(std::move(hops));
        if (!targetAddress)
            return failed(PingReason::NoIpTarget, std::move(hops));
        if (sameSubnetOf(*sourceAddress, targetAddress->ipAddress))
            return succeeded(std::move(hops));
        return failed(PingReason::DifferentSubnet, std::move(hops));
    case TopologyKind::Nat: {
        if (!topology.outbound)
            return failed(PingReason::NatBlocked, std::move(hops));
        if (!sourceAddress)
            return failed(PingReason::NoIpSource, std::move(hops));
        const auto& routerLan = textOf(topology.router->config.ipAddress);
        if (model::isValidAddress(routerLan) && sameSubnetOf(*sourceAddress, routerLan) &&
            routerLan == sourceAddress->gateway) {
            if (!require || targetAddress)
                return succeeded(std::move(hops));
            return failed(PingReason::NoIpTarget, std::move(hops));
        }
        return failed(PingReason::NoGatewayRoute, std::move(hops));
    }
    case TopologyKind::EnterpriseRouted:
        if (!sourceAddress)
            return failed(PingReason::NoIpSource, std::move(hops));
        if (sourceAddress->gateway != topology.sourceSideGateway)
            return failed(PingReason::NoGatewayRoute, std::move(hops));
        if (!require)
            return succeeded(std::move(hops));
        if (!targetAddress)
            return failed(PingReason::NoIpTarget, std::move(hops));
        if (targetAddress->gateway == topology.targetSideGateway)
            return succeeded(std::move(hops));
        return failed(PingReason::NoGatewayRoute, std::move(hops));
    }
    return failed(*topology.reason);
}

std::string trimmed(std::string_view text) {
    return std::string(model::trimWhiteSpace(text));
}

// A port typed into a forward, read as a number; none when it is not a plain decimal number.
std::optional<std::int64_t> portNumber(std::string_view text) {
    const auto digits = model::trimWhiteSpace(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be consumed: "80" gives 80 and so does " 80 " after trimming, while
    // "80a" stops before the end and gives none, as does an empty field or a number too large for
    // the type.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string_view reasonCode(PingReason reason) {
    const auto* entry = entryOf(reason);
    return entry ? entry->code : "unknown";
}

std::string reasonText(std::optional<PingReason> reason, std::string_view name) {
    const auto* entry = reason ? entryOf(*reason) : nullptr;
    if (!entry)
        return "Onbekende fout.";
    std::string text(entry->text);
    const std::string_view placeholder = "{name}";
    // Replaces the first placeholder only, so a text in the table should contain {name} at most
    // once. A text without it is returned unchanged.
    if (const auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), name);
    return text;
}

// Builds the segmented graph for reachability and the plain one for telling a blocked segment from
// a missing cable. Addresses are computed once and stored by device pointer, so the device list
// must stay in place while the view is used.
NetworkView::NetworkView(const Devices& devices, const Cables& usable,
                         const Assignments& assignments)
    : m_devices(devices), m_assignments(assignments), m_graph(buildGraph(usable, devices)),
      m_plain(plainGraph(usable)), m_index(devices) {
    m_addresses.reserve(devices.size());
    for (const auto& device : devices)
        m_addresses.emplace(&device, effectiveAddress(device, assignments));
}

const std::optional<EffectiveAddress>& NetworkView::address(const Device& device) const {
    // A static empty value lets the function return a reference for an unknown device too. The
    // lookup goes by pointer, so a copy of a device is unknown even if its id matches.
    static const std::optional<EffectiveAddress> none;
    const auto it = m_addresses.find(&device);
    return it == m_addresses.end() ? none : it->second;
}

bool interfaceIsUp(const Device& router, std::int64_t port) {
    return upInterface(router, port) != nullptr;
}

Topology topologyOf(const NetworkView& view, const Device& s, const Device& t) {
    Topology topology;
    if (!model::isPoweredOn(s) || !model::isPoweredOn(t)) {
        topology.reason = PingReason::DeviceOff;
        return topology;
    }
    const auto sourceStarts = startNodes(s);
    const auto targetStarts = startNodes(t);
    if (const auto path = firstPath(sourceStarts, targetStarts, view.graph())) {
        topology.kind = TopologyKind::Direct;
        topology.hops = hopsOf(s.id, *path, view.graph());
        return topology;
    }

    for (const auto& router : view.devices()) {
        if (router.type != DeviceType::RouterConsumer)
            continue;
        const auto lan = routerLanNode(router.id, 1);
        const auto wan = routerWanNode(router.id);
        const auto sourceToLan = firstPath(sourceStarts, {lan}, view.graph());
        const auto targetToWan =
            sourceToLan ? firstPath(targetStarts, {wan}, view.graph()) : std::nullopt;
        if (sourceToLan && targetToWan) {
            topology.kind = TopologyKind::Nat;
            topology.router = &router;
            topology.outbound = true;
            topology.hops = hopsOf(s.id, *sourceToLan, view.graph());
            append(topology.hops, reversedHops(view, router, *targetToWan));
            return topology;
        }
        const auto sourceToWan = firstPath(sourceStarts, {wan}, view.graph());
        const auto targetToLan =
            sourceToWan ? firstPath(targetStarts, {lan}, view.graph()) : std::nullopt;
        if (sourceToWan && targetToLan) {
            topology.kind = TopologyKind::Nat;
            topology.router = &router;
            topology.hops = hopsOf(s.id, *sourceToWan, view.graph());
            append(topology.hops, reversedHops(view, router, *targetToLan));
            return topology;
        }
    }

    const auto& targetAddress = view.address(t);
    const auto targetIp =
        targetAddress ? std::optional<std::string>(targetAddress->ipAddress) : std::nullopt;
    if (auto route = enterpriseRouting(view, s, targetIp, targetStarts)) {
        topology.kind = TopologyKind::EnterpriseRouted;
        topology.hops = std::move(route->hops);
        topology.sourceSideGateway = std::move(route->sourceSideGateway);
        topology.targetSideGateway = std::move(route->targetSideGateway);
        return topology;
    }
    topology.reason = segmentationReason(view, s, t);
    return topology;
}

// The full check, including the target's address and the way back to it.
Verdict hostReach(const NetworkView& view, const Device& source, const Device& target) {
    return reach(view, source, target, true);
}

Verdict plainReach(const NetworkView& view, const Device& source, const Device& target) {
    return reach(view, source, target, false);
}

// Compares effective addresses as text after trimming the input. If two devices have the same
// address, the first in the list is returned.
const Device* deviceByAddress(std::string_view address, const NetworkView& view) {
    const auto wanted = trimmed(address);
    for (const auto& device : view.devices()) {
        const auto& effective = view.address(device);
        if (effective && effective->ipAddress == wanted)
            return &device;
    }
    return nullptr;
}

const Device* switchByManagementAddress(std::string_view address, const Devices& devices) {
    const auto wanted = trimmed(address);
    for (const auto& device : devices) {
        if (device.type == DeviceType::Switch && model::isManaged(device) &&
            device.managementIp == wanted)
            return &device;
    }
    return nullptr;
}

std::optional<InterfaceRef> interfaceByAddress(std::string_view address, const Devices& devices) {
    const auto wanted = trimmed(address);
    for (const auto& device : devices) {
        if (device.type != DeviceType::RouterEnterprise)
            continue;
        for (std::int64_t port = 0; port < model::portCountOf(device); ++port) {
            const auto* interface = model::enterpriseInterfaceAt(device, port);
            if (interface && !model::flagOf(interface->shutdown) && interface->ipAddress == wanted)
                return InterfaceRef{&device, port};
        }
    }
    return std::nullopt;
}

const Device* serverByManagementAddress(std::string_view address, const Devices& devices) {
    const auto wanted = trimmed(address);
    for (const auto& device : devices) {
        // oobEnabled is tested before the result of oobOf is dereferenced; keep that order.
        if (model::oobEnabled(device) && model::oobOf(device)->ipAddress == wanted)
            return &device;
    }
    return nullptr;
}

// Uses the assignment made for the WAN side, as the effective address of a router is looked up
// separately by deviceByAddress.
const Device* routerByWanAddress(std::string_view address, const NetworkView& view) {
    const auto wanted = trimmed(address);
    for (const auto& device : view.devices()) {
        if (device.type != DeviceType::RouterConsumer)
            continue;
        const auto* assignment = routerWanAssignment(device, view.assignments());
        if (assignment && assignment->ipAddress == wanted)
            return &device;
    }
    return nullptr;
}

// The management address is reached through the switch's VLAN 1 node, so a source that cannot get
// to VLAN 1 fails even when it is cabled to this switch.
Verdict switchManagementReach(const NetworkView& view, const Device& source, const Device& sw) {
    const auto path = shortestPath(source.id, switchVlanNode(sw.id, 1), view.graph());
    if (!path)
        return failed(segmentationReason(view, source, sw));
    auto hops = hopsOf(source.id, *path, view.graph());
    const auto& address = view.address(source);
    if (!address)
        return failed(PingReason::NoIpSource, std::move(hops));
    const auto& management = textOf(sw.managementIp);
    // An empty management address is reported as DifferentSubnet as well, because there is nothing
    // the source's subnet could contain.
    if (management.empty() || !sameSubnetOf(*address, management))
        return failed(PingReason::DifferentSubnet, std::move(hops));
    return succeeded(std::move(hops));
}

// The path is checked before the interface settings. A cabled interface that is shut down or has
// no valid address therefore gives NoIpTarget with the hops, not a missing path.
Verdict interfaceReach(const NetworkView& view, const Device& source, const Device& router,
                       std::int64_t port) {
    const auto path = pathTo(view, source, interfaceNode(router.id, port));
    if (!path)
        return failed(segmentationReason(view, source, router));
    auto hops = hopsOf(source.id, *path, view.graph());
    const auto& address = view.address(source);
    if (!address)
        return failed(PingReason::NoIpSource, std::move(hops));
    const auto* interface = upInterface(router, port);
    if (!interface)
        return failed(PingReason::NoIpTarget, std::move(hops));
    if (!sameSubnetOf(*address, textOf(interface->ipAddress)))
        return failed(PingReason::DifferentSubnet, std::move(hops));
    return succeeded(std::move(hops));
}

Verdict managementPortReach(const NetworkView& view, const Device& source, const Device& server) {
    const auto path = pathTo(view, source, managementNode(server.id));
    if (!path)
        return failed(segmentationReason(view, source, server));
    auto hops = hopsOf(source.id, *path, view.graph());
    const auto& address = view.address(source);
    if (!address)
        return failed(PingReason::NoIpSource, std::move(hops));
    const auto* oob = model::oobOf(server);
    // The short circuit matters: when oobEnabled is false, oob is not dereferenced.
    if (!model::oobEnabled(server) || !model::isValidAddress(textOf(oob->ipAddress)) ||
        !model::isValidAddress(textOf(oob->subnetMask)))
        return failed(PingReason::NoIpTarget, std::move(hops));
    if (!sameSubnetOf(*address, textOf(oob->ipAddress)))
        return failed(PingReason::DifferentSubnet, std::move(hops));
    return succeeded(std::move(hops));
}

Verdict routerWanReach(const NetworkView& view, const Device& source, const Device& router,
                       std::string_view protocol, std::optional<std::int64_t> port) {
    if (!model::isPoweredOn(source) || !model::isPoweredOn(router))
        return failed(PingReason::DeviceOff);
    const auto& address = view.address(source);
    const auto answeredByRouter = [&](bool allowed, std::vector<Hop> hops) {
        Verdict verdict = allowed ? succeeded(std::move(hops))
                                  : failed(PingReason::FirewallBlocked, std::move(hops));
        verdict.handledBy = router.id;
        if (allowed) {
            verdict.targetPort = port;
            verdict.via = Via::Router;
        }
        return verdict;
    };

    if (const auto lanPath = pathTo(view, source, routerLanNode(router.id, 1))) {
        auto hops = hopsOf(source.id, *lanPath, view.graph());
        if (!address)
            return failed(PingReason::NoIpSource, std::move(hops));
        return answeredByRouter(true, std::move(hops));
    }
    const auto wanPath = pathTo(view, source, routerWanNode(router.id));
    if (!wanPath)
        return failed(segmentationReason(view, source, router));
    auto hops = hopsOf(source.id, *wanPath, view.graph());
    if (!address)
        return failed(PingReason::NoIpSource, std::move(hops));
    const auto* wanAssignment = routerWanAssignment(router, view.assignments());
    if (!wanAssignment)
        return failed(PingReason::NoIpTarget, std::move(hops));
    if (!sameSubnetOf(*address, wanAssignment->ipAddress))
        return failed(PingReason::DifferentSubnet, std::move(hops));
    if (protocol == "ICMP" || !port)
        return answeredByRouter(wanFirewallAllows(router, protocol, std::nullopt), std::move(hops));

    // A forward, else the DMZ host, else the router answers itself.
    const auto forward = wanForwardOf(router, protocol, *port);
    if (!forward)
        return answeredByRouter(wanFirewallAllows(router, protocol, std::to_string(*port)),
                                std::move(hops));
    const auto* internalIp = &forward->internalIp;
    const auto internalPort = forward->internalPort;
    const auto via = forward->via;

    const auto* host = deviceByAddress(*internalIp, view);
    if (!host || host == &router)
        return failed(PingReason::ForwardTargetUnreachable, std::move(hops));
    const auto forwarded = [&](Verdict verdict) {
        verdict.handledBy = host->id;
        return verdict;
    };
    const auto inside = firstPath({routerLanNode(router.id, 1)}, startNodes(*host), view.graph());
    if (!inside)
        return forwarded(failed(PingReason::ForwardTargetUnreachable, std::move(hops)));
    append(hops, hopsOf(router.id, *inside, view.graph()));
    const auto& hostAddress = view.address(*host);
    if (!hostAddress)
        return forwarded(failed(PingReason::NoIpTarget, std::move(hops)));
    const auto& routerLan = textOf(router.config.ipAddress);
    if (!model::isValidAddress(routerLan) || !sameSubnetOf(*hostAddress, routerLan) ||
        routerLan != hostAddress->gateway)
        return forwarded(failed(PingReason::NoGatewayRoute, std::move(hops)));
    if (!firewallAllows(*host, protocol, std::to_string(internalPort)))
        return forwarded(failed(PingReason::FirewallBlocked, std::move(hops)));
    Verdict verdict = forwarded(succeeded(std::move(hops)));
    verdict.targetPort = internalPort;
    verdict.via = via;
    return verdict;
}

std::optional<WanForward> wanForwardOf(const Device& router, std::string_view protocol,
                                       std::int64_t port) {
    if (!router.config.routerNat)
        return std::nullopt;
    const auto& nat = *router.config.routerNat;
    if (nat.portForwards) {
        for (const auto& forward : *nat.portForwards) {
            const auto& forwardProtocol = textOf(forward.protocol);
            if ((forwardProtocol != "BOTH" && forwardProtocol != protocol) ||
                portNumber(textOf(forward.externalPort)) != port ||
                !model::isValidAddress(textOf(forward.internalIp)))
                continue;
            const auto inner = portNumber(textOf(forward.internalPort));
            return WanForward{trimmed(textOf(forward.internalIp)),
                              inner && *inner != 0 ? *inner : port, Via::Forward};
        }
    }
    const auto dmz = trimmed(textOf(nat.dmzHostIp));
    if (model::isValidAddress(dmz))
        return WanForward{dmz, port, Via::Dmz};
    return std::nullopt;
}

// The order settles duplicates: an address used both by a switch's management and by a PC resolves
// to the switch. The special kinds come first because each has its own reach function, and plain
// devices come last. The port has a meaning for router interfaces only and is 0 elsewhere.
TargetResolution resolveTarget(std::string_view address, const NetworkView& view) {
    if (const auto* sw = switchByManagementAddress(address, view.devices()))
        return {TargetKind::SwitchManagement, sw, 0};
    if (const auto interface = interfaceByAddress(address, view.devices()))
        return {TargetKind::EnterpriseRouterInterface, interface->router, interface->port};
    if (const auto* server = serverByManagementAddress(address, view.devices()))
        return {TargetKind::ServerManagement, server, 0};
    if (const auto* router = routerByWanAddress(address, view))
        return {TargetKind::RouterWan, router, 0};
    if (const auto* device = deviceByAddress(address, view))
        return {TargetKind::Device, device, 0};
    return {};
}

PingOutcome pingVerdict(const NetworkView& view, const Device& source, const Device& target) {
    // A managed switch is judged by its management address and VLAN 1, without the firewall step
    // that follows for other targets.
    if (target.type == DeviceType::Switch && model::isManaged(target)) {
        // An empty management address names no address in the ping header.
        std::optional<std::string> address;
        if (!textOf(target.managementIp).empty())
            address = target.managementIp;
        return {target.label, address, switchManagementReach(view, source, target)};
    }
    auto verdict = hostReach(view, source, target);
    // The firewall is asked only after the path and addresses have passed, so an earlier reason is
    // not overwritten. The hops stay in the verdict, which shows that the traffic did arrive at
    // the device.
    if (verdict.ok && !firewallAllows(target, "ICMP", std::nullopt)) {
        verdict.ok = false;
        verdict.reason = PingReason::FirewallBlocked;
    }
    const auto& address = view.address(target);
    return {target.label, address ? std::optional<std::string>(address->ipAddress) : std::nullopt,
            std::move(verdict)};
}

} // namespace zyp::sim
