#include "sim/web_request.h"

#include "model/address_notation.h"
#include "model/ascii_text.h"
#include "model/device_config.h"
#include "model/device_ports.h"

#include <algorithm>
#include <cctype>

namespace zyp::sim {

using model::DeviceType;
using model::textOf;

namespace {

// The other builders start from this one, so a field they leave alone keeps its PageState default.
WebRequestResult page(PageStatus status, std::optional<std::string> pingTarget = std::nullopt) {
    WebRequestResult result;
    result.page.status = status;
    result.pingTargetId = std::move(pingTarget);
    return result;
}

// A failed request can still start a ping session: callers pass a target once the text has led to
// a known device.
WebRequestResult failure(std::string message,
                         std::optional<std::string> pingTarget = std::nullopt) {
    auto result = page(PageStatus::Fail, std::move(pingTarget));
    result.page.message = std::move(message);
    return result;
}

WebRequestResult devicePage(PageStatus status, const Device& device, bool startsPing) {
    auto result = page(status, startsPing ? std::optional<std::string>(device.id) : std::nullopt);
    result.page.deviceId = device.id;
    return result;
}

WebRequestResult okPage(std::string title, std::string address, bool isInternet,
                        std::optional<std::string> pingTarget) {
    auto result = page(PageStatus::Ok, std::move(pingTarget));
    result.page.title = std::move(title);
    result.page.address = std::move(address);
    result.page.isInternet = isInternet;
    return result;
}

WebRequestResult webPage(const Device& server, std::string title,
                         std::optional<std::string> pingTarget) {
    auto result = page(PageStatus::Webpage, std::move(pingTarget));
    result.page.title = std::move(title);
    const auto& roles = server.config.serverRoles;
    result.page.html = roles ? textOf(roles->webHtml) : std::string();
    return result;
}

// One reachable WCD is enough, and the first in device order becomes the ping target. When none
// answers, the reason of the first one tried is reported, not that of the last.
WebRequestResult internetTest(const NetworkView& view, const Device& source,
                              const std::string& typed) {
    std::optional<Verdict> firstFailure;
    for (const auto& device : view.devices()) {
        if (device.type != DeviceType::Wcd)
            continue;
        auto verdict = plainReach(view, source, device);
        if (verdict.ok)
            return okPage("Internetprovider", typed, true, device.id);
        if (!firstFailure)
            firstFailure = std::move(verdict);
    }
    // Still empty here means that the network holds no WCD at all, since each failing one would
    // have left a verdict.
    if (!firstFailure)
        return failure("Geen fysiek pad naar een WAN-poort (ISP-aansluiting) gevonden.");
    return failure(reasonText(firstFailure->reason, "het internet"));
}

// None of the results here carries a ping target, whether the request succeeds or fails.
WebRequestResult routerWanRequest(const NetworkView& view, const Device& source,
                                  const Device& router, const std::string& typed,
                                  std::int64_t port) {
    const auto verdict = routerWanReach(view, source, router, "TCP", port);
    // The verdict may name another device as the one that answers, as with a forwarded port.
    // Without such a name, or when the view doesn't know it, the router itself stands in for
    // labels and page choice.
    const auto* answering = verdict.handledBy ? view.device(*verdict.handledBy) : nullptr;
    const auto& device = answering ? *answering : router;
    if (!verdict.ok)
        return failure(reasonText(verdict.reason, device.label));
    std::string suffix;
    if (verdict.via == Via::Forward)
        suffix = " (via Port Forwarding)";
    else if (verdict.via == Via::Dmz)
        suffix = " (via de DMZ-host)";
    if (device.type == DeviceType::RouterConsumer && (port == 80 || port == 443))
        return devicePage(PageStatus::RouterWebgui, device, false);
    // The port compared is the verdict's targetPort, not the typed one, so a request to port 8080
    // still gets the web page when its targetPort is 80.
    if (device.type == DeviceType::Server && model::webRoleEnabled(device) &&
        verdict.targetPort == 80)
        return webPage(device, device.label + suffix, std::nullopt);
    return okPage(device.label + suffix, typed, false, std::nullopt);
}

} // namespace

// The views point at string literals and stay valid for the whole run. The return after the switch
// serves values outside the enum.
std::string_view pageStatusKey(PageStatus status) {
    switch (status) {
    case PageStatus::Ok:
        return "ok";
    case PageStatus::Fail:
        return "fail";
    case PageStatus::Webpage:
        return "webpage";
    case PageStatus::RouterWebgui:
        return "router-webgui";
    case PageStatus::SwitchWebgui:
        return "switch-webgui";
    case PageStatus::EnterpriseRouterWebgui:
        return "enterprise-router-webgui";
    case PageStatus::ServerManagementWebgui:
        return "server-management-webgui";
    }
    return "fail";
}

// "http://" or "https://" at the start, and every "/" at the end, do not count.
std::string normalisedUrl(std::string_view typed) {
    auto url = model::asciiLower(typed);
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.starts_with(scheme)) {
            url.erase(0, scheme.size());
            break;
        }
    }
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return url;
}

HostAndPort splitHostAndPort(const std::string& url) {
    const auto hostEnd = url.find_first_of(":/");
    // With no separator hostEnd is npos, and substr then takes the whole text.
    const auto host = url.substr(0, hostEnd);
    if (host.empty())
        return {url, 80};
    if (hostEnd == std::string::npos)
        return {host, 80};
    if (url[hostEnd] == '/')
        return {host, 80};
    std::size_t digitsEnd = hostEnd + 1;
    while (digitsEnd < url.size() && std::isdigit(static_cast<unsigned char>(url[digitsEnd])))
        ++digitsEnd;
    const auto digits = digitsEnd - hostEnd - 1;
    // One to five digits must be followed by the end or a slash. The upper limit also keeps
    // std::stoll below from overflowing.
    if (digits < 1 || digits > 5 || (digitsEnd < url.size() && url[digitsEnd] != '/'))
        return {url, 80};
    return {host, std::stoll(url.substr(hostEnd + 1, digits))};
}

// Servers are asked in device order, and one that lacks the name is passed over for the next. The
// first matching record wins, and its address text is returned as stored, without a check or a
// second lookup.
std::optional<std::string> resolveName(const NetworkView& view, const Device& source,
                                       std::string_view name) {
    const auto wanted = model::asciiLower(model::trimWhiteSpace(name));
    if (wanted.empty())
        return std::nullopt;
    for (const auto& server : view.devices()) {
        // The role test comes first because the line below dereferences serverRoles, which relies
        // on dnsRoleEnabled being false for a server without roles.
        if (!model::dnsRoleEnabled(server) || !hostReach(view, source, server).ok ||
            !firewallAllows(server, "UDP", "53"))
            continue;
        const auto& records = server.config.serverRoles->dnsRecords;
        if (!records)
            continue;
        for (const auto& record : *records) {
            if (model::asciiLower(model::trimWhiteSpace(textOf(record.hostname))) == wanted)
                return textOf(record.ipAddress);
        }
    }
    return std::nullopt;
}

std::optional<WebRequestResult> evaluateWebRequest(const NetworkView& view, const Device& source,
                                                   std::string_view text,
                                                   bool allowEnterpriseRouterWebGui) {
    const std::string typed(model::trimWhiteSpace(text));
    if (typed.empty())
        return std::nullopt;
    const auto url = normalisedUrl(typed);
    if (url == "internet" || url == "wcd")
        return internetTest(view, source, typed);

    const auto [host, port] = splitHostAndPort(url);
    // A WAN match ends the request here, so the management and host lookups below never see that
    // address.
    if (const auto* router = routerByWanAddress(host, view))
        return routerWanRequest(view, source, *router, typed, port);

    // The three management lookups receive the trimmed text itself, not the lower-cased host with
    // scheme and port split off.
    if (const auto* sw = switchByManagementAddress(typed, view.devices())) {
        const auto verdict = switchManagementReach(view, source, *sw);
        if (!verdict.ok)
            return failure(reasonText(verdict.reason, sw->label));
        return devicePage(PageStatus::SwitchWebgui, *sw, true);
    }
    if (const auto interface = interfaceByAddress(typed, view.devices())) {
        const auto& router = *interface->router;
        const auto verdict = interfaceReach(view, source, router, interface->port);
        if (!verdict.ok)
            return failure(reasonText(verdict.reason, router.label));
        // Reachability is judged before the permission, so an unreachable router reports why it
        // can't be reached even with web management off. The refusal keeps the router as ping
        // target, since the path to it works.
        if (!allowEnterpriseRouterWebGui)
            return failure("Web-beheer is uitgeschakeld op het doelapparaat.", router.id);
        return devicePage(PageStatus::EnterpriseRouterWebgui, router, true);
    }
    if (const auto* server = serverByManagementAddress(typed, view.devices())) {
        const auto verdict = managementPortReach(view, source, *server);
        if (!verdict.ok)
            return failure(reasonText(verdict.reason, server->label));
        return devicePage(PageStatus::ServerManagementWebgui, *server, true);
    }

    std::string address = host;
    // Only a host that isn't a valid address goes through DNS, so a numeric address needs no DNS
    // server.
    if (!model::isValidAddress(host)) {
        const auto resolved = resolveName(view, source, host);
        if (!resolved)
            return failure("Sitedomein niet gevonden.");
        address = *resolved;
    }
    const auto* device = deviceByAddress(address, view);
    if (!device)
        return failure("Dit adres kan niet worden omgezet naar een bekend apparaat.");

    const auto verdict = hostReach(view, source, *device);
    // From here on each result carries the device as ping target, including the refusals.
    const std::optional<std::string> ping = device->id;
    if (!verdict.ok)
        return failure(reasonText(verdict.reason, device->label), ping);
    // Reached this way, a consumer router shows its web page on whatever port was typed, while the
    // WAN route above wants 80 or 443.
    if (device->type == DeviceType::RouterConsumer)
        return devicePage(PageStatus::RouterWebgui, *device, true);
    if (device->type == DeviceType::Server && model::webRoleEnabled(*device)) {
        // The port is judged before the firewall: port 8080 on a web server reports a refused
        // connection even if the firewall would block it too.
        if (port != 80)
            return failure("Verbinding geweigerd: op poort " + std::to_string(port) +
                               " draait geen webdienst op " + device->label +
                               " (alleen HTTP op poort 80).",
                           ping);
        if (!firewallAllows(*device, "TCP", "80"))
            return failure(reasonText(PingReason::FirewallBlocked, device->label), ping);
        return webPage(*device, device->label, ping);
    }
    // Other devices, and servers without the web role, get a plain page whatever the port.
    return okPage(device->label, typed, false, ping);
}

} // namespace zyp::sim
