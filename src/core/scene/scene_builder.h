#pragma once

// The state shared by the parts of the canvas while one scene is built. Used only by the files of
// this folder; others call buildCanvasScene.

#include "scene/canvas_scene.h"
#include "sim/network_status.h"
#include "sim/segment_graph.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zyp::scene {

// Colours of the canvas beyond the status colours (status_look.h).
namespace look {
inline constexpr std::string_view kSelectionBlue = "#2563eb";
inline constexpr std::string_view kWanAmber = "#f59e0b";
inline constexpr std::string_view kManagedCyan = "#0891b2";
inline constexpr std::string_view kDanger = "#dc2626";
inline constexpr std::string_view kWhite = "#ffffff";
inline constexpr std::string_view kBorderGrey = "#e2e8f0";
inline constexpr std::string_view kSlate = "#475569";
inline constexpr std::string_view kMuted = "#64748b";
inline constexpr std::string_view kInk = "#1e293b";
inline constexpr std::string_view kPale = "#94a3b8";
inline constexpr std::string_view kSoftShadow = "rgba(0,0,0,0.08)";
} // namespace look

inline constexpr double kPortRadius = 7;

Box grown(const Box& box, double by);
Box centredBox(Position centre, double width, double height);
Stroke solid(std::string_view color, double width);
// A filled circle of outer radius `radius` whose border lies inside that edge.
CircleShape bordered(Position centre, double radius, std::string_view fill, std::string_view edge,
                     double border);

class SceneBuilder {
public:
    explicit SceneBuilder(const SceneInput& input);

    const SceneInput& in;
    const sim::DeviceIndex devices;
    const TextMeasure& measure;
    Scene scene;

    void world(Layer layer, Role role, Shape shape, const std::string& owner = {},
               std::int64_t index = -1, double opacity = 1);
    void overlay(Role role, Shape shape);
    void icon(Role role, std::string_view name, Position centre, double size,
              std::string_view color, const std::string& owner, Layer layer = Layer::Devices);
    void deviceHit(HitKind kind, Area area, Cursor cursor, std::string tooltip,
                   const std::string& deviceId, std::int64_t port = -1);
    void cableHit(HitKind kind, Area area, Cursor cursor, std::string_view tooltip,
                  const std::string& cableId, std::int64_t segment = -1, bool horizontal = false);
    void overlayHit(HitKind kind, const Box& box, Cursor cursor, std::string_view tooltip);

    bool deviceSelected(const std::string& id) const { return m_selectedDevices.contains(id); }
    bool cableSelected(const std::string& id) const { return m_selectedCables.contains(id); }
    // Open hand, closed while this very device is dragged.
    Cursor deviceCursor(const model::Device& device) const;
    const std::vector<Box>& obstacles() const { return m_obstacles; }
    // Whether something covering `box` (world) can show in the canvas; what cannot is left out
    // of the list, so a large network costs what is in view.
    bool inView(const Box& box) const;

    sim::Status portStatus(const model::Device& device, std::int64_t port) const;
    sim::CableStatus cableStatus(const model::Cable& cable) const;
    // The route of the cable at this place in the list when it can show in the canvas, else
    // null. Looked up once per cable for the paths and the controls alike.
    const editor::Route* shownRoute(std::size_t cable) const { return m_shownRoutes[cable]; }

private:
    sim::CabledPorts m_cabledPorts;
    std::vector<const editor::Route*> m_shownRoutes;
    mutable std::unordered_map<std::string, sim::Status> m_deviceStatus;
    std::unordered_set<std::string> m_selectedDevices;
    std::unordered_set<std::string> m_selectedCables;
    std::vector<Box> m_obstacles;
    Box m_view;
};

// The parts of the canvas, bottom to top.
void addBackground(SceneBuilder& builder);
void addCables(SceneBuilder& builder); // paths, hit strips, drawing preview, moving dots
void addDevices(SceneBuilder& builder);
void addPorts(SceneBuilder& builder, const model::Device& device, const Box& box);
void addCableControls(SceneBuilder& builder); // handles and button groups
void addMarquee(SceneBuilder& builder);
void addOverlays(SceneBuilder& builder);

} // namespace zyp::scene
