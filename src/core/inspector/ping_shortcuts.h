#pragma once

#include "model/network.h"
#include "sim/address_assignment.h"

#include <string>
#include <string_view>
#include <vector>

namespace zyp::inspector {

// One button under the ping field: a click pings `address`.
struct PingShortcut {
    std::string text;    // the device's label, "{label} (beheer)" for a switch's management address
    std::string address; // also the button's tooltip
    bool operator==(const PingShortcut&) const = default;
};

// The targets a student pings most: every other device that has an address, in list order, then
// every managed switch's management address.
std::vector<PingShortcut> pingShortcuts(const model::Network& network,
                                        const sim::Assignments& assignments,
                                        std::string_view sourceId);

} // namespace zyp::inspector
