/*
 * Checks the text form of saved networks and workspaces: reading, writing, the fingerprint used
 * for comparison, and the checks that tell a valid record or document from other JSON. Most tests
 * go through openedNetwork, change or inspect the typed network, then write it again and compare
 * either the exact text or the parsed result. Text is compared exactly because member order and
 * indentation are part of what is promised. Members the typed model cannot hold must survive the
 * same round trip.
 */
#include "files/document_text.h"
#include "files/open_project.h"
#include "model/device_ports.h"
#include "model/json_text.h"

#include <gtest/gtest.h>
#include <variant>

namespace zyp::files {
namespace {

using model::Json;

// A document as the program writes it: every member in its fixed order, with nested records,
// a hole in a port list, non-ASCII text, escapes and both empty forms.
constexpr const char* kWrittenNetwork = R"json({
  "version": 1,
  "devices": [
    {
      "id": "d1",
      "type": "PC",
      "label": "PC-één \"A\"",
      "x": 120,
      "y": -40.5,
      "config": {
        "ipMode": "static",
        "ipAddress": "192.168.1.10",
        "subnetMask": "255.255.255.0",
        "gateway": "",
        "dns": "",
        "firewall": {
          "enabled": true,
          "rules": [
            {
              "id": "0b5a4c1e-8d7f-4e3a-9c2b-1a2b3c4d5e6f",
              "name": "SSH (22)",
              "protocol": "TCP",
              "port": "22",
              "action": "block"
            }
          ]
        }
      },
      "powerState": "booting"
    },
    {
      "id": "d2",
      "type": "SWITCH",
      "label": "Switch-1",
      "x": 300,
      "y": 200,
      "config": {
        "ipMode": "dhcp",
        "serverRoles": {
          "dhcpEnabled": false,
          "webHtml": "<p>\n\ttab</p>",
          "dnsRecords": []
        }
      },
      "portCount": 4,
      "managementIp": "192.168.1.254",
      "managed": true,
      "portVlans": [
        10,
        null,
        20
      ],
      "portModes": [
        "trunk"
      ]
    }
  ],
  "cables": [
    {
      "id": "d3",
      "from": {
        "deviceId": "d1",
        "portIndex": 0
      },
      "to": {
        "deviceId": "d2",
        "portIndex": 1
      },
      "waypoints": [
        {
          "x": 100,
          "y": 60
        }
      ]
    }
  ]
})json";

// Parses without exceptions: bad input gives a discarded value, which a test can ask for with
// is_discarded().
Json parse(std::string_view text) {
    return Json::parse(text, nullptr, false);
}

// Reads text that must hold a single network. A failure is recorded with EXPECT, because gtest's
// ASSERT macros return without a value and so need a void function; the empty network returned
// then lets the caller carry on.
model::Network openedNetwork(std::string_view text) {
    auto result = readDocumentText(text);
    const auto* opened = std::get_if<OpenedNetwork>(&result);
    EXPECT_NE(opened, nullptr) << text;
    return opened ? opened->network : model::Network{};
}

TEST(DocumentText, EmptyNetworkAndEmptyWorkspace) {
    EXPECT_EQ(writeTabDocument({}),
              "{\n  \"version\": 1,\n  \"devices\": [],\n  \"cables\": []\n}");
    // Each tab holds its name beside its devices and cables, and the version stands once, at the
    // top.
    EXPECT_EQ(writeWorkspaceDocument({{"Netwerk 1", {}}}),
              "{\n  \"version\": 1,\n  \"tabs\": [\n    {\n      \"name\": \"Netwerk 1\",\n"
              "      \"devices\": [],\n      \"cables\": []\n    }\n  ]\n}");
}

TEST(DocumentText, ReadsAndWritesBackTheSameText) {
    const auto network = openedNetwork(kWrittenNetwork);
    ASSERT_EQ(network.devices.size(), 2u);
    const auto& pc = network.devices[0];
    EXPECT_EQ(pc.label, "PC-één \"A\"");
    EXPECT_EQ(pc.y, -40.5);
    EXPECT_EQ(pc.powerState, "booting");
    // The null in the middle of the list stays as an empty entry, so the VLAN 20 after it keeps
    // its port position.
    EXPECT_EQ(network.devices[1].portVlans->at(1), std::nullopt);
    EXPECT_EQ(model::portIndexOf(network.cables[0].to), 1);
    // The whole text must match, byte for byte, including the empty gateway and dns, the empty
    // record list and the "booting" state; a member left out because it is empty would show here.
    EXPECT_EQ(writeTabDocument(network), kWrittenNetwork);
}

TEST(DocumentText, WorkspaceRoundTrip) {
    // The second tab is empty and the first name has a non-ASCII dash, so neither may be lost or
    // altered on the way through.
    const std::vector<NamedNetwork> tabs{{"Klas 3B — lokaal 2", openedNetwork(kWrittenNetwork)},
                                         {"Leeg", {}}};
    const auto text = writeWorkspaceDocument(tabs);
    const auto result = readDocumentText(text);
    const auto* opened = std::get_if<OpenedWorkspace>(&result);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->tabs, tabs);
    EXPECT_EQ(writeWorkspaceDocument(opened->tabs), text);
}

TEST(DocumentText, FixedMemberOrderWhateverTheFileOrder) {
    // The input has no version and its members are shuffled at each level; the output still starts
    // with version 1 and puts ipMode before dns.
    const auto network = openedNetwork(
        R"({"cables": [], "devices": [{"config": {"dns": "", "ipMode": "dhcp"}, "y": 2, "x": 1,
            "label": "PC-1", "type": "PC", "id": "d1"}]})");
    EXPECT_EQ(writeTabDocument(network), R"({
  "version": 1,
  "devices": [
    {
      "id": "d1",
      "type": "PC",
      "label": "PC-1",
      "x": 1,
      "y": 2,
      "config": {
        "ipMode": "dhcp",
        "dns": ""
      }
    }
  ],
  "cables": []
})");
}

// Members the program does not know, and known members of the wrong type, stay with their record
// after the known ones; the wrong-typed ones read as absent.
TEST(DocumentText, KeepsUnknownAndWrongTypedMembers) {
    // Wrong types at several depths: a number for ipMode, text for portCount, a list with one text
    // entry, a cable whose "from" is text instead of a record.
    const auto network = openedNetwork(R"({"devices": [{
        "id": "d1", "type": "SWITCH", "label": "S", "x": 0, "y": 0,
        "futureField": {"a": [1, 2.5, "x"]},
        "config": {"ipMode": 7, "firewall": {"enabled": "yes", "rules": [1]}, "extra": null},
        "portCount": "8", "portVlans": ["10", 20], "managed": 1,
        "powerState": "on"}],
      "cables": [{"id": 5, "from": "d1", "to": {"deviceId": "d9", "portIndex": "2"}, "note": true}]})");
    const auto& sw = network.devices.at(0);
    EXPECT_FALSE(sw.portCount.has_value());
    // The typed member is empty, yet the helper still gives a usable port count for the switch.
    EXPECT_EQ(model::portCountOf(sw), 8);
    // One wrong entry, "10", makes the whole list read as absent; the valid 20 is not taken on its
    // own.
    EXPECT_FALSE(sw.portVlans.has_value());
    EXPECT_FALSE(sw.managed.has_value());
    EXPECT_FALSE(sw.config.ipMode.has_value());
    // The firewall is an object, so the record itself exists even though both members in it have
    // the wrong type.
    ASSERT_TRUE(sw.config.firewall.has_value());
    EXPECT_FALSE(sw.config.firewall->enabled.has_value());
    const auto& cable = network.cables.at(0);
    // Absent text reads as an empty string and an absent port index as -1, so the cable stays in
    // the network instead of being refused.
    EXPECT_EQ(cable.id, "");
    EXPECT_EQ(model::deviceIdOf(cable.from), "");
    EXPECT_EQ(model::deviceIdOf(cable.to), "d9");
    EXPECT_EQ(model::portIndexOf(cable.to), -1);

    const auto written = parse(writeTabDocument(network));
    const auto& device = written["devices"][0];
    std::vector<std::string> order;
    for (const auto& [key, value] : device.items())
        order.push_back(key);
    // Known members that were read come first in their fixed order; the kept ones follow in the
    // order of the input, so portCount stands after futureField here although it normally belongs
    // among the known members.
    EXPECT_EQ(order,
              (std::vector<std::string>{"id", "type", "label", "x", "y", "config", "powerState",
                                        "futureField", "portCount", "portVlans", "managed"}));
    EXPECT_EQ(device["futureField"], parse(R"({"a": [1, 2.5, "x"]})"));
    EXPECT_EQ(device["portCount"], "8");
    // The firewall was read as a record and therefore moves ahead of ipMode, whose value 7 was
    // only kept. Inside it, "enabled" and "rules" come back unchanged.
    EXPECT_EQ(device["config"].dump(),
              R"({"firewall":{"enabled":"yes","rules":[1]},"ipMode":7,"extra":null})");
    // Only "to" could be read as an endpoint, so it leads; id, from and note follow as kept
    // members in input order.
    EXPECT_EQ(written["cables"][0].dump(),
              R"({"to":{"deviceId":"d9","portIndex":"2"},"id":5,"from":"d1","note":true})");

    // Written again, the text no longer changes.
    const auto again = writeTabDocument(openedNetwork(writeTabDocument(network)));
    // The first writing may reorder members, but reading that result and writing it again must
    // give the same text, or a file would change on each save.
    EXPECT_EQ(again, writeTabDocument(network));
}

TEST(DocumentText, ValueSetByAnEditReplacesTheKeptRawValue) {
    auto network = openedNetwork(
        R"({"devices": [{"id": "d1", "type": "WCD", "label": "W", "x": 0, "y": 0, "config": {},
            "portCount": "3"}], "cables": [{"id": 5, "from": {}, "to": {}}]})");
    // The input holds "3" as text, which is kept aside. Once the typed member has a value, that
    // value must be written and the kept one must not override it; the cable's id 5 goes the same
    // way.
    network.devices[0].portCount = 2;
    network.cables[0].id = "d8";
    const auto written = parse(writeTabDocument(network));
    EXPECT_EQ(written["devices"][0]["portCount"], 2);
    EXPECT_EQ(written["cables"][0]["id"], "d8");
}

TEST(DocumentText, FingerprintTreatsBootingAsOnAndSeesEveryOtherChange) {
    auto network = openedNetwork(kWrittenNetwork);
    const auto booting = fingerprint(network);
    // The written network starts with d1 booting, so a device that merely finishes starting does
    // not count as a change.
    network.devices[0].powerState = "on";
    EXPECT_EQ(fingerprint(network), booting);
    network.devices[0].powerState = "off";
    EXPECT_NE(fingerprint(network), booting);
    // Back to the state that matched, so the waypoint moving from x 100 to 101 is the only
    // difference left to detect.
    network.devices[0].powerState = "on";
    network.cables[0].waypoints->front().x = 101;
    EXPECT_NE(fingerprint(network), booting);
    // The fingerprint has no version and no whitespace, which the comparison with the compact
    // document below relies on.
    EXPECT_EQ(fingerprint({}), R"({"devices":[],"cables":[]})");
}

// The fingerprint is put together from one piece per record; together they must read as the
// compact document, whatever the records hold (escapes, non-ASCII and broken UTF-8 included).
TEST(DocumentText, FingerprintIsTheCompactDocument) {
    auto network = openedNetwork(kWrittenNetwork);
    // The document writes "booting" as it is while the fingerprint turns it into "on"; with "on"
    // set beforehand both hold the same state.
    network.devices[0].powerState = "on";
    // The bytes ff and fe are not valid UTF-8. The writer must still produce text that parses,
    // which the ASSERT below checks, and the fingerprint must treat the label the same way.
    network.devices[1].label = "kapot \xff\xfe einde";
    // A second cable makes the separator between cable pieces count; with one record a missing
    // comma would go unnoticed.
    network.cables.push_back(network.cables[0]);
    network.cables.back().id = "d4";
    auto document = parse(writeTabDocument(network));
    ASSERT_FALSE(document.is_discarded());
    // Removed because the fingerprint leaves the version out; the remaining members keep their
    // order, so the two texts can be compared directly.
    document.erase("version");
    EXPECT_EQ(fingerprint(network), model::writeJsonText(document, -1));
}

TEST(DocumentChecks, DeviceRecords) {
    const auto base =
        parse(R"({"id": "d1", "type": "PC", "label": "PC-1", "x": 1, "y": 2.5, "config": {}})");
    EXPECT_TRUE(isDeviceRecord(base));
    struct Case {
        const char* member;
        const char* value;
    };
    const Case refused[] = {
        {"id", "1"},     {"type", "\"LAPTOP\""}, {"type", "\"pc\""}, {"label", "null"},
        {"x", "\"10\""}, {"y", "true"},          {"config", "[]"},   {"config", "null"},
    };
    for (const auto& c : refused) {
        // Starts from the valid record each time, so exactly one member is wrong and the refusal
        // can only come from it.
        auto record = base;
        record[c.member] = parse(c.value);
        EXPECT_FALSE(isDeviceRecord(record)) << c.member << " = " << c.value;
        // The same member is then taken away altogether: each of the six is required as well as
        // typed.
        record.erase(c.member);
        EXPECT_FALSE(isDeviceRecord(record)) << "without " << c.member;
    }
    EXPECT_FALSE(isDeviceRecord(parse("[]")));
}

TEST(DocumentChecks, NetworksAndWorkspaces) {
    struct Case {
        const char* text;
        bool network;
        bool workspace;
    };
    // A cable needs id, from and to, but their types do not matter: null, 1 and "x" pass, while a
    // missing "to" refuses the whole document. Devices are checked fully, so one with only an id
    // is refused. A workspace needs at least one tab, each with a text name and a valid network; a
    // single bad tab refuses them all. A document with both shapes passes both checks, so the two
    // are not exclusive.
    const Case cases[] = {
        {R"({"devices": [], "cables": []})", true, false},
        {R"({"devices": [], "cables": [{"id": null, "from": 1, "to": "x"}]})", true, false},
        {R"({"devices": [], "cables": [{"id": "d1", "from": {}}]})", false, false},
        {R"({"devices": [], "cables": [7]})", false, false},
        {R"({"devices": {}, "cables": []})", false, false},
        {R"({"devices": []})", false, false},
        {R"({"devices": [{"id": "d1"}], "cables": []})", false, false},
        {R"({"tabs": []})", false, false},
        {R"({"tabs": [{"name": "A", "devices": [], "cables": []}]})", false, true},
        {R"({"tabs": [{"name": 3, "devices": [], "cables": []}]})", false, false},
        {R"({"tabs": [{"name": "A", "devices": []}]})", false, false},
        {R"({"tabs": [{"name": "A", "devices": [], "cables": []}, 5]})", false, false},
        {R"({"tabs": [{"name": "A", "devices": [], "cables": []}], "devices": [], "cables": []})",
         true, true},
        {"[]", false, false},
        {"null", false, false},
    };
    for (const auto& c : cases) {
        const auto value = parse(c.text);
        EXPECT_EQ(isNetworkDocument(value), c.network) << c.text;
        EXPECT_EQ(isWorkspaceDocument(value), c.workspace) << c.text;
    }
}

} // namespace
} // namespace zyp::files
