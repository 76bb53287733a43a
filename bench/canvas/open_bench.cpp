// Opening a saved project in the window as a student does: the file is decrypted and parsed on a
// worker, the network drawn, and its cables once the route worker has laid them. Reports the time
// to a painted window with every device, the time until the cables are drawn too, and the longest
// the window's thread was held meanwhile (how long the window did not answer).
#include "canvas/canvas_widget.h"
#include "files/document_text.h"
#include "files/secure_container.h"
#include "generated_network.h"
#include "host/workspace_controller.h"
#include "qt/bench_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

using namespace zyp;

void openProjectInWindow(benchmark::State& state) {
    auto generated = bench::generateNetwork(static_cast<int>(state.range(0)));
    bench::layOutNetwork(generated.network);
    const auto deviceCount = generated.network.devices.size();
    const auto cableCount = generated.network.cables.size();
    const auto key = bench::benchProjectKey();
    QTemporaryDir dir;
    const auto path = dir.filePath(QStringLiteral("klas.zyp"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        const auto document =
            files::writeWorkspaceDocument({{"Klas", std::move(generated.network)}});
        file.write(QByteArray::fromStdString(
            files::encryptProjectText(document, &key).container.value_or("")));
    }

    double painted = 0;
    double routed = 0;
    double held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::BenchWindow open(1280, 800, true);
        auto& ws = open.window->controller().workspace();
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        double longest = 0;
        auto step = [&](auto&& what) {
            const auto before = clock.nsecsElapsed();
            what();
            longest = std::max(longest, static_cast<double>(clock.nsecsElapsed() - before) / 1e6);
        };
        step([&] { open.window->openPath(path); });
        while (ws.live().devices.size() != deviceCount) {
            step([] { QApplication::processEvents(); });
            QThread::usleep(200);
        }
        step([&] { open.window->canvas().grab(); });
        painted += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        while (ws.routesPending() || ws.derived().routes.size() != cableCount) {
            step([] { QApplication::processEvents(); });
            QThread::usleep(200);
        }
        step([&] { open.window->canvas().grab(); });
        routed += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        held = std::max(held, longest);

        state.PauseTiming();
        open.window.reset();
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["paintedMs"] = painted / runs;
    state.counters["cablesDrawnMs"] = routed / runs;
    state.counters["longestHeldMs"] = held;
}

BENCHMARK(openProjectInWindow)
    ->Arg(300)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
