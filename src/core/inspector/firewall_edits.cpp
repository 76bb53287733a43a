#include "inspector/firewall_edits.h"

#include "model/uuid.h"

#include <algorithm>

namespace zyp::inspector {

namespace {

// The draft's firewall, created off and without rules when the device has none.
model::FirewallConfig& firewallOf(Draft& draft) {
    auto& firewall = draft.device.config.firewall;
    if (!firewall) {
        firewall.emplace();
        firewall->enabled = false;
        firewall->rules.emplace();
    }
    if (!firewall->rules)
        firewall->rules.emplace();
    return *firewall;
}

// Applies `edit` to the rule with that id; the firewall record exists afterwards either way.
template <class Edit> Draft withRule(Draft draft, std::string_view ruleId, Edit edit) {
    // Only the first rule with the id is edited. An unknown id is not an error, but the returned
    // draft can still differ from the one passed in, because the record may have just been
    // created.
    auto& rules = *firewallOf(draft).rules;
    const auto rule = std::find_if(rules.begin(), rules.end(),
                                   [&](const model::FirewallRule& r) { return r.id == ruleId; });
    if (rule != rules.end())
        edit(*rule);
    return draft;
}

} // namespace

FirewallVariant firewallVariantFor(model::DeviceType type) {
    // Every type other than the consumer router gets the host texts.
    return type == model::DeviceType::RouterConsumer ? FirewallVariant::RouterWan
                                                     : FirewallVariant::Host;
}

std::string_view firewallStateText(FirewallVariant variant, bool enabled) {
    if (variant == FirewallVariant::RouterWan) {
        return enabled ? "Staat AAN: inkomend verkeer van de WAN-kant (internet) naar de router "
                         "zelf wordt geblokkeerd, behalve op de poorten met een \"Toestaan\"-regel "
                         "hieronder. Verkeer vanaf het LAN, en verkeer via Port Forwarding of de "
                         "DMZ-host, wordt niet door deze firewall tegengehouden."
                       : "Staat UIT: de router accepteert al het inkomende verkeer van de "
                         "WAN-kant, op elke poort.";
    }
    return enabled ? "Staat AAN: al het inkomende verkeer wordt standaard geblokkeerd (\"Request "
                     "Timed Out\"), tenzij er hieronder een passende \"Toestaan\"-regel staat."
                   : "Staat UIT: al het inkomende verkeer wordt zonder beperking doorgelaten, "
                     "ongeacht de regels hieronder.";
}

bool draftFirewallEnabled(const Draft& draft) {
    const auto& firewall = draft.device.config.firewall;
    return firewall && firewall->enabled.value_or(false);
}

const std::vector<model::FirewallRule>& draftFirewallRules(const Draft& draft) {
    static const std::vector<model::FirewallRule> none;
    const auto& firewall = draft.device.config.firewall;
    return firewall && firewall->rules ? *firewall->rules : none;
}

Draft withFirewallEnabled(Draft draft, bool enabled) {
    firewallOf(draft).enabled = enabled;
    return draft;
}

Draft withNewFirewallRule(Draft draft) {
    model::FirewallRule rule;
    rule.id = model::newUuid();
    rule.name = "";
    rule.protocol = "ICMP";
    rule.port = "";
    rule.action = "allow";
    firewallOf(draft).rules->push_back(std::move(rule));
    return draft;
}

Draft withoutFirewallRule(Draft draft, std::string_view ruleId) {
    auto& rules = *firewallOf(draft).rules;
    // Removes every rule with this id, whereas withRule changes only the first. An unknown id
    // removes nothing.
    std::erase_if(rules, [&](const model::FirewallRule& rule) { return rule.id == ruleId; });
    return draft;
}

Draft withRuleProtocol(Draft draft, std::string_view ruleId, std::string protocol) {
    // The edit runs before withRule returns, so it can capture the parameters by reference and
    // move from them.
    return withRule(std::move(draft), ruleId, [&](model::FirewallRule& rule) {
        // ICMP has no ports, so a port left behind would only mislead.
        if (protocol == "ICMP")
            rule.port = "";
        // This has to come after the ICMP comparison, because the move leaves `protocol` without a
        // dependable value.
        rule.protocol = std::move(protocol);
    });
}

Draft withRuleName(Draft draft, std::string_view ruleId, std::string name) {
    return withRule(std::move(draft), ruleId,
                    [&](model::FirewallRule& rule) { rule.name = std::move(name); });
}

Draft withRulePort(Draft draft, std::string_view ruleId, std::string port) {
    return withRule(std::move(draft), ruleId,
                    [&](model::FirewallRule& rule) { rule.port = std::move(port); });
}

Draft withRuleAction(Draft draft, std::string_view ruleId, std::string action) {
    return withRule(std::move(draft), ruleId,
                    [&](model::FirewallRule& rule) { rule.action = std::move(action); });
}

} // namespace zyp::inspector
