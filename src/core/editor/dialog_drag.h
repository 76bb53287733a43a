#pragma once

namespace zyp::editor {

// How much of a dialog's header always stays inside the window, so it can be grabbed again.
inline constexpr int kReachableHeaderStrip = 80;

// Window pixels: a pointer position or a dialog's offset from its centred place.
struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// One open dialog. A fresh value is the centred dialog at opening.
struct DialogDrag {
    PixelPoint offset;
    bool dragging = false;
    // As they were when the drag began.
    PixelPoint pressPointer;
    PixelPoint pressOffset;
    PixelRect pressHeader;
    bool operator==(const DialogDrag&) const = default;
};

// The offset for the pointer at `pointer`: the offset at the press plus the pointer's movement,
// limited so that the header's right edge stays at or right of the strip's width from the left
// edge, its left edge at or left of the strip's width from the right edge, and its top edge
// between the window's top and the strip's height above the bottom. When a window is too small
// for both limits of an axis, the left or top limit wins.
PixelPoint clampedDialogOffset(PixelPoint pressOffset, PixelPoint pressPointer, PixelPoint pointer,
                               PixelRect pressHeader, PixelSize window);

// A press on the header starts a drag with the left button only.
DialogDrag pressDialogHeader(const DialogDrag& drag, bool leftButton, PixelPoint pointer,
                             PixelRect header);
// Any pointer movement in the window while dragging; nothing changes otherwise.
DialogDrag moveDialogDrag(const DialogDrag& drag, PixelPoint pointer, PixelSize window);
// Releasing a button anywhere keeps the offset and ends the drag.
DialogDrag releaseDialogDrag(const DialogDrag& drag);

} // namespace zyp::editor
