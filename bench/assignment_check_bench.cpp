// "Controleer mijn werk" on generated school networks: the student's live network graded by an
// assignment of 50 goals, as the panel does on a click. A quarter of the PCs are off, so some
// goals fail and get their feedback.
#include "editor/assignment_check.h"
#include "editor/manual_scheduler.h"
#include "generated_network.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zyp;

constexpr std::size_t kGoals = 50;

// Pings between PCs across the tree, page requests by name, DHCP addresses and no conflicts, in
// the proportions of a teacher's assignment.
grading::Assignment assignmentFor(const model::Network& network) {
    std::vector<const model::Device*> pcs;
    for (const auto& device : network.devices) {
        if (device.type == model::DeviceType::Pc)
            pcs.push_back(&device);
    }
    grading::Assignment assignment;
    assignment.title = "Schoolnetwerk";
    auto& rules = assignment.rules.rules;
    rules.push_back({"Geen IP-conflicten", 1, grading::ConflictCheck{0}, 1});
    for (std::size_t i = 0; rules.size() < 6; ++i)
        rules.push_back({"Website", 1,
                         grading::BrowseCheck{pcs[i * 7 % pcs.size()]->label,
                                              "www.school.test",
                                              grading::Expectation::Ok,
                                              {},
                                              {},
                                              {}},
                         2});
    for (std::size_t i = 0; rules.size() < 10; ++i)
        rules.push_back({"DHCP", 1, grading::DhcpCheck{pcs[i * 5 % pcs.size()]->label}, 3});
    for (std::size_t i = 0; rules.size() < kGoals; ++i) {
        const auto* from = pcs[i * 3 % pcs.size()];
        const auto* to = pcs[(i * 11 + pcs.size() / 2) % pcs.size()];
        rules.push_back({"Ping", 1,
                         grading::PingCheck{from->label, to->label, grading::Expectation::Ok, {}},
                         4});
    }
    return assignment;
}

void checkWork(benchmark::State& state) {
    auto network = bench::generateNetwork(static_cast<int>(state.range(0))).network;
    std::size_t pc = 0;
    for (auto& device : network.devices) {
        if (device.type == model::DeviceType::Pc && pc++ % 4 == 0)
            device.powerState = "off";
    }
    editor::ManualScheduler clock;
    editor::Workspace workspace(model::GlobalSettings{}, clock);
    workspace.replaceActiveNetwork(network);
    const auto assignment = assignmentFor(workspace.live());
    std::int64_t points = 0;
    for (auto _ : state) {
        const auto check = editor::checkAssignment(workspace, assignment);
        points = check.grade.points;
        benchmark::DoNotOptimize(check);
    }
    state.counters["devices"] = static_cast<double>(workspace.live().devices.size());
    state.counters["goals"] = static_cast<double>(assignment.rules.rules.size());
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(checkWork)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
