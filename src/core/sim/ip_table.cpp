#include "sim/ip_table.h"

#include "model/device_ports.h"
#include "model/network_json.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace zyp::sim {

using model::DeviceType;

namespace {

AddressRow passiveRow(const Device& device) {
    if (device.type == DeviceType::Switch)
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

    std::size_t conflicting = 0;
    for (const auto& row : rows) {
        IpDialogRow line;
        line.label = row.label;
        line.typeKey = row.typeKey;
        line.ipAddress = row.address.ipAddress;
        line.subnetMask = row.address.subnetMask;
        line.domain = "-";
        line.vlan = "-";
        line.status = row.address.status;
        const auto found = row.address.nodeKey
                               ? domains.find(rowKey(row.deviceId, row.address.suffix))
                               : domains.end();
        if (found != domains.end()) {
            const auto& [domain, conflictsWith] = found->second;
            line.domain = domain.label;
            line.vlan = domain.vlan;
            if (showNetworkWarnings && !conflictsWith.empty()) {
                std::string labels;
                for (std::size_t i = 0; i < conflictsWith.size(); ++i) {
                    if (i > 0)
                        labels += ", ";
                    const auto label = labelByKey.find(conflictsWith[i]);
                    labels += label == labelByKey.end() ? conflictsWith[i] : label->second;
                }
                line.conflict = true;
                line.status = kConflictStatus;
                line.conflictTooltip =
                    "Zelfde IP-adres als " + labels + " in domein " + domain.label;
                ++conflicting;
            }
        }
        table.rows.push_back(std::move(line));
    }
    if (conflicting > 0)
        table.summary = summaryOf(conflicting);
    return table;
}

} // namespace zyp::sim
