#pragma once

// Why traffic fails, in words a student can act on. The engine's verdicts say what happened;
// a diagnosis says which device is wrong, what is wrong with it and what to change. It reads the
// same inputs as the engine and asks the engine's own functions, and it never changes a verdict.

#include "sim/reachability.h"

#include <string>
#include <string_view>
#include <vector>

namespace zyp::diagnosis {

using model::Device;
using sim::Cables;

// One thing that is wrong. `code` is one of the fixed codes below; `deviceId` names the device to
// change; `text` says what is wrong with the concrete values, `todo` what to do about it, and
// `article` is the slug of the help article that explains it.
struct Finding {
    std::string code;
    std::string deviceId;
    std::string text;
    std::string todo;
    std::string article;
    bool operator==(const Finding&) const = default;
};

// `ok`: the traffic arrives and `findings` is empty. Otherwise the first finding is the root
// cause, the one thing to change first; more may follow.
struct Diagnosis {
    bool ok = true;
    std::vector<Finding> findings;
    bool operator==(const Diagnosis&) const = default;
};

namespace code {
inline constexpr std::string_view kDeviceOff = "device-off";
inline constexpr std::string_view kNoCablePath = "no-cable-path";
inline constexpr std::string_view kVlanMismatch = "vlan-mismatch";
inline constexpr std::string_view kNoAddress = "no-address";
inline constexpr std::string_view kNoDhcpServer = "no-dhcp-server";
inline constexpr std::string_view kDhcpPoolFull = "dhcp-pool-full";
inline constexpr std::string_view kDifferentSubnet = "different-subnet";
inline constexpr std::string_view kWrongGateway = "wrong-gateway";
inline constexpr std::string_view kFirewall = "firewall";
inline constexpr std::string_view kNat = "nat";
inline constexpr std::string_view kForwardTarget = "forward-target";
inline constexpr std::string_view kNoDnsRecord = "no-dns-record";
inline constexpr std::string_view kUnknownTarget = "unknown-target";
inline constexpr std::string_view kWrongPort = "wrong-port";
inline constexpr std::string_view kWebGuiOff = "web-gui-off";
inline constexpr std::string_view kIpConflict = "ip-conflict";
} // namespace code

// Every code a finding can carry, in the order the troubleshooting article explains them.
const std::vector<std::string_view>& allCodes();

// What a diagnosis reads: the engine's view of the network (usable cables, graphs, addresses),
// every cable as drawn (a device without any cable, conflict domains) and the one setting a page
// request depends on.
struct Inputs {
    const sim::NetworkView& view;
    const Cables& allCables;
    bool allowEnterpriseRouterWebGui = true;
};

// A ping from `source` to `target` as the Ping tab takes it: a device id or the typed text.
Diagnosis explainPing(const Inputs& inputs, const Device& source, std::string_view target);
// A request typed into the address bar of `source`. A blank text is ok: nothing is asked.
Diagnosis explainBrowse(const Inputs& inputs, const Device& source, std::string_view text);
// Whether `device` has a usable address of its own, and why not; also whether another device of
// its broadcast domain uses the same address.
Diagnosis explainAddress(const Inputs& inputs, const Device& device);

} // namespace zyp::diagnosis
