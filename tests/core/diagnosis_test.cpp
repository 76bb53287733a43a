#include "diagnosis/diagnosis.h"
#include "diagnosis/wording.h"
#include "help/knowledge_base.h"
#include "network_builder.h"
#include "sim/ping_lines.h"
#include "sim/web_request.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace zyp::diagnosis {
namespace {

using testing::Evaluated;
using testing::NetworkBuilder;

using testing::allow;

// A small school: WAN-1 - Router-1 - managed Switch-1 (all ports VLAN 1) with PC-1 .10, PC-2 .20,
// Web-1 .50 (firewall allows ICMP and TCP 80), DNS-1 .53 (allows ICMP and UDP 53, knows
// www.school.test) and PC-3 on DHCP. Every ping and page works until a case breaks one thing.
struct School {
    NetworkBuilder b;
    std::string wan, router, sw, pc1, pc2, web, dns, pc3;

    School() {
        wan = b.add("wcd", "WAN-1");
        router = b.add("router", "Router-1");
        sw = b.add("switch", "Switch-1");
        b.managed(sw, {1, 1, 1, 1, 1, 1, 1, 1});
        pc1 = b.pc("PC-1", "192.168.1.10", "255.255.255.0", "192.168.1.1");
        pc2 = b.pc("PC-2", "192.168.1.20", "255.255.255.0", "192.168.1.1");
        web = b.addStatic("server-web", "Web-1", "192.168.1.50", "255.255.255.0", "192.168.1.1");
        firewallAllowing(web, {allow("ICMP", ""), allow("TCP", "80")});
        dns = b.addStatic("server-dns", "DNS-1", "192.168.1.53", "255.255.255.0", "192.168.1.1");
        firewallAllowing(dns, {allow("ICMP", ""), allow("UDP", "53")});
        b.device(dns).config.serverRoles->dnsRecords->push_back(
            model::DnsRecord{"www.school.test", "192.168.1.50", {}});
        pc3 = b.dhcpPc("PC-3");
        b.cable(wan, 0, router, 0);
        b.cable(router, 1, sw, 0);
        for (const auto& id : {pc1, pc2, web, dns, pc3})
            b.cable(id, 0, sw, static_cast<std::int64_t>(b.network.cables.size() - 1));
    }

    void firewallAllowing(const std::string& id, std::vector<model::FirewallRule> rules) {
        auto& firewall = *b.device(id).config.firewall;
        firewall.enabled = true;
        firewall.rules = std::move(rules);
    }

    void uncable(const std::string& id) {
        auto& cables = b.network.cables;
        std::erase_if(cables, [&](const model::Cable& c) {
            return c.from.deviceId == id || c.to.deviceId == id;
        });
    }

    // Outside: a switch on the WAN line with a host of its own at 203.0.113.50.
    std::string outsideHost() {
        uncable(wan);
        const auto outside = b.add("switch", "Switch-W");
        const auto host = b.pc("PC-W", "203.0.113.50", "255.255.255.0", "203.0.113.254");
        b.cable(wan, 0, outside, 0);
        b.cable(outside, 1, router, 0);
        b.cable(host, 0, outside, 2);
        return host;
    }
};

enum class Test { Ping, Browse, Address };

struct Case {
    const char* name;
    std::function<void(School&)> fault;
    Test test;
    std::string source; // a label
    std::string target; // typed text; for Address unused
    std::string code;
    std::string device; // label of the device the first finding names
    std::vector<std::string> inText;
    bool worksBefore = true; // false when the fault makes the source or the target
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

const model::Device& byLabel(const Evaluated& e, const std::string& label) {
    for (const auto& device : e.devices) {
        if (device.label == label)
            return device;
    }
    throw std::logic_error("no device " + label);
}

Diagnosis run(const Evaluated& e, const model::Network& network, Test test,
              const std::string& source, const std::string& target) {
    const Inputs inputs{e.view, network.cables, true};
    const auto& from = byLabel(e, source);
    switch (test) {
    case Test::Ping:
        return explainPing(inputs, from, target);
    case Test::Browse:
        return explainBrowse(inputs, from, target);
    case Test::Address:
        return explainAddress(inputs, from);
    }
    return {};
}

std::string labelOf(const Evaluated& e, const std::string& id) {
    const auto* device = e.view.device(id);
    return device ? device->label : "(" + id + ")";
}

const std::vector<Case>& cases() {
    static const std::vector<Case> table{
        {"WrongStaticSubnetFromTheOtherSide",
         [](School& s) { s.b.device(s.pc2).config.ipAddress = "192.168.2.20"; },
         Test::Ping,
         "PC-1",
         "192.168.2.20",
         "different-subnet",
         "PC-2",
         {"192.168.2.20", "192.168.2.0", "192.168.1.10", "192.168.1.0", "255.255.255.0"},
         false},
        {"WrongStaticSubnetFromItself",
         [](School& s) { s.b.device(s.pc2).config.ipAddress = "192.168.2.20"; },
         Test::Ping,
         "PC-2",
         "192.168.1.10",
         "different-subnet",
         "PC-2",
         {"192.168.2.20", "192.168.2.0", "192.168.1.0"}},
        {"SwitchOffBetweenTwoPcs",
         [](School& s) { s.b.device(s.sw).powerState = "off"; },
         Test::Ping,
         "PC-1",
         "192.168.1.20",
         "device-off",
         "Switch-1",
         {"Switch-1 staat uit"}},
        {"TargetBooting",
         [](School& s) { s.b.device(s.pc2).powerState = "booting"; },
         Test::Ping,
         "PC-1",
         "192.168.1.20",
         "device-off",
         "PC-2",
         {"opstarten"}},
        {"TargetWithoutCable",
         [](School& s) { s.uncable(s.pc2); },
         Test::Ping,
         "PC-1",
         "192.168.1.20",
         "no-cable-path",
         "PC-2",
         {"geen enkele kabel"}},
        {"AccessPortsInDifferentVlans",
         [](School& s) { (*s.b.device(s.sw).portVlans)[2] = 20; },
         Test::Ping,
         "PC-1",
         "192.168.1.20",
         "vlan-mismatch",
         "Switch-1",
         {"poort 3", "VLAN 1", "VLAN 20"}},
        {"IcmpNotAllowed",
         [](School& s) { s.firewallAllowing(s.web, {allow("TCP", "80")}); },
         Test::Ping,
         "PC-1",
         "192.168.1.50",
         "firewall",
         "Web-1",
         {"ICMP"}},
        {"DhcpClientWithoutServer",
         [](School& s) { s.b.device(s.router).config.serverRoles->dhcpEnabled = false; },
         Test::Address,
         "PC-3",
         "",
         "no-dhcp-server",
         "PC-3",
         {"DHCP-server"}},
        {"PingFromADhcpClientWithoutServer",
         [](School& s) { s.b.device(s.router).config.serverRoles->dhcpEnabled = false; },
         Test::Ping,
         "PC-3",
         "192.168.1.10",
         "no-dhcp-server",
         "PC-3",
         {"PC-3"}},
        {"DhcpPoolUsedUp",
         [](School& s) {
             s.b.device(s.router).config.serverRoles->dhcpScope->endIp = "192.168.1.100";
             s.b.cable(s.b.dhcpPc("PC-4"), 0, s.sw, 6);
         },
         Test::Address,
         "PC-4",
         "",
         "dhcp-pool-full",
         "Router-1",
         {"192.168.1.100", "PC-4"},
         false},
        {"DhcpServerFirewall",
         [](School& s) {
             s.b.device(s.router).config.serverRoles->dhcpEnabled = false;
             const auto server = s.b.addStatic("server-dhcp", "DHCP-1", "192.168.1.60");
             auto& scope = *s.b.device(server).config.serverRoles->dhcpScope;
             scope.startIp = "192.168.1.150";
             scope.endIp = "192.168.1.160";
             s.firewallAllowing(server, {});
             s.b.cable(server, 0, s.sw, 6);
         },
         Test::Address,
         "PC-3",
         "",
         "firewall",
         "DHCP-1",
         {"UDP-poort 67"}},
        {"WrongGatewayToTheInternet",
         [](School& s) { s.b.device(s.pc1).config.gateway = "192.168.1.254"; },
         Test::Browse,
         "PC-1",
         "internet",
         "wrong-gateway",
         "PC-1",
         {"192.168.1.254", "192.168.1.1"}},
        {"PingIntoTheLanFromOutside",
         [](School& s) { s.outsideHost(); },
         Test::Ping,
         "PC-W",
         "192.168.1.10",
         "nat",
         "Router-1",
         {"NAT"},
         false},
        {"ForwardToNobody",
         [](School& s) {
             s.outsideHost();
             model::PortForward forward;
             forward.externalPort = "8080";
             forward.internalPort = "80";
             forward.internalIp = "192.168.1.99";
             forward.protocol = "TCP";
             auto& nat = s.b.device(s.router).config.routerNat;
             if (!nat)
                 nat.emplace();
             nat->portForwards = std::vector<model::PortForward>{forward};
         },
         Test::Browse,
         "PC-W",
         "203.0.113.1:8080",
         "forward-target",
         "Router-1",
         {"192.168.1.99"},
         false},
        {"NameWithoutRecord",
         [](School&) {},
         Test::Browse,
         "PC-1",
         "www.elders.test",
         "no-dns-record",
         "DNS-1",
         {"www.elders.test"},
         false},
        {"DnsFirewallBlocksUdp53",
         [](School& s) { s.firewallAllowing(s.dns, {allow("ICMP", "")}); },
         Test::Browse,
         "PC-1",
         "www.school.test",
         "firewall",
         "DNS-1",
         {"UDP-poort 53", "www.school.test"}},
        {"DnsServerBehindASwitchThatIsOff",
         [](School& s) {
             s.uncable(s.dns);
             const auto second = s.b.add("switch", "Switch-2");
             s.b.cable(s.dns, 0, second, 0);
             s.b.cable(second, 1, s.sw, 6);
             s.b.device(second).powerState = "off";
         },
         Test::Browse,
         "PC-1",
         "www.school.test",
         "device-off",
         "Switch-2",
         {"Switch-2"}},
        {"AddressNobodyUses",
         [](School&) {},
         Test::Ping,
         "PC-1",
         "192.168.1.99",
         "unknown-target",
         "PC-1",
         {"192.168.1.99"},
         false},
        {"WebRequestToAnotherPort",
         [](School&) {},
         Test::Browse,
         "PC-1",
         "192.168.1.50:8080",
         "wrong-port",
         "Web-1",
         {"8080", "80"},
         false},
        {"WebFirewallWithoutTcp80",
         [](School& s) { s.firewallAllowing(s.web, {allow("ICMP", "")}); },
         Test::Browse,
         "PC-1",
         "www.school.test",
         "firewall",
         "Web-1",
         {"TCP-poort 80"}},
        {"SameAddressTwice",
         [](School& s) { s.b.device(s.pc2).config.ipAddress = "192.168.1.10"; },
         Test::Address,
         "PC-1",
         "",
         "ip-conflict",
         "PC-2",
         {"192.168.1.10", "PC-1"}},
        {"InvalidStaticAddress",
         [](School& s) { s.b.device(s.pc1).config.ipAddress = "192.168.1"; },
         Test::Ping,
         "PC-1",
         "192.168.1.20",
         "no-address",
         "PC-1",
         {"\"192.168.1\""}},
    };
    return table;
}

class Diagnose : public ::testing::TestWithParam<Case> {};

TEST_P(Diagnose, NamesTheRootCause) {
    const auto& c = GetParam();
    School school;
    {
        const Evaluated before(school.b.network);
        if (c.worksBefore) {
            ASSERT_TRUE(run(before, school.b.network, c.test, c.source, c.target).ok)
                << "the school works before the fault";
        }
    }
    c.fault(school);
    const Evaluated e(school.b.network);
    const auto diagnosis = run(e, school.b.network, c.test, c.source, c.target);
    ASSERT_FALSE(diagnosis.ok);
    ASSERT_FALSE(diagnosis.findings.empty());
    const auto& first = diagnosis.findings.front();
    EXPECT_EQ(first.code, c.code) << first.text;
    EXPECT_EQ(labelOf(e, first.deviceId), c.device) << first.text;
    for (const auto& piece : c.inText)
        EXPECT_NE(first.text.find(piece), std::string::npos)
            << "\"" << piece << "\" missing in: " << first.text;
    EXPECT_FALSE(first.todo.empty());
    EXPECT_TRUE(help::findArticle(first.article)) << first.article;
}

INSTANTIATE_TEST_SUITE_P(OneFaultEach, Diagnose, ::testing::ValuesIn(cases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Two enterprise routers between two networks: the first lacks the route to the far network; a
// shut-down interface names the router and the interface.
TEST(DiagnoseRouting, MissingStaticRouteAndShutInterface) {
    NetworkBuilder b;
    const auto a = b.pc("PC-A", "10.0.1.10", "255.255.255.0", "10.0.1.1");
    const auto r1 = b.add("enterprise-router", "R1");
    const auto r2 = b.add("enterprise-router", "R2");
    const auto z = b.pc("PC-B", "10.0.2.10", "255.255.255.0", "10.0.2.1");
    b.setInterface(r1, 0, "10.0.1.1", "255.255.255.0");
    b.setInterface(r1, 1, "10.0.12.1", "255.255.255.0");
    b.setInterface(r2, 0, "10.0.12.2", "255.255.255.0");
    b.setInterface(r2, 1, "10.0.2.1", "255.255.255.0");
    b.cable(a, 0, r1, 0);
    b.cable(r1, 1, r2, 0);
    b.cable(r2, 1, z, 0);
    {
        const Evaluated e(b.network);
        const auto d = explainPing({e.view, b.network.cables}, e[a], "10.0.2.10");
        ASSERT_FALSE(d.ok);
        EXPECT_EQ(d.findings.front().code, "vlan-mismatch");
        EXPECT_EQ(d.findings.front().deviceId, r1);
        EXPECT_NE(d.findings.front().todo.find("ip route 10.0.2.0 255.255.255.0 10.0.12.2"),
                  std::string::npos)
            << d.findings.front().todo;
    }
    b.device(r1).enterpriseRouter->staticRoutes->push_back(
        {"10.0.2.0", "255.255.255.0", "10.0.12.2", {}});
    {
        const Evaluated e(b.network);
        EXPECT_TRUE(explainPing({e.view, b.network.cables}, e[a], "10.0.2.10").ok);
    }
    b.setInterface(r2, 1, "10.0.2.1", "255.255.255.0", true);
    {
        const Evaluated e(b.network);
        const auto d = explainPing({e.view, b.network.cables}, e[a], "10.0.2.10");
        ASSERT_FALSE(d.ok);
        EXPECT_EQ(d.findings.front().deviceId, r2);
        EXPECT_NE(d.findings.front().text.find("GigabitEthernet0/1"), std::string::npos);
        EXPECT_NE(d.findings.front().text.find("shutdown"), std::string::npos);
    }
}

// A student with a wrong gateway behind an enterprise router is told the interface address.
TEST(DiagnoseRouting, GatewayNamesTheInterfaceAddress) {
    NetworkBuilder b;
    const auto a = b.pc("PC-A", "10.0.1.10", "255.255.255.0", "10.0.1.254");
    const auto r1 = b.add("enterprise-router", "R1");
    const auto z = b.pc("PC-B", "10.0.2.10", "255.255.255.0", "10.0.2.1");
    b.setInterface(r1, 0, "10.0.1.1", "255.255.255.0");
    b.setInterface(r1, 1, "10.0.2.1", "255.255.255.0");
    b.cable(a, 0, r1, 0);
    b.cable(r1, 1, z, 0);
    const Evaluated e(b.network);
    const auto d = explainPing({e.view, b.network.cables}, e[a], "10.0.2.10");
    ASSERT_FALSE(d.ok);
    EXPECT_EQ(d.findings.front().code, "wrong-gateway");
    EXPECT_EQ(d.findings.front().deviceId, a);
    EXPECT_NE(d.findings.front().text.find("10.0.1.1"), std::string::npos);
}

// Every code has a help article, and the troubleshooting article's table lists every code.
TEST(DiagnoseArticles, EveryCodeHasAnArticleAndIsExplained) {
    const auto article = help::findArticle("problemen-oplossen");
    ASSERT_TRUE(article);
    std::vector<std::string> listed;
    for (const auto& block : article->article->content) {
        for (const auto& row : block.rows)
            listed.push_back(row.front());
    }
    for (const auto code : allCodes()) {
        EXPECT_TRUE(help::findArticle(detail::articleFor(code))) << code;
        EXPECT_NE(std::find(listed.begin(), listed.end(), code), listed.end()) << code;
    }
}

} // namespace
} // namespace zyp::diagnosis
