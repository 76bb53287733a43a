// What the editor does per user action on generated school networks laid out as a teacher would
// draw them: a pointer move while a device is dragged (new device list, routes) and an edit the
// simulation reads (new device list, everything derived, routes).
#include "editor/device_geometry.h"
#include "open_workspace.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zyp;

using bench::OpenWorkspace;

// Each iteration is one pointer move that takes the dragged PC one grid step further.
void pointerMoveDuringDrag(benchmark::State& state) {
    OpenWorkspace open(static_cast<int>(state.range(0)));
    auto& ws = open.workspace;
    ws.beginDrag();
    for (auto _ : state) {
        open.movePcOneStep();
        benchmark::DoNotOptimize(ws.derived().routes.size());
    }
    ws.endDrag();
    state.counters["devices"] = static_cast<double>(ws.live().devices.size());
    state.counters["cables"] = static_cast<double>(ws.live().cables.size());
}

// Switching a PC off and on: the simulation and the routes are recomputed.
void editTheSimulationReads(benchmark::State& state) {
    OpenWorkspace open(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        open.workspace.togglePower(open.pc);
        benchmark::DoNotOptimize(open.workspace.derived().status);
    }
}

BENCHMARK(pointerMoveDuringDrag)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(editTheSimulationReads)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
