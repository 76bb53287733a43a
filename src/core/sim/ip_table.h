#pragma once

#include "sim/ip_conflicts.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::sim {

// Shared by the IP-table window and the command line.
inline constexpr std::array<std::string_view, 7> kIpTableColumns{
    "Naam", "Type", "IP-adres", "Subnetmasker", "Domein / Segment", "VLAN", "Status"};
inline constexpr std::string_view kIpTableNoDevices = "Plaats eerst apparaten op het werkvlak.";
inline constexpr std::string_view kConflictStatus = "Conflict (Dubbel IP)";

// An address row with the device it belongs to.
struct IpTableRow {
    std::string deviceId;
    std::string typeKey; // "PC", "SWITCH", ...
    std::string label;   // "Router-1 (WAN)" for a named interface
    AddressRow address;
    bool operator==(const IpTableRow&) const = default;
};

// Every device has at least one row; one without an address interface gets a passive row.
std::vector<IpTableRow> ipTableRows(const Device& device, const Assignments& assignments);

// One line as the table shows it.
struct IpDialogRow {
    std::string label;
    std::string typeKey;
    std::string ipAddress;
    std::string subnetMask;
    std::string domain; // "-" for an interface outside the segment graph
    std::string vlan;   // "-" likewise
    std::string status; // kConflictStatus when in conflict
    bool conflict = false;
    std::optional<ConflictPlace> conflictPlace; // set when in conflict
    bool operator==(const IpDialogRow&) const = default;
};

// The rows that share an address inside one domain.
struct IpConflictGroup {
    std::vector<std::string> labels; // row labels, in row order
    std::string domainLabel;
    bool operator==(const IpConflictGroup&) const = default;
};

struct IpTable {
    std::string emptyText; // shown instead of rows when there are no devices
    std::vector<IpDialogRow> rows;
    std::string summary; // empty without conflicts
    std::vector<IpConflictGroup> conflictGroups;
    bool operator==(const IpTable&) const = default;
};

// "Zelfde IP-adres als PC-2, PC-3 in domein Switch-1" for a row in conflict, else empty. Made on
// request: every row listing all the others grows with the square of a conflict's size.
std::string conflictTooltip(const IpTable& table, const IpDialogRow& row);

// `cables` are all cables of the network. Rows are sorted by label with `less`; devices with equal
// labels keep their order.
IpTable ipTable(const Devices& devices, const Cables& cables, const Assignments& assignments,
                bool showNetworkWarnings, const NameLess& less = plainNameLess);

} // namespace zyp::sim
