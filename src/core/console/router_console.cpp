#include "console/router_console.h"

#include "console/console_output.h"
#include "console/interface_names.h"
#include "model/address_notation.h"
#include "model/ascii_text.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace zyp::console {

namespace {

using Words = std::vector<std::string_view>;

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The words are views into `text`, so the string behind it must outlive them. For the last word
// find_first_of gives npos, which the min turns into the text's size. Blank text gives no words.
Words splitWords(std::string_view text) {
    Words words;
    std::size_t at = 0;
    while (true) {
        const auto start = text.find_first_not_of(model::kAsciiWhiteSpace, at);
        if (start == std::string_view::npos) {
            return words;
        }
        const auto end = std::min(text.find_first_of(model::kAsciiWhiteSpace, start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
}

bool isOneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
    return std::find(choices.begin(), choices.end(), text) != choices.end();
}

std::string joinWords(Words::const_iterator first, Words::const_iterator last) {
    std::string joined;
    for (auto word = first; word != last; ++word) {
        joined.append(word == first ? "" : " ").append(*word);
    }
    return joined;
}

// What follows "show" or "sh" when the text is a show command. The keyword must end where a
// word ends, so "shutdown" and "showip" are left to the mode's own commands.
std::optional<std::string_view> showArguments(std::string_view text) {
    for (const std::string_view keyword : {"show", "sh"}) {
        if (!text.starts_with(keyword) ||
            (text.size() > keyword.size() && isWordCharacter(text[keyword.size()]))) {
            continue;
        }
        // Only the white space before the arguments is dropped. "show  ip route" gives "ip route",
        // but "show ip  route" keeps its inner spaces and matches none of the texts in show.
        const auto rest = text.substr(keyword.size());
        const auto first = rest.find_first_not_of(model::kAsciiWhiteSpace);
        // A bare "show" gives an empty view and not nullopt: it is still a show command, and show
        // answers it with the invalid input reply.
        return first == std::string_view::npos ? std::string_view{} : rest.substr(first);
    }
    return std::nullopt;
}

// The configuration with `change` applied to interface `name`. A record from a file may lack
// interfaces; they read as a new router's, so the missing ones are added in that state before
// the change, after the entries the record already has.
template <typename Change>
model::EnterpriseRouterConfig changeInterface(model::EnterpriseRouterConfig router,
                                              std::string_view name, Change change) {
    auto interfaces = router.interfaces.value_or(model::InterfaceMap{});
    const auto has = [&interfaces](std::string_view key) {
        return std::any_of(interfaces.begin(), interfaces.end(),
                           [key](const auto& entry) { return entry.first == key; });
    };
    for (const auto standard : kInterfaceNames) {
        if (!has(standard)) {
            interfaces.emplace_back(std::string(standard), model::newEnterpriseInterface());
        }
    }
    if (!has(name)) {
        interfaces.emplace_back(std::string(name), model::newEnterpriseInterface());
    }
    for (auto& [key, interface] : interfaces) {
        if (key == name) {
            change(interface);
            break;
        }
    }
    router.interfaces = std::move(interfaces);
    return router;
}

Interpretation unchanged(const ConsoleState& state, std::vector<std::string> output = {}) {
    return {state, std::move(output)};
}

Interpretation reply(const ConsoleState& state, std::string_view text) {
    return unchanged(state, {std::string(text)});
}

// Leaving out `currentInterface` clears it, so each move to a mode other than ConfigInterface also
// forgets the selected interface.
Interpretation inMode(const ConsoleState& state, ConsoleMode mode,
                      std::optional<std::string> currentInterface = std::nullopt) {
    ConsoleState next = state;
    next.mode = mode;
    next.currentInterface = std::move(currentInterface);
    return {std::move(next), {}};
}

Interpretation withRouter(const ConsoleState& state, model::EnterpriseRouterConfig router) {
    ConsoleState next = state;
    next.router = std::move(router);
    return {std::move(next), {}};
}

// `what` must already be lower-cased and trimmed, as interpret does, since it is compared as a
// whole text.
Interpretation show(const ConsoleState& state, std::string_view host, std::string_view what) {
    if (isOneOf(what, {"ip route", "ip ro"})) {
        return unchanged(state, routeTable(state.router));
    }
    if (isOneOf(what, {"ip interface brief", "ip int br", "ip int brief", "ip interface br"})) {
        return unchanged(state, interfaceSummary(state.router));
    }
    if (isOneOf(what, {"running-config", "run"})) {
        return unchanged(state, runningConfig(state.router, host));
    }
    return reply(state, kInvalidInputReply);
}

// Needs at least one word, because words[0] is read unchecked; interpret returns on blank lines
// before it gets here.
Interpretation configCommand(const ConsoleState& state, const Words& words) {
    if (words[0] == "interface" || words[0] == "int") {
        // Joining with single spaces evens out the student's spacing, both for the name reader and
        // for the text repeated in the error reply.
        const auto text = joinWords(words.begin() + 1, words.end());
        if (text.empty()) {
            return reply(state, kIncompleteReply);
        }
        auto name = readInterfaceName(text);
        if (!name) {
            return reply(state, badInterfaceReply(text));
        }
        return inMode(state, ConsoleMode::ConfigInterface, std::move(name));
    }
    if (words.size() >= 2 && words[0] == "ip" && words[1] == "route") {
        // The five words are ip, route, prefix, mask and next hop. The count is checked before the
        // addresses, so "ip route abc" is answered as incomplete and not as a bad address.
        if (words.size() < 5) {
            return reply(state, kIncompleteReply);
        }
        if (!model::isValidAddress(words[2]) || !model::isValidAddress(words[3]) ||
            !model::isValidAddress(words[4])) {
            return reply(state, kBadAddressReply);
        }
        auto router = state.router;
        // A record without a route list starts from an empty one. The new route goes at the end,
        // so routes keep the order in which they were typed.
        auto routes = router.staticRoutes.value_or(std::vector<model::StaticRoute>{});
        model::StaticRoute route;
        route.prefix = std::string(words[2]);
        route.mask = std::string(words[3]);
        route.nextHop = std::string(words[4]);
        routes.push_back(std::move(route));
        router.staticRoutes = std::move(routes);
        return withRouter(state, std::move(router));
    }
    return reply(state, kInvalidInputReply);
}

Interpretation interfaceCommand(const ConsoleState& state, std::string_view text,
                                const Words& words) {
    // Only reachable with a state made by hand; there is no interface to change.
    if (!state.currentInterface) {
        return reply(state, kInvalidInputReply);
    }
    const auto& name = *state.currentInterface;
    if (words.size() >= 2 && words[0] == "ip" && words[1] == "address") {
        if (words.size() < 4) {
            return reply(state, kIncompleteReply);
        }
        if (!model::isValidAddress(words[2]) || !model::isValidAddress(words[3])) {
            return reply(state, kBadAddressReply);
        }
        // The lambda captures these by reference, which holds because changeInterface calls it
        // before it returns. Address and mask are set together, after both have passed the check.
        const std::string address(words[2]);
        const std::string mask(words[3]);
        return withRouter(state, changeInterface(state.router, name, [&](auto& interface) {
                              interface.ipAddress = address;
                              interface.subnetMask = mask;
                          }));
    }
    if (isOneOf(text, {"no shutdown", "no shut", "shutdown", "shut"})) {
        // The list above leaves four texts, so the prefix is enough to tell them apart: "no shut"
        // gives false, "shut" gives true.
        const bool shutdown = !text.starts_with("no ");
        return withRouter(state, changeInterface(state.router, name, [shutdown](auto& interface) {
                              interface.shutdown = shutdown;
                          }));
    }
    return reply(state, kInvalidInputReply);
}

} // namespace

model::EnterpriseRouterConfig newEnterpriseRouterConfig() {
    model::EnterpriseRouterConfig router;
    router.interfaces = model::InterfaceMap{};
    for (const auto name : kInterfaceNames) {
        router.interfaces->emplace_back(std::string(name), model::newEnterpriseInterface());
    }
    router.staticRoutes = std::vector<model::StaticRoute>{};
    return router;
}

ConsoleState openConsole(const model::Device& router) {
    ConsoleState state;
    state.router = router.enterpriseRouter.value_or(newEnterpriseRouterConfig());
    return state;
}

std::string prompt(ConsoleMode mode, std::string_view host) {
    std::string text(host);
    switch (mode) {
    case ConsoleMode::User:
        return text + ">";
    case ConsoleMode::Privileged:
        return text + "#";
    case ConsoleMode::Config:
        return text + "(config)#";
    case ConsoleMode::ConfigInterface:
        return text + "(config-if)#";
    }
    // Reached only with a value outside the enumeration, since each named mode returns above.
    return text + ">";
}

Interpretation interpret(const ConsoleState& state, std::string_view host, std::string_view line) {
    const auto trimmed = model::trimWhiteSpace(line);
    if (trimmed.empty()) {
        return unchanged(state);
    }
    // Fixed commands are compared as whole texts, so "conf  t" is not "conf t"; commands with
    // arguments are read word by word and do not mind extra spaces.
    const std::string text = model::asciiLower(trimmed);
    const Words words = splitWords(text);
    const ConsoleMode mode = state.mode;

    // In user mode "end" matches nothing further down and ends in the invalid input reply. In
    // privileged mode it is accepted and the mode stays the same.
    if (text == "end" && mode != ConsoleMode::User) {
        return inMode(state, ConsoleMode::Privileged);
    }
    if (text == "exit") {
        // Goes back one level at a time: interface, configuration, privileged, user. In user mode
        // it does nothing and gives no reply.
        switch (mode) {
        case ConsoleMode::ConfigInterface:
            return inMode(state, ConsoleMode::Config);
        case ConsoleMode::Config:
            return inMode(state, ConsoleMode::Privileged);
        case ConsoleMode::Privileged:
            return inMode(state, ConsoleMode::User);
        case ConsoleMode::User:
            return unchanged(state);
        }
    }
    if (text == "disable" && mode == ConsoleMode::Privileged) {
        return inMode(state, ConsoleMode::User);
    }
    if (isOneOf(text, {"enable", "en"}) && mode == ConsoleMode::User) {
        return inMode(state, ConsoleMode::Privileged);
    }
    // Tested before the mode's own commands, so show works in both configuration modes as well. In
    // user mode it is skipped and "show run" is rejected.
    if (mode != ConsoleMode::User) {
        // `what` is a view into `text`, which lives until this function returns.
        if (const auto what = showArguments(text)) {
            return show(state, host, *what);
        }
    }
    switch (mode) {
    case ConsoleMode::Privileged:
        if (isOneOf(text, {"configure terminal", "conf t", "config t", "configure t", "conf term",
                           "configure term"})) {
            return inMode(state, ConsoleMode::Config);
        }
        return reply(state, kInvalidInputReply);
    case ConsoleMode::Config:
        return configCommand(state, words);
    case ConsoleMode::ConfigInterface:
        return interfaceCommand(state, text, words);
    case ConsoleMode::User:
        break;
    }
    return reply(state, kInvalidInputReply);
}

ConsoleState submitLine(const ConsoleState& state, std::string_view host, std::string_view line) {
    const auto trimmed = model::trimWhiteSpace(line);
    if (trimmed.empty()) {
        return state;
    }
    auto [next, output] = interpret(state, host, trimmed);
    // Uses the mode from before the line ran, so "enable" is logged behind "Router>" and not
    // "Router#". The line keeps the letter case it was typed in; only interpret works on a
    // lower-cased copy.
    next.log.push_back(prompt(state.mode, host) + " " + std::string(trimmed));
    next.log.insert(next.log.end(), output.begin(), output.end());
    return next;
}

} // namespace zyp::console
