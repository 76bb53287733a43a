#pragma once

// From a failed verdict to the findings that explain it: which reach question was asked, of whom,
// and what the engine answered.

#include "diagnosis/diagnosis.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zyp::diagnosis::detail {

enum class ReachKind { Host, Plain, SwitchManagement, Interface, ManagementPort, RouterWan };

struct Attempt {
    ReachKind kind = ReachKind::Host;
    const Device* source = nullptr;
    const Device* target = nullptr;
    std::int64_t interfacePort = 0;   // Interface: the router's port
    std::string protocol = "ICMP";    // what a firewall on the way is asked
    std::optional<std::int64_t> port; // the port asked; none for ICMP
};

// At least one finding for every failed verdict; the first is the root cause.
std::vector<Finding> verdictFindings(const Inputs& inputs, const Attempt& attempt,
                                     const sim::Verdict& verdict);

// What a firewall refusing `protocol` (and `port`) on `device` means and how to allow it.
Finding firewallFinding(const Device& device, const sim::FirewallDecision& decision,
                        std::string_view protocol, std::optional<std::int64_t> port);

} // namespace zyp::diagnosis::detail
