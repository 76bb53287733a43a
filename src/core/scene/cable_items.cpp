// Cables: their paths coloured by status, the strips and handles that reshape them, the button
// group beside them, the preview of a cable being drawn and the dots of moving traffic.

#include "editor/cable_routing.h"
#include "editor/canvas_gestures.h"
#include "model/device_ports.h"
#include "scene/scene_builder.h"
#include "scene/status_look.h"
#include "scene/traffic_dots.h"

#include <algorithm>
#include <optional>

namespace zyp::scene {

namespace {

using model::DeviceType;
using sim::CableStatus;
using sim::Status;

// Widths are in world units, so cables grow and shrink with the zoom.
constexpr double kThick = 5;
constexpr double kThin = 4;
// The glow shows (14 - 5) / 2 = 4.5 on each side of a thick cable and 5 on each side of a thin
// one.
constexpr double kGlowWidth = 14;
constexpr double kGlowOpacity = 0.35;

std::string_view cableColor(CableStatus status) {
    switch (status) {
    case CableStatus::Conflict:
        return look::kDanger;
    case CableStatus::Management:
        return kOutOfBandColor;
    case CableStatus::Active:
        return statusLook(Status::Active).color;
    case CableStatus::Warning:
        break;
    }
    return statusLook(Status::Warning).color;
}

// Thick while traffic flows over the cable, or while a routed port or a management port at one
// of its ends is up, whatever colour the cable is drawn in.
bool thick(const SceneBuilder& b, const model::Cable& cable, CableStatus status) {
    // A conflict is thick by itself, without a look at traffic or ports.
    if (status == CableStatus::Conflict || b.in.derived.status.activeCableIds.contains(cable.id))
        return true;
    for (const auto* end : {&cable.from, &cable.to}) {
        // An end whose device is not found adds nothing, but the other end can still make the
        // cable thick.
        const auto* device = b.devices.find(model::deviceIdOf(*end));
        if (!device)
            continue;
        const auto port = model::portIndexOf(*end);
        const bool routed = device->type == DeviceType::RouterEnterprise;
        // On a server only port index 1 counts as the management port; on an enterprise router
        // every port counts as routed.
        const bool management = device->type == DeviceType::Server && port == 1;
        if ((routed || management) && b.portStatus(*device, port) == Status::Active)
            return true;
    }
    return false;
}

void addCable(SceneBuilder& b, const model::Cable& cable, const editor::Route& route) {
    const auto status = b.cableStatus(cable);
    if (b.cableSelected(cable.id))
        b.world(Layer::Cables, Role::CableGlow,
                PolylineShape{route.points, solid(look::kSelectionBlue, kGlowWidth), true},
                cable.id, -1, kGlowOpacity);
    b.world(Layer::Cables, Role::Cable,
            PolylineShape{route.points,
                          solid(cableColor(status), thick(b, cable, status) ? kThick : kThin),
                          true},
            cable.id);
    for (const auto& control : editor::segmentControls(route.anchors)) {
        const auto k = static_cast<std::size_t>(control.k);
        b.cableHit(HitKind::SegmentStrip,
                   StripArea{route.anchors[k], route.anchors[k + 1], editor::kSegmentStripWidth},
                   control.horizontal ? Cursor::RowResize : Cursor::ColResize,
                   editor::kSegmentStripTooltip, cable.id, control.k, control.horizontal);
    }
}

// Rebuilds the drawing from the input for every picture: start at the port, then one move to the
// pointer. Nothing is kept between pictures.
void addPreview(SceneBuilder& b) {
    if (!b.in.drawing)
        return;
    const auto& drawing = *b.in.drawing;
    const auto* device = b.devices.find(drawing.deviceId);
    // A device that is not found counts as a port that is not on the top side.
    const bool top = device && editor::portSide(*device, drawing.port) == editor::PortSide::Top;
    editor::CableDrawing preview({model::DeviceId(drawing.deviceId), drawing.port},
                                 drawing.portPosition, top);
    preview.move(drawing.pointer);
    // There is no cable yet, so the item carries the id and port of the device where the drawing
    // starts.
    b.world(Layer::Cables, Role::CablePreview,
            PolylineShape{preview.preview(), {colorOf(look::kPale), 3, {6, 6}}, true},
            drawing.deviceId, drawing.port);
}

void addHandles(SceneBuilder& b, const model::Cable& cable, const editor::Route& route) {
    const auto& dragged = b.in.draggedSegment;
    for (const auto& control : editor::segmentControls(route.anchors)) {
        if (!control.hasHandle)
            continue;
        // Both parts must match: segment numbers are counted per route, so the same number also
        // occurs on other cables.
        const bool active =
            dragged && dragged->cableId == cable.id && dragged->segment == control.k;
        // The long side lies along the segment: 16 by 7 on a horizontal one, 7 by 16 on a vertical
        // one.
        const Box box = control.horizontal ? centredBox(control.midpoint, 16, 7)
                                           : centredBox(control.midpoint, 7, 16);
        // The inset of 0.75 is half the 1.5 border, so the outer edge of the stroke falls on the
        // box, which is also the hit area.
        b.world(Layer::CableControls, Role::SegmentHandle,
                RectShape{grown(box, -0.75), Corners::all(4),
                          colorOf(active ? look::kSelectionBlue : look::kWhite),
                          solid(active ? look::kSelectionBlue : look::kPale, 1.5), std::nullopt},
                cable.id, control.k, active ? 1 : 0.85);
        b.cableHit(HitKind::SegmentHandle, box,
                   control.horizontal ? Cursor::RowResize : Cursor::ColResize,
                   editor::kSegmentHandleTooltip, cable.id, control.k, control.horizontal);
    }
}

// Delete (while selected) and reset (while laid by hand), side by side.
void addButtonGroup(SceneBuilder& b, const model::Cable& cable, const editor::Route& route) {
    const bool selected = b.cableSelected(cable.id);
    if (!selected && !route.manual)
        return;
    // The position depends on the route and the obstacles, and there may be none; then the cable
    // gets no buttons at all.
    const auto corner = editor::buttonGroupPosition(route.anchors, route.manual, b.obstacles());
    if (!corner)
        return;
    const double size = editor::kButtonGroupHeight;
    double left = corner->x;
    // Places a button at left and then moves left on by its size plus a gap of 4. The order of the
    // calls is therefore the order on screen, and a reset button without a delete button takes the
    // first place.
    const auto button = [&](HitKind kind, std::string_view icon, std::string_view color,
                            std::string_view tooltip) {
        const Position centre{left + size / 2, corner->y + size / 2};
        b.world(Layer::CableControls, Role::CableButton,
                bordered(centre, size / 2, look::kWhite, look::kBorderGrey, 1), cable.id);
        b.icon(Role::CableButtonIcon, icon, centre, 11, color, cable.id, Layer::CableControls);
        b.cableHit(kind, CircleArea{centre, size / 2}, Cursor::Pointer, tooltip, cable.id);
        left += size + 4;
    };
    if (selected)
        button(HitKind::DeleteCableButton, kTrashIcon, look::kDanger, editor::kDeleteCableText);
    if (route.manual)
        button(HitKind::ResetRouteButton, kResetRouteIcon, look::kSlate, editor::kResetRouteText);
}

} // namespace

void addCables(SceneBuilder& b) {
    const auto& cables = b.in.network.cables;
    for (std::size_t i = 0; i < cables.size(); ++i) {
        if (const auto* route = b.shownRoute(i))
            addCable(b, cables[i], *route);
    }
    addPreview(b);
    b.scene.dotsBegin = b.scene.world.size();
    setDots(b.scene, movingDots({b.in.network, b.in.derived, b.in.settings, b.in.ping, b.in.step},
                                b.in.timeMs));
}

void addCableControls(SceneBuilder& b) {
    const auto& cables = b.in.network.cables;
    for (std::size_t i = 0; i < cables.size(); ++i) {
        if (const auto* route = b.shownRoute(i)) {
            addHandles(b, cables[i], *route);
            addButtonGroup(b, cables[i], *route);
        }
    }
}

void addMarquee(SceneBuilder& b) {
    if (!b.in.marquee)
        return;
    const auto [start, current] = *b.in.marquee;
    // The pointer can move in any direction, so the corners are sorted first: start (50, 80) and
    // current (20, 100) give left 20, top 80, right 50, bottom 100.
    const Box box{std::min(start.x, current.x), std::min(start.y, current.y),
                  std::max(start.x, current.x), std::max(start.y, current.y)};
    // The border is one screen pixel at every zoom.
    b.world(Layer::Marquee, Role::Marquee,
            RectShape{box,
                      {},
                      colorOf("rgba(37,99,235,0.08)"),
                      solid(look::kSelectionBlue, 1 / b.in.view.zoom),
                      std::nullopt});
}

} // namespace zyp::scene
