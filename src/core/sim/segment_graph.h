#pragma once

#include "model/network.h"
#include "sim/text_index.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zyp::sim {

using model::Cable;
using model::Device;
using Devices = std::vector<Device>;
using Cables = std::vector<Cable>;

// A node of the segment graph is a text key: a device id, or a device id with a suffix naming a
// segment inside the device (a VLAN of a switch or router, a router side, a WAN line, a routed
// interface, a management port).
enum class NodeKind { Device, SwitchVlan, RouterLan, RouterWan, WcdPort, EnterpriseIf, ServerMgmt };

struct ParsedNode {
    NodeKind kind = NodeKind::Device;
    std::string deviceId;
    std::int64_t number = 0; // the VLAN or the port index, where the kind has one
};

std::string switchVlanNode(std::string_view deviceId, std::int64_t vlan);
std::string routerLanNode(std::string_view deviceId, std::int64_t vlan);
std::string routerWanNode(std::string_view deviceId);
std::string wcdPortNode(std::string_view deviceId, std::int64_t port);
std::string interfaceNode(std::string_view deviceId, std::int64_t port);
std::string managementNode(std::string_view deviceId);

std::string deviceIdOfNode(std::string_view key);
ParsedNode parseNodeKey(std::string_view key);

// The cables that carry a signal: with auto-MDIX off, a straight cable between two devices of
// the same type carries nothing.
Cables usableCables(const Cables& cables, const Devices& devices, bool autoMdix);

// VLAN 1 first, then every VLAN a managed switch or consumer router names, in device order.
std::vector<std::int64_t> vlansInUse(const Devices& devices);

struct EndNode {
    std::optional<std::int64_t> tag; // none: matches every tag
    std::string key;
};

// The nodes one cable end stands for; `device` is null when the end names no existing device.
std::vector<EndNode> endNodes(const Device* device, std::string_view deviceId, std::int64_t port,
                              const std::vector<std::int64_t>& vlansInUse);
// The same into `nodes`, replacing what it held: every cable end is asked for on every edit, and
// a list kept from one end to the next allocates once.
void endNodes(const Device* device, std::string_view deviceId, std::int64_t port,
              const std::vector<std::int64_t>& vlansInUse, std::vector<EndNode>& nodes);
bool endIsDead(const Device* device, std::int64_t port);

// Looks devices up by id; the first device with an id wins, as everywhere in the engine.
class DeviceIndex {
public:
    explicit DeviceIndex(const Devices& devices);
    const Device* find(std::string_view id) const;
    int positionOf(std::string_view id) const { return m_byId.positionOf(id); } // -1: none

private:
    const Device* m_devices;
    IdIndex<Device> m_byId;
};

// The ports of each device that cable ends name, in cable order and the from end first, by the
// device's place in the list; an id stands for the first device with it, and ends that name no
// device are left out.
class CabledPorts {
public:
    CabledPorts(const Devices& devices, const DeviceIndex& index, const Cables& cables);
    std::span<const std::int64_t> at(int position) const;

private:
    std::vector<std::size_t> m_first; // where each device's ports start in m_ports
    std::vector<std::int64_t> m_ports;
};

struct GraphEdge {
    int to = 0;
    int cable = 0; // index into the graph's cables
};

// Cable paths are indices into the cable list the graph was built from.
using CablePath = std::vector<int>;

class SegmentGraph {
public:
    explicit SegmentGraph(Cables cables = {});

    int nodeOf(std::string_view key) const; // -1 when no edge starts at the key
    const std::string& keyOf(int node) const { return m_keys[static_cast<std::size_t>(node)]; }
    std::string_view deviceIdOf(int node) const; // the part of the node's key that names its device
    const std::vector<GraphEdge>& edgesOf(int node) const {
        return m_edges[static_cast<std::size_t>(node)];
    }
    std::size_t nodeCount() const { return m_keys.size(); }
    const Cables& cables() const { return m_cables; }

    void join(const std::string& a, const std::string& b, int cable);
    // Whether a cable was left out because a device at its end is switched off.
    bool leftOutUnpowered() const { return m_leftOutUnpowered; }
    void noteLeftOutUnpowered() { m_leftOutUnpowered = true; }

private:
    int addNode(const std::string& key);

    Cables m_cables;
    TextIndex m_index; // node of each key
    std::vector<std::string> m_keys;
    std::vector<std::vector<GraphEdge>> m_edges;
    bool m_leftOutUnpowered = false;
};

SegmentGraph buildGraph(const Cables& cables, const Devices& devices);
// The graph as it would be with every device switched on.
SegmentGraph buildGraphAllOn(const Cables& cables, const Devices& devices);
// Joins devices whenever a chain of cables joins them, whatever VLANs, interfaces and power say.
SegmentGraph plainGraph(const Cables& cables);

// Every node reachable from `key`, the start first, in the order a depth-first walk meets them.
std::vector<std::string> reachSet(std::string_view key, const SegmentGraph& graph);

// Depth-first walks over one graph, in reachSet's order, that remember what they met until
// `forget`: a network of many small segments asks once per segment, so a walk must cost what its
// segment costs, not what the graph costs.
class NodeWalk {
public:
    explicit NodeWalk(const SegmentGraph& graph);
    bool met(int node) const { return m_metIn[static_cast<std::size_t>(node)] == m_round; }
    // Appends every node reachable from `start` to `out`, `start` first; nothing when `start` was
    // met already.
    void from(int start, std::vector<int>& out);
    void forget() { ++m_round; }

private:
    const SegmentGraph& m_graph;
    std::vector<unsigned> m_metIn; // the round each node was last met in
    unsigned m_round = 1;
    std::vector<int> m_stack;
};

// The devices that share a segment with any port of `deviceId`, in the order first met.
std::vector<std::string> segmentDevices(std::string_view deviceId, const Devices& devices,
                                        const Cables& cables, const SegmentGraph& graph);

// segmentDevices for many devices of one network: the device index, the VLANs in use and the
// cabled ports of every device are gathered once, so asking for every device stays linear.
class SegmentMembers {
public:
    SegmentMembers(const Devices& devices, const Cables& cables, const SegmentGraph& graph);
    std::vector<std::string> of(std::string_view deviceId) const;

private:
    DeviceIndex m_index;
    std::vector<std::int64_t> m_vlans;
    CabledPorts m_cabledPorts;
    const SegmentGraph& m_graph;
    // Each node's device as a number among the distinct device ids of the nodes, so that a walk
    // tells devices apart without hashing their ids again.
    std::vector<int> m_deviceOfNode;
    std::vector<std::string_view> m_deviceIds;
    TextIndex m_deviceNumbers;
    mutable NodeWalk m_walk;
    mutable std::vector<unsigned> m_deviceMetIn;
    mutable unsigned m_round = 0;
};

// Fewest cables from one node to another; among equals the first in edge order.
std::optional<CablePath> shortestPath(std::string_view from, std::string_view to,
                                      const SegmentGraph& graph);
// Shortest paths from many starts to one target, for when the same target is asked about again
// and again: one breadth-first search from the target, then each path is walked from its start,
// taking at every node its first edge that comes closer. That is the very path shortestPath
// finds: the first in edge order among the shortest.
class PathsTo {
public:
    PathsTo(std::string_view target, const SegmentGraph& graph);
    std::optional<CablePath> from(std::string_view start) const;

private:
    const SegmentGraph& m_graph;
    std::string m_target;
    std::vector<int> m_distance; // -1: the target cannot be reached from there
};

std::vector<std::string> startNodes(const Device& device);
std::optional<CablePath> firstPath(const std::vector<std::string>& starts,
                                   const std::vector<std::string>& targets,
                                   const SegmentGraph& graph);

struct Hop {
    std::string cableId;
    std::string fromDeviceId;
    std::string toDeviceId;
    bool operator==(const Hop&) const = default;
};

std::vector<Hop> hopsOf(std::string_view startDeviceId, const CablePath& path,
                        const SegmentGraph& graph);

bool portCarriesNode(const Device& device, std::int64_t port, std::string_view key,
                     const Devices& devices);

} // namespace zyp::sim
