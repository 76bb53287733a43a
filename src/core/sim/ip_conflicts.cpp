#include "sim/ip_conflicts.h"

#include "model/address_notation.h"
#include "model/ascii_text.h"
#include "model/device_config.h"
#include "model/device_ports.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

namespace zyp::sim {

using model::DeviceType;
using model::textOf;

namespace {

// Ports 0, 1 and 2. The same bound limits the rows of a router and the port numbers interfaceText
// turns into an interface name, so the two must stay in step.
constexpr std::int64_t kEnterpriseInterfaces = 3;

std::string orDash(const std::string& text) {
    return text.empty() ? "-" : text;
}

// Changes only A to Z and does not depend on the locale; every other byte, including those of
// multi-byte characters, passes through unchanged.
char foldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The status tells the mode first: a static host reads "Statisch" even when effectiveAddress finds
// nothing, and only a DHCP host's status says whether an address was received.
AddressRow hostRow(const Device& device, const Assignments& assignments) {
    const auto address = effectiveAddress(device, assignments);
    std::string status = "Statisch";
    if (!model::isStaticMode(device))
        status = address ? "DHCP (toegewezen)" : "DHCP (geen adres)";
    // The bare device id is the host's node key. With the empty suffix, rowKey gives the bare id
    // as well.
    return {"", device.id, address ? address->ipAddress : "-", address ? address->subnetMask : "-",
            std::move(status)};
}

// Both rows are present even without an address. The LAN side is read from the router's own
// settings and sits on its VLAN 1 node; the WAN side has only what DHCP assigned to it.
std::vector<AddressRow> consumerRouterRows(const Device& router, const Assignments& assignments) {
    const auto* wan = routerWanAssignment(router, assignments);
    return {
        {"LAN", routerLanNode(router.id, 1), orDash(textOf(router.config.ipAddress)),
         orDash(textOf(router.config.subnetMask)), "Statisch"},
        {"WAN", routerWanNode(router.id), wan ? wan->ipAddress : "-", wan ? wan->subnetMask : "-",
         wan ? "DHCP (toegewezen)" : "DHCP (geen adres)"},
    };
}

// An interface without an address gets no row, so the result can be empty; ipTableRows then puts a
// passive row in its place. A shut-down interface keeps its row and its address, and only the
// status differs.
std::vector<AddressRow> enterpriseRows(const Device& router) {
    std::vector<AddressRow> rows;
    for (std::int64_t port = 0; port < kEnterpriseInterfaces; ++port) {
        const auto* interface = model::enterpriseInterfaceAt(router, port);
        if (!interface || textOf(interface->ipAddress).empty())
            continue;
        rows.push_back({model::interfaceName(router, port), interfaceNode(router.id, port),
                        textOf(interface->ipAddress), orDash(textOf(interface->subnetMask)),
                        model::flagOf(interface->shutdown) ? "Statisch (shutdown)" : "Statisch"});
    }
    return rows;
}

// Names a domain from its node keys. Which key a walk started from must not change the name, so
// among nodes of equal names the one with the first key in character order wins.
class DomainNamer {
public:
    // Both arguments are kept by reference and must outlive the namer.
    DomainNamer(const DeviceIndex& index, const NameLess& less) : m_index(index), m_less(less) {}

    Domain name(const std::vector<std::string_view>& keys) const {
        std::vector<ParsedNode> nodes;
        nodes.reserve(keys.size());
        for (const auto& key : keys)
            nodes.push_back(parseNodeKey(key));
        const auto smallest = std::min_element(keys.begin(), keys.end());
        return {std::string(*smallest), label(keys, nodes), vlanText(nodes)};
    }

private:
    // A node whose device is not in the index is named by its id.
    std::string nameOf(const std::string& deviceId) const {
        const auto* device = m_index.find(deviceId);
        return device ? device->label : deviceId;
    }

    template <class Pred>
    const ParsedNode* firstByName(const std::vector<std::string_view>& keys,
                                  const std::vector<ParsedNode>& nodes, Pred pred) const {
        const ParsedNode* best = nullptr;
        std::string_view bestKey;
        std::string bestName;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const auto& node = nodes[i];
            if (!pred(node))
                continue;
            auto name = nameOf(node.deviceId);
            const bool better =
                !best || m_less(name, bestName) || (!m_less(bestName, name) && keys[i] < bestKey);
            if (better) {
                best = &node;
                bestKey = keys[i];
                bestName = std::move(name);
            }
        }
        return best;
    }

    static auto ofKind(NodeKind kind) {
        return [kind](const ParsedNode& node) { return node.kind == kind; };
    }

    // A switch can appear as one node per VLAN or as a plain device node. Hosts use plain device
    // nodes too, so for those the device type has to decide.
    bool isSwitchNode(const ParsedNode& node) const {
        if (node.kind == NodeKind::SwitchVlan)
            return true;
        const auto* device = m_index.find(node.deviceId);
        return node.kind == NodeKind::Device && device && device->type == DeviceType::Switch;
    }

    // The range check keeps port numbers outside 0 to 2 away from interfaceName; those are shown
    // with their number as it is, so 3 gives "poort 3".
    std::string interfaceText(const ParsedNode& node) const {
        const auto* device = m_index.find(node.deviceId);
        if (device && node.number >= 0 && node.number < kEnterpriseInterfaces)
            return model::interfaceName(*device, node.number);
        return "poort " + std::to_string(node.number);
    }

    // Ports count from zero here but from one on screen: number 0 on a device with several ports
    // gives "poort 1". With a single port the number is left out.
    std::string wanLineText(const ParsedNode& node) const {
        const auto* device = m_index.find(node.deviceId);
        const auto name = nameOf(node.deviceId);
        if (device && model::portCountOf(*device) == 1)
            return "WAN (" + name + ")";
        return "WAN (" + name + " poort " + std::to_string(node.number + 1) + ")";
    }

    std::string label(const std::vector<std::string_view>& keys,
                      const std::vector<ParsedNode>& nodes) const {
        if (const auto* node = firstByName(keys, nodes, ofKind(NodeKind::RouterLan)))
            return nameOf(node->deviceId) + " LAN";
        if (const auto* node = firstByName(keys, nodes, ofKind(NodeKind::EnterpriseIf)))
            return nameOf(node->deviceId) + " " + interfaceText(*node);
        if (const auto* node = firstByName(keys, nodes, ofKind(NodeKind::WcdPort)))
            return wanLineText(*node);
        if (std::any_of(nodes.begin(), nodes.end(), ofKind(NodeKind::RouterWan)))
            return "WAN";
        if (const auto* node =
                firstByName(keys, nodes, [this](const ParsedNode& n) { return isSwitchNode(n); }))
            return nameOf(node->deviceId);
        if (nodes.size() == 1 && nodes.front().kind == NodeKind::ServerMgmt)
            return nameOf(nodes.front().deviceId) + " mgmt0 (niet verbonden)";
        if (nodes.size() == 1)
            return "Niet verbonden";
        return "Directe kabel";
    }

    // A router's own VLAN 1 is its plain LAN and does not make a domain a VLAN.
    static std::string vlanText(const std::vector<ParsedNode>& nodes) {
        // The set removes duplicates and sorts by number, so nodes on VLANs 20, 10 and 10 give
        // "VLAN 10, 20". VLAN 1 on a switch node does count and gives "VLAN 1".
        std::set<std::int64_t> vlans;
        for (const auto& node : nodes) {
            if (node.kind == NodeKind::SwitchVlan ||
                (node.kind == NodeKind::RouterLan && node.number != 1))
                vlans.insert(node.number);
        }
        if (vlans.empty())
            return "Default";
        std::string text = "VLAN ";
        for (auto it = vlans.begin(); it != vlans.end(); ++it) {
            if (it != vlans.begin())
                text += ", ";
            text += std::to_string(*it);
        }
        return text;
    }

    const DeviceIndex& m_index;
    const NameLess& m_less;
};

// Every domain is walked once; later nodes of the same domain take the cached result.
class DomainCache {
public:
    DomainCache(const SegmentGraph& graph, const DomainNamer& namer)
        : m_graph(graph), m_namer(namer), m_domainOfNode(graph.nodeCount(), -1), m_walk(graph) {}

    // Equal numbers for keys of one domain, different numbers for different domains.
    std::size_t numberOf(const std::string& key) {
        const int start = m_graph.nodeOf(key);
        if (start < 0) {
            // A key outside the graph is a domain of its own.
            const auto [found, added] = m_alone.emplace(key, m_domains.size());
            if (added)
                m_domains.push_back(m_namer.name({key}));
            return found->second;
        }
        if (const auto known = m_domainOfNode[static_cast<std::size_t>(start)]; known >= 0)
            return static_cast<std::size_t>(known);
        const auto number = m_domains.size();
        m_nodes.clear();
        m_walk.from(start, m_nodes);
        std::vector<std::string_view> keys;
        keys.reserve(m_nodes.size());
        for (const int node : m_nodes) {
            m_domainOfNode[static_cast<std::size_t>(node)] = static_cast<int>(number);
            keys.push_back(m_graph.keyOf(node));
        }
        m_domains.push_back(m_namer.name(keys));
        return number;
    }
    std::vector<Domain> takeDomains() { return std::move(m_domains); }

private:
    const SegmentGraph& m_graph;
    const DomainNamer& m_namer;
    std::vector<int> m_domainOfNode;
    std::unordered_map<std::string, std::size_t> m_alone;
    NodeWalk m_walk; // never forgets: a domain is walked once
    std::vector<int> m_nodes;
    std::vector<Domain> m_domains;
};

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += separator;
        text += parts[i];
    }
    return text;
}

} // namespace

// Compares the folded texts in both directions; only when neither is smaller are they equal apart
// from case, and the exact bytes decide.
bool plainNameLess(const std::string& a, const std::string& b) {
    const auto folded = [](const std::string& x, const std::string& y) {
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                            [](char l, char r) {
                                                // Plain char may be signed, which would sort bytes
                                                // above 127 before the ASCII letters.
                                                return static_cast<unsigned char>(foldAscii(l)) <
                                                       static_cast<unsigned char>(foldAscii(r));
                                            });
    };
    if (folded(a, b))
        return true;
    if (folded(b, a))
        return false;
    // "PC-1" and "pc-1" fold to the same text, so the bytes decide: 'P' is 80 and 'p' is 112,
    // which puts "PC-1" first. Without this step names differing only in case would count as equal
    // when sorting.
    return a < b;
}

std::vector<AddressRow> addressRows(const Device& device, const Assignments& assignments) {
    switch (device.type) {
    case DeviceType::Switch:
        if (!model::isManaged(device))
            return {};
        // The management address belongs to the switch's VLAN 1 node, so it is compared only with
        // addresses in that domain. The mask is a fixed text, not a setting of the device.
        return {{"", switchVlanNode(device.id, 1), orDash(textOf(device.managementIp)),
                 "255.255.255.0", "Beheer-IP (VLAN 1)"}};
    case DeviceType::Wcd:
        return {};
    case DeviceType::RouterConsumer:
        return consumerRouterRows(device, assignments);
    case DeviceType::RouterEnterprise:
        return enterpriseRows(device);
    case DeviceType::Pc:
    case DeviceType::Server:
        break;
    }
    // Only PCs and servers get here. The management port has a node of its own, so its domain is
    // looked up apart from that of the main interface.
    std::vector<AddressRow> rows{hostRow(device, assignments)};
    if (model::oobEnabled(device)) {
        const auto* oob = model::oobOf(device);
        rows.push_back({"mgmt0", managementNode(device.id), orDash(textOf(oob->ipAddress)),
                        orDash(textOf(oob->subnetMask)), "OOB Beheer"});
    }
    return rows;
}

std::string rowKey(std::string_view deviceId, std::string_view suffix) {
    std::string key(deviceId);
    if (!suffix.empty()) {
        key += '-';
        key += suffix;
    }
    return key;
}

namespace {

// Each entry's domain, and the entries filed under the same domain and address. Kept apart from
// the per-entry lists, which grow with the square of a group's size and only the IP table needs.
struct Filing {
    std::vector<Domain> domains;                     // each domain once
    std::vector<std::size_t> domainOf;               // per entry, into domains
    std::vector<std::vector<std::size_t>> groups;    // entries sharing a domain and an address
    std::vector<std::optional<std::size_t>> groupOf; // per entry
    const Domain& domainOfEntry(std::size_t entry) const { return domains[domainOf[entry]]; }
};

// A device that is switched off still owns its address: switching it on must not be what reveals
// a conflict. So `graph` is the graph with every device on.
Filing fileEntries(const std::vector<AddressEntry>& entries, const Devices& devices,
                   const SegmentGraph& graph, const NameLess& less) {
    const DeviceIndex index(devices);
    const DomainNamer namer(index, less);
    DomainCache cache(graph, namer);

    Filing filing;
    filing.groupOf.resize(entries.size());
    filing.domainOf.reserve(entries.size());
    // By address and domain number; a valid address holds only digits and dots.
    std::unordered_map<std::string, std::size_t> filed;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        const auto domain = cache.numberOf(entry.nodeKey);
        filing.domainOf.push_back(domain);
        if (!model::isValidAddress(entry.ipAddress))
            continue;
        std::string key(model::trimWhiteSpace(entry.ipAddress));
        key += ' ';
        key += std::to_string(domain);
        const auto [slot, added] = filed.emplace(std::move(key), filing.groups.size());
        if (added)
            filing.groups.emplace_back();
        filing.groups[slot->second].push_back(i);
        filing.groupOf[i] = slot->second;
    }
    filing.domains = cache.takeDomains();
    return filing;
}

bool inConflict(const Filing& filing, std::size_t entry) {
    const auto group = filing.groupOf[entry];
    return group && filing.groups[*group].size() > 1;
}

} // namespace

DomainsAndConflicts domainsAndConflicts(const std::vector<AddressEntry>& entries,
                                        const Devices& devices, const Cables& cables,
                                        const NameLess& less) {
    auto filing = fileEntries(entries, devices, buildGraphAllOn(cables, devices), less);
    DomainsAndConflicts result;
    std::vector<std::optional<std::size_t>> listedAs(filing.groups.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto& membership = result.byKey[entries[i].key];
        membership.domain = filing.domainOfEntry(i);
        if (!inConflict(filing, i))
            continue;
        auto& listed = listedAs[*filing.groupOf[i]];
        if (!listed) {
            listed = result.conflictGroups.size();
            result.conflictGroups.emplace_back();
        }
        auto& group = result.conflictGroups[*listed];
        membership.conflict = ConflictPlace{*listed, group.size()};
        group.push_back(entries[i].key);
    }
    return result;
}

std::vector<std::string> conflictsWith(const DomainsAndConflicts& domains, const std::string& key) {
    const auto found = domains.byKey.find(key);
    if (found == domains.byKey.end() || !found->second.conflict)
        return {};
    const auto [group, member] = *found->second.conflict;
    // Works on a copy, because the stored group serves all its members.
    auto others = domains.conflictGroups[group];
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(member));
    return others;
}

// Leaves out by position and not by text, as labels may repeat: for {"PC-1", "PC-1", "PC-2"} and
// member 0 the result is "PC-1, PC-2".
std::string joinedOthers(const std::vector<std::string>& group, std::size_t member) {
    std::string text;
    // Testing i > 0 would not do: with member 0 left out, the text would begin with a separator.
    bool first = true;
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (i == member)
            continue;
        if (!first)
            text += ", ";
        text += group[i];
        first = false;
    }
    return text;
}

std::vector<ConflictEntry> conflictEntries(const Devices& devices, const Cables& cables,
                                           const Assignments& assignments, const NameLess& less,
                                           const SegmentGraph* allOnGraph) {
    std::vector<AddressEntry> entries;
    for (const auto& device : devices) {
        for (auto& row : addressRows(device, assignments)) {
            if (row.nodeKey)
                entries.push_back({rowKey(device.id, row.suffix), device.id,
                                   std::move(*row.nodeKey), std::move(row.ipAddress)});
        }
    }
    const auto filing = allOnGraph
                            ? fileEntries(entries, devices, *allOnGraph, less)
                            : fileEntries(entries, devices, buildGraphAllOn(cables, devices), less);
    std::vector<ConflictEntry> conflicts;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!inConflict(filing, i))
            continue;
        const auto& entry = entries[i];
        conflicts.push_back({entry.deviceId, entry.nodeKey,
                             std::string(model::trimWhiteSpace(entry.ipAddress)),
                             filing.domainOfEntry(i)});
    }
    return conflicts;
}

std::unordered_map<std::string, std::string>
conflictDeviceTooltips(const std::vector<ConflictEntry>& entries) {
    // A device with several conflicting interfaces collects one part for each, in entry order,
    // joined by "; " into a single tooltip.
    std::unordered_map<std::string, std::vector<std::string>> parts;
    for (const auto& entry : entries)
        parts[entry.deviceId].push_back(entry.ipAddress + " wordt ook gebruikt in " +
                                        entry.domain.label);
    std::unordered_map<std::string, std::string> tooltips;
    for (const auto& [deviceId, lines] : parts)
        tooltips.emplace(deviceId, "IP-conflict: " + joined(lines, "; "));
    return tooltips;
}

std::unordered_set<std::string> conflictCableIds(const std::vector<ConflictEntry>& entries,
                                                 const Devices& devices, const Cables& cables) {
    std::unordered_set<std::string> ids;
    if (entries.empty())
        return ids;
    // The conflicting nodes of each device, by its place in the list: most cable ends belong to
    // devices without any, and are passed over after one lookup.
    const DeviceIndex index(devices);
    std::vector<std::vector<std::string_view>> nodesAt(devices.size());
    for (const auto& entry : entries) {
        if (const int at = index.positionOf(entry.deviceId); at >= 0)
            nodesAt[static_cast<std::size_t>(at)].push_back(entry.nodeKey);
    }
    const auto vlans = vlansInUse(devices);
    std::vector<EndNode> nodes;
    for (const auto& cable : cables) {
        for (const auto* end : {&cable.from, &cable.to}) {
            const auto deviceId = model::deviceIdOf(*end);
            const int at = index.positionOf(deviceId);
            if (at < 0 || nodesAt[static_cast<std::size_t>(at)].empty())
                continue;
            const auto& conflicting = nodesAt[static_cast<std::size_t>(at)];
            endNodes(&devices[static_cast<std::size_t>(at)], deviceId, model::portIndexOf(*end),
                     vlans, nodes);
            const bool carries = std::any_of(nodes.begin(), nodes.end(), [&](const EndNode& n) {
                return std::find(conflicting.begin(), conflicting.end(), n.key) !=
                       conflicting.end();
            });
            if (carries)
                ids.insert(cable.id);
        }
    }
    return ids;
}

// The text itself decides what is a repeat: the two entries of a two-device conflict produce the
// same message, and the first is kept.
std::vector<std::string> conflictMessages(const std::vector<ConflictEntry>& entries) {
    std::vector<std::string> messages;
    std::unordered_set<std::string> seen;
    for (const auto& entry : entries) {
        auto message =
            "IP-conflict gedetecteerd achter " + entry.domain.label + " (" + entry.ipAddress + ")";
        // The set stores a copy, so the message can still be moved into the list.
        if (seen.insert(message).second)
            messages.push_back(std::move(message));
    }
    return messages;
}

// Up to three messages pass unchanged. Five become the first three plus "en nog 2 andere
// conflicten", so the result has at most four lines.
std::vector<std::string> conflictBoxLines(const std::vector<std::string>& messages) {
    if (messages.size() <= kConflictBoxMessages)
        return messages;
    std::vector<std::string> lines(messages.begin(), messages.begin() + kConflictBoxMessages);
    lines.push_back("en nog " + std::to_string(messages.size() - kConflictBoxMessages) +
                    " andere conflicten");
    return lines;
}

} // namespace zyp::sim
