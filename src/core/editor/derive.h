#pragma once

#include "model/global_settings.h"
#include "model/network.h"
#include "sim/ip_conflicts.h"
#include "sim/network_status.h"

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
    std::vector<sim::ConflictEntry> conflicts; // empty while network warnings are off
    std::unordered_map<std::string, std::string> conflictDeviceTooltips;
    std::unordered_set<std::string> conflictCableIds;
    std::vector<std::string> conflictMessages;
    bool outOfBandInUse = false; // some server has its management port enabled
};

Derived derive(const model::Network& network, const model::GlobalSettings& settings,
               const sim::NameLess& less = sim::plainNameLess);

} // namespace zyp::editor
