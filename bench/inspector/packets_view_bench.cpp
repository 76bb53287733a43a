// One "Stap" in the "Pakketten" view of a ping across a generated school network: the replay
// moves on, the table marks its row, the layers box tells the new message, and the window and
// the canvas (with the step's dot) are painted.
#include "bench_window.h"
#include "canvas/canvas_widget.h"
#include "generated_network.h"
#include "host/workspace_controller.h"
#include "inspector/inspector_window.h"
#include "inspector/inspector_windows.h"
#include "inspector/packets_panel.h"
#include "inspector/ping_tab.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

using namespace zyp;

void packetViewStep(benchmark::State& state) {
    bench::BenchWindow open(1280, 800);
    auto generated = bench::generateNetwork(static_cast<int>(state.range(0)));
    bench::layOutNetwork(generated.network);
    auto& ws = open.window->controller().workspace();
    ws.replaceActiveNetwork(std::move(generated.network));
    ws.openDevice(model::DeviceId(generated.vlan10Pc));
    QApplication::processEvents();
    auto* window = open.window->inspectors().window(editor::SlotKey::Slot1);
    window->chooseTab(inspector::TabKey::Ping);
    auto* tab = dynamic_cast<app::PingTab*>(window->shownBody());
    if (!tab) {
        state.SkipWithError("the PC has no Ping tab");
        return;
    }
    tab->ping(QStringLiteral("192.168.1.80"));
    open.clock.advance(5000);
    auto* panel = tab->packetsPanel();
    panel->setOpen(true);
    QApplication::processEvents();
    const auto count = ws.packets().traffic()->events.size();
    for (auto _ : state) {
        if (!ws.packets().canStep()) {
            state.PauseTiming();
            ws.packets().pick(0);
            QApplication::processEvents();
            state.ResumeTiming();
        }
        panel->stepButton()->click();
        QApplication::processEvents();
        open.window->canvas().repaint();
        benchmark::DoNotOptimize(window->grab());
    }
    state.counters["events"] = static_cast<double>(count);
}

} // namespace

BENCHMARK(packetViewStep)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);
