// Cable routing as the canvas runs it after every change: all routes of a network at once, on
// classrooms of PCs wired to 8-port switches laid out in a grid.
#include "editor/cable_routing.h"
#include "editor/device_geometry.h"
#include "model/device_ports.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Built by appending: assigning a short literal trips a false warning of GCC 12 at -O3.
std::string numbered(char prefix, int number) {
    std::string id(1, prefix);
    id += std::to_string(number);
    return id;
}

using namespace zyp;

struct Classroom {
    std::vector<model::Device> devices;
    std::vector<model::Cable> cables;
};

// Every ninth device is a switch; the eight after it are PCs cabled to its ports in order.
Classroom generateClassroom(int deviceCount) {
    constexpr double kPitchX = 240;
    constexpr double kPitchY = 200;
    constexpr int kGroup = 9;
    Classroom out;
    const int columns = static_cast<int>(std::ceil(std::sqrt(deviceCount)));
    std::string currentSwitch;
    for (int i = 0; i < deviceCount; ++i) {
        model::Device d;
        d.id = numbered('d', i);
        const bool isSwitch = i % kGroup == 0;
        d.type = isSwitch ? model::DeviceType::Switch : model::DeviceType::Pc;
        if (isSwitch)
            d.portCount = 8;
        const auto snapped =
            editor::snapPosition(d.type, model::portCountOf(d), (i % columns) * kPitchX,
                                 static_cast<double>(i / columns) * kPitchY);
        d.x = snapped.x;
        d.y = snapped.y;
        if (isSwitch) {
            currentSwitch = d.id;
        } else {
            model::Cable c;
            c.id = numbered('c', i);
            c.from = {d.id, 0, {}};
            c.to = {currentSwitch, i % kGroup - 1, {}};
            out.cables.push_back(c);
        }
        out.devices.push_back(std::move(d));
    }
    return out;
}

void routeAllCables(benchmark::State& state) {
    const auto room = generateClassroom(static_cast<int>(state.range(0)));
    std::size_t routed = 0;
    for (auto _ : state) {
        auto result = editor::routeAll(room.devices, room.cables);
        routed = result.routes.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["devices"] = static_cast<double>(room.devices.size());
    state.counters["cables"] = static_cast<double>(room.cables.size());
    state.counters["routed"] = static_cast<double>(routed);
}

// Every route from scratch, with nothing left over from an earlier call.
// A device drag: one device in the middle moves a grid step per pointer move and all routes are
// recomputed each time.
void routeAllCablesDuringDrag(benchmark::State& state) {
    auto room = generateClassroom(static_cast<int>(state.range(0)));
    auto& dragged = room.devices[room.devices.size() / 2];
    const double homeX = dragged.x;
    int step = 0;
    editor::SearchScratch scratch; // kept across moves, as the workspace keeps it
    std::size_t filled = 0;
    std::size_t searched = 0;
    std::size_t spared = 0;
    for (auto _ : state) {
        dragged.x = homeX + ((step++ % 40) - 20) * editor::kGridSize;
        auto result = editor::routeAll(room.devices, room.cables, scratch);
        filled += scratch.windowsFilled;
        searched += scratch.searchesRun;
        spared += scratch.searchesSpared;
        benchmark::DoNotOptimize(result);
    }
    const auto moves = static_cast<double>(state.iterations());
    state.counters["windowsFilled"] = static_cast<double>(filled) / moves;
    state.counters["searches"] = static_cast<double>(searched) / moves;
    state.counters["spared"] = static_cast<double>(spared) / moves;
}

BENCHMARK(routeAllCables)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(routeAllCablesDuringDrag)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
