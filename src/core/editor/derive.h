#pragma once

#include "editor/cable_routing.h"
#include "model/global_settings.h"
#include "model/network.h"
#include "sim/ip_conflicts.h"
#include "sim/network_status.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zyp::editor {

// Everything the window draws after a change of the network or of a setting the engine reads.
struct Derived {
    sim::Cables usableCables;
    sim::SegmentGraph segmentGraph;
    sim::NetworkStatus status;
    std::unordered_map<std::string, sim::Status> deviceStatuses; // by id, the first of equal ids
    std::vector<sim::ConflictEntry> conflicts; // empty while network warnings are off
    std::unordered_map<std::string, std::string> conflictDeviceTooltips;
    std::unordered_set<std::string> conflictCableIds;
    std::vector<std::string> conflictMessages;
    bool outOfBandInUse = false; // some server has its management port enabled
    RouteMap routes;             // every cable whose two devices exist
    std::vector<std::string> routingLog;
};

// What the cable routes are computed from: of each device what places it and its ports (id, type,
// position, port count), and the cables. Routes are a function of these alone, so an edit that
// leaves them as they were (a power switch, an address) keeps the routes it had.
class RoutingReads {
public:
    RoutingReads() = default;
    explicit RoutingReads(const model::Network& network);
    bool sameAs(const model::Network& network) const;

private:
    struct Place {
        std::string id;
        model::DeviceType type = model::DeviceType::Pc;
        std::uint64_t xBits = 0; // bit for bit: routing must see the very same numbers
        std::uint64_t yBits = 0;
        std::int64_t portCount = 0;
    };
    static Place placeOf(const model::Device& device);

    std::vector<Place> m_devices;
    std::vector<model::Cable> m_cables;
};

// Everything but the routes, which stay empty: for an owner that has them computed elsewhere.
Derived deriveSimulation(const model::Network& network, const model::GlobalSettings& settings,
                         const sim::NameLess& less = sim::plainNameLess);

// `routingScratch` remembers route searches from one call to the next; the owner of the live
// network keeps one so that a drag does not search unchanged routes again. With it,
// `reusableRoutes` may give the routes the owner has now, as routeAll takes them.
Derived derive(const model::Network& network, const model::GlobalSettings& settings,
               const sim::NameLess& less = sim::plainNameLess,
               SearchScratch* routingScratch = nullptr, RouteMap* reusableRoutes = nullptr);

} // namespace zyp::editor
