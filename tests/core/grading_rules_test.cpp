#include "grading/rules_parser.h"

#include <gtest/gtest.h>
#include <random>
#include <tuple>

namespace zyp::grading {
namespace {

TEST(GradingRules, ReadsEveryKindOfRuleWithItsDefaults) {
    const auto parsed = parseRules(R"(titel = "Opdracht 3: thuisnetwerk"
tabblad = "Netwerk 1"

[[regel]]
omschrijving = "PC-1 bereikt de router"
punten = 1
ping = ["PC-1", "192.168.1.1"]
verwacht = "ok"

[[regel]]
omschrijving = "De firewall houdt pings tegen"
ping = ["PC-1", "192.168.1.50"]
verwacht = "fout"
reden = "firewall"

[[regel]]
omschrijving = "De website is op naam bereikbaar"
punten = 2
browse = ["PC-1", "www.school.test"]
verwacht = "ok"
pagina = "webpage"
titel_bevat = "School"

[[regel]]
omschrijving = "De naam wijst naar de webserver"
naam = ["PC-1", "www.school.test"]
verwacht = "ok"
wijst_naar = "Webserver-1"

[[regel]]
omschrijving = "Geen IP-conflicten"
conflicten = 0

[[regel]]
omschrijving = "Adressen"
adresmodus = ["PC-1", "dhcp"]

[[regel]]
omschrijving = "Record"
dnsrecord = ["www.school.test", "Webserver-1"]

[[regel]]
omschrijving = "VLAN"
vlan = ["Switch-1", 3, 20]

[[regel]]
omschrijving = "Web door de firewall"
firewall = ["Webserver-1", "tcp", 80]
verwacht = "toestaan"

[[regel]]
omschrijving = "Geen ping"
firewall = ["Webserver-1", "ICMP"]
verwacht = "blokkeren"

[[regel]]
omschrijving = "PC-3 krijgt een adres via DHCP"
punten = 0
dhcp = "PC-3"
)");
    ASSERT_TRUE(std::holds_alternative<RuleSet>(parsed)) << std::get<RulesError>(parsed).message;
    const RuleSet expected{
        "Opdracht 3: thuisnetwerk",
        "Netwerk 1",
        {{"PC-1 bereikt de router", 1, PingCheck{"PC-1", "192.168.1.1", Expectation::Ok, {}}, 4},
         {"De firewall houdt pings tegen", 1,
          PingCheck{"PC-1", "192.168.1.50", Expectation::Fail, "firewall"}, 10},
         {"De website is op naam bereikbaar", 2,
          BrowseCheck{"PC-1", "www.school.test", Expectation::Ok, {}, "webpage", "School"}, 16},
         {"De naam wijst naar de webserver", 1,
          NameCheck{"PC-1", "www.school.test", Expectation::Ok, "Webserver-1"}, 24},
         {"Geen IP-conflicten", 1, ConflictCheck{0}, 30},
         {"Adressen", 1, AddressModeCheck{"PC-1", true}, 34},
         {"Record", 1, DnsRecordCheck{"www.school.test", "Webserver-1"}, 38},
         {"VLAN", 1, VlanCheck{"Switch-1", 3, 20}, 42},
         {"Web door de firewall", 1, FirewallCheck{"Webserver-1", "TCP", "80", true}, 46},
         {"Geen ping", 1, FirewallCheck{"Webserver-1", "ICMP", {}, false}, 51},
         {"PC-3 krijgt een adres via DHCP", 0, DhcpCheck{"PC-3"}, 56}}};
    EXPECT_EQ(std::get<RuleSet>(parsed), expected);
    EXPECT_EQ(maximumPoints(expected), 11);
}

struct ErrorCase {
    const char* name;
    const char* text;
    // A wrong value is reported at the start of that value, an unknown key at the start of the
    // key, and something absent from a rule at its [[regel]] header.
    int line;
    int column;
    const char* says; // a part of the message
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ErrorCase. A failing case is then shown by its name.
void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class GradingRulesErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(GradingRulesErrors, NameTheLineAndColumn) {
    const auto& c = GetParam();
    const auto parsed = parseRules(c.text);
    // Stops the case when the text was accepted, because std::get below would throw on the wrong
    // alternative.
    ASSERT_TRUE(std::holds_alternative<RulesError>(parsed)) << c.name;
    const auto& error = std::get<RulesError>(parsed);
    EXPECT_EQ(error.line, c.line) << error.message;
    EXPECT_EQ(error.column, c.column) << error.message;
    EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
}

const ErrorCase kErrorCases[] = {
    {"UnknownRuleKey", "[[regel]]\nomschrijving = \"x\"\ndhcp = \"PC-1\"\nputen = 2\n", 4, 1,
     "Onbekende sleutel \"puten\""},
    {"UnknownTopKey",
     "titel = \"t\"\ntitle = \"t\"\n[[regel]]\nomschrijving = \"x\"\ndhcp = \"a\"\n", 2, 1,
     "Onbekende sleutel \"title\""},
    {"NoCheck", "titel = \"t\"\n\n[[regel]]\nomschrijving = \"x\"\npunten = 1\n", 3, 1,
     "geen controle"},
    {"TwoChecks",
     "[[regel]]\nomschrijving = \"x\"\ndhcp = \"PC-1\"\nverwacht = \"ok\"\nping = [\"a\", \"b\"]\n",
     5, 8, "\"dhcp\" en \"ping\""},
    {"PointsAsText", "[[regel]]\nomschrijving = \"x\"\npunten = \"1\"\ndhcp = \"a\"\n", 3, 10,
     "\"punten\" moet een geheel getal"},
    {"NegativePoints", "[[regel]]\nomschrijving = \"x\"\npunten = -1\ndhcp = \"a\"\n", 3, 10,
     "van 0 tot en met 1000"},
    {"DescriptionAsNumber", "[[regel]]\nomschrijving = 3\ndhcp = \"a\"\n", 2, 16,
     "moet tekst zijn (tussen aanhalingstekens), niet een geheel getal"},
    {"NoDescription", "[[regel]]\ndhcp = \"a\"\n", 1, 1, "geen omschrijving"},
    {"BlankSource",
     "[[regel]]\nomschrijving = \"x\"\nping = [\" \", \"10.0.0.1\"]\nverwacht = \"ok\"\n", 3, 9,
     "de naam van het bronapparaat ontbreekt"},
    {"BlankTarget", "[[regel]]\nomschrijving = \"x\"\nping = [\"PC-1\", \"\"]\nverwacht = \"ok\"\n",
     3, 17, "DOEL ontbreekt"},
    {"PingOfOneName", "[[regel]]\nomschrijving = \"x\"\nping = [\"PC-1\"]\nverwacht = \"ok\"\n", 3,
     8, "een lijst van twee teksten"},
    {"BrowseAsText", "[[regel]]\nomschrijving = \"x\"\nbrowse = \"PC-1\"\nverwacht = \"ok\"\n", 3,
     10, "[\"BRON\", \"ADRES\"]"},
    {"BlankDhcpDevice", "[[regel]]\nomschrijving = \"x\"\ndhcp = \"\"\n", 3, 8,
     "de naam van het apparaat ontbreekt"},
    {"NoExpectation", "\n[[regel]]\nomschrijving = \"x\"\nping = [\"a\", \"b\"]\n", 2, 1,
     "verwacht = \"ok\" of verwacht = \"fout\""},
    {"ExpectationYes",
     "[[regel]]\nomschrijving = \"x\"\nping = [\"a\", \"b\"]\nverwacht = \"ja\"\n", 4, 12,
     "niet \"ja\""},
    {"ReasonWithOk",
     "[[regel]]\nomschrijving = \"x\"\nping = [\"a\", \"b\"]\nverwacht = \"ok\"\nreden = \"fw\"\n",
     5, 9, "alleen bij verwacht = \"fout\""},
    {"PageWithPing",
     "[[regel]]\nomschrijving = \"x\"\nping = [\"a\", \"b\"]\nverwacht = \"ok\"\npagina = \"ok\"\n",
     5, 10, "\"pagina\" hoort alleen bij browse"},
    {"UnknownPage",
     "[[regel]]\nomschrijving = \"x\"\nbrowse = [\"a\", \"b\"]\nverwacht = \"ok\"\npagina = "
     "\"web\"\n",
     5, 10, "moet een van ok, webpage"},
    {"TitleWithFail",
     "[[regel]]\nomschrijving = \"x\"\nbrowse = [\"a\", \"b\"]\nverwacht = \"fout\"\n"
     "titel_bevat = \"S\"\n",
     5, 15, "alleen bij verwacht = \"ok\""},
    {"ExpectationWithConflicts",
     "[[regel]]\nomschrijving = \"x\"\nconflicten = 0\nverwacht = \"ok\"\n", 4, 12,
     "\"verwacht\" hoort alleen bij ping, browse, naam of firewall"},
    {"DeviceWithPing",
     "[[regel]]\nomschrijving = \"x\"\nping = [\"a\", \"b\"]\nverwacht = \"ok\"\n"
     "wijst_naar = \"S\"\n",
     5, 14, "\"wijst_naar\" hoort alleen bij naam"},
    {"DeviceWithFailingName",
     "[[regel]]\nomschrijving = \"x\"\nnaam = [\"a\", \"b\"]\nverwacht = \"fout\"\n"
     "wijst_naar = \"S\"\n",
     5, 14, "alleen bij verwacht = \"ok\""},
    {"ReasonWithName",
     "[[regel]]\nomschrijving = \"x\"\nnaam = [\"a\", \"b\"]\nverwacht = \"fout\"\n"
     "reden = \"S\"\n",
     5, 9, "\"reden\" hoort alleen bij ping of browse"},
    {"AddressModeOther", "[[regel]]\nomschrijving = \"x\"\nadresmodus = [\"PC-1\", \"vast\"]\n", 3,
     23, "\"statisch\" of \"dhcp\", niet \"vast\""},
    {"VlanOutOfRange", "[[regel]]\nomschrijving = \"x\"\nvlan = [\"S\", 3, 5000]\n", 3, 17,
     "het VLAN is een geheel getal van 1 tot en met 4094"},
    {"VlanPortAsText", "[[regel]]\nomschrijving = \"x\"\nvlan = [\"S\", \"Fa0/3\", 10]\n", 3, 14,
     "het poortnummer (Fa0/1 is 1)"},
    {"FirewallProtocol",
     "[[regel]]\nomschrijving = \"x\"\nfirewall = [\"W\", \"HTTP\", 80]\nverwacht = \"toestaan\"\n",
     3, 18, "TCP, UDP of ICMP, niet \"HTTP\""},
    {"FirewallIcmpPort",
     "[[regel]]\nomschrijving = \"x\"\nfirewall = [\"W\", \"ICMP\", 1]\nverwacht = \"toestaan\"\n",
     3, 26, "ICMP heeft geen poort"},
    {"FirewallOk",
     "[[regel]]\nomschrijving = \"x\"\nfirewall = [\"W\", \"TCP\", 80]\nverwacht = \"ok\"\n", 4, 12,
     "\"toestaan\" of \"blokkeren\", niet \"ok\""},
    {"FirewallWithoutDecision",
     "[[regel]]\nomschrijving = \"x\"\nfirewall = [\"W\", \"TCP\", 80]\n", 1, 1,
     "verwacht = \"toestaan\" of verwacht = \"blokkeren\""},
    {"ConflictsAsFloat", "[[regel]]\nomschrijving = \"x\"\nconflicten = 1.5\n", 3, 14,
     "\"conflicten\" moet een geheel getal"},
    {"NoRules", "titel = \"Leeg\"\n", 1, 1, "geen regels"},
    {"SingleBrackets", "titel = \"t\"\n[regel]\nomschrijving = \"x\"\ndhcp = \"a\"\n", 2, 1,
     "[[regel]] (dubbele haken)"},
    {"UnterminatedString", "titel = \"t\n[[regel]]\n", 1, 11, "geen geldige TOML-tekst"},
    {"DuplicateKey", "[[regel]]\nomschrijving = \"x\"\ndhcp = \"a\"\ndhcp = \"b\"\n", 4, 8,
     "geen geldige TOML-tekst"},
    // Problems are reported from the top of the file, whatever order the keys are read in.
    {"EarliestFirst",
     "[[regel]]\nzzz = 1\nomschrijving = \"x\"\ndhcp = \"a\"\n[[regel]]\naaa = 1\n"
     "omschrijving = \"y\"\ndhcp = \"b\"\n",
     2, 1, "\"zzz\""},
};

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, GradingRulesErrors, ::testing::ValuesIn(kErrorCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Whatever lands in the rules file, the answer is an error with a position, never a crash.
TEST(GradingRules, RandomBytesGiveAnErrorWithALine) {
    // The fixed seed makes a failing round repeat on the next run.
    std::mt19937 generator(14);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        // Lengths vary from round to round but are at least 1: round 0 gives 1, round 110 gives
        // 4071, and round 111 wraps to 12.
        std::string text(static_cast<std::size_t>(round * 37 % 4096 + 1), '\0');
        for (auto& c : text)
            c = static_cast<char>(byte(generator));
        const auto parsed = parseRules(text);
        ASSERT_TRUE(std::holds_alternative<RulesError>(parsed));
        EXPECT_GE(std::get<RulesError>(parsed).line, 1);
    }
    // A parser that recurses once per bracket without a limit would run out of stack on this text.
    const auto deep = parseRules("a = " + std::string(100000, '['));
    ASSERT_TRUE(std::holds_alternative<RulesError>(deep));
}

// Keys and values nested beyond any rules file are refused where they get too deep, before the
// TOML reader descends into them; text that only looks nested is read as usual.
TEST(GradingRules, NestingBeyondReasonIsRefusedWithItsPlace) {
    std::string dotted = "a";
    for (int i = 0; i < 30000; ++i)
        dotted += ".a";
    std::string inlineTables = "x = ";
    for (int i = 0; i < 5000; ++i)
        inlineTables += "{a=";
    const std::string header = "titel = \"t\"\n[" + dotted.substr(0, 2001) + "]\n";
    const std::tuple<const char*, std::string, int, int> cases[] = {
        {"DottedKey", dotted + " = 1", 1, 66},
        {"TableHeader", header, 2, 67},
        {"InlineTables", inlineTables, 1, 101},
        {"Lists", "\n\nregel = " + std::string(40, '['), 3, 41},
    };
    for (const auto& [name, text, line, column] : cases) {
        const auto parsed = parseRules(text);
        ASSERT_TRUE(std::holds_alternative<RulesError>(parsed)) << name;
        const auto& error = std::get<RulesError>(parsed);
        EXPECT_EQ(std::pair(error.line, error.column), std::pair(line, column)) << name;
        EXPECT_NE(error.message.find("meer dan 32 lagen diep"), std::string::npos) << name;
    }
    const auto quoted = parseRules(
        "titel = \"a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a\" # [[[[\n"
        "[[regel]]\nomschrijving = '''[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\n{{{{{{{{'''\n"
        "dhcp = \"PC-1\"\n");
    ASSERT_TRUE(std::holds_alternative<RuleSet>(quoted)) << std::get<RulesError>(quoted).message;
}

} // namespace
} // namespace zyp::grading
