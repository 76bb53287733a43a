// The messages of one ping on generated networks, as a student asks for them: a view of the
// network, then every event from the first ARP question to the last reply.
#include "editor/derive.h"
#include "generated_network.h"
#include "packets/packet_events.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zyp;

void pingEventsAcross(benchmark::State& state) {
    auto generated = bench::generateNetwork(static_cast<int>(state.range(0)));
    const auto& net = generated.network;
    const auto usable =
        sim::usableCables(net.cables, net.devices, model::GlobalSettings{}.autoMdix());
    const auto status =
        sim::networkStatus(net.devices, usable, sim::buildGraph(usable, net.devices));
    std::size_t count = 0;
    for (auto _ : state) {
        const sim::NetworkView view(net.devices, usable, status.assignments);
        const diagnosis::Inputs inputs{view, net.cables, false};
        const auto events =
            packets::pingEvents(inputs, *view.device(generated.vlan10Pc), "192.168.1.80");
        if (events.empty() || events.back().dropped)
            state.SkipWithError("de ping komt niet aan");
        count = events.size();
        benchmark::DoNotOptimize(events);
    }
    state.counters["devices"] = static_cast<double>(net.devices.size());
    state.counters["events"] = static_cast<double>(count);
}

} // namespace

BENCHMARK(pingEventsAcross)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
