#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zyp::model {

using Json = nlohmann::ordered_json;

// Members a record was loaded with that the program does not know, or known members whose value
// had the wrong type. They are written back after the known members, so a file survives a round
// trip through a program that does not understand all of it.
// Null until a member is kept: records are copied often and most keep nothing, and an empty JSON
// object costs an allocation per copy. Null and an empty object keep the same: nothing.
// Equal kept members are written alike: JSON calls 1 and 1.0 equal, a file does not.
struct KeptMembers {
    Json members;
    bool operator==(const KeptMembers& other) const {
        if (members.empty() && other.members.empty())
            return true;
        const auto text = [](const Json& j) {
            return j.dump(-1, ' ', false, Json::error_handler_t::replace);
        };
        return members == other.members && text(members) == text(other.members);
    }
};

enum class DeviceType { Pc, Switch, RouterConsumer, RouterEnterprise, Wcd, Server };

struct FirewallRule {
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> protocol; // "ICMP", "TCP", "UDP" or "ALL"
    std::optional<std::string> port;     // empty: every port
    std::optional<std::string> action;   // "allow" or "block"
    KeptMembers kept;
    bool operator==(const FirewallRule&) const = default;
};

struct FirewallConfig {
    std::optional<bool> enabled;
    std::optional<std::vector<FirewallRule>> rules;
    KeptMembers kept;
    bool operator==(const FirewallConfig&) const = default;
};

struct DhcpScope {
    std::optional<std::string> startIp;
    std::optional<std::string> endIp;
    std::optional<std::string> gateway;
    std::optional<std::string> dns;
    std::optional<std::string> dns2;
    std::optional<std::string> subnetMask;
    KeptMembers kept;
    bool operator==(const DhcpScope&) const = default;
};

struct DnsRecord {
    std::optional<std::string> hostname;
    std::optional<std::string> ipAddress;
    KeptMembers kept;
    bool operator==(const DnsRecord&) const = default;
};

struct OobManagement {
    std::optional<bool> enabled;
    std::optional<std::string> ipAddress;
    std::optional<std::string> subnetMask;
    std::optional<std::string> gateway;
    KeptMembers kept;
    bool operator==(const OobManagement&) const = default;
};

struct ServerRoles {
    std::optional<bool> dhcpEnabled;
    std::optional<DhcpScope> dhcpScope;
    std::optional<bool> webEnabled;
    std::optional<std::string> webHtml;
    std::optional<bool> dnsEnabled;
    std::optional<std::vector<DnsRecord>> dnsRecords;
    std::optional<bool> fileEnabled;
    std::optional<OobManagement> oobManagement;
    KeptMembers kept;
    bool operator==(const ServerRoles&) const = default;
};

struct PortForward {
    std::optional<std::string> id;
    std::optional<std::string> externalPort;
    std::optional<std::string> internalPort; // empty: same as the external port
    std::optional<std::string> internalIp;
    std::optional<std::string> protocol; // "TCP", "UDP" or "BOTH"
    KeptMembers kept;
    bool operator==(const PortForward&) const = default;
};

struct RouterNat {
    std::optional<std::string> dmzHostIp;
    std::optional<std::vector<PortForward>> portForwards;
    KeptMembers kept;
    bool operator==(const RouterNat&) const = default;
};

struct DeviceConfig {
    std::optional<std::string> ipMode; // "dhcp" or "static"
    std::optional<std::string> ipAddress;
    std::optional<std::string> subnetMask;
    std::optional<std::string> gateway;
    std::optional<std::string> dns;
    std::optional<ServerRoles> serverRoles;
    std::optional<FirewallConfig> firewall;
    std::optional<RouterNat> routerNat;
    KeptMembers kept;
    bool operator==(const DeviceConfig&) const = default;
};

struct EnterpriseInterface {
    std::optional<std::string> ipAddress;
    std::optional<std::string> subnetMask;
    std::optional<bool> shutdown;
    KeptMembers kept;
    bool operator==(const EnterpriseInterface&) const = default;
};

struct StaticRoute {
    std::optional<std::string> prefix;
    std::optional<std::string> mask;
    std::optional<std::string> nextHop;
    KeptMembers kept;
    bool operator==(const StaticRoute&) const = default;
};

// Interfaces keyed by name, in the order the record holds them.
using InterfaceMap = std::vector<std::pair<std::string, EnterpriseInterface>>;

struct EnterpriseRouterConfig {
    std::optional<InterfaceMap> interfaces;
    std::optional<std::vector<StaticRoute>> staticRoutes;
    KeptMembers kept;
    bool operator==(const EnterpriseRouterConfig&) const = default;
};

struct Device {
    std::string id;
    DeviceType type = DeviceType::Pc;
    std::string label;
    double x = 0;
    double y = 0;
    DeviceConfig config;
    std::optional<std::string> powerState; // "on", "off" or "booting"; absent reads as "on"
    std::optional<std::int64_t> portCount;
    std::optional<std::string> managementIp;
    std::optional<EnterpriseRouterConfig> enterpriseRouter;
    std::optional<bool> managed;
    std::optional<std::vector<std::optional<std::int64_t>>> portVlans;
    std::optional<std::vector<std::optional<std::string>>> portModes;
    std::optional<std::vector<std::optional<std::string>>> portAllowedVlans;
    KeptMembers kept;
    bool operator==(const Device&) const = default;
};

struct Point {
    double x = 0;
    double y = 0;
    KeptMembers kept;
    bool operator==(const Point&) const = default;
};

// A loaded file is only checked for the presence of a cable's id and ends, so both members of an
// end may be absent; portIndexOf and deviceIdOf give the reading values.
struct CableEnd {
    std::optional<std::string> deviceId;
    std::optional<std::int64_t> portIndex;
    KeptMembers kept;
    bool operator==(const CableEnd&) const = default;
};

struct Cable {
    std::string id;
    CableEnd from;
    CableEnd to;
    std::optional<std::vector<Point>> waypoints;
    KeptMembers kept;
    bool operator==(const Cable&) const = default;
};

struct Network {
    std::vector<Device> devices;
    std::vector<Cable> cables;
    bool operator==(const Network&) const = default;
};

} // namespace zyp::model
