#pragma once

#include "editor/device_geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::editor {

inline constexpr double kMinZoom = 0.5;
inline constexpr double kMaxZoom = 2;
inline constexpr std::array<double, 10> kZoomSteps{0.5, 0.67, 0.75, 0.9,  1,
                                                   1.1, 1.25, 1.5,  1.75, 2};
// A gesture is a drag only once the pointer has moved more than this many screen pixels.
inline constexpr double kDragThreshold = 4;
inline constexpr double kKeyPanStep = 40;      // screen px, at once on a fresh key press
inline constexpr double kKeyPanSpeed = 700;    // screen px per second while keys are held
inline constexpr double kMaxFrameMs = 50;      // a stalled frame must not throw the view away
inline constexpr double kWheelLinePixels = 16; // wheel deltas counted in lines
inline constexpr double kMaxWheelStep = 50;    // one wheel event zooms by e^(0.2) at most
inline constexpr double kWheelZoomRate = 0.004;

inline constexpr std::string_view kZoomIndicatorTooltip =
    "Huidige zoom — klik om terug te gaan naar 100%";

// How the world is mapped onto the canvas: screen = world × zoom + pan. Shared by all tabs and
// never saved.
struct CanvasView {
    double zoom = 1;
    double panX = 0;
    double panY = 0;
    bool operator==(const CanvasView&) const = default;
};

// A rectangle in world coordinates, the same record as a device's obstacle box.
using WorldRect = Box;

// Points are canvas pixels from the top-left corner (screen) or world pixels (world).
Position screenToWorld(const CanvasView& view, Position screen);
Position worldToScreen(const CanvasView& view, Position world);
WorldRect visibleWorldRect(const CanvasView& view, double canvasWidth, double canvasHeight);
Position canvasCentre(double canvasWidth, double canvasHeight);

double clampZoom(double zoom);

// Zooms to the clamped zoom, keeping the world point under `anchor` where it is.
CanvasView zoomAt(const CanvasView& view, double newZoom, Position anchor);
CanvasView zoomAt(const CanvasView& view, const std::function<double(double)>& newZoom,
                  Position anchor);

// The step above / below `zoom`, ignoring a difference of 0.001 so that a zoom just off a step
// still moves a whole step.
double nextZoomStep(double zoom);
double previousZoomStep(double zoom);

CanvasView zoomIn(const CanvasView& view, double canvasWidth, double canvasHeight);
CanvasView zoomOut(const CanvasView& view, double canvasWidth, double canvasHeight);
CanvasView resetView();

// A Ctrl/Cmd wheel event (or pinch) at `anchor`; the caller leaves a plain wheel event alone.
double wheelZoomFactor(double deltaY, bool deltaInLines);
CanvasView wheelZoom(const CanvasView& view, double deltaY, bool deltaInLines, Position anchor);

CanvasView panBy(const CanvasView& view, double dx, double dy);

// Room kept around each device's box for what is drawn on its edges (status dot, badges, the
// delete button, port numbers and interface labels), and around the whole group in screen px.
inline constexpr double kFitDeviceMargin = 24;
inline constexpr double kFitCanvasPadding = 16;

// The view that shows every device, centred, at the largest zoom within the limits; a group too
// large for the smallest zoom is centred at that zoom. Nothing without devices.
std::optional<CanvasView> fitDevices(const std::vector<model::Device>& devices, double canvasWidth,
                                     double canvasHeight);

// A pan with the mouse: the pan follows the pointer once it has left the threshold around the
// press position, and keeps following it after that even when it comes back.
struct MousePan {
    Position press;
    double startPanX = 0;
    double startPanY = 0;
    bool moved = false; // once true the gesture is a pan, not a click (no context menu)
    bool operator==(const MousePan&) const = default;
};

MousePan beginMousePan(const CanvasView& view, Position press);

struct MousePanStep {
    MousePan pan;
    CanvasView view;
};
MousePanStep moveMousePan(const MousePan& pan, const CanvasView& view, Position pointer);

// Keys by physical position, so W/A/S/D work on every keyboard layout.
enum class PanKey : std::uint8_t { ArrowUp, ArrowDown, ArrowLeft, ArrowRight, W, A, S, D };

// Maps a physical key code ("ArrowUp", "KeyW", ...) to its pan key.
std::optional<PanKey> panKeyFromCode(std::string_view code);
Position panDirection(PanKey key);

// The keys held for a keyboard pan and whether the per-frame loop runs. Keys rather than
// directions are held, so releasing D does not stop a pan that ArrowRight still drives.
struct KeyboardPan {
    std::uint8_t held = 0; // one bit per PanKey
    bool running = false;

    bool isHeld(PanKey key) const { return (held & bit(key)) != 0; }
    bool anyHeld() const { return held != 0; }
    bool operator==(const KeyboardPan&) const = default;

    static constexpr std::uint8_t bit(PanKey key) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(key));
    }
};

struct KeyPanStep {
    KeyboardPan keys;
    CanvasView view;
    bool startLoop = false; // the caller schedules frames from now on
};
KeyPanStep pressKey(const KeyboardPan& keys, PanKey key, bool autoRepeat, const CanvasView& view);
KeyboardPan releaseKey(const KeyboardPan& keys, PanKey key);
KeyboardPan loseFocus(const KeyboardPan& keys);

struct FrameStep {
    KeyboardPan keys;
    CanvasView view;
    bool keepRunning = false;
};
// One frame of the loop, `dtMs` after the previous one.
FrameStep advanceFrame(const KeyboardPan& keys, const CanvasView& view, double dtMs);

std::string zoomIndicatorText(double zoom);

} // namespace zyp::editor
