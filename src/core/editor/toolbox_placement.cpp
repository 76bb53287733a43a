/*
 * Creates a device from a toolbox item and, when snapping is on, moves it to the grid.
 */
#include "editor/toolbox_placement.h"

#include "editor/device_geometry.h"
#include "model/device_ports.h"

namespace zyp::editor {

model::Device placeNewDevice(const model::ToolboxItem& item, double x, double y,
                             const model::GlobalSettings& settings, const model::Network& network,
                             model::IdCounter& ids) {
    auto device = model::newDevice(item, x, y, settings, network, ids);
    if (settings.snappingEnabled()) {
        // Snapping follows creation because it needs the type and port count that the new device
        // received.
        const auto snapped = snapPosition(device.type, model::portCountOf(device), x, y);
        device.x = snapped.x;
        device.y = snapped.y;
    }
    return device;
}

} // namespace zyp::editor
