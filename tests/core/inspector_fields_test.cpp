#include "diagnosis/diagnosis.h"
#include "editor/derive.h"
#include "inspector/field_checks.h"
#include "inspector/status_box.h"
#include "network_builder.h"

#include <gtest/gtest.h>

namespace zyp::inspector {
namespace {

using model::Json;

// ---- Placeholders ----

struct PlaceholderCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* name;
    // Only the keys that differ from the defaults; an empty object leaves them all in force.
    Json settings;
    IpPlaceholders expected;
};

class Placeholders : public ::testing::TestWithParam<PlaceholderCase> {};

TEST_P(Placeholders, FollowTheDefaultRange) {
    const auto settings = model::GlobalSettings{}.merged(GetParam().settings);
    EXPECT_EQ(ipPlaceholders(settings), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Placeholders,
    ::testing::Values(
        PlaceholderCase{"Defaults",
                        Json::object(),
                        {"192.168.1.10", "255.255.255.0", "192.168.1.1", "192.168.1.11"}},
        PlaceholderCase{"OtherRangeAndOctets",
                        {{"defaultIpRange", "10.0.0.0/8"},
                         {"defaultGatewayHostOctet", 254},
                         {"defaultDnsHostOctet", 53}},
                        {"10.0.0.10", "255.0.0.0", "10.0.0.254", "10.0.0.53"}},
        PlaceholderCase{"PrefixNotOnAnOctet",
                        {{"defaultIpRange", "172.16.5.0/20"}},
                        {"172.16.5.10", "255.255.240.0", "172.16.5.1", "172.16.5.11"}},
        PlaceholderCase{"NoCidrText",
                        {{"defaultIpRange", "ons netwerk"}, {"defaultGatewayHostOctet", 254}},
                        {"192.168.1.10", "255.255.255.0", "192.168.1.1", "192.168.1.11"}},
        PlaceholderCase{"EmptyRange",
                        {{"defaultIpRange", ""}},
                        {"192.168.1.10", "255.255.255.0", "192.168.1.1", "192.168.1.11"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Field checks ----

struct TextCheck {
    const char* text;
    bool flagged;
};

TEST(FieldChecks, Ipv4FieldShowsTheMessageOnlyForTypedInvalidText) {
    const TextCheck cases[] = {{"", false},         {"192.168.1.10", false}, {" 10.0.0.1 ", false},
                               {"192.168.1", true}, {"256.1.1.1", true},     {"abc", true},
                               {"   ", true}};
    for (const auto& c : cases) {
        const auto error = ipv4FieldError(c.text);
        EXPECT_EQ(error.has_value(), c.flagged) << '"' << c.text << '"';
        // EXPECT_EQ above doesn't stop the test on a mismatch, so the optional is checked before
        // it is dereferenced.
        if (error) {
            EXPECT_EQ(*error, "Ongeldig IPv4-adres");
        }
        // A disabled field never shows an error.
        EXPECT_FALSE(ipv4FieldError(c.text, false)) << '"' << c.text << '"';
    }
}

// The accepted range is 1 to 65535 with surrounding spaces allowed. The field takes one port, so
// "80,443" is flagged, and so is "8o", where a letter follows the digit.
TEST(FieldChecks, PortFieldsAreFlaggedWhenNotBlankAndNotAPort) {
    const TextCheck cases[] = {{"", false},  {"  ", false},    {"80", false},   {" 8080 ", false},
                               {"1", false}, {"65535", false}, {"0", true},     {"70000", true},
                               {"-1", true}, {"8o", true},     {"80,443", true}};
    for (const auto& c : cases)
        EXPECT_EQ(portFieldInvalid(c.text), c.flagged) << '"' << c.text << '"';
}

// Unlike ipv4FieldError, both checks let text of only spaces pass. They share one table because
// they must agree on each text; they differ in that one returns a bool and the other the message.
TEST(FieldChecks, AddressAndDmzFieldsIgnoreBlankText) {
    const TextCheck cases[] = {{"", false},          {"   ", false},       {"192.168.1.50", false},
                               {" 10.0.0.1", false}, {"192.168.1.", true}, {"host", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(addressFieldInvalid(c.text), c.flagged) << '"' << c.text << '"';
        const auto dmz = dmzFieldError(c.text);
        EXPECT_EQ(dmz.has_value(), c.flagged) << '"' << c.text << '"';
        if (dmz) {
            EXPECT_EQ(*dmz, "Ongeldig IPv4-adres");
        }
    }
}

// Results stay within 1 to 4094. Leading digits are enough, so "12abc" gives 12, while text
// without a number gives 1. The twenty-digit case doesn't fit in 64 bits and must end at the upper
// limit instead of wrapping around or falling back to 1.
TEST(FieldChecks, TypedVlanIsClampedAndFallsBackToOne) {
    const std::pair<const char*, std::int64_t> cases[] = {{"20", 20},
                                                          {"1", 1},
                                                          {"4094", 4094},
                                                          {"0", 1},
                                                          {"-5", 1},
                                                          {"5000", 4094},
                                                          {"abc", 1},
                                                          {"", 1},
                                                          {" 30 ", 30},
                                                          {"12abc", 12},
                                                          {"99999999999999999999", 4094}};
    for (const auto& [text, vlan] : cases)
        EXPECT_EQ(typedVlan(text), vlan) << '"' << text << '"';
}

// Empty text and "alle" in either case are valid, but a lone comma is not, because it separates no
// entries. Ranges must rise, so "20-30" passes and "30-20" fails, and an entry outside 1 to 4094
// makes the whole list invalid.
TEST(FieldChecks, AllowedVlanLists) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},          {"alle", true},    {"ALL", true}, {"1,10,20-30", true},
        {" 10 , 20 ", true}, {"10,abc", false}, {"0", false},  {"4095", false},
        {"30-20", false},    {",", false}};
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(allowedVlansValid(text), valid) << '"' << text << '"';
}

// ---- Status box ----

struct StatusCase {
    const char* name;
    std::optional<std::string> savedMode; // the device in the saved network
    // The mode chosen in the form but not yet saved; this one decides whether the box reads the
    // typed address or the lease.
    std::optional<std::string> draftMode;
    std::string ip;
    std::string mask;
    // An extra lease placed after the one for "other"; without a value the device has no lease at
    // all.
    std::optional<sim::Assignment> assignment;
    StatusBox expected;
};

// The values are positional and must follow the member order of sim::Assignment.
sim::Assignment leaseFor(std::string deviceId, std::optional<std::string> dns2) {
    return {std::move(deviceId), "srv",         "192.168.1.100", "255.255.255.0",
            "192.168.1.1",       "192.168.1.1", std::move(dns2)};
}

const char* const kAmber = "Nog geen geldig IP-adres";
const char* const kGreen = "Huidige netwerkgegevens";
const char* const kTypeBoth = "Vul hieronder een geldig IPv4-adres en subnetmasker in.";

// Row order matters, since boxes are compared as a whole. The first DNS row is called "DNS1" only
// when a second one follows it.
std::vector<StatusRow> leaseRows(bool secondDns) {
    std::vector<StatusRow> rows{{"IP-adres", "192.168.1.100"},
                                {"Subnetmasker", "255.255.255.0"},
                                {"Gateway", "192.168.1.1"},
                                {secondDns ? "DNS1" : "DNS", "192.168.1.1"}};
    if (secondDns)
        rows.push_back({"DNS2", "8.8.4.4"});
    rows.push_back({"Bron", "DHCP (automatisch toegewezen)"});
    return rows;
}

class StatusBoxes : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusBoxes, ShowTheAddressTheDeviceUses) {
    const auto& c = GetParam();
    model::Device device;
    device.id = "pc1";
    device.config.ipMode = c.savedMode;
    device.config.ipAddress = "10.9.9.9";
    device.config.subnetMask = "255.0.0.0";
    model::Device draftDevice = device;
    draftDevice.config.ipMode = c.draftMode;
    draftDevice.config.ipAddress = c.ip;
    draftDevice.config.subnetMask = c.mask;
    draftDevice.config.dns = "8.8.8.8";
    // A lease of another device is present in each case, so taking the first entry without
    // matching the device id would give a wrong box.
    sim::Assignments assignments{leaseFor("other", std::nullopt)};
    if (c.assignment)
        assignments.push_back(*c.assignment);
    EXPECT_EQ(statusBox(device, draftFrom(draftDevice), assignments), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, StatusBoxes,
    ::testing::Values(
        StatusCase{"StaticFollowsTheTypedAddress",
                   "dhcp",
                   "static",
                   "10.0.0.5",
                   "255.255.255.0",
                   leaseFor("pc1", std::nullopt),
                   {true,
                    kGreen,
                    {{"IP-adres", "10.0.0.5"},
                     {"Subnetmasker", "255.255.255.0"},
                     {"Gateway", "-"},
                     {"DNS", "8.8.8.8"},
                     {"Bron", "Statisch (handmatig ingesteld)"}},
                    ""}},
        StatusCase{"StaticWithInvalidMask", "static", "static", "10.0.0.5", "255.255.255",
                   std::nullopt, StatusBox{false, kAmber, {}, kTypeBoth}},
        StatusCase{"StaticEmpty", "static", "static", "", "", std::nullopt,
                   StatusBox{false, kAmber, {}, kTypeBoth}},
        StatusCase{"DhcpWithOneDns", "dhcp", "dhcp", "", "", leaseFor("pc1", std::nullopt),
                   StatusBox{true, kGreen, leaseRows(false), ""}},
        StatusCase{"DhcpWithSecondDns", "dhcp", "dhcp", "", "", leaseFor("pc1", "8.8.4.4"),
                   StatusBox{true, kGreen, leaseRows(true), ""}},
        StatusCase{"DhcpWithClearedSecondDns", "dhcp", "dhcp", "", "", leaseFor("pc1", ""),
                   StatusBox{true, kGreen, leaseRows(false), ""}},
        StatusCase{"AbsentModeReadsAsDhcp", std::nullopt, std::nullopt, "10.0.0.5", "255.255.255.0",
                   leaseFor("pc1", std::nullopt), StatusBox{true, kGreen, leaseRows(false), ""}},
        // The saved device is static and so has no lease: the box shows the state before Save.
        StatusCase{"DhcpBeforeSave", "static", "dhcp", "10.0.0.5", "255.255.255.0", std::nullopt,
                   StatusBox{false, kAmber, {}, ""}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(StatusBoxes, SwitchingToDhcpAndBackKeepsTheTypedAddress) {
    model::Device device;
    device.id = "pc1";
    device.config.ipMode = "static";
    auto draft = draftFrom(device);
    draft.device.config.ipAddress = "10.0.0.5";
    draft.device.config.subnetMask = "255.255.255.0";
    const auto typed = statusBox(device, draft, {});
    ASSERT_TRUE(typed.hasAddress);

    draft.device.config.ipMode = "dhcp";
    EXPECT_FALSE(statusBox(device, draft, {}).hasAddress);
    draft.device.config.ipMode = "static";
    EXPECT_EQ(statusBox(device, draft, {}), typed);
    EXPECT_EQ(draft.device.config.ipAddress, "10.0.0.5");
}

// In DHCP mode without an address the amber box says why, in the diagnosis's own words: its
// first finding and what to do. A lease, static mode or a mode not yet saved says nothing more.
TEST(StatusBoxes, DhcpWithoutAnAddressSaysWhy) {
    const struct {
        const char* name;
        bool server; // a consumer router hands out addresses on the switch
        const char* savedMode;
        const char* draftMode;
        bool explained;
    } cases[] = {
        {"no DHCP server", false, "dhcp", "dhcp", true},
        {"leased", true, "dhcp", "dhcp", false},
        {"static, switched to DHCP but not saved", false, "static", "dhcp", false},
        {"DHCP, switched to static but not saved", false, "dhcp", "static", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zyp::testing::NetworkBuilder b;
        const auto sw = b.add("switch", "Switch-1");
        const auto pc = b.dhcpPc("PC-1");
        b.cable(pc, 0, sw, 0);
        if (c.server) {
            const auto router = b.add("router", "Router-1");
            b.cable(router, 1, sw, 1);
        }
        b.device(pc).config.ipMode = c.savedMode;
        const auto derived = editor::derive(b.network, b.settings);
        const auto& device = b.device(pc);
        auto draft = draftFrom(device);
        draft.device.config.ipMode = c.draftMode;

        const auto box = statusBox(device, draft, b.network, derived);
        const auto plain = statusBox(device, draft, derived.status.assignments);
        EXPECT_EQ(box.hasAddress, plain.hasAddress);
        EXPECT_EQ(box.rows, plain.rows);
        if (!c.explained) {
            EXPECT_EQ(box, plain);
            continue;
        }
        const sim::NetworkView view(b.network.devices, derived.usableCables,
                                    derived.status.assignments);
        const auto why = diagnosis::explainAddress({view, b.network.cables, true}, device);
        ASSERT_FALSE(why.findings.empty());
        const auto& first = why.findings.front();
        EXPECT_FALSE(first.text.empty());
        EXPECT_EQ(box.line, first.text);
        EXPECT_EQ(box.todo, first.todo.empty() ? "" : "Wat kun je doen: " + first.todo);
    }
}

} // namespace
} // namespace zyp::inspector
