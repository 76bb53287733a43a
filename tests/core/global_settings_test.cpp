/*
 * Checks how stored settings are laid over the built-in defaults and what is then derived from
 * them: switch sizes, open router ports, a WAN firewall and the animation speed. Nearly all cases
 * go through `with`, which turns a JSON fragment into settings, so a case states just the keys it
 * cares about. The record keeps what was stored, even values of the wrong type, while the typed
 * readers and derived functions filter at the moment of reading; the tables therefore pair a
 * stored value with what comes out. The firewall tests lean on the same UUID format check that the
 * last test applies to newUuid directly.
 */
#include "model/global_settings.h"
#include "model/uuid.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace zyp::model {
namespace {

// Keys left out of the fragment take their default, so a case need not repeat the other settings.
GlobalSettings with(const Json& stored) {
    return GlobalSettings::fromStored(stored);
}

// Compares dumped text, so a key that moves fails as much as a value that changes. The keys are
// not in alphabetical order, which means this passes only while Json keeps insertion order.
TEST(GlobalSettingsDefaults, RecordInOrder) {
    const std::string expected =
        R"({"defaultIpRange":"192.168.1.0/24","defaultIpMode":"dhcp",)"
        R"("defaultGatewayHostOctet":1,"defaultDnsHostOctet":11,"defaultSwitchPortCount":4,)"
        R"("availableSwitchPortCounts":[4,8,16],"showCableInterfaceLabels":false,)"
        R"("defaultWebHtml":"HTML","dhcpPoolSize":50,"packetAnimationSpeed":"normal",)"
        R"("autoMdix":true,"showNetworkWarnings":true,"allowEnterpriseRouterWebGui":false,)"
        R"("gridVisible":true,"snappingEnabled":true,"canvasBgColor":"grid-light",)"
        R"("inspectorPanelVisible":true,"defaultPowerState":"on","bootTimeSeconds":2,)"
        R"("defaultFirewallEnabled":true,"consumerRouterFirewallEnabled":true,)"
        R"("consumerRouterOpenPorts":[80,443,22,53]})";
    Json record = defaultSettingsRecord();
    // A short marker replaces the long page to keep the expected text readable. Assigning to an
    // existing key leaves it in its place, so the order check still holds; the real page is
    // compared separately below.
    record["defaultWebHtml"] = "HTML";
    EXPECT_EQ(record.dump(), expected);
    // Default-constructed settings hold the complete default record, not an empty one that is
    // filled in while reading.
    EXPECT_EQ(GlobalSettings().record(), defaultSettingsRecord());

    EXPECT_EQ(std::string(kDefaultWebHtml),
              "<!DOCTYPE html>\n<html>\n  <head>\n    <title>Schoolwebserver</title>\n"
              "  </head>\n  <body>\n    <h1>Welkom op de webserver!</h1>\n"
              "    <p>Deze pagina wordt gehost op deze server.</p>\n  </body>\n</html>");
    // Ties the constant to the record, because the marker above hid this value from the text
    // comparison.
    EXPECT_EQ(defaultSettingsRecord()["defaultWebHtml"], std::string(kDefaultWebHtml));
}

// Each reader: its key, a stored value of the right type (some outside the key's domain, which
// is not checked), and a value of the wrong type.
struct ReaderCase {
    std::string key;
    // Wraps the typed result in Json, so readers that return text, numbers and booleans fit one
    // table and compare directly with the stored value.
    std::function<Json(const GlobalSettings&)> read;
    Json stored;
    Json wrongType;
};

// Takes each reader through three situations: nothing stored, a value of the right type, and one
// of the wrong type. For showCableInterfaceLabels that gives false by default, true when true is
// stored, and false again when the number 1 is stored.
TEST(GlobalSettingsReaders, StoredValueOfRightTypeElseDefault) {
    // Nothing is converted between types: the text "8" does not become a port count of 8 but falls
    // back to 4, and 0 for showNetworkWarnings does not become false. An empty page text is a
    // valid text and is returned as it is.
    const std::vector<ReaderCase> cases = {
        {"defaultIpRange", [](auto& s) { return Json(s.defaultIpRange()); }, "10.0.0.0/8", 10},
        {"defaultIpMode", [](auto& s) { return Json(s.defaultIpMode()); }, "static", true},
        {"defaultGatewayHostOctet", [](auto& s) { return Json(s.defaultGatewayHostOctet()); }, 254,
         "1"},
        {"defaultDnsHostOctet", [](auto& s) { return Json(s.defaultDnsHostOctet()); }, 2.5,
         nullptr},
        {"defaultSwitchPortCount", [](auto& s) { return Json(s.defaultSwitchPortCount()); }, 7,
         "8"},
        {"showCableInterfaceLabels", [](auto& s) { return Json(s.showCableInterfaceLabels()); },
         true, 1},
        {"defaultWebHtml", [](auto& s) { return Json(s.defaultWebHtml()); }, "", Json::array()},
        {"dhcpPoolSize", [](auto& s) { return Json(s.dhcpPoolSize()); }, 999, "50"},
        {"packetAnimationSpeed", [](auto& s) { return Json(s.packetAnimationSpeed()); }, "turbo",
         3},
        {"autoMdix", [](auto& s) { return Json(s.autoMdix()); }, false, "yes"},
        {"showNetworkWarnings", [](auto& s) { return Json(s.showNetworkWarnings()); }, false, 0},
        {"allowEnterpriseRouterWebGui",
         [](auto& s) { return Json(s.allowEnterpriseRouterWebGui()); }, true, "true"},
        {"gridVisible", [](auto& s) { return Json(s.gridVisible()); }, false, nullptr},
        {"snappingEnabled", [](auto& s) { return Json(s.snappingEnabled()); }, false,
         Json::object()},
        {"canvasBgColor", [](auto& s) { return Json(s.canvasBgColor()); }, "dark", false},
        {"inspectorPanelVisible", [](auto& s) { return Json(s.inspectorPanelVisible()); }, false,
         "no"},
        {"defaultPowerState", [](auto& s) { return Json(s.defaultPowerState()); }, "off", 0},
        {"bootTimeSeconds", [](auto& s) { return Json(s.bootTimeSeconds()); }, 0.5, "2"},
        {"defaultFirewallEnabled", [](auto& s) { return Json(s.defaultFirewallEnabled()); }, false,
         "off"},
        {"consumerRouterFirewallEnabled",
         [](auto& s) { return Json(s.consumerRouterFirewallEnabled()); }, false, Json::array()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Taken from the default record rather than written out, so changing a default does not
        // mean changing this table.
        const Json fallback = defaultSettingsRecord()[c.key];
        EXPECT_EQ(c.read(GlobalSettings()), fallback);

        // The inner braces form a key and value pair, which makes the argument an object with one
        // member.
        EXPECT_EQ(c.read(with(Json{{c.key, c.stored}})), c.stored);

        const auto wrong = with(Json{{c.key, c.wrongType}});
        EXPECT_EQ(c.read(wrong), fallback);
        EXPECT_EQ(wrong.record()[c.key], c.wrongType); // kept, so it is saved as it was
    }
}

// Covers two layers: stored keys over the defaults, then a later change over the result of that.
TEST(GlobalSettingsMerge, StoredKeysLaidOverDefaults) {
    const auto settings = with(Json::parse(
        R"({"futureKey": {"a": 1}, "autoMdix": false, "availableSwitchPortCounts": [24]})"));
    const auto& record = settings.record();
    // Two of the three stored keys are known and replace a value in place, so just futureKey adds
    // to the size. autoMdix is the eleventh default key, hence index 10 below, although it was
    // stored after futureKey.
    EXPECT_EQ(record.size(), defaultSettingsRecord().size() + 1);
    // Known keys keep their place; unknown ones follow them.
    EXPECT_EQ(std::next(record.begin(), 10).key(), "autoMdix");
    EXPECT_EQ(record.back(), Json({{"a", 1}}));
    EXPECT_EQ(std::prev(record.end()).key(), "futureKey");
    // A list replaces the default list as a whole.
    EXPECT_EQ(record["availableSwitchPortCounts"], Json::array({24}));
    EXPECT_FALSE(settings.autoMdix());
    EXPECT_TRUE(settings.gridVisible());

    // The change is laid over the stored settings and not over fresh defaults: autoMdix stays
    // false although its default is true, and the unknown key is carried along.
    const auto updated = settings.merged(Json{{"gridVisible", false}});
    EXPECT_FALSE(updated.gridVisible());
    EXPECT_FALSE(updated.autoMdix());
    EXPECT_EQ(updated.record()["futureKey"], Json({{"a", 1}}));
}

// A value that is not an object counts as nothing stored. On loading that gives the plain
// defaults; on merging it leaves the current settings as they are.
TEST(GlobalSettingsMerge, NonObjectChangesNothing) {
    // Differs from the defaults on purpose, so a merge that wrongly fell back to them would show
    // up.
    const auto changed = with(Json{{"gridVisible", false}});
    for (const Json& other : {Json(nullptr), Json::array({1, 2}), Json(42), Json("text")}) {
        SCOPED_TRACE(other.dump());
        EXPECT_EQ(GlobalSettings::fromStored(other), GlobalSettings());
        EXPECT_EQ(changed.merged(other), changed);
    }
}

// The offered sizes come out ascending and without duplicates, with unsupported sizes such as 99
// left out. If nothing usable remains, because the list is empty, holds no valid number or is no
// list at all, the sizes 4, 8 and 16 are offered, so the result is not empty in any of these
// cases.
TEST(SwitchVariants, OfferedSizes) {
    struct Case {
        Json available;
        std::vector<int> variants;
    };
    // In [24, 4.0, 8, 8] the 4.0 counts as the whole number 4, the second 8 disappears and sorting
    // gives 4, 8, 24. In ["8", 16] the text is skipped and 16 alone remains, since one usable size
    // is enough to avoid the fallback.
    const std::vector<Case> cases = {
        {Json::array({4, 8, 16}), {4, 8, 16}},
        {Json::array({12, 99}), {12}},
        {Json::array(), {4, 8, 16}},
        {"4, 8", {4, 8, 16}},
        {nullptr, {4, 8, 16}},
        {Json::array({24, 4.0, 8, 8}), {4, 8, 24}},
        {Json::array({"8", 16}), {16}},
        {Json::array({8.5, true}), {4, 8, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.available.dump());
        EXPECT_EQ(effectiveSwitchVariants(with(Json{{"availableSwitchPortCounts", c.available}})),
                  c.variants);
    }
}

// The stored count is used if it is among the offered sizes; otherwise the smallest offered size
// takes its place, so a new switch does not get a size that cannot be chosen.
TEST(SwitchVariants, DefaultPortCount) {
    struct Case {
        Json count;
        Json available;
        int expected;
    };
    // The text "24" is first read as the default 4. With [4, 24] on offer that 4 is accepted, but
    // with [8, 24] it is not offered either and the smallest, 8, is the result. The 24 in the list
    // plays no part, although it looks like the stored text.
    const std::vector<Case> cases = {
        {4, Json::array({4, 8, 16}), 4},   {16, Json::array({4, 8, 16}), 16},
        {24, Json::array({4, 8, 16}), 4},  {24, Json::array({12, 24}), 24},
        {12.0, Json::array({12, 24}), 12}, {4, Json::array({16, 24}), 16},
        {"24", Json::array({4, 24}), 4}, // wrong type reads as the default 4
        {"24", Json::array({8, 24}), 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count.dump() + " " + c.available.dump());
        EXPECT_EQ(
            effectiveDefaultSwitchPortCount(with(Json{{"defaultSwitchPortCount", c.count},
                                                      {"availableSwitchPortCounts", c.available}})),
            c.expected);
    }
}

// Whole numbers from 1 to 65535 are kept, sorted and without duplicates. Unlike the switch sizes
// there is no fallback: an empty list or a value that is no list means no open ports, not the
// default four. Falling back here would open ports that the settings do not name.
TEST(RouterPorts, OpenPorts) {
    struct Case {
        Json stored;
        std::vector<int> ports;
    };
    // From [443, 80, 80, 0, 70000, 8.5] the 0 and 70000 are out of range and 8.5 is not whole,
    // which leaves 80 and 443. In the next row 8.0 does count, as 8, while the text "22" and the
    // nested [21] are not looked into.
    const std::vector<Case> cases = {
        {Json::array({80, 443, 22, 53}), {22, 53, 80, 443}},
        {Json::array({443, 80, 80, 0, 70000, 8.5}), {80, 443}},
        {Json::array({8.0, 1, 65535, 65536, -1, "22", nullptr, true, Json::array({21})}),
         {1, 8, 65535}},
        {Json::array(), {}},
        {"80, 443", {}},
        {Json{{"port", 80}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        EXPECT_EQ(openRouterPorts(with(Json{{"consumerRouterOpenPorts", c.stored}})), c.ports);
    }
}

// The name and the protocol are looked up independently: 68 and 514 have no service name but are
// UDP, and 443 has a name but is not. A port without a name gets "Poort" and its number as rule
// name, and counts as UDP only if it is listed as such.
TEST(RouterPorts, NamesAndProtocols) {
    struct Case {
        int port;
        std::optional<std::string_view> service;
        std::string ruleName;
        bool udp;
    };
    const std::vector<Case> cases = {
        {20, "FTP-data", "FTP-data (20)", false},
        {22, "SSH", "SSH (22)", false},
        {53, "DNS", "DNS (53)", true},
        {67, "DHCP", "DHCP (67)", true},
        {68, std::nullopt, "Poort 68", true},
        {69, std::nullopt, "Poort 69", true},
        {123, "NTP", "NTP (123)", true},
        {161, std::nullopt, "Poort 161", true},
        {443, "HTTPS", "HTTPS (443)", false},
        {514, std::nullopt, "Poort 514", true},
        {3389, "RDP", "RDP (3389)", false},
        {8080, std::nullopt, "Poort 8080", false},
        {0, std::nullopt, "Poort 0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        EXPECT_EQ(serviceName(c.port), c.service);
        EXPECT_EQ(ruleNameForPort(c.port), c.ruleName);
        EXPECT_EQ(isUdpPort(c.port), c.udp);
    }
}

// Lower-case 8-4-4-4-12 hex with version nibble 4 and variant bits 10xx.
bool isVersion4Uuid(const std::string& id) {
    // Comes first so that the fixed positions 14 and 19 read at the end are certain to exist. The
    // length is 32 hex digits plus 4 dashes.
    if (id.size() != 36)
        return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        // Group lengths 8, 4, 4 and 4 put the dashes at 8, 8+1+4 = 13, 18 and 23.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-')
                return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    // Position 14 opens the third group and holds the version; position 19 opens the fourth and
    // holds the variant. Leading bits 10 allow the values 1000 to 1011, which are the hex digits
    // 8, 9, a and b.
    return id[14] == '4' && std::string_view("89ab").find(id[19]) != std::string_view::npos;
}

// Builds an expected rule without an id, which expectRules fills in. The port is text here, as it
// is in the rules being compared, and the action is the same for all of them.
FirewallRule rule(const std::string& name, const std::string& protocol, const std::string& port) {
    FirewallRule r;
    r.name = name;
    r.protocol = protocol;
    r.port = port;
    r.action = "allow";
    return r;
}

// Compares everything but the ids, which are random; checks those are distinct UUIDs.
void expectRules(const FirewallConfig& firewall, std::vector<FirewallRule> expected) {
    // A failed ASSERT leaves this helper but not the test that called it. It is needed here
    // because the lines below dereference the optional list and index it up to the expected size.
    ASSERT_TRUE(firewall.rules.has_value());
    ASSERT_EQ(firewall.rules->size(), expected.size());
    std::set<std::string> ids;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& actual = (*firewall.rules)[i];
        ASSERT_TRUE(actual.id.has_value());
        EXPECT_TRUE(isVersion4Uuid(*actual.id)) << *actual.id;
        ids.insert(*actual.id);
        // Copies the random id into the expectation, so the comparison of whole rules covers all
        // the other fields, including any that `rule` leaves at their default.
        expected[i].id = actual.id;
        EXPECT_EQ(actual, expected[i]);
    }
    // A set drops duplicates, so a repeated id makes it smaller than the list.
    EXPECT_EQ(ids.size(), expected.size());
}

// The default ports are stored as 80, 443, 22, 53 but the rules follow the ascending order of
// openRouterPorts. DNS gets UDP, the other three TCP.
TEST(WanFirewall, FromDefaults) {
    const auto firewall = defaultWanFirewall(GlobalSettings());
    EXPECT_EQ(firewall.enabled, true);
    EXPECT_TRUE(firewall.kept.members.empty());
    expectRules(firewall, {rule("SSH (22)", "TCP", "22"), rule("DNS (53)", "UDP", "53"),
                           rule("HTTP (80)", "TCP", "80"), rule("HTTPS (443)", "TCP", "443")});
}

// Of the ports 8080, 69 and 0 the last is dropped and 69 moves to the front as a UDP rule.
// Switching the firewall off changes `enabled` but does not empty the list of rules.
TEST(WanFirewall, FromChangedSettings) {
    const auto firewall = defaultWanFirewall(with(Json{
        {"consumerRouterFirewallEnabled", false},
        {"consumerRouterOpenPorts", Json::array({8080, 69, 0})},
    }));
    EXPECT_EQ(firewall.enabled, false);
    expectRules(firewall, {rule("Poort 69", "UDP", "69"), rule("Poort 8080", "TCP", "8080")});

    // No open ports still gives a rule list, an empty one.
    const auto closed = defaultWanFirewall(with(Json{{"consumerRouterOpenPorts", "none"}}));
    // The has_value check in expectRules is what tells this empty list from an absent one.
    expectRules(closed, {});
}

// The setting is matched exactly: "OFF" in capitals is as unknown as "turbo", and both run at the
// normal speed. A value of the wrong type reads as the default "normal" and ends up there too.
TEST(Animation, SpeedPerSetting) {
    struct Case {
        Json stored;
        // Empty stands for no animation at all, which is different from an unknown setting.
        std::optional<AnimationSpeed> speed;
    };
    const std::vector<Case> cases = {
        {"slow", AnimationSpeed{3.2, 2.0}},  {"normal", AnimationSpeed{1.8, 1.1}},
        {"fast", AnimationSpeed{0.8, 0.5}},  {"off", std::nullopt},
        {"turbo", AnimationSpeed{1.8, 1.1}}, {"OFF", AnimationSpeed{1.8, 1.1}},
        {false, AnimationSpeed{1.8, 1.1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        EXPECT_EQ(animationSpeed(with(Json{{"packetAnimationSpeed", c.stored}})), c.speed);
    }
}

// Version 4 ids have 122 random bits, so a duplicate among a hundred points to a broken generator
// and not to chance.
TEST(Uuid, DistinctVersion4) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const auto id = newUuid();
        EXPECT_TRUE(isVersion4Uuid(id)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 100u);
}

} // namespace
} // namespace zyp::model
