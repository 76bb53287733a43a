// The "Waarom?" of a failed ping on generated networks, as the workspace computes it when a
// student presses Ping: its own view of the network, then the explanation.
#include "diagnosis/diagnosis.h"
#include "editor/derive.h"
#include "generated_network.h"
#include "sim/ping_lines.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using namespace zyp;

struct Broken {
    Broken(int size, const std::function<void(bench::GeneratedNetwork&)>& fault)
        : generated(bench::generateNetwork(size)) {
        fault(generated);
        const auto& net = generated.network;
        usable = sim::usableCables(net.cables, net.devices, model::GlobalSettings{}.autoMdix());
        status = sim::networkStatus(net.devices, usable, sim::buildGraph(usable, net.devices));
    }
    bench::GeneratedNetwork generated;
    sim::Cables usable;
    sim::NetworkStatus status;
};

model::Device& deviceOf(bench::GeneratedNetwork& generated, const std::string& id) {
    for (auto& device : generated.network.devices) {
        if (device.id == id)
            return device;
    }
    return generated.network.devices.front();
}

void explainFrom(benchmark::State& state, const Broken& broken, const std::string& code) {
    const auto& net = broken.generated.network;
    for (auto _ : state) {
        const sim::NetworkView view(net.devices, broken.usable, broken.status.assignments);
        const diagnosis::Inputs inputs{view, net.cables, false};
        const auto found = diagnosis::explainPing(
            inputs, *view.device(broken.generated.vlan10Pc), "192.168.1.80");
        if (found.ok || found.findings.front().code != code)
            state.SkipWithError(found.ok ? "de ping werkt" : found.findings.front().text.c_str());
        benchmark::DoNotOptimize(found);
    }
    state.counters["devices"] = static_cast<double>(net.devices.size());
}

// The far VLAN 10 PC pings the web server while the router's VLAN 10 interface is shut down: the
// explanation walks the cable path to the router and names the interface.
void explainPing(benchmark::State& state) {
    const Broken broken(static_cast<int>(state.range(0)), [](bench::GeneratedNetwork& g) {
        for (auto& device : g.network.devices) {
            if (device.type == model::DeviceType::RouterEnterprise)
                (*device.enterpriseRouter->interfaces)[1].second.shutdown = true;
        }
    });
    explainFrom(state, broken, "vlan-mismatch");
}

// The same PC with a gateway that is not the router's: the route is found, the gateway named.
void explainPingWrongGateway(benchmark::State& state) {
    const Broken broken(static_cast<int>(state.range(0)), [](bench::GeneratedNetwork& g) {
        deviceOf(g, g.vlan10Pc).config.gateway = "10.10.0.99";
    });
    explainFrom(state, broken, "wrong-gateway");
}

} // namespace

BENCHMARK(explainPing)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(explainPingWrongGateway)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
