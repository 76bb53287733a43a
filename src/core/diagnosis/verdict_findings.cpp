#include "diagnosis/verdict_findings.h"

#include "diagnosis/address_findings.h"
#include "diagnosis/path_cut.h"
#include "diagnosis/wording.h"
#include "model/address_notation.h"
#include "model/device_config.h"
#include "model/device_ports.h"

#include <algorithm>

namespace zyp::diagnosis::detail {

using model::DeviceType;
using model::textOf;
using sim::PingReason;

namespace {

bool hasAnyCable(const Inputs& inputs, const Device& device) {
    return std::any_of(inputs.allCables.begin(), inputs.allCables.end(), [&](const auto& cable) {
        return model::deviceIdOf(cable.from) == device.id ||
               model::deviceIdOf(cable.to) == device.id;
    });
}

std::string trafficName(std::string_view protocol, std::optional<std::int64_t> port) {
    if (protocol == "ICMP" || !port)
        return std::string(protocol) + (protocol == "ICMP" ? " (ping)" : "");
    std::string name = std::string(protocol) + "-poort " + std::to_string(*port);
    if (*port == 80)
        name += " (HTTP)";
    else if (*port == 53)
        name += " (DNS)";
    else if (*port == 67)
        name += " (DHCP)";
    return name;
}

Finding noCablePath(const Inputs& inputs, const Device& source, const Device& target) {
    const bool sourceBare = !hasAnyCable(inputs, source);
    const bool targetBare = !hasAnyCable(inputs, target);
    const Device& culprit = sourceBare || !targetBare ? source : target;
    const Device& other = &culprit == &source ? target : source;
    std::string text;
    if (sourceBare || targetBare)
        text = nameOf(culprit) + " heeft geen enkele kabel, dus kan het " + nameOf(other) +
               " niet bereiken.";
    else
        text = "Er loopt geen kabelpad van " + nameOf(source) + " naar " + nameOf(target) +
               ", ook niet via switches of routers.";
    if (!sourceBare && !targetBare &&
        sim::shortestPath(source.id, target.id, sim::plainGraph(inputs.allCables)))
        text += " Een kabel op de weg draagt geen signaal: twee apparaten van hetzelfde type "
                "hebben een gekruiste kabel nodig zolang Auto-MDIX uit staat.";
    return finding(code::kNoCablePath, culprit, std::move(text),
                   "Trek een kabel van " + nameOf(culprit) + " naar de switch of router waar " +
                       nameOf(other) + " aan hangt.");
}

std::vector<std::string> aimsOf(const Attempt& attempt) {
    const auto& target = *attempt.target;
    switch (attempt.kind) {
    case ReachKind::SwitchManagement:
        return {sim::switchVlanNode(target.id, 1)};
    case ReachKind::Interface:
        return {sim::interfaceNode(target.id, attempt.interfacePort)};
    case ReachKind::ManagementPort:
        return {sim::managementNode(target.id)};
    case ReachKind::RouterWan:
        return {sim::routerLanNode(target.id, 1), sim::routerWanNode(target.id)};
    default:
        return sim::startNodes(target);
    }
}

std::optional<AddressEnd> endOf(const Inputs& inputs, const Device& device) {
    const auto& effective = inputs.view.address(device);
    if (!effective)
        return std::nullopt;
    return AddressEnd{&device, effective->ipAddress, effective->subnetMask, effective->gateway,
                      sim::startNodes(device).front()};
}

std::optional<AddressEnd> targetEndOf(const Inputs& inputs, const Attempt& attempt) {
    const auto& target = *attempt.target;
    switch (attempt.kind) {
    case ReachKind::SwitchManagement:
        return AddressEnd{&target, textOf(target.managementIp), "255.255.255.0", "",
                          sim::switchVlanNode(target.id, 1)};
    case ReachKind::Interface: {
        const auto* interface = model::enterpriseInterfaceAt(target, attempt.interfacePort);
        if (!interface)
            return std::nullopt;
        return AddressEnd{&target, textOf(interface->ipAddress), textOf(interface->subnetMask), "",
                          sim::interfaceNode(target.id, attempt.interfacePort)};
    }
    case ReachKind::ManagementPort: {
        const auto* oob = model::oobOf(target);
        if (!oob)
            return std::nullopt;
        return AddressEnd{&target, textOf(oob->ipAddress), textOf(oob->subnetMask),
                          textOf(oob->gateway), sim::managementNode(target.id)};
    }
    case ReachKind::RouterWan: {
        const auto* wan = sim::routerWanAssignment(target, inputs.view.assignments());
        if (!wan)
            return std::nullopt;
        return AddressEnd{&target, wan->ipAddress, wan->subnetMask, wan->gateway,
                          sim::routerWanNode(target.id)};
    }
    default:
        return endOf(inputs, target);
    }
}

Finding subnetOrFallback(const Inputs& inputs, const Attempt& attempt) {
    if (attempt.kind == ReachKind::SwitchManagement &&
        !model::isValidAddress(textOf(attempt.target->managementIp))) {
        const auto name = nameOf(*attempt.target);
        return finding(code::kNoAddress, *attempt.target,
                       name + " heeft geen geldig beheeradres, dus kun je de switch niet pingen.",
                       "Vul op het tabblad Algemeen van " + name +
                           " een beheeradres in, in hetzelfde netwerk als de apparaten die de "
                           "switch willen bereiken.",
                       "switches");
    }
    const auto source = endOf(inputs, *attempt.source);
    const auto target = targetEndOf(inputs, attempt);
    if (source && target && model::isValidAddress(target->address))
        return subnetFinding(inputs, *source, *target);
    return finding(code::kDifferentSubnet, *attempt.source,
                   sim::reasonText(PingReason::DifferentSubnet, nameOf(*attempt.target)),
                   "Geef beide apparaten een adres in hetzelfde netwerk, met hetzelfde masker.");
}

std::vector<Finding> addressOrFallback(const Inputs& inputs, const Device& device) {
    auto findings = addressFindings(inputs, device);
    if (findings.empty())
        findings.push_back(finding(
            code::kNoAddress, device, nameOf(device) + " heeft geen geldig IP-adres.",
            "Geef " + nameOf(device) + " een geldig adres en masker op het tabblad Netwerk (IP)."));
    return findings;
}

// The consumer router's LAN side as seen from a LAN device: its gateway must be the router's
// LAN address, in the device's own subnet.
std::vector<Finding> lanGatewayFindings(const Inputs& inputs, const Device& lanDevice,
                                        const Device& router) {
    const auto& routerLan = textOf(router.config.ipAddress);
    if (!model::isValidAddress(routerLan))
        return addressOrFallback(inputs, router);
    const auto lan = endOf(inputs, lanDevice);
    if (lan && !model::sameSubnet(lan->address, lan->mask, routerLan)) {
        const AddressEnd routerEnd{&router, routerLan, textOf(router.config.subnetMask), "",
                                   sim::routerLanNode(router.id, 1)};
        if (model::isValidAddress(routerEnd.mask))
            return {subnetFinding(inputs, *lan, routerEnd)};
    }
    return {gatewayFinding(inputs, lanDevice, routerLan, router, "router-consument")};
}

const Device* firstRouterOn(const Inputs& inputs, const std::vector<sim::Hop>& hops, bool last) {
    const Device* found = nullptr;
    for (const auto& hop : hops) {
        const auto* device = inputs.view.device(hop.toDeviceId);
        if (device && device->type == DeviceType::RouterEnterprise) {
            found = device;
            if (!last)
                return found;
        }
    }
    return found;
}

std::vector<Finding> gatewayFindings(const Inputs& inputs, const Attempt& attempt,
                                     const sim::Verdict& verdict) {
    const auto& source = *attempt.source;
    const auto& target = *attempt.target;
    if (attempt.kind == ReachKind::RouterWan) {
        const auto* host = verdict.handledBy ? inputs.view.device(*verdict.handledBy) : nullptr;
        if (host)
            return lanGatewayFindings(inputs, *host, target);
    } else {
        const auto topology = sim::topologyOf(inputs.view, source, target);
        if (topology.kind == sim::TopologyKind::Nat && topology.router)
            return lanGatewayFindings(inputs, source, *topology.router);
        if (topology.kind == sim::TopologyKind::EnterpriseRouted) {
            const auto& sourceAddress = inputs.view.address(source);
            if (sourceAddress && sourceAddress->gateway != topology.sourceSideGateway) {
                const auto* router = firstRouterOn(inputs, topology.hops, false);
                return {gatewayFinding(inputs, source, topology.sourceSideGateway,
                                       router ? *router : target, "enterprise-router-cli")};
            }
            const auto* router = firstRouterOn(inputs, topology.hops, true);
            return {gatewayFinding(inputs, target, topology.targetSideGateway,
                                   router ? *router : source, "enterprise-router-cli")};
        }
    }
    return {finding(code::kWrongGateway, source,
                    sim::reasonText(PingReason::NoGatewayRoute, nameOf(target)),
                    "Zet bij " + nameOf(source) +
                        " als gateway het adres van de router in zijn eigen netwerk.")};
}

Finding natFinding(const Inputs& inputs, const Attempt& attempt, const Device& router) {
    const auto name = nameOf(router);
    const auto* wan = sim::routerWanAssignment(router, inputs.view.assignments());
    const auto wanText = wan ? " (" + wan->ipAddress + ")" : std::string();
    const auto& address = inputs.view.address(*attempt.target);
    const auto inside = address ? address->ipAddress : nameOf(*attempt.target);
    std::string todo;
    if (attempt.protocol == "ICMP")
        todo = "Een ping van buitenaf komt nooit door NAT. Test van binnen naar buiten, of open "
               "een dienst via het WAN-adres van " +
               name + wanText + " met een Port Forwarding-regel naar " + inside + ".";
    else
        todo = "Stel op " + name + " Port Forwarding in (tabblad Port Forwarding) van poort " +
               std::to_string(attempt.port.value_or(80)) + " naar " + inside +
               ", en typ in de browser het WAN-adres" + wanText + ".";
    return finding(code::kNat, router,
                   nameOf(*attempt.target) + " zit achter " + name +
                       " (NAT): verkeer van buitenaf naar het LAN van " + name +
                       " wordt tegengehouden.",
                   std::move(todo));
}

std::vector<Finding> forwardFindings(const Inputs& inputs, const Attempt& attempt,
                                     const sim::Verdict& verdict) {
    const auto& router = *attempt.target;
    const auto name = nameOf(router);
    const auto forward = sim::wanForwardOf(router, attempt.protocol, attempt.port.value_or(0));
    const auto internal = forward ? forward->internalIp : std::string("?");
    const auto how = forward && forward->via == sim::Via::Dmz ? std::string("de DMZ-host")
                                                              : std::string("Port Forwarding");
    const auto* host = verdict.handledBy ? inputs.view.device(*verdict.handledBy) : nullptr;
    std::string why;
    if (!host && forward && sim::deviceByAddress(internal, inputs.view) == &router)
        why = "dat is het LAN-adres van de router zelf.";
    else if (!host)
        why = "geen apparaat in het netwerk heeft dat adres.";
    else
        why = nameOf(*host) + " is vanaf het LAN van " + name + " niet bereikbaar.";
    std::vector<Finding> findings{
        finding(code::kForwardTarget, router,
                name + " stuurt dit verkeer door naar " + internal + " (" + how + "), maar " + why,
                "Zet bij " + how + " van " + name +
                    " het adres van de juiste server in zijn LAN (tabblad Port Forwarding), en "
                    "sluit die server aan op een LAN-poort in VLAN 1.")};
    if (host && !model::isPoweredOn(*host))
        findings.push_back(switchedOff(*host, *attempt.source, *host));
    return findings;
}

std::vector<Finding> firewallFindings(const Inputs& inputs, const Attempt& attempt,
                                      const sim::Verdict& verdict) {
    const auto& target = *attempt.target;
    if (attempt.kind == ReachKind::RouterWan) {
        const auto* host = verdict.handledBy ? inputs.view.device(*verdict.handledBy) : nullptr;
        if (host && host != &target) {
            const auto forward =
                sim::wanForwardOf(target, attempt.protocol, attempt.port.value_or(0));
            const std::optional<std::int64_t> port =
                forward ? std::optional(forward->internalPort) : attempt.port;
            const auto portText = port ? std::optional(std::to_string(*port)) : std::nullopt;
            return {firewallFinding(*host, sim::firewallDecision(*host, attempt.protocol, portText),
                                    attempt.protocol, port)};
        }
        const auto portText = attempt.protocol == "ICMP" || !attempt.port
                                  ? std::nullopt
                                  : std::optional(std::to_string(*attempt.port));
        return {firewallFinding(
            target, sim::wanFirewallDecision(target, attempt.protocol, portText), attempt.protocol,
            attempt.protocol == "ICMP" ? std::nullopt : attempt.port)};
    }
    const auto portText =
        attempt.port ? std::optional(std::to_string(*attempt.port)) : std::nullopt;
    return {firewallFinding(target, sim::firewallDecision(target, attempt.protocol, portText),
                            attempt.protocol, attempt.port)};
}

std::vector<Finding> targetAddressFindings(const Inputs& inputs, const Attempt& attempt,
                                           const sim::Verdict& verdict) {
    const auto& target = *attempt.target;
    const auto name = nameOf(target);
    switch (attempt.kind) {
    case ReachKind::Interface: {
        const auto interface = model::interfaceName(target, attempt.interfacePort);
        return {finding(code::kNoAddress, target,
                        "Interface " + interface + " van " + name +
                            " heeft geen geldig IP-adres of subnetmasker.",
                        "Typ in de console van " + name + ": interface " + interface +
                            ", ip address (adres) (masker) en no shutdown.",
                        "enterprise-router-cli")};
    }
    case ReachKind::ManagementPort:
        return {finding(code::kNoAddress, target,
                        "Poort mgmt0 van " + name + " heeft geen geldig beheeradres" +
                            (model::oobEnabled(target) ? "." : ": Out-of-Band beheer staat uit."),
                        "Zet Out-of-Band beheer aan en vul een beheeradres en masker in op het "
                        "tabblad Algemeen van " +
                            name + ".",
                        "oob-management")};
    case ReachKind::RouterWan: {
        const auto* host = verdict.handledBy ? inputs.view.device(*verdict.handledBy) : nullptr;
        if (host && host != &target)
            return addressOrFallback(inputs, *host);
        auto findings = wanAddressFindings(inputs, target);
        if (!findings.empty())
            return findings;
        break;
    }
    default:
        break;
    }
    return addressOrFallback(inputs, target);
}

} // namespace

Finding firewallFinding(const Device& device, const sim::FirewallDecision& decision,
                        std::string_view protocol, std::optional<std::int64_t> port) {
    const auto name = nameOf(device);
    const auto traffic = trafficName(protocol, port);
    std::string text = "De firewall van " + name + " staat aan en ";
    std::string todo = "Voeg op het tabblad Firewall van " + name + " een regel toe: protocol " +
                       std::string(protocol) +
                       (port && protocol != "ICMP" ? ", poort " + std::to_string(*port) : "") +
                       ", actie Toestaan";
    if (decision.rule) {
        const auto& ruleName = textOf(decision.rule->name);
        text += "de regel " + (ruleName.empty() ? std::string() : "\"" + ruleName + "\" ") + "(" +
                textOf(decision.rule->protocol) +
                (textOf(decision.rule->port).empty() ? "" : " " + textOf(decision.rule->port)) +
                ", Blokkeren) houdt " + traffic + " tegen.";
        todo += ", en zet die boven de blokkeerregel: de eerste passende regel beslist.";
    } else {
        text += "heeft geen regel die " + traffic +
                " toestaat; zonder passende regel wordt "
                "alles geblokkeerd.";
        todo += ", of zet de firewall uit.";
    }
    return finding(code::kFirewall, device, std::move(text), std::move(todo));
}

std::vector<Finding> verdictFindings(const Inputs& inputs, const Attempt& attempt,
                                     const sim::Verdict& verdict) {
    const auto& source = *attempt.source;
    const auto& target = *attempt.target;
    if (verdict.ok)
        return {};
    switch (verdict.reason.value_or(PingReason::VlanBlocked)) {
    case PingReason::DeviceOff:
        return {switchedOff(model::isPoweredOn(source) ? target : source, source, target)};
    case PingReason::NoPhysicalPath:
        return {noCablePath(inputs, source, target)};
    case PingReason::VlanBlocked:
        if (auto cut = cutBetween(inputs, source, target, aimsOf(attempt)))
            return {*cut};
        break;
    case PingReason::NoIpSource:
        return addressOrFallback(inputs, source);
    case PingReason::NoIpTarget:
        return targetAddressFindings(inputs, attempt, verdict);
    case PingReason::DifferentSubnet:
        return {subnetOrFallback(inputs, attempt)};
    case PingReason::NatBlocked: {
        const auto topology = sim::topologyOf(inputs.view, source, target);
        return {natFinding(inputs, attempt, topology.router ? *topology.router : target)};
    }
    case PingReason::NoGatewayRoute:
        return gatewayFindings(inputs, attempt, verdict);
    case PingReason::FirewallBlocked:
        return firewallFindings(inputs, attempt, verdict);
    case PingReason::ForwardTargetUnreachable:
        return forwardFindings(inputs, attempt, verdict);
    }
    return {finding(code::kVlanMismatch, target, sim::reasonText(verdict.reason, nameOf(target)),
                    "Controleer de VLAN's, poorten en routers op de weg van " + nameOf(source) +
                        " naar " + nameOf(target) + ".")};
}

} // namespace zyp::diagnosis::detail
