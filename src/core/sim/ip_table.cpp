#include "sim/ip_table.h"

#include "model/device_kinds.h"
#include "model/device_ports.h"
#include "model/network_json.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace zyp::sim {

using model::DeviceType;

namespace {

AddressRow passiveRow(const Device& device) {
    if (model::bridgesFrames(device.type))
        return {"", device.id, "-", "-", "Passief (Layer 2)"};
    if (device.type == DeviceType::RouterEnterprise)
        return {"", std::nullopt, "-", "-", "Geen interface ingesteld"};
    return {"", std::nullopt, "-", "-", "Passief (geen IP nodig)"};
}

std::string summaryOf(std::size_t conflicting) {
    return std::to_string(conflicting) +
           " interfaces gebruiken een IP-adres dat in hetzelfde broadcastdomein al voorkomt. Een "
           "IP-adres moet uniek zijn binnen een domein; in verschillende domeinen mag hetzelfde "
           "adres wel.";
}

} // namespace

std::vector<IpTableRow> ipTableRows(const Device& device, const Assignments& assignments) {
    auto addresses = addressRows(device, assignments);
    if (addresses.empty())
        addresses.push_back(passiveRow(device));
    const std::string typeKey(model::typeKey(device.type));
    std::vector<IpTableRow> rows;
    rows.reserve(addresses.size());
    for (auto& address : addresses) {
        // Built before the push_back, which moves the address and its suffix away.
        auto label =
            address.suffix.empty() ? device.label : device.label + " (" + address.suffix + ")";
        rows.push_back({device.id, typeKey, std::move(label), std::move(address)});
    }
    return rows;
}

IpTable ipTable(const Devices& devices, const Cables& cables, const Assignments& assignments,
                bool showNetworkWarnings, const NameLess& less) {
    IpTable table;
    if (devices.empty()) {
        table.emptyText = kIpTableNoDevices;
        return table;
    }
    std::vector<IpTableRow> rows;
    for (const auto& device : devices) {
        for (auto& row : ipTableRows(device, assignments))
            rows.push_back(std::move(row));
    }
    // Sorting comes before the entries are made, so the labels within a conflict group follow the
    // order of the table.
    std::stable_sort(rows.begin(), rows.end(), [&](const IpTableRow& a, const IpTableRow& b) {
        return less(a.label, b.label);
    });

    std::vector<AddressEntry> entries;
    std::unordered_map<std::string, std::string> labelByKey;
    for (const auto& row : rows) {
        const auto key = rowKey(row.deviceId, row.address.suffix);
        labelByKey.emplace(key, row.label);
        if (row.address.nodeKey)
            entries.push_back({key, row.deviceId, *row.address.nodeKey, row.address.ipAddress});
    }
    const auto domains = domainsAndConflicts(entries, devices, cables, less);

    // Counts rows, not groups: three rows on one address add three.
    std::size_t conflicting = 0;
    if (showNetworkWarnings) {
        // Groups are copied one for one in the same order, because a row's conflict place indexes
        // this list too; leaving one out would shift the rest.
        for (const auto& keys : domains.conflictGroups) {
            IpConflictGroup group;
            group.labels.reserve(keys.size());
            for (const auto& key : keys) {
                const auto label = labelByKey.find(key);
                group.labels.push_back(label == labelByKey.end() ? key : label->second);
            }
            table.conflictGroups.push_back(std::move(group));
        }
    }
    for (const auto& row : rows) {
        IpDialogRow line;
        line.label = row.label;
        line.typeKey = row.typeKey;
        line.ipAddress = row.address.ipAddress;
        line.subnetMask = row.address.subnetMask;
        line.domain = "-";
        line.vlan = "-";
        line.status = row.address.status;
        // Rebuilds the key the entry was filed under. A row without a node was never filed and
        // keeps the "-" texts.
        const auto found = row.address.nodeKey
                               ? domains.byKey.find(rowKey(row.deviceId, row.address.suffix))
                               : domains.byKey.end();
        if (found != domains.byKey.end()) {
            const auto& [domain, conflict] = found->second;
            line.domain = domain.label;
            line.vlan = domain.vlan;
            if (showNetworkWarnings && conflict) {
                line.conflict = true;
                line.status = kConflictStatus;
                line.conflictPlace = conflict;
                // Each member writes the same label, since a group lies within one domain.
                table.conflictGroups[conflict->group].domainLabel = domain.label;
                ++conflicting;
            }
        }
        table.rows.push_back(std::move(line));
    }
    if (conflicting > 0)
        table.summary = summaryOf(conflicting);
    return table;
}

// The place refers to the groups of the table the row came from, so both arguments must belong
// together.
std::string conflictTooltip(const IpTable& table, const IpDialogRow& row) {
    if (!row.conflictPlace || row.conflictPlace->group >= table.conflictGroups.size())
        return {};
    const auto& group = table.conflictGroups[row.conflictPlace->group];
    return "Zelfde IP-adres als " + joinedOthers(group.labels, row.conflictPlace->member) +
           " in domein " + group.domainLabel;
}

} // namespace zyp::sim
