#include "diagnosis/path_cut.h"

#include "diagnosis/wording.h"
#include "model/address_notation.h"
#include "model/device_config.h"
#include "model/device_ports.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace zyp::diagnosis::detail {

using model::DeviceType;
using model::textOf;
using sim::EndNode;

namespace {

// One cable of the path, in the direction the traffic crosses it.
struct Step {
    const Device* from = nullptr; // null: the end names no device of the network
    std::int64_t fromPort = 0;
    const Device* to = nullptr;
    std::int64_t toPort = 0;
};

std::vector<Step> cableSteps(const sim::NetworkView& view, const Device& source,
                             const Device& target) {
    const auto& plain = view.plain();
    const auto path = sim::shortestPath(source.id, target.id, plain);
    if (!path)
        return {};
    std::vector<Step> steps;
    const auto hops = sim::hopsOf(source.id, *path, plain);
    for (std::size_t i = 0; i < hops.size(); ++i) {
        const auto& cable = plain.cables()[static_cast<std::size_t>((*path)[i])];
        const bool forward = model::deviceIdOf(cable.from) == hops[i].fromDeviceId;
        const auto& near = forward ? cable.from : cable.to;
        const auto& far = forward ? cable.to : cable.from;
        steps.push_back({view.device(hops[i].fromDeviceId), model::portIndexOf(near),
                         view.device(hops[i].toDeviceId), model::portIndexOf(far)});
    }
    return steps;
}

bool tagsMatch(const EndNode& a, const EndNode& b) {
    return !a.tag || !b.tag || *a.tag == *b.tag;
}

using Reached = std::unordered_set<std::string>;

void reachFrom(const std::string& key, const sim::SegmentGraph& graph, Reached& reached) {
    if (reached.contains(key))
        return;
    for (auto& node : sim::reachSet(key, graph))
        reached.insert(std::move(node));
}

std::string joined(const std::vector<std::int64_t>& numbers) {
    std::string out;
    for (const auto number : numbers)
        out += (out.empty() ? "" : ", ") + std::to_string(number);
    return out;
}

// The VLANs a port carries as its end nodes say.
std::vector<std::int64_t> vlansOf(const std::vector<EndNode>& nodes) {
    std::vector<std::int64_t> vlans;
    for (const auto& node : nodes) {
        const auto parsed = sim::parseNodeKey(node.key);
        if (parsed.kind == sim::NodeKind::SwitchVlan || parsed.kind == sim::NodeKind::RouterLan)
            vlans.push_back(parsed.number);
    }
    return vlans;
}

std::string vlanText(const std::vector<std::int64_t>& vlans) {
    if (vlans.empty())
        return "geen VLAN";
    return (vlans.size() == 1 ? "VLAN " : "VLAN's ") + joined(vlans);
}

// "poort 2 (trunk, VLAN's 1, 10)" or "poort 2 (VLAN 10)".
std::string portWithVlans(const Device& device, std::int64_t port,
                          const std::vector<EndNode>& nodes) {
    const bool trunk = model::portMode(device, port) == "trunk";
    return portName(device, port) + " (" + (trunk ? "trunk, " : "") + vlanText(vlansOf(nodes)) +
           ")";
}

std::string towards(const Device* device) {
    return device ? " (" + nameOf(*device) + ")" : "";
}

struct Walk {
    const Inputs& inputs;
    const Device& source;
    const Device& target;
    std::vector<std::int64_t> vlans;
    Reached reached;
    // Enterprise routers the traffic was routed through: the router, where it came in, where out.
    struct Routed {
        const Device* router;
        std::int64_t in;
        std::int64_t out;
    };
    std::vector<Routed> routed;

    std::vector<EndNode> nodesAt(const Device* device, std::int64_t port) const {
        return sim::endNodes(device, device ? std::string_view(device->id) : std::string_view{},
                             port, vlans);
    }

    std::vector<EndNode> reachedOf(const std::vector<EndNode>& nodes) const {
        std::vector<EndNode> out;
        for (const auto& node : nodes) {
            if (reached.contains(node.key))
                out.push_back(node);
        }
        return out;
    }

    std::string interfaceProblem(const Device& router, std::int64_t port) const {
        const auto name = model::interfaceName(router, port);
        const auto* interface = model::enterpriseInterfaceAt(router, port);
        if (!interface)
            return nameOf(router) + " heeft geen interface " + name + " ingesteld";
        if (model::flagOf(interface->shutdown))
            return "interface " + name + " van " + nameOf(router) + " staat uit (shutdown)";
        return "interface " + name + " van " + nameOf(router) +
               " heeft geen geldig IP-adres of subnetmasker (nu \"" + textOf(interface->ipAddress) +
               "\" / \"" + textOf(interface->subnetMask) + "\")";
    }

    Finding interfaceFinding(const Device& router, std::int64_t port,
                             const Device* neighbour) const {
        const auto name = model::interfaceName(router, port);
        const auto* interface = model::enterpriseInterfaceAt(router, port);
        auto text = interfaceProblem(router, port);
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        text += towards(neighbour) + ", dus de router geeft er geen verkeer door.";
        std::string todo;
        if (!interface)
            todo =
                "Sluit de kabel aan op GigabitEthernet0/0, 0/1 of 0/2 van " + nameOf(router) + ".";
        else if (model::flagOf(interface->shutdown))
            todo = "Typ in de console van " + nameOf(router) +
                   ": enable, configure terminal, "
                   "interface " +
                   name + " en daarna no shutdown.";
        else
            todo = "Geef " + name + " een adres in de console van " + nameOf(router) +
                   ": interface " + name + ", ip address (adres) (masker), no shutdown.";
        return finding(code::kVlanMismatch, router, std::move(text), std::move(todo),
                       "enterprise-router-cli");
    }

    // The traffic reached `device` through `in` but is not carried to `out` inside it.
    Finding inside(const Device& device, std::optional<std::int64_t> in, const Device* previous,
                   std::int64_t out, const Device* next) const {
        const auto name = nameOf(device);
        std::vector<std::int64_t> reachedVlans;
        for (const auto& node : reached) {
            const auto parsed = sim::parseNodeKey(node);
            if (parsed.deviceId == device.id && (parsed.kind == sim::NodeKind::SwitchVlan ||
                                                 parsed.kind == sim::NodeKind::RouterLan))
                reachedVlans.push_back(parsed.number);
        }
        std::sort(reachedVlans.begin(), reachedVlans.end());
        const auto inText = in ? portName(device, *in) + towards(previous) : std::string("hier");
        const auto outNodes = nodesAt(&device, out);
        const auto outText = portName(device, out) + towards(next);
        switch (device.type) {
        case DeviceType::Switch:
            return finding(code::kVlanMismatch, device,
                           "Op " + name + " komt het verkeer van " + nameOf(source) +
                               " binnen op " + inText + " in " + vlanText(reachedVlans) +
                               ", maar " + outText + " zit in " + vlanText(vlansOf(outNodes)) +
                               ". Een switch geeft verkeer niet door van het ene VLAN naar het "
                               "andere.",
                           "Zet beide poorten van " + name +
                               " in hetzelfde VLAN (tabblad VLAN), of verbind de VLAN's via een "
                               "router.");
        case DeviceType::RouterConsumer:
            if (out == 0)
                return finding(code::kVlanMismatch, device,
                               name +
                                   " stuurt alleen verkeer uit VLAN 1 van zijn LAN naar de "
                                   "WAN-kant, maar het verkeer van " +
                                   nameOf(source) + " komt binnen op " + inText + " in " +
                                   vlanText(reachedVlans) + ".",
                               "Zet " + (in ? portName(device, *in) : std::string("die poort")) +
                                   " van " + name + " in VLAN 1 (tabblad VLAN).",
                               "router-consument");
            if (in && *in == 0)
                return finding(code::kNat, device,
                               name + " laat verkeer van de WAN-kant niet door naar zijn LAN "
                                      "(NAT): van buitenaf kom je er niet in.",
                               "Start het verkeer vanaf het LAN, of stel op " + name +
                                   " Port Forwarding in (tabblad Port Forwarding).");
            return finding(code::kVlanMismatch, device,
                           name +
                               " verbindt zijn LAN-VLAN's niet met elkaar: het verkeer komt "
                               "binnen op " +
                               inText + " in " + vlanText(reachedVlans) + ", maar " + outText +
                               " zit in " + vlanText(vlansOf(outNodes)) + ".",
                           "Zet beide LAN-poorten van " + name +
                               " in hetzelfde VLAN (tabblad VLAN), of route tussen de VLAN's met "
                               "een Enterprise Router.",
                           "router-consument");
        case DeviceType::Wcd:
            return finding(code::kVlanMismatch, device,
                           "Elke lijn van " + name + " is een aparte internetaansluiting: " +
                               inText + " en " + outText + " bereiken elkaar niet.",
                           "Sluit beide apparaten aan op dezelfde lijn, bijvoorbeeld via een "
                           "router of switch.",
                           "wan-poort");
        case DeviceType::Server:
            return finding(code::kVlanMismatch, device,
                           "eth0 en mgmt0 van " + name +
                               " zijn aparte netwerken: verkeer gaat niet van de ene poort naar "
                               "de andere.",
                           "Sluit beide apparaten aan op hetzelfde netwerk, of gebruik eth0 voor "
                           "gewoon verkeer.",
                           "oob-management");
        case DeviceType::RouterEnterprise:
            if (!in)
                return finding(code::kVlanMismatch, device,
                               name + " is een Enterprise Router: die routeert verkeer van "
                                      "anderen, maar verstuurt zelf geen ping.",
                               "Ping vanaf een PC of server, of bekijk de interfaces in de "
                               "console van " +
                                   name + " (show ip interface brief).",
                               "enterprise-router-cli");
            if (!sim::interfaceIsUp(device, *in))
                return interfaceFinding(device, *in, previous);
            return interfaceFinding(device, out, next);
        case DeviceType::Pc:
            break;
        }
        return finding(code::kVlanMismatch, device,
                       nameOf(target) + " zit in een ander netwerksegment dan " + nameOf(source) +
                           ".",
                       "Controleer de VLAN's en poorten op de weg van " + nameOf(source) +
                           " naar " + nameOf(target) + ".");
    }

    // The traffic reached the near end of a cable but no node on its far end matches.
    Finding across(const Step& step, const std::vector<EndNode>& near,
                   const std::vector<EndNode>& far) const {
        const Device* a = step.from;
        const Device* b = step.to;
        if (b && far.empty()) {
            if (b->type == DeviceType::RouterEnterprise)
                return interfaceFinding(*b, step.toPort, a);
            if (b->type == DeviceType::Server && step.toPort == 1)
                return finding(code::kVlanMismatch, *b,
                               "Poort mgmt0 van " + nameOf(*b) +
                                   " is uitgeschakeld: Out-of-Band beheer staat uit.",
                               "Zet Out-of-Band beheer aan op het tabblad Algemeen van " +
                                   nameOf(*b) + ", of sluit de kabel aan op eth0.",
                               "oob-management");
        }
        const bool bDecides = b && ((b->type == DeviceType::Switch && model::isManaged(*b)) ||
                                    b->type == DeviceType::RouterConsumer);
        const Device& culprit = bDecides || !a ? *b : *a;
        const auto aText =
            a ? nameOf(*a) + " (" + portWithVlans(*a, step.fromPort, near) + ")" : std::string("?");
        const auto bText =
            b ? nameOf(*b) + " (" + portWithVlans(*b, step.toPort, far) + ")" : std::string("?");
        return finding(code::kVlanMismatch, culprit,
                       "De kabel tussen " + aText + " en " + bText +
                           " verbindt geen gemeenschappelijk VLAN: het verkeer komt er niet door.",
                       "Zet beide poorten in hetzelfde VLAN, of maak van allebei een trunk "
                       "(tabblad VLAN van " +
                           nameOf(culprit) + ").");
    }

    // Every cable was crossed but the traffic arrives beside what it aims at.
    Finding besideTheAim(const std::vector<Step>& steps) const {
        const auto name = nameOf(target);
        const Step* last = steps.empty() ? nullptr : &steps.back();
        const auto entered = last ? portName(target, last->toPort) : std::string("?");
        std::vector<std::int64_t> arriving;
        if (last)
            arriving = vlansOf(reachedOf(nodesAt(&target, last->toPort)));
        if (target.type == DeviceType::Switch && routed.empty())
            return finding(code::kVlanMismatch, target,
                           "Het beheeradres van " + name + " (" + textOf(target.managementIp) +
                               ") hoort bij VLAN 1, maar het verkeer van " + nameOf(source) +
                               " komt binnen op " + entered + " in " + vlanText(arriving) + ".",
                           "Zet " + entered + " van " + name +
                               " in VLAN 1 (tabblad VLAN), of ping de switch vanuit VLAN 1.");
        if (target.type == DeviceType::Switch)
            return finding(code::kVlanMismatch, target,
                           "Het beheeradres van " + name +
                               " is alleen bereikbaar vanuit zijn eigen netwerk (VLAN 1); een "
                               "router stuurt dit verkeer er niet naartoe.",
                           "Ping " + name +
                               " vanaf een apparaat in hetzelfde netwerk als de "
                               "switch.");
        if (target.type == DeviceType::RouterEnterprise)
            return finding(code::kVlanMismatch, target,
                           "Een interface van " + name +
                               " bereik je alleen vanuit zijn eigen netwerk; " + nameOf(source) +
                               " hangt aan " + entered + ".",
                           "Ping het adres van " + entered +
                               ", of ping vanaf een apparaat in "
                               "het netwerk van die andere interface.",
                           "enterprise-router-cli");
        if (target.type == DeviceType::Server)
            return finding(code::kVlanMismatch, target,
                           "mgmt0 en eth0 van " + name + " zijn aparte netwerken; " +
                               nameOf(source) + " hangt aan " + entered + ".",
                           "Ping het adres dat bij " + entered + " hoort.", "oob-management");
        if (target.type == DeviceType::RouterConsumer)
            return finding(code::kVlanMismatch, target,
                           nameOf(source) + " komt binnen op " + entered + " van " + name + " in " +
                               vlanText(arriving) +
                               "; dit adres van de router is daar niet bereikbaar.",
                           "Zet " + entered + " van " + name + " in VLAN 1 (tabblad VLAN).",
                           "router-consument");
        return finding(code::kVlanMismatch, target,
                       name + " zit in een ander netwerksegment dan " + nameOf(source) + ".",
                       "Controleer de VLAN's en poorten op de weg van " + nameOf(source) +
                           " naar " + name + ".");
    }

    // Cables join everything and every router on the way can route, yet no route was found:
    // a router lacks a static route towards the target's network.
    Finding missingRoute() const {
        const auto& address = inputs.view.address(target);
        for (std::size_t k = 0; k + 1 < routed.size(); ++k) {
            const auto& here = routed[k];
            const auto& next = routed[k + 1];
            const auto* out = model::enterpriseInterfaceAt(*here.router, here.out);
            const auto* nextIn = model::enterpriseInterfaceAt(*next.router, next.in);
            if (!address || !out || !nextIn)
                break;
            bool hasRoute = false;
            for (const auto& route : model::staticRoutesOf(*here.router)) {
                const auto& prefix = textOf(route.prefix);
                const auto& mask = textOf(route.mask);
                const auto& hop = textOf(route.nextHop);
                if (model::isValidAddress(prefix) && model::isValidAddress(mask) &&
                    model::isValidAddress(hop) &&
                    model::networkNumber(address->ipAddress, mask) ==
                        model::networkNumber(prefix, mask) &&
                    model::sameSubnet(textOf(out->ipAddress), textOf(out->subnetMask), hop))
                    hasRoute = true;
            }
            if (hasRoute)
                continue;
            const auto network = networkOf(address->ipAddress, address->subnetMask);
            return finding(code::kVlanMismatch, *here.router,
                           nameOf(*here.router) + " kent geen route naar het netwerk van " +
                               nameOf(target) + " (" + network + ", masker " + address->subnetMask +
                               "): dat ligt achter " + nameOf(*next.router) + " (" +
                               textOf(nextIn->ipAddress) + ").",
                           "Typ in de console van " + nameOf(*here.router) +
                               " (configure terminal): ip route " + network + " " +
                               address->subnetMask + " " + textOf(nextIn->ipAddress),
                           "enterprise-router-cli");
        }
        const auto& router = routed.empty() ? target : *routed.back().router;
        return finding(code::kVlanMismatch, router,
                       nameOf(router) + " stuurt het verkeer van " + nameOf(source) +
                           " niet verder naar " + nameOf(target) + ".",
                       "Controleer de interfaces en routes van " + nameOf(router) +
                           " (show ip route in de console).",
                       "enterprise-router-cli");
    }
};

} // namespace

Finding switchedOff(const Device& device, const Device& source, const Device& target) {
    const bool between = &device != &source && &device != &target;
    return finding(
        code::kDeviceOff, device,
        powerText(device) + (between ? ": het verkeer van " + nameOf(source) + " naar " +
                                           nameOf(target) + " loopt via " + nameOf(device) + "."
                             : model::isBooting(device)
                                 ? ", en een apparaat dat opstart verwerkt nog geen verkeer."
                                 : ", en een apparaat dat uit staat verwerkt geen verkeer."),
        model::isBooting(device)
            ? "Wacht tot de stip van " + nameOf(device) + " groen is en probeer het dan opnieuw."
            : "Zet " + nameOf(device) +
                  " aan met de aan/uit-knop in zijn venster en wacht tot de stip "
                  "groen is.");
}

std::optional<Finding> offOnPath(const Inputs& inputs, const Device& source, const Device& target) {
    const auto steps = cableSteps(inputs.view, source, target);
    for (const auto& step : steps) {
        for (const auto& [device, port] :
             {std::pair{step.from, step.fromPort}, std::pair{step.to, step.toPort}}) {
            if (device && sim::endIsDead(device, port))
                return switchedOff(*device, source, target);
        }
    }
    return std::nullopt;
}

std::optional<Finding> cutBetween(const Inputs& inputs, const Device& source, const Device& target,
                                  const std::vector<std::string>& aims) {
    const auto steps = cableSteps(inputs.view, source, target);
    if (steps.empty() && source.id != target.id)
        return std::nullopt;
    if (auto off = offOnPath(inputs, source, target))
        return off;
    Walk walk{inputs, source, target, sim::vlansInUse(inputs.view.devices()), {}, {}};
    for (const auto& start : sim::startNodes(source))
        reachFrom(start, inputs.view.graph(), walk.reached);

    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        const auto near = walk.nodesAt(step.from, step.fromPort);
        const auto far = walk.nodesAt(step.to, step.toPort);
        const auto nearReached = walk.reachedOf(near);
        const bool crossed = std::any_of(nearReached.begin(), nearReached.end(), [&](auto& n) {
            return std::any_of(far.begin(), far.end(), [&](auto& f) { return tagsMatch(n, f); });
        });
        if (crossed)
            continue;
        if (!nearReached.empty())
            return walk.across(step, nearReached, far);
        if (!step.from)
            return std::nullopt;
        const std::optional<std::int64_t> in =
            i == 0 ? std::nullopt : std::optional<std::int64_t>(steps[i - 1].toPort);
        const Device* previous = i == 0 ? nullptr : steps[i - 1].from;
        const auto& device = *step.from;
        // An enterprise router with both interfaces up routes on: follow it.
        if (device.type == DeviceType::RouterEnterprise && in && sim::interfaceIsUp(device, *in) &&
            sim::interfaceIsUp(device, step.fromPort)) {
            walk.routed.push_back({&device, *in, step.fromPort});
            reachFrom(sim::interfaceNode(device.id, step.fromPort), inputs.view.graph(),
                      walk.reached);
            --i;
            continue;
        }
        return walk.inside(device, in, previous, step.fromPort, step.to);
    }
    const bool arrived = std::any_of(aims.begin(), aims.end(),
                                     [&](const auto& aim) { return walk.reached.contains(aim); });
    if (!arrived)
        return walk.besideTheAim(steps);
    if (!walk.routed.empty())
        return walk.missingRoute();
    return std::nullopt;
}

} // namespace zyp::diagnosis::detail
