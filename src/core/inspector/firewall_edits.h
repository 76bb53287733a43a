#pragma once

#include "inspector/draft.h"

#include <string>
#include <string_view>

namespace zyp::inspector {

// Host firewall on PCs and servers, WAN firewall on the consumer router: same table, other texts.
enum class FirewallVariant { Host, RouterWan };
FirewallVariant firewallVariantFor(model::DeviceType type);
// The explanation under "Firewall actief" for the variant and state.
std::string_view firewallStateText(FirewallVariant variant, bool enabled);

// The firewall as the tab reads it: off with no rules when the device has none.
bool draftFirewallEnabled(const Draft& draft);
const std::vector<model::FirewallRule>& draftFirewallRules(const Draft& draft);

// Every edit creates the firewall record when the draft has none.
Draft withFirewallEnabled(Draft draft, bool enabled);
// Appends an ICMP allow rule with a new random id, empty name and empty port.
Draft withNewFirewallRule(Draft draft);
Draft withoutFirewallRule(Draft draft, std::string_view ruleId);
// Choosing ICMP empties the port; another protocol keeps it.
Draft withRuleProtocol(Draft draft, std::string_view ruleId, std::string protocol);
Draft withRuleName(Draft draft, std::string_view ruleId, std::string name);
Draft withRulePort(Draft draft, std::string_view ruleId, std::string port);
Draft withRuleAction(Draft draft, std::string_view ruleId, std::string action);

} // namespace zyp::inspector
