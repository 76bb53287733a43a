/*
 * Checks the arithmetic that turns zoom, pan and input events into a new CanvasView. The functions
 * take a view and return a changed one, so a test feeds each result into the next call, as the
 * caller of a running gesture has to. A mouse pan carries its press point and starting pan from
 * step to step; a keyboard pan carries its held keys and a running flag. The last tests fit a
 * group of devices into the canvas and check the zoom text.
 */
#include "editor/canvas_view.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace zyp::editor {
namespace {

constexpr double kWidth = 800;
constexpr double kHeight = 600;

// The mapping multiplies and divides by the zoom, so points are compared with a small tolerance
// rather than exactly.
void expectSamePoint(Position actual, Position expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

// The world point under `anchor` must not move when the zoom changes.
void expectAnchorKept(const CanvasView& before, const CanvasView& after, Position anchor) {
    expectSamePoint(screenToWorld(after, anchor), screenToWorld(before, anchor));
}

TEST(CanvasViewMapping, ScreenAndWorldConvertBothWays) {
    const CanvasView view{1.5, 120, -30};
    // Screen is world times zoom plus pan: 100 * 1.5 + 120 = 270 and 200 * 1.5 - 30 = 270. The pan
    // is therefore in screen pixels, not world units.
    expectSamePoint(worldToScreen(view, {100, 200}), {270, 270});
    expectSamePoint(screenToWorld(view, {270, 270}), {100, 200});
    expectSamePoint(screenToWorld(CanvasView{}, {37, 41}), {37, 41});
    for (const Position p : {Position{0, 0}, Position{-55.5, 13}, Position{1000, -400}})
        expectSamePoint(screenToWorld(view, worldToScreen(view, p)), p);
}

TEST(CanvasViewMapping, VisibleWorldRectangle) {
    EXPECT_EQ(visibleWorldRect(CanvasView{}, kWidth, kHeight), (WorldRect{0, 0, 800, 600}));
    // Each canvas corner is mapped back to the world: (0 - 100) / 2 = -50 and (0 + 50) / 2 = 25 at
    // the top left, (800 - 100) / 2 = 350 and (600 + 50) / 2 = 325 at the bottom right.
    EXPECT_EQ(visibleWorldRect(CanvasView{2, 100, -50}, kWidth, kHeight),
              (WorldRect{-50, 25, 350, 325}));
    EXPECT_EQ(visibleWorldRect(CanvasView{0.5, 0, 0}, kWidth, kHeight),
              (WorldRect{0, 0, 1600, 1200}));
}

TEST(CanvasViewZoom, StepsInAndOut) {
    struct Case {
        double from;
        double in;
        double out;
    };
    // A step goes to the next fixed level, not by a fixed factor: 1.05 goes in to 1.1 and out to
    // 1. A zoom very near a level counts as that level, so 0.9995 goes in to 1.1; without this the
    // step would only reach 1 and look like no change.
    const std::vector<Case> cases{
        {1, 1.1, 0.9},     {1.05, 1.1, 1},     {2, 2, 1.75},       {0.5, 0.67, 0.5},
        {0.52, 0.67, 0.5}, {0.9995, 1.1, 0.9}, {1.0005, 1.1, 0.9}, {1.8, 2, 1.75},
    };
    for (const auto& c : cases) {
        const CanvasView view{c.from, 0, 0};
        EXPECT_DOUBLE_EQ(zoomIn(view, kWidth, kHeight).zoom, c.in) << "in from " << c.from;
        EXPECT_DOUBLE_EQ(zoomOut(view, kWidth, kHeight).zoom, c.out) << "out from " << c.from;
    }
}

TEST(CanvasViewZoom, StepsKeepTheCanvasCentreInPlace) {
    const CanvasView view{1, 35, -80};
    const Position centre{400, 300};
    expectAnchorKept(view, zoomIn(view, kWidth, kHeight), centre);
    expectAnchorKept(view, zoomOut(view, kWidth, kHeight), centre);
    const auto in = zoomIn(view, kWidth, kHeight);
    // The distance from the centre to the pan scales with the zoom: 400 - 365 * 1.1 = -1.5, and
    // 300 - 380 * 1.1 = -118.
    EXPECT_DOUBLE_EQ(in.panX, 400 - (400 - 35) * 1.1);
    EXPECT_DOUBLE_EQ(in.panY, 300 - (300 + 80) * 1.1);
}

TEST(CanvasViewZoom, AtTheLimitsNothingChanges) {
    // The whole view is compared, pan included: when the zoom cannot change, the picture must not
    // slide either, wherever the anchor lies.
    const CanvasView max{2, 13, 17};
    EXPECT_EQ(zoomIn(max, kWidth, kHeight), max);
    EXPECT_EQ(zoomAt(max, 5.0, Position{1, 1}), max);
    const CanvasView min{0.5, -13, 9};
    EXPECT_EQ(zoomOut(min, kWidth, kHeight), min);
    EXPECT_EQ(zoomAt(min, 0.1, Position{700, 20}), min);
    const CanvasView same{1.25, 40, 50};
    EXPECT_EQ(zoomAt(same, 1.25, Position{300, 200}), same);
}

TEST(CanvasViewZoom, ZoomAtClampsAndKeepsTheAnchor) {
    struct Case {
        double wanted;
        double expected;
    };
    const CanvasView view{1, 60, -20};
    const Position anchor{250, 130};
    // Wanted zooms of 3 and 0.2 are clamped to 2 and 0.5. The anchor must still hold, so the pan
    // has to follow from the clamped zoom and not from the wanted one.
    for (const auto& c : std::vector<Case>{{1.6, 1.6}, {3, 2}, {0.2, 0.5}, {0.75, 0.75}}) {
        const auto zoomed = zoomAt(view, c.wanted, anchor);
        EXPECT_DOUBLE_EQ(zoomed.zoom, c.expected) << c.wanted;
        expectAnchorKept(view, zoomed, anchor);
    }
    // This overload computes the wanted zoom from the current one, here 1 * 2 = 2, and then moves
    // the pan to 250 - 190 * 2 = -130 and 130 - 150 * 2 = -170.
    const auto doubled = zoomAt(
        view, [](double z) { return z * 2; }, anchor);
    EXPECT_DOUBLE_EQ(doubled.zoom, 2);
    EXPECT_DOUBLE_EQ(doubled.panX, 250 - (250 - 60) * 2);
    EXPECT_DOUBLE_EQ(doubled.panY, 130 - (130 + 20) * 2);
}

TEST(CanvasViewZoom, ResetAndPan) {
    EXPECT_EQ(resetView(), (CanvasView{1, 0, 0}));
    // The offset is added to the pan as it is, unscaled by the zoom of 1.5: 10 - 15 = -5 and 20 +
    // 5 = 25.
    EXPECT_EQ(panBy(CanvasView{1.5, 10, 20}, -15, 5), (CanvasView{1.5, -5, 25}));
}

TEST(CanvasViewZoom, WheelSteps) {
    struct Case {
        double deltaY;
        bool inLines;
        double exponent; // the factor is e^exponent
    };
    // The exponent is -0.004 per pixel, with a line counted as 16 pixels, so 3 lines give 48 *
    // -0.004 = -0.192. One event counts for at most 50 pixels: 100 pixels and 5 lines (80 pixels)
    // both stop at -0.2, while -49 still gives 0.196.
    const std::vector<Case> cases{
        {100, false, -0.2}, {3, true, -0.192}, {-100, false, 0.2},
        {10, false, -0.04}, {5, true, -0.2},   {-1, true, 0.064},
        {0, false, 0},      {50, false, -0.2}, {-49, false, 0.196},
    };
    const Position anchor{120, 480};
    for (const auto& c : cases) {
        EXPECT_NEAR(wheelZoomFactor(c.deltaY, c.inLines), std::exp(c.exponent), 1e-12)
            << c.deltaY << (c.inLines ? " lines" : " px");
        // Starting from zoom 1 makes the new zoom equal to the factor, and the largest steps,
        // about 0.82 and 1.22, stay clear of the limits.
        const CanvasView view{1, -40, 70};
        const auto zoomed = wheelZoom(view, c.deltaY, c.inLines, anchor);
        EXPECT_NEAR(zoomed.zoom, std::exp(c.exponent), 1e-12);
        expectAnchorKept(view, zoomed, anchor);
    }
    EXPECT_NEAR(wheelZoom(CanvasView{}, 100, false, anchor).zoom, 0.819, 0.001);
}

TEST(CanvasViewZoom, WheelStopsAtTheLimits) {
    const CanvasView min{0.5, 10, 10};
    EXPECT_EQ(wheelZoom(min, 100, false, Position{300, 300}), min);
    // 1.9 * e^0.2 is about 2.32, so the result is clamped to 2.
    EXPECT_DOUBLE_EQ(wheelZoom(CanvasView{1.9, 0, 0}, -100, false, Position{}).zoom, 2);
}

TEST(CanvasViewMousePan, FollowsThePointerOnlyPastTheThreshold) {
    struct Case {
        Position pointer;
        bool pans;
    };
    const CanvasView view{1.25, 30, 40};
    const Position press{200, 100};
    // The straight-line distance must exceed 4: exactly 4 along one axis does not pan and 4.5
    // does. (3, 2) is about 3.6 and stays, while (3, 3) is about 4.24 and pans, though neither
    // axis reaches 4.
    const std::vector<Case> cases{
        {{200, 100}, false},  {{204, 100}, false}, {{200, 96}, false}, {{203, 102}, false},
        {{204.5, 100}, true}, {{203, 103}, true},  {{190, 100}, true}, {{200, 160}, true},
    };
    for (const auto& c : cases) {
        const auto step = moveMousePan(beginMousePan(view, press), view, c.pointer);
        EXPECT_EQ(step.pan.moved, c.pans) << c.pointer.x << "," << c.pointer.y;
        // Once past the threshold the full offset from the press counts; nothing is taken off for
        // the threshold, and the zoom does not scale it.
        const CanvasView expected =
            c.pans ? CanvasView{1.25, 30 + c.pointer.x - 200, 40 + c.pointer.y - 100} : view;
        EXPECT_EQ(step.view, expected) << c.pointer.x << "," << c.pointer.y;
    }
}

TEST(CanvasViewMousePan, OnceMovedTheGestureStaysAPan) {
    const CanvasView view{1, 0, 0};
    auto step = moveMousePan(beginMousePan(view, {50, 50}), view, {70, 50});
    ASSERT_TRUE(step.pan.moved);
    // Back near the press point: still panning, relative to the remembered pan.
    step = moveMousePan(step.pan, step.view, {51, 49});
    EXPECT_TRUE(step.pan.moved);
    // The offset (1, -1) is added to the pan at the press, which was 0. Adding it to the current
    // pan of 20 would give 21 and count the earlier movement twice.
    EXPECT_EQ(step.view, (CanvasView{1, 1, -1}));
}

TEST(CanvasViewKeyboardPan, KeyCodes) {
    struct Case {
        const char* code;
        std::optional<PanKey> key;
    };
    // The codes name key positions, like KeyboardEvent.code in browsers, so the character "w" is
    // not accepted where "KeyW" is.
    const std::vector<Case> cases{
        {"ArrowUp", PanKey::ArrowUp},
        {"ArrowDown", PanKey::ArrowDown},
        {"ArrowLeft", PanKey::ArrowLeft},
        {"ArrowRight", PanKey::ArrowRight},
        {"KeyW", PanKey::W},
        {"KeyA", PanKey::A},
        {"KeyS", PanKey::S},
        {"KeyD", PanKey::D},
        {"KeyQ", std::nullopt},
        {"w", std::nullopt},
        {"Space", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(panKeyFromCode(c.code), c.key) << c.code;
}

TEST(CanvasViewKeyboardPan, FreshPressStepsAgainstTheDirection) {
    struct Case {
        PanKey key;
        double panX;
        double panY;
    };
    // The pan moves the picture, so it runs against the key: ArrowUp adds 40 to panY, which brings
    // what lies above into view.
    const std::vector<Case> cases{
        {PanKey::ArrowUp, 0, 40},     {PanKey::W, 0, 40},         {PanKey::ArrowDown, 0, -40},
        {PanKey::S, 0, -40},          {PanKey::ArrowLeft, 40, 0}, {PanKey::A, 40, 0},
        {PanKey::ArrowRight, -40, 0}, {PanKey::D, -40, 0},
    };
    for (const auto& c : cases) {
        const auto step = pressKey(KeyboardPan{}, c.key, false, CanvasView{});
        EXPECT_EQ(step.view, (CanvasView{1, c.panX, c.panY})) << static_cast<int>(c.key);
        EXPECT_TRUE(step.keys.isHeld(c.key));
        EXPECT_TRUE(step.keys.running);
        // startLoop tells the caller to begin calling advanceFrame; the running flag in the keys
        // records that this has been asked for.
        EXPECT_TRUE(step.startLoop);
    }
}

TEST(CanvasViewKeyboardPan, RepeatsAndHeldKeysDoNotStep) {
    const CanvasView view{1, 0, 0};
    const auto first = pressKey(KeyboardPan{}, PanKey::ArrowRight, false, view);
    // The key is already held, so even a press that is not marked as a repeat makes no second step
    // of 40.
    const auto again = pressKey(first.keys, PanKey::ArrowRight, false, first.view);
    EXPECT_EQ(again.view, first.view);
    EXPECT_FALSE(again.startLoop);
    const auto repeat = pressKey(first.keys, PanKey::ArrowRight, true, first.view);
    EXPECT_EQ(repeat.view, first.view);
    EXPECT_FALSE(repeat.startLoop);

    // A repeat of a key not yet held joins the set without the step.
    const auto joined = pressKey(KeyboardPan{}, PanKey::S, true, view);
    EXPECT_EQ(joined.view, view);
    EXPECT_TRUE(joined.keys.isHeld(PanKey::S));
    EXPECT_TRUE(joined.startLoop);

    // Another key while the loop runs steps but starts no second loop.
    const auto second = pressKey(first.keys, PanKey::ArrowDown, false, first.view);
    EXPECT_EQ(second.view, (CanvasView{1, -40, -40}));
    EXPECT_FALSE(second.startLoop);
}

TEST(CanvasViewKeyboardPan, FramesMoveAt700PixelsPerSecond) {
    struct Case {
        std::vector<PanKey> keys;
        double dtMs;
        double panX;
        double panY;
    };
    // At 700 pixels per second, 20 ms is 14 pixels. With two axes in use each gets 14 / √2, about
    // 9.9, so a diagonal is no faster than a straight pan.
    const double diagonal = 14 / std::sqrt(2.0);
    const std::vector<Case> cases{
        {{PanKey::ArrowRight}, 20, -14, 0},
        {{PanKey::W}, 10, 0, 7},
        {{PanKey::ArrowRight}, 200, -35, 0}, // a long frame counts as 50 ms
        {{PanKey::ArrowRight}, 50, -35, 0},
        {{PanKey::ArrowRight, PanKey::ArrowDown}, 20, -diagonal, -diagonal},
        {{PanKey::A, PanKey::ArrowUp}, 20, diagonal, diagonal},
        {{PanKey::ArrowRight, PanKey::D}, 20, -14, 0}, // same direction twice is no faster
        {{PanKey::ArrowLeft, PanKey::ArrowRight}, 20, 0, 0},
        {{PanKey::ArrowLeft, PanKey::ArrowRight, PanKey::S}, 20, 0, -14},
        {{PanKey::ArrowUp}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        KeyboardPan keys;
        // The keys are pressed as repeats, which adds them to the held set without the 40 pixel
        // step, so just the frame's own movement is measured.
        for (const auto key : c.keys)
            keys = pressKey(keys, key, true, CanvasView{}).keys;
        const auto frame = advanceFrame(keys, CanvasView{}, c.dtMs);
        // Held keys keep the loop going even when they cancel out or no time has passed; the
        // movement itself does not decide it.
        EXPECT_TRUE(frame.keepRunning);
        EXPECT_NEAR(frame.view.panX, c.panX, 1e-9) << c.keys.size() << " keys, " << c.dtMs;
        EXPECT_NEAR(frame.view.panY, c.panY, 1e-9) << c.keys.size() << " keys, " << c.dtMs;
        EXPECT_EQ(frame.view.zoom, 1);
        EXPECT_EQ(frame.keys, keys);
    }
}

TEST(CanvasViewKeyboardPan, RightAndDownTogetherCover700PixelsPerSecond) {
    KeyboardPan keys;
    CanvasView view;
    auto step = pressKey(keys, PanKey::ArrowRight, false, view);
    step = pressKey(step.keys, PanKey::ArrowDown, false, step.view);
    keys = step.keys;
    // The two presses have already stepped the view by 40 on each axis, so the distance is
    // measured from here. Sixty frames make one second: 700 along the diagonal, about -495 on each
    // axis.
    const CanvasView start = step.view;
    view = start;
    for (int frame = 0; frame < 60; ++frame) { // 60 frames of 16⅔ ms
        const auto next = advanceFrame(keys, view, 1000.0 / 60);
        keys = next.keys;
        view = next.view;
    }
    const double dx = view.panX - start.panX;
    const double dy = view.panY - start.panY;
    EXPECT_NEAR(std::hypot(dx, dy), 700, 1e-6);
    EXPECT_NEAR(dx, dy, 1e-9);
    EXPECT_LT(dx, 0);
}

TEST(CanvasViewKeyboardPan, ReleaseAndFocusLossStopTheLoop) {
    auto step = pressKey(KeyboardPan{}, PanKey::ArrowRight, false, CanvasView{});
    step = pressKey(step.keys, PanKey::D, false, step.view);

    // Releasing D leaves ArrowRight driving the pan.
    auto keys = releaseKey(step.keys, PanKey::D);
    EXPECT_TRUE(keys.isHeld(PanKey::ArrowRight));
    EXPECT_FALSE(keys.isHeld(PanKey::D));
    auto frame = advanceFrame(keys, CanvasView{}, 20);
    EXPECT_TRUE(frame.keepRunning);
    EXPECT_NEAR(frame.view.panX, -14, 1e-9);

    // With nothing held the next frame ends the loop and leaves the view alone.
    keys = releaseKey(frame.keys, PanKey::ArrowRight);
    // Letting go of the last key does not clear running; the next advanceFrame does that and
    // reports the end, after which a press asks for a new loop.
    EXPECT_TRUE(keys.running);
    const CanvasView view{1.1, 3, 4};
    frame = advanceFrame(keys, view, 20);
    EXPECT_FALSE(frame.keepRunning);
    EXPECT_FALSE(frame.keys.running);
    EXPECT_EQ(frame.view, view);
    EXPECT_TRUE(pressKey(frame.keys, PanKey::W, false, view).startLoop);

    // Losing the focus empties the set and stops the loop at once.
    keys = loseFocus(step.keys);
    EXPECT_FALSE(keys.anyHeld());
    EXPECT_FALSE(keys.running);
    EXPECT_FALSE(advanceFrame(keys, view, 20).keepRunning);
    // D counts as a fresh press because the focus loss dropped it from the held set, so it steps
    // again: 3 - 40 = -37.
    EXPECT_EQ(pressKey(keys, PanKey::D, false, view).view, (CanvasView{1.1, -37, 4}));
}

model::Device deviceAt(model::DeviceType type, double x, double y, std::int64_t ports = 0) {
    model::Device device;
    device.type = type;
    device.x = x;
    device.y = y;
    // Zero means that portCount is left unset, not that the device has no ports.
    if (ports > 0)
        device.portCount = ports;
    return device;
}

// The device's box with the room for its edge marks, on the screen.
Box screenBox(const CanvasView& view, const model::Device& device) {
    // Only the difference between the two margins is added, because obstacleBox is taken to
    // include kObstacleMargin already.
    const double grow = kFitDeviceMargin - kObstacleMargin;
    const Box box = obstacleBox(device);
    const auto topLeft = worldToScreen(view, {box.left - grow, box.top - grow});
    const auto bottomRight = worldToScreen(view, {box.right + grow, box.bottom + grow});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// Every device within the canvas, `padding` px in from its edges.
bool allInside(const CanvasView& view, const std::vector<model::Device>& devices,
               double padding = kFitCanvasPadding) {
    // A fitted box can lie exactly on the padding line, so rounding must not push it over.
    constexpr double kSlack = 1e-9;
    for (const auto& device : devices) {
        const Box box = screenBox(view, device);
        if (box.left < padding - kSlack || box.top < padding - kSlack ||
            box.right > kWidth - padding + kSlack || box.bottom > kHeight - padding + kSlack)
            return false;
    }
    return true;
}

TEST(CanvasViewFit, ShowsEveryDeviceCentredAtTheLargestZoomAllowed) {
    using model::DeviceType;
    struct Case {
        const char* name;
        std::vector<model::Device> devices;
        double zoom; // 0: as large as fits, below the limits
        bool allFit;
    };
    // A single PC would fit at more than the largest zoom and is held at kMaxZoom. The pair 4000
    // apart needs less than kMinZoom, so it stays at that limit and sticks out of the canvas.
    const std::vector<Case> cases{
        {"one PC: the largest zoom", {deviceAt(DeviceType::Pc, 100, 100)}, kMaxZoom, true},
        {"spread network, far from the origin",
         {deviceAt(DeviceType::Switch, -400, 900, 24), deviceAt(DeviceType::Pc, 600, 1200),
          deviceAt(DeviceType::RouterConsumer, 100, 700)},
         0,
         true},
        {"a tall column",
         {deviceAt(DeviceType::Pc, 0, 0), deviceAt(DeviceType::Server, 0, 700)},
         0,
         true},
        {"wider than the smallest zoom shows",
         {deviceAt(DeviceType::Pc, 0, 0), deviceAt(DeviceType::Pc, 4000, 300)},
         kMinZoom,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = fitDevices(c.devices, kWidth, kHeight);
        ASSERT_TRUE(view.has_value());
        if (c.zoom > 0)
            EXPECT_DOUBLE_EQ(view->zoom, c.zoom);
        else
            EXPECT_TRUE(view->zoom > kMinZoom && view->zoom < kMaxZoom) << view->zoom;
        // Padding 0 asks only whether the devices are visible at all; the padding itself is
        // checked further down.
        EXPECT_EQ(allInside(*view, c.devices, 0), c.allFit);
        // Centred: the group's outer edges lie as far from the canvas edges on both sides.
        Box group = screenBox(*view, c.devices.front());
        for (const auto& device : c.devices) {
            const Box box = screenBox(*view, device);
            group = {std::min(group.left, box.left), std::min(group.top, box.top),
                     std::max(group.right, box.right), std::max(group.bottom, box.bottom)};
        }
        EXPECT_NEAR(group.left, kWidth - group.right, 1e-6);
        EXPECT_NEAR(group.top, kHeight - group.bottom, 1e-6);
        if (c.zoom == 0) {
            // As large as fits: one side has just the canvas padding left.
            EXPECT_NEAR(std::min(group.left, group.top), kFitCanvasPadding, 1e-6);
            EXPECT_FALSE(
                allInside(zoomAt(*view, view->zoom * 1.05, {kWidth / 2, kHeight / 2}), c.devices));
        }
    }
}

TEST(CanvasViewFit, NothingToFitWithoutDevices) {
    // Without devices there is no box to centre, so the result is empty and callers must test it
    // before use.
    EXPECT_FALSE(fitDevices({}, kWidth, kHeight).has_value());
}

TEST(CanvasViewIndicator, ShowsTheRoundedPercentage) {
    struct Case {
        double zoom;
        const char* text;
    };
    // The percentage is rounded to the nearest whole number, not cut off: 1.0049 is 100.49 and
    // shows 100, while 1.2351 is 123.51 and shows 124.
    const std::vector<Case> cases{
        {1, "Zoom: 100%"},      {1.1, "Zoom: 110%"},    {0.67, "Zoom: 67%"},
        {0.5, "Zoom: 50%"},     {2, "Zoom: 200%"},      {std::exp(-0.2), "Zoom: 82%"},
        {1.0049, "Zoom: 100%"}, {1.2351, "Zoom: 124%"}, {1.7551, "Zoom: 176%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zoomIndicatorText(c.zoom), c.text) << c.zoom;
    EXPECT_EQ(kZoomIndicatorTooltip, "Huidige zoom — klik om terug te gaan naar 100%");
}

} // namespace
} // namespace zyp::editor
