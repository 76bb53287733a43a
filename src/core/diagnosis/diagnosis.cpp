#include "diagnosis/diagnosis.h"

#include "diagnosis/address_findings.h"
#include "diagnosis/verdict_findings.h"
#include "diagnosis/wording.h"
#include "model/address_notation.h"
#include "model/ascii_text.h"
#include "model/device_config.h"
#include "model/device_ports.h"
#include "sim/ping_lines.h"
#include "sim/web_request.h"

#include <algorithm>

namespace zyp::diagnosis {

using detail::Attempt;
using detail::finding;
using detail::nameOf;
using detail::ReachKind;
using model::DeviceType;
using model::textOf;

namespace {

Diagnosis failedWith(std::vector<Finding> findings) {
    return {false, std::move(findings)};
}

bool contains(const std::vector<Finding>& findings, const Finding& candidate) {
    return std::any_of(findings.begin(), findings.end(), [&](const auto& f) {
        return f.code == candidate.code && f.deviceId == candidate.deviceId;
    });
}

void addOnce(std::vector<Finding>& findings, std::vector<Finding> more) {
    for (auto& candidate : more) {
        if (!contains(findings, candidate))
            findings.push_back(std::move(candidate));
    }
}

// Faults on the same path that the root cause hides: the other end's address, a conflict, the
// target's firewall for this traffic.
void addSecondFaults(const Inputs& inputs, const Attempt& attempt, std::vector<Finding>& findings) {
    const auto& source = *attempt.source;
    addOnce(findings, detail::addressFindings(inputs, source));
    addOnce(findings, detail::conflictFindings(inputs, source));
    if (!attempt.target || attempt.target == attempt.source || attempt.kind != ReachKind::Host ||
        !model::originatesTraffic(*attempt.target))
        return;
    const auto& target = *attempt.target;
    addOnce(findings, detail::addressFindings(inputs, target));
    addOnce(findings, detail::conflictFindings(inputs, target));
    const auto portText =
        attempt.port ? std::optional(std::to_string(*attempt.port)) : std::nullopt;
    const auto decision = sim::firewallDecision(target, attempt.protocol, portText);
    if (!decision.allowed)
        addOnce(findings,
                {detail::firewallFinding(target, decision, attempt.protocol, attempt.port)});
}

Attempt attemptFor(const sim::TargetResolution& resolution, const Device& source,
                   std::string protocol, std::optional<std::int64_t> port) {
    Attempt attempt;
    attempt.source = &source;
    attempt.target = resolution.device;
    attempt.protocol = std::move(protocol);
    attempt.port = port;
    switch (resolution.kind) {
    case sim::TargetKind::SwitchManagement:
        attempt.kind = ReachKind::SwitchManagement;
        break;
    case sim::TargetKind::EnterpriseRouterInterface:
        attempt.kind = ReachKind::Interface;
        attempt.interfacePort = resolution.port;
        break;
    case sim::TargetKind::ServerManagement:
        attempt.kind = ReachKind::ManagementPort;
        break;
    case sim::TargetKind::RouterWan:
        attempt.kind = ReachKind::RouterWan;
        break;
    default:
        attempt.kind = resolution.device && resolution.device->type == DeviceType::Switch &&
                               model::isManaged(*resolution.device)
                           ? ReachKind::SwitchManagement
                           : ReachKind::Host;
    }
    return attempt;
}

std::vector<Finding> findingsOf(const Inputs& inputs, const Attempt& attempt,
                                const sim::Verdict& verdict) {
    auto findings = detail::verdictFindings(inputs, attempt, verdict);
    addSecondFaults(inputs, attempt, findings);
    return findings;
}

Finding unknownPingTarget(const Inputs& inputs, const Device& source, std::string_view target) {
    const std::string typed(model::trimWhiteSpace(target));
    if (model::isValidAddress(typed))
        return finding(code::kUnknownTarget, source,
                       "Geen enkel apparaat in dit netwerk gebruikt het adres " + typed + ".",
                       "Controleer het adres op typfouten; in de IP-tabel staan alle adressen. "
                       "Een apparaat dat uit staat of nog geen DHCP-adres heeft, heeft ook geen "
                       "adres.");
    if (const auto resolved = sim::resolveName(inputs.view, source, typed))
        return finding(code::kUnknownTarget, source,
                       "\"" + typed +
                           "\" is een naam; het Ping-tabblad pingt alleen IP-adressen. De naam "
                           "hoort bij " +
                           *resolved + ".",
                       "Ping " + *resolved + ", of open \"" + typed + "\" in de webbrowser.");
    return finding(code::kUnknownTarget, source,
                   "\"" + typed +
                       "\" is geen IP-adres, en geen apparaat in dit netwerk gebruikt "
                       "het.",
                   "Typ een IP-adres zoals 192.168.1.10; in de IP-tabel staan alle adressen.");
}

bool recordMatches(const model::DnsRecord& record, const std::string& name) {
    return model::asciiLower(model::trimWhiteSpace(textOf(record.hostname))) == name;
}

bool hasRecord(const Device& server, const std::string& name) {
    const auto& roles = server.config.serverRoles;
    if (!roles || !roles->dnsRecords)
        return false;
    return std::any_of(roles->dnsRecords->begin(), roles->dnsRecords->end(),
                       [&](const auto& record) { return recordMatches(record, name); });
}

void prefixText(std::vector<Finding>& findings, const std::string& prefix) {
    if (!findings.empty())
        findings.front().text = prefix + findings.front().text;
}

// Why no DNS server answered for `name`.
std::vector<Finding> dnsFindings(const Inputs& inputs, const Device& source,
                                 const std::string& typedName) {
    const auto& view = inputs.view;
    const auto name = model::asciiLower(model::trimWhiteSpace(typedName));
    const Device* disabledHolder = nullptr;
    for (const auto& server : view.devices()) {
        if (!hasRecord(server, name))
            continue;
        if (!model::dnsRoleEnabled(server)) {
            disabledHolder = disabledHolder ? disabledHolder : &server;
            continue;
        }
        const auto prefix = "De naam " + name + " staat op DNS-server " + nameOf(server) +
                            ", maar " + nameOf(source) + " krijgt daar geen antwoord. ";
        const auto verdict = sim::hostReach(view, source, server);
        if (!verdict.ok) {
            Attempt attempt{ReachKind::Host, &source, &server, 0, "UDP", 53};
            auto findings = detail::verdictFindings(inputs, attempt, verdict);
            prefixText(findings, prefix);
            return findings;
        }
        const auto decision = sim::firewallDecision(server, "UDP", "53");
        if (!decision.allowed) {
            std::vector<Finding> findings{detail::firewallFinding(server, decision, "UDP", 53)};
            prefixText(findings, prefix);
            return findings;
        }
    }
    if (disabledHolder)
        return {finding(code::kNoDnsRecord, *disabledHolder,
                        nameOf(*disabledHolder) + " heeft een DNS-record voor " + name +
                            ", maar de DNS-rol van " + nameOf(*disabledHolder) + " staat uit.",
                        "Zet de DNS-rol aan op het tabblad Algemeen van " +
                            nameOf(*disabledHolder) + ".")};
    bool anyDnsServer = false;
    for (const auto& server : view.devices()) {
        if (!model::dnsRoleEnabled(server))
            continue;
        anyDnsServer = true;
        if (!sim::hostReach(view, source, server).ok || !sim::firewallAllows(server, "UDP", "53"))
            continue;
        std::string example = "het IP-adres van de webserver";
        for (const auto& web : view.devices()) {
            if (model::webRoleEnabled(web) && view.address(web)) {
                example = view.address(web)->ipAddress + " (" + nameOf(web) + ")";
                break;
            }
        }
        return {finding(code::kNoDnsRecord, server,
                        nameOf(server) + " is de DNS-server die " + nameOf(source) +
                            " bereikt, maar kent de naam " + name + " niet.",
                        "Voeg op het tabblad DNS van " + nameOf(server) +
                            " een record toe: " + name + " met als adres " + example + ".")};
    }
    return {
        finding(code::kUnknownTarget, source,
                "Geen DNS-server kent de naam " + name +
                    (anyDnsServer ? ", en " + nameOf(source) + " bereikt geen enkele DNS-server."
                                  : ": er staat geen server met de DNS-rol in het netwerk."),
                "Zet de DNS-rol aan op een server die " + nameOf(source) +
                    " bereikt en voeg een record toe voor " + name +
                    ", of typ het IP-adres van de webserver.",
                "dns-server")};
}

std::vector<Finding> browseFindings(const Inputs& inputs, const Device& source,
                                    const std::string& typed, const sim::PageState& page) {
    const auto& view = inputs.view;
    const auto url = sim::normalisedUrl(typed);
    if (url == "internet" || url == "wcd") {
        for (const auto& wcd : view.devices()) {
            if (wcd.type != DeviceType::Wcd)
                continue;
            const auto verdict = sim::plainReach(view, source, wcd);
            if (verdict.ok)
                continue;
            Attempt attempt{ReachKind::Plain, &source, &wcd, 0, "ICMP", std::nullopt};
            return findingsOf(inputs, attempt, verdict);
        }
        return {finding(code::kNoCablePath, source,
                        "Er staat geen WAN-poort (de aansluiting op het internet) in dit netwerk.",
                        "Sleep een WAN-poort op het werkvlak en verbind hem met de WAN-poort van "
                        "een router.",
                        "wan-poort")};
    }
    const auto [host, port] = sim::splitHostAndPort(url);
    if (const auto* router = sim::routerByWanAddress(host, view)) {
        Attempt attempt{ReachKind::RouterWan, &source, router, 0, "TCP", port};
        return findingsOf(inputs, attempt, sim::routerWanReach(view, source, *router, "TCP", port));
    }
    if (const auto* sw = sim::switchByManagementAddress(typed, view.devices())) {
        Attempt attempt{ReachKind::SwitchManagement, &source, sw, 0, "TCP", port};
        return findingsOf(inputs, attempt, sim::switchManagementReach(view, source, *sw));
    }
    if (const auto interface = sim::interfaceByAddress(typed, view.devices())) {
        const auto& router = *interface->router;
        const auto verdict = sim::interfaceReach(view, source, router, interface->port);
        if (!verdict.ok) {
            Attempt attempt{ReachKind::Interface, &source, &router, interface->port, "TCP", port};
            return findingsOf(inputs, attempt, verdict);
        }
        return {finding(code::kWebGuiOff, router,
                        "De webpagina van Enterprise Router " + nameOf(router) +
                            " is bereikbaar, maar web-beheer op Enterprise Routers staat uit.",
                        "Zet OPTIES > Web-interface beheer toestaan op Enterprise Routers aan, of "
                        "beheer " +
                            nameOf(router) + " via zijn console.")};
    }
    if (const auto* server = sim::serverByManagementAddress(typed, view.devices())) {
        Attempt attempt{ReachKind::ManagementPort, &source, server, 0, "TCP", port};
        return findingsOf(inputs, attempt, sim::managementPortReach(view, source, *server));
    }
    std::string address = host;
    std::string viaName;
    if (!model::isValidAddress(host)) {
        const auto resolved = sim::resolveName(view, source, host);
        if (!resolved)
            return dnsFindings(inputs, source, host);
        address = *resolved;
        viaName = host + " verwijst via DNS naar " + address + ", maar ";
    }
    const auto* device = sim::deviceByAddress(address, view);
    if (!device)
        return {finding(
            code::kUnknownTarget, source,
            (viaName.empty() ? std::string() : viaName) +
                "geen enkel apparaat in dit netwerk gebruikt het adres " + address + ".",
            viaName.empty() ? "Controleer het adres op typfouten; in de IP-tabel staan alle "
                              "adressen."
                            : "Zet in het DNS-record van " + host +
                                  " het adres van de webserver (zie de IP-tabel).")};
    Attempt attempt{ReachKind::Host, &source, device, 0, "TCP", 80};
    const auto verdict = sim::hostReach(view, source, *device);
    if (!verdict.ok)
        return findingsOf(inputs, attempt, verdict);
    if (device->type == DeviceType::Server && model::webRoleEnabled(*device)) {
        if (port != 80)
            return {finding(code::kWrongPort, *device,
                            "Je vroeg poort " + std::to_string(port) + ", maar de webserver op " +
                                nameOf(*device) + " luistert alleen op poort 80 (HTTP).",
                            "Laat :" + std::to_string(port) + " weg uit het adres (of typ :80).")};
        const auto decision = sim::firewallDecision(*device, "TCP", "80");
        if (!decision.allowed)
            return {detail::firewallFinding(*device, decision, "TCP", 80)};
    }
    return {
        finding(code::kUnknownTarget, source, page.message, "Controleer het adres dat je typte.")};
}

} // namespace

const std::vector<std::string_view>& allCodes() {
    static const std::vector<std::string_view> codes{
        code::kDeviceOff,     code::kNoCablePath,  code::kVlanMismatch,    code::kNoAddress,
        code::kNoDhcpServer,  code::kDhcpPoolFull, code::kDifferentSubnet, code::kWrongGateway,
        code::kFirewall,      code::kNat,          code::kForwardTarget,   code::kNoDnsRecord,
        code::kUnknownTarget, code::kWrongPort,    code::kWebGuiOff,       code::kIpConflict};
    return codes;
}

Diagnosis explainPing(const Inputs& inputs, const Device& source, std::string_view target) {
    const auto found = sim::pingTargetOf(inputs.view, source, target);
    if (!found) {
        std::vector<Finding> findings{unknownPingTarget(inputs, source, target)};
        addOnce(findings, detail::addressFindings(inputs, source));
        return failedWith(std::move(findings));
    }
    const auto& verdict = found->outcome.verdict;
    if (verdict.ok)
        return {};
    const auto attempt = attemptFor(found->resolution, source, "ICMP", std::nullopt);
    return failedWith(findingsOf(inputs, attempt, verdict));
}

Diagnosis explainBrowse(const Inputs& inputs, const Device& source, std::string_view text) {
    const auto result =
        sim::evaluateWebRequest(inputs.view, source, text, inputs.allowEnterpriseRouterWebGui);
    if (!result || result->page.status != sim::PageStatus::Fail)
        return {};
    const std::string typed(model::trimWhiteSpace(text));
    return failedWith(browseFindings(inputs, source, typed, result->page));
}

Diagnosis explainAddress(const Inputs& inputs, const Device& device) {
    auto findings = detail::addressFindings(inputs, device);
    addOnce(findings, detail::conflictFindings(inputs, device));
    if (findings.empty())
        return {};
    return failedWith(std::move(findings));
}

} // namespace zyp::diagnosis
