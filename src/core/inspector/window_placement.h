#pragma once

#include "editor/dialog_drag.h"
#include "model/network.h"

#include <optional>

namespace zyp::inspector {

using editor::PixelPoint;
using editor::PixelRect;
using editor::PixelSize;

// The Inspector panel at the right edge of the main window.
inline constexpr int kPanelWidth = 360;
inline constexpr int kCollapsedPanelWidth = 40;
inline constexpr int kPanelAnimationMs = 150;

// A header drag starts once the pointer is more than this far from the press.
inline constexpr int kDragThreshold = 4;
// A floating window keeps this much room to the main window's left and right edges.
inline constexpr int kFloatMargin = 8;

// The width a floating window wants for its device type, before the main window limits it.
int floatingWidthFor(model::DeviceType type);

// Where a floating window lies in a main window of `window` size: its type's width but at most
// 92 % of the window's width, its content's height but at most 85 % of the window's height, its
// left edge `floatPos.x` kept 8 px inside both sides (8 when the window is too narrow for that).
// Its top edge `floatPos.y` is kept between `top` (the first row below the menu bar) and 8 px
// above the bottom edge less its height, `top` winning when the window is too low for both: a
// header above the window cannot be dragged back, a footer below it hides "Opslaan".
PixelRect floatingRect(model::DeviceType type, PixelPoint floatPos, int contentHeight,
                       PixelSize window, int top = 0);

// Whether `point` lies inside `rect` (right and bottom edges excluded).
bool contains(const PixelRect& rect, PixelPoint point);

// A drag of a window by its header. A fresh value is no drag.
struct WindowDrag {
    bool pressed = false;
    bool moving = false;        // the pointer went past the threshold since the press
    bool hoveringPanel = false; // while moving: the pointer is over the Inspector panel
    PixelPoint press;           // the pointer at the press
    PixelPoint grabOffset;      // the pointer minus the window's top-left corner at the press
    bool operator==(const WindowDrag&) const = default;
};

// A left-button press on the header; `windowCorner` is the window's top-left corner.
WindowDrag pressWindowHeader(PixelPoint pointer, PixelPoint windowCorner);

struct DragStep {
    WindowDrag drag;
    // Where the window floats to now; none while the pointer is still near the press.
    std::optional<PixelPoint> floatTo;
};
// A pointer movement while the button is held; `panel` is the Inspector panel's rectangle.
DragStep moveWindowDrag(const WindowDrag& drag, PixelPoint pointer, const PixelRect& panel);

// The release ends the drag; it docks the window when the drag moved and ends over the panel.
bool docksOnRelease(const WindowDrag& drag, PixelPoint pointer, const PixelRect& panel);

} // namespace zyp::inspector
