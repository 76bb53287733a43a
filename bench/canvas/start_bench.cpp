// Start-up as the student meets it: the main window built, shown at its start size and painted
// once, offscreen. The process's own start (loading Qt, the fonts) lies outside; measure that on
// the program itself.
#include "generated_network.h"
#include "host/workspace_controller.h"
#include "qt/bench_window.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace zyp;

// Argument 0: the empty first tab of a start; otherwise a generated network of that many devices
// in the tab before the first paint, as when the program starts on a project file.
void startToPaintedWindow(benchmark::State& state) {
    const int devices = static_cast<int>(state.range(0));
    std::optional<model::Network> network;
    if (devices > 0) {
        auto generated = bench::generateNetwork(devices);
        bench::layOutNetwork(generated.network);
        network = std::move(generated.network);
    }
    files::KeySources keys;
    keys.environmentValue = files::encodeBase64(bench::benchProjectKey().bytes);
    for (auto _ : state) {
        model::MemorySettingsStore store;
        editor::ManualScheduler clock;
        app::MainWindow window(
            app::WindowServices{&store, &clock, nullptr, keys, [](std::string_view) {}});
        window.setAttribute(Qt::WA_DontShowOnScreen);
        if (network)
            window.controller().workspace().replaceActiveNetwork(*network);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.grab());
        state.PauseTiming();
        window.close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(startToPaintedWindow)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace
