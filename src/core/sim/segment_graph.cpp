#include "sim/segment_graph.h"

#include "model/device_config.h"
#include "model/device_ports.h"
#include "model/vlan_notation.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace zyp::sim {

using model::DeviceType;

namespace {

// A key is the device id followed by one of these markers and sometimes a number, as in
// "sw1::vlan10". A device id must not contain a marker itself, because deviceIdOfNode cuts the key
// at the marker.
constexpr std::string_view kVlan = "::vlan";
constexpr std::string_view kLanOther = "::iflanv";
constexpr std::string_view kLan = "::iflan";
constexpr std::string_view kWan = "::ifwan";
// The common start of the three router markers above, used to find any of them with a single
// search. A new marker that begins this way is cut off correctly without being added to the list
// in deviceIdOfNode.
constexpr std::string_view kIf = "::if";
constexpr std::string_view kPort = "::port";
constexpr std::string_view kGi = "::gi";
constexpr std::string_view kMgmt = "::mgmt";

std::string withSuffix(std::string_view id, std::string_view suffix, std::string_view number = {}) {
    std::string key(id);
    key += suffix;
    key += number;
    return key;
}

// Reads the leading digits and stops at the first other character, so text without leading digits
// gives 0.
std::int64_t numberAfter(std::string_view rest) {
    std::int64_t value = 0;
    for (const char c : rest) {
        // The limit is tested before the multiplication, so the largest possible result is
        // 10,000,000,009, which still fits in 64 bits.
        if (c < '0' || c > '9' || value > 1'000'000'000)
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool isTrunkEntry(const Device& device, std::int64_t port) {
    const auto* entry = model::portListEntry(device.portModes, port);
    return entry && *entry == "trunk";
}

// The access VLAN of a port as the graph reads it: absent and 0 read as 1.
std::int64_t accessVlan(const Device& device, std::int64_t port) {
    const auto* entry = model::portListEntry(device.portVlans, port);
    return entry && *entry && **entry != 0 ? **entry : 1;
}

// Keeps the list free of duplicates and in order of first appearance. A duplicate would make a
// trunk end yield the same node twice and so double its edges.
void addVlan(std::vector<std::int64_t>& vlans, std::int64_t vlan) {
    if (std::find(vlans.begin(), vlans.end(), vlan) == vlans.end())
        vlans.push_back(vlan);
}

// An end without a tag goes with any other end. Access ports of two managed switches in VLANs 10
// and 20 both carry a tag and do not join, while a host cabled to the port in VLAN 20 has no tag
// and joins it.
bool tagsMatch(const EndNode& a, const EndNode& b) {
    return !a.tag || !b.tag || *a.tag == *b.tag;
}

// Without an index every id is unknown, which makes endNodes fall back to the bare device id. That
// is how the plain graph comes about.
const Device* find(const DeviceIndex* index, std::string_view id) {
    return index ? index->find(id) : nullptr;
}

SegmentGraph build(const Cables& cables, const Devices* devices, bool powerCounts) {
    SegmentGraph graph(cables);
    const std::optional<DeviceIndex> index =
        devices ? std::optional<DeviceIndex>(*devices) : std::nullopt;
    const auto* lookup = index ? &*index : nullptr;
    const auto vlans = devices ? vlansInUse(*devices) : std::vector<std::int64_t>{1};
    std::vector<EndNode> a;
    std::vector<EndNode> b;
    for (std::size_t i = 0; i < cables.size(); ++i) {
        const auto& cable = cables[i];
        const auto fromId = model::deviceIdOf(cable.from);
        const auto toId = model::deviceIdOf(cable.to);
        const auto* from = find(lookup, fromId);
        const auto* to = find(lookup, toId);
        const auto fromPort = model::portIndexOf(cable.from);
        const auto toPort = model::portIndexOf(cable.to);
        if (powerCounts && (endIsDead(from, fromPort) || endIsDead(to, toPort))) {
            graph.noteLeftOutUnpowered();
            continue;
        }
        endNodes(from, fromId, fromPort, vlans, a);
        endNodes(to, toId, toPort, vlans, b);
        for (const auto& x : a) {
            for (const auto& y : b) {
                if (tagsMatch(x, y))
                    graph.join(x.key, y.key, static_cast<int>(i));
            }
        }
    }
    return graph;
}

} // namespace

std::string switchVlanNode(std::string_view id, std::int64_t vlan) {
    return withSuffix(id, kVlan, std::to_string(vlan));
}

// VLAN 1 has a key without a number, "r1::iflan", whereas VLAN 20 gives "r1::iflanv20". Build
// router LAN keys through this method, since "r1::iflanv1" would be a different node that no cable
// joins.
std::string routerLanNode(std::string_view id, std::int64_t vlan) {
    return vlan == 1 ? withSuffix(id, kLan) : withSuffix(id, kLanOther, std::to_string(vlan));
}

std::string routerWanNode(std::string_view id) {
    return withSuffix(id, kWan);
}

std::string wcdPortNode(std::string_view id, std::int64_t port) {
    return withSuffix(id, kPort, std::to_string(port));
}

std::string interfaceNode(std::string_view id, std::int64_t port) {
    return withSuffix(id, kGi, std::to_string(port));
}

std::string managementNode(std::string_view id) {
    return withSuffix(id, kMgmt);
}

namespace {

std::string_view deviceIdPart(std::string_view key) {
    for (const auto marker : {kVlan, kIf, kPort, kGi, kMgmt}) {
        const auto at = key.find(marker);
        if (at != std::string_view::npos)
            return key.substr(0, at);
    }
    return key;
}

} // namespace

std::string deviceIdOfNode(std::string_view key) {
    return std::string(deviceIdPart(key));
}

// The reverse of the key builders: "r1::iflanv20" splits into id "r1" and the rest "::iflanv20",
// which gives RouterLan with number 20. If no marker fits, kind and number keep their defaults.
ParsedNode parseNodeKey(std::string_view key) {
    ParsedNode parsed;
    parsed.deviceId = deviceIdOfNode(key);
    const auto rest = key.substr(parsed.deviceId.size());
    if (rest.starts_with(kVlan)) {
        parsed.kind = NodeKind::SwitchVlan;
        parsed.number = numberAfter(rest.substr(kVlan.size()));
    } else if (rest.starts_with(kLanOther)) {
        parsed.kind = NodeKind::RouterLan;
        parsed.number = numberAfter(rest.substr(kLanOther.size()));
    } else if (rest == kLan) {
        // Compared as a whole rather than by its start, because this marker is also the beginning
        // of the one for the other VLANs.
        parsed.kind = NodeKind::RouterLan;
        parsed.number = 1;
    } else if (rest == kWan) {
        parsed.kind = NodeKind::RouterWan;
    } else if (rest.starts_with(kPort)) {
        parsed.kind = NodeKind::WcdPort;
        parsed.number = numberAfter(rest.substr(kPort.size()));
    } else if (rest.starts_with(kGi)) {
        parsed.kind = NodeKind::EnterpriseIf;
        parsed.number = numberAfter(rest.substr(kGi.size()));
    } else if (rest == kMgmt) {
        parsed.kind = NodeKind::ServerMgmt;
    }
    return parsed;
}

// Without auto MDI-X, a cable between two devices of the same type, such as two switches, does not
// work and is left out. The result can be shorter than the input, so cable indexes from a graph
// built on it do not fit the original list.
Cables usableCables(const Cables& cables, const Devices& devices, bool autoMdix) {
    if (autoMdix)
        return cables;
    const DeviceIndex index(devices);
    Cables usable;
    for (const auto& cable : cables) {
        const auto* from = index.find(model::deviceIdOf(cable.from));
        const auto* to = index.find(model::deviceIdOf(cable.to));
        // A cable with an unknown device at either end is kept, since its types cannot be
        // compared.
        if (!from || !to || from->type != to->type)
            usable.push_back(cable);
    }
    return usable;
}

// Collects the VLANs a trunk may have to carry. VLAN 1 is there from the start, even without any
// settings. A managed switch with port VLANs 10, 10 and 0 and a consumer router that allows 20
// give 1, 10, 20 when the switch comes first.
std::vector<std::int64_t> vlansInUse(const Devices& devices) {
    std::vector<std::int64_t> vlans{1};
    for (const auto& device : devices) {
        if (device.type == DeviceType::Switch && model::isManaged(device) && device.portVlans) {
            for (const auto& entry : *device.portVlans) {
                if (entry && *entry != 0)
                    addVlan(vlans, *entry);
            }
        }
        if (device.type != DeviceType::RouterConsumer)
            continue;
        if (device.portVlans) {
            // Starts at 1 because port 0 of a consumer router is its WAN port, which has no access
            // VLAN.
            for (std::size_t port = 1; port < device.portVlans->size(); ++port) {
                const auto& entry = (*device.portVlans)[port];
                if (entry && *entry != 0)
                    addVlan(vlans, *entry);
            }
        }
        if (device.portAllowedVlans) {
            for (const auto& entry : *device.portAllowedVlans) {
                const auto list = model::parseVlanList(
                    entry ? std::optional<std::string_view>(*entry) : std::nullopt);
                // A list that allows everything names no VLAN of its own, so it adds nothing here;
                // such a trunk carries whatever the other settings bring in.
                if (list && !list->all) {
                    for (const int vlan : list->vlans)
                        addVlan(vlans, vlan);
                }
            }
        }
    }
    return vlans;
}

void endNodes(const Device* device, std::string_view deviceId, std::int64_t port,
              const std::vector<std::int64_t>& vlans, std::vector<EndNode>& nodes) {
    nodes.clear();
    const auto one = [&nodes](std::optional<std::int64_t> tag, std::string key) {
        nodes.push_back({tag, std::move(key)});
    };
    if (!device)
        return one(std::nullopt, std::string(deviceId));
    switch (device->type) {
    case DeviceType::RouterConsumer: {
        if (port == 0)
            return one(std::nullopt, routerWanNode(deviceId));
        if (!isTrunkEntry(*device, port))
            return one(std::nullopt, routerLanNode(deviceId, accessVlan(*device, port)));
        const auto* allowed = model::portListEntry(device->portAllowedVlans, port);
        const auto list = model::parseVlanList(
            allowed && *allowed ? std::optional<std::string_view>(**allowed) : std::nullopt);
        for (const auto vlan : vlans) {
            const bool carried =
                !list || list->all ||
                std::find(list->vlans.begin(), list->vlans.end(), vlan) != list->vlans.end();
            if (carried)
                one(vlan, routerLanNode(deviceId, vlan));
        }
        return;
    }
    case DeviceType::Wcd:
        return one(std::nullopt, wcdPortNode(deviceId, port));
    case DeviceType::RouterEnterprise: {
        const auto* interface = model::enterpriseInterfaceAt(*device, port);
        if (!interface || model::flagOf(interface->shutdown))
            return;
        return one(std::nullopt, interfaceNode(deviceId, port));
    }
    case DeviceType::Server:
        if (port == 1) {
            if (model::oobEnabled(*device))
                one(std::nullopt, managementNode(deviceId));
            return;
        }
        break;
    default:
        break;
    }
    if (device->type != DeviceType::Switch || !model::isManaged(*device))
        return one(std::nullopt, std::string(deviceId));
    if (isTrunkEntry(*device, port)) {
        for (const auto vlan : vlans)
            one(vlan, switchVlanNode(deviceId, vlan));
        return;
    }
    const auto vlan = accessVlan(*device, port);
    one(vlan, switchVlanNode(deviceId, vlan));
}

std::vector<EndNode> endNodes(const Device* device, std::string_view deviceId, std::int64_t port,
                              const std::vector<std::int64_t>& vlans) {
    std::vector<EndNode> nodes;
    endNodes(device, deviceId, port, vlans, nodes);
    return nodes;
}

// A device that is off takes its cables out of the graph, except for the management port of a
// server, which works while the server is off. An unknown device counts as on.
bool endIsDead(const Device* device, std::int64_t port) {
    if (!device || model::isPoweredOn(*device))
        return false;
    return !(device->type == DeviceType::Server && port == 1);
}

DeviceIndex::DeviceIndex(const Devices& devices) : m_devices(devices.data()), m_byId(devices) {}

const Device* DeviceIndex::find(std::string_view id) const {
    const int at = positionOf(id);
    return at < 0 ? nullptr : m_devices + at;
}

CabledPorts::CabledPorts(const Devices& devices, const DeviceIndex& index, const Cables& cables)
    : m_first(devices.size() + 1, 0) {
    // Counted first, then filled in order: one list for all devices.
    std::vector<int> positions;
    positions.reserve(cables.size() * 2);
    for (const auto& cable : cables) {
        for (const auto* end : {&cable.from, &cable.to}) {
            const int at = index.positionOf(model::deviceIdOf(*end));
            positions.push_back(at);
            if (at >= 0)
                ++m_first[static_cast<std::size_t>(at) + 1];
        }
    }
    for (std::size_t i = 1; i < m_first.size(); ++i)
        m_first[i] += m_first[i - 1];
    m_ports.resize(m_first.back());
    std::vector<std::size_t> next(m_first.begin(), m_first.end() - 1);
    std::size_t end = 0;
    for (const auto& cable : cables) {
        for (const auto* cableEnd : {&cable.from, &cable.to}) {
            const int at = positions[end++];
            if (at >= 0)
                m_ports[next[static_cast<std::size_t>(at)]++] = model::portIndexOf(*cableEnd);
        }
    }
}

std::span<const std::int64_t> CabledPorts::at(int position) const {
    if (position < 0)
        return {};
    const auto first = m_first[static_cast<std::size_t>(position)];
    return {m_ports.data() + first, m_first[static_cast<std::size_t>(position) + 1] - first};
}

SegmentGraph::SegmentGraph(Cables cables) : m_cables(std::move(cables)) {}

int SegmentGraph::nodeOf(std::string_view key) const {
    return m_index.find(key, [this](int node) -> std::string_view { return keyOf(node); });
}

std::string_view SegmentGraph::deviceIdOf(int node) const {
    return deviceIdPart(keyOf(node));
}

int SegmentGraph::addNode(const std::string& key) {
    const int fresh = static_cast<int>(m_keys.size());
    const int node =
        m_index.insert(key, fresh, [this](int n) -> std::string_view { return keyOf(n); });
    if (node == fresh) {
        m_keys.push_back(key);
        m_edges.emplace_back();
    }
    return node;
}

// Stores the edge in both directions, which reachSet, PathsTo and the path searches rely on. Two
// cables between the same nodes give two edges, each with its own label.
void SegmentGraph::join(const std::string& a, const std::string& b, int cable) {
    const int na = addNode(a);
    const int nb = addNode(b);
    m_edges[static_cast<std::size_t>(na)].push_back({nb, cable});
    m_edges[static_cast<std::size_t>(nb)].push_back({na, cable});
}

SegmentGraph buildGraph(const Cables& cables, const Devices& devices) {
    return build(cables, &devices, true);
}

// Ignores power, so cables of devices that are off stay in the graph.
SegmentGraph buildGraphAllOn(const Cables& cables, const Devices& devices) {
    return build(cables, &devices, false);
}

SegmentGraph plainGraph(const Cables& cables) {
    return build(cables, nullptr, true);
}

std::vector<std::string> reachSet(std::string_view key, const SegmentGraph& graph) {
    const int start = graph.nodeOf(key);
    if (start < 0)
        return {std::string(key)};
    NodeWalk walk(graph);
    std::vector<int> nodes;
    walk.from(start, nodes);
    std::vector<std::string> met;
    met.reserve(nodes.size());
    for (const int node : nodes)
        met.push_back(graph.keyOf(node));
    return met;
}

NodeWalk::NodeWalk(const SegmentGraph& graph) : m_graph(graph), m_metIn(graph.nodeCount(), 0) {}

void NodeWalk::from(int start, std::vector<int>& out) {
    if (met(start))
        return;
    m_metIn[static_cast<std::size_t>(start)] = m_round;
    out.push_back(start);
    m_stack.assign(1, start);
    while (!m_stack.empty()) {
        const int node = m_stack.back();
        m_stack.pop_back();
        for (const auto& edge : m_graph.edgesOf(node)) {
            if (met(edge.to))
                continue;
            m_metIn[static_cast<std::size_t>(edge.to)] = m_round;
            out.push_back(edge.to);
            m_stack.push_back(edge.to);
        }
    }
}

// Builds the index, VLAN list and port table for one question. To ask about many devices of the
// same network, keep one SegmentMembers and call of() on it.
std::vector<std::string> segmentDevices(std::string_view deviceId, const Devices& devices,
                                        const Cables& cables, const SegmentGraph& graph) {
    return SegmentMembers(devices, cables, graph).of(deviceId);
}

SegmentMembers::SegmentMembers(const Devices& devices, const Cables& cables,
                               const SegmentGraph& graph)
    : m_index(devices), m_vlans(vlansInUse(devices)), m_cabledPorts(devices, m_index, cables),
      m_graph(graph), m_deviceOfNode(graph.nodeCount()), m_walk(graph) {
    const auto idAt = [this](int n) { return m_deviceIds[static_cast<std::size_t>(n)]; };
    for (std::size_t node = 0; node < graph.nodeCount(); ++node) {
        const auto id = graph.deviceIdOf(static_cast<int>(node));
        const int fresh = static_cast<int>(m_deviceIds.size());
        const int number = m_deviceNumbers.insert(id, fresh, idAt);
        if (number == fresh)
            m_deviceIds.push_back(id);
        m_deviceOfNode[node] = number;
    }
    m_deviceMetIn.assign(m_deviceIds.size(), 0);
}

std::vector<std::string> SegmentMembers::of(std::string_view deviceId) const {
    const auto* device = m_index.find(deviceId);
    std::vector<std::string> keys;
    // An id that names no device stands for itself, whatever ports its cable ends name.
    std::vector<EndNode> ends;
    for (const auto port : m_cabledPorts.at(m_index.positionOf(deviceId))) {
        endNodes(device, deviceId, port, m_vlans, ends);
        for (auto& node : ends)
            keys.push_back(std::move(node.key));
    }
    if (keys.empty())
        keys.emplace_back(deviceId);
    m_walk.forget();
    ++m_round;
    std::vector<std::string> result;
    // Keys outside the graph stand alone; their devices are few, so a list will do.
    std::vector<std::string> aloneKeys;
    std::vector<int> nodes;
    const auto add = [&](std::string_view id) {
        const int number = m_deviceNumbers.find(
            id, [this](int n) { return m_deviceIds[static_cast<std::size_t>(n)]; });
        if (number >= 0) {
            auto& metIn = m_deviceMetIn[static_cast<std::size_t>(number)];
            if (metIn == m_round)
                return;
            metIn = m_round;
        } else if (std::find(result.begin(), result.end(), id) != result.end()) {
            return;
        }
        result.emplace_back(id);
    };
    for (const auto& key : keys) {
        const int start = m_graph.nodeOf(key);
        if (start < 0) {
            if (std::find(aloneKeys.begin(), aloneKeys.end(), key) != aloneKeys.end())
                continue;
            aloneKeys.push_back(key);
            add(deviceIdPart(key));
            continue;
        }
        nodes.clear();
        m_walk.from(start, nodes);
        for (const int node : nodes) {
            const int number = m_deviceOfNode[static_cast<std::size_t>(node)];
            auto& metIn = m_deviceMetIn[static_cast<std::size_t>(number)];
            if (metIn == m_round)
                continue;
            metIn = m_round;
            result.emplace_back(m_deviceIds[static_cast<std::size_t>(number)]);
        }
    }
    return result;
}

// Returns cable indexes in order from start to target. An empty path means both keys are equal,
// even if the graph does not know them; no value means there is no connection.
std::optional<CablePath> shortestPath(std::string_view from, std::string_view to,
                                      const SegmentGraph& graph) {
    if (from == to)
        return CablePath{};
    const int start = graph.nodeOf(from);
    const int target = graph.nodeOf(to);
    if (start < 0 || target < 0)
        return std::nullopt;
    // Breadth first, remembering for each node the edge it was reached by.
    std::vector<int> parent(graph.nodeCount(), -2);
    std::vector<int> parentCable(graph.nodeCount(), -1);
    parent[static_cast<std::size_t>(start)] = -1;
    std::deque<int> queue{start};
    while (!queue.empty()) {
        const int node = queue.front();
        queue.pop_front();
        for (const auto& edge : graph.edgesOf(node)) {
            const auto next = static_cast<std::size_t>(edge.to);
            if (parent[next] != -2)
                continue;
            parent[next] = node;
            parentCable[next] = edge.cable;
            if (edge.to == target) {
                CablePath path;
                // Walks back from the target, so the cables come out in reverse. If the route uses
                // cable 3 and then 5, this collects 5, 3 and the reversal restores 3, 5.
                for (int at = target; at != start; at = parent[static_cast<std::size_t>(at)])
                    path.push_back(parentCable[static_cast<std::size_t>(at)]);
                std::reverse(path.begin(), path.end());
                return path;
            }
            queue.push_back(edge.to);
        }
    }
    return std::nullopt;
}

// Runs one search from the target, after which from() answers for any number of starts without
// searching again. A distance of -1 means the target cannot be reached from that node.
PathsTo::PathsTo(std::string_view target, const SegmentGraph& graph)
    : m_graph(graph), m_target(target), m_distance(graph.nodeCount(), -1) {
    const int start = graph.nodeOf(target);
    if (start < 0)
        return;
    // Edges come in pairs, so distances from the target are distances to it.
    std::deque<int> queue{start};
    m_distance[static_cast<std::size_t>(start)] = 0;
    while (!queue.empty()) {
        const int node = queue.front();
        queue.pop_front();
        for (const auto& edge : graph.edgesOf(node)) {
            auto& distance = m_distance[static_cast<std::size_t>(edge.to)];
            if (distance >= 0)
                continue;
            distance = m_distance[static_cast<std::size_t>(node)] + 1;
            queue.push_back(edge.to);
        }
    }
}

std::optional<CablePath> PathsTo::from(std::string_view start) const {
    if (start == m_target)
        return CablePath{};
    int node = m_graph.nodeOf(start);
    if (node < 0 || m_distance[static_cast<std::size_t>(node)] < 0)
        return std::nullopt;
    CablePath path;
    // Each node at distance d has a neighbour at d - 1, so every round gets one step closer and
    // the loop ends at the target. From distance 2 it adds exactly two cables.
    while (m_distance[static_cast<std::size_t>(node)] > 0) {
        const int closer = m_distance[static_cast<std::size_t>(node)] - 1;
        for (const auto& edge : m_graph.edgesOf(node)) {
            // The first fitting edge wins, and a node's edges follow the cable order, so among
            // equal routes the earlier cable is taken. Leaving the edge loop is essential: a
            // second neighbour at the same distance would otherwise add an extra cable.
            if (m_distance[static_cast<std::size_t>(edge.to)] == closer) {
                path.push_back(edge.cable);
                node = edge.to;
                break;
            }
        }
    }
    return path;
}

// The nodes from which a device's own traffic sets out. A consumer router starts in VLAN 1 of its
// LAN, not at its WAN side, and a Wcd may start at any of its ports.
std::vector<std::string> startNodes(const Device& device) {
    if (device.type == DeviceType::RouterConsumer)
        return {routerLanNode(device.id, 1)};
    if (device.type == DeviceType::Wcd) {
        std::vector<std::string> nodes;
        for (std::int64_t port = 0; port < model::portCountOf(device); ++port)
            nodes.push_back(wcdPortNode(device.id, port));
        return nodes;
    }
    return {device.id};
}

// The order of the lists decides, not the length: the first pair that connects is returned, even
// if a later pair has a shorter path.
std::optional<CablePath> firstPath(const std::vector<std::string>& starts,
                                   const std::vector<std::string>& targets,
                                   const SegmentGraph& graph) {
    for (const auto& start : starts) {
        for (const auto& target : targets) {
            if (auto path = shortestPath(start, target, graph))
                return path;
        }
    }
    return std::nullopt;
}

std::vector<Hop> hopsOf(std::string_view startDeviceId, const CablePath& path,
                        const SegmentGraph& graph) {
    std::vector<Hop> hops;
    hops.reserve(path.size());
    // Views into the graph's cables, which outlive the walk.
    std::string_view current = startDeviceId;
    for (const int index : path) {
        const auto& cable = graph.cables()[static_cast<std::size_t>(index)];
        const std::string_view from = model::textOf(cable.from.deviceId);
        const std::string_view next = from == current ? model::textOf(cable.to.deviceId) : from;
        hops.push_back({cable.id, std::string(current), std::string(next)});
        current = next;
    }
    return hops;
}

// Looks only at the port's settings, not at whether it is cabled or powered. The VLAN list is
// collected from all devices on each call, because a trunk's nodes depend on the whole network.
bool portCarriesNode(const Device& device, std::int64_t port, std::string_view key,
                     const Devices& devices) {
    const auto nodes = endNodes(&device, device.id, port, vlansInUse(devices));
    return std::any_of(nodes.begin(), nodes.end(), [&](const EndNode& n) { return n.key == key; });
}

} // namespace zyp::sim
