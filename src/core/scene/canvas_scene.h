#pragma once

// The canvas as a display list: turns the network, its derived results, the view, the selection
// and the gesture in progress into shapes, hit regions, cursors and tooltips.

#include "editor/canvas_view.h"
#include "editor/derive.h"
#include "editor/ping_session.h"
#include "editor/workspace.h"
#include "model/device_kinds.h"
#include "model/global_settings.h"
#include "model/network.h"
#include "scene/display_list.h"
#include "scene/traffic_dots.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zyp::scene {

inline constexpr std::string_view kDeviceTooltip = "Dubbelklik om te configureren";
inline constexpr std::string_view kDeleteDeviceTooltip = "Apparaat verwijderen";
inline constexpr std::string_view kManagedBadgeTooltip = "Managed switch";
inline constexpr std::string_view kNoAddressText = "Geen IP";
inline constexpr std::string_view kEmptyNetworkHint =
    "Sleep apparaten vanuit de toolbox naar hier, of klik erop om ze in het midden te plaatsen";
// Drawn after the chart icon (kIpTableIcon), which takes the place of an emoji that not every
// machine has a font for.
inline constexpr std::string_view kIpTableButtonText = "Genereer IP-tabel";
// A managed switch whose management address is empty still shows where it would answer.
inline constexpr std::string_view kDefaultManagementIp =
    model::kindOf(model::DeviceType::Switch).managementIp;

// The cable being drawn: from a port to the pointer (world).
struct DrawingCable {
    std::string deviceId;
    std::int64_t port = 0;
    Position portPosition;
    Position pointer;
};

// The route segment being dragged; its handle shows in the selection colour.
struct DraggedSegment {
    std::string cableId;
    std::int64_t segment = 0;
};

// The marquee's corners in world coordinates, as the marquee gesture holds them.
struct MarqueeRect {
    Position start;
    Position current;
};

// What one picture of the canvas is made from; the references must outlive the call.
struct SceneInput {
    const model::Network& network;
    const editor::Derived& derived;
    const model::GlobalSettings& settings;
    const editor::Selection& selection;
    editor::CanvasView view;
    double canvasWidth = 0;
    double canvasHeight = 0;
    bool showDeviceInfo = true; // OPTIES menu; workspace state, not a setting
    std::optional<DrawingCable> drawing;
    std::optional<MarqueeRect> marquee;
    std::optional<std::string> draggedDeviceId;
    std::optional<DraggedSegment> draggedSegment;
    const editor::PingSession* ping = nullptr; // the workspace's ping session, if any
    double timeMs = 0;                         // animation clock for the moving dots
    TextMeasure measure = estimatedTextWidth;  // the app passes its font metrics
    // The device a shown "Waarom?" explanation names; it gets a red ring.
    std::optional<std::string> diagnosedDeviceId = std::nullopt;
    std::optional<StepDot> step = std::nullopt; // the "Pakketten" view's event on its cable
};

// Items in draw order: the cable layer (paths, glow, preview, dots), the devices in list order
// with their ports and badges, the route controls, the marquee; then the overlays. Hit regions
// follow the same order (see hitTest).
Scene buildCanvasScene(const SceneInput& input);

// "192.168.1.10/24": the address and the number of one bits in its mask.
std::string addressWithPrefix(std::string_view address, std::string_view mask);

} // namespace zyp::scene
