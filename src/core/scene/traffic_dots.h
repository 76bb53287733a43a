#pragma once

// Dots that run along the cables: three per active route while traffic flows, two along the path
// of a running ping.

#include "editor/derive.h"
#include "editor/ping_session.h"
#include "model/global_settings.h"
#include "model/network.h"
#include "packets/packet_layers.h"
#include "scene/display_list.h"
#include "sim/segment_graph.h"

#include <vector>

namespace zyp::scene {

inline constexpr double kDotRadius = 6;
inline constexpr int kTrafficDots = 3;
inline constexpr double kTrafficPhaseSeconds = 0.6; // each dot runs this far ahead of the last
inline constexpr int kPingDots = 2;
inline constexpr double kPingPhaseSeconds = 0.55;
inline constexpr std::string_view kTrafficDotColor = "#16a34a";
inline constexpr std::string_view kPingReplyColor = "#16a34a";
inline constexpr std::string_view kPingWaitingColor = "#f59e0b";
inline constexpr double kPacketDotRadius = 8;
inline constexpr std::string_view kDroppedPacketColor = "#dc2626";

// The colour of a message by the layer it is about, in the "Pakketten" table and on the canvas.
std::string_view layerColor(packets::Layer layer);

// The dot of the event the "Pakketten" view shows: `fraction` of the way along its cable from the
// sender, or on the device for a message handled inside one device.
struct StepDot {
    const packets::PacketEvent* event = nullptr;
    double fraction = 1;
};

// The route points of the hops' cables one after the other, each cable walked in the direction of
// travel; a point shared by two cables appears once. Hops whose cable has no route are left out.
std::vector<Position> trafficPath(const std::vector<sim::Hop>& hops,
                                  const std::vector<model::Cable>& cables,
                                  const editor::RouteMap& routes);

// The point at `fraction` (0 … 1) of the path's length, so that a dot moves at constant speed.
Position pointAlong(const std::vector<Position>& path, double fraction);

struct Dot {
    Position center;
    double radius = kDotRadius;
    Color color;
    bool ping = false;
    bool packet = false;  // the step dot of the "Pakketten" view
    bool resting = false; // arrived: needs no further frames
    bool operator==(const Dot&) const = default;
};

struct DotSources {
    const model::Network& network;
    const editor::Derived& derived;
    const model::GlobalSettings& settings;
    const editor::PingSession* ping = nullptr;  // the workspace's ping session, if any
    std::optional<StepDot> step = std::nullopt; // shown whatever the animation setting
};

// Where the dots are `timeMs` after the animation clock started; traffic dots first, in the order
// of the active routes, then the ping dots, then the step dot. Only the step dot shows while
// animations are off.
std::vector<Dot> movingDots(const DotSources& sources, double timeMs);

// A path a dot runs along, with each point's distance from the start.
struct DotTrack {
    std::vector<Position> points;
    std::vector<double> along;
};

// The traffic and ping dots' paths, measured once for a network: a frame of the animation then
// only places the dots on them. Empty while animations are off.
struct DotPlan {
    std::optional<model::AnimationSpeed> speed;
    std::vector<DotTrack> traffic;
    std::optional<DotTrack> ping;
    Color pingColor;
};
DotPlan planDots(const DotSources& sources);

// The traffic and ping dots of movingDots() at `timeMs`, from their measured paths; the step dot
// is not part of a plan.
std::vector<Dot> dotsAt(const DotPlan& plan, double timeMs);
// The step dot of movingDots(), if one shows.
std::optional<Dot> stepDotOf(const DotSources& sources);

// Whether any dot would be drawn; the app runs its frame timer only while this holds.
bool dotsShown(const DotSources& sources);

// The scene's dots replaced by these, for the next frame of the animation.
void setDots(Scene& scene, const std::vector<Dot>& dots);

} // namespace zyp::scene
