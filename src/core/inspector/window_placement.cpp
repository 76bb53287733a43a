#include "inspector/window_placement.h"

#include "model/device_kinds.h"

#include <algorithm>

namespace zyp::inspector {

namespace {

constexpr double kMaxWidthShare = 0.92;
constexpr double kMaxHeightShare = 0.85;

} // namespace

int floatingWidthFor(model::DeviceType type) {
    return model::kindOf(type).floatingWidth;
}

PixelRect floatingRect(model::DeviceType type, PixelPoint floatPos, int contentHeight,
                       PixelSize window, int top) {
    const int width = std::max(
        0, std::min(floatingWidthFor(type), static_cast<int>(window.width * kMaxWidthShare)));
    const int height =
        std::max(0, std::min(contentHeight, static_cast<int>(window.height * kMaxHeightShare)));
    const int rightmost = window.width - width - kFloatMargin;
    // Not std::clamp: in a narrow window the bounds cross, and then the left one wins.
    const int x = rightmost < kFloatMargin
                      ? kFloatMargin
                      : std::max(kFloatMargin, std::min(floatPos.x, rightmost));
    const int lowest = window.height - height - kFloatMargin;
    const int y = lowest < top ? top : std::max(top, std::min(floatPos.y, lowest));
    return {x, y, width, height};
}

bool contains(const PixelRect& rect, PixelPoint point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

WindowDrag pressWindowHeader(PixelPoint pointer, PixelPoint windowCorner) {
    WindowDrag drag;
    drag.pressed = true;
    drag.press = pointer;
    drag.grabOffset = {pointer.x - windowCorner.x, pointer.y - windowCorner.y};
    return drag;
}

DragStep moveWindowDrag(const WindowDrag& drag, PixelPoint pointer, const PixelRect& panel) {
    if (!drag.pressed)
        return {drag, std::nullopt};
    WindowDrag next = drag;
    // The threshold counts only until it is first passed; after that the window follows the
    // pointer even back at the press point. Squared distances avoid a root: 4 px straight (16) is
    // still a click, 3 by 3 (18) is a drag.
    if (!next.moving) {
        const long long dx = pointer.x - drag.press.x;
        const long long dy = pointer.y - drag.press.y;
        if (dx * dx + dy * dy <= static_cast<long long>(kDragThreshold) * kDragThreshold)
            return {drag, std::nullopt};
        next.moving = true;
    }
    next.hoveringPanel = contains(panel, pointer);
    return {next, PixelPoint{pointer.x - drag.grabOffset.x, pointer.y - drag.grabOffset.y}};
}

bool docksOnRelease(const WindowDrag& drag, PixelPoint pointer, const PixelRect& panel) {
    // Tests the release point itself, since hoveringPanel dates from the last movement.
    return drag.pressed && drag.moving && contains(panel, pointer);
}

} // namespace zyp::inspector
