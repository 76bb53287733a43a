// Painting the canvas as the window does, on generated school networks laid out as a teacher would
// draw them: the scene built from the workspace and painted into an image the size of a canvas.
#include "canvas/canvas_widget.h"
#include "canvas/scene_painter.h"
#include "canvas/static_layer.h"
#include "editor/route_worker.h"
#include "open_workspace.h"
#include "scene/canvas_scene.h"
#include "scene/traffic_dots.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <chrono>
#include <mutex>
#include <optional>

namespace {

using namespace zyp;

constexpr int kCanvasWidth = 1040; // a 1280 x 800 window less the toolbox and the bars
constexpr int kCanvasHeight = 730;

struct OpenNetwork : bench::OpenWorkspace {
    explicit OpenNetwork(int deviceCount) : OpenWorkspace(deviceCount) {
        // Zoomed out as far as the view goes, so as much of the network as possible is drawn.
        workspace.setView({0.5, 40, 40});
    }

    scene::Scene build(double timeMs = 0) const {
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
                                      timeMs,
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

// The traffic animation as the window runs it while nothing else changes: the dots' paths
// measured with the scene, then on every frame the dots moved on and only where they were and
// are repainted from the kept pictures.
struct DotsFrames {
    const OpenNetwork& open;
    scene::Scene scene;
    scene::DotPlan plan;
    app::StaticLayer layer;
    QImage image{kCanvasWidth, kCanvasHeight, QImage::Format_ARGB32_Premultiplied};
    double timeMs = 0;
    double area = 0;
    std::int64_t frames = 0;

    explicit DotsFrames(const OpenNetwork& network) : open(network), scene(network.build()) {
        const auto& ws = open.workspace;
        plan = scene::planDots({ws.live(), ws.derived(), ws.settings(), nullptr});
        layer.rebuild(scene, ws.view(), QSize(kCanvasWidth, kCanvasHeight), 1);
    }
    void frame(double stepMs) {
        const auto& view = open.workspace.view();
        timeMs += stepMs;
        const auto before = app::dotRects(scene, view);
        scene::setDots(scene, scene::dotsAt(plan, timeMs));
        // As a widget's update region: clipped to the canvas.
        const QRegion dirty =
            app::movedDotsRegion(before, app::dotRects(scene, view), image.rect());
        QPainter painter(&image);
        painter.setClipRegion(dirty);
        layer.paint(painter, scene, dirty);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        for (const QRect& rect : dirty)
            area += rect.width() * rect.height();
        ++frames;
    }
    void count(benchmark::State& state) const {
        state.counters["dots"] = static_cast<double>(scene.dotsCount);
        state.counters["repaintedShare"] =
            area / static_cast<double>(frames) / (kCanvasWidth * kCanvasHeight);
    }
};

// One frame of the traffic animation, 16 ms after the last.
void paintDotsFrame(benchmark::State& state) {
    const OpenNetwork open(static_cast<int>(state.range(0)));
    DotsFrames frames(open);
    for (auto _ : state)
        frames.frame(16);
    frames.count(state);
}

// One second of the traffic animation at the canvas's frame rate: the time of one iteration,
// over a second, is the share of a core the idle window spends on it (coreShare).
void animationSecond(benchmark::State& state) {
    const OpenNetwork open(static_cast<int>(state.range(0)));
    DotsFrames frames(open);
    constexpr int kFramesPerSecond = 1000 / app::CanvasWidget::kFrameIntervalMs;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFramesPerSecond; ++i)
            frames.frame(app::CanvasWidget::kFrameIntervalMs);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    frames.count(state);
    state.counters["framesPerSecond"] = kFramesPerSecond;
    state.counters["coreShare"] = seconds / static_cast<double>(state.iterations());
}

// What a change of the network costs on top of building the scene: drawing the kept pictures.
void rebuildStaticLayer(benchmark::State& state) {
    const OpenNetwork open(static_cast<int>(state.range(0)));
    const auto scene = open.build();
    app::StaticLayer layer;
    for (auto _ : state)
        layer.rebuild(scene, open.workspace.view(), QSize(kCanvasWidth, kCanvasHeight), 1);
}

// One pointer move of a dragged PC and the repaint that follows it.
void moveAndRepaint(benchmark::State& state) {
    OpenNetwork open(static_cast<int>(state.range(0)));
    auto& ws = open.workspace;
    QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_ARGB32_Premultiplied);
    ws.beginDrag();
    for (auto _ : state) {
        open.movePcOneStep();
        open.paint(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    ws.endDrag();
}

// The same with the routes searched on a worker thread, as the window does during a drag: the
// move and the repaint on the window's thread, answers taken in between as queued events would
// be. Counts how often fresh routes arrive.
void moveAndRepaintRoutesOnWorker(benchmark::State& state) {
    OpenNetwork open(static_cast<int>(state.range(0)));
    auto& ws = open.workspace;
    std::mutex mutex;
    std::optional<std::pair<std::uint64_t, editor::RoutingResult>> answer;
    editor::RouteWorker worker([&](std::uint64_t generation, editor::RoutingResult result) {
        const std::lock_guard lock(mutex);
        answer.emplace(generation, std::move(result));
    });
    ws.setRouteRequester([&](editor::RouteRequest request) { worker.submit(std::move(request)); });
    QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_ARGB32_Premultiplied);
    ws.beginDrag();
    std::int64_t answers = 0;
    for (auto _ : state) {
        {
            const std::lock_guard lock(mutex);
            if (answer) {
                ws.acceptRoutes(answer->first, std::move(answer->second));
                answer.reset();
                ++answers;
            }
        }
        open.movePcOneStep();
        open.paint(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["routeAnswers"] =
        benchmark::Counter(static_cast<double>(answers), benchmark::Counter::kIsRate);
    ws.setRouteRequester({});
    ws.endDrag();
}

BENCHMARK(paintWholeCanvas)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(buildScene)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(paintBuiltScene)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(paintDotsFrame)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(animationSecond)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuildStaticLayer)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(moveAndRepaint)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(moveAndRepaintRoutesOnWorker)
    ->Arg(30)
    ->Arg(300)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
