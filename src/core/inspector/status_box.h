#pragma once

#include "editor/derive.h"
#include "inspector/draft.h"
#include "model/network.h"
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
    bool hasAddress = false;     // green box with rows, else the amber box
    std::string title;           // "Huidige netwerkgegevens" or "Nog geen geldig IP-adres"
    std::vector<StatusRow> rows; // empty without an address
    std::string line; // under the amber title: what to type (static) or why there is none (DHCP)
    std::string todo = {}; // under the line in DHCP mode: "Wat kun je doen: ...", else empty
    bool operator==(const StatusBox&) const = default;
};

StatusBox statusBox(const model::Device& device, const Draft& draft,
                    const sim::Assignments& assignments);

// As above for a device of the saved network; in DHCP mode without an address the line says why
// the device has none and what to do about it, as the diagnosis finds it.
StatusBox statusBox(const model::Device& device, const Draft& draft, const model::Network& network,
                    const editor::Derived& derived);

// In static mode, the box in both forms it can take while the student types: without an address
// and with one (the draft's own rows). The window keeps room for the taller, so the fields under
// the box stay where they are when a typed address becomes valid. Empty in DHCP mode.
std::vector<StatusBox> staticStatusForms(const model::Device& device, const Draft& draft);

} // namespace zyp::inspector
