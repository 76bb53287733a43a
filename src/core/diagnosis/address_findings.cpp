#include "diagnosis/address_findings.h"

#include "diagnosis/path_cut.h"
#include "diagnosis/wording.h"
#include "model/address_notation.h"
#include "model/ascii_text.h"
#include "model/device_config.h"
#include "model/device_kinds.h"
#include "model/device_ports.h"
#include "sim/ip_conflicts.h"

#include <algorithm>
#include <unordered_set>

namespace zyp::diagnosis::detail {

using model::DeviceType;
using model::textOf;

namespace {

bool reachesKey(const std::string& start, const std::string& key, const sim::SegmentGraph& graph) {
    const auto nodes = sim::reachSet(start, graph);
    return std::find(nodes.begin(), nodes.end(), key) != nodes.end();
}

// The nodes a DHCP server hands out from.
std::vector<std::string> servingNodes(const Device& server) {
    if (server.type == DeviceType::Wcd) {
        std::vector<std::string> lines;
        for (std::int64_t line = 0; line < model::portCountOf(server); ++line)
            lines.push_back(sim::wcdPortNode(server.id, line));
        return lines;
    }
    if (server.type == DeviceType::RouterConsumer)
        return {sim::routerLanNode(server.id, 1)};
    return {server.id};
}

bool hasAnyCable(const Inputs& inputs, const Device& device) {
    return std::any_of(inputs.allCables.begin(), inputs.allCables.end(), [&](const auto& cable) {
        return model::deviceIdOf(cable.from) == device.id ||
               model::deviceIdOf(cable.to) == device.id;
    });
}

std::size_t handedOutBy(const Inputs& inputs, const Device& server) {
    return static_cast<std::size_t>(
        std::count_if(inputs.view.assignments().begin(), inputs.view.assignments().end(),
                      [&](const auto& a) { return a.serverDeviceId == server.id; }));
}

// Why the DHCP client behind `clientKey` (a device id, or a router's WAN node) got nothing.
std::vector<Finding> dhcpFindings(const Inputs& inputs, const Device& client,
                                  const std::string& clientKey) {
    const auto& view = inputs.view;
    const auto name = nameOf(client);
    if (!model::isPoweredOn(client))
        return {finding(code::kDeviceOff, client,
                        powerText(client) + ": een apparaat dat uit staat krijgt geen adres van "
                                            "een DHCP-server.",
                        "Zet " + name + " aan en wacht tot de stip groen is.")};
    const auto allOn = sim::buildGraphAllOn(view.graph().cables(), view.devices());
    for (const auto& server : view.devices()) {
        if (&server == &client || !model::dhcpRoleEnabled(server))
            continue;
        const auto nodes = servingNodes(server);
        const auto serving = std::find_if(nodes.begin(), nodes.end(), [&](const auto& node) {
            return reachesKey(node, clientKey, allOn);
        });
        if (serving == nodes.end())
            continue;
        const auto serverName = nameOf(server);
        if (!model::isPoweredOn(server))
            return {
                finding(code::kDeviceOff, server,
                        powerText(server) + ", dus deelt het geen adressen uit aan " + name + ".",
                        "Zet " + serverName + " aan en wacht tot de stip groen is.")};
        if (!reachesKey(*serving, clientKey, view.graph())) {
            if (auto off = offOnPath(inputs, client, server))
                return {*off};
            continue;
        }
        const auto decision = sim::firewallDecision(server, "UDP", "67");
        if (!decision.allowed)
            return {finding(code::kFirewall, server,
                            "De firewall van " + serverName +
                                " blokkeert DHCP (UDP-poort 67), dus krijgt " + name +
                                " geen adres.",
                            "Voeg op het tabblad Firewall van " + serverName +
                                " een regel toe: protocol UDP, poort 67, actie Toestaan.")};
        if (server.type == DeviceType::Wcd)
            return {finding(code::kDhcpPoolFull, server,
                            serverName + " geeft per lijn maar één apparaat een adres, en " +
                                portName(server, serving - nodes.begin()) +
                                " heeft zijn adres al aan een ander apparaat gegeven.",
                            "Zet een router tussen " + serverName +
                                " en de apparaten: de router krijgt het adres en deelt zelf "
                                "adressen uit op zijn LAN.",
                            "wan-poort")};
        const auto* scope = model::dhcpScopeOf(server);
        const auto startIp = scope ? textOf(scope->startIp) : std::string();
        const auto endIp = scope ? textOf(scope->endIp) : std::string();
        if (!model::isValidAddress(startIp) || !model::isValidAddress(endIp))
            return {finding(code::kDhcpPoolFull, server,
                            "De DHCP-reeks van " + serverName + " is ongeldig (begin \"" + startIp +
                                "\", eind \"" + endIp + "\"), dus deelt het geen adressen uit.",
                            "Vul bij de DHCP-instellingen van " + serverName +
                                " een geldig begin- en eindadres in, bijvoorbeeld 192.168.1.100 "
                                "en 192.168.1.200.")};
        const auto given = handedOutBy(inputs, server);
        return {finding(code::kDhcpPoolFull, server,
                        serverName +
                            (given == 1 ? std::string(" heeft het enige adres")
                                        : " heeft alle " + std::to_string(given) + " adressen") +
                            " van zijn reeks (" + startIp + " tot " + endIp +
                            ") al uitgedeeld; voor " + name + " is er geen over.",
                        "Maak de reeks groter bij de DHCP-instellingen van " + serverName +
                            " (een later eindadres), of geef sommige apparaten een vast adres "
                            "buiten de reeks.")};
    }
    auto text = hasAnyCable(inputs, client)
                    ? "Er is geen DHCP-server in het netwerksegment van " + name +
                          ", dus krijgt het geen adres."
                    : name + " heeft geen kabel, dus kan geen DHCP-server het een adres geven.";
    std::string todo = "Verbind " + name +
                       " met een router of server waarop DHCP aan staat, of zet het op Statisch "
                       "met een eigen adres.";
    for (const auto& server : view.devices()) {
        if (&server == &client || model::dhcpRoleEnabled(server) || !model::dhcpScopeOf(server) ||
            server.type == DeviceType::Wcd)
            continue;
        const auto nodes = servingNodes(server);
        if (std::none_of(nodes.begin(), nodes.end(),
                         [&](const auto& node) { return reachesKey(node, clientKey, allOn); }))
            continue;
        todo = "Zet DHCP aan op " + nameOf(server) + " (de DHCP-instellingen), of zet " + name +
               " op Statisch met een eigen adres.";
        break;
    }
    for (const auto& server : view.devices()) {
        if (&server != &client && model::dhcpRoleEnabled(server) &&
            server.type != DeviceType::Wcd &&
            sim::shortestPath(client.id, server.id, view.plain()) && hasAnyCable(inputs, client)) {
            text += " " + nameOf(server) +
                    " deelt wel adressen uit, maar zit in een ander netwerksegment (VLAN of "
                    "routerpoort).";
            break;
        }
    }
    return {finding(code::kNoDhcpServer, client, std::move(text), std::move(todo))};
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

struct Peer {
    const Device* device;
    std::string address;
};

// Every other addressed interface of the segment of `nodeKey`.
std::vector<Peer> segmentPeers(const Inputs& inputs, const std::string& nodeKey,
                               const Device& self) {
    std::vector<Peer> peers;
    std::unordered_set<std::string> seen;
    for (const auto& key : sim::reachSet(nodeKey, inputs.view.graph())) {
        const auto parsed = sim::parseNodeKey(key);
        const auto* device = inputs.view.device(parsed.deviceId);
        if (!device || device == &self || !seen.insert(key).second)
            continue;
        std::string address;
        if (parsed.kind == sim::NodeKind::Device ||
            (parsed.kind == sim::NodeKind::RouterLan && parsed.number == 1)) {
            if (const auto& effective = inputs.view.address(*device))
                address = effective->ipAddress;
        } else if (parsed.kind == sim::NodeKind::SwitchVlan && parsed.number == 1) {
            address = textOf(device->managementIp);
        } else if (parsed.kind == sim::NodeKind::EnterpriseIf &&
                   sim::interfaceIsUp(*device, parsed.number)) {
            address = textOf(model::enterpriseInterfaceAt(*device, parsed.number)->ipAddress);
        }
        if (model::isValidAddress(address))
            peers.push_back({device, address});
    }
    return peers;
}

struct Fit {
    bool gatewayOutside = false;
    bool segmentElsewhere = false;
    std::optional<std::string> peersNetwork; // what most others use, when it is not its own
};

// The other end of the test is no evidence either way: it is the one being compared.
Fit fitOf(const Inputs& inputs, const AddressEnd& end, const Device& otherEnd) {
    Fit fit;
    fit.gatewayOutside = model::isValidAddress(end.gateway) &&
                         !model::sameSubnet(end.address, end.mask, end.gateway);
    std::size_t inside = 0;
    std::vector<const Peer*> outside;
    const auto peers = segmentPeers(inputs, end.nodeKey, *end.device);
    for (const auto& peer : peers) {
        if (peer.device == &otherEnd)
            continue;
        if (model::sameSubnet(end.address, end.mask, peer.address))
            ++inside;
        else
            outside.push_back(&peer);
    }
    fit.segmentElsewhere = outside.size() > inside;
    if (fit.segmentElsewhere)
        fit.peersNetwork = outside.front()->address;
    return fit;
}

const sim::Assignment* assignmentOf(const Inputs& inputs, const Device& device) {
    return model::isStaticMode(device) ? nullptr : inputs.view.assignments().find(device.id);
}

} // namespace

std::vector<Finding> addressFindings(const Inputs& inputs, const Device& device) {
    const auto name = nameOf(device);
    if (!model::isDhcpClient(device.type))
        return {};
    if (inputs.view.address(device))
        return {};
    if (model::isStaticMode(device) || device.type == DeviceType::RouterConsumer) {
        const auto& address = textOf(device.config.ipAddress);
        const auto& mask = textOf(device.config.subnetMask);
        std::string text;
        if (address.empty())
            text = name + " staat op een vast (statisch) adres, maar er is geen IP-adres "
                          "ingevuld.";
        else if (!model::isValidAddress(address))
            text = "Het IP-adres " + quoted(address) + " van " + name +
                   " is geen geldig adres (vier getallen van 0 tot 255 met punten ertussen).";
        else if (mask.empty())
            text = name + " heeft het adres " + address + ", maar geen subnetmasker.";
        else
            text = "Het subnetmasker " + quoted(mask) + " van " + name + " is niet geldig.";
        return {finding(code::kNoAddress, device, std::move(text),
                        "Vul op het tabblad Netwerk (IP) van " + name +
                            " een geldig adres en masker in, bijvoorbeeld 192.168.1.10 en "
                            "255.255.255.0" +
                            (device.type == DeviceType::RouterConsumer
                                 ? std::string(".")
                                 : std::string(", of kies DHCP.")),
                        device.type == DeviceType::RouterConsumer ? "router-consument" : "pcs")};
    }
    return dhcpFindings(inputs, device, device.id);
}

std::vector<Finding> wanAddressFindings(const Inputs& inputs, const Device& router) {
    return dhcpFindings(inputs, router, sim::routerWanNode(router.id));
}

std::vector<Finding> conflictFindings(const Inputs& inputs, const Device& device) {
    const auto& view = inputs.view;
    std::vector<sim::AddressEntry> entries;
    for (const auto& other : view.devices()) {
        for (const auto& row : sim::addressRows(other, view.assignments())) {
            if (row.nodeKey)
                entries.push_back(
                    {sim::rowKey(other.id, row.suffix), other.id, *row.nodeKey, row.ipAddress});
        }
    }
    const auto domains = sim::domainsAndConflicts(entries, view.devices(), inputs.allCables);
    std::vector<Finding> findings;
    std::unordered_set<std::string> named;
    for (const auto& entry : entries) {
        if (entry.deviceId != device.id)
            continue;
        const auto& membership = domains.byKey.at(entry.key);
        for (const auto& otherKey : sim::conflictsWith(domains, entry.key)) {
            const auto other = std::find_if(entries.begin(), entries.end(),
                                            [&](const auto& e) { return e.key == otherKey; });
            const auto* otherDevice = view.device(other->deviceId);
            if (!otherDevice || !named.insert(otherDevice->id).second)
                continue;
            const auto address = std::string(model::trimWhiteSpace(entry.ipAddress));
            std::string todo =
                "Geef " + nameOf(device) + " of " + nameOf(*otherDevice) + " een ander adres";
            const auto& effective = view.address(device);
            if (const auto free = freeAddressNear(
                    view, address, effective ? effective->subnetMask : "255.255.255.0"))
                todo += ", bijvoorbeeld " + *free;
            todo += ". Een adres moet uniek zijn binnen een netwerk.";
            findings.push_back(finding(code::kIpConflict, *otherDevice,
                                       nameOf(*otherDevice) + " gebruikt hetzelfde adres " +
                                           address + " als " + nameOf(device) +
                                           ", in het netwerk " + membership.domain.label + ".",
                                       std::move(todo)));
        }
    }
    return findings;
}

Finding subnetFinding(const Inputs& inputs, const AddressEnd& source, const AddressEnd& target) {
    const auto sourceFit = fitOf(inputs, source, *target.device);
    const auto targetFit = fitOf(inputs, target, *source.device);
    const AddressEnd* culprit = &source;
    const Fit* fit = &sourceFit;
    if (sourceFit.gatewayOutside != targetFit.gatewayOutside) {
        if (targetFit.gatewayOutside) {
            culprit = &target;
            fit = &targetFit;
        }
    } else if (targetFit.segmentElsewhere && !sourceFit.segmentElsewhere) {
        culprit = &target;
        fit = &targetFit;
    }
    const auto& other = culprit == &source ? target : source;
    const auto name = nameOf(*culprit->device);
    auto text = name + " (" + addressWithNetwork(culprit->address, culprit->mask) +
                ") zit niet in hetzelfde subnet als " + nameOf(*other.device) + " (" +
                addressWithNetwork(other.address, other.mask) + ").";
    if (fit->gatewayOutside)
        text += " Ook de gateway van " + name + " (" + culprit->gateway +
                ") ligt buiten zijn eigen netwerk.";
    else if (fit->segmentElsewhere)
        text += " De andere apparaten in zijn netwerksegment gebruiken netwerk " +
                networkOf(*fit->peersNetwork, culprit->mask) + ".";
    if (culprit->mask != other.mask)
        text += " Let op: de maskers verschillen; gebruik binnen één netwerk hetzelfde masker.";
    // Near the other end's address when that is where the neighbours are, so the suggestion
    // looks like the addresses the student already typed.
    const auto wanted =
        fit->segmentElsewhere && !model::sameSubnet(*fit->peersNetwork, other.mask, other.address)
            ? *fit->peersNetwork
            : other.address;
    const auto wantedMask = other.mask;
    std::string todo;
    if (const auto* assignment = assignmentOf(inputs, *culprit->device)) {
        const auto* server = inputs.view.device(assignment->serverDeviceId);
        todo = name + " krijgt zijn adres van DHCP-server " +
               (server ? nameOf(*server) : assignment->serverDeviceId) +
               ": laat de reeks daar in netwerk " + networkOf(wanted, wantedMask) +
               " liggen, of verbind de twee netwerken met een router.";
    } else {
        todo = "Geef " + name + " een adres in netwerk " + networkOf(wanted, wantedMask);
        if (const auto free = freeAddressNear(inputs.view, wanted, wantedMask))
            todo += " (bijvoorbeeld " + *free + ")";
        todo += " met masker " + wantedMask +
                " op het tabblad Netwerk (IP), of verbind de twee netwerken met een router.";
    }
    return finding(code::kDifferentSubnet, *culprit->device, std::move(text), std::move(todo));
}

Finding gatewayFinding(const Inputs& inputs, const Device& lanDevice, const std::string& expected,
                       const Device& router, std::string_view article) {
    const auto name = nameOf(lanDevice);
    const auto& effective = inputs.view.address(lanDevice);
    const auto gateway = effective ? effective->gateway : std::string();
    auto text = "De gateway van " + name + " is " +
                (gateway.empty() ? std::string("niet ingevuld") : gateway) + ", maar " +
                nameOf(router) + " heeft in dit netwerk het adres " + expected + ".";
    std::string todo;
    if (const auto* assignment = assignmentOf(inputs, lanDevice)) {
        const auto* server = inputs.view.device(assignment->serverDeviceId);
        todo = name + " krijgt zijn gateway van DHCP-server " +
               (server ? nameOf(*server) : assignment->serverDeviceId) +
               ": zet de gateway in de DHCP-instellingen daar op " + expected + ".";
    } else {
        todo = "Zet bij " + name + " de gateway op " + expected + " (tabblad Netwerk (IP)).";
    }
    return finding(code::kWrongGateway, lanDevice, std::move(text), std::move(todo), article);
}

} // namespace zyp::diagnosis::detail
