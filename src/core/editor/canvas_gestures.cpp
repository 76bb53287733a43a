#include "editor/canvas_gestures.h"

#include "editor/cable_routing.h"
#include "editor/device_geometry.h"
#include "model/device_ports.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace zyp::editor {

namespace {

template <class Id> bool contains(const std::vector<Id>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// --- device drag --------------------------------------------------------------------------------

DeviceDrag DeviceDrag::press(Workspace& workspace, const DeviceId& deviceId, Position pointer) {
    DeviceDrag drag;
    drag.m_pressed = deviceId;
    drag.m_press = pointer;
    auto group = workspace.selection().devices;
    if (!contains(group, deviceId.str())) {
        group = {deviceId};
        workspace.select(group, {});
    }
    const auto& network = workspace.live();
    for (const auto& device : network.devices) {
        if (contains(group, device.id))
            drag.m_members.push_back({DeviceId(device.id), device.x, device.y,
                                      deviceWidth(device.type, model::portCountOf(device))});
    }
    std::unordered_set<std::string> members;
    for (const auto& id : group)
        members.insert(id.str());
    for (const auto& cable : network.cables) {
        if (cable.waypoints && members.contains(model::deviceIdOf(cable.from)) &&
            members.contains(model::deviceIdOf(cable.to)))
            drag.m_startWaypoints.emplace_back(CableId(cable.id), *cable.waypoints);
    }
    drag.m_drag = workspace.beginDrag();
    return drag;
}

void DeviceDrag::move(Workspace& workspace, Position pointer, double screenDistance,
                      const WorldRect& visible) {
    if (!workspace.dragIsCurrent(m_drag))
        return;
    // The threshold counts only until the drag is live. After that, a pointer that comes back to
    // the press position still moves the group.
    if (!m_live && screenDistance <= kDragThresholdPx)
        return;
    m_live = true;
    const auto* pressed = model::deviceById(workspace.live(), m_pressed);
    if (!pressed) {
        workspace.endDrag();
        return;
    }
    // The group stops as a whole when its first member reaches the edge of the view.
    double lowX = -std::numeric_limits<double>::infinity();
    double highX = std::numeric_limits<double>::infinity();
    double lowY = lowX;
    double highY = highX;
    // Each member narrows the range of the one displacement that all share. With the left edge of
    // the view at 0, a width of 100 and a start at x 80, lowX becomes 0 + 50 - 80 = -30, so the
    // group can go at most 30 to the left.
    for (const auto& member : m_members) {
        lowX = std::max(lowX, visible.left + member.width / 2 - member.startX);
        highX = std::min(highX, visible.right - member.width / 2 - member.startX);
        lowY = std::max(lowY, visible.top + kDeviceHeight / 2 - member.startY);
        highY = std::min(highY, visible.bottom - kDeviceHeight / 2 - member.startY);
    }
    // The bounds cross when the group is larger than the view, and std::clamp is undefined for a
    // low bound above the high one.
    const auto clamp = [](double value, double low, double high) {
        return std::min(std::max(value, low), high); // the upper bound wins when they cross
    };
    const double dx = clamp(pointer.x - m_press.x, lowX, highX);
    const double dy = clamp(pointer.y - m_press.y, lowY, highY);

    const auto& start = *std::find_if(m_members.begin(), m_members.end(),
                                      [&](const Member& m) { return m.id == m_pressed; });
    Position candidate{start.startX + dx, start.startY + dy};
    if (workspace.settings().snappingEnabled())
        candidate =
            snapPosition(pressed->type, model::portCountOf(*pressed), candidate.x, candidate.y);
    // The pressed device alone is snapped, and its resulting displacement goes to every member,
    // which keeps their mutual distances. If it snaps from 100 to 120, a member at 133 goes to
    // 153, even when that is off the grid.
    const double effectiveX = candidate.x - start.startX;
    const double effectiveY = candidate.y - start.startY;

    Workspace::DevicePlaces positions;
    for (const auto& member : m_members)
        positions.emplace_back(
            member.id, model::Point{member.startX + effectiveX, member.startY + effectiveY, {}});
    // A fresh copy for each move, since the displacement counts from the press. Adding it to
    // points that were already moved would shift them twice.
    auto waypoints = m_startWaypoints;
    for (auto& [id, points] : waypoints) {
        for (auto& point : points) {
            point.x += effectiveX;
            point.y += effectiveY;
        }
    }
    workspace.moveDevices(positions, waypoints);
}

void DeviceDrag::release(Workspace& workspace) {
    if (!workspace.dragIsCurrent(m_drag))
        return;
    workspace.endDrag();
    // A press that stayed within the threshold is a click: it narrows a group selection to this
    // one device before opening it. The device is looked up again because it may have gone since
    // the press.
    if (!m_live && model::deviceById(workspace.live(), m_pressed)) {
        workspace.select({m_pressed}, {});
        workspace.openDevice(m_pressed);
    }
}

// --- segment drag -------------------------------------------------------------------------------

SegmentDrag SegmentDrag::press(Workspace& workspace, const CableId& cableId, std::int64_t segment,
                               bool horizontal, std::vector<Position> anchors, bool shift) {
    SegmentDrag drag;
    drag.m_cable = cableId;
    drag.m_segment = segment;
    drag.m_horizontal = horizontal;
    drag.m_anchors = std::move(anchors);
    drag.m_shift = shift;
    drag.m_drag = workspace.beginDrag();
    return drag;
}

namespace {

// Lets withWaypoints decide on a throwaway cable which anchors count as inner, so that rule stays
// in one place. Without waypoints the result is an empty list.
std::vector<model::Point> innerWaypoints(const CableId& cableId,
                                         const std::vector<Position>& anchors) {
    model::Cable cable;
    cable.id = cableId.str();
    return withWaypoints(cable, anchors).waypoints.value_or(std::vector<model::Point>{});
}

} // namespace

void SegmentDrag::move(Workspace& workspace, Position pointer, double screenDistance) {
    if (!workspace.dragIsCurrent(m_drag) || (!m_moved && screenDistance <= kDragThresholdPx))
        return;
    m_moved = true;
    // A horizontal stretch can only shift in y and a vertical one only in x, so the other pointer
    // coordinate is ignored.
    const double value = snapCoordinate(m_horizontal ? pointer.y : pointer.x);
    // Starts from the anchors of the press, because m_segment is an index into those. moveSegment
    // may add connecting stretches, after which the same index in m_last could mean another
    // segment.
    m_last = moveSegment(m_anchors, m_segment, value);
    workspace.setCableWaypoints(m_cable, innerWaypoints(m_cable, m_last));
}

void SegmentDrag::release(Workspace& workspace) {
    if (!workspace.dragIsCurrent(m_drag))
        return;
    if (m_moved) {
        // Tidying waits until the release and comes before endDrag, so that the simplified route
        // belongs to the same undo step as the drag.
        workspace.setCableWaypoints(m_cable, innerWaypoints(m_cable, simplify(m_last)));
        workspace.endDrag();
        return;
    }
    workspace.endDrag();
    if (m_shift)
        workspace.toggleCableSelected(m_cable);
    else
        workspace.select({}, {m_cable});
}

// --- cable drawing ------------------------------------------------------------------------------

CableDrawing::CableDrawing(PortRef from, Position portPosition, bool topPort)
    : m_from(std::move(from)), m_start(portPosition), m_pointer(portPosition), m_top(topPort) {}

std::vector<Position> CableDrawing::preview() const {
    // The path first leaves the port vertically by about 20, then crosses halfway to the pointer.
    // From a top port at (100, 50) to a pointer at (200, 10), the corners lie near y 30 and x 150,
    // each snapped to the grid.
    const double y1 = snapCoordinate(m_top ? m_start.y - 20 : m_start.y + 20);
    const double xm = snapCoordinate((m_start.x + m_pointer.x) / 2);
    return {m_start, {m_start.x, y1}, {xm, y1}, {xm, m_pointer.y}, m_pointer};
}

std::optional<CableId> CableDrawing::release(Workspace& workspace,
                                             const std::optional<PortRef>& target) {
    if (!target)
        return std::nullopt;
    return workspace.addCable(m_from, *target);
}

// --- marquee ------------------------------------------------------------------------------------

Marquee Marquee::press(Workspace& workspace, Position pointer, bool shift) {
    Marquee marquee;
    marquee.m_start = pointer;
    marquee.m_current = pointer;
    marquee.m_shift = shift;
    // With Shift the devices selected so far become the base that the rectangle adds to. Without
    // it the base stays empty, but the selected devices remain until the first real move replaces
    // them.
    if (shift) {
        marquee.m_base = workspace.selection().devices;
    } else {
        workspace.select(workspace.selection().devices, {});
    }
    return marquee;
}

void Marquee::move(Workspace& workspace, Position pointer, double screenDistance) {
    if (!m_moved && screenDistance <= kDragThresholdPx)
        return;
    m_moved = true;
    m_current = pointer;
    if (m_start.x == m_current.x && m_start.y == m_current.y)
        return;
    // Ordering the corners lets the rectangle be drawn in any direction.
    const double left = std::min(m_start.x, m_current.x);
    const double right = std::max(m_start.x, m_current.x);
    const double top = std::min(m_start.y, m_current.y);
    const double bottom = std::max(m_start.y, m_current.y);
    // Rebuilt from the base on each move, so a device drops out again when the rectangle shrinks
    // away from it.
    auto selected = m_base;
    for (const auto& device : workspace.live().devices) {
        const double half = deviceWidth(device.type, model::portCountOf(device)) / 2;
        // Touching is enough, edges included. A device at x 100 with width 80 spans 60 to 140, so
        // a rectangle ending exactly at 60 still reaches it horizontally.
        const bool touches = device.x - half <= right && device.x + half >= left &&
                             device.y - kDeviceHeight / 2 <= bottom &&
                             device.y + kDeviceHeight / 2 >= top;
        if (touches && !contains(selected, device.id))
            selected.emplace_back(device.id);
    }
    workspace.select(std::move(selected), workspace.selection().cables);
}

void Marquee::release(Workspace& workspace) {
    // A plain click on empty canvas clears the whole selection, while a click with Shift leaves it
    // alone.
    if (!m_moved && !m_shift)
        workspace.select({}, {});
}

} // namespace zyp::editor
