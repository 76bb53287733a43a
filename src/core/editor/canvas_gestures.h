#pragma once

#include "editor/canvas_view.h"
#include "editor/clipboard.h"
#include "editor/network_edits.h"
#include "editor/workspace.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zyp::editor {

// Pointer gestures on the canvas that need no pixels: the canvas hit-tests and forwards world
// points, the gestures turn them into workspace operations. A gesture that the workspace ended
// under it (a tab switch, a load) ignores the rest of its input.

inline constexpr double kDragThresholdPx = 4;

class DeviceDrag {
public:
    // A press on a device without Shift: the group is the selection when the device is in it,
    // else the device alone (which then becomes the selection).
    static DeviceDrag press(Workspace& workspace, const DeviceId& deviceId, Position pointer);

    // `screenDistance` is how far the pointer is from the press, in screen pixels.
    void move(Workspace& workspace, Position pointer, double screenDistance,
              const WorldRect& visible);
    // A press that never moved opens the device; either way the drag is one undo step.
    void release(Workspace& workspace);
    bool live() const { return m_live; }

private:
    struct Member {
        DeviceId id;
        double startX = 0;
        double startY = 0;
        double width = 0;
    };
    DeviceId m_pressed;
    Position m_press;
    std::vector<Member> m_members;
    Workspace::CableWaypoints m_startWaypoints;
    std::uint64_t m_drag = 0;
    bool m_live = false;
};

// Dragging one segment of a cable's route across the grid; the cable becomes manual at once.
class SegmentDrag {
public:
    // `anchors` are the cable's route anchors when the segment was pressed.
    static SegmentDrag press(Workspace& workspace, const CableId& cableId, std::int64_t segment,
                             bool horizontal, std::vector<Position> anchors, bool shift);
    void move(Workspace& workspace, Position pointer, double screenDistance);
    // After a move the route is tidied and the drag is one undo step; without one the press was
    // a click that selects the cable (toggles it with Shift).
    void release(Workspace& workspace);

private:
    CableId m_cable;
    std::int64_t m_segment = 0;
    bool m_horizontal = false;
    std::vector<Position> m_anchors;
    std::vector<Position> m_last;
    bool m_shift = false;
    bool m_moved = false;
    std::uint64_t m_drag = 0;
};

class CableDrawing {
public:
    CableDrawing(PortRef from, Position portPosition, bool topPort);
    void move(Position pointer) { m_pointer = pointer; }
    // The dashed preview from the port to the pointer.
    std::vector<Position> preview() const;
    // Adds the cable when the release is on a free port of another device (`canConnect`);
    // returns its id.
    std::optional<CableId> release(Workspace& workspace, const std::optional<PortRef>& target);

private:
    PortRef m_from;
    Position m_start;
    Position m_pointer;
    bool m_top = false;
};

class Marquee {
public:
    // A press on empty canvas; without Shift the cable selection empties at once.
    static Marquee press(Workspace& workspace, Position pointer, bool shift);
    void move(Workspace& workspace, Position pointer, double screenDistance);
    void release(Workspace& workspace);
    Position start() const { return m_start; }
    Position current() const { return m_current; }

private:
    Position m_start;
    Position m_current;
    std::vector<DeviceId> m_base;
    bool m_shift = false;
    bool m_moved = false;
};

} // namespace zyp::editor
