/*
 * Calculates how the world is shown on the canvas, as a zoom and a pan in screen pixels. Nothing
 * is stored here: functions take the current view or pan record and return a new one, which the
 * caller passes in again at the next event. Buttons and wheel go through zoomAt, which limits the
 * zoom and corrects the pan. For the keyboard, pressKey tells the caller when to start a frame
 * loop, and advanceFrame moves the view until it reports that no key is held.
 */
#include "editor/canvas_view.h"

#include <algorithm>
#include <cmath>

namespace zyp::editor {

namespace {

constexpr double kStepTolerance = 0.001;

} // namespace

Position screenToWorld(const CanvasView& view, Position screen) {
    return {(screen.x - view.panX) / view.zoom, (screen.y - view.panY) / view.zoom};
}

Position worldToScreen(const CanvasView& view, Position world) {
    return {world.x * view.zoom + view.panX, world.y * view.zoom + view.panY};
}

// These are the canvas corners (0, 0) and (width, height) put through screenToWorld.
WorldRect visibleWorldRect(const CanvasView& view, double canvasWidth, double canvasHeight) {
    return {-view.panX / view.zoom, -view.panY / view.zoom, (canvasWidth - view.panX) / view.zoom,
            (canvasHeight - view.panY) / view.zoom};
}

Position canvasCentre(double canvasWidth, double canvasHeight) {
    return {canvasWidth / 2, canvasHeight / 2};
}

double clampZoom(double zoom) {
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

CanvasView zoomAt(const CanvasView& view, double newZoom, Position anchor) {
    const double zoom = clampZoom(newZoom);
    // At a zoom limit the view comes back untouched, so further wheel events cannot make the pan
    // drift by rounding.
    if (zoom == view.zoom)
        return view;
    // The distance from the anchor to the pan origin scales with the zoom. Going from zoom 1 to 2
    // at anchor 200 with pan 50 gives 200 - 150 * 2 = -100, and world point 150 stays at 150 * 2 -
    // 100 = 200.
    const double ratio = zoom / view.zoom;
    return {zoom, anchor.x - (anchor.x - view.panX) * ratio,
            anchor.y - (anchor.y - view.panY) * ratio};
}

CanvasView zoomAt(const CanvasView& view, const std::function<double(double)>& newZoom,
                  Position anchor) {
    return zoomAt(view, newZoom(view.zoom), anchor);
}

// Relies on the steps being in ascending order. From 1 the result is 1.1, but from 1.0995 it is
// 1.25, because 1.1 lies within the tolerance.
double nextZoomStep(double zoom) {
    for (const double step : kZoomSteps) {
        if (step > zoom + kStepTolerance)
            return step;
    }
    return kMaxZoom;
}

double previousZoomStep(double zoom) {
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it) {
        if (*it < zoom - kStepTolerance)
            return *it;
    }
    return kMinZoom;
}

CanvasView zoomIn(const CanvasView& view, double canvasWidth, double canvasHeight) {
    return zoomAt(view, nextZoomStep(view.zoom), canvasCentre(canvasWidth, canvasHeight));
}

CanvasView zoomOut(const CanvasView& view, double canvasWidth, double canvasHeight) {
    return zoomAt(view, previousZoomStep(view.zoom), canvasCentre(canvasWidth, canvasHeight));
}

CanvasView resetView() {
    return {};
}

double wheelZoomFactor(double deltaY, bool deltaInLines) {
    // Three lines count as 48 pixels and give a factor of e^(-0.192), about 0.83; four lines would
    // be 64 and are cut to 50. Because the factor is exponential, equal scrolls back and forth
    // cancel out unless a zoom limit intervenes. A negative delta zooms in.
    const double step = std::clamp(deltaInLines ? deltaY * kWheelLinePixels : deltaY,
                                   -kMaxWheelStep, kMaxWheelStep);
    return std::exp(-kWheelZoomRate * step);
}

CanvasView wheelZoom(const CanvasView& view, double deltaY, bool deltaInLines, Position anchor) {
    return zoomAt(view, view.zoom * wheelZoomFactor(deltaY, deltaInLines), anchor);
}

CanvasView panBy(const CanvasView& view, double dx, double dy) {
    return {view.zoom, view.panX + dx, view.panY + dy};
}

std::optional<CanvasView> fitDevices(const std::vector<model::Device>& devices, double canvasWidth,
                                     double canvasHeight) {
    if (devices.empty())
        return std::nullopt;
    // The obstacle box is the device's box with a margin already; widen it to the fit margin.
    const auto boxOf = [](const model::Device& device) {
        const double grow = kFitDeviceMargin - kObstacleMargin;
        const Box box = obstacleBox(device);
        return Box{box.left - grow, box.top - grow, box.right + grow, box.bottom + grow};
    };
    // Seeding with a real box avoids an artificial starting range; visiting the first device again
    // in the loop changes nothing.
    Box all = boxOf(devices.front());
    for (const auto& device : devices) {
        const Box box = boxOf(device);
        all = {std::min(all.left, box.left), std::min(all.top, box.top),
               std::max(all.right, box.right), std::max(all.bottom, box.bottom)};
    }
    // A canvas smaller than its padding would give zero or negative room, and at least 1 keeps the
    // ratios positive.
    const double roomX = std::max(1.0, canvasWidth - 2 * kFitCanvasPadding);
    const double roomY = std::max(1.0, canvasHeight - 2 * kFitCanvasPadding);
    // The tighter direction decides. A canvas of 832 by 632 leaves 800 by 600, so a group of 400
    // by 400 gets min(2, 1.5) = 1.5.
    const double zoom =
        clampZoom(std::min(roomX / (all.right - all.left), roomY / (all.bottom - all.top)));
    const Position middle{(all.left + all.right) / 2, (all.top + all.bottom) / 2};
    // Solves screen = world * zoom + pan for the pan that puts the middle of the group at the
    // centre of the canvas.
    return CanvasView{zoom, canvasWidth / 2 - middle.x * zoom, canvasHeight / 2 - middle.y * zoom};
}

MousePan beginMousePan(const CanvasView& view, Position press) {
    return {press, view.panX, view.panY, false};
}

MousePanStep moveMousePan(const MousePan& pan, const CanvasView& view, Position pointer) {
    const double dx = pointer.x - pan.press.x;
    const double dy = pointer.y - pan.press.y;
    MousePan next = pan;
    if (!next.moved && std::hypot(dx, dy) > kDragThreshold)
        next.moved = true;
    if (!next.moved)
        return {next, view};
    // Adds the whole distance since the press to the pan at the press, so the grabbed point stays
    // under the pointer as long as the zoom does not change. The zoom comes from the current view.
    return {next, {view.zoom, pan.startPanX + dx, pan.startPanY + dy}};
}

std::optional<PanKey> panKeyFromCode(std::string_view code) {
    if (code == "ArrowUp")
        return PanKey::ArrowUp;
    if (code == "ArrowDown")
        return PanKey::ArrowDown;
    if (code == "ArrowLeft")
        return PanKey::ArrowLeft;
    if (code == "ArrowRight")
        return PanKey::ArrowRight;
    if (code == "KeyW")
        return PanKey::W;
    if (code == "KeyA")
        return PanKey::A;
    if (code == "KeyS")
        return PanKey::S;
    if (code == "KeyD")
        return PanKey::D;
    return std::nullopt;
}

Position panDirection(PanKey key) {
    switch (key) {
    case PanKey::ArrowUp:
    case PanKey::W:
        // Screen y grows downwards, so up is negative.
        return {0, -1};
    case PanKey::ArrowDown:
    case PanKey::S:
        return {0, 1};
    case PanKey::ArrowLeft:
    case PanKey::A:
        return {-1, 0};
    case PanKey::ArrowRight:
    case PanKey::D:
        return {1, 0};
    }
    return {0, 0};
}

KeyPanStep pressKey(const KeyboardPan& keys, PanKey key, bool autoRepeat, const CanvasView& view) {
    KeyPanStep step{keys, view, false};
    // The pan moves against the direction, so pressing right brings what lies to the right.
    if (!autoRepeat && !keys.isHeld(key)) {
        const auto direction = panDirection(key);
        step.view = panBy(view, -direction.x * kKeyPanStep, -direction.y * kKeyPanStep);
    }
    // The key is also recorded on an automatic repeat, which only skips the immediate step.
    step.keys.held = static_cast<std::uint8_t>(keys.held | KeyboardPan::bit(key));
    // Only the first key starts the loop; a second loop beside it would double the speed.
    step.startLoop = !keys.running;
    step.keys.running = true;
    return step;
}

KeyboardPan releaseKey(const KeyboardPan& keys, PanKey key) {
    KeyboardPan next = keys;
    // The running flag stays set until the next frame finds no key held. A key pressed before that
    // frame thus joins the existing loop.
    next.held = static_cast<std::uint8_t>(keys.held & ~KeyboardPan::bit(key));
    return next;
}

// A release that happens while the focus is elsewhere may not arrive, so all keys are dropped to
// keep the pan from running on.
KeyboardPan loseFocus(const KeyboardPan&) {
    return {};
}

FrameStep advanceFrame(const KeyboardPan& keys, const CanvasView& view, double dtMs) {
    if (!keys.anyHeld())
        return {KeyboardPan{}, view, false};
    // A frame counts for at most 50 ms, or 35 pixels at full speed, and a negative time counts as
    // zero.
    const double dt = std::clamp(dtMs, 0.0, kMaxFrameMs) / 1000;
    double sumX = 0;
    double sumY = 0;
    for (const auto key : {PanKey::ArrowUp, PanKey::ArrowDown, PanKey::ArrowLeft,
                           PanKey::ArrowRight, PanKey::W, PanKey::A, PanKey::S, PanKey::D}) {
        if (keys.isHeld(key)) {
            const auto direction = panDirection(key);
            sumX += direction.x;
            sumY += direction.y;
        }
    }
    // Normalised, so a diagonal is no faster than a straight pan.
    double length = std::hypot(sumX, sumY);
    // Opposite keys cancel to zero, and dividing by 1 then gives no movement while the loop keeps
    // running. ArrowRight with D sums to 2 and is divided by 2, so doubled keys are no faster.
    if (length == 0)
        length = 1;
    const double distance = kKeyPanSpeed * dt;
    KeyboardPan next = keys;
    next.running = true;
    return {next, panBy(view, -sumX / length * distance, -sumY / length * distance), true};
}

std::string zoomIndicatorText(double zoom) {
    // Rounds rather than truncates, so a zoom stored just below 0.67 still reads 67%.
    return "Zoom: " + std::to_string(std::lround(zoom * 100)) + "%";
}

} // namespace zyp::editor
