#pragma once

// Generated school networks for the benchmarks: a WAN port and a consumer router, an enterprise
// router joining VLAN 1 and VLAN 10, and a tree of managed 24-port switches (trunk uplinks)
// holding PCs and servers, half of them in VLAN 10.

#include "editor/device_geometry.h"
#include "model/device_ports.h"
#include "model/placement.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace zyp::bench {

struct GeneratedNetwork {
    model::Network network;
    std::string vlan1Pc;   // a DHCP PC in VLAN 1
    std::string vlan10Pc;  // a static PC in VLAN 10, far away in the tree
    std::string webServer; // a web server in VLAN 1, named www.school.test in DNS
};

inline GeneratedNetwork generateNetwork(int deviceCount) {
    GeneratedNetwork out;
    model::GlobalSettings settings;
    model::IdCounter ids;
    auto& net = out.network;
    auto place = [&](std::string_view item) -> model::Device& {
        net.devices.push_back(model::newDevice(*model::itemByKey(item), 0, 0, settings, net, ids));
        return net.devices.back();
    };
    auto cable = [&](const std::string& a, std::int64_t pa, const std::string& b, std::int64_t pb) {
        model::Cable c;
        c.id = ids.next();
        c.from = {a, pa, {}};
        c.to = {b, pb, {}};
        net.cables.push_back(c);
    };
    auto makeSwitch = [&]() -> std::string {
        auto& sw = place("switch");
        sw.managed = true;
        sw.portCount = 24;
        sw.portVlans.emplace(24, std::int64_t{1});
        sw.portModes.emplace(24, std::string("access"));
        (*sw.portModes)[0] = "trunk";
        return sw.id;
    };
    auto deviceAt = [&](const std::string& id) -> model::Device& {
        for (auto& d : net.devices) {
            if (d.id == id)
                return d;
        }
        return net.devices.front();
    };

    const auto wan = place("wcd").id;
    const auto router = place("router").id;
    auto& er = place("enterprise-router");
    const auto erId = er.id;
    auto& interfaces = *er.enterpriseRouter->interfaces;
    interfaces[0].second = {"192.168.1.254", "255.255.255.0", false, {}};
    interfaces[1].second = {"10.10.0.1", "255.255.0.0", false, {}};
    auto& dns = place("server-dns");
    dns.config.ipAddress = "192.168.1.53";
    dns.config.subnetMask = "255.255.255.0";
    dns.config.gateway = "192.168.1.1";
    dns.config.firewall->enabled = false;
    dns.config.serverRoles->dnsRecords->push_back({"www.school.test", "192.168.1.80", {}});
    const auto dnsId = dns.id;

    const auto root = makeSwitch();
    cable(wan, 0, router, 0);
    cable(router, 1, root, 1);
    cable(erId, 0, root, 2);
    (*deviceAt(root).portVlans)[3] = 10;
    cable(erId, 1, root, 3);
    cable(dnsId, 0, root, 4);

    // Switches with free ports, oldest first, so the tree fills level by level.
    std::deque<std::pair<std::string, std::int64_t>> freePorts;
    freePorts.emplace_back(root, 5);
    int endDevices = 0;
    std::int64_t staticHost = 10;
    while (static_cast<int>(net.devices.size()) < deviceCount) {
        auto& [switchId, port] = freePorts.front();
        const std::string at = switchId;
        const std::int64_t p = port++;
        if (port >= 24)
            freePorts.pop_front();
        // Every sixth port takes another switch, the rest end devices.
        if (p % 6 == 5) {
            const auto child = makeSwitch();
            (*deviceAt(at).portModes)[static_cast<std::size_t>(p)] = "trunk";
            cable(child, 0, at, p);
            freePorts.emplace_back(child, 1);
            continue;
        }
        ++endDevices;
        const bool vlan10 = endDevices % 2 == 0;
        auto& device = place(endDevices % 10 == 1 ? "server-web" : "pc");
        const auto id = device.id;
        if (device.type == model::DeviceType::Server) {
            // Unique addresses: a generated network has no conflicts to report.
            std::string address = "192.168.1.80";
            if (!out.webServer.empty()) {
                address = "172.16.";
                address += std::to_string(endDevices / 250);
                address += '.';
                address += std::to_string(endDevices % 250 + 1);
            }
            device.config.ipAddress = address;
            device.config.subnetMask = out.webServer.empty() ? "255.255.255.0" : "255.255.0.0";
            // Answers VLAN 10 through the enterprise router.
            device.config.gateway = "192.168.1.254";
            device.config.firewall->enabled = false;
            if (out.webServer.empty())
                out.webServer = id;
        } else if (vlan10) {
            device.config.ipMode = "static";
            std::string address = "10.10.";
            address += std::to_string(staticHost / 250);
            address += '.';
            address += std::to_string(staticHost % 250 + 2);
            device.config.ipAddress = address;
            device.config.subnetMask = "255.255.0.0";
            device.config.gateway = "10.10.0.1";
            ++staticHost;
            out.vlan10Pc = id;
        } else if (out.vlan1Pc.empty()) {
            out.vlan1Pc = id;
        }
        if (vlan10 && device.type == model::DeviceType::Pc)
            (*deviceAt(at).portVlans)[static_cast<std::size_t>(p)] = 10;
        cable(id, 0, at, p);
    }
    return out;
}

// Lays the network out as a teacher would draw it: the WAN port and the routers in a row at the
// top, then one block per switch with its end devices in rows of ten above it, their ports facing
// the switch. Blocks stand in rows of three, so uplinks between switches run long ways across
// other blocks. Positions are snapped as the editor snaps them.
inline void layOutNetwork(model::Network& net) {
    constexpr double kColumnPitch = 120;
    constexpr double kRowPitch = 160;
    constexpr int kPerRow = 10;
    constexpr double kBlockWidth = kPerRow * kColumnPitch + 160;
    constexpr double kBlockHeight = 200 + 2 * kRowPitch + 120;
    constexpr int kBlocksPerRow = 3;

    std::unordered_map<std::string_view, const model::Device*> byId;
    for (const auto& d : net.devices)
        byId.emplace(d.id, &d);
    auto deviceOf = [&](const model::CableEnd& end) -> const model::Device* {
        const auto it = byId.find(model::deviceIdOf(end));
        return it == byId.end() ? nullptr : it->second;
    };
    std::unordered_map<std::string, std::string> switchOf; // end device → its switch
    for (const auto& c : net.cables) {
        const auto* a = deviceOf(c.from);
        const auto* b = deviceOf(c.to);
        if (a && b && b->type == model::DeviceType::Switch && a->type != model::DeviceType::Switch)
            switchOf[a->id] = b->id;
    }
    std::unordered_map<std::string, int> blockOf;
    std::unordered_map<std::string, int> filled;
    double headerX = 0;
    auto put = [](model::Device& d, double x, double y) {
        const auto p = editor::snapPosition(d.type, model::portCountOf(d), x, y);
        d.x = p.x;
        d.y = p.y;
    };
    for (auto& d : net.devices) {
        if (d.type == model::DeviceType::Switch) {
            const int block = static_cast<int>(blockOf.size());
            blockOf[d.id] = block;
            put(d, (block % kBlocksPerRow) * kBlockWidth + kBlockWidth / 2,
                300 + (block / kBlocksPerRow) * kBlockHeight + 2 * kRowPitch + 60);
        }
    }
    for (auto& d : net.devices) {
        if (d.type == model::DeviceType::Switch)
            continue;
        const auto sw = switchOf.find(d.id);
        if (sw == switchOf.end()) {
            put(d, headerX, 0);
            headerX += 200;
            continue;
        }
        const int block = blockOf[sw->second];
        const int index = filled[sw->second]++;
        put(d, (block % kBlocksPerRow) * kBlockWidth + (index % kPerRow) * kColumnPitch + 60,
            300 + (block / kBlocksPerRow) * kBlockHeight + (index / kPerRow) * kRowPitch);
    }
}

} // namespace zyp::bench
