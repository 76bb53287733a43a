// The engine on generated networks: everything the window recomputes after an edit, and one ping
// and one browser request as a student starts them.
#include "editor/derive.h"
#include "generated_network.h"
#include "sim/ip_table.h"
#include "sim/ping_lines.h"
#include "sim/web_request.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zyp;

// Everything derived, routes included, with the route searches of the previous call kept and the
// routes shown handed back, as the workspace does: an edit the simulation reads leaves every
// route where it was.
void deriveAfterEdit(benchmark::State& state) {
    auto generated = bench::generateNetwork(static_cast<int>(state.range(0)));
    bench::layOutNetwork(generated.network);
    const model::GlobalSettings settings;
    editor::SearchScratch kept;
    auto shown = editor::derive(generated.network, settings, sim::plainNameLess, &kept);
    for (auto _ : state) {
        shown =
            editor::derive(generated.network, settings, sim::plainNameLess, &kept, &shown.routes);
        benchmark::DoNotOptimize(shown.status);
    }
    state.counters["devices"] = static_cast<double>(generated.network.devices.size());
    state.counters["cables"] = static_cast<double>(generated.network.cables.size());
}

// What the engine has computed for a network; routes are left out, as no evaluation reads them.
struct Prepared {
    explicit Prepared(int size) : generated(bench::generateNetwork(size)) {
        const auto& net = generated.network;
        derived.usableCables =
            sim::usableCables(net.cables, net.devices, model::GlobalSettings{}.autoMdix());
        const auto graph = sim::buildGraph(derived.usableCables, net.devices);
        derived.status = sim::networkStatus(net.devices, derived.usableCables, graph);
    }
    bench::GeneratedNetwork generated;
    editor::Derived derived;
};

// A ping evaluation builds its own view of the network, as it does when a student presses Ping.
void routedPing(benchmark::State& state) {
    const Prepared p(static_cast<int>(state.range(0)));
    const auto& devices = p.generated.network.devices;
    for (auto _ : state) {
        const sim::NetworkView view(devices, p.derived.usableCables, p.derived.status.assignments);
        const auto plan = sim::planPing(view, *view.device(p.generated.vlan10Pc), "192.168.1.80",
                                        [] { return 1; });
        if (!sim::pingSucceeded(plan.lines))
            state.SkipWithError(plan.lines.front().c_str());
        benchmark::DoNotOptimize(plan);
    }
}

void browseByName(benchmark::State& state) {
    const Prepared p(static_cast<int>(state.range(0)));
    const auto& devices = p.generated.network.devices;
    for (auto _ : state) {
        const sim::NetworkView view(devices, p.derived.usableCables, p.derived.status.assignments);
        const auto result = sim::evaluateWebRequest(view, *view.device(p.generated.vlan1Pc),
                                                    "http://www.school.test/", false);
        if (!result || result->page.status != sim::PageStatus::Webpage)
            state.SkipWithError(result ? result->page.message.c_str() : "geen resultaat");
        benchmark::DoNotOptimize(result);
    }
}

// The IP table dialog: every device's addresses with the conflicts among them.
void ipTableOfNetwork(benchmark::State& state) {
    const Prepared p(static_cast<int>(state.range(0)));
    const auto& net = p.generated.network;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            sim::ipTable(net.devices, net.cables, p.derived.status.assignments, true));
}

} // namespace

// 30,000 devices show how the engine grows past the largest network a class draws.
BENCHMARK(deriveAfterEdit)->Arg(30)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(ipTableOfNetwork)
    ->Arg(30)
    ->Arg(300)
    ->Arg(3000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(routedPing)->Arg(30)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(browseByName)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
