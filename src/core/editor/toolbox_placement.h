#pragma once

#include "model/placement.h"

namespace zyp::editor {

// A device placed from the toolbox at a canvas point, snapped to the grid when snapping is on.
model::Device placeNewDevice(const model::ToolboxItem& item, double x, double y,
                             const model::GlobalSettings& settings, const model::Network& network,
                             model::IdCounter& ids);

} // namespace zyp::editor
