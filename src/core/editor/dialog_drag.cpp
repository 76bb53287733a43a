/*
 * Moves a dialog by passing DialogDrag values along: a press stores the starting state, each move
 * derives a new offset from it, and a release ends the drag. The functions return a new value and
 * leave their argument untouched, so the caller has to keep the result.
 */
#include "editor/dialog_drag.h"

#include <algorithm>

namespace zyp::editor {

namespace {

// Not std::clamp: its bounds must not cross, and in a tiny window they do.
int limited(int value, int lowest, int highest) {
    // The outer max is applied last, so `lowest` wins when the bounds cross: limited(5, 10, 3)
    // gives 10.
    return std::max(lowest, std::min(value, highest));
}

} // namespace

// With an 80 pixel strip, a header at x 100 of width 300 and a window 800 wide, dx stays within
// -320 and 620; at 620 the header starts at 720, leaving 80 pixels visible.
PixelPoint clampedDialogOffset(PixelPoint pressOffset, PixelPoint pressPointer, PixelPoint pointer,
                               PixelRect pressHeader, PixelSize window) {
    // Limit the header's movement since the press; the offset moves by the same amount.
    const int dx = limited(pointer.x - pressPointer.x,
                           kReachableHeaderStrip - (pressHeader.x + pressHeader.width),
                           window.width - kReachableHeaderStrip - pressHeader.x);
    const int dy = limited(pointer.y - pressPointer.y, -pressHeader.y,
                           window.height - kReachableHeaderStrip - pressHeader.y);
    return {pressOffset.x + dx, pressOffset.y + dy};
}

DialogDrag pressDialogHeader(const DialogDrag& drag, bool leftButton, PixelPoint pointer,
                             PixelRect header) {
    if (!leftButton)
        return drag;
    DialogDrag next = drag;
    next.dragging = true;
    next.pressPointer = pointer;
    next.pressOffset = drag.offset;
    next.pressHeader = header;
    return next;
}

DialogDrag moveDialogDrag(const DialogDrag& drag, PixelPoint pointer, PixelSize window) {
    if (!drag.dragging)
        return drag;
    // Working from the press state, not the previous offset, means movement cut off by a limit
    // never accumulates.
    DialogDrag next = drag;
    next.offset =
        clampedDialogOffset(drag.pressOffset, drag.pressPointer, pointer, drag.pressHeader, window);
    return next;
}

DialogDrag releaseDialogDrag(const DialogDrag& drag) {
    DialogDrag next = drag;
    next.dragging = false;
    return next;
}

} // namespace zyp::editor
