#pragma once

// Where traffic stops when cables join two devices but their segments do not: a device on the
// way that is off, or the switch or router where the two sides part.

#include "diagnosis/diagnosis.h"

#include <optional>
#include <string>
#include <vector>

namespace zyp::diagnosis::detail {

// `aims` are the segment-graph nodes the traffic must reach at the target (its start nodes, a
// switch's VLAN 1, an interface, a management port). None when no cable path joins the two, or
// when the path carries the traffic all the way and no routing is involved.
std::optional<Finding> cutBetween(const Inputs& inputs, const Device& source, const Device& target,
                                  const std::vector<std::string>& aims);

// `device` is off or booting, on the way from `source` to `target` or one of them.
Finding switchedOff(const Device& device, const Device& source, const Device& target);

// A device on the cable path from `source` to `target` that is off or booting; none when every
// device on the way is on.
std::optional<Finding> offOnPath(const Inputs& inputs, const Device& source, const Device& target);

} // namespace zyp::diagnosis::detail
