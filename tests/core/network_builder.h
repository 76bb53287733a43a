#pragma once

// Small networks for engine tests, built from toolbox items so devices carry their real defaults.

#include "model/placement.h"
#include "sim/address_assignment.h"
#include "sim/network_status.h"
#include "sim/reachability.h"

#include <string>
#include <string_view>

namespace zyp::testing {

class NetworkBuilder {
public:
    model::Network network;
    model::GlobalSettings settings;

    // Places a device from a toolbox item and names it; returns its id.
    std::string add(std::string_view itemKey, std::string label, double x = 0, double y = 0) {
        const auto* item = model::itemByKey(itemKey);
        auto device = model::newDevice(*item, x, y, settings, network, m_ids);
        device.label = std::move(label);
        network.devices.push_back(device);
        return device.id;
    }

    // A PC (or another item) with a static address.
    std::string addStatic(std::string_view itemKey, std::string label, std::string ip,
                          std::string mask = "255.255.255.0", std::string gateway = "") {
        const auto id = add(itemKey, std::move(label));
        auto& config = device(id).config;
        config.ipMode = "static";
        config.ipAddress = std::move(ip);
        config.subnetMask = std::move(mask);
        config.gateway = std::move(gateway);
        // Devices made here and through pc start with the firewall off, while those from add and
        // dhcpPc keep what their toolbox item gave them.
        config.firewall->enabled = false;
        return id;
    }

    std::string pc(std::string label, std::string ip, std::string mask = "255.255.255.0",
                   std::string gateway = "") {
        return addStatic("pc", std::move(label), std::move(ip), std::move(mask),
                         std::move(gateway));
    }

    std::string dhcpPc(std::string label) {
        const auto id = add("pc", std::move(label));
        device(id).config.ipMode = "dhcp";
        return id;
    }

    std::string cable(const std::string& a, std::int64_t portA, const std::string& b,
                      std::int64_t portB) {
        model::Cable cable;
        // Drawn from the same counter that add passes to newDevice, so cables and devices share
        // one id sequence.
        cable.id = m_ids.next();
        cable.from = {a, portA, {}};
        cable.to = {b, portB, {}};
        network.cables.push_back(cable);
        return cable.id;
    }

    // The reference points into network.devices, so a later add may move the device and leave it
    // dangling; fetch it again after adding. An unknown id throws, which ends the test at once.
    model::Device& device(const std::string& id) {
        for (auto& d : network.devices) {
            if (d.id == id)
                return d;
        }
        throw std::logic_error("no device " + id);
    }

    // Replaces both port lists, with entry i belonging to port i. The count never drops below 8:
    // three VLANs give 8 ports, ten give 10. Without modes the mode list is present but empty.
    void managed(const std::string& switchId, std::vector<std::int64_t> vlans,
                 std::vector<std::string> modes = {}) {
        auto& sw = device(switchId);
        sw.managed = true;
        sw.portCount = std::max<std::int64_t>(8, static_cast<std::int64_t>(vlans.size()));
        sw.portVlans.emplace();
        for (auto v : vlans)
            sw.portVlans->push_back(v);
        sw.portModes.emplace();
        for (auto& m : modes)
            sw.portModes->push_back(m);
    }

    // The device must be an enterprise router with its interface list filled in, and port is the
    // zero-based position in that list.
    void setInterface(const std::string& routerId, std::int64_t port, std::string ip,
                      std::string mask, bool shutdown = false) {
        auto& interfaces = *device(routerId).enterpriseRouter->interfaces;
        auto& interface = interfaces[static_cast<std::size_t>(port)].second;
        interface.ipAddress = std::move(ip);
        interface.subnetMask = std::move(mask);
        interface.shutdown = shutdown;
    }

    void allowIcmpAndAll(const std::string& id) { device(id).config.firewall->enabled = false; }

private:
    model::IdCounter m_ids;
};

// The engine's inputs for one network state, kept alive together.
struct Evaluated {
    // Addresses are assigned once, here, so build a new Evaluated after changing the network.
    // Members initialise in declaration order, and assignments and view each need the ones
    // declared before them.
    explicit Evaluated(const model::Network& network)
        : devices(network.devices), usable(network.cables),
          assignments(sim::assignAddresses(devices, usable)), view(devices, usable, assignments) {}

    const model::Device& operator[](const std::string& id) const { return *view.device(id); }

    sim::Devices devices;
    sim::Cables usable;
    sim::Assignments assignments;
    sim::NetworkView view;
};

// A firewall rule that lets PROTOCOL through on PORT ("" for any port).
inline model::FirewallRule allow(std::string protocol, std::string port) {
    model::FirewallRule rule;
    rule.protocol = std::move(protocol);
    rule.port = std::move(port);
    rule.action = "allow";
    return rule;
}

} // namespace zyp::testing
