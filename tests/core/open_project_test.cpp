/*
 * Checks the way from a file name and its text to an opened network, an opened workspace or a
 * refusal with a message. The helpers encrypt text with one fixed key and open it with the same
 * key, so a test can state the inner JSON and look at the outcome. Further tests cover saving and
 * reopening, raising the id counter after opening, and odd records that must survive being written
 * and read again. That last test works on the plain document text, without encryption.
 */
#include "files/document_text.h"
#include "files/open_project.h"
#include "model/network_json.h"

#include <gtest/gtest.h>
#include <variant>

namespace zyp::files {
namespace {

using model::Json;

// Gives the same key on each call (3, 10, 17, ...), so what one helper encrypts another can open.
ProjectKey testKey() {
    ProjectKey key;
    for (std::size_t i = 0; i < key.bytes.size(); ++i)
        key.bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    return key;
}

// A failed encryption leaves the container empty, and value() then throws. The test fails there
// instead of going on with an empty text.
std::string sealed(std::string_view text) {
    const auto key = testKey();
    return encryptProjectText(text, &key).container.value();
}

OpenResult open(std::string_view name, std::string_view fileText) {
    const auto key = testKey();
    return openProjectText(name, fileText, &key);
}

// An opened file gives "(opened)", so a refusal test that wrongly opens shows a readable
// difference instead of following a null pointer.
std::string failureOf(const OpenResult& result) {
    const auto* failure = std::get_if<OpenFailure>(&result);
    return failure ? failure->message : std::string("(opened)");
}

// The id is pasted in as it stands, so it must not hold quotes or backslashes. The other fields
// make a record the reader accepts.
std::string deviceJson(std::string_view id) {
    return R"({"id": ")" + std::string(id) +
           R"(", "type": "PC", "label": "PC", "x": 0, "y": 0, "config": {}})";
}

// The comma goes before each device but the first, so an empty list gives a valid empty array.
std::string networkText(std::initializer_list<std::string_view> ids) {
    std::string devices;
    for (const auto id : ids)
        devices += (devices.empty() ? "" : ",") + deviceJson(id);
    return R"({"version": 1, "devices": [)" + devices + R"(], "cables": []})";
}

TEST(OpenProject, EachRefusalHasItsMessage) {
    const auto key = testKey();
    ProjectKey otherKey = key;
    // Flips one bit, 3 to 2 in the first byte. Even so small a difference must make the container
    // unreadable.
    otherKey.bytes[0] ^= 1;
    // A valid export of an empty network. Rows that use it are refused for their name, key or
    // wrapping, not for what is inside.
    const std::string exported = writeTabDocument({});
    struct Case {
        const char* what;
        std::string name;
        std::string text;
        std::string_view message;
    };
    // The rows follow the order of the checks. The name comes first: a properly encrypted file
    // without the extension is still refused for its name. Then come the container, the JSON and
    // last the network. Plain JSON with the right extension gets a message of its own instead of
    // the one for a damaged container.
    const Case cases[] = {
        {"JSON export under its own name", "Netwerk 1.json", exported, messages::kWrongExtension},
        {"no extension", "netwerk", sealed(exported), messages::kWrongExtension},
        {"JSON export renamed to .zyp", "Netwerk 1.zyp", exported, messages::kLegacyFile},
        {"damaged container", "a.zyp", "ZYP-SECURE-1\nAAAA\n", messages::kInvalidContainer},
        {"empty file", "a.zyp", "", messages::kInvalidContainer},
        {"another key", "a.zyp", encryptProjectText(exported, &otherKey).container.value(),
         messages::kInvalidContainer},
        {"not JSON", "a.zyp", sealed("{devices"), messages::kNotJson},
        {"invalid UTF-8", "a.zyp", sealed("{\"devices\": [], \"cables\": [], \"x\": \"\xff\"}"),
         messages::kNotJson},
        {"too deep", "a.zyp", sealed(std::string(100000, '[') + std::string(100000, ']')),
         messages::kNotJson},
        {"huge number", "a.zyp", sealed(R"({"devices": [], "cables": [], "n": 1e400})"),
         messages::kNotJson},
        {"JSON but no network", "a.zyp", sealed(R"({"version": 1})"), messages::kNoNetwork},
        {"empty tab list", "a.zyp", sealed(R"({"tabs": []})"), messages::kNoNetwork},
        {"tab name not text", "a.zyp",
         sealed(R"({"tabs": [{"name": 1, "devices": [], "cables": []}]})"), messages::kNoNetwork},
        {"x as numeric text", "a.zyp",
         sealed(R"({"devices": [{"id": "d1", "type": "PC", "label": "P", "x": "10", "y": 0,
                    "config": {}}], "cables": []})"),
         messages::kNoNetwork},
        {"unknown type", "a.zyp",
         sealed(R"({"devices": [{"id": "d1", "type": "PRINTER", "label": "P", "x": 0, "y": 0,
                    "config": {}}], "cables": []})"),
         messages::kNoNetwork},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failureOf(openProjectText(c.name, c.text, &key)), c.message) << c.what;
    // Without a key, a container that would open with the test key gives the same message as a
    // damaged one.
    EXPECT_EQ(failureOf(openProjectText("a.zyp", sealed(exported), nullptr)),
              messages::kInvalidContainer);
}

TEST(OpenProject, OpensTabAndWorkspaceFilesWhateverTheCaseOfTheExtension) {
    // The folder in front and the capitals in the extension must not matter.
    const auto tab = open("Klas/NETWERK.ZYP", sealed(networkText({"d1"})));
    ASSERT_TRUE(std::holds_alternative<OpenedNetwork>(tab)) << failureOf(tab);
    EXPECT_EQ(std::get<OpenedNetwork>(tab).network.devices.at(0).id, "d1");

    const std::vector<NamedNetwork> tabs{{"A", {}}, {"B", {}}};
    const auto workspace = open("werkmap.Zyp", sealed(writeWorkspaceDocument(tabs)));
    ASSERT_TRUE(std::holds_alternative<OpenedWorkspace>(workspace)) << failureOf(workspace);
    // Compares names, contents and order of the tabs in one go.
    EXPECT_EQ(std::get<OpenedWorkspace>(workspace).tabs, tabs);
}

TEST(OpenProject, AWorkspaceWinsOverANetworkInTheSameDocument) {
    // The document is valid both as a single network and as a workspace. The tab list decides, and
    // the outer devices and cables do not make it a network.
    const auto both = open("x.zyp", sealed(R"({"devices": [], "cables": [],
        "tabs": [{"name": "Alleen", "devices": [], "cables": []}]})"));
    ASSERT_TRUE(std::holds_alternative<OpenedWorkspace>(both));
    EXPECT_EQ(std::get<OpenedWorkspace>(both).tabs.at(0).name, "Alleen");
}

TEST(OpenProject, SavedTabFileIsTheExportEncrypted) {
    model::Network network;
    // Reading a device can fail, and the result is used here unchecked, so deviceJson must stay a
    // record that readDevice accepts.
    network.devices.push_back(*model::readDevice(Json::parse(deviceJson("d5"))));
    // A state other than plain on or off shows that the power state is saved as it is, not reset
    // on the way.
    network.devices.back().powerState = "booting";
    const auto exported = writeTabDocument(network);
    const auto key = testKey();
    const auto container = encryptProjectText(exported, &key).container.value();
    // Decryption must give back the exported text character for character, so encryption adds
    // nothing to the document itself.
    EXPECT_EQ(decryptProjectText(container, &key).plainText, exported);
    const auto reopened = open("t.zyp", container);
    EXPECT_EQ(std::get<OpenedNetwork>(reopened).network, network);
    EXPECT_EQ(std::get<OpenedNetwork>(reopened).network.devices[0].powerState, "booting");
}

TEST(OpenProject, IdCounterContinuesAboveLoadedIds) {
    // Right after start-up, a file ending at d41 makes the next id d42.
    model::IdCounter fresh;
    // The highest number after a "d" counts, not the last id in the file, and x9 has no effect.
    raiseIdCounter(fresh, open("a.zyp", sealed(networkText({"d3", "d41", "x9"}))));
    EXPECT_EQ(fresh.next(), "d42");

    // Another tab already used ids up to d50: a file ending at d3 does not lower the counter.
    model::IdCounter busy;
    // Hands out d1 to d50, as if those ids were in use in another tab.
    for (int i = 0; i < 50; ++i)
        busy.next();
    raiseIdCounter(busy, open("a.zyp", sealed(networkText({"d1", "d3"}))));
    EXPECT_EQ(busy.next(), "d51");

    // Every tab of a workspace counts.
    model::IdCounter ws;
    // The highest id is on a cable in the first tab and the second tab ends lower, at d12. The
    // result d78 shows that cables count and that a later tab does not lower the outcome.
    raiseIdCounter(ws, open("w.zyp", sealed(R"({"tabs": [
        {"name": "A", "devices": [], "cables": [{"id": "d77", "from": {}, "to": {}}]},
        {"name": "B", "devices": [)" + deviceJson("d12") +
                                            R"(], "cables": []}]})")));
    EXPECT_EQ(ws.next(), "d78");

    // A refused file changes nothing.
    model::IdCounter untouched;
    // The name alone gets this file refused, so the result holds no network to take ids from and
    // the counter still starts at d1.
    raiseIdCounter(untouched, open("a.json", "{}"));
    EXPECT_EQ(untouched.next(), "d1");
}

// Strange but well-formed content opens, and what opens is written back unchanged.
TEST(OpenProject, MalformedRecordsOpenAndRoundTrip) {
    // These records have the wrong shape in places the reader tolerates: numbers beyond integer
    // range, wrong types in optional fields, cables to missing devices, an empty id, unknown keys
    // and control characters. They differ from the refused files above, where a required field was
    // wrong.
    const char* documents[] = {
        R"({"devices": [{"id": "d1", "type": "SWITCH", "label": "S", "x": 1e300, "y": -0.5,
            "config": {}, "portCount": 1e20, "portVlans": [1, "a"], "portModes": "trunk"}],
            "cables": [{"id": "d2", "from": {"deviceId": "d404", "portIndex": 99},
                        "to": {"deviceId": "d1", "portIndex": -1}, "waypoints": [{"x": 1}]}]})",
        R"({"devices": [{"id": "", "type": "SERVER", "label": "", "x": 0, "y": 0,
            "config": {"serverRoles": {"dhcpScope": "none", "dnsRecords": [{"hostname": 5}],
            "oobManagement": {"enabled": true}}, "routerNat": {"portForwards": [null]}}}],
            "cables": [{"id": {"deep": [[[[{}]]]]}, "from": null, "to": []}]})",
        R"({"devices": [{"id": "d1", "type": "ROUTER_ENTERPRISE", "label": "R", "x": 0, "y": 0,
            "config": {}, "enterpriseRouter": {"interfaces": {"Gi9/9": {"shutdown": "no"},
            "GigabitEthernet0/0": {"ipAddress": "10.0.0.1"}}, "staticRoutes": [{}]}}],
            "cables": []})",
        R"({"devices": [], "cables": [{"id": "d1", "from": {}, "to": {}, "waypoints": []}],
            "unknownTopLevel": 1})",
        R"({"devices": [{"id": "d1", "type": "PC", "label": "\u0000\u001f\u2028😀", "x": 18446744073709551615,
            "y": 123456789012345678901234567890, "config": {"ipAddress": 12345678901234567890}}],
            "cables": []})",
    };
    for (const auto* document : documents) {
        const auto first = readDocumentText(document);
        const auto* opened = std::get_if<OpenedNetwork>(&first);
        ASSERT_NE(opened, nullptr) << document;
        // The source text is no measure, since its spacing and layout need not match the writer's.
        // The first written form is the reference instead.
        const auto written = writeTabDocument(opened->network);
        const auto second = readDocumentText(written);
        ASSERT_TRUE(std::holds_alternative<OpenedNetwork>(second)) << written;
        // Writing, reading and writing again must give the same text, or a file would change each
        // time it is opened and saved.
        EXPECT_EQ(writeTabDocument(std::get<OpenedNetwork>(second).network), written);
        EXPECT_EQ(fingerprint(std::get<OpenedNetwork>(second).network),
                  fingerprint(opened->network));
    }
}

} // namespace
} // namespace zyp::files
