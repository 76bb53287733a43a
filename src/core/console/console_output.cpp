/*
 * Builds the text a router console shows: the route table, the interface summary, the running
 * configuration and the reply to a wrong interface name. The three listings walk kInterfaceNames
 * in its fixed order and ask interfaceState for each name, so the order in which interfaces are
 * stored does not matter. They only read the configuration and return lines; showing them is left
 * to the caller.
 */
#include "console/console_output.h"

#include "console/interface_names.h"
#include "model/address_notation.h"

#include <cstddef>

namespace zyp::console {

namespace {

// Left-aligned in `width` characters; a longer text is kept whole and pushes the rest right.
std::string padded(std::string_view text, std::size_t width) {
    std::string result(text);
    if (result.size() < width) {
        result.append(width - result.size(), ' ');
    }
    return result;
}

// Returns a reference, so the empty list is static and stays valid after the call. Callers can
// loop without testing whether routes are set.
const std::vector<model::StaticRoute>& staticRoutesOf(const model::EnterpriseRouterConfig& router) {
    static const std::vector<model::StaticRoute> none;
    return router.staticRoutes ? *router.staticRoutes : none;
}

} // namespace

std::string badInterfaceReply(std::string_view name) {
    std::string reply = "% Invalid interface '";
    reply.append(name).append("'. Geldig: ");
    for (std::size_t i = 0; i < kInterfaceNames.size(); ++i) {
        reply.append(i == 0 ? "" : ", ").append(kInterfaceNames[i]);
    }
    reply.append(".");
    return reply;
}

// Fields missing from a stored interface become empty text, and a missing shutdown means it is up.
// A name that is not stored gives a default InterfaceState, so callers need no separate case for
// it.
InterfaceState interfaceState(const model::EnterpriseRouterConfig& router, std::string_view name) {
    if (router.interfaces) {
        for (const auto& [key, interface] : *router.interfaces) {
            if (key == name) {
                return {interface.ipAddress.value_or(""), interface.subnetMask.value_or(""),
                        interface.shutdown.value_or(false)};
            }
        }
    }
    return {};
}

std::vector<std::string> routeTable(const model::EnterpriseRouterConfig& router) {
    std::vector<std::string> lines = {"Codes: C - connected, S - static", ""};
    for (const auto name : kInterfaceNames) {
        const auto state = interfaceState(router, name);
        // Both texts must be valid before the network is calculated from them. An interface that
        // is shut down contributes no connected route.
        if (state.shutdown || !model::isValidAddress(state.ipAddress) ||
            !model::isValidAddress(state.subnetMask)) {
            continue;
        }
        const auto network =
            model::numberToAddress(model::networkNumber(state.ipAddress, state.subnetMask));
        lines.push_back("C    " + network + "/" +
                        std::to_string(model::prefixFromMask(state.subnetMask)) +
                        " is directly connected, " + std::string(name));
    }
    // Static routes are listed as stored, with missing fields as empty text. They do not depend on
    // the state of an interface.
    for (const auto& route : staticRoutesOf(router)) {
        lines.push_back("S    " + route.prefix.value_or("") + "/" +
                        std::to_string(model::prefixFromMask(route.mask.value_or(""))) +
                        " [1/0] via " + route.nextHop.value_or(""));
    }
    // The codes line and the blank line are present from the start, so a size of 2 means no route
    // was added.
    if (lines.size() == 2) {
        lines.push_back("(geen routes bekend)");
    }
    return lines;
}

std::vector<std::string> interfaceSummary(const model::EnterpriseRouterConfig& router) {
    std::vector<std::string> lines = {
        "Interface              IP-Address      OK? Method Status                Protocol"};
    for (const auto name : kInterfaceNames) {
        const auto state = interfaceState(router, name);
        // Any text counts as an address here, valid or not, unlike in routeTable.
        const bool addressed = !state.ipAddress.empty();
        // The widths follow the heading: 23 for the name, 16 for the address, 4 for "YES ", then 6
        // and 21 with a space after each. "administratively down" is exactly 21 characters, so a
        // narrower column would shift Protocol.
        lines.push_back(padded(name, 23) + padded(addressed ? state.ipAddress : "unassigned", 16) +
                        "YES " + padded(addressed ? "manual" : "unset", 6) + " " +
                        padded(state.shutdown ? "administratively down" : "up", 21) + " " +
                        (state.shutdown ? "down" : "up"));
    }
    return lines;
}

std::vector<std::string> runningConfig(const model::EnterpriseRouterConfig& router,
                                       std::string_view host) {
    std::vector<std::string> lines = {"Building configuration...",     "",
                                      "Current configuration:",        "!",
                                      "hostname " + std::string(host), "!"};
    for (const auto name : kInterfaceNames) {
        const auto state = interfaceState(router, name);
        lines.push_back("interface " + std::string(name));
        // The line needs both parts, so an address without a mask is left out while the interface
        // block itself remains.
        if (!state.ipAddress.empty() && !state.subnetMask.empty()) {
            lines.push_back(" ip address " + state.ipAddress + " " + state.subnetMask);
        }
        lines.push_back(state.shutdown ? " shutdown" : " no shutdown");
        lines.push_back("!");
    }
    const auto& routes = staticRoutesOf(router);
    for (const auto& route : routes) {
        lines.push_back("ip route " + route.prefix.value_or("") + " " + route.mask.value_or("") +
                        " " + route.nextHop.value_or(""));
    }
    // Each interface block already closes with its own "!", so another is added only when routes
    // were written.
    if (!routes.empty()) {
        lines.push_back("!");
    }
    lines.push_back("end");
    return lines;
}

} // namespace zyp::console
