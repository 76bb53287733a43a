#include "editor/manual_scheduler.h"
#include "editor/packet_replay.h"
#include "editor/workspace.h"
#include "model/device_ports.h"
#include "model/mac_address.h"
#include "network_builder.h"
#include "packets/packet_layers.h"
#include "scene/traffic_dots.h"

#include <gtest/gtest.h>

namespace zyp::editor {
namespace {

using packets::PacketEvent;
using packets::Protocol;

// PC-1 and PC-2 behind one unmanaged switch, a first ping between them: ARP, then the echoes.
struct TwoPcs {
    testing::NetworkBuilder net;
    std::string pc1, pc2, sw;
    TwoPcs() {
        pc1 = net.pc("PC-1", "192.168.1.10");
        pc2 = net.pc("PC-2", "192.168.1.20");
        sw = net.add("switch", "Switch-1");
        net.cable(pc1, 0, sw, 0);
        net.cable(pc2, 0, sw, 1);
    }
};

std::vector<PacketEvent> numbered(int count) {
    std::vector<PacketEvent> events(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        events[static_cast<std::size_t>(i)].n = i + 1;
    return events;
}

TEST(PacketReplay, StepsPicksAndPlaysOnTheClock) {
    ManualScheduler clock;
    int told = 0;
    PacketReplay replay(clock, [&] { ++told; });
    replay.show("d1", numbered(3));
    EXPECT_FALSE(replay.picked());
    EXPECT_EQ(replay.happened(), 3u); // before any step everything has happened
    ASSERT_TRUE(replay.canStep());

    replay.step();
    EXPECT_EQ(replay.picked(), 0u);
    EXPECT_EQ(replay.happened(), 1u);
    EXPECT_EQ(replay.pickedEvent()->n, 1);
    replay.pick(2);
    EXPECT_FALSE(replay.canStep());
    replay.step(); // nothing further
    EXPECT_EQ(replay.picked(), 2u);

    // Playing from the end starts again at the first event, then one every interval.
    replay.play();
    EXPECT_TRUE(replay.playing());
    EXPECT_EQ(replay.picked(), 0u);
    clock.advance(stepIntervalMs(ReplaySpeed::Normal) - 1);
    EXPECT_EQ(replay.picked(), 0u);
    clock.advance(1);
    EXPECT_EQ(replay.picked(), 1u);
    replay.setSpeed(ReplaySpeed::Fast); // the next step comes at the new speed
    clock.advance(stepIntervalMs(ReplaySpeed::Fast));
    EXPECT_EQ(replay.picked(), 2u);
    EXPECT_FALSE(replay.playing()) << "stops at the last event";
    EXPECT_EQ(clock.pending(), 0u);
    EXPECT_GT(told, 0);

    // A pick or a pause stops playing; a new traffic starts unpicked with the speed kept.
    replay.play();
    replay.pick(1);
    EXPECT_FALSE(replay.playing());
    clock.advance(5000);
    EXPECT_EQ(replay.picked(), 1u);
    replay.pick(0);
    replay.play(); // goes on from the picked message
    EXPECT_EQ(replay.picked(), 1u);
    replay.pause();
    clock.advance(5000);
    EXPECT_EQ(replay.picked(), 1u);
    const auto moves = replay.moves();
    replay.show("d2", numbered(2));
    EXPECT_FALSE(replay.picked());
    EXPECT_GT(replay.moves(), moves);
    EXPECT_EQ(replay.speed(), ReplaySpeed::Fast);
    EXPECT_EQ(replay.traffic()->sourceDeviceId, "d2");
    replay.end();
    EXPECT_FALSE(replay.traffic());
    EXPECT_FALSE(replay.canStep());
}

TEST(PacketReplay, EmptyTrafficNeitherStepsNorPlays) {
    ManualScheduler clock;
    PacketReplay replay(clock);
    replay.play();
    replay.step();
    replay.show("d1", {});
    replay.play();
    EXPECT_FALSE(replay.playing());
    EXPECT_FALSE(replay.canStep());
    EXPECT_EQ(replay.pickedEvent(), nullptr);
}

class PacketReplayInWorkspace : public ::testing::Test {
protected:
    ManualScheduler clock;
    Workspace ws{model::GlobalSettings{}, clock};
    TwoPcs two;
    void SetUp() override { ws.replaceActiveNetwork(two.net.network); }
};

TEST_F(PacketReplayInWorkspace, APingBringsItsMessagesUntilItsDevicesGo) {
    ASSERT_TRUE(ws.startPing(DeviceId(two.pc1), "192.168.1.20"));
    const auto& traffic = ws.packets().traffic();
    ASSERT_TRUE(traffic);
    EXPECT_EQ(traffic->sourceDeviceId, two.pc1);
    ASSERT_FALSE(traffic->events.empty());
    EXPECT_EQ(traffic->events.front().protocol, Protocol::Arp);
    EXPECT_EQ(traffic->events.back().protocol, Protocol::Icmp);
    EXPECT_FALSE(traffic->events.back().dropped);

    // The switch learns PC-1 from the first frame, and PC-2 only from the answer.
    ws.packets().step();
    auto learned = learnedBy(ws.packets(), ws.live().devices, two.sw);
    ASSERT_EQ(learned.size(), 1u);
    EXPECT_EQ(learned[0].mac, model::macAddress(two.pc1, 0));
    EXPECT_EQ(learned[0].port, 0);
    ws.packets().pick(traffic->events.size() - 1);
    EXPECT_EQ(learnedBy(ws.packets(), ws.live().devices, two.sw).size(), 2u);
    EXPECT_TRUE(learnedBy(ws.packets(), ws.live().devices, two.pc1).empty());

    // A page request hands its own messages over; deleting a device they cross ends them.
    ws.showPageTraffic(DeviceId(two.pc2), {traffic->events.front()});
    EXPECT_EQ(ws.packets().traffic()->sourceDeviceId, two.pc2);
    ws.deleteDevices({DeviceId(two.sw)});
    EXPECT_FALSE(ws.packets().traffic());
}

TEST_F(PacketReplayInWorkspace, ATabChangeEndsTheMessages) {
    ASSERT_TRUE(ws.startPing(DeviceId(two.pc1), "192.168.1.20"));
    ws.newTab();
    EXPECT_FALSE(ws.packets().traffic());
}

TEST_F(PacketReplayInWorkspace, TrafficOfADeviceIsWhatItSentAndReceived) {
    ASSERT_TRUE(ws.startPing(DeviceId(two.pc1), "192.168.1.20"));
    const auto& events = ws.packets().traffic()->events;
    const auto ofPc2 = eventsOf(events, two.pc2);
    ASSERT_FALSE(ofPc2.empty());
    EXPECT_LT(ofPc2.size(), events.size());
    for (const auto& event : ofPc2)
        EXPECT_TRUE(event.fromId == two.pc2 || event.toId == two.pc2) << event.n;
    EXPECT_EQ(eventsOf(events, two.sw).size(), events.size()) << "every frame crosses the switch";
    EXPECT_TRUE(eventsOf(events, "d404").empty());
}

TEST_F(PacketReplayInWorkspace, LayersSayInWordsWhatEachMessageCarries) {
    ASSERT_TRUE(ws.startPing(DeviceId(two.pc1), "192.168.1.20"));
    const auto& events = ws.packets().traffic()->events;
    const auto& devices = ws.live().devices;
    const auto& arp = events.front();
    const auto echo = std::find_if(events.begin(), events.end(), [](const PacketEvent& e) {
        return e.protocol == Protocol::Icmp;
    });
    ASSERT_NE(echo, events.end());

    struct Case {
        const PacketEvent* event;
        packets::Layer layer;
        std::vector<std::string> contains; // link, internet, transport, application
    };
    const Case cases[] = {
        {&arp, packets::Layer::Link, {"(iedereen)", "geen IP-pakket", "—", ""}},
        {&*echo,
         packets::Layer::Internet,
         {"(PC-1, eth0)", "Van 192.168.1.10 naar 192.168.1.20, TTL 64", "geen poorten", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(packets::layerOf(*c.event), c.layer) << c.event->n;
        const auto lines = packets::layerLines(*c.event, devices);
        ASSERT_EQ(lines.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NE(lines[i].text.find(c.contains[i]), std::string::npos)
                << "event " << c.event->n << " layer " << i << ": " << lines[i].text;
        }
        EXPECT_FALSE(lines[3].text.empty());
    }
}

TEST_F(PacketReplayInWorkspace, TheStepDotRunsAlongItsCableAndRestsOnArrival) {
    ASSERT_TRUE(ws.startPing(DeviceId(two.pc1), "192.168.1.20"));
    const auto& first = ws.packets().traffic()->events.front();
    ASSERT_FALSE(first.cableId.empty());
    const auto& route = ws.derived().routes.at(first.cableId).points;
    auto settings = ws.settings();
    const auto dotAt = [&](double fraction, const PacketEvent& event) {
        const scene::DotSources sources{ws.live(), ws.derived(), settings, nullptr,
                                        scene::StepDot{&event, fraction}};
        // The traffic between the two PCs has its own dots; the step dot comes last.
        const auto dots = scene::movingDots(sources, 0);
        EXPECT_TRUE(!dots.empty() && dots.back().packet);
        return dots.empty() ? scene::Dot{} : dots.back();
    };
    const auto start = dotAt(0, first);
    const auto fromPc1 = first.fromId == model::deviceIdOf(ws.live().cables.front().from);
    EXPECT_EQ(start.center, fromPc1 ? route.front() : route.back());
    EXPECT_FALSE(start.resting);
    EXPECT_EQ(start.color, scene::colorOf(scene::layerColor(packets::Layer::Link)));
    const auto end = dotAt(1.5, first);
    EXPECT_EQ(end.center, fromPc1 ? route.back() : route.front());
    EXPECT_TRUE(end.resting);

    // A dropped message turns red once it has arrived where it stops; animations off keep it.
    auto dropped = first;
    dropped.dropped = true;
    settings = settings.merged({{"packetAnimationSpeed", "off"}});
    EXPECT_EQ(dotAt(0.5, dropped).color, scene::colorOf(scene::layerColor(packets::Layer::Link)));
    EXPECT_EQ(dotAt(1, dropped).color, scene::colorOf(scene::kDroppedPacketColor));
}

} // namespace
} // namespace zyp::editor
