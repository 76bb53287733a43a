#pragma once

#include "sim/reachability.h"

#include <optional>
#include <string>
#include <string_view>

namespace zyp::grading {

// A device that a rule names as the target of a ping or a page, and the address traffic to it
// goes to in the network being graded.
struct NamedTarget {
    const model::Device* device = nullptr;
    std::optional<std::string> address; // none: the device has no address to be reached at
};

// The device whose id, or else whose label, is `text` without surrounding white space. None when
// no device has that name: the text is then an address or host name as a student types it. A
// label wins over a host name or address spelled the same.
std::optional<NamedTarget> namedTarget(const sim::NetworkView& view, std::string_view text);

// Where a device is reached: a managed switch at its management address, an enterprise router at
// its first interface that is up with an address, any other device at its effective address.
std::optional<std::string> reachableAddress(const sim::NetworkView& view,
                                            const model::Device& device);

} // namespace zyp::grading
