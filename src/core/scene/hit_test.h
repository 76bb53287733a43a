#pragma once

#include "scene/display_list.h"

#include <optional>

namespace zyp::scene {

using Hit = HitRegion;

bool contains(const Area& area, Position point);

// The topmost region under the pointer, given in world and in canvas coordinates. The scene lists
// its regions in draw order, so the overlays come before the cable controls, the cable controls
// before the devices (later devices before earlier ones, a device's buttons and ports before its
// box) and the devices before the segment strips beneath them. None over empty canvas.
std::optional<Hit> hitTest(const Scene& scene, Position world, Position screen);

} // namespace zyp::scene
