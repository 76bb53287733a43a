#include "scene/scene_builder.h"

#include "editor/device_geometry.h"
#include "model/device_ports.h"

#include <algorithm>
#include <limits>

namespace zyp::scene {

using model::DeviceType;

// Moves each edge outwards by `by`, so width and height grow by twice that; a negative value
// shrinks the box.
Box grown(const Box& box, double by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

Box centredBox(Position centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2,
            centre.y + height / 2};
}

Stroke solid(std::string_view color, double width) {
    return {colorOf(color), width, {}};
}

CircleShape bordered(Position centre, double radius, std::string_view fill, std::string_view edge,
                     double border) {
    // The stroke straddles the circle's line, so the radius gives up half the border. With radius
    // 7 and border 2 the circle gets radius 6 and its stroke covers 5 to 7.
    return {centre, radius - border / 2, colorOf(fill), solid(edge, border), std::nullopt};
}

namespace {

// The area a route's points cover.
Box routeBox(const editor::Route& route) {
    const auto& points = route.points;
    Box box{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const auto& p : points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

} // namespace

SceneBuilder::SceneBuilder(const SceneInput& input)
    : in(input), devices(input.network.devices), measure(input.measure),
      m_cabledPorts(input.network.devices, devices, input.network.cables) {
    for (const auto& id : input.selection.devices)
        m_selectedDevices.insert(id.str());
    for (const auto& id : input.selection.cables)
        m_selectedCables.insert(id.str());
    // The visible world with room for what sticks out of a device or a route: badges, labels,
    // glows and button groups. A canvas without a size shows everything.
    constexpr double kReach = 80;
    const auto visible =
        editor::visibleWorldRect(input.view, input.canvasWidth, input.canvasHeight);
    m_view =
        input.canvasWidth > 0 && input.canvasHeight > 0
            ? Box{visible.left - kReach, visible.top - kReach, visible.right + kReach,
                  visible.bottom + kReach}
            : Box{-std::numeric_limits<double>::infinity(),
                  -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                  std::numeric_limits<double>::infinity()};
    m_shownRoutes.reserve(input.network.cables.size());
    for (const auto& cable : input.network.cables) {
        const auto found = input.derived.routes.find(cable.id);
        const editor::Route* route = found == input.derived.routes.end() ? nullptr : &found->second;
        m_shownRoutes.push_back(
            route && (route->points.empty() || inView(routeBox(*route))) ? route : nullptr);
    }
    std::size_t ports = 0;
    for (const auto& device : input.network.devices) {
        m_obstacles.push_back(editor::obstacleBox(device));
        ports += static_cast<std::size_t>(std::max<std::int64_t>(0, model::portCountOf(device)));
    }
    // Roughly what a device with its ports and a cable with its controls take, so the lists grow
    // once instead of many times over.
    const auto deviceCount = input.network.devices.size();
    const auto cableCount = input.network.cables.size();
    scene.world.reserve(12 * deviceCount + 3 * ports + 4 * cableCount);
    scene.hits.reserve(3 * deviceCount + ports + 4 * cableCount + 3);
}

// The boxes overlap unless one lies wholly beyond an edge of the other. The comparisons include
// equality, so a box that just touches the edge still counts as in view.
bool SceneBuilder::inView(const Box& box) const {
    return box.right >= m_view.left && box.left <= m_view.right && box.bottom >= m_view.top &&
           box.top <= m_view.bottom;
}

void SceneBuilder::world(Layer layer, Role role, Shape shape, const std::string& owner,
                         std::int64_t index, double opacity) {
    scene.world.push_back({layer, role, std::move(shape), opacity, owner, index});
}

// Overlay items go to a list of their own, with no owner, index -1 and full opacity.
void SceneBuilder::overlay(Role role, Shape shape) {
    scene.overlay.push_back({Layer::Overlay, role, std::move(shape), 1, {}, -1});
}

void SceneBuilder::icon(Role role, std::string_view name, Position centre, double size,
                        std::string_view color, const std::string& owner, Layer layer) {
    world(layer, role, IconShape{std::string(name), centre, size, colorOf(color)}, owner);
}

// Fills only the fields that concern a device; the cable fields and `space` keep the defaults of
// HitRegion.
void SceneBuilder::deviceHit(HitKind kind, Area area, Cursor cursor, std::string tooltip,
                             const std::string& deviceId, std::int64_t port) {
    HitRegion region;
    region.kind = kind;
    region.area = area;
    region.cursor = cursor;
    region.tooltip = std::move(tooltip);
    region.deviceId = model::DeviceId(deviceId);
    region.port = port;
    scene.hits.push_back(std::move(region));
}

void SceneBuilder::cableHit(HitKind kind, Area area, Cursor cursor, std::string_view tooltip,
                            const std::string& cableId, std::int64_t segment, bool horizontal) {
    HitRegion region;
    region.kind = kind;
    region.area = area;
    region.cursor = cursor;
    region.tooltip = tooltip;
    region.cableId = model::CableId(cableId);
    region.segment = segment;
    region.horizontal = horizontal;
    scene.hits.push_back(std::move(region));
}

void SceneBuilder::overlayHit(HitKind kind, const Box& box, Cursor cursor,
                              std::string_view tooltip) {
    HitRegion region;
    region.kind = kind;
    // Marks the box as screen coordinates; device and cable regions leave `space` at its default.
    region.space = Space::Screen;
    region.area = box;
    region.cursor = cursor;
    region.tooltip = tooltip;
    scene.hits.push_back(std::move(region));
}

Cursor SceneBuilder::deviceCursor(const model::Device& device) const {
    return in.draggedDeviceId && *in.draggedDeviceId == device.id ? Cursor::ClosedHand
                                                                  : Cursor::OpenHand;
}

// Routed ports and mgmt0 have rules of their own; every other port shows its device's status once
// it is cabled, so that status is asked once per device rather than once per port: for a switch
// it walks the whole segment.
sim::Status SceneBuilder::portStatus(const model::Device& device, std::int64_t port) const {
    const int position = devices.positionOf(device.id);
    if (position < 0)
        return sim::Status::None;
    const auto cabled = m_cabledPorts.at(position);
    if (std::find(cabled.begin(), cabled.end(), port) == cabled.end())
        return sim::Status::None;
    const auto& d = in.derived;
    const bool ownRule = device.type == DeviceType::RouterEnterprise ||
                         (device.type == DeviceType::Server && port == 1);
    if (ownRule)
        return sim::portStatus(device, port, in.network.devices, in.network.cables, d.usableCables,
                               d.segmentGraph, d.status);
    if (const auto known = d.deviceStatuses.find(device.id); known != d.deviceStatuses.end())
        return known->second;
    const auto known = m_deviceStatus.find(device.id);
    if (known != m_deviceStatus.end())
        return known->second;
    const auto status = sim::deviceStatus(device, in.network.devices, in.network.cables,
                                          d.usableCables, d.segmentGraph, d.status);
    m_deviceStatus.emplace(device.id, status);
    return status;
}

// The engine looks up only the cable's two devices; handing it just those keeps it from indexing
// the whole network once per cable.
sim::CableStatus SceneBuilder::cableStatus(const model::Cable& cable) const {
    sim::Devices ends;
    for (const auto* end : {&cable.from, &cable.to}) {
        // An end whose device is not in the index is left out, so the list can hold fewer than two
        // devices.
        if (const auto* device = devices.find(model::deviceIdOf(*end)))
            ends.push_back(*device);
    }
    return sim::cableStatus(cable, ends, in.derived.status,
                            in.derived.conflictCableIds.contains(cable.id));
}

} // namespace zyp::scene
