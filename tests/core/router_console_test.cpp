/*
 * Checks a simulated router command line, from reading one typed line to the text of its show
 * commands. A console state holds the mode, the selected interface, the router configuration and
 * the log. interpret turns a state and a line into a next state plus output, and submitLine also
 * records the prompt, the line and the output in the log. Most tests are tables that run one line
 * from a prepared state and compare the result with what was there before, so that a side effect
 * shows up too. Longer sessions pass the state from line to line through submitAll.
 */
#include "console/console_output.h"
#include "console/interface_names.h"
#include "console/router_console.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace zyp::console {
// Readable failure messages instead of numbers.
void PrintTo(ConsoleMode mode, std::ostream* os) {
    *os << prompt(mode, "");
}
} // namespace zyp::console

namespace {

using namespace zyp::console;
using zyp::model::Device;
using zyp::model::DeviceType;
using zyp::model::EnterpriseInterface;
using zyp::model::EnterpriseRouterConfig;
using zyp::model::InterfaceMap;
using zyp::model::Json;
using zyp::model::StaticRoute;
using Lines = std::vector<std::string>;

// Kept as std::string so that the replies can stand directly in the Lines of the case tables.
const std::string kInvalid(kInvalidInputReply);
const std::string kIncomplete(kIncompleteReply);
const std::string kBadAddress(kBadAddressReply);

// Passing std::nullopt gives a device without a router record, for which openConsole starts from a
// new configuration.
Device enterpriseRouter(std::optional<EnterpriseRouterConfig> config) {
    Device device;
    device.id = "r1";
    device.type = DeviceType::RouterEnterprise;
    device.label = "Router";
    device.enterpriseRouter = std::move(config);
    return device;
}

// Sets all three fields, even to empty text. Tests about incomplete records fill an
// EnterpriseInterface by hand instead, so that fields stay unset.
EnterpriseInterface interface(std::string address, std::string mask, bool shutdown) {
    EnterpriseInterface result;
    result.ipAddress = std::move(address);
    result.subnetMask = std::move(mask);
    result.shutdown = shutdown;
    return result;
}

StaticRoute route(std::string prefix, std::string mask, std::string nextHop) {
    StaticRoute result;
    result.prefix = std::move(prefix);
    result.mask = std::move(mask);
    result.nextHop = std::move(nextHop);
    return result;
}

// The order of the three interfaces matters: tests reach GigabitEthernet0/1 as at(1). Without
// routes the list is present but empty, which is not equal to a configuration whose list is
// absent.
EnterpriseRouterConfig routerWith(EnterpriseInterface g0, EnterpriseInterface g1,
                                  EnterpriseInterface g2, std::vector<StaticRoute> routes = {}) {
    EnterpriseRouterConfig router;
    router.interfaces = InterfaceMap{{"GigabitEthernet0/0", std::move(g0)},
                                     {"GigabitEthernet0/1", std::move(g1)},
                                     {"GigabitEthernet0/2", std::move(g2)}};
    router.staticRoutes = std::move(routes);
    return router;
}

// A console in `mode` on a router with something in every interface, so that a change shows.
ConsoleState consoleIn(ConsoleMode mode) {
    ConsoleState state;
    state.mode = mode;
    // A selected interface belongs to interface mode alone; a state that breaks this pairing would
    // not be one the console can reach.
    if (mode == ConsoleMode::ConfigInterface) {
        state.currentInterface = "GigabitEthernet0/1";
    }
    // 0/0 is up with an address, 0/1 is shut down with an address, and 0/2 is up without one. The
    // single route makes an appended route distinguishable from a replaced list.
    state.router = routerWith(interface("192.168.10.1", "255.255.255.0", false),
                              interface("10.1.1.1", "255.0.0.0", true), interface("", "", false),
                              {route("1.0.0.0", "255.0.0.0", "10.1.1.2")});
    return state;
}

// Each line starts from the state the previous one left, so the order of the lines matters.
// Replies are not returned separately; they can be found only in the log of the final state.
ConsoleState submitAll(ConsoleState state, const Lines& lines, std::string_view host = "Router") {
    for (const auto& line : lines) {
        state = submitLine(state, host, line);
    }
    return state;
}

// Puts a newline after the last line as well, to match raw strings that close on a line of their
// own.
std::string joined(const Lines& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\n";
    }
    return text;
}

// Builds a configuration purely by typing and then compares the three show commands with literal
// text, which makes this the reference for the layout of all three.
TEST(RouterConsole, ExampleRouterTypedFromScratch) {
    const auto state =
        submitAll(openConsole(enterpriseRouter(std::nullopt)),
                  {"enable", "conf t", "int g0/0", "ip address 192.168.10.1 255.255.255.0",
                   "no shut", "exit", "int g0/2", "ip address 10.0.0.1 255.0.0.0", "exit",
                   "ip route 172.16.0.0 255.255.0.0 192.168.10.2", "end"});
    EXPECT_EQ(state.mode, ConsoleMode::Privileged);
    // Every accepted line is silent, so the log holds only the echoed lines.
    EXPECT_EQ(state.log.size(), 11u);
    // Entry 3 is the fourth line typed. Its prompt is that of the mode in which the line was
    // entered, not of the mode after it.
    EXPECT_EQ(state.log[3], "Router(config-if)# ip address 192.168.10.1 255.255.255.0");

    Lines shown;
    for (const auto* command :
         {"show ip route", "show ip interface brief", "show running-config"}) {
        // Uses interpret rather than submitLine, since the latter would extend the log and the
        // state could not stay equal.
        const auto result = interpret(state, "Router", command);
        EXPECT_EQ(result.next, state) << command;
        // A blank line goes between two outputs, but not before the first.
        if (!shown.empty()) {
            shown.push_back("");
        }
        shown.insert(shown.end(), result.output.begin(), result.output.end());
    }
    EXPECT_EQ(joined(shown), R"(Codes: C - connected, S - static

C    192.168.10.0/24 is directly connected, GigabitEthernet0/0
S    172.16.0.0/16 [1/0] via 192.168.10.2

Interface              IP-Address      OK? Method Status                Protocol
GigabitEthernet0/0     192.168.10.1    YES manual up                    up
GigabitEthernet0/1     unassigned      YES unset  administratively down down
GigabitEthernet0/2     10.0.0.1        YES manual administratively down down

Building configuration...

Current configuration:
!
hostname Router
!
interface GigabitEthernet0/0
 ip address 192.168.10.1 255.255.255.0
 no shutdown
!
interface GigabitEthernet0/1
 shutdown
!
interface GigabitEthernet0/2
 ip address 10.0.0.1 255.0.0.0
 shutdown
!
ip route 172.16.0.0 255.255.0.0 192.168.10.2
!
end
)");
}

// The same prompts begin the echoed lines in the log.
TEST(RouterConsole, Prompts) {
    EXPECT_EQ(prompt(ConsoleMode::User, "R1"), "R1>");
    EXPECT_EQ(prompt(ConsoleMode::Privileged, "R1"), "R1#");
    EXPECT_EQ(prompt(ConsoleMode::Config, "R1"), "R1(config)#");
    EXPECT_EQ(prompt(ConsoleMode::ConfigInterface, "R1"), "R1(config-if)#");
}

// Covers which lines change the mode, and that a refused line leaves the console where it was.
// From both configuration modes "end" returns straight to privileged mode, while "exit" climbs one
// level at a time.
TEST(RouterConsole, ModeChanges) {
    using M = ConsoleMode;
    struct Case {
        M from;
        std::string line;
        M to;
        Lines output;
    };
    // Case and blanks around the line do not matter, but blanks inside do: "conf t" is accepted,
    // while "conf  t" with two spaces or with a tab is refused. Another interface cannot be chosen
    // from within interface mode; the row with "int g0/0" there expects a refusal.
    const std::vector<Case> cases = {
        {M::User, "enable", M::Privileged, {}},
        {M::User, "en", M::Privileged, {}},
        {M::User, "  EnAbLe\t", M::Privileged, {}},
        {M::User, "end", M::User, {kInvalid}},
        {M::User, "exit", M::User, {}},
        {M::User, "disable", M::User, {kInvalid}},
        {M::User, "conf t", M::User, {kInvalid}},
        {M::User, "enable now", M::User, {kInvalid}},
        {M::Privileged, "enable", M::Privileged, {kInvalid}},
        {M::Privileged, "disable", M::User, {}},
        {M::Privileged, "exit", M::User, {}},
        {M::Privileged, "end", M::Privileged, {}},
        {M::Privileged, "configure terminal", M::Config, {}},
        {M::Privileged, "conf t", M::Config, {}},
        {M::Privileged, "config t", M::Config, {}},
        {M::Privileged, "configure t", M::Config, {}},
        {M::Privileged, "conf term", M::Config, {}},
        {M::Privileged, "CONFIGURE TERM", M::Config, {}},
        {M::Privileged, "conf  t", M::Privileged, {kInvalid}},
        {M::Privileged, "conf\tt", M::Privileged, {kInvalid}},
        {M::Privileged, "conf", M::Privileged, {kInvalid}},
        {M::Privileged, "int g0/0", M::Privileged, {kInvalid}},
        {M::Config, "en", M::Config, {kInvalid}},
        {M::Config, "disable", M::Config, {kInvalid}},
        {M::Config, "conf t", M::Config, {kInvalid}},
        {M::Config, "exit", M::Privileged, {}},
        {M::Config, "end", M::Privileged, {}},
        {M::ConfigInterface, "exit", M::Config, {}},
        {M::ConfigInterface, "end", M::Privileged, {}},
        {M::ConfigInterface, "end now", M::ConfigInterface, {kInvalid}},
        {M::ConfigInterface, "int g0/0", M::ConfigInterface, {kInvalid}},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, written as it would look on the console.
        SCOPED_TRACE(prompt(c.from, "Router") + " " + c.line);
        const auto before = consoleIn(c.from);
        const auto result = interpret(before, "Router", c.line);
        EXPECT_EQ(result.output, c.output);
        EXPECT_EQ(result.next.mode, c.to);
        // None of these lines may touch the configuration, whether accepted or refused.
        EXPECT_EQ(result.next.router, before.router);
        // The interface is remembered exactly as long as the console stays in its mode.
        EXPECT_EQ(result.next.currentInterface,
                  c.to == M::ConfigInterface ? before.currentInterface : std::nullopt);
    }
}

// The expected text comes from the output functions themselves, so this test covers only which
// command leads to which output. The wording is pinned by the tests that compare with literal
// text.
TEST(RouterConsole, ShowCommands) {
    using M = ConsoleMode;
    enum class Shows { Routes, Summary, Running, Invalid };
    struct Case {
        M mode;
        std::string line;
        Shows shows;
    };
    // Any run of blanks may follow "show" or "sh", but the words after it must match exactly:
    // "show   \t ip route" works and "show ip  route" does not. User mode refuses them all.
    const std::vector<Case> cases = {
        {M::Privileged, "show ip route", Shows::Routes},
        {M::Privileged, "sh ip ro", Shows::Routes},
        {M::Config, "SHOW IP ROUTE", Shows::Routes},
        {M::ConfigInterface, "show ip route", Shows::Routes},
        {M::Privileged, "show   \t ip route", Shows::Routes},
        {M::Privileged, "show ip interface brief", Shows::Summary},
        {M::Privileged, "sh ip int br", Shows::Summary},
        {M::Config, "show ip int brief", Shows::Summary},
        {M::ConfigInterface, "sh ip interface br", Shows::Summary},
        {M::Privileged, "show running-config", Shows::Running},
        {M::Config, "sh run", Shows::Running},
        {M::User, "show ip route", Shows::Invalid},
        {M::User, "sh run", Shows::Invalid},
        {M::Privileged, "sh", Shows::Invalid},
        {M::Privileged, "show", Shows::Invalid},
        {M::Privileged, "show foo", Shows::Invalid},
        {M::Privileged, "show ip  route", Shows::Invalid},
        {M::Privileged, "show ip interface", Shows::Invalid},
        {M::Privileged, "show run extra", Shows::Invalid},
        // The keyword must end where a word ends; a following sign is left in the rest.
        {M::Privileged, "showip route", Shows::Invalid},
        {M::Privileged, "sho ip route", Shows::Invalid},
        {M::Privileged, "show-run", Shows::Invalid},
    };
    // Differs from the usual "Router", so that the running configuration must take its hostname
    // from the argument.
    const auto host = "Edge1";
    for (const auto& c : cases) {
        SCOPED_TRACE(prompt(c.mode, host) + " " + c.line);
        const auto before = consoleIn(c.mode);
        const auto result = interpret(before, host, c.line);
        // Showing something leaves the whole state alone, including the mode and the log.
        EXPECT_EQ(result.next, before);
        switch (c.shows) {
        case Shows::Routes:
            EXPECT_EQ(result.output, routeTable(before.router));
            break;
        case Shows::Summary:
            EXPECT_EQ(result.output, interfaceSummary(before.router));
            break;
        case Shows::Running:
            EXPECT_EQ(result.output, runningConfig(before.router, host));
            // Entry 4 follows the "Building" line, a blank line, the "Current configuration:" line
            // and a "!".
            EXPECT_EQ(result.output.at(4), "hostname Edge1");
            break;
        case Shows::Invalid:
            EXPECT_EQ(result.output, Lines{kInvalid});
            break;
        }
    }
}

// A name is read as letters beginning with g, optional blanks, and then exactly 0/0, 0/1 or 0/2.
// The result is always the full name, which is also the key in the configuration.
TEST(RouterConsole, ReadInterfaceName) {
    struct Case {
        std::string text;
        std::optional<std::string> name;
    };
    // Only the first letter counts, so even "gxyz" passes. Blanks may surround the name or
    // separate letters from number, but may not split the number. Leading zeros are refused, and
    // the very long number must give no name rather than overflow into a valid one.
    const std::vector<Case> cases = {
        {"g0/1", "GigabitEthernet0/1"},
        {"gi0/1", "GigabitEthernet0/1"},
        {"gig 0/1", "GigabitEthernet0/1"},
        {"gigabitethernet0/1", "GigabitEthernet0/1"},
        {"GigabitEthernet0/0", "GigabitEthernet0/0"},
        {" \tgxyz\t 0/2 ", "GigabitEthernet0/2"},
        {"g0/3", std::nullopt},
        {"g00/1", std::nullopt},
        {"g0/01", std::nullopt},
        {"g1/0", std::nullopt},
        {"fa0/1", std::nullopt},
        {"0/1", std::nullopt},
        {"g", std::nullopt},
        {"g0", std::nullopt},
        {"g0/", std::nullopt},
        {"g/1", std::nullopt},
        {"g 0 /1", std::nullopt},
        {"g0/ 1", std::nullopt},
        {"g0/1x", std::nullopt},
        {"g0/1/0", std::nullopt},
        {"gi-0/1", std::nullopt},
        {"g1è0/1", std::nullopt},
        {"g99999999999999999999999/1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // The quotes make leading blanks and the empty text visible in a failure message.
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(readInterfaceName(c.text), c.name);
    }
}

TEST(RouterConsole, InterfaceSelection) {
    struct Case {
        std::string line;
        // Without a value the line is refused, and the console must stay in configuration mode
        // with nothing selected.
        std::optional<std::string> selected;
        Lines output;
    };
    // The error reply repeats the argument in lower case with each run of blanks reduced to one
    // space, so "FA   0/1" comes back as "fa 0/1". A missing name gives the incomplete reply
    // instead.
    const std::vector<Case> cases = {
        {"interface", std::nullopt, {kIncomplete}},
        {"int", std::nullopt, {kIncomplete}},
        {"int g0/1", "GigabitEthernet0/1", {}},
        {"INT Gi 0/2", "GigabitEthernet0/2", {}},
        {"interface   gig  \t 0/0", "GigabitEthernet0/0", {}},
        {"interface GigabitEthernet0/1", "GigabitEthernet0/1", {}},
        {"int g0/3", std::nullopt, {badInterfaceReply("g0/3")}},
        {"int  FA   0/1", std::nullopt, {badInterfaceReply("fa 0/1")}},
        {"int g0/1 now", std::nullopt, {badInterfaceReply("g0/1 now")}},
        {"interfaces g0/1", std::nullopt, {kInvalid}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto before = consoleIn(ConsoleMode::Config);
        const auto result = interpret(before, "Router", c.line);
        EXPECT_EQ(result.output, c.output);
        EXPECT_EQ(result.next.currentInterface, c.selected);
        EXPECT_EQ(result.next.mode,
                  c.selected ? ConsoleMode::ConfigInterface : ConsoleMode::Config);
        // All three interfaces already exist here, so selecting one changes nothing in the
        // configuration.
        EXPECT_EQ(result.next.router, before.router);
    }
    // The rows above build their expected reply with the same function, so its text is checked
    // literally once.
    EXPECT_EQ(badInterfaceReply("g0/3"), "% Invalid interface 'g0/3'. Geldig: GigabitEthernet0/0, "
                                         "GigabitEthernet0/1, GigabitEthernet0/2.");
}

TEST(RouterConsole, StaticRouteCommand) {
    struct Case {
        std::string line;
        Lines output;
        // Empty when the line must add nothing.
        std::optional<StaticRoute> added;
    };
    const std::vector<Case> cases = {
        {"ip route 10.0.0.0 255.0.0.0 192.168.1.1",
         {},
         route("10.0.0.0", "255.0.0.0", "192.168.1.1")},
        {"IP  ROUTE\t010.0.0.0   255.0.0.0  192.168.1.1 extra words",
         {},
         route("010.0.0.0", "255.0.0.0", "192.168.1.1")},
        // Neither the mask nor the network against it is checked.
        {"ip route 10.1.2.3 0.255.0.1 0.0.0.0", {}, route("10.1.2.3", "0.255.0.1", "0.0.0.0")},
        {"ip route", {kIncomplete}, std::nullopt},
        {"ip route 10.0.0.0 255.0.0.0", {kIncomplete}, std::nullopt},
        {"ip route 999.0.0.0 255.0.0.0", {kIncomplete}, std::nullopt},
        {"ip route 10.0.0.0 255.0.0.0 192.168.1.300", {kBadAddress}, std::nullopt},
        {"ip route 10.0.0.0 255.0.0 192.168.1.1", {kBadAddress}, std::nullopt},
        {"ip route ten 255.0.0.0 192.168.1.1", {kBadAddress}, std::nullopt},
        {"ip address 1.2.3.4 255.0.0.0", {kInvalid}, std::nullopt},
        {"ip", {kInvalid}, std::nullopt},
        {"iproute 10.0.0.0 255.0.0.0 1.1.1.1", {kInvalid}, std::nullopt},
        {"route 10.0.0.0 255.0.0.0 1.1.1.1", {kInvalid}, std::nullopt},
        {"shutdown", {kInvalid}, std::nullopt},
        {"no shut", {kInvalid}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto before = consoleIn(ConsoleMode::Config);
        const auto result = interpret(before, "Router", c.line);
        EXPECT_EQ(result.output, c.output);
        // Only the expected change is applied to a copy of the old state, so any other difference
        // makes the comparison fail.
        auto expected = before;
        if (c.added) {
            // The list can be dereferenced because consoleIn fills it with one route; the new
            // route must come after that one.
            expected.router.staticRoutes->push_back(*c.added);
        }
        EXPECT_EQ(result.next, expected);
    }
}

TEST(RouterConsole, InterfaceCommands) {
    struct Case {
        std::string line;
        // For the accepted shutdown commands this is the opposite of the wanted result, so that a
        // command without effect is noticed.
        bool shutdownBefore;
        Lines output;
        EnterpriseInterface after; // GigabitEthernet0/1; the others never change
    };
    // Address and mask are the same before and after, so the rows that switch the interface also
    // show that its address is kept.
    const auto start = [](bool shutdown) { return interface("10.1.1.1", "255.0.0.0", shutdown); };
    // Setting an address leaves the shutdown flag alone. Extra blanks are allowed in "ip  address"
    // but not in "no  shut", which must match as a whole line.
    const std::vector<Case> cases = {
        {"ip address 192.168.5.1 255.255.255.0",
         true,
         {},
         interface("192.168.5.1", "255.255.255.0", true)},
        {"ip  address  1.2.3.4   255.0.0.0", false, {}, interface("1.2.3.4", "255.0.0.0", false)},
        {"IP ADDRESS 010.0.0.1 255.0.0.0 secondary",
         true,
         {},
         interface("010.0.0.1", "255.0.0.0", true)},
        {"ip address 1.2.3.4", true, {kIncomplete}, start(true)},
        {"ip address", true, {kIncomplete}, start(true)},
        {"ip address 1.2.3.4 255.0.0.256", true, {kBadAddress}, start(true)},
        {"ip address 1.2.3 255.0.0.0", true, {kBadAddress}, start(true)},
        {"no shutdown", true, {}, start(false)},
        {"no shut", true, {}, start(false)},
        {"NO SHUT", true, {}, start(false)},
        {"shutdown", false, {}, start(true)},
        {"shut", false, {}, start(true)},
        {"no  shut", true, {kInvalid}, start(true)},
        {"no", true, {kInvalid}, start(true)},
        {"shut down", false, {kInvalid}, start(false)},
        {"no shutdown now", true, {kInvalid}, start(true)},
        {"ip route 10.0.0.0 255.0.0.0 1.1.1.1", true, {kInvalid}, start(true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto before = consoleIn(ConsoleMode::ConfigInterface);
        // Position 1 is GigabitEthernet0/1, the interface consoleIn selects for this mode.
        before.router.interfaces->at(1).second = start(c.shutdownBefore);
        const auto result = interpret(before, "Router", c.line);
        EXPECT_EQ(result.output, c.output);
        auto expected = before;
        expected.router.interfaces->at(1).second = c.after;
        EXPECT_EQ(result.next, expected);
    }
}

// A new router has three interfaces, all shut down and without an address. The route table then
// shows a placeholder line, and the running configuration leaves out the address lines and the
// whole route block with its closing "!".
TEST(RouterConsole, OutputsOfANewRouter) {
    const auto router = newEnterpriseRouterConfig();
    EXPECT_EQ(routeTable(router),
              (Lines{"Codes: C - connected, S - static", "", "(geen routes bekend)"}));
    // Row 0 is the heading, so row 1 is the first interface.
    EXPECT_EQ(interfaceSummary(router).at(1),
              "GigabitEthernet0/0     unassigned      YES unset  administratively down down");
    EXPECT_EQ(joined(runningConfig(router, "R")), R"(Building configuration...

Current configuration:
!
hostname R
!
interface GigabitEthernet0/0
 shutdown
!
interface GigabitEthernet0/1
 shutdown
!
interface GigabitEthernet0/2
 shutdown
!
end
)");
}

TEST(RouterConsole, OutputsOfOddConfigurations) {
    // 0/0: up without address; 0/1: up, mask missing; 0/2: a text too long for its column.
    EnterpriseInterface noMask;
    // The mask and the shutdown flag stay untouched; the outputs below treat the interface as up.
    noMask.ipAddress = "10.9.9.9";
    const auto router = routerWith(
        interface("", "", false), noMask, interface("192.168.100.200.1", "255.255.255.192", false),
        {route("8.8.0.0", "255.255.0.0", "10.0.0.1"), route("8.8.0.0", "255.255.0.0", "10.0.0.1")});
    // Only valid addresses give a connected line; a route added twice is listed twice.
    EXPECT_EQ(routeTable(router),
              (Lines{"Codes: C - connected, S - static", "", "S    8.8.0.0/16 [1/0] via 10.0.0.1",
                     "S    8.8.0.0/16 [1/0] via 10.0.0.1"}));
    // The address column is 16 characters wide including its gap. The 17 characters of
    // 192.168.100.200.1 are not cut off, so the next column follows without a space and the rest
    // of the row shifts by one. An address without a mask still counts as "manual".
    EXPECT_EQ(
        interfaceSummary(router),
        (Lines{"Interface              IP-Address      OK? Method Status                Protocol",
               "GigabitEthernet0/0     unassigned      YES unset  up                    up",
               "GigabitEthernet0/1     10.9.9.9        YES manual up                    up",
               "GigabitEthernet0/2     192.168.100.200.1YES manual up                    up"}));
    const auto running = runningConfig(router, "R");
    // The first nine lines are the six of the heading and the three of 0/0. 0/1 has no address
    // line because its mask is missing, whereas the malformed address of 0/2 is printed as it
    // stands.
    EXPECT_EQ(
        Lines(running.begin() + 9, running.end()),
        (Lines{"interface GigabitEthernet0/1", " no shutdown", "!", "interface GigabitEthernet0/2",
               " ip address 192.168.100.200.1 255.255.255.192", " no shutdown", "!",
               "ip route 8.8.0.0 255.255.0.0 10.0.0.1", "ip route 8.8.0.0 255.255.0.0 10.0.0.1",
               "!", "end"}));

    // The connected network is the address masked, its length counted from the mask.
    const auto subnetted = routerWith(interface("192.168.10.77", "255.255.255.192", false),
                                      interface("", "", true), interface("", "", true));
    // The last octet gives 77 AND 192 = 64, and the mask has 24 + 2 = 26 one bits. Entries 0 and 1
    // are the legend and a blank line.
    EXPECT_EQ(routeTable(subnetted).at(2),
              "C    192.168.10.64/26 is directly connected, GigabitEthernet0/0");
}

TEST(RouterConsole, RouterRecordWithMissingParts) {
    // As loaded from a file: an unknown interface, one of the three without shutdown (reads as
    // up), the other two missing (read as a new router's), members the program does not know.
    EnterpriseInterface partial;
    partial.ipAddress = "10.0.0.1";
    // Members the program does not know are held here and must survive the editing below.
    partial.kept.members = Json{{"speed", "auto"}};
    EnterpriseInterface unknown;
    unknown.kept.members = Json{{"shutdown", "no"}};
    EnterpriseRouterConfig loaded;
    loaded.interfaces = InterfaceMap{{"Gi9/9", unknown}, {"GigabitEthernet0/1", partial}};
    loaded.kept.members = Json{{"vendor", "zyp"}};

    auto state = openConsole(enterpriseRouter(loaded));
    // Opening the console must not fill in or tidy up a loaded configuration.
    EXPECT_EQ(state.router, loaded);
    // A missing interface is answered with the values of a new one; reading it does not require it
    // to be stored.
    EXPECT_EQ(interfaceState(state.router, "GigabitEthernet0/0"), (InterfaceState{"", "", true}));
    EXPECT_EQ(interfaceState(state.router, "GigabitEthernet0/1"),
              (InterfaceState{"10.0.0.1", "", false}));

    // The second "int g0/2" is typed in interface mode, where it is refused, so it must add no
    // second entry.
    state = submitAll(state, {"en", "conf t", "ip route 0.0.0.0 0.0.0.0 10.0.0.254", "int g0/2",
                              "no shut", "int g0/2"});
    // Loaded entries keep their place and content. The missing interfaces are appended after them,
    // 0/0 as a new one and 0/2 switched on by the command, and the first route creates the list
    // that was absent.
    auto expected = loaded;
    expected.interfaces->emplace_back("GigabitEthernet0/0", interface("", "", true));
    expected.interfaces->emplace_back("GigabitEthernet0/2", interface("", "", false));
    expected.staticRoutes = std::vector<StaticRoute>{route("0.0.0.0", "0.0.0.0", "10.0.0.254")};
    EXPECT_EQ(state.router, expected);

    // The same with no interfaces at all.
    EnterpriseRouterConfig bare;
    state = submitAll(openConsole(enterpriseRouter(bare)),
                      {"en", "conf t", "int g0/1", "ip address 1.1.1.1 255.0.0.0"});
    auto filled = newEnterpriseRouterConfig();
    // No route was typed, so the list must remain absent, while a new configuration has an empty
    // one.
    filled.staticRoutes.reset();
    // The interface was created shut down, and giving it an address does not bring it up.
    filled.interfaces->at(1).second = interface("1.1.1.1", "255.0.0.0", true);
    EXPECT_EQ(state.router, filled);
}

// The console opens in user mode with an empty log and nothing selected. The configuration is
// compared both with one written out here and with newEnterpriseRouterConfig, so the two cannot
// drift apart.
TEST(RouterConsole, DeviceWithoutRouterRecordGetsNewConfiguration) {
    const auto state = openConsole(enterpriseRouter(std::nullopt));
    EXPECT_EQ(state.mode, ConsoleMode::User);
    EXPECT_EQ(state.currentInterface, std::nullopt);
    EXPECT_TRUE(state.log.empty());
    EXPECT_EQ(state.router, routerWith(interface("", "", true), interface("", "", true),
                                       interface("", "", true)));
    EXPECT_EQ(newEnterpriseRouterConfig(), state.router);
}

TEST(RouterConsole, SubmitLogsPromptLineAndOutput) {
    auto state = openConsole(enterpriseRouter(std::nullopt));
    // Blank lines, also those of tabs and line ends only, must leave no trace in the log.
    state = submitAll(state, {"  ENable \t", "", "   ", "\t\r\n", "sh ip ro", "bogus"});
    // The echo loses the blanks around the line but keeps its capitals.
    EXPECT_EQ(state.log,
              (Lines{"Router> ENable", "Router# sh ip ro", "Codes: C - connected, S - static", "",
                     "(geen routes bekend)", "Router# bogus", kInvalid}));
    EXPECT_EQ(submitLine(state, "Router", "  "), state);

    // The window renames the router between two lines: old lines keep the name they were typed
    // under.
    state = submitLine(state, "Core", "conf t");
    state = submitLine(state, "Core", "ip route 1.2.3.0 255.255.255.0 1.1.1.1");
    // Five entries are skipped: two echoed commands and the three lines of the route table.
    EXPECT_EQ(Lines(state.log.begin() + 5, state.log.end()),
              (Lines{"Router# bogus", kInvalid, "Core# conf t",
                     "Core(config)# ip route 1.2.3.0 255.255.255.0 1.1.1.1"}));
    EXPECT_EQ(state.router.staticRoutes->size(), 1u);
}

// The line gives no reply and changes nothing, yet it is still echoed in the log.
TEST(RouterConsole, ExitInUserModeDoesNothing) {
    const auto state = openConsole(enterpriseRouter(std::nullopt));
    const auto result = interpret(state, "Router", "exit");
    EXPECT_EQ(result.next, state);
    EXPECT_TRUE(result.output.empty());
    EXPECT_EQ(submitLine(state, "Router", "exit").log, Lines{"Router> exit"});
}

TEST(RouterConsole, OddLinesNeverBreakTheState) {
    // Random lines from words students type plus a few odd characters, in every mode: whatever
    // happens, a remembered interface goes with interface mode, and each interface key is there
    // once.
    const std::string nul(1, '\0');
    // The NUL and the lone 0xff byte, which is not valid UTF-8, check that odd input is merely
    // refused. "int" is listed twice and so is drawn twice as often.
    const std::vector<std::string> pieces = {
        "en",      "enable",    "conf", "t",    "int",  "g0/1",     "gi",  "0/2",  "ip",
        "address", "route",     "no",   "shut", "show", "sh",       "run", "exit", "end",
        "1.2.3.4", "255.0.0.0", " ",    "\t",   nul,    "\xff",     "/",   "%",    "'",
        "fa0/0",   "g0/3",      "ro",   "int",  "br",   "interface"};
    // A fixed seed, so that a failing run can be repeated.
    std::mt19937 random(20240611);
    auto state = openConsole(enterpriseRouter(std::nullopt));
    // The state carries over from line to line, so each line meets whatever mode and configuration
    // the earlier ones produced.
    for (int i = 0; i < 1500; ++i) {
        std::string line;
        // Zero to five pieces, so empty lines occur as well.
        const auto length = random() % 6;
        for (unsigned j = 0; j < length; ++j) {
            // About one piece in three gets no space after it, which glues words together, as in
            // "intg0/1".
            line += pieces[random() % pieces.size()] + (random() % 3 ? " " : "");
        }
        state = submitLine(state, "R", line);
        // Holds in both directions: no selection outside interface mode, and no interface mode
        // without a selection. Stopping at the first failure prints the line that caused it.
        ASSERT_EQ(state.currentInterface.has_value(), state.mode == ConsoleMode::ConfigInterface)
            << line;
    }
    // Must hold before the loop below dereferences the map.
    ASSERT_TRUE(state.router.interfaces.has_value());
    std::vector<std::string> keys;
    for (const auto& [key, interface] : *state.router.interfaces) {
        keys.push_back(key);
    }
    // The comparison also fixes the order, so no line may add, drop or move an interface.
    EXPECT_EQ(keys, (std::vector<std::string>{"GigabitEthernet0/0", "GigabitEthernet0/1",
                                              "GigabitEthernet0/2"}));
}

} // namespace
