#include "inspector/server_roles.h"
#include "inspector/tab_set.h"

#include <gtest/gtest.h>

namespace zyp::inspector {
namespace {

// Assigns these four texts even when they are empty, and leaves dns2 and the subnet mask as a new
// DhcpScope has them. Expected values built with it therefore also fail when one of those two gets
// filled in unasked.
model::DhcpScope scope(std::string start, std::string end, std::string gateway = "",
                       std::string dns = "") {
    model::DhcpScope s;
    s.startIp = std::move(start);
    s.endIp = std::move(end);
    s.gateway = std::move(gateway);
    s.dns = std::move(dns);
    return s;
}

TEST(CompletedRoles, MissingMembersGetTheirEmptyDefaults) {
    // No roles at all is the extreme case: each member checked below has to come from the
    // defaults.
    const auto roles = completedRoles(std::nullopt);
    EXPECT_EQ(roles.dhcpEnabled, false);
    EXPECT_EQ(roles.dhcpScope, scope("", ""));
    EXPECT_EQ(roles.webEnabled, false);
    EXPECT_EQ(roles.webHtml, "");
    EXPECT_EQ(roles.dnsEnabled, false);
    EXPECT_EQ(roles.dnsRecords, std::vector<model::DnsRecord>{});
    EXPECT_EQ(roles.fileEnabled, false);
    // The expected value spells out all four members, so a default that leaves an address unset
    // differs from one that stores an empty text.
    model::OobManagement oob;
    oob.enabled = false;
    oob.ipAddress = oob.subnetMask = oob.gateway = "";
    EXPECT_EQ(roles.oobManagement, oob);
}

TEST(CompletedRoles, PresentAndUnknownMembersStay) {
    model::ServerRoles given;
    given.webEnabled = true;
    given.webHtml = "<p>hoi</p>";
    // The scope is present but incomplete, with an empty end and no gateway or DNS. It has to come
    // back exactly as given, because the defaults fill in absent members and not empty ones.
    given.dhcpScope = scope("10.0.0.100", "");
    given.dhcpScope->dns2 = "8.8.8.8";
    given.kept.members["backupEnabled"] = true;
    const auto roles = completedRoles(given);
    EXPECT_EQ(roles.webEnabled, true);
    EXPECT_EQ(roles.webHtml, "<p>hoi</p>");
    EXPECT_EQ(roles.dhcpScope, given.dhcpScope);
    EXPECT_EQ(roles.kept, given.kept);
    EXPECT_EQ(roles.dnsEnabled, false);
}

TEST(ServerRoles, ChangingOneMemberNeverClearsAnother) {
    Draft draft;
    draft.device.config.serverRoles.emplace();
    draft.device.config.serverRoles->webHtml = "<p>site</p>";
    draft = withRoles(draft, [](model::ServerRoles& roles) { roles.dnsEnabled = true; });
    EXPECT_EQ(draft.device.config.serverRoles->webHtml, "<p>site</p>");
    EXPECT_EQ(draft.device.config.serverRoles->dnsEnabled, true);
    EXPECT_TRUE(draft.device.config.serverRoles->oobManagement.has_value());
}

TEST(ServerRoles, UntickingTheManagementPortKeepsItsAddress) {
    auto draft = withRoles(Draft{}, [](model::ServerRoles& roles) {
        roles.oobManagement->enabled = true;
        roles.oobManagement->ipAddress = "10.99.0.2";
    });
    draft =
        withRoles(draft, [](model::ServerRoles& roles) { roles.oobManagement->enabled = false; });
    draft =
        withRoles(draft, [](model::ServerRoles& roles) { roles.oobManagement->enabled = true; });
    EXPECT_EQ(draft.device.config.serverRoles->oobManagement->ipAddress, "10.99.0.2");
}

// ---- The server's DHCP range ----

struct StartCase {
    const char* name;
    const char* typed;
    double poolSize;
    // The end address stored before the start is typed, and below it the one expected afterwards.
    // They are equal where the typed text must leave the end alone.
    const char* endBefore;
    const char* endAfter;
};

class DhcpStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(DhcpStart, FillsTheEndWhenTheStartIsAnAddress) {
    const auto& c = GetParam();
    Draft draft;
    draft.device.config.serverRoles.emplace();
    draft.device.config.serverRoles->dhcpScope = scope("", c.endBefore);
    draft = withDhcpStart(draft, c.typed, c.poolSize);
    EXPECT_EQ(scopeMemberText(draft, ScopeMember::StartIp), c.typed);
    EXPECT_EQ(scopeMemberText(draft, ScopeMember::EndIp), c.endAfter);
}

// The end is the start plus the pool size minus one, as both ends count: 100 + 50 - 1 = 149, and a
// pool of one ends at its own start. The last number stops at 254, so 230 + 50 - 1 = 279 becomes
// 254. The names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Starts, DhcpStart,
    ::testing::Values(StartCase{"TenNet", "10.0.0.1", 50, "", "10.0.0.50"},
                      StartCase{"Hundred", "192.168.1.100", 50, "x", "192.168.1.149"},
                      StartCase{"ClampedAt254", "192.168.1.230", 50, "", "192.168.1.254"},
                      StartCase{"InvalidKeepsEnd", "192.168.1.", 50, "192.168.1.60",
                                "192.168.1.60"},
                      StartCase{"SpacesAroundStoredAsTyped", " 10.0.0.1 ", 50, "", "10.0.0.50"},
                      StartCase{"PoolOfOne", "10.0.0.7", 1, "", "10.0.0.7"},
                      StartCase{"OtherPoolSize", "10.0.0.10", 20, "", "10.0.0.29"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(DhcpStart, CompletesTheRolesFirst) {
    Draft draft;
    draft.device.config.serverRoles.emplace();
    draft.device.config.serverRoles->webEnabled = true;
    draft = withDhcpStart(draft, "10.0.0.1", 50);
    EXPECT_EQ(draft.device.config.serverRoles, completedRoles(draft.device.config.serverRoles));
    EXPECT_EQ(draft.device.config.serverRoles->webEnabled, true);
    EXPECT_EQ(draft.device.config.serverRoles->dhcpEnabled, false);
}

TEST(ServerScope, EditingTheEndNeverChangesTheStart) {
    auto draft = withServerScopeMember(Draft{}, ScopeMember::StartIp, "10.0.0.1", 50);
    // Editing the end needs no pool size, since no other address is derived from it.
    draft = withServerScopeMember(draft, ScopeMember::EndIp, "10.0.0.20");
    EXPECT_EQ(scopeMemberText(draft, ScopeMember::StartIp), "10.0.0.1");
    EXPECT_EQ(scopeMemberText(draft, ScopeMember::EndIp), "10.0.0.20");
    draft = withServerScopeMember(draft, ScopeMember::Dns2, "1.1.1.1");
    EXPECT_EQ(scopeMemberText(draft, ScopeMember::Dns2), "1.1.1.1");
    EXPECT_EQ(scopeMemberText(draft, ScopeMember::Gateway), "");
}

TEST(ServerScope, MaskShowsTheScopesOwnElseTheServersWithoutWritingIt) {
    Draft draft;
    EXPECT_EQ(shownDhcpMask(draft), "");
    draft.device.config.subnetMask = "255.255.0.0";
    EXPECT_EQ(shownDhcpMask(draft), "255.255.0.0");
    draft = withServerScopeMember(draft, ScopeMember::Gateway, "10.0.0.1");
    EXPECT_EQ(shownDhcpMask(draft), "255.255.0.0");
    EXPECT_FALSE(draft.device.config.serverRoles->dhcpScope->subnetMask.has_value());
    // An emptied scope mask is the scope's own and wins.
    draft = withServerScopeMember(draft, ScopeMember::SubnetMask, "");
    EXPECT_EQ(shownDhcpMask(draft), "");
    draft = withServerScopeMember(draft, ScopeMember::SubnetMask, "255.255.255.0");
    EXPECT_EQ(shownDhcpMask(draft), "255.255.255.0");
}

// ---- The consumer router's DHCP server ----

TEST(RouterDhcp, TogglingKeepsTheRangeAndLeavesExactlyTwoMembers) {
    Draft draft;
    draft.device.config.serverRoles.emplace();
    draft.device.config.serverRoles->dhcpEnabled = true;
    draft.device.config.serverRoles->dhcpScope =
        scope("192.168.1.100", "192.168.1.200", "192.168.1.1", "192.168.1.1");
    draft.device.config.serverRoles->webEnabled = false;
    draft.device.config.serverRoles->kept.members["extra"] = 1;
    const auto range = draft.device.config.serverRoles->dhcpScope;

    draft = withRouterDhcpEnabled(draft, false);
    model::ServerRoles expected;
    expected.dhcpEnabled = false;
    expected.dhcpScope = range;
    EXPECT_EQ(draft.device.config.serverRoles, expected);

    draft = withRouterDhcpEnabled(draft, true);
    expected.dhcpEnabled = true;
    EXPECT_EQ(draft.device.config.serverRoles, expected);
}

TEST(RouterDhcp, TickingWithoutScopeStartsFromFourEmptyTexts) {
    const auto draft = withRouterDhcpEnabled(Draft{}, true);
    model::ServerRoles expected;
    expected.dhcpEnabled = true;
    expected.dhcpScope = scope("", "");
    EXPECT_EQ(draft.device.config.serverRoles, expected);
}

TEST(RouterDhcp, EditingAMemberTouchesOnlyThatMember) {
    auto draft = withRouterScopeMember(Draft{}, ScopeMember::StartIp, "192.168.1.100");
    model::ServerRoles expected;
    expected.dhcpEnabled = false;
    expected.dhcpScope = scope("192.168.1.100", ""); // the end is not filled in
    EXPECT_EQ(draft.device.config.serverRoles, expected);

    draft.device.config.serverRoles->webEnabled = true; // present members stay as they are
    draft = withRouterScopeMember(draft, ScopeMember::Dns2, "8.8.8.8");
    expected.webEnabled = true;
    expected.dhcpScope->dns2 = "8.8.8.8";
    EXPECT_EQ(draft.device.config.serverRoles, expected);
}

} // namespace
} // namespace zyp::inspector
