// Routes kept from one round of routing to the next must be exactly the routes laid afresh, after
// any sequence of changes: every kept route depends on the cables routed before it.

#include "editor/cable_routing.h"
#include "editor/manual_scheduler.h"
#include "editor/workspace.h"
#include "model/device_ports.h"
#include "random_network.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

using namespace zyp;
using zyp::testing::RandomNetwork;

class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_rng(seed) {}
    int roll(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    template <class T> std::size_t pick(const std::vector<T>& items) {
        return static_cast<std::size_t>(roll(0, static_cast<int>(items.size()) - 1));
    }
    std::mt19937& rng() { return m_rng; }

private:
    std::mt19937 m_rng;
};

// One change of the kinds an editor makes to the lists routing reads.
void changeNetwork(Dice& dice, RandomNetwork& net, int& counter, double extent) {
    auto& devices = net.devices;
    auto& cables = net.cables;
    switch (dice.roll(0, 9)) {
    case 0: // a device moves a little, as during a drag
    case 1: {
        if (devices.empty())
            break;
        auto& d = devices[dice.pick(devices)];
        d.x += dice.roll(-3, 3) * 20.0;
        d.y += dice.roll(-2, 2) * 20.0;
        break;
    }
    case 2: { // several devices move at once, or one jumps far
        for (int n = dice.roll(1, 4); n > 0 && !devices.empty(); --n) {
            auto& d = devices[dice.pick(devices)];
            d.x = dice.roll(0, static_cast<int>(extent / 20)) * 20.0;
        }
        break;
    }
    case 3: { // a device appears, sometimes in the middle of the list
        auto d = zyp::testing::randomDevice(dice.rng(), "n" + std::to_string(counter++), extent);
        devices.insert(devices.begin() + static_cast<std::ptrdiff_t>(
                                             dice.roll(0, static_cast<int>(devices.size()))),
                       std::move(d));
        break;
    }
    case 4: // a device disappears; its cables stay and get no route
        if (devices.size() > 2)
            devices.erase(devices.begin() + static_cast<std::ptrdiff_t>(dice.pick(devices)));
        break;
    case 5: { // a cable appears, sometimes in the middle of the list
        if (devices.empty())
            break;
        auto c =
            zyp::testing::randomCable(dice.rng(), "k" + std::to_string(counter++), devices, extent);
        cables.insert(cables.begin() + static_cast<std::ptrdiff_t>(
                                           dice.roll(0, static_cast<int>(cables.size()))),
                      std::move(c));
        break;
    }
    case 6: // a cable disappears
        if (!cables.empty())
            cables.erase(cables.begin() + static_cast<std::ptrdiff_t>(dice.pick(cables)));
        break;
    case 7: { // a switch gets another number of ports, which moves its ports
        for (auto& d : devices) {
            if (d.type == model::DeviceType::Switch && dice.roll(0, 2) == 0) {
                d.portCount = dice.roll(4, 48);
                break;
            }
        }
        break;
    }
    case 8: { // a cable is laid by hand or handed back to automatic routing
        if (cables.empty())
            break;
        auto& c = cables[dice.pick(cables)];
        if (editor::isManual(c))
            c.waypoints.reset();
        else
            c.waypoints = zyp::testing::randomWaypoints(dice.rng(), extent);
        break;
    }
    default: // the cable list in another order, with now and then a repeated id
        if (cables.size() > 3) {
            const auto a = dice.pick(cables);
            const auto b = dice.pick(cables);
            std::swap(cables[a], cables[b]);
            if (dice.roll(0, 3) == 0)
                cables[a].id = cables[b].id;
        }
        break;
    }
}

TEST(RouteRounds, KeptRoutesEqualFreshRoutesAfterRandomChanges) {
    std::size_t spared = 0;
    struct Shape {
        int devices;
        int cables;
        double extent;
    };
    // Crowded, so that changes reach many windows; and sparse, so that most routes are kept.
    constexpr Shape kShapes[] = {{25, 45, 600}, {60, 80, 2400}};
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        for (const auto& shape : kShapes) {
            auto net = zyp::testing::randomNetwork(seed, shape.devices, shape.cables, shape.extent);
            Dice dice(seed * 7919);
            int counter = 0;
            editor::SearchScratch kept;
            // A third keeps the levels of every search, however small, so that the changes are
            // shown not to matter where they can be instead of searched again.
            editor::SearchScratch keptLevels;
            keptLevels.keepLevelsFrom = 0;
            // A second owner hands its routes back each round, as the workspace does; now and
            // then it hands routes of another network, which must not leak into the result.
            editor::SearchScratch keptReusing;
            editor::RouteMap shown;
            for (int step = 0; step < 40; ++step) {
                changeNetwork(dice, net, counter, shape.extent);
                const auto expected = editor::routeAll(net.devices, net.cables);
                const auto actual = editor::routeAll(net.devices, net.cables, kept);
                ASSERT_EQ(actual.routes, expected.routes) << "seed " << seed << " step " << step;
                ASSERT_EQ(actual.log, expected.log);
                ASSERT_EQ(editor::routeAll(net.devices, net.cables, keptLevels).routes,
                          expected.routes)
                    << "seed " << seed << " step " << step << ", all levels kept";
                spared += keptLevels.searchesSpared;
                if (step % 9 == 4)
                    shown = editor::routeAll(net.devices, {net.cables.rbegin(), net.cables.rend()})
                                .routes;
                auto reusing = editor::routeAll(net.devices, net.cables, keptReusing, &shown);
                ASSERT_EQ(reusing.routes, expected.routes) << "seed " << seed << " step " << step;
                shown = std::move(reusing.routes);
            }
        }
    }
    EXPECT_GT(spared, 50u); // the changes were shown not to matter often enough to count
}

// A cable into a room walled on three sides, from far away on the walled side: its search floods
// the space before the walls and gives up at the expansion limit. Devices moved in the flooded
// space, and cables laid through it, must leave it failing exactly when a fresh search fails.
TEST(RouteRounds, SearchesAtTheExpansionLimitFollowChangesInTheFloodedSpace) {
    auto device = [](std::string id, model::DeviceType type, double x, double y) {
        model::Device d;
        d.id = std::move(id);
        d.type = type;
        if (type == model::DeviceType::Switch)
            d.portCount = 48;
        d.x = x;
        d.y = y;
        return d;
    };
    auto cable = [](std::string id, std::string from, std::string to) {
        model::Cable c;
        c.id = std::move(id);
        c.from = {std::move(from), 0, {}};
        c.to = {std::move(to), 0, {}};
        return c;
    };
    std::vector<model::Device> devices;
    for (int i = 0; i < 3; ++i) { // top and bottom walls
        devices.push_back(
            device("t" + std::to_string(i), model::DeviceType::Switch, -1000 + i * 500.0, -400));
        devices.push_back(
            device("b" + std::to_string(i), model::DeviceType::Switch, -1000 + i * 500.0, 400));
    }
    for (int i = 0; i < 14; ++i) // the wall on the far side, open towards the right
        devices.push_back(
            device("w" + std::to_string(i), model::DeviceType::Switch, -1500, -400 + i * 60.0));
    devices.push_back(device("goal", model::DeviceType::Pc, 0, 0));
    devices.push_back(device("start", model::DeviceType::Pc, -6400, -800));
    const std::size_t firstMover = devices.size();
    for (int i = 0; i < 12; ++i)
        devices.push_back(device("m" + std::to_string(i), model::DeviceType::Pc,
                                 -3200 + (i % 4) * 400.0, -900 + (i / 4) * 500.0));
    std::vector<model::Cable> cables;
    cables.push_back(cable("k0", "m0", "m5")); // through the flooded space, before the long one
    cables.push_back(cable("long", "start", "goal"));
    cables.push_back(cable("k1", "m3", "m10"));

    editor::SearchScratch kept;
    kept.keepLevelsFrom = 0;
    Dice dice(4242);
    bool limitKept = false;
    std::size_t spared = 0;
    editor::Route longBefore;
    for (int step = 0; step < 30; ++step) {
        auto& d = devices[firstMover + dice.pick(std::vector<int>(12))];
        d.x += dice.roll(-2, 2) * 20.0;
        d.y += dice.roll(-1, 1) * 20.0;
        if (step % 10 == 9) // now and then a wall piece moves too
            devices[static_cast<std::size_t>(dice.roll(0, 13)) + 6].x += 20;
        if (step == 20 || step == 24) { // the far wall opens and closes again
            for (std::size_t i = 8; i < 18; ++i)
                devices[i].y += step == 20 ? 3000 : -3000;
        }
        const auto expected = editor::routeAll(devices, cables);
        ASSERT_EQ(editor::routeAll(devices, cables, kept).routes, expected.routes)
            << "step " << step;
        if (step == 20) { // through the opening at last
            EXPECT_NE(expected.routes.at("long"), longBefore);
        }
        longBefore = expected.routes.at("long");
        spared += kept.searchesSpared;
        for (const auto& record : kept.cables)
            limitKept |= !record.levels.closedAt.empty() && !record.levels.found;
    }
    EXPECT_TRUE(limitKept);
    EXPECT_GT(spared, 0u);
}

// A round that runs out of its search budget leaves the caller's routes as they were, also the
// ones it had already taken over.
TEST(RouteRounds, ARoundThatGivesUpHandsTheRoutesBack) {
    auto net = zyp::testing::randomNetwork(3, 60, 80, 2400);
    editor::SearchScratch kept;
    auto shown = editor::routeAll(net.devices, net.cables, kept).routes;
    const auto before = shown;
    // The device at the end of the last cable: the cables routed before it keep their routes.
    const auto lastEnd = model::deviceIdOf(net.cables.back().to);
    std::find_if(net.devices.begin(), net.devices.end(), [&](const auto& d) {
        return d.id == lastEnd;
    })->x += 40;
    EXPECT_FALSE(editor::routeAllWithin(net.devices, net.cables, kept, 0, &shown).has_value());
    EXPECT_EQ(shown, before);
    const auto after = editor::routeAllWithin(net.devices, net.cables, kept, 1000, &shown);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->routes, editor::routeAll(net.devices, net.cables).routes);
}

class WorkspaceRoutes : public ::testing::Test {
protected:
    editor::ManualScheduler clock;
    editor::Workspace ws{model::GlobalSettings{}, clock};

    void expectFreshRoutes(const std::string& context) {
        const auto expected = editor::routeAll(ws.live().devices, ws.live().cables);
        ASSERT_FALSE(ws.routesPending()) << context;
        ASSERT_EQ(ws.derived().routes, expected.routes) << context;
    }
};

// The workspace keeps routes across its operations; after every one of a long random sequence
// (moves, drags, new devices and cables, deletions, port counts, hand-laid routes, paste, undo
// and redo) its routes are those of a fresh round.
TEST_F(WorkspaceRoutes, EqualFreshRoutesAfterEveryOperation) {
    constexpr double kExtent = 900;
    const auto start = zyp::testing::randomNetwork(11, 30, 40, kExtent);
    ws.replaceActiveNetwork({start.devices, start.cables});
    Dice dice(2027);
    constexpr const char* kItems[] = {"pc", "switch", "server-web", "router"};
    for (int step = 0; step < 150; ++step) {
        const auto& live = ws.live();
        const auto& devices = live.devices;
        const auto& cables = live.cables;
        auto randomPlace = [&] {
            return model::Point{dice.roll(0, 45) * 20.0, dice.roll(0, 45) * 20.0, {}};
        };
        const int op = dice.roll(0, 11);
        switch (op) {
        case 0:
        case 1:
            if (!devices.empty()) {
                const auto& d = devices[dice.pick(devices)];
                ws.moveDevices(
                    {{editor::DeviceId(d.id),
                      {d.x + dice.roll(-4, 4) * 20.0, d.y + dice.roll(-2, 2) * 20.0, {}}}});
            }
            break;
        case 2:
            if (!devices.empty()) { // a drag of several pointer moves, one undo step
                const editor::DeviceId id(devices[dice.pick(devices)].id);
                ws.beginDrag();
                for (int move = 0; move < 5; ++move) {
                    const auto* d = model::deviceById(ws.live(), id);
                    ws.moveDevices({{id, {d->x + 20, d->y + dice.roll(-1, 1) * 20.0, {}}}});
                    expectFreshRoutes("drag move " + std::to_string(step));
                }
                ws.endDrag();
            }
            break;
        case 3: {
            const auto at = randomPlace();
            ws.createDevice(*model::itemByKey(kItems[dice.roll(0, 3)]), at.x, at.y);
            break;
        }
        case 4:
            if (devices.size() > 2)
                ws.deleteDevices({editor::DeviceId(devices[dice.pick(devices)].id)});
            break;
        case 5:
            if (devices.size() > 1) {
                const auto& a = devices[dice.pick(devices)];
                const auto& b = devices[dice.pick(devices)];
                ws.addCable({editor::DeviceId(a.id),
                             dice.roll(0, static_cast<int>(model::portCountOf(a)) - 1)},
                            {editor::DeviceId(b.id),
                             dice.roll(0, static_cast<int>(model::portCountOf(b)) - 1)});
            }
            break;
        case 6:
            if (!cables.empty())
                ws.deleteCables({editor::CableId(cables[dice.pick(cables)].id)});
            break;
        case 7: {
            const auto it = std::find_if(devices.begin(), devices.end(), [](const auto& d) {
                return d.type == model::DeviceType::Switch;
            });
            if (it != devices.end()) {
                auto values = *it;
                values.portCount = dice.roll(4, 48);
                values.portVlans.reset();
                values.portModes.reset();
                values.portAllowedVlans.reset();
                values.managementIp.reset();
                ws.replaceDevice(values);
            }
            break;
        }
        case 8:
            if (!cables.empty()) {
                const auto& c = cables[dice.pick(cables)];
                if (editor::isManual(c))
                    ws.setCableWaypoints(editor::CableId(c.id), std::nullopt);
                else
                    ws.setCableWaypoints(editor::CableId(c.id),
                                         zyp::testing::randomWaypoints(dice.rng(), kExtent));
            }
            break;
        case 9:
            if (!devices.empty()) {
                ws.select({editor::DeviceId(devices[dice.pick(devices)].id),
                           editor::DeviceId(devices[dice.pick(devices)].id)},
                          {});
                ws.copy();
                const auto at = randomPlace();
                ws.paste(editor::Position{at.x, at.y});
            }
            break;
        case 10:
            ws.undo();
            break;
        default:
            ws.redo();
            break;
        }
        expectFreshRoutes("step " + std::to_string(step) + " operation " + std::to_string(op));
    }
}

} // namespace
