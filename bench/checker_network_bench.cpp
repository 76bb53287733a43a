// What the checker's table, status and ping compute, on networks of thousands of DHCP clients:
// every step must grow linearly with the number of devices.
#include "sim/ip_table.h"
#include "sim/network_evaluation.h"
#include "sim/ping_lines.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace zyp;

// A DHCP server on a tree of 48-port switches (three child switches each) holding `pcCount`
// DHCP PCs. Built directly, without the toolbox's naming, which looks at every device.
model::Network dhcpNetwork(int pcCount) {
    // Device order matters to callers: the server comes first, and with a pcCount above zero the
    // last device is a PC, because each visited switch gets its child switches before its PCs.
    model::Network net;
    // Devices and cables draw from one counter, so no id is used twice: the server is d1, the root
    // switch d2 and the cable between them d3.
    int nextId = 1;
    auto id = [&nextId] { return "d" + std::to_string(nextId++); };
    // Returns the id as a copy, since a reference into the vector would dangle once a later
    // push_back reallocates it. Until the next add, the new device is net.devices.back(), which
    // the callers use to finish configuring it.
    auto add = [&](model::DeviceType type, std::string label) -> std::string {
        model::Device device;
        device.id = id();
        device.type = type;
        device.label = std::move(label);
        net.devices.push_back(std::move(device));
        return net.devices.back().id;
    };
    auto cable = [&](const std::string& a, std::int64_t pa, const std::string& b, std::int64_t pb) {
        model::Cable c;
        c.id = id();
        c.from = {a, pa, {}};
        c.to = {b, pb, {}};
        net.cables.push_back(std::move(c));
    };
    const auto server = add(model::DeviceType::Server, "DHCP-1");
    {
        auto& config = net.devices.back().config;
        config.ipMode = "static";
        config.ipAddress = "10.0.0.1";
        config.subnetMask = "255.254.0.0";
        model::ServerRoles roles;
        roles.dhcpEnabled = true;
        roles.dhcpScope.emplace();
        roles.dhcpScope->startIp = "10.0.0.10";
        roles.dhcpScope->endIp = "10.1.255.250";
        config.serverRoles = roles;
        config.firewall.emplace();
        config.firewall->enabled = false;
    }
    int switches = 0;
    auto addSwitch = [&] {
        const auto sw = add(model::DeviceType::Switch, "Switch-" + std::to_string(++switches));
        net.devices.back().portCount = 48;
        return sw;
    };
    std::vector<std::string> queue{addSwitch()};
    // Port 47 of the root stays free for the server: the loop below uses ports 1 to 46 only, and
    // port 0 is a child switch's uplink.
    cable(server, 0, queue.front(), 47);
    int pcs = 0;
    // Breadth first: every visited switch gets three children and up to 43 PCs. For 3000 PCs, 70
    // switches are visited, which makes 211 switches, 141 of them without PCs. The queue cannot
    // run out, as each visit adds three entries.
    for (std::size_t next = 0; pcs < pcCount; ++next) {
        // Copied, because the push_back below may reallocate the queue while this id is still
        // needed.
        const auto sw = queue[next];
        for (std::int64_t port = 1; port <= 3; ++port) {
            queue.push_back(addSwitch());
            cable(queue.back(), 0, sw, port);
        }
        for (std::int64_t port = 4; port < 47 && pcs < pcCount; ++port) {
            const auto pc = add(model::DeviceType::Pc, "PC-" + std::to_string(++pcs));
            net.devices.back().config.ipMode = "dhcp";
            cable(pc, 0, sw, port);
        }
    }
    return net;
}

// `pairCount` pairs of static PCs, each pair joined by its own cable: as many segments as pairs.
model::Network manySegments(int pairCount) {
    model::Network net;
    for (int i = 0; i < 2 * pairCount; ++i) {
        model::Device pc;
        pc.id = "d" + std::to_string(i + 1);
        pc.type = model::DeviceType::Pc;
        pc.label = "PC-" + std::to_string(i + 1);
        pc.config.ipMode = "static";
        pc.config.ipAddress =
            "10.0." + std::to_string(i / 2 / 250) + "." + std::to_string(i / 2 % 250 + 1 + i % 2);
        pc.config.subnetMask = "255.255.0.0";
        net.devices.push_back(std::move(pc));
        // Only the second PC of a pair lays the cable, when its partner is the one but last
        // device.
        if (i % 2 == 1) {
            model::Cable cable;
            cable.id = "c" + std::to_string(i);
            cable.from = {net.devices[net.devices.size() - 2].id, 0, {}};
            cable.to = {net.devices.back().id, 0, {}};
            net.cables.push_back(std::move(cable));
        }
    }
    return net;
}

// `count` static PCs on one switch, all on one address: a single conflict of `count` interfaces.
model::Network sharedAddress(int count) {
    // Reuses the static PCs and drops their cables. An odd count is rounded down to whole pairs.
    auto net = manySegments(count / 2);
    net.cables.clear();
    model::Device hub;
    hub.id = "hub";
    hub.type = model::DeviceType::Switch;
    hub.label = "Switch-1";
    for (auto& pc : net.devices) {
        pc.config.ipAddress = "10.0.0.1";
        model::Cable cable;
        cable.id = "c" + pc.id;
        cable.from = {pc.id, 0, {}};
        cable.to = {hub.id, 0, {}};
        net.cables.push_back(std::move(cable));
    }
    // Added after the loop, so that it gets no address or cable of its own and the vector does not
    // grow while it is iterated.
    net.devices.push_back(std::move(hub));
    return net;
}

// The argument counts devices, so 3000 gives 1500 segments. The evaluation is constructed inside
// the loop and is therefore what is timed.
void statusOfManySegments(benchmark::State& state) {
    const auto net = manySegments(static_cast<int>(state.range(0)) / 2);
    for (auto _ : state) {
        const sim::NetworkEvaluation evaluation(net.devices, net.cables, true);
        benchmark::DoNotOptimize(evaluation.status.activeRoutes.size());
    }
}

// Times the evaluation and the table together, as the table needs the assignments the evaluation
// worked out.
void ipTableOfDhcpNetwork(benchmark::State& state) {
    const auto net = dhcpNetwork(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const sim::NetworkEvaluation evaluation(net.devices, net.cables, true);
        benchmark::DoNotOptimize(
            sim::ipTable(net.devices, net.cables, evaluation.status.assignments, true));
    }
    // Higher than the argument, as the server and switches count too: 3212 for 3000 PCs.
    state.counters["devices"] = static_cast<double>(net.devices.size());
}

// Times the table alone: the PCs are static, so it is given empty assignments and no evaluation is
// run.
void ipTableOfOneLargeConflict(benchmark::State& state) {
    const auto net = sharedAddress(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(sim::ipTable(net.devices, net.cables, {}, true));
}

void pingAcrossDhcpNetwork(benchmark::State& state) {
    const auto net = dhcpNetwork(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const sim::NetworkEvaluation evaluation(net.devices, net.cables, true);
        // The last PC hangs deep in the tree, four levels below the root for 3000 PCs and six for
        // 30,000, while the server it pings is on the root itself.
        const auto& last = net.devices.back();
        benchmark::DoNotOptimize(sim::planPing(evaluation.view, *evaluation.view.device(last.id),
                                               "10.0.0.1", [] { return 1; }));
    }
}

} // namespace

// Sizes are a factor of ten apart, so a linear step takes about ten times as long in the second
// run and a quadratic one about a hundred.
BENCHMARK(ipTableOfDhcpNetwork)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(statusOfManySegments)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(ipTableOfOneLargeConflict)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(pingAcrossDhcpNetwork)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
