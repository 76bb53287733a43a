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
    {"NameLeadsToTheDevice", NameCheck{"PC-1", "SCHOOL.test", Expectation::Ok, "Webserver-1"}, ""},
    {"NameLeadsElsewhere", NameCheck{"PC-1", "school.test", Expectation::Ok, "PC-2"},
     "Regel: de naam \"school.test\" wijst naar 192.168.1.50 (Webserver-1) en niet naar PC-2 (zie "
     "'DNS-server')."},
    {"NameUnknown", NameCheck{"PC-1", "www.school.test", Expectation::Ok, {}},
     "Regel: geen DNS-server die PC-1 bereikt, kent de naam \"www.school.test\" (zie "
     "'DNS-server')."},
    {"NameUnknownAsExpected", NameCheck{"PC-3", "school.test", Expectation::Fail, {}}, ""},
    {"NameFoundWhereItShouldFail", NameCheck{"PC-2", "school.test", Expectation::Fail, {}},
     "Regel: de naam \"school.test\" wordt gevonden (192.168.1.50), maar hoort onbekend te zijn "
     "(zie 'DNS-server')."},
    {"AddressModeDhcp", AddressModeCheck{"PC-1", true}, ""},
    {"AddressModeStaticWanted", AddressModeCheck{"PC-1", false},
     "Regel: PC-1 haalt zijn adres via DHCP in plaats van statisch (zie 'PC')."},
    {"AddressModeDhcpWanted", AddressModeCheck{"Webserver-1", true},
     "Regel: Webserver-1 heeft een statisch adres in plaats van DHCP (zie 'Servers en rollen')."},
    {"AddressModeOfASwitch", AddressModeCheck{"Switch-1", false},
     "Regel: Switch-1 heeft geen instelling statisch of DHCP (zie 'Switch')."},
    {"DnsRecordLeadsToTheDevice", DnsRecordCheck{" SCHOOL.test", "Webserver-1"}, ""},
    {"DnsRecordLeadsElsewhere", DnsRecordCheck{"school.test", "PC-1"},
     "Regel: het DNS-record voor \"school.test\" wijst naar 192.168.1.50 (Webserver-1) en niet "
     "naar PC-1 (zie 'DNS-server')."},
    {"DnsRecordMissing", DnsRecordCheck{"www.school.test", "Webserver-1"},
     "Regel: geen DNS-server heeft een record voor \"www.school.test\" (zie 'DNS-server')."},
    {"VlanOfAnUnmanagedSwitch", VlanCheck{"Switch-1", 1, 1},
     "Regel: Switch-1 is geen managed switch, dus zijn poorten hebben geen VLAN (zie 'VLAN's')."},
    {"FirewallOffAllows", FirewallCheck{"Webserver-1", "TCP", "80", true}, ""},
    {"FirewallOffShouldBlock", FirewallCheck{"Webserver-1", "ICMP", {}, false},
     "Regel: de firewall van Webserver-1 laat ICMP door (de firewall staat uit), maar dat hoort "
     "geblokkeerd te worden (zie 'Firewall')."},
    {"FirewallNoRuleBlocks", FirewallCheck{"Webserver-1", "UDP", "53", false}, "",
     webServerFirewallOn},
    {"FirewallNoRuleShouldAllow", FirewallCheck{"Webserver-1", "TCP", "80", true},
     "Regel: de firewall van Webserver-1 blokkeert TCP poort 80 (geen regel past, dus alles wordt "
     "geblokkeerd), maar dat hoort door te komen (zie 'Firewall').",
     webServerFirewallOn},
    {"FirewallOfARouterIsItsWanSide", FirewallCheck{"Router-1", "TCP", "80", true}, ""},
    {"FirewallRuleAllowsWhereItShouldBlock", FirewallCheck{"Router-1", "TCP", "80", false},
     "Regel: de firewall van Router-1 laat TCP poort 80 door (door een van zijn regels), maar dat "
     "hoort geblokkeerd te worden (zie 'Firewall')."},
    {"FirewallOfASwitch", FirewallCheck{"Switch-1", "TCP", "80", true},
     "Regel: Switch-1 heeft geen eigen firewall (zie 'Firewall')."},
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
    // A target that names a device is reached at the address it has in this network.
    {"PingNamedDhcpClient", PingCheck{"PC-1", "PC-2", Expectation::Ok, {}}, ""},
    {"PingNamedById", PingCheck{"PC-2", " d6 ", Expectation::Ok, {}}, ""},
    {"PingNamedFirewallBlocks", PingCheck{"PC-2", "Webserver-1", Expectation::Ok, {}},
     "Regel: de ping meldt \"" + kFirewall + "\"" + kPingArticle, webServerFirewallOn},
    {"PingNamedDeviceThatIsOff", PingCheck{"PC-1", "PC-3", Expectation::Ok, {}},
     "Regel: PC-3 heeft geen IP-adres waarop het te bereiken is (zie 'PC' en 'Ping-meldingen')."},
    {"PingNamedUnmanagedSwitch", PingCheck{"PC-1", "Switch-1", Expectation::Ok, {}},
     "Regel: Switch-1 heeft geen IP-adres waarop het te bereiken is (zie 'Switch' en "
     "'Ping-meldingen')."},
    {"PingNamedWithoutAddressFailsAsExpected", PingCheck{"PC-1", "PC-3", Expectation::Fail, {}},
     ""},
    {"PingNamedWithoutAddressOtherReason", PingCheck{"PC-1", "PC-3", Expectation::Fail, "firewall"},
     "Regel: PC-3 heeft geen IP-adres waarop het te bereiken is, en dat is niet iets met "
     "\"firewall\"" +
         kPingArticle},
    {"BrowseNamedWebServer", BrowseCheck{"PC-1", "Webserver-1", Expectation::Ok, {}, "webpage", {}},
     ""},
    {"BrowseNamedRouter",
     BrowseCheck{"PC-2", "Router-1", Expectation::Ok, {}, "router-webgui", "Router-1"}, ""},
    {"BrowseNamedDeviceThatIsOff", BrowseCheck{"PC-1", "PC-3", Expectation::Ok, {}, {}, {}},
     "Regel: PC-3 heeft geen IP-adres waarop het te bereiken is (zie 'PC' en "
     "'Webbrowser-meldingen')."},
};

// Uses each case's name in the test name, so the names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GradingNetwork, ::testing::ValuesIn(kRuleCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The label of a device wins over a host name spelled the same: the rule means that device.
TEST(GradingNamedTargets, ALabelWinsOverAHostName) {
    auto network = homeNetwork();
    deviceNamed(network, "PC-2").label = "school.test";
    const RuleSet rules{
        "", {}, {{"a", 1, BrowseCheck{"PC-1", "school.test", Expectation::Ok, {}, "ok", {}}, 1}}};
    EXPECT_EQ(gradeNetwork(network, rules, {}).points, 1);
}

// Managed switches answer at their management address and enterprise routers at their first
// interface that is up, wherever the student put them.
TEST(GradingNamedTargets, SwitchesAndEnterpriseRoutersAnswerAtTheirOwnAddresses) {
    const auto path = std::filesystem::path(ZYP_TEST_SOURCE_DIR) /
                      "scenarios/vlans-enterprise-router/network.json";
    auto network = files::readNetwork(*model::parseJsonText(model::readWholeFile(path).value()));
    // Core's management address lies in VLAN 1, Docent's port in VLAN 10.
    const RuleSet rules{
        "",
        {},
        {{"switch", 1, PingCheck{"Docent", "Core", Expectation::Fail, "ander netwerksegment"}, 1},
         {"router", 1, PingCheck{"Docent", "R1", Expectation::Ok, {}}, 2}}};
    EXPECT_EQ(gradeNetwork(network, rules, {}).points, 2);

    // With its first interface shut down the router is pinged at the second, behind the VLANs.
    auto& interfaces = *network.devices[1].enterpriseRouter->interfaces;
    interfaces[0].second.shutdown = true;
    network.devices[0].managementIp = " ";
    const auto grade = gradeNetwork(network, rules, {});
    EXPECT_EQ(grade.rules[0].feedback,
              "switch: Core heeft geen IP-adres waarop het te bereiken is, en dat is niet iets met "
              "\"ander netwerksegment\" (zie 'Ping-meldingen').");
    EXPECT_EQ(grade.rules[1].feedback,
              "router: de ping meldt \"Time-out bij wachten op antwoord (ander netwerksegment, "
              "wordt hier niet doorgelaten).\" (zie 'Ping-meldingen').");
}

TEST(GradingConfiguration, VlanOfASwitchPort) {
    const auto path = std::filesystem::path(ZYP_TEST_SOURCE_DIR) /
                      "scenarios/vlans-enterprise-router/network.json";
    auto network = files::readNetwork(*model::parseJsonText(model::readWholeFile(path).value()));
    network.devices[0].portModes = std::vector<std::optional<std::string>>{"trunk"};
    const RuleSet rules{"",
                        {},
                        {{"a", 1, VlanCheck{"Core", 3, 20}, 1},
                         {"b", 1, VlanCheck{"Core", 2, 20}, 2},
                         {"c", 1, VlanCheck{"Core", 1, 10}, 3},
                         {"d", 1, VlanCheck{"Core", 40, 10}, 4}}};
    const auto grade = gradeNetwork(network, rules, {});
    std::vector<std::string> feedback;
    for (const auto& result : grade.rules)
        feedback.push_back(result.feedback);
    EXPECT_EQ(
        feedback,
        (std::vector<std::string>{
            "", "b: poort Fa0/2 van Core staat in VLAN 10 in plaats van VLAN 20 (zie 'VLAN's').",
            "c: poort Fa0/1 van Core is een trunkpoort, geen accesspoort in VLAN 10 (zie "
            "'VLAN's').",
            "d: Core heeft geen poort 40 (zie 'VLAN's')."}));
}

// Students place their PCs in another order or leave one off, so DHCP hands out other addresses;
// rules that name the devices keep their points, and only a real fault costs them.
TEST(GradingNamedTargets, AddressesThatShiftKeepThePoints) {
    const RuleSet rules{
        "",
        {},
        {{"PC-1 pingt PC-2", 1, PingCheck{"PC-1", "PC-2", Expectation::Ok, {}}, 1},
         {"PC-2 pingt PC-1", 1, PingCheck{"PC-2", "PC-1", Expectation::Ok, {}}, 2},
         {"PC-2 pingt de server", 1, PingCheck{"PC-2", "Webserver-1", Expectation::Ok, {}}, 3},
         {"PC-2 opent de router", 1, BrowseCheck{"PC-2", "Router-1", Expectation::Ok, {}, {}, {}},
          4}}};
    auto placedLater = homeNetwork();
    std::swap(placedLater.devices[3], placedLater.devices[4]); // PC-2 gets PC-1's address
    auto firstOff = homeNetwork();
    deviceNamed(firstOff, "PC-1").powerState = "off"; // PC-2 gets .100
    auto wrongSubnet = homeNetwork();
    auto& config = deviceNamed(wrongSubnet, "PC-2").config;
    config.ipMode = "static";
    config.ipAddress = "192.168.2.20";
    config.subnetMask = "255.255.255.0";

    const auto pointsOf = [&](const model::Network& network) {
        std::vector<std::int64_t> points;
        for (const auto& result : gradeNetwork(network, rules, {}).rules)
            points.push_back(result.points);
        return points;
    };
    EXPECT_EQ(pointsOf(homeNetwork()), (std::vector<std::int64_t>{1, 1, 1, 1}));
    EXPECT_EQ(pointsOf(placedLater), (std::vector<std::int64_t>{1, 1, 1, 1}));
    EXPECT_EQ(pointsOf(firstOff), (std::vector<std::int64_t>{0, 0, 1, 1}));
    EXPECT_EQ(pointsOf(wrongSubnet), (std::vector<std::int64_t>{0, 0, 0, 0}));
}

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
    EXPECT_EQ(grade.rules[1], (RuleResult{false, 0, grade.rules[1].feedback, {}}));
    EXPECT_EQ(grade.rules[2], (RuleResult{true, 0, "", {}}));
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
