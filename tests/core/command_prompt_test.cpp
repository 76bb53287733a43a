// The command prompt of a PC or server, run the way the window runs it: a ping plays out on a
// ping session, a trace on the same manual clock.

#include "console/command_prompt.h"
#include "console/prompt_session.h"
#include "editor/manual_scheduler.h"
#include "editor/ping_session.h"
#include "network_builder.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace zyp;
using zyp::testing::Evaluated;
using zyp::testing::NetworkBuilder;
using Lines = std::vector<std::string>;

using zyp::testing::allow;

// A school behind a consumer router: PC-1 static, PC-3 by DHCP, a web server and a DNS server
// that knows www.school.test, all on one switch; the router's WAN port goes to the provider.
struct School {
    NetworkBuilder b;
    std::string wan, router, sw, pc1, pc3, web, dns;

    School() {
        wan = b.add("wcd", "WAN-1");
        router = b.add("router", "Router-1");
        sw = b.add("switch", "Switch-1");
        pc1 = b.pc("PC-1", "192.168.1.10", "255.255.255.0", "192.168.1.1");
        pc3 = b.dhcpPc("PC-3");
        web = b.addStatic("server-web", "Web-1", "192.168.1.50", "255.255.255.0", "192.168.1.1");
        firewall(web, {allow("ICMP", ""), allow("TCP", "80")});
        dns = b.addStatic("server-dns", "DNS-1", "192.168.1.53", "255.255.255.0", "192.168.1.1");
        firewall(dns, {allow("ICMP", ""), allow("UDP", "53")});
        record(dns, "www.school.test", "192.168.1.50");
        b.cable(wan, 0, router, 0);
        b.cable(router, 1, sw, 0);
        std::int64_t port = 1;
        for (const auto& id : {pc1, pc3, web, dns})
            b.cable(id, 0, sw, port++);
    }

    void firewall(const std::string& id, std::vector<model::FirewallRule> rules) {
        auto& wall = *b.device(id).config.firewall;
        wall.enabled = true;
        wall.rules = std::move(rules);
    }
    void record(const std::string& id, std::string name, std::string address) {
        b.device(id).config.serverRoles->dnsRecords->push_back({name, address, {}});
    }
    void cutOff(const std::string& id) {
        std::erase_if(b.network.cables, [&](const model::Cable& c) {
            return c.from.deviceId == id || c.to.deviceId == id;
        });
    }
    // The DNS server moves behind a switch of its own, which is switched off.
    void dnsBehindSwitchThatIsOff() {
        cutOff(dns);
        const auto second = b.add("switch", "Switch-2");
        b.cable(sw, 6, second, 0);
        b.cable(dns, 0, second, 1);
        b.device(second).powerState = "off";
    }
};

// Runs lines on the prompt of `label` until each has finished; reply times are all 3 ms.
class Prompt {
public:
    Prompt(const model::Network& network, const std::string& label)
        : m_e(network), m_cables(network.cables),
          m_pings(m_clock, [this] { m_session.pingChanged(); }) {
        for (const auto& device : m_e.devices) {
            if (device.label == label)
                m_device = m_e.view.device(device.id);
        }
    }

    // Submits a line and plays the clock until the prompt returns; the lines it added.
    Lines run(const std::string& line) {
        const auto before = m_session.log().size();
        submit(line);
        for (int i = 0; i < 100 && m_session.busy(); ++i)
            m_clock.advance(sim::kPingLineIntervalMs);
        const auto& log = m_session.log();
        return Lines(log.begin() + static_cast<std::ptrdiff_t>(std::min(before, log.size())),
                     log.end());
    }
    // The output alone: without the echoed line and the blank line the prompt ends with.
    Lines output(const std::string& line) {
        auto lines = run(line);
        EXPECT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.front(), "C:\\>" + console::cleanPromptLine(line));
        EXPECT_EQ(lines.back(), "");
        return Lines(lines.begin() + 1, lines.end() - 1);
    }
    bool submit(const std::string& line) {
        const console::PromptInputs inputs{m_e.view, *m_device, m_cables, true, [] { return 3; }};
        return m_session.submit(inputs, line);
    }

    editor::ManualScheduler& clock() { return m_clock; }
    editor::PingSessions& pings() { return m_pings; }
    console::PromptSession& session() { return m_session; }
    const Evaluated& evaluated() const { return m_e; }

private:
    Evaluated m_e;
    sim::Cables m_cables;
    const model::Device* m_device = nullptr;
    editor::ManualScheduler m_clock;
    editor::PingSessions m_pings;
    console::PromptSession m_session{
        m_clock,
        {[this](const console::PromptPing& ping) -> std::optional<int> {
             if (!m_pings.start(
                     m_e.view, m_device->id, ping.target, [] { return 3; }, ping.count))
                 return std::nullopt;
             return m_pings.counter();
         },
         [this]() -> const editor::PingSession* {
             return m_pings.current() ? &*m_pings.current() : nullptr;
         }}};
};

const std::string kReply = "Antwoord van 192.168.1.50: tijd=3ms TTL=64";

Lines replyStatistics(const std::string& address, int count) {
    const auto n = std::to_string(count);
    return {"",
            "Ping-statistieken voor " + address + ":",
            "    Pakketten: verzonden = " + n + ", ontvangen = " + n + ", verloren = 0",
            "    (0% verlies).",
            "Geschatte retourtijden in milliseconden:",
            "    Minimum = 3ms, Maximum = 3ms, Gemiddelde = 3ms"};
}

Lines join(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Case {
    const char* name;
    std::function<void(School&)> change;
    const char* device;
    const char* line;
    Lines expected;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const std::string kNotFound =
    "Ping-aanvraag kan host www.school.test niet vinden. Controleer de naam en probeer het "
    "opnieuw.";

std::vector<Case> cases() {
    const auto none = [](School&) {};
    return {
        {"Hostname", none, "PC-1", "HOSTNAME", {"PC-1"}},
        {"UnknownCommand",
         none,
         "PC-1",
         "dir c:",
         {"'dir' wordt niet herkend als een interne of externe opdracht, programma of "
          "batchbestand."}},
        {"IpconfigOnDhcpClient",
         none,
         "PC-3",
         "ipconfig",
         {"Windows IP-configuratie", "", "Ethernet-adapter Ethernet:", "",
          "   IPv4-adres. . . . . . . . . : 192.168.1.100",
          "   Subnetmasker. . . . . . . . : 255.255.255.0",
          "   Standaardgateway. . . . . . : 192.168.1.1"}},
        {"IpconfigAllNamesTheDhcpServer",
         none,
         "PC-3",
         "ipconfig/ALL",
         {"Windows IP-configuratie", "", "   Hostnaam. . . . . . . . . . : PC-3", "",
          "Ethernet-adapter Ethernet:", "", "   Beschrijving. . . . . . . . : Netwerkkaart eth0",
          "   Fysiek adres. . . . . . . . : 02:8c:1d:1a:32:00",
          "   DHCP ingeschakeld . . . . . : Ja", "   IPv4-adres. . . . . . . . . : 192.168.1.100",
          "   Subnetmasker. . . . . . . . : 255.255.255.0",
          "   Standaardgateway. . . . . . : 192.168.1.1",
          "   DHCP-server . . . . . . . . : 192.168.1.1 (Router-1)",
          "   DNS-servers . . . . . . . . : 192.168.1.1"}},
        {"IpconfigAllWithoutDnsServer",
         none,
         "Web-1",
         "ipconfig /all",
         {"Windows IP-configuratie", "", "   Hostnaam. . . . . . . . . . : Web-1", "",
          "Ethernet-adapter Ethernet:", "", "   Beschrijving. . . . . . . . : Netwerkkaart eth0",
          "   Fysiek adres. . . . . . . . : 02:8b:1d:18:9f:00",
          "   DHCP ingeschakeld . . . . . : Nee", "   IPv4-adres. . . . . . . . . : 192.168.1.50",
          "   Subnetmasker. . . . . . . . : 255.255.255.0",
          "   Standaardgateway. . . . . . : 192.168.1.1"}},
        {"IpconfigWithoutDhcpServer",
         [](School& s) { s.b.device(s.router).powerState = "off"; },
         "PC-3",
         "ipconfig",
         {"Windows IP-configuratie", "", "Ethernet-adapter Ethernet:", "",
          "   Geen IP-adres: geen DHCP-server heeft dit apparaat een adres gegeven."}},
        {"IpconfigUnknownOption",
         none,
         "PC-1",
         "ipconfig /release",
         {"Onbekende optie: /release. Gebruik ipconfig of ipconfig /all."}},
        {"PingByName", none, "PC-1", "ping www.school.test",
         join({"Pingen naar www.school.test [192.168.1.50] met 32 bytes data:", kReply, kReply,
               kReply, kReply},
              replyStatistics("192.168.1.50", 4))},
        {"PingCounted", none, "PC-1", "ping -n 2 192.168.1.50",
         join({"Pingen naar Web-1 [192.168.1.50] met 32 bytes data:", kReply, kReply},
              replyStatistics("192.168.1.50", 2))},
        {"PingUnknownName",
         none,
         "PC-1",
         "ping www.elders.test",
         {"Ping-aanvraag kan host www.elders.test niet vinden. Controleer de naam en probeer het "
          "opnieuw."}},
        {"PingNameWithDnsBehindSwitchThatIsOff",
         [](School& s) { s.dnsBehindSwitchThatIsOff(); },
         "PC-1",
         "ping www.school.test",
         {kNotFound}},
        {"PingNameWithDnsFirewallClosed",
         [](School& s) { s.firewall(s.dns, {allow("ICMP", "")}); },
         "PC-1",
         "ping www.school.test",
         {kNotFound}},
        {"PingFirewallTimesOut",
         [](School& s) { s.firewall(s.web, {allow("TCP", "80")}); },
         "PC-1",
         "ping -n 1 www.school.test",
         {"Pingen naar www.school.test [192.168.1.50] met 32 bytes data:",
          "Time-out bij wachten op antwoord (geblokkeerd door de firewall van het doelapparaat).",
          "", "Ping-statistieken voor 192.168.1.50:",
          "    Pakketten: verzonden = 1, ontvangen = 0, verloren = 1", "    (100% verlies)."}},
        {"PingThatStopsAtOnceHasNoStatistics",
         [](School& s) { s.b.device(s.router).powerState = "off"; },
         "PC-3",
         "ping 192.168.1.50",
         {"Pingen naar Web-1 [192.168.1.50] met 32 bytes data:",
          "Dit apparaat heeft zelf geen geldig IP-adres."}},
        {"PingWithoutTarget",
         none,
         "PC-1",
         "ping",
         {"Gebruik: ping [-n aantal] doel",
          "   -n aantal   zoveel echo-aanvragen (1 tot 10, standaard 4)",
          "   doel        een IP-adres of een naam (bijvoorbeeld www.school.test)"}},
        {"PingCountOutOfRange",
         none,
         "PC-1",
         "ping -n 11 192.168.1.50",
         {"Ongeldige waarde voor optie -n: geldig bereik is 1 tot 10."}},
        {"PingCountNotANumber",
         none,
         "PC-1",
         "ping -n vier 192.168.1.50",
         {"Ongeldige waarde voor optie -n: geldig bereik is 1 tot 10."}},
        {"PingCountMissing",
         none,
         "PC-1",
         "ping 192.168.1.50 -n",
         {"Er moet een waarde worden opgegeven voor optie -n."}},
        {"PingUnknownOption", none, "PC-1", "ping -t 192.168.1.50", {"Ongeldige optie: -t."}},
        {"Nslookup",
         none,
         "PC-3",
         "nslookup WWW.School.test",
         {"Server:  DNS-1", "Address:  192.168.1.53", "", "Naam:    www.school.test",
          "Address:  192.168.1.50"}},
        {"NslookupNamesTheServerThatKnowsTheName",
         [](School& s) {
             // DNS-0 is asked first but does not know the name.
             const auto first =
                 s.b.addStatic("server-dns", "DNS-0", "192.168.1.52", "255.255.255.0");
             s.firewall(first, {allow("UDP", "53")});
             s.record(first, "intranet.school.test", "192.168.1.50");
             s.b.cable(first, 0, s.sw, 6);
             std::rotate(s.b.network.devices.begin(), s.b.network.devices.end() - 1,
                         s.b.network.devices.end());
         },
         "PC-1",
         "nslookup www.school.test",
         {"Server:  DNS-1", "Address:  192.168.1.53", "", "Naam:    www.school.test",
          "Address:  192.168.1.50"}},
        {"NslookupUnknownName",
         none,
         "PC-1",
         "nslookup www.elders.test",
         {"*** www.elders.test is niet gevonden: geen bereikbare DNS-server kent deze naam."}},
        {"NslookupDnsBehindSwitchThatIsOff",
         [](School& s) { s.dnsBehindSwitchThatIsOff(); },
         "PC-1",
         "nslookup www.school.test",
         {"*** www.school.test is niet gevonden: geen bereikbare DNS-server kent deze naam."}},
        {"NslookupWithoutName",
         none,
         "PC-1",
         "nslookup",
         {"Gebruik: nslookup NAAM (bijvoorbeeld nslookup www.school.test)"}},
        {"TracertInOneSegment",
         none,
         "PC-1",
         "tracert www.school.test",
         {"Traceren van de route naar www.school.test [192.168.1.50]", "via maximaal 30 hops:", "",
          "  1     3 ms     3 ms     3 ms  Web-1 [192.168.1.50]", "", "De trace is voltooid."}},
        {"TracertToTheInternetThroughNat",
         none,
         "PC-3",
         "tracert internet",
         {"Traceren van de route naar internet (WAN-1 [203.0.113.254])",
          "via maximaal 30 hops:", "", "  1     3 ms     3 ms     3 ms  Router-1 [192.168.1.1]",
          "  2     3 ms     3 ms     3 ms  WAN-1 [203.0.113.254]", "", "De trace is voltooid."}},
        {"TracertUnknownName",
         none,
         "PC-1",
         "tracert www.elders.test",
         {"Kan de doelsysteemnaam www.elders.test niet omzetten."}},
        {"TracertFromDeviceWithoutAddress",
         [](School& s) { s.b.device(s.router).powerState = "off"; },
         "PC-3",
         "tracert 192.168.1.50",
         {"Traceren van de route naar Web-1 [192.168.1.50]", "via maximaal 30 hops:", "",
          "Dit apparaat heeft zelf geen geldig IP-adres."}},
        {"TracertWithoutTarget",
         none,
         "PC-1",
         "tracert",
         {"Gebruik: tracert doel (een IP-adres, een naam of internet)"}},
        {"ControlCharactersAreSpaces",
         none,
         "PC-1",
         "host\x01name\x1b",
         {"'host' wordt niet herkend als een interne of externe opdracht, programma of "
          "batchbestand."}},
    };
}

class PromptCommand : public ::testing::TestWithParam<Case> {};

TEST_P(PromptCommand, AnswersAsAWindowsPromptDoes) {
    const auto& c = GetParam();
    School school;
    c.change(school);
    Prompt prompt(school.b.network, c.device);
    EXPECT_EQ(prompt.output(c.line), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Commands, PromptCommand, ::testing::ValuesIn(cases()),
                         [](const auto& test) { return std::string(test.param.name); });

// Two networks joined by two enterprise routers: R1 has a route to the far network via R2.
TEST(PromptTrace, CrossesTwoEnterpriseRoutersAtTheInterfacesTrafficEnters) {
    NetworkBuilder b;
    const auto a = b.pc("PC-A", "10.1.0.10", "255.255.0.0", "10.1.0.1");
    const auto far = b.pc("PC-B", "10.2.0.10", "255.255.0.0", "10.2.0.1");
    const auto r1 = b.add("enterprise-router", "R1");
    const auto r2 = b.add("enterprise-router", "R2");
    b.setInterface(r1, 0, "10.1.0.1", "255.255.0.0");
    b.setInterface(r1, 1, "10.12.0.1", "255.255.255.0");
    b.setInterface(r2, 0, "10.12.0.2", "255.255.255.0");
    b.setInterface(r2, 1, "10.2.0.1", "255.255.0.0");
    b.device(r1).enterpriseRouter->staticRoutes = {{"10.2.0.0", "255.255.0.0", "10.12.0.2", {}}};
    b.cable(a, 0, r1, 0);
    b.cable(r1, 1, r2, 0);
    b.cable(r2, 1, far, 0);

    Prompt prompt(b.network, "PC-A");
    EXPECT_EQ(
        prompt.output("tracert 10.2.0.10"),
        (Lines{"Traceren van de route naar PC-B [10.2.0.10]", "via maximaal 30 hops:", "",
               "  1     3 ms     3 ms     3 ms  R1 [10.1.0.1]",
               "  2     3 ms     3 ms     3 ms  R2 [10.12.0.2]",
               "  3     3 ms     3 ms     3 ms  PC-B [10.2.0.10]", "", "De trace is voltooid."}));

    // Without the route R1 does not know the way: nothing beyond answers, and the diagnosis
    // says so.
    b.device(r1).enterpriseRouter->staticRoutes->clear();
    Prompt lost(b.network, "PC-A");
    const auto lines = lost.output("tracert 10.2.0.10");
    ASSERT_EQ(lines.size(), 3u + console::kTraceTimeouts + 2u);
    EXPECT_EQ(lines[3], "  1     *        *        *     Time-out bij wachten op antwoord.");
    EXPECT_EQ(lines.back(), "De trace is voltooid.");
    ASSERT_TRUE(lost.session().traceWhy());
    EXPECT_FALSE(lost.session().traceWhy()->findings.empty());
}

// From the provider's side the router's NAT keeps a trace out; from inside it answers at its
// LAN address and the outside host at its own.
TEST(PromptTrace, ConsumerRouterWithNat) {
    School school;
    school.cutOff(school.wan);
    const auto outside = school.b.add("switch", "Switch-W");
    const auto host = school.b.pc("PC-W", "203.0.113.50", "255.255.255.0", "203.0.113.254");
    school.b.cable(school.wan, 0, outside, 0);
    school.b.cable(outside, 1, school.router, 0);
    school.b.cable(host, 0, outside, 2);

    Prompt inside(school.b.network, "PC-1");
    EXPECT_EQ(inside.output("tracert 203.0.113.50"),
              (Lines{"Traceren van de route naar PC-W [203.0.113.50]", "via maximaal 30 hops:", "",
                     "  1     3 ms     3 ms     3 ms  Router-1 [192.168.1.1]",
                     "  2     3 ms     3 ms     3 ms  PC-W [203.0.113.50]", "",
                     "De trace is voltooid."}));

    Prompt from(school.b.network, "PC-W");
    const auto blocked = from.output("tracert 192.168.1.10");
    ASSERT_GE(blocked.size(), 4u);
    EXPECT_EQ(blocked[3], "  1     *        *        *     Time-out bij wachten op antwoord.");
    ASSERT_TRUE(from.session().traceWhy());
    EXPECT_EQ(from.session().traceWhy()->findings.front().code, diagnosis::code::kNat);
}

// A trace's hop lines come one interval apart; until its last line the prompt takes nothing.
TEST(PromptTiming, TraceLinesArriveOneByOne) {
    School school;
    Prompt prompt(school.b.network, "PC-3");
    ASSERT_TRUE(prompt.submit("tracert internet"));
    const auto shown = [&] { return prompt.session().log().size(); };
    EXPECT_EQ(shown(), 4u); // the echo and three header lines
    EXPECT_TRUE(prompt.session().busy());
    EXPECT_FALSE(prompt.submit("hostname"));
    prompt.clock().advance(649);
    EXPECT_EQ(shown(), 4u);
    prompt.clock().advance(1);
    EXPECT_EQ(shown(), 5u);
    prompt.clock().advance(650);
    EXPECT_EQ(shown(), 6u);
    EXPECT_TRUE(prompt.session().busy());
    prompt.clock().advance(650);
    EXPECT_FALSE(prompt.session().busy());
    EXPECT_EQ(prompt.session().log().back(), "");
    EXPECT_TRUE(prompt.submit("hostname"));
}

// A trace that stops at once gives its one line an interval later, as a ping does, and says why.
TEST(PromptTiming, TraceThatStopsAtOnceIsExplained) {
    School school;
    school.b.device(school.web).powerState = "off";
    Prompt prompt(school.b.network, "PC-1");
    ASSERT_TRUE(prompt.submit("tracert 192.168.1.50"));
    EXPECT_EQ(prompt.session().log().size(), 4u);
    EXPECT_FALSE(prompt.session().traceWhy());
    prompt.clock().advance(650);
    EXPECT_EQ(prompt.session().log().back(), "Bestemmings- of bronapparaat staat uit of is nog aan "
                                             "het opstarten: verwerkt geen netwerkverkeer.");
    prompt.clock().advance(650);
    EXPECT_FALSE(prompt.session().busy());
    ASSERT_TRUE(prompt.session().traceWhy());
    const auto& first = prompt.session().traceWhy()->findings.front();
    EXPECT_EQ(first.code, diagnosis::code::kDeviceOff);
    EXPECT_EQ(first.deviceId, school.web);
}

// The ping's lines are the session's, at its pace; statistics follow once it is done. Another
// ping taking the session over ends the prompt's ping at once.
TEST(PromptTiming, PingFollowsTheSessionAndEndsWhenReplaced) {
    School school;
    Prompt prompt(school.b.network, "PC-1");
    ASSERT_TRUE(prompt.submit("ping -n 3 192.168.1.50"));
    const auto& log = prompt.session().log();
    EXPECT_EQ(log.size(), 2u); // echo and header
    prompt.clock().advance(650 * 3);
    EXPECT_EQ(log.size(), 5u);
    EXPECT_TRUE(prompt.session().busy());
    prompt.clock().advance(650);
    EXPECT_FALSE(prompt.session().busy());
    EXPECT_EQ(log[log.size() - 6], "Ping-statistieken voor 192.168.1.50:");

    ASSERT_TRUE(prompt.submit("ping 192.168.1.50"));
    prompt.clock().advance(650);
    const auto* pc1 = prompt.evaluated().view.device(school.pc1);
    prompt.pings().start(prompt.evaluated().view, pc1->id, "192.168.1.1");
    EXPECT_FALSE(prompt.session().busy());
    EXPECT_EQ(log[log.size() - 2], "Ping is afgebroken.");
    EXPECT_FALSE(prompt.session().pingId());
}

TEST(PromptSession, BlankLinesClsAndHostileInput) {
    School school;
    Prompt prompt(school.b.network, "PC-1");
    EXPECT_EQ(prompt.run("   \t "), Lines{"C:\\>"});
    prompt.run("hostname");
    prompt.run("cls");
    EXPECT_TRUE(prompt.session().log().empty());

    // A pasted book is cut short, whole characters kept; nothing in it is run as a command.
    std::string book = "ping ";
    while (book.size() < 100000)
        book += "é\x07";
    const auto lines = prompt.run(book);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_LE(lines[0].size(), 4 + console::kMaxPromptLineBytes);
    EXPECT_EQ(lines[1], "Gebruik: ping [-n aantal] doel");
    const auto cut = console::cleanPromptLine(book);
    EXPECT_LE(cut.size(), console::kMaxPromptLineBytes);
    EXPECT_TRUE(cut.ends_with("é") || cut.ends_with(" ")) << cut.substr(cut.size() - 4);
}

// The ping session sends as many echo requests as asked where a ping repeats; a ping that
// stops at once keeps its one line.
TEST(PingSessionCount, RepeatsOnlyWhatRepeats) {
    School school;
    const Evaluated e(school.b.network);
    editor::ManualScheduler clock;
    editor::PingSessions pings(clock);
    pings.start(
        e.view, school.pc1, "192.168.1.50", [] { return 2; }, 7);
    clock.advance(650 * 8);
    ASSERT_TRUE(pings.current());
    EXPECT_EQ(pings.current()->log.size(), 8u);
    EXPECT_EQ(pings.current()->status, editor::PingSession::Done);

    pings.start(
        e.view, school.pc1, "192.168.1.50", [] { return 2; }, 1);
    clock.advance(650);
    EXPECT_EQ(pings.current()->log.size(), 2u);
    clock.advance(650);
    EXPECT_EQ(pings.current()->status, editor::PingSession::Done);

    school.b.device(school.pc1).config.ipAddress = "300.1.1.1";
    const Evaluated broken(school.b.network);
    pings.start(
        broken.view, school.pc1, "192.168.1.50", [] { return 2; }, 10);
    clock.advance(650 * 11);
    EXPECT_EQ(pings.current()->log.size(), 2u);
}

} // namespace
