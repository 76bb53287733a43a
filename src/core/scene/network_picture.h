#pragma once

// The network of one tab as a picture to hand in: every device and cable, on white, without
// what only the editor needs (selection, grid, cable controls, overlays, moving dots).

#include "scene/canvas_scene.h"

namespace zyp::scene {

// What a picture is made from: the network and what is derived from it, never the selection,
// the pointer or a gesture, so nothing of the editing state can show in it.
struct PictureInput {
    const model::Network& network;
    const editor::Derived& derived;
    const model::GlobalSettings& settings;
    bool showDeviceInfo = true;
    TextMeasure measure = estimatedTextWidth;
};

// White space around the drawing, in world units.
inline constexpr double kPictureMargin = 32;
// Device pixels per world unit of a PNG: twice the canvas at 100 %.
inline constexpr double kPictureScale = 2;
// A PNG never grows beyond these, so a huge network cannot exhaust memory; it is scaled down.
inline constexpr double kMaxPictureSide = 16000;
inline constexpr double kMaxPicturePixels = 64e6;

struct NetworkPicture {
    Scene scene; // world items only, in world coordinates
    Box bounds;  // what the picture shows: everything drawn plus the margin
};

NetworkPicture buildNetworkPicture(const PictureInput& input);

// The area an item covers, strokes and shadows included.
Box itemExtent(const Item& item);

// The area everything in `items` covers, strokes and shadows included, grown by `margin`; a box
// of twice the margin around the origin when there is nothing.
Box pictureBounds(const std::vector<Item>& items, double margin);

// Device pixels per world unit for a picture of `bounds`: `wanted`, or less when the picture
// would outgrow the limits above.
double pictureScaleFor(const Box& bounds, double wanted = kPictureScale);

} // namespace zyp::scene
