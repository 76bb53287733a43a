#include "scene/traffic_dots.h"
#include "scene_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zyp::scene {
namespace {

using testing::Canvas;
using testing::hex;
using testing::worldItems;

model::Cable cableBetween(std::string id, std::string from, std::string to) {
    model::Cable cable;
    cable.id = std::move(id);
    cable.from = {std::move(from), 0, {}};
    cable.to = {std::move(to), 0, {}};
    return cable;
}

void expectNear(Position actual, Position expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

// A -c1-> B <-c2- C, and c3 from B to D without a route. Travelling A, B, C walks c1 as drawn
// and c2 against its direction: (0, 0) to (100, 0), then down to (100, 100); 200 long.
class SceneTrafficDots : public ::testing::Test {
protected:
    SceneTrafficDots() {
        network.cables = {cableBetween("c1", "A", "B"), cableBetween("c2", "C", "B"),
                          cableBetween("c3", "B", "D")};
        derived.routes["c1"] = editor::Route{{{0, 0}, {100, 0}}, {}, false};
        derived.routes["c2"] = editor::Route{{{100, 100}, {100, 50}, {100, 0}}, {}, false};
        derived.status.activeRoutes = {{"C", "A", hopsAToC}};
    }

    // The input is put together again on each call, so a test can change network, settings or ping
    // between calls. An absent ping is passed as a null pointer.
    std::vector<Dot> dotsAt(double ms) const {
        return movingDots({network, derived, settings, ping ? &*ping : nullptr}, ms);
    }
    bool shown() const { return dotsShown({network, derived, settings, ping ? &*ping : nullptr}); }

    const std::vector<sim::Hop> hopsAToC{{"c1", "A", "B"}, {"c3", "B", "D"}, {"c2", "B", "C"}};
    model::Network network;
    editor::Derived derived;
    model::GlobalSettings settings;
    std::optional<editor::PingSession> ping;
};

// Consecutive routes share a point, and it must appear once: c1 ends at (100, 0) and c2, walked
// backwards, starts there. Hops back from C to A give the same points in reverse.
TEST_F(SceneTrafficDots, PathFollowsTheHopsInTravelOrder) {
    EXPECT_EQ(trafficPath(hopsAToC, network.cables, derived.routes),
              (std::vector<Position>{{0, 0}, {100, 0}, {100, 50}, {100, 100}}));
    const std::vector<sim::Hop> back{{"c2", "C", "B"}, {"c1", "B", "A"}};
    EXPECT_EQ(trafficPath(back, network.cables, derived.routes),
              (std::vector<Position>{{100, 100}, {100, 50}, {100, 0}, {0, 0}}));
    EXPECT_TRUE(trafficPath({{"c3", "B", "D"}}, network.cables, derived.routes).empty());
}

// The fraction counts length, not points: 0.75 of 200 is 150, which is the first 100 px and 50 of
// the second leg.
TEST_F(SceneTrafficDots, DotsMoveAtConstantSpeed) {
    const std::vector<Position> path{{0, 0}, {100, 0}, {100, 100}};
    expectNear(pointAlong(path, 0), {0, 0});
    expectNear(pointAlong(path, 0.25), {50, 0});
    expectNear(pointAlong(path, 0.75), {100, 50});
    expectNear(pointAlong(path, 1), {100, 100});
    // A path of length zero has no length to divide by and still has to give its point.
    expectNear(pointAlong({{5, 5}, {5, 5}}, 0.5), {5, 5});
}

// Dot i is i times 0.6 s ahead, wrapped to the pass. At 900 ms of 1800 the dots stand at 900, 1500
// and 2100 - 1800 = 300 ms, which is 100, 166.7 and 33.3 px along the path. With fast, 300 ms
// gives 300, 900 and 1500, wrapped by 800 to 300, 100 and 700 ms: 75, 25 and 175 px.
TEST_F(SceneTrafficDots, ThreeTrafficDotsRunSixTenthsOfASecondApart) {
    const struct {
        const char* speed;
        double ms;
        std::vector<Position> dots;
    } cases[] = {
        // normal: 1.8 s per pass, so the dots are a third of the path apart.
        {"normal", 0, {{0, 0}, {200.0 / 3, 0}, {100, 100.0 / 3}}},
        {"normal", 900, {{100, 0}, {100, 200.0 / 3}, {100.0 / 3, 0}}},
        {"normal", 1800, {{0, 0}, {200.0 / 3, 0}, {100, 100.0 / 3}}}, // starts again at once
        {"slow", 1600, {{100, 0}, {100, 37.5}, {100, 75}}},           // 3.2 s per pass
        {"fast", 300, {{75, 0}, {25, 0}, {100, 75}}},                 // 0.8 s per pass
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.speed) + " at " + std::to_string(test.ms));
        settings = model::GlobalSettings{}.merged({{"packetAnimationSpeed", test.speed}});
        const auto dots = dotsAt(test.ms);
        ASSERT_EQ(dots.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            expectNear(dots[i].center, test.dots[i]);
            EXPECT_EQ(dots[i].radius, 6);
            EXPECT_EQ(dots[i].color, hex("#16a34a"));
            EXPECT_FALSE(dots[i].ping);
        }
    }
}

TEST_F(SceneTrafficDots, PingDotsTurnGreenOnceAReplyIsLogged) {
    derived.status.activeRoutes.clear();
    ping = editor::PingSession{1, "A", "B", std::vector<sim::Hop>{{"c1", "A", "B"}}, {}, {}};
    // The opening line is no reply, so a log that is not empty does not yet turn the dots green.
    ping->log = {"Ping 192.168.1.20 met 32 bytes aan gegevens:"};
    auto dots = dotsAt(0);
    ASSERT_EQ(dots.size(), 2u);
    // normal: 1.1 s per pass; the second dot is 0.55 s, half a pass, ahead.
    expectNear(dots[0].center, {0, 0});
    expectNear(dots[1].center, {50, 0});
    for (const auto& dot : dots) {
        EXPECT_EQ(dot.color, hex("#f59e0b"));
        EXPECT_TRUE(dot.ping);
    }
    ping->log.push_back("Antwoord van 192.168.1.20: bytes=32 tijd=1ms TTL=128");
    // 275 ms of 1100 is a quarter of the 100 px from A to B.
    dots = dotsAt(275);
    ASSERT_EQ(dots.size(), 2u);
    expectNear(dots[0].center, {25, 0});
    for (const auto& dot : dots)
        EXPECT_EQ(dot.color, hex("#16a34a"));

    ping->status = editor::PingSession::Done;
    EXPECT_TRUE(dotsAt(0).empty());
    EXPECT_FALSE(shown());
    // Back to running, so that the hops alone explain the next two results: an empty list and no
    // list both stop the dots.
    ping->status = editor::PingSession::Running;
    ping->hops = std::vector<sim::Hop>{};
    EXPECT_FALSE(shown());
    ping->hops.reset();
    EXPECT_FALSE(shown());
}

TEST_F(SceneTrafficDots, NothingMovesWhileAnimationsAreOffOrThePathIsTooShort) {
    ping = editor::PingSession{1, "A", "B", std::vector<sim::Hop>{{"c1", "A", "B"}}, {}, {}};
    EXPECT_TRUE(shown());
    EXPECT_EQ(dotsAt(0).size(), 5u);
    settings = model::GlobalSettings{}.merged({{"packetAnimationSpeed", "off"}});
    EXPECT_TRUE(dotsAt(0).empty());
    EXPECT_FALSE(shown());

    settings = model::GlobalSettings{};
    ping.reset();
    derived.status.activeRoutes = {{"D", "B", {{"c3", "D", "B"}}}}; // no route to run along
    EXPECT_TRUE(dotsAt(0).empty());
    EXPECT_FALSE(shown());
}

TEST(SceneTrafficDotsOnCanvas, DotsRunInTheCableLayerWhileTrafficFlows) {
    for (const char* speed : {"normal", "off"}) {
        SCOPED_TRACE(speed);
        Canvas c;
        c.set({{"packetAnimationSpeed", speed}});
        const auto sw = c.place(c.net.add("switch", "Switch-1"), 400, 400);
        const auto a = c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 100);
        c.net.cable(a, 0, sw, 0);
        c.net.cable(c.place(c.net.pc("PC-2", "192.168.1.20"), 600, 100), 0, sw, 1);
        const auto scene = c.build();
        const bool on = std::string_view(speed) != "off";
        const auto dots = worldItems(scene, Role::TrafficDot);
        EXPECT_EQ(dots.size(), on ? 3u : 0u);
        EXPECT_EQ(scene.animating, on);
        for (const auto* dot : dots) {
            EXPECT_EQ(dot->layer, Layer::Cables);
            // Compares addresses: the items lie one after another in scene.world, so a lower
            // address means drawn earlier, under the device.
            EXPECT_LT(dot, worldItems(scene, Role::DeviceBox, a).front());
        }
    }
}

// A frame places the dots on the paths measured once; that must put them exactly where walking
// the path each time does, also past a point repeated in a route and with a ping running.
TEST_F(SceneTrafficDots, MeasuredPathsPlaceTheDotsAsTheWalkDoes) {
    derived.routes["c2"] = editor::Route{{{100, 100}, {100, 50}, {100, 50}, {100, 0}}, {}, false};
    ping = editor::PingSession{1, "C", "A", std::vector<sim::Hop>{{"c2", "C", "B"}}, {}, {}};
    const DotSources sources{network, derived, settings, &*ping};
    const auto plan = planDots(sources);
    const auto path = trafficPath(hopsAToC, network.cables, derived.routes);
    for (double ms = 0; ms < 4000; ms += 37) {
        SCOPED_TRACE(ms);
        const auto planned = scene::dotsAt(plan, ms);
        EXPECT_EQ(planned, movingDots(sources, ms));
        ASSERT_EQ(planned.size(), 5u);
        const double fraction = std::fmod(ms / 1800, 1.0);
        expectNear(planned[0].center, pointAlong(path, fraction));
    }
    settings = model::GlobalSettings{}.merged({{"packetAnimationSpeed", "off"}});
    EXPECT_TRUE(scene::dotsAt(planDots(sources), 900).empty());
}

TEST(SceneTrafficDotsOnCanvas, NextFrameReplacesOnlyTheDots) {
    Canvas c;
    const auto sw = c.place(c.net.add("switch", "Switch-1"), 400, 400);
    c.net.cable(c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 100), 0, sw, 0);
    c.net.cable(c.place(c.net.pc("PC-2", "192.168.1.20"), 600, 100), 0, sw, 1);
    auto scene = c.build();
    ASSERT_EQ(scene.dotsCount, 3u);
    EXPECT_EQ(scene.world[scene.dotsBegin].role, Role::TrafficDot);
    c.timeMs = 900;
    const auto later = c.draw();
    setDots(scene, movingDots({c.net.network, c.derived, c.net.settings, nullptr}, 900));
    // Comparing the whole world shows both that the dots have moved to their 900 ms places and
    // that the other items are untouched.
    EXPECT_EQ(scene.world, later.world);
    // Fewer dots than before: the items after them close up.
    setDots(scene, {});
    EXPECT_EQ(scene.world.size(), later.world.size() - 3);
    EXPECT_FALSE(scene.animating);
}

} // namespace
} // namespace zyp::scene
