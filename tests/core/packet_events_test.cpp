#include "model/device_ports.h"
#include "model/mac_address.h"
#include "network_builder.h"
#include "packets/packet_events.h"
#include "random_classroom.h"
#include "sim/ping_lines.h"
#include "sim/web_request.h"

#include <gtest/gtest.h>

namespace zyp::packets {
namespace {

using testing::Evaluated;
using testing::NetworkBuilder;
using testing::RandomClassroom;

std::vector<std::string> protocolsOf(const std::vector<PacketEvent>& events) {
    std::vector<std::string> out;
    for (const auto& event : events)
        out.emplace_back(protocolName(event.protocol));
    return out;
}

bool isRouting(const PacketEvent& event) {
    return event.cableId.empty() && event.fromId == event.toId && !event.dropped;
}

// The same properties for any event list: routers lower the TTL by one and change the link
// addresses, nothing else does; trunks carry a tag and access ports none.
void expectLayersConsistent(const std::vector<PacketEvent>& events, const sim::Devices& devices,
                            const std::string& what) {
    const sim::DeviceIndex index(devices);
    const PacketEvent* previous = nullptr;
    bool routedSince = false;
    for (const auto& event : events) {
        if (isRouting(event) && previous && previous->message == event.message) {
            routedSince = true;
            continue;
        }
        if (event.cableId.empty()) {
            previous = nullptr;
            continue;
        }
        if (previous && previous->message == event.message) {
            if (routedSince) {
                EXPECT_NE(event.link, previous->link) << what << " event " << event.n;
                if (event.internet && previous->internet) {
                    EXPECT_EQ(event.internet->ttl, previous->internet->ttl - 1)
                        << what << " event " << event.n;
                }
            } else if (event.link.dst != std::string(model::kBroadcastMac)) {
                EXPECT_EQ(event.link.src, previous->link.src) << what << " event " << event.n;
                EXPECT_EQ(event.link.dst, previous->link.dst) << what << " event " << event.n;
                if (event.internet && previous->internet) {
                    EXPECT_EQ(event.internet->ttl, previous->internet->ttl) << what;
                }
            }
        }
        for (const auto& [id, port] :
             {std::pair{event.fromId, event.fromPort}, std::pair{event.toId, event.toPort}}) {
            const auto* device = index.find(id);
            if (!device || device->type != model::DeviceType::Switch || !model::isManaged(*device))
                continue;
            if (model::portMode(*device, port) == "trunk") {
                EXPECT_TRUE(event.link.vlanTag) << what << " event " << event.n << " untagged";
            } else if (event.link.vlanTag) {
                EXPECT_EQ(*event.link.vlanTag, model::portVlan(*device, port))
                    << what << " event " << event.n << " leaves its VLAN";
            }
        }
        previous = &event;
        routedSince = false;
    }
}

TEST(PacketEventsProperty, EndsAsTheVerdictAndTheDiagnosisSay) {
    int checked = 0;
    for (std::uint32_t seed = 1; seed <= 80; ++seed) {
        RandomClassroom classroom(seed);
        const auto network = classroom.build();
        const Evaluated e(network);
        const diagnosis::Inputs inputs{e.view, network.cables, true};
        for (const auto& source : e.devices) {
            if (!model::originatesTraffic(source))
                continue;
            for (const auto& target : e.devices) {
                const auto& address = e.view.address(target);
                const std::string typed = address ? address->ipAddress : target.id;
                const auto what =
                    "seed " + std::to_string(seed) + " " + source.label + " -> " + target.label;
                const auto events = pingEvents(inputs, source, typed);
                ASSERT_FALSE(events.empty()) << what;
                EXPECT_EQ(pingEvents(inputs, source, typed), events) << what << " replayed";
                const auto plan = sim::planPing(e.view, source, typed, [] { return 1; });
                const auto& last = events.back();
                if (sim::pingSucceeded(plan.lines)) {
                    EXPECT_FALSE(last.dropped) << what;
                    EXPECT_EQ(last.toId, source.id) << what;
                    EXPECT_TRUE(last.summary.starts_with("Ping-antwoord")) << what;
                } else {
                    const auto found = diagnosis::explainPing(inputs, source, typed);
                    ASSERT_FALSE(found.findings.empty()) << what;
                    EXPECT_TRUE(last.dropped) << what;
                    EXPECT_EQ(last.toId, found.findings.front().deviceId) << what;
                    EXPECT_EQ(last.summary, found.findings.front().text) << what;
                }
                for (std::size_t i = 0; i + 1 < events.size(); ++i)
                    EXPECT_FALSE(events[i].dropped) << what << ": only the last may be dropped";
                expectLayersConsistent(events, e.devices, what);
                ++checked;
                if (::testing::Test::HasFailure())
                    return;
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

// PC-1 and PC-2 on a switch with PC-3: the first ping asks for PC-2's address by broadcast, the
// switch floods the question to PC-3 too and learns where each address lives.
TEST(PacketEvents, ArpFloodingAndLearning) {
    NetworkBuilder b;
    const auto sw = b.add("switch", "Switch-1");
    const auto pc1 = b.pc("PC-1", "192.168.1.10");
    const auto pc2 = b.pc("PC-2", "192.168.1.20");
    const auto pc3 = b.pc("PC-3", "192.168.1.30");
    b.cable(pc1, 0, sw, 0);
    b.cable(pc2, 0, sw, 1);
    b.cable(pc3, 0, sw, 2);
    const Evaluated e(b.network);
    const auto events = pingEvents({e.view, b.network.cables}, e[pc1], "192.168.1.20");
    ASSERT_GE(events.size(), 6u);
    EXPECT_EQ(events[0].protocol, Protocol::Arp);
    EXPECT_EQ(events[0].link.dst, model::kBroadcastMac);
    EXPECT_EQ(events[0].link.src, model::macAddress(pc1, 0));
    // The broadcast reaches PC-3 as a flooded copy, and PC-2 on its way.
    std::vector<std::string> reached;
    for (const auto& event : events) {
        if (event.protocol == Protocol::Arp && event.link.dst == model::kBroadcastMac)
            reached.push_back(event.toId);
    }
    EXPECT_EQ(reached, (std::vector<std::string>{sw, pc3, pc2}));
    const auto answer = std::find_if(events.begin(), events.end(), [](const auto& event) {
        return event.summary.starts_with("ARP-antwoord");
    });
    ASSERT_NE(answer, events.end());
    EXPECT_EQ(answer->link.src, model::macAddress(pc2, 0));
    // Only the first of the four pings asks: the question to the switch, its two copies, the
    // answer over two cables.
    const auto protocols = protocolsOf(events);
    EXPECT_EQ(std::count(protocols.begin(), protocols.end(), "ARP"), 5);
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const auto& event) {
                                return event.summary.starts_with("Ping-antwoord") &&
                                       !event.cableId.empty();
                            }),
              8); // four replies over two cables each
    const auto tables = macTables(events, e.devices);
    const auto& learned = tables.at(sw);
    EXPECT_NE(
        std::find(learned.begin(), learned.end(), LearnedAddress{model::macAddress(pc1, 0), 0, 1}),
        learned.end());
    EXPECT_NE(
        std::find(learned.begin(), learned.end(), LearnedAddress{model::macAddress(pc2, 0), 1, 1}),
        learned.end());
    EXPECT_EQ(arpTables(events).at(pc1).at("192.168.1.20"), model::macAddress(pc2, 0));
}

// A PC behind a home router pings a host on the WAN side: the router rewrites the sender on the
// way out and the destination on the way back, and lowers the TTL each way.
TEST(PacketEvents, NatBothWays) {
    NetworkBuilder b;
    const auto pc = b.pc("PC-1", "192.168.1.10", "255.255.255.0", "192.168.1.1");
    const auto router = b.add("router", "Router-1");
    const auto wan = b.add("wcd", "WAN-1");
    const auto outside = b.add("switch", "Switch-W");
    const auto host = b.pc("Host", "203.0.113.50", "255.255.255.0", "203.0.113.254");
    b.cable(pc, 0, router, 1);
    b.cable(wan, 0, outside, 0);
    b.cable(outside, 1, router, 0);
    b.cable(host, 0, outside, 2);
    const Evaluated e(b.network);
    const auto events = pingEvents({e.view, b.network.cables}, e[pc], "203.0.113.50");
    std::vector<const PacketEvent*> requests; // the first echo request, cable by cable
    for (const auto& event : events) {
        if (!event.cableId.empty() && event.summary.starts_with("Ping-verzoek") &&
            event.summary.find("nr. 1 ") != std::string::npos)
            requests.push_back(&event);
    }
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests.front()->internet->src, "192.168.1.10");
    EXPECT_EQ(requests.front()->internet->ttl, 64);
    EXPECT_EQ(requests.back()->internet->src, "203.0.113.1");
    EXPECT_EQ(requests.back()->internet->ttl, 63);
    const auto lastReply = std::find_if(events.rbegin(), events.rend(), [&](const auto& event) {
        return !event.cableId.empty() && event.toId == pc;
    });
    ASSERT_NE(lastReply, events.rend());
    EXPECT_EQ(lastReply->internet->dst, "192.168.1.10");
    EXPECT_EQ(lastReply->internet->ttl, 63);
}

// A page by name: the DNS question and answer, the three-way handshake, GET and the page, the
// close; with the web server's firewall closed the first SYN is dropped at the server.
TEST(PacketEvents, DnsThenTcpAndHttp) {
    NetworkBuilder b;
    const auto sw = b.add("switch", "Switch-1");
    const auto pc = b.pc("PC-1", "192.168.1.10");
    const auto web = b.addStatic("server-web", "Web-1", "192.168.1.50");
    const auto dns = b.addStatic("server-dns", "DNS-1", "192.168.1.53");
    b.device(dns).config.serverRoles->dnsRecords->push_back(
        {"www.school.test", "192.168.1.50", {}});
    b.cable(pc, 0, sw, 0);
    b.cable(web, 0, sw, 1);
    b.cable(dns, 0, sw, 2);
    {
        const Evaluated e(b.network);
        const auto events = browseEvents({e.view, b.network.cables}, e[pc], "www.school.test");
        std::vector<std::string> story;
        for (const auto& event : events) {
            if (event.cableId.empty() || event.toId == sw || (event.protocol == Protocol::Arp))
                continue;
            story.push_back(std::string(protocolName(event.protocol)) +
                            (event.transport ? " " + event.transport->flags : ""));
        }
        EXPECT_EQ(story, (std::vector<std::string>{"DNS ", "DNS ", "TCP SYN", "TCP SYN, ACK",
                                                   "TCP ACK", "HTTP PSH, ACK", "HTTP PSH, ACK",
                                                   "TCP FIN, ACK", "TCP FIN, ACK"}));
        EXPECT_FALSE(events.back().dropped);
    }
    auto& firewall = *b.device(web).config.firewall;
    firewall.enabled = true;
    firewall.rules = std::vector<model::FirewallRule>{};
    const Evaluated e(b.network);
    const auto events = browseEvents({e.view, b.network.cables}, e[pc], "www.school.test");
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(events.back().dropped);
    EXPECT_EQ(events.back().toId, web);
    ASSERT_TRUE(events.back().transport);
    EXPECT_EQ(events.back().transport->flags, "SYN");
}

TEST(MacAddress, StableLocalAndPerPort) {
    EXPECT_EQ(model::macAddress("d1", 0), model::macAddress("d1", 0));
    EXPECT_NE(model::macAddress("d1", 0), model::macAddress("d1", 1));
    EXPECT_NE(model::macAddress("d1", 0), model::macAddress("d2", 0));
    EXPECT_TRUE(model::macAddress("d7", 3).starts_with("02:"));
    EXPECT_EQ(model::macAddress("d7", 3).size(), 17u);
}

} // namespace
} // namespace zyp::packets
