#pragma once

#include "sim/address_assignment.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zyp::sim {

// Orders device names the way the user reads them; the app passes its locale collator.
using NameLess = std::function<bool(const std::string&, const std::string&)>;

// Case-insensitive for ASCII letters, byte order otherwise, ties broken by the exact text. Digits
// are not read as numbers, so "PC-10" sorts before "PC-2", as with a collator in its default mode.
bool plainNameLess(const std::string& a, const std::string& b);

// One interface of a device that can carry an address.
struct AddressRow {
    std::string suffix;                 // empty, "LAN", "WAN", an interface name or "mgmt0"
    std::optional<std::string> nodeKey; // the interface's segment-graph node
    std::string ipAddress;              // "-" when the interface has none
    std::string subnetMask;             // "-" when the interface has none
    std::string status;
    bool operator==(const AddressRow&) const = default;
};

// In the order the interfaces appear on the device; switches without management and WAN ports
// have none.
std::vector<AddressRow> addressRows(const Device& device, const Assignments& assignments);
// "d1" for the device's only row, "d1-WAN" for a named interface.
std::string rowKey(std::string_view deviceId, std::string_view suffix);

// A broadcast domain: every node a frame can reach without passing a router.
struct Domain {
    std::string id; // the smallest node key of the domain
    std::string label;
    std::string vlan; // "Default" or "VLAN 10, 20"
    bool operator==(const Domain&) const = default;
};

struct AddressEntry {
    std::string key; // a row key, unique per interface
    std::string deviceId;
    std::string nodeKey;
    std::string ipAddress;
    bool operator==(const AddressEntry&) const = default;
};

// Where an entry stands among the entries it shares a valid address with inside its domain.
struct ConflictPlace {
    std::size_t group = 0;  // index into DomainsAndConflicts::conflictGroups
    std::size_t member = 0; // the entry's own position in that group
    bool operator==(const ConflictPlace&) const = default;
};

struct DomainMembership {
    Domain domain;
    std::optional<ConflictPlace> conflict; // absent when no other entry shares the address
    bool operator==(const DomainMembership&) const = default;
};

// Each conflict is listed once, as a group, rather than once per entry: a thousand interfaces on
// one address would otherwise hold a million keys.
struct DomainsAndConflicts {
    std::unordered_map<std::string, DomainMembership> byKey;
    std::vector<std::vector<std::string>> conflictGroups; // keys, in entry order; two or more each
};

// The domain of every entry and the entries it shares a valid address with inside that domain.
// Power does not split a domain; VLANs, port modes and shut-down interfaces do. `cables` are all
// cables of the network.
DomainsAndConflicts domainsAndConflicts(const std::vector<AddressEntry>& entries,
                                        const Devices& devices, const Cables& cables,
                                        const NameLess& less = plainNameLess);

// The keys of the other entries `key` shares its address with, in entry order; empty without a
// conflict or for an unknown key.
std::vector<std::string> conflictsWith(const DomainsAndConflicts& domains, const std::string& key);

// The items of `group` but the one at `member`, joined by ", ".
std::string joinedOthers(const std::vector<std::string>& group, std::size_t member);

struct ConflictEntry {
    std::string deviceId;
    std::string nodeKey;
    std::string ipAddress; // trimmed
    Domain domain;
    bool operator==(const ConflictEntry&) const = default;
};

// The interfaces of all devices, in device order, whose address is used elsewhere in their domain.
// `allOnGraph`, when given, is buildGraphAllOn(cables, devices), which the caller may have already.
std::vector<ConflictEntry> conflictEntries(const Devices& devices, const Cables& cables,
                                           const Assignments& assignments,
                                           const NameLess& less = plainNameLess,
                                           const SegmentGraph* allOnGraph = nullptr);

// What the canvas marks, so that it only has to draw.

// Device id to its tooltip, for every device with a conflict.
std::unordered_map<std::string, std::string>
conflictDeviceTooltips(const std::vector<ConflictEntry>& entries);
// Cables plugged into a port that carries a conflicting interface.
std::unordered_set<std::string> conflictCableIds(const std::vector<ConflictEntry>& entries,
                                                 const Devices& devices, const Cables& cables);
// One message per domain and address, first occurrence first.
std::vector<std::string> conflictMessages(const std::vector<ConflictEntry>& entries);

// The status box shows a few messages and counts the rest.
inline constexpr std::size_t kConflictBoxMessages = 3;
inline constexpr std::string_view kConflictBoxTooltip = "Open de IP-tabel voor details";
std::vector<std::string> conflictBoxLines(const std::vector<std::string>& messages);

} // namespace zyp::sim
