// Exporting the whole network of a tab as a picture file, as BESTAND > "Exporteer als
// afbeelding…" does it: the picture scene built, painted and encoded. Reports the picture's size.
#include "canvas/picture_export.h"
#include "open_workspace.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zyp;

void exportPicture(benchmark::State& state, editor::PictureFormat format) {
    const bench::OpenWorkspace open(static_cast<int>(state.range(0)));
    const auto& ws = open.workspace;
    const auto render = app::activeTabPicture(ws, ws.settings());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto file = render(format);
        bytes = file ? file->size() : 0;
        benchmark::DoNotOptimize(file);
    }
    const auto picture =
        app::networkPicture(ws.live(), ws.derived(), ws.settings(), ws.showDeviceInfo());
    const double scale = scene::pictureScaleFor(picture.bounds);
    state.counters["width_px"] = (picture.bounds.right - picture.bounds.left) * scale;
    state.counters["height_px"] = (picture.bounds.bottom - picture.bounds.top) * scale;
    state.counters["kbytes"] = static_cast<double>(bytes) / 1024;
}

void exportPng(benchmark::State& state) {
    exportPicture(state, editor::PictureFormat::Png);
}

void exportSvg(benchmark::State& state) {
    exportPicture(state, editor::PictureFormat::Svg);
}

// Painting alone, without encoding: how much of a PNG export is the drawing.
void paintPng(benchmark::State& state) {
    const bench::OpenWorkspace open(static_cast<int>(state.range(0)));
    const auto& ws = open.workspace;
    const auto picture =
        app::networkPicture(ws.live(), ws.derived(), ws.settings(), ws.showDeviceInfo());
    for (auto _ : state)
        benchmark::DoNotOptimize(app::pictureImage(picture));
}

} // namespace

BENCHMARK(paintPng)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(exportPng)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(exportSvg)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
