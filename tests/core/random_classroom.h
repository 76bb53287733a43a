#pragma once

#include "model/device_config.h"
#include "model/device_ports.h"
#include "network_builder.h"

#include <random>

namespace zyp::testing {

// Classroom networks with every kind of device and every kind of fault mixed at random: addresses
// from two subnets, wrong gateways, VLANs and trunks, firewalls with and without rules, devices
// off, shut-down interfaces, DNS records, port forwards and loose cables.
class RandomClassroom {
public:
    explicit RandomClassroom(std::uint32_t seed) : m_random(seed) {}

    model::Network build() {
        NetworkBuilder b;
        const char* items[] = {"pc",          "pc",     "pc",     "server-web", "server-dns",
                               "server-dhcp", "switch", "switch", "router",     "enterprise-router",
                               "wcd"};
        const int count = pick(6, 16);
        for (int i = 0; i < count; ++i) {
            const std::string item = items[pick(0, 10)];
            const auto id = b.add(item, "D" + std::to_string(i));
            shape(b.device(id));
        }
        const int cables = pick(count - 2, count + 6);
        for (int i = 0; i < cables; ++i) {
            const auto& a = b.network.devices[static_cast<std::size_t>(pick(0, count - 1))];
            const auto& z = b.network.devices[static_cast<std::size_t>(pick(0, count - 1))];
            b.cable(a.id, pick(0, static_cast<int>(model::portCountOf(a)) - 1), z.id,
                    pick(0, static_cast<int>(model::portCountOf(z)) - 1));
        }
        return b.network;
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(int percent) { return pick(1, 100) <= percent; }
    std::string address() {
        return (chance(80) ? "192.168.1." : "192.168.2.") + std::to_string(pick(1, 12));
    }

private:
    void shape(model::Device& d) {
        using model::DeviceType;
        if (chance(8))
            d.powerState = chance(50) ? "off" : "booting";
        if (d.type == DeviceType::Pc || d.type == DeviceType::Server) {
            if (chance(60)) {
                d.config.ipMode = "static";
                d.config.ipAddress = chance(95) ? address() : "192.168.1";
                d.config.subnetMask = chance(90) ? "255.255.255.0" : "255.255.0.0";
                d.config.gateway = chance(80) ? "192.168.1.1" : address();
            } else {
                d.config.ipMode = "dhcp";
            }
            if (d.config.firewall) {
                d.config.firewall->enabled = chance(40);
                const char* protocols[] = {"ICMP", "TCP", "UDP", "ALL"};
                for (int r = pick(0, 3); r > 0; --r) {
                    model::FirewallRule rule;
                    rule.protocol = protocols[pick(0, 3)];
                    const char* ports[] = {"", "53", "67", "80", "8080"};
                    rule.port = ports[pick(0, 4)];
                    rule.action = chance(75) ? "allow" : "block";
                    d.config.firewall->rules->push_back(rule);
                }
            }
            if (d.config.serverRoles) {
                auto& roles = *d.config.serverRoles;
                if (roles.dnsEnabled && chance(70))
                    roles.dnsRecords->push_back({"www.school.test", address(), {}});
                if (roles.dhcpEnabled && roles.dhcpScope) {
                    roles.dhcpScope->startIp = "192.168.1.100";
                    roles.dhcpScope->endIp = chance(80) ? "192.168.1.103" : "x";
                    roles.dhcpScope->gateway = "192.168.1.1";
                }
                if (chance(15)) {
                    roles.oobManagement.emplace();
                    roles.oobManagement->enabled = chance(70);
                    roles.oobManagement->ipAddress = "10.9.9." + std::to_string(pick(1, 9));
                    roles.oobManagement->subnetMask = "255.255.255.0";
                }
            }
        }
        if (d.type == DeviceType::Switch && chance(50)) {
            d.managed = true;
            d.managementIp = chance(70) ? address() : "";
            d.portVlans.emplace();
            d.portModes.emplace();
            for (int p = 0; p < 8; ++p) {
                d.portVlans->push_back(chance(70) ? 1 : 10 * pick(1, 2));
                d.portModes->push_back(chance(20) ? "trunk" : "access");
            }
        }
        if (d.type == DeviceType::RouterConsumer) {
            if (chance(20))
                d.config.ipAddress = address();
            if (chance(30)) {
                d.config.routerNat.emplace();
                model::PortForward forward;
                forward.externalPort = "8080";
                forward.internalPort = "80";
                forward.internalIp = address();
                forward.protocol = "TCP";
                d.config.routerNat->portForwards = std::vector<model::PortForward>{forward};
            }
            if (chance(20)) {
                d.portVlans = std::vector<std::optional<std::int64_t>>{1, 1, 10, 1, 1};
                d.portModes = std::vector<std::optional<std::string>>{
                    "access", "access", "access", chance(50) ? "trunk" : "access", "access"};
            }
        }
        if (d.type == DeviceType::RouterEnterprise) {
            auto& interfaces = *d.enterpriseRouter->interfaces;
            for (std::size_t i = 0; i < interfaces.size(); ++i) {
                auto& interface = interfaces[i].second;
                interface.ipAddress = "192.168." + std::to_string(i + 1) + ".1";
                interface.subnetMask = "255.255.255.0";
                interface.shutdown = chance(25);
            }
            if (chance(30))
                d.enterpriseRouter->staticRoutes->push_back(
                    {"192.168.3.0", "255.255.255.0", "192.168.2.2", {}});
        }
        if (d.type == DeviceType::Wcd && chance(30))
            d.portCount = 2;
    }

    std::mt19937 m_random;
};

} // namespace zyp::testing
