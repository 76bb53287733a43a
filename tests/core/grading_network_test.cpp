/*
 * Grades a small home network and checks the points and the exact feedback. Each table row holds a
 * check, the feedback it should give and sometimes a change to the network; the test loads the
 * network, applies the change and grades it with a single rule of three points. Empty feedback
 * stands for a pass, so a row needs no separate outcome. Adding up several rules and comparing
 * text without regard to case have tests of their own.
 */
#include "files/document_text.h"
#include "grading/grade_network.h"
#include "model/json_text.h"
#include "model/whole_file.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace zyp::grading {
namespace {

// A home network: WAN-1, Router-1 (192.168.1.1, DHCP for the LAN), Switch-1, PC-1 and PC-2 by
// DHCP, Webserver-1 (192.168.1.50, web and DNS for school.test, no firewall) and PC-3, which is
// off.
model::Network homeNetwork() {
    // Read from disk on each call, so a case can change its network without affecting the next
    // one.
    const auto path =
        std::filesystem::path(ZYP_TEST_SOURCE_DIR) / "scenarios/home-router/network.json";
    return files::readNetwork(*model::parseJsonText(model::readWholeFile(path).value()));
}

// Returns a reference into the network's own list, so it must not be used after devices are added
// or removed. A wrong label throws, which is clearer than a case that silently changes nothing.
model::Device& deviceNamed(model::Network& network, std::string_view label) {
    for (auto& device : network.devices) {
        if (device.label == label)
            return device;
    }
    throw std::logic_error("no device " + std::string(label));
}

void webServerFirewallOn(model::Network& network) {
    // Flips only the switch, and relies on the scenario giving this server a firewall entry to
    // flip.
    deviceNamed(network, "Webserver-1").config.firewall->enabled = true;
}

// PC-2 takes the web server's address by hand.
void duplicateAddress(model::Network& network) {
    auto& config = deviceNamed(network, "PC-2").config;
    // The mode has to change along with the address, as PC-2 gets its address by DHCP in the
    // scenario. Both owners of the address count as a conflict, so this single change gives 2.
    config.ipMode = "static";
    config.ipAddress = "192.168.1.50";
    config.subnetMask = "255.255.255.0";
}

struct RuleCase {
    const char* name;
    Check check;
    std::string feedback; // empty: the rule passes
    // Left out for cases that use the network as it is.
    std::function<void(model::Network&)> change = {};
};

// GoogleTest finds this function by the type's namespace and uses it to show a failing case by
// name; otherwise it would print the bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

class GradingNetwork : public ::testing::TestWithParam<RuleCase> {};

TEST_P(GradingNetwork, PassesOrSaysWhatHappened) {
    const auto& c = GetParam();
    auto network = homeNetwork();
    // Calling an empty std::function throws, so cases without a change skip this.
    if (c.change)
        c.change(network);
    // The description "Regel" returns as the start of each feedback text in the table.
    const RuleSet rules{"", {}, {{"Regel", 3, c.check, 1}}};
    const auto grade = gradeNetwork(network, rules, {});
    ASSERT_EQ(grade.rules.size(), 1u);
    EXPECT_EQ(grade.rules[0].passed, c.feedback.empty());
    EXPECT_EQ(grade.rules[0].feedback, c.feedback);
    // Points are all or nothing: the full 3 for a pass and 0 otherwise, while the maximum stays 3.
    EXPECT_EQ(grade.points, c.feedback.empty() ? 3 : 0);
    EXPECT_EQ(grade.maximum, 3);
}

// The shared texts must stay above the table. Objects in one source file are initialized from top
// to bottom, and the table joins these strings while it is being built.
const std::string kPingArticle = " (zie 'Ping-meldingen').";
const std::string kBrowserArticle = " (zie 'Webbrowser-meldingen').";
const std::string kOff = "Bestemmings- of bronapparaat staat uit of is nog aan het opstarten: "
                         "verwerkt geen netwerkverkeer.";
const std::string kFirewall = "Time-out bij wachten op antwoord (geblokkeerd door de firewall van "
                              "het doelapparaat).";

const RuleCase kRuleCases[] = {
    {"PingAnswers", PingCheck{"PC-1", "192.168.1.50", Expectation::Ok, {}}, ""},
    {"PingByIdAndPaddedTarget", PingCheck{"d4", " 192.168.1.1 ", Expectation::Ok, {}}, ""},
    {"PingFromADeviceThatIsOff", PingCheck{"PC-3", "192.168.1.50", Expectation::Ok, {}},
     "Regel: de ping meldt \"" + kOff + "\"" + kPingArticle},
    {"PingToAnUnknownAddress", PingCheck{"PC-1", "10.9.9.9", Expectation::Ok, {}},
     "Regel: de ping meldt \"Kan de bestemmingshost niet vinden.\"" + kPingArticle},
    {"PingFailsAsExpected", PingCheck{"PC-3", "192.168.1.50", Expectation::Fail, {}}, ""},
    {"PingFailsForTheReasonInAnyCase",
     PingCheck{"PC-1", "192.168.1.50", Expectation::Fail, "FIREWALL"}, "", webServerFirewallOn},
    {"PingFailsForAnotherReason", PingCheck{"PC-3", "192.168.1.50", Expectation::Fail, "firewall"},
     "Regel: de ping mislukt, maar meldt \"" + kOff + "\" en niet iets met \"firewall\"" +
         kPingArticle},
    {"PingAnswersWhereItShouldFail", PingCheck{"PC-1", "192.168.1.50", Expectation::Fail, {}},
     "Regel: de ping krijgt antwoord, maar hoort te mislukken" + kPingArticle},
    {"PingFirewallBlocks", PingCheck{"PC-1", "192.168.1.50", Expectation::Ok, {}},
     "Regel: de ping meldt \"" + kFirewall + "\"" + kPingArticle, webServerFirewallOn},
    {"PingFromAMissingDevice", PingCheck{"PC-9", "192.168.1.50", Expectation::Ok, {}},
     "Regel: Apparaat PC-9 niet gevonden (zie 'Apparaten plaatsen en verplaatsen')."},
    {"BrowseByName",
     BrowseCheck{"PC-1", "School.test", Expectation::Ok, {}, "webpage", "WEBSERVER"}, ""},
    {"BrowseAnyPage", BrowseCheck{"PC-1", "192.168.1.1", Expectation::Ok, {}, {}, {}}, ""},
    {"BrowseNameUnknown", BrowseCheck{"PC-1", "www.school.test", Expectation::Ok, {}, {}, {}},
     "Regel: de webbrowser meldt \"Sitedomein niet gevonden.\"" + kBrowserArticle},
    {"BrowseOtherPage", BrowseCheck{"PC-1", "192.168.1.1", Expectation::Ok, {}, "webpage", {}},
     "Regel: de webbrowser toont de webinterface van router Router-1 in plaats van de webpagina "
     "van een webserver" +
         kBrowserArticle},
    {"BrowseTitleLacks", BrowseCheck{"PC-1", "school.test", Expectation::Ok, {}, {}, "Bibliotheek"},
     "Regel: de pagina heet \"Webserver-1\" en dat bevat geen \"Bibliotheek\"" + kBrowserArticle},
    {"BrowseFailsAsExpected",
     BrowseCheck{"PC-1", "192.168.1.50", Expectation::Fail, "firewall", {}, {}}, "",
     webServerFirewallOn},
    {"BrowseOpensWhereItShouldFail",
     BrowseCheck{"PC-1", "school.test", Expectation::Fail, {}, {}, {}},
     "Regel: de webbrowser toont de webpagina van Webserver-1, maar dat hoort te mislukken" +
         kBrowserArticle},
    {"BrowseFailsForAnotherReason",
     BrowseCheck{"PC-1", "school.test:8080", Expectation::Fail, "firewall", {}, {}},
     "Regel: de webbrowser meldt \"Verbinding geweigerd: op poort 8080 draait geen webdienst op "
     "Webserver-1 (alleen HTTP op poort 80).\" en niet iets met \"firewall\"" +
         kBrowserArticle},
    {"BrowseFromAMissingDevice", BrowseCheck{"Laptop", "school.test", Expectation::Ok, {}, {}, {}},
     "Regel: Apparaat Laptop niet gevonden (zie 'Apparaten plaatsen en verplaatsen')."},
    {"NoConflicts", ConflictCheck{0}, ""},
    {"ConflictsFound", ConflictCheck{0},
     "Regel: de IP-tabel toont 2 conflicten (PC-2, Webserver-1) in plaats van 0 (zie "
     "'Statuskleuren').",
     duplicateAddress},
    {"ConflictsExpected", ConflictCheck{2}, "", duplicateAddress},
    {"DhcpAddress", DhcpCheck{"PC-2"}, ""},
    {"DhcpForTheRouterWan", DhcpCheck{"Router-1"}, ""},
    {"StaticAddress", DhcpCheck{"Webserver-1"},
     "Regel: Webserver-1 heeft geen adres van een DHCP-server, de IP-tabel zegt \"Statisch\" (zie "
     "'Servers en rollen' en 'DHCP-server')."},
    {"DhcpButOff", DhcpCheck{"PC-3"},
     "Regel: PC-3 heeft geen adres van een DHCP-server, de IP-tabel zegt \"DHCP (geen adres)\" "
     "(zie 'PC' en 'DHCP-server')."},
    {"DhcpOfAMissingDevice", DhcpCheck{"PC-4"},
     "Regel: Apparaat PC-4 niet gevonden (zie 'Apparaten plaatsen en verplaatsen')."},
};

// Uses each case's name in the test name, so the names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GradingNetwork, ::testing::ValuesIn(kRuleCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Rule b fails, so the points are 2 + 0 + 0 + 4 = 6, while the maximum counts it too: 2 + 5 + 0 +
// 4 = 11.
TEST(GradingNetworkPoints, AddUpPassedRulesOnly) {
    const RuleSet rules{"",
                        {},
                        {{"a", 2, PingCheck{"PC-1", "192.168.1.1", Expectation::Ok, {}}, 1},
                         {"b", 5, DhcpCheck{"Webserver-1"}, 2},
                         {"c", 0, ConflictCheck{0}, 3},
                         {"d", 4, DhcpCheck{"PC-1"}, 4}}};
    const auto grade = gradeNetwork(homeNetwork(), rules, {});
    EXPECT_EQ(grade.points, 6);
    EXPECT_EQ(grade.maximum, 11);
    // The feedback is copied from the result itself, so this compares just the outcome and the
    // points; the exact texts are covered by the table above.
    EXPECT_EQ(grade.rules[1], (RuleResult{false, 0, grade.rules[1].feedback}));
    // A rule worth nothing can still pass, so zero points alone do not mean that a rule failed.
    EXPECT_EQ(grade.rules[2], (RuleResult{true, 0, ""}));
}

TEST(GradingFoldedCase, ComparesAccentedCapitals) {
    EXPECT_TRUE(containsFolded("Één Ping", "één"));
    EXPECT_TRUE(containsFolded("GEÏNSTALLEERD", "geïnstalleerd"));
    // In Unicode × and ÷ lie 32 apart, just as É and é do, but they are not a capital and its
    // small letter. Folding that whole range by a fixed distance would wrongly make them equal.
    EXPECT_FALSE(containsFolded("a×b", "a÷b"));
}

} // namespace
} // namespace zyp::grading
