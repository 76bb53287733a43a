#include "scene/overlay_layout.h"

#include <algorithm>

namespace zyp::scene {

OverlayPlaces placeOverlays(const OverlaySizes& s) {
    const double bottom = s.canvasHeight - kOverlayBottomMargin;
    const double zoomRight = s.canvasWidth - kOverlaySideMargin;
    Box zoom{zoomRight - s.zoomWidth, bottom - s.zoomHeight, zoomRight, bottom};
    double buttonLeft = s.canvasWidth / 2 - s.buttonWidth / 2;
    const double buttonLimit = zoom.left - kOverlayGap;
    if (buttonLeft + s.buttonWidth > buttonLimit) {
        if (buttonLimit - s.buttonWidth >= kOverlaySideMargin) {
            buttonLeft = buttonLimit - s.buttonWidth;
        } else {
            // No room for both in one row: the indicator goes up, the button keeps the middle.
            const double top = bottom - s.buttonHeight - kOverlayGap;
            zoom = {zoomRight - s.zoomWidth, top - s.zoomHeight, zoomRight, top};
        }
    }
    const Box button{buttonLeft, bottom - s.buttonHeight, buttonLeft + s.buttonWidth, bottom};
    return {button, zoom, button.left - kOverlayGap, std::min(button.top, zoom.top) - kOverlayGap};
}

} // namespace zyp::scene
