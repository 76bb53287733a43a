#include "inspector/field_checks.h"
#include "inspector/firewall_edits.h"
#include "inspector/port_forwards.h"
#include "model/placement.h"

#include <gtest/gtest.h>

namespace zyp::inspector {
namespace {

// ---- Firewall ----

TEST(Firewall, TextsByVariantAndState) {
    // PCs and servers share one variant; the consumer router has its own because its text speaks
    // only of traffic arriving from the WAN side.
    EXPECT_EQ(firewallVariantFor(model::DeviceType::Pc), FirewallVariant::Host);
    EXPECT_EQ(firewallVariantFor(model::DeviceType::Server), FirewallVariant::Host);
    EXPECT_EQ(firewallVariantFor(model::DeviceType::RouterConsumer), FirewallVariant::RouterWan);
    EXPECT_EQ(firewallStateText(FirewallVariant::Host, true),
              "Staat AAN: al het inkomende verkeer wordt standaard geblokkeerd (\"Request Timed "
              "Out\"), tenzij er hieronder een passende \"Toestaan\"-regel staat.");
    EXPECT_EQ(firewallStateText(FirewallVariant::Host, false),
              "Staat UIT: al het inkomende verkeer wordt zonder beperking doorgelaten, ongeacht "
              "de regels hieronder.");
    EXPECT_EQ(firewallStateText(FirewallVariant::RouterWan, true),
              "Staat AAN: inkomend verkeer van de WAN-kant (internet) naar de router zelf wordt "
              "geblokkeerd, behalve op de poorten met een \"Toestaan\"-regel hieronder. Verkeer "
              "vanaf het LAN, en verkeer via Port Forwarding of de DMZ-host, wordt niet door deze "
              "firewall tegengehouden.");
    EXPECT_EQ(firewallStateText(FirewallVariant::RouterWan, false),
              "Staat UIT: de router accepteert al het inkomende verkeer van de WAN-kant, op elke "
              "poort.");
}

TEST(Firewall, DeviceWithoutRecordReadsOffAndTickingCreatesAnEmptyOne) {
    const Draft none;
    EXPECT_FALSE(draftFirewallEnabled(none));
    EXPECT_TRUE(draftFirewallRules(none).empty());

    const auto draft = withFirewallEnabled(none, true);
    ASSERT_TRUE(draft.device.config.firewall.has_value());
    EXPECT_EQ(draft.device.config.firewall->enabled, true);
    EXPECT_EQ(draft.device.config.firewall->rules, std::vector<model::FirewallRule>{});
}

// Each edit on a draft without a firewall creates the record, off unless the edit says otherwise.
TEST(Firewall, EveryEditCreatesTheRecord) {
    using Edit = Draft (*)(Draft);
    const Edit edits[] = {
        [](Draft d) { return withFirewallEnabled(std::move(d), false); },
        [](Draft d) { return withoutFirewallRule(std::move(d), "x"); },
        [](Draft d) { return withRuleName(std::move(d), "x", "n"); },
        [](Draft d) { return withRulePort(std::move(d), "x", "80"); },
        [](Draft d) { return withRuleAction(std::move(d), "x", "block"); },
        [](Draft d) { return withRuleProtocol(std::move(d), "x", "TCP"); },
    };
    for (const auto edit : edits) {
        const auto draft = edit(Draft{});
        ASSERT_TRUE(draft.device.config.firewall.has_value());
        EXPECT_EQ(draft.device.config.firewall->enabled, false);
        EXPECT_EQ(draft.device.config.firewall->rules, std::vector<model::FirewallRule>{});
    }
}

// Two rules are added in a row to show that the second gets a new id instead of a copy of the
// first. ICMP has no port, which fits the empty port text.
TEST(Firewall, NewRuleIsAnIcmpAllowRuleWithItsOwnId) {
    auto draft = withNewFirewallRule(withNewFirewallRule(Draft{}));
    const auto& rules = draftFirewallRules(draft);
    ASSERT_EQ(rules.size(), 2u);
    for (const auto& rule : rules) {
        EXPECT_EQ(rule.name, "");
        EXPECT_EQ(rule.protocol, "ICMP");
        EXPECT_EQ(rule.port, "");
        EXPECT_EQ(rule.action, "allow");
        ASSERT_TRUE(rule.id.has_value());
        EXPECT_EQ(rule.id->size(), 36u);
    }
    EXPECT_NE(rules[0].id, rules[1].id);
}

// Switching to ICMP clears the port, and switching away again does not bring it back. The steps
// build on each other: 80 survives UDP and ALL, becomes empty at ICMP and is still empty at the
// final TCP.
TEST(Firewall, ProtocolChangesAndThePort) {
    auto draft = withNewFirewallRule(Draft{});
    const auto id = *draftFirewallRules(draft)[0].id;
    // A new rule starts as ICMP, so the protocol is set before the port is filled in.
    draft = withRulePort(withRuleProtocol(draft, id, "TCP"), id, "80");
    const std::pair<const char*, const char*> steps[] = {
        {"UDP", "80"}, {"ALL", "80"}, {"ICMP", ""}, {"TCP", ""}};
    for (const auto& [protocol, port] : steps) {
        draft = withRuleProtocol(draft, id, protocol);
        EXPECT_EQ(draftFirewallRules(draft)[0].protocol, protocol);
        EXPECT_EQ(draftFirewallRules(draft)[0].port, port) << protocol;
    }
}

// Of three rules, the third is renamed, the first is set to block and the middle one is removed.
// What remains is first then third, so the renamed rule moves from index 2 to index 1 and can
// still be found by its id.
TEST(Firewall, EditsFindTheirRuleByIdAndRemovalKeepsTheOrder) {
    Draft draft;
    for (int i = 0; i < 3; ++i)
        draft = withNewFirewallRule(draft);
    std::vector<std::string> ids;
    for (const auto& rule : draftFirewallRules(draft))
        ids.push_back(*rule.id);
    draft = withRuleName(draft, ids[2], "Web");
    draft = withRuleAction(draft, ids[0], "block");
    draft = withoutFirewallRule(draft, ids[1]);
    const auto& rules = draftFirewallRules(draft);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].id, ids[0]);
    EXPECT_EQ(rules[0].action, "block");
    EXPECT_EQ(rules[1].id, ids[2]);
    EXPECT_EQ(rules[1].name, "Web");
    // Removing an unknown id changes nothing here because the firewall record already exists; on
    // an empty draft the same call would create one.
    EXPECT_EQ(withoutFirewallRule(draft, "geen"), draft);
}

TEST(Firewall, UntickingKeepsEveryRule) {
    auto draft = withFirewallEnabled(withNewFirewallRule(withNewFirewallRule(Draft{})), true);
    // A copy, not a reference, because draft is assigned again below and the old rules are needed
    // for comparison.
    const auto rules = draftFirewallRules(draft);
    draft = withFirewallEnabled(draft, false);
    EXPECT_EQ(draftFirewallRules(draft), rules);
    draft = withFirewallEnabled(draft, true);
    EXPECT_TRUE(draftFirewallEnabled(draft));
    EXPECT_EQ(draftFirewallRules(draft), rules);
}

// ---- Port forwarding and the DMZ host ----

TEST(PortForwards, RouterWithoutNatShowsNothingAndEditsCreateIt) {
    const Draft none;
    EXPECT_TRUE(draftPortForwards(none).empty());
    EXPECT_EQ(draftDmzHost(none), "");
    const auto draft = withDmzHost(none, " 192.168.1.50 ");
    EXPECT_EQ(draftDmzHost(draft), " 192.168.1.50 ");
    EXPECT_EQ(draft.device.config.routerNat->portForwards, std::vector<model::PortForward>{});
    EXPECT_TRUE(withoutPortForward(none, "x").device.config.routerNat.has_value());
}

// Edits go to the second rule only, after which the first is removed. The survivor moves to index
// 0 and must carry all four edited members, which shows that neither an edit nor the removal
// worked by position.
TEST(PortForwards, NewRulesAreTcpWithEmptyTextsAndEditsFindThemById) {
    auto draft = withNewPortForward(withNewPortForward(Draft{}));
    ASSERT_EQ(draftPortForwards(draft).size(), 2u);
    // Ids are copied out before the edits, as draft is replaced by each of them.
    const auto first = *draftPortForwards(draft)[0].id;
    const auto second = *draftPortForwards(draft)[1].id;
    EXPECT_NE(first, second);
    for (const auto& rule : draftPortForwards(draft)) {
        EXPECT_EQ(rule.externalPort, "");
        EXPECT_EQ(rule.internalPort, "");
        EXPECT_EQ(rule.internalIp, "");
        EXPECT_EQ(rule.protocol, "TCP");
    }
    draft = withForwardMember(draft, second, ForwardMember::ExternalPort, "8080");
    draft = withForwardMember(draft, second, ForwardMember::InternalPort, "80");
    draft = withForwardMember(draft, second, ForwardMember::InternalIp, "192.168.1.20");
    draft = withForwardMember(draft, second, ForwardMember::Protocol, "BOTH");
    draft = withoutPortForward(draft, first);
    ASSERT_EQ(draftPortForwards(draft).size(), 1u);
    const auto& rule = draftPortForwards(draft)[0];
    EXPECT_EQ(rule.id, second);
    EXPECT_EQ(rule.externalPort, "8080");
    EXPECT_EQ(rule.internalPort, "80");
    EXPECT_EQ(rule.internalIp, "192.168.1.20");
    EXPECT_EQ(rule.protocol, "BOTH");
}

TEST(PortForwards, InvalidPortsAreFlaggedAndSavedAsTyped) {
    model::Network network;
    model::IdCounter ids;
    const auto router =
        model::newDevice(*model::itemByKey("router"), 0, 0, model::GlobalSettings{}, network, ids);
    auto draft = withNewPortForward(draftFrom(router));
    const auto id = *draftPortForwards(draft)[0].id;
    for (const char* port : {"0", "70000"}) {
        draft = withForwardMember(draft, id, ForwardMember::ExternalPort, port);
        EXPECT_TRUE(portFieldInvalid(port));
        const auto saved = savedDevice(router, draft).config.routerNat->portForwards;
        ASSERT_EQ(saved->size(), 1u);
        EXPECT_EQ((*saved)[0].externalPort, port);
    }
}

// Only spaces count as no DMZ host, while an address with three octets is an error.
TEST(PortForwards, DmzOfSpacesIsNotFlagged) {
    EXPECT_FALSE(dmzFieldError(draftDmzHost(withDmzHost(Draft{}, "   "))));
    EXPECT_TRUE(dmzFieldError(draftDmzHost(withDmzHost(Draft{}, "192.168.1"))));
}

// The lookup gives a null pointer when there is no match, so callers must test it. A match depends
// on the id made by sim::routerWanNode: the entry with plain id "r1" is passed over although its
// second value is "wan", and the one for r2 belongs to another router. Only the third entry, added
// later, gives 203.0.113.3.
TEST(PortForwards, WanAddressOnlyAfterTheRouterReceivedOne) {
    model::Device router;
    router.id = "r1";
    router.type = model::DeviceType::RouterConsumer;
    EXPECT_EQ(wanAssignmentOf(router, {}), nullptr);
    // A lease of the router's LAN side or of another router is not its WAN address.
    sim::Assignments assignments{{"r1", "wan", "203.0.113.1", "255.255.255.0", "", "", {}},
                                 {sim::routerWanNode("r2"), "wan", "203.0.113.2", "", "", "", {}}};
    EXPECT_EQ(wanAssignmentOf(router, assignments), nullptr);
    assignments.push_back(
        {sim::routerWanNode("r1"), "wan", "203.0.113.3", "255.255.255.0", "", "", {}});
    const auto* wan = wanAssignmentOf(router, assignments);
    // An ASSERT, because the next line reads through the pointer.
    ASSERT_NE(wan, nullptr);
    EXPECT_EQ(wan->ipAddress, "203.0.113.3");
}

} // namespace
} // namespace zyp::inspector
