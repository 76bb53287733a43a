#pragma once

#include "sim/address_assignment.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zyp::sim {

struct ActiveRoute {
    std::string fromDeviceId;
    std::string toDeviceId;
    std::vector<Hop> hops;
    bool operator==(const ActiveRoute&) const = default;
};

struct NetworkStatus {
    Assignments assignments;
    std::unordered_set<std::string> activeDeviceIds;
    std::unordered_set<std::string> activeCableIds;
    std::vector<ActiveRoute> activeRoutes;
};

NetworkStatus networkStatus(const Devices& devices, const Cables& usable);
NetworkStatus networkStatus(const Devices& devices, const Cables& usable,
                            const SegmentGraph& graph);

enum class Status { None, Warning, Active };
enum class CableStatus { Warning, Active, Management, Conflict };

// `allCables` are all cables of the network: a port counts as cabled whether or not its cable
// carries a signal. `usable` and `graph` are those the status was computed over.
Status deviceStatus(const Device& device, const Devices& devices, const Cables& allCables,
                    const Cables& usable, const SegmentGraph& graph, const NetworkStatus& status);
// deviceStatus of every device at once: the segments are labelled once instead of walked again
// for every switch, so a whole canvas costs time in proportion to the network.
std::unordered_map<std::string, Status>
deviceStatuses(const Devices& devices, const Cables& allCables, const Cables& usable,
               const SegmentGraph& graph, const NetworkStatus& status);
Status portStatus(const Device& device, std::int64_t port, const Devices& devices,
                  const Cables& allCables, const Cables& usable, const SegmentGraph& graph,
                  const NetworkStatus& status);
// `conflicting` is true when an end of the cable carries a node with a conflicting address.
CableStatus cableStatus(const Cable& cable, const Devices& devices, const NetworkStatus& status,
                        bool conflicting);

} // namespace zyp::sim
