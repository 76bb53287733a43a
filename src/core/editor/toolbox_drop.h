#pragma once

#include "editor/canvas_view.h"
#include "editor/device_geometry.h"
#include "model/network.h"
#include "model/placement.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zyp::editor {

// A toolbox drag carries this prefix followed by the item key as plain text.
inline constexpr std::string_view kToolboxDragPrefix = "lanlab-toolbox:";

// A clicked item goes to the middle of the visible canvas; a candidate closer than this to a
// device's centre in both x and y counts as taken, and the result stays this far inside the
// visible right and bottom edges.
inline constexpr double kPlacementClearance = 46;
inline constexpr double kPlacementShift = 40; // to the right and down per move
inline constexpr int kMaxPlacementMoves = 12; // a crowded centre may end in an overlap

inline constexpr std::string_view kToolboxItemTooltip =
    "Sleep naar het werkvlak, of klik om in het midden te plaatsen";
inline constexpr std::string_view kEmptyCategoryNote = "Binnenkort beschikbaar";

std::string toolboxDragData(std::string_view itemKey);

// The point at which a clicked toolbox item is created (snapping, when on, still follows).
Position clickPlacementPoint(const WorldRect& visible, const model::Network& network);
Position clickPlacementPoint(const CanvasView& view, double canvasWidth, double canvasHeight,
                             const model::Network& network);

// The item a drop on the canvas creates: the key in the drag text when it carries one, else the
// item the drag started with (some platforms deliver no drag data). Null when the key names no
// item or there is none; the caller clears the remembered key either way.
const model::ToolboxItem* droppedItem(std::string_view dropText,
                                      std::optional<std::string_view> rememberedKey);

std::string connectionStatusText(std::size_t activeRoutes);
// Green while traffic flows, grey otherwise.
std::string_view connectionStatusColour(std::size_t activeRoutes);

} // namespace zyp::editor
