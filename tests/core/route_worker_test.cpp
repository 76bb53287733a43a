#include "editor/route_worker.h"
#include "network_builder.h"

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

namespace zyp::editor {
namespace {

struct Answers {
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::pair<std::uint64_t, RoutingResult>> received;

    void add(std::uint64_t generation, RoutingResult result) {
        {
            const std::lock_guard lock(mutex);
            received.emplace_back(generation, std::move(result));
        }
        arrived.notify_all();
    }
    // Waits until the answer for `generation` has come and returns everything received.
    std::vector<std::pair<std::uint64_t, RoutingResult>> until(std::uint64_t generation) {
        std::unique_lock lock(mutex);
        arrived.wait(lock,
                     [&] { return !received.empty() && received.back().first == generation; });
        return received;
    }
};

RouteRequest layout(std::uint64_t generation, double switchX) {
    testing::NetworkBuilder net;
    const auto pc = net.add("pc", "PC");
    const auto server = net.add("server-web", "Web");
    const auto sw = net.add("switch", "Switch");
    net.device(pc).x = 100;
    net.device(pc).y = 300;
    net.device(server).x = 500;
    net.device(server).y = 300;
    net.device(sw).x = switchX;
    net.device(sw).y = 100;
    net.cable(pc, 0, sw, 0);
    net.cable(server, 0, sw, 1);
    return {generation, net.network.devices, net.network.cables, {}};
}

TEST(RouteWorker, AnswersTheNewestRequestWithExactRoutes) {
    Answers answers;
    RouteWorker worker([&](std::uint64_t g, RoutingResult r) { answers.add(g, std::move(r)); });
    for (std::uint64_t g = 1; g <= 20; ++g)
        worker.submit(layout(g, 200 + 20.0 * g));
    const auto received = answers.until(20);
    // Requests that waited behind a newer one are skipped; answers never go back in time.
    for (std::size_t i = 1; i < received.size(); ++i)
        EXPECT_LT(received[i - 1].first, received[i].first);
    const auto last = layout(20, 600);
    EXPECT_EQ(received.back().second.routes, routeAll(last.devices, last.cables).routes);
}

// Destroyed while it searches and has work waiting: it returns, and nothing answers after that,
// since the receiver may be gone by then.
TEST(RouteWorker, NoAnswerAfterItIsDestroyed) {
    Answers answers;
    std::atomic<bool> destroyed = false;
    std::atomic<int> lateAnswers = 0;
    {
        RouteWorker worker([&](std::uint64_t g, RoutingResult r) {
            if (destroyed)
                ++lateAnswers;
            answers.add(g, std::move(r));
        });
        for (std::uint64_t g = 1; g <= 5; ++g)
            worker.submit(layout(g, 200 + 20.0 * g));
    }
    destroyed = true;
    // Anything still running on a worker thread would answer now; submit work to a fresh worker
    // and wait for it, which gives such a thread ample time.
    RouteWorker other([&](std::uint64_t g, RoutingResult r) { answers.add(g, std::move(r)); });
    other.submit(layout(99, 400));
    answers.until(99);
    EXPECT_EQ(lateAnswers, 0);
}

} // namespace
} // namespace zyp::editor
