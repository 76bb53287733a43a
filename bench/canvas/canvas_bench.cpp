// Painting the canvas as the window does, on generated school networks laid out as a teacher would
// draw them: the scene built from the workspace and painted into an image the size of a canvas.
#include "canvas/scene_painter.h"
#include "open_workspace.h"
#include "scene/canvas_scene.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

using namespace zyp;

constexpr int kCanvasWidth = 1040; // a 1280 x 800 window less the toolbox and the bars
constexpr int kCanvasHeight = 730;

struct OpenNetwork : bench::OpenWorkspace {
    explicit OpenNetwork(int deviceCount) : OpenWorkspace(deviceCount) {
        // Zoomed out as far as the view goes, so as much of the network as possible is drawn.
        workspace.setView({0.5, 40, 40});
    }

    scene::Scene build() const {
        const scene::SceneInput input{workspace.live(),
                                      workspace.derived(),
                                      workspace.settings(),
                                      workspace.selection(),
                                      workspace.view(),
                                      kCanvasWidth,
                                      kCanvasHeight,
                                      true,
                                      std::nullopt,
                                      std::nullopt,
                                      std::nullopt,
                                      std::nullopt,
                                      nullptr,
                                      0,
                                      app::measuredTextWidth};
        return scene::buildCanvasScene(input);
    }

    void paint(QImage& image) const { paintBuilt(image, build()); }

    void paintBuilt(QImage& image, const scene::Scene& scene) const {
        QPainter painter(&image);
        app::paintScene(painter, scene, workspace.view(), kCanvasWidth, kCanvasHeight);
    }
};

void paintWholeCanvas(benchmark::State& state) {
    const OpenNetwork open(static_cast<int>(state.range(0)));
    QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        open.paint(image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The two halves of a paint apart: building the display list, and painting a built one.
void buildScene(benchmark::State& state) {
    const OpenNetwork open(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(open.build());
}

void paintBuiltScene(benchmark::State& state) {
    const OpenNetwork open(static_cast<int>(state.range(0)));
    const auto scene = open.build();
    QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        open.paintBuilt(image, scene);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// One pointer move of a dragged PC and the repaint that follows it.
void moveAndRepaint(benchmark::State& state) {
    OpenNetwork open(static_cast<int>(state.range(0)));
    auto& ws = open.workspace;
    const auto* pc = model::deviceById(ws.live(), open.pc);
    const double homeX = pc->x;
    const double y = pc->y;
    QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_ARGB32_Premultiplied);
    ws.beginDrag();
    int step = 0;
    for (auto _ : state) {
        const int offset = step % 40 < 20 ? step % 40 : 40 - step % 40;
        ++step;
        ws.moveDevices({{open.pc, model::Point{homeX + offset * editor::kGridSize, y, {}}}});
        open.paint(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    ws.endDrag();
}

BENCHMARK(paintWholeCanvas)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(buildScene)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(paintBuiltScene)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(moveAndRepaint)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv); // fonts and the icon renderer need it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
