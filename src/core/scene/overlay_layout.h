#pragma once

// Where the canvas's own overlays stand at the bottom of the canvas: the IP-table button, the
// zoom indicator and the conflict panel, so that none covers another at any canvas size.

#include "editor/device_geometry.h"

namespace zyp::scene {

using editor::Box;

// From the canvas's edges: left and right, and below the lowest row.
inline constexpr double kOverlaySideMargin = 14;
inline constexpr double kOverlayBottomMargin = 18;
// Between two overlays.
inline constexpr double kOverlayGap = 8;

struct OverlaySizes {
    double canvasWidth = 0;
    double canvasHeight = 0;
    double buttonWidth = 0; // the IP-table button
    double buttonHeight = 0;
    double zoomWidth = 0; // the zoom indicator
    double zoomHeight = 0;
};

struct OverlayPlaces {
    Box button;
    Box zoom;
    // A conflict panel in the bottom row ends this far right, before the button.
    double besideRight = 0;
    // A conflict panel that does not fit beside the button ends this high, above every overlay.
    double aboveBottom = 0;
};

// The button in the middle of the bottom row and the zoom indicator at its right end. When the
// button would reach the indicator, it moves left to end a gap before it; when that would push it
// past the left margin, the indicator stands above the button's row at the right instead.
OverlayPlaces placeOverlays(const OverlaySizes& sizes);

} // namespace zyp::scene
