#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zyp::grading {

// What a rule expects of a ping or a page: that it works, or that it fails.
enum class Expectation { Ok, Fail };

// SOURCE and TARGET exactly as `zyp-check ping` takes them.
struct PingCheck {
    std::string source;
    std::string target;
    Expectation expected = Expectation::Ok;
    std::optional<std::string> reason; // a part of the failure message, any case
    bool operator==(const PingCheck&) const = default;
};

// SOURCE and the text typed into the address bar, as `zyp-check browse` takes them.
struct BrowseCheck {
    std::string source;
    std::string text;
    Expectation expected = Expectation::Ok;
    std::optional<std::string> reason;        // with Fail: a part of the browser's message
    std::optional<std::string> page;          // with Ok: the page state key ("webpage", ...)
    std::optional<std::string> titleContains; // with Ok: a part of the page title, any case
    bool operator==(const BrowseCheck&) const = default;
};

// A host name looked up from SOURCE through the DNS servers it reaches, as the browser does.
struct NameCheck {
    std::string source;
    std::string name;
    Expectation expected = Expectation::Ok;
    std::optional<std::string> device; // with Ok: the device the name must lead to
    bool operator==(const NameCheck&) const = default;
};

// The number of rows the IP table marks as a conflict.
struct ConflictCheck {
    std::int64_t count = 0;
    bool operator==(const ConflictCheck&) const = default;
};

// The device has an address handed out by DHCP.
struct DhcpCheck {
    std::string device;
    bool operator==(const DhcpCheck&) const = default;
};

// How the device gets its address: set by hand ("statisch") or from a DHCP server.
struct AddressModeCheck {
    std::string device;
    bool dhcp = false;
    bool operator==(const AddressModeCheck&) const = default;
};

// Some DNS server holds a record for `name` that leads to the device, wherever its address is.
struct DnsRecordCheck {
    std::string name;
    std::string device;
    bool operator==(const DnsRecordCheck&) const = default;
};

// Port `port` of a switch, counted from 1 as Fa0/1, is an access port in `vlan`.
struct VlanCheck {
    std::string device;
    std::int64_t port = 1;
    std::int64_t vlan = 1;
    bool operator==(const VlanCheck&) const = default;
};

// What the device's firewall decides for incoming traffic; a consumer router's is its WAN side.
struct FirewallCheck {
    std::string device;
    std::string protocol;            // "TCP", "UDP" or "ICMP"
    std::optional<std::string> port; // none: any port, and always for ICMP
    bool allowed = true;
    bool operator==(const FirewallCheck&) const = default;
};

using Check = std::variant<PingCheck, BrowseCheck, NameCheck, ConflictCheck, DhcpCheck,
                           AddressModeCheck, DnsRecordCheck, VlanCheck, FirewallCheck>;

struct Rule {
    std::string description;
    std::int64_t points = 1;
    Check check;
    int line = 0; // where the rule starts in the rules file
    bool operator==(const Rule&) const = default;
};

struct RuleSet {
    std::string title;
    std::optional<std::string> tab; // which tab of a workspace to grade
    std::vector<Rule> rules;
    bool operator==(const RuleSet&) const = default;
};

std::int64_t maximumPoints(const RuleSet& rules);

} // namespace zyp::grading
