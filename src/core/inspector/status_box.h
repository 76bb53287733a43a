#pragma once

#include "inspector/draft.h"
#include "sim/address_assignment.h"

#include <string>
#include <vector>

namespace zyp::inspector {

struct StatusRow {
    std::string label; // "IP-adres", "Subnetmasker", "Gateway", "DNS" or "DNS1", "DNS2", "Bron"
    std::string value;
    bool operator==(const StatusRow&) const = default;
};

// The box above the address fields: the address the device uses with the draft's configuration.
// Static: follows the draft as typed. DHCP: the assignment of the saved network, so the state
// before Save.
struct StatusBox {
    bool hasAddress = false;       // green box with rows, else the amber box
    std::string title;             // "Huidige netwerkgegevens" or "Nog geen geldig IP-adres"
    std::vector<StatusRow> rows;   // empty without an address
    std::string line;              // under the amber title in static mode, else empty
    bool operator==(const StatusBox&) const = default;
};

StatusBox statusBox(const model::Device& device, const Draft& draft,
                    const sim::Assignments& assignments);

} // namespace zyp::inspector
