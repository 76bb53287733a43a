#include "network_builder.h"
#include "sim/ping_lines.h"
#include "sim/reachability.h"
#include "sim/web_request.h"

#include <gtest/gtest.h>

namespace zyp::sim {
namespace {

using testing::Evaluated;
using testing::NetworkBuilder;

using testing::allow;

// A school LAN: WAN port d1 - router d2 - managed switch d3 with PC-1 d4, PC-2 d5, a web server
// d6, a DNS server d7 and PC-10 d8 in VLAN 10.
struct School {
    NetworkBuilder b;
    School() {
        const auto wan = b.add("wcd", "WAN-1");
        const auto router = b.add("router", "Router-1");
        const auto sw = b.add("switch", "Switch-1");
        // One VLAN per port from port 0 on: ports 0 to 4 are in VLAN 1 and port 5 is in VLAN 10.
        // The cabling loop below relies on this order to put PC-10 in its own VLAN.
        b.managed(sw, {1, 1, 1, 1, 1, 10});
        b.pc("PC-1", "192.168.1.10", "255.255.255.0", "192.168.1.1");
        b.pc("PC-2", "192.168.1.20", "255.255.255.0", "192.168.1.1");
        const auto web = b.addStatic("server-web", "Webserver-1", "192.168.1.50", "255.255.255.0",
                                     "192.168.1.1");
        auto& webFirewall = *b.device(web).config.firewall;
        webFirewall.enabled = true;
        // The only rule added here is TCP 80, so the browser tests can tell an open port from a
        // blocked one on this server.
        webFirewall.rules->push_back(allow("TCP", "80"));
        const auto dns = b.addStatic("server-dns", "DNS-server-1", "192.168.1.53", "255.255.255.0",
                                     "192.168.1.1");
        auto& dnsFirewall = *b.device(dns).config.firewall;
        dnsFirewall.enabled = true;
        dnsFirewall.rules->push_back(allow("UDP", "53"));
        // Stored with spaces around it and in mixed case on purpose: the browser tests look it up
        // as "web.test" and "WEB.Test" and expect both to match.
        b.device(dns).config.serverRoles->dnsRecords->push_back(
            model::DnsRecord{" Web.Test ", "192.168.1.50", {}});
        b.pc("PC-10", "192.168.1.30", "255.255.255.0", "192.168.1.1");
        b.cable(wan, 0, router, 0);
        b.cable(router, 1, sw, 0);
        // Joins d4 to d8 to switch ports 1 to 5; port 0 already goes to the router. For i = 4 this
        // is d8 on port 5, the VLAN 10 port. The ids follow the order of the calls above, so a
        // device inserted before these shifts them all.
        for (int i = 0; i < 5; ++i)
            b.cable("d" + std::to_string(4 + i), 0, sw, i + 1);
    }
};

// A verdict without a reason makes value() throw, so a test that expects a failure but gets an ok
// verdict fails there.
PingReason reasonOf(const Verdict& verdict) {
    return verdict.reason.value();
}

TEST(Reachability, SubnetsDependOnTheSendersMask) {
    NetworkBuilder b;
    const auto sw = b.add("switch", "S");
    const auto pc1 = b.pc("PC-1", "192.168.1.10");
    const auto pc2 = b.pc("PC-2", "192.168.2.20", "255.255.0.0");
    b.cable(pc1, 0, sw, 0);
    b.cable(pc2, 0, sw, 1);
    const Evaluated e(b.network);
    EXPECT_TRUE(hostReach(e.view, e[pc2], e[pc1]).ok);
    const auto there = hostReach(e.view, e[pc1], e[pc2]);
    EXPECT_EQ(reasonOf(there), PingReason::DifferentSubnet);
    // The path is still reported when only the addressing fails: PC-1 to the switch and the switch
    // to PC-2.
    EXPECT_EQ(there.hops->size(), 2u);
    // To itself: ok without hops.
    const auto self = hostReach(e.view, e[pc1], e[pc1]);
    EXPECT_TRUE(self.ok);
    EXPECT_TRUE(self.hops->empty());
}

TEST(Reachability, SegmentationPowerAndMissingCables) {
    School school;
    auto& b = school.b;
    // Gets a fitting address but no cable, so that only the missing path can explain the failure.
    const auto lonely = b.pc("Lonely", "192.168.1.99");
    Evaluated e(b.network);
    EXPECT_EQ(reasonOf(hostReach(e.view, e["d4"], e["d8"])), PingReason::VlanBlocked);
    EXPECT_FALSE(hostReach(e.view, e["d4"], e["d8"]).hops.has_value());
    EXPECT_EQ(reasonOf(hostReach(e.view, e["d4"], e[lonely])), PingReason::NoPhysicalPath);
    EXPECT_TRUE(hostReach(e.view, e["d4"], e["d5"]).ok);

    // Target and switch are both switched off, so no powered path is left either. The verdict must
    // still be DeviceOff, both with d5 as target and with d5 as sender, which means that power is
    // reported ahead of the path.
    b.device("d5").powerState = "off";
    b.device("d3").powerState = "off";
    const Evaluated off(b.network);
    EXPECT_EQ(reasonOf(hostReach(off.view, off["d4"], off["d5"])), PingReason::DeviceOff);
    EXPECT_EQ(reasonOf(hostReach(off.view, off["d5"], off["d4"])), PingReason::DeviceOff);
    // Management reach tests no power: the cut cables end the search.
    EXPECT_EQ(reasonOf(switchManagementReach(off.view, off["d4"], off["d3"])),
              PingReason::VlanBlocked);
}

TEST(Reachability, ConsumerRouterNat) {
    NetworkBuilder b;
    const auto wan = b.add("wcd", "WAN-1");
    const auto router = b.add("router", "Router-1");
    const auto outside = b.add("switch", "Outside");
    const auto pc = b.pc("PC-1", "192.168.1.10", "255.255.255.0", "192.168.1.1");
    const auto server = b.pc("Server", "203.0.113.50", "255.255.255.0", "203.0.113.254");
    const auto vlanPc = b.pc("PC-V10", "192.168.1.11", "255.255.255.0", "192.168.1.1");
    // Entries go by port: port 0, the WAN side, has no VLAN, port 1 is in VLAN 1 and port 2 in
    // VLAN 10. PC-V10 hangs on port 2 and is refused the way out that PC-1 gets through port 1.
    b.device(router).portVlans = std::vector<std::optional<std::int64_t>>{std::nullopt, 1, 10};
    b.cable(wan, 0, outside, 0);
    b.cable(router, 0, outside, 1);
    b.cable(server, 0, outside, 2);
    b.cable(pc, 0, router, 1);
    b.cable(vlanPc, 0, router, 2);
    const Evaluated e(b.network);
    const auto out = hostReach(e.view, e[pc], e[server]);
    EXPECT_TRUE(out.ok);
    // Cables take their ids from the same count as devices. The six devices are d1 to d6, so the
    // cables are d7 to d11 in the order laid: d10 is PC-1 to the router, d8 the router to the
    // outside switch and d9 the server's cable. Laying them in another order changes these ids.
    EXPECT_EQ(
        out.hops,
        (std::vector<Hop>{{"d10", pc, router}, {"d8", router, outside}, {"d9", outside, server}}));
    // The same cables in the other direction: a connection started outside does not pass the
    // router's NAT to a LAN address.
    EXPECT_EQ(reasonOf(hostReach(e.view, e[server], e[pc])), PingReason::NatBlocked);
    EXPECT_EQ(reasonOf(hostReach(e.view, e[vlanPc], e[server])), PingReason::VlanBlocked);

    // This address is not the router's 192.168.1.1. The cables stay as they were, so the verdict
    // keeps all three hops and only the reason tells that the route fails.
    b.device(pc).config.gateway = "192.168.1.254";
    const Evaluated wrong(b.network);
    const auto noRoute = hostReach(wrong.view, wrong[pc], wrong[server]);
    EXPECT_EQ(reasonOf(noRoute), PingReason::NoGatewayRoute);
    EXPECT_EQ(noRoute.hops->size(), 3u);
}

// PC-A - A(g0/0 | g0/1) - B(g0/0 | g0/1) - PC-B, with two transfer networks.
struct TwoRouters {
    NetworkBuilder b;
    std::string pcA, pcB, a, r;
    TwoRouters() {
        a = b.add("enterprise-router", "A");
        r = b.add("enterprise-router", "B");
        pcA = b.pc("PC-A", "10.0.1.5", "255.255.255.0", "10.0.1.1");
        pcB = b.pc("PC-B", "10.0.0.5", "255.0.0.0", "10.0.0.1");
        b.setInterface(a, 0, "10.0.1.1", "255.255.255.0");
        b.setInterface(a, 1, "192.168.100.1", "255.255.255.0");
        b.setInterface(r, 0, "192.168.100.2", "255.255.255.0");
        b.setInterface(r, 1, "10.0.0.1", "255.0.0.0");
        b.cable(pcA, 0, a, 0);
        b.cable(a, 1, r, 0);
        b.cable(r, 1, pcB, 0);
    }
};

TEST(Reachability, EnterpriseRoutingNeedsGatewaysAndStaticRoutes) {
    TwoRouters net;
    const Evaluated none(net.b.network);
    EXPECT_EQ(reasonOf(hostReach(none.view, none[net.pcA], none[net.pcB])),
              PingReason::VlanBlocked);

    net.b.device(net.a).enterpriseRouter->staticRoutes->push_back(
        model::StaticRoute{"10.0.0.0", "255.0.0.0", "192.168.100.2", {}});
    const Evaluated routed(net.b.network);
    const auto verdict = hostReach(routed.view, routed[net.pcA], routed[net.pcB]);
    EXPECT_TRUE(verdict.ok);
    EXPECT_EQ(verdict.hops->size(), 3u);

    // Only the target changes here: PC-B now names a gateway that is not B's 10.0.0.1. The failure
    // shows that the target's gateway counts as well as the sender's.
    net.b.device(net.pcB).config.gateway = "10.0.0.254";
    const Evaluated wrong(net.b.network);
    EXPECT_EQ(reasonOf(hostReach(wrong.view, wrong[net.pcA], wrong[net.pcB])),
              PingReason::NoGatewayRoute);

    // A next hop outside the interface's subnet is no route.
    TwoRouters far;
    far.b.device(far.a).enterpriseRouter->staticRoutes->push_back(
        model::StaticRoute{"10.0.0.0", "255.0.0.0", "192.168.200.2", {}});
    const Evaluated e(far.b.network);
    EXPECT_FALSE(hostReach(e.view, e[far.pcA], e[far.pcB]).ok);

    // A router is never a ping source.
    EXPECT_EQ(reasonOf(hostReach(routed.view, routed[net.a], routed[net.pcA])),
              PingReason::VlanBlocked);
}

// Outside PC on WAN line 1 of WAN-1; Router-1's WAN on line 0 (203.0.113.1); a web server at
// 192.168.1.50 on the router's LAN.
struct Forwarding {
    NetworkBuilder b;
    std::string router, outside, web;
    Forwarding() {
        const auto wan = b.add("wcd", "WAN-1");
        b.device(wan).portCount = 2;
        router = b.add("router", "Router-1");
        outside = b.pc("Thuis", "203.0.113.77", "255.255.255.0");
        web = b.addStatic("server-web", "Webserver-1", "192.168.1.50", "255.255.255.0",
                          "192.168.1.1");
        // The firewall is on with just TCP 80 added, so a test that wants another port through to
        // this server must add its own rule.
        b.device(web).config.firewall->enabled = true;
        b.device(web).config.firewall->rules->push_back(allow("TCP", "80"));
        // One switch joins the outside PC to the router's WAN side on line 0.
        const auto sw = b.add("switch", "S");
        b.cable(wan, 0, sw, 0);
        b.cable(router, 0, sw, 1);
        b.cable(outside, 0, sw, 2);
        b.cable(web, 0, router, 1);
    }
    // Adds one TCP forward to the router. Calls add up, and they belong before the Evaluated is
    // built. The ports are texts, as in the model, and the address is not checked here, so tests
    // can pass a target that leads nowhere.
    void forward(std::string external, std::string internalIp, std::string internalPort) {
        model::PortForward f;
        f.externalPort = std::move(external);
        f.internalIp = std::move(internalIp);
        f.internalPort = std::move(internalPort);
        f.protocol = "TCP";
        b.device(router).config.routerNat->portForwards->push_back(f);
    }
};

TEST(Reachability, RouterWanReachForwardsDmzAndFirewall) {
    {
        Forwarding f;
        f.forward("8080", "192.168.1.50", "80");
        const Evaluated e(f.b.network);
        // Port 8080 outside becomes port 80 on the web server. Its firewall has a rule for 80 and
        // none for 8080, so an ok verdict also shows that the firewall is asked about the
        // translated port.
        const auto verdict = routerWanReach(e.view, e[f.outside], e[f.router], "TCP", 8080);
        EXPECT_TRUE(verdict.ok);
        EXPECT_EQ(verdict.handledBy, f.web);
        EXPECT_EQ(verdict.targetPort, 80);
        EXPECT_EQ(verdict.via, Via::Forward);
    }
    {
        // Without forward or DMZ the WAN firewall decides: 8080 is not among the open ports.
        Forwarding f;
        const Evaluated e(f.b.network);
        const auto closed = routerWanReach(e.view, e[f.outside], e[f.router], "TCP", 8080);
        EXPECT_EQ(reasonOf(closed), PingReason::FirewallBlocked);
        EXPECT_EQ(closed.handledBy, f.router);
        // The same router without forwards does answer on port 80 itself, hence Via::Router.
        const auto open = routerWanReach(e.view, e[f.outside], e[f.router], "TCP", 80);
        EXPECT_TRUE(open.ok);
        EXPECT_EQ(open.via, Via::Router);
    }
    {
        Forwarding f;
        // The spaces around the address must be ignored when the DMZ host is looked up.
        f.b.device(f.router).config.routerNat->dmzHostIp = " 192.168.1.50 ";
        // A DMZ passes the port on unchanged, so the server needs a rule for 8080 itself; the rule
        // for 80 would not do.
        f.b.device(f.web).config.firewall->rules->push_back(allow("TCP", "8080"));
        const Evaluated e(f.b.network);
        const auto dmz = routerWanReach(e.view, e[f.outside], e[f.router], "TCP", 8080);
        EXPECT_TRUE(dmz.ok);
        EXPECT_EQ(dmz.via, Via::Dmz);
        EXPECT_EQ(dmz.targetPort, 8080);
    }
    // No device in this network is given the first address, and the second is the router's own LAN
    // address. Neither can take a forward, and no device is then named as the handler.
    for (const auto* target : {"192.168.1.77", "192.168.1.1"}) {
        Forwarding f;
        f.forward("8080", target, "80");
        const Evaluated e(f.b.network);
        const auto verdict = routerWanReach(e.view, e[f.outside], e[f.router], "TCP", 8080);
        EXPECT_EQ(reasonOf(verdict), PingReason::ForwardTargetUnreachable) << target;
        EXPECT_FALSE(verdict.handledBy.has_value());
    }
}

TEST(Reachability, ResolveTargetOrder) {
    School school;
    auto& b = school.b;
    // Gives PC-2 an address that the switch already answers to, so that the lookup has two
    // candidates. Switch management must win over an ordinary device.
    b.device("d5").config.ipAddress = "192.168.1.254"; // the switch's management address
    const Evaluated e(b.network);
    const auto resolved = resolveTarget(" 192.168.1.254 ", e.view);
    EXPECT_EQ(resolved.kind, TargetKind::SwitchManagement);
    EXPECT_EQ(resolved.device->id, "d3");
    EXPECT_EQ(resolveTarget("203.0.113.1", e.view).kind, TargetKind::RouterWan);
    EXPECT_EQ(resolveTarget("192.168.1.10", e.view).kind, TargetKind::Device);
    EXPECT_EQ(resolveTarget("192.168.1.99", e.view).kind, TargetKind::Unresolved);
}

TEST(PingLines, HeadersAndLinesByOutcome) {
    School school;
    auto& b = school.b;
    b.device("d6").config.firewall->rules->clear(); // web server: firewall on, no ICMP rule
    const Evaluated e(b.network);
    // Stands in for the reply time, so that the expected lines can hold a fixed "tijd=3ms".
    const auto fixedTime = [] { return 3; };

    // An address without a device still gives a full answer of four lines. There are no hops, and
    // the typed text takes the place of the target's id.
    const auto unknown = planPing(e.view, e["d4"], "192.168.1.99", fixedTime);
    EXPECT_EQ(unknown.header, "Pingen naar 192.168.1.99 met 32 bytes data:");
    EXPECT_EQ(unknown.lines, std::vector<std::string>(4, "Kan de bestemmingshost niet vinden."));
    EXPECT_FALSE(unknown.hops.has_value());
    EXPECT_EQ(unknown.targetDeviceId, "192.168.1.99");

    const auto reply = planPing(e.view, e["d4"], "192.168.1.20", fixedTime);
    EXPECT_EQ(reply.header, "Pingen naar PC-2 [192.168.1.20] met 32 bytes data:");
    EXPECT_EQ(reply.lines,
              std::vector<std::string>(4, "Antwoord van 192.168.1.20: tijd=3ms TTL=64"));
    EXPECT_TRUE(pingSucceeded(reply.lines));

    // The cables and the VLAN are fine, so the hops to the server are kept although all four lines
    // report a time-out.
    const auto firewalled = planPing(e.view, e["d4"], "192.168.1.50", fixedTime);
    EXPECT_EQ(firewalled.lines,
              std::vector<std::string>(4, "Time-out bij wachten op antwoord (geblokkeerd door de "
                                          "firewall van het doelapparaat)."));
    EXPECT_EQ(firewalled.hops->size(), 2u);
    EXPECT_FALSE(pingSucceeded(firewalled.lines));

    const auto management = planPing(e.view, e["d4"], "192.168.1.254", fixedTime);
    EXPECT_EQ(management.header, "Pingen naar Switch-1 [192.168.1.254] met 32 bytes data:");
    EXPECT_TRUE(pingSucceeded(management.lines));
    // PC-10 sits in VLAN 10 and cannot reach the management address that PC-1 in VLAN 1 reaches
    // just above.
    const auto fromVlan10 = planPing(e.view, e["d8"], "192.168.1.254", fixedTime);
    EXPECT_EQ(fromVlan10.lines,
              std::vector<std::string>(4, "Time-out bij wachten op antwoord (ander "
                                          "netwerksegment, wordt hier niet doorgelaten)."));

    // By device id, as the browser starts it.
    const auto byId = planPing(e.view, e["d4"], "d1", fixedTime);
    EXPECT_EQ(byId.targetDeviceId, "d1");
    // Without a valid address the header leaves out the brackets, and one line replaces the usual
    // four.
    EXPECT_EQ(byId.header, "Pingen naar WAN-1 met 32 bytes data:");
    EXPECT_EQ(byId.lines, std::vector<std::string>{"WAN-1 heeft geen geldig IP-adres."});
}

TEST(PingLines, ReasonTexts) {
    EXPECT_EQ(reasonText(PingReason::FirewallBlocked, "Server-1"),
              "Server-1 is wel bereikbaar, maar de firewall van dat apparaat blokkeert dit "
              "verkeer (geen passende \"Toestaan\"-regel).");
    EXPECT_EQ(reasonText(std::nullopt, "x"), "Onbekende fout.");
    EXPECT_EQ(reasonCode(PingReason::NoGatewayRoute), "no-gateway-route");
}

struct BrowseCase {
    const char* typed;
    PageStatus status;
    const char* expected; // title, message or device id
    // Stays an empty std::function for cases that use the school as built, so it has to be tested
    // before the call.
    std::function<void(NetworkBuilder&)> change = {};
};

TEST(WebRequest, WhatTheBrowserShows) {
    const BrowseCase cases[] = {
        {"internet", PageStatus::Ok, "Internetprovider"},
        {"192.168.1.50", PageStatus::Webpage, "Webserver-1"},
        {"WEB.Test", PageStatus::Webpage, "Webserver-1"},
        {"http://web.test/", PageStatus::Webpage, "Webserver-1"},
        {"web.test", PageStatus::Fail, "Sitedomein niet gevonden.",
         [](NetworkBuilder& b) { b.device("d7").config.firewall->rules->clear(); }},
        {"192.168.1.50:8080", PageStatus::Fail,
         "Verbinding geweigerd: op poort 8080 draait geen webdienst op Webserver-1 (alleen HTTP op "
         "poort 80)."},
        {"192.168.1.50", PageStatus::Fail,
         "Webserver-1 is wel bereikbaar, maar de firewall van dat apparaat blokkeert dit verkeer "
         "(geen passende \"Toestaan\"-regel).",
         [](NetworkBuilder& b) {
             // Leaves ICMP allowed but nothing for TCP 80, so the server is reachable while its
             // page is refused.
             auto& rules = *b.device("d6").config.firewall->rules;
             rules.clear();
             rules.push_back(allow("ICMP", ""));
         }},
        {"https://192.168.1.1/", PageStatus::RouterWebgui, "d2"},
        {"192.168.1.254", PageStatus::SwitchWebgui, "d3"},
        {"http://192.168.1.254", PageStatus::Fail,
         "Dit adres kan niet worden omgezet naar een bekend apparaat."},
        {"192.168.1.20", PageStatus::Ok, "PC-2"},
        {"internet", PageStatus::Fail,
         "Geen geldige route naar het internet: controleer of de gateway van het LAN-apparaat echt "
         "op het IP van de router staat ingesteld.",
         [](NetworkBuilder& b) { b.device("d4").config.gateway = "192.168.1.2"; }},
    };
    for (const auto& c : cases) {
        // A fresh school for each case keeps one case's change out of the next. The change has to
        // come before the Evaluated.
        School school;
        if (c.change)
            c.change(school.b);
        const Evaluated e(school.b.network);
        const auto result = evaluateWebRequest(e.view, e["d4"], c.typed, false);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->page.status, c.status) << c.typed;
        const auto& page = result->page;
        // Picks the one field that a case can name: the message of a failure, otherwise the device
        // id, or the title when there is no id. The router's page is thus compared as "d2" and the
        // provider's page by its title.
        const auto shown = page.status == PageStatus::Fail ? page.message
                           : page.deviceId.empty()         ? page.title
                                                           : page.deviceId;
        EXPECT_EQ(shown, c.expected) << c.typed;
    }
}

TEST(WebRequest, PagesAndPingTargets) {
    School school;
    const auto router = school.b.add("enterprise-router", "Core");
    school.b.setInterface(router, 0, "192.168.1.2", "255.255.255.0");
    // School's VLAN list stops at port 5, so port 6 is free; the test needs the new router to be
    // reachable from PC-1 through it.
    school.b.cable(router, 0, "d3", 6);
    school.b.device("d6").config.serverRoles->webHtml = "";
    const Evaluated e(school.b.network);

    // The last argument decides whether the enterprise router shows its web interface. When it is
    // false the page is refused, yet the router stays the ping target.
    const auto off = evaluateWebRequest(e.view, e["d4"], "192.168.1.2", false);
    EXPECT_EQ(off->page.message, "Web-beheer is uitgeschakeld op het doelapparaat.");
    EXPECT_EQ(off->pingTargetId, router);
    const auto on = evaluateWebRequest(e.view, e["d4"], "192.168.1.2", true);
    EXPECT_EQ(on->page.status, PageStatus::EnterpriseRouterWebgui);

    const auto empty = evaluateWebRequest(e.view, e["d4"], "192.168.1.50", false);
    EXPECT_EQ(empty->page.status, PageStatus::Webpage);
    EXPECT_EQ(empty->page.html, "");
    EXPECT_EQ(empty->pingTargetId, "d6");

    EXPECT_EQ(evaluateWebRequest(e.view, e["d4"], "internet", false)->pingTargetId, "d1");
    // Only spaces give no result at all, while an unknown name gives a result without a ping
    // target.
    EXPECT_FALSE(evaluateWebRequest(e.view, e["d4"], "   ", false).has_value());
    EXPECT_FALSE(evaluateWebRequest(e.view, e["d4"], "nergens.test", false)->pingTargetId);
}

// Opens the router's WAN address on the forwarded port. The page comes from the web server behind
// it, with the forwarding named in the title, and no ping target is set.
TEST(WebRequest, ForwardedWebPageFromTheWanSide) {
    Forwarding f;
    f.forward("8080", "192.168.1.50", "80");
    const Evaluated e(f.b.network);
    const auto result = evaluateWebRequest(e.view, e[f.outside], "203.0.113.1:8080", false);
    EXPECT_EQ(result->page.status, PageStatus::Webpage);
    EXPECT_EQ(result->page.title, "Webserver-1 (via Port Forwarding)");
    EXPECT_FALSE(result->pingTargetId.has_value());
}

} // namespace
} // namespace zyp::sim
