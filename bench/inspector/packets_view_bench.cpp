// One "Stap" in the "Pakketten" view of a ping across a generated school network: the replay
// moves on, the table marks its row, the layers box tells the new message, and the window and
// the canvas (with the step's dot) are laid out and painted.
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
        if (state.range(1) > 0)
            QApplication::processEvents();
        if (state.range(1) > 1)
            open.window->canvas().repaint();
    }
    state.counters["events"] = static_cast<double>(count);
}

} // namespace

// Second argument: 0 the click alone (the replay, the panel's table and layers, every listener of
// the workspace), 1 also the events it posts (layout and the paint of what changed, the canvas's
// scene built anew with the dot), 2 also one more whole paint of the canvas.
BENCHMARK(packetViewStep)->ArgsProduct({{30, 300}, {0, 1, 2}})->Unit(benchmark::kMillisecond);
