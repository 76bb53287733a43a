/*
 * Works out what a toolbox drag or click creates and where, and words the connection status. A
 * drag carries the item key behind a prefix, which droppedItem() strips again; a click searches
 * for a free spot from the middle of the visible canvas.
 */
#include "editor/toolbox_drop.h"

#include <algorithm>
#include <cmath>

namespace zyp::editor {

namespace {

bool occupied(const model::Network& network, Position candidate) {
    return std::any_of(network.devices.begin(), network.devices.end(), [&](const auto& device) {
        return std::abs(device.x - candidate.x) < kPlacementClearance &&
               std::abs(device.y - candidate.y) < kPlacementClearance;
    });
}

} // namespace

std::string toolboxDragData(std::string_view itemKey) {
    std::string data(kToolboxDragPrefix);
    data += itemKey;
    return data;
}

// With a device at the wanted point (400, 300), the first move to (440, 340) is still taken, since
// 40 is less than the clearance of 46; the second, to (480, 380), is free of it. The edge limit is
// applied last.
Position clickPlacementPoint(const WorldRect& visible, const model::Network& network) {
    Position wanted{snapCoordinate((visible.left + visible.right) / 2),
                    snapCoordinate((visible.top + visible.bottom) / 2)};
    for (int move = 0; move < kMaxPlacementMoves && occupied(network, wanted); ++move) {
        wanted.x += kPlacementShift;
        wanted.y += kPlacementShift;
    }
    return {std::min(wanted.x, visible.right - kPlacementClearance),
            std::min(wanted.y, visible.bottom - kPlacementClearance)};
}

Position clickPlacementPoint(const CanvasView& view, double canvasWidth, double canvasHeight,
                             const model::Network& network) {
    return clickPlacementPoint(visibleWorldRect(view, canvasWidth, canvasHeight), network);
}

const model::ToolboxItem* droppedItem(std::string_view dropText,
                                      std::optional<std::string_view> rememberedKey) {
    // A prefixed text decides alone: an unknown key in it does not fall back to the remembered
    // one.
    if (dropText.starts_with(kToolboxDragPrefix))
        return model::itemByKey(dropText.substr(kToolboxDragPrefix.size()));
    if (!rememberedKey)
        return nullptr;
    return model::itemByKey(*rememberedKey);
}

std::string connectionStatusText(std::size_t activeRoutes) {
    if (activeRoutes == 0)
        return "Nog geen actieve LAN-verbinding";
    if (activeRoutes == 1)
        return "1 actieve LAN-verbinding, verkeer loopt";
    return std::to_string(activeRoutes) + " actieve LAN-verbindingen, verkeer loopt";
}

std::string_view connectionStatusColour(std::size_t activeRoutes) {
    return activeRoutes > 0 ? "#16a34a" : "#94a3b8";
}

} // namespace zyp::editor
