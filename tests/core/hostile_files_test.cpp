// Files a student may bring from anywhere: each one opens, or is refused with its message; and
// whatever opens goes through everything that reads a network (derive, the canvas scene and every
// command of the checker) without crashing.

#include "cli/check_runner.h"
#include "editor/derive.h"
#include "editor/workspace.h"
#include "files/document_text.h"
#include "files/open_project.h"
#include "model/json_text.h"
#include "model/whole_file.h"
#include "scene/canvas_scene.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <variant>

namespace zyp::files {
namespace {

using model::Json;

// Returns the same key at each call. sealed() and the test that opens the file both rely on this,
// because a container has to be opened with the key it was made with.
ProjectKey testKey() {
    ProjectKey key;
    key.bytes.fill(0x3c);
    return key;
}

// Encrypts a document into the text of a project file, so a hostile document gets past the
// container and reaches the reader behind it.
std::string sealed(std::string_view text) {
    const auto key = testKey();
    return encryptProjectText(text, &key).container.value();
}

std::string scenarioText(const char* name) {
    // The build must define ZYP_TEST_SOURCE_DIR as the directory that holds the scenarios folder.
    const auto path =
        std::filesystem::path(ZYP_TEST_SOURCE_DIR) / "scenarios" / name / "network.json";
    return model::readWholeFile(path.string()).value();
}

std::string pcRecord(int number, std::string_view x = "0", std::string_view y = "0") {
    return R"({"id": "d)" + std::to_string(number) + R"(", "type": "PC", "label": "PC-)" +
           std::to_string(number) + R"(", "x": )" + std::string(x) + R"(, "y": )" + std::string(y) +
           R"(, "config": {"ipMode": "static", "ipAddress": "10.0.)" +
           std::to_string(number / 250 % 250) + "." + std::to_string(number % 250 + 1) +
           R"(", "subnetMask": "255.0.0.0"}})";
}

// Puts each device record on a line of its own, which gives the case with CRLF line ends some line
// breaks to replace. The cables are passed as finished text, with commas between them if there are
// several.
std::string networkOf(const std::vector<std::string>& devices, std::string_view cables = "") {
    std::string text = R"({"version": 1, "devices": [)";
    for (std::size_t i = 0; i < devices.size(); ++i)
        text += (i ? ",\n" : "\n") + devices[i];
    return text + "], \"cables\": [" + std::string(cables) + "]}";
}

// Both ends use port index 0, so two cables on one device claim the same port.
std::string cableRecord(std::string_view id, std::string_view from, std::string_view to) {
    return R"({"id": ")" + std::string(id) + R"(", "from": {"deviceId": ")" + std::string(from) +
           R"(", "portIndex": 0}, "to": {"deviceId": ")" + std::string(to) +
           R"(", "portIndex": 0}})";
}

std::string manyDevices(int count) {
    std::vector<std::string> devices;
    devices.reserve(static_cast<std::size_t>(count));
    // Counting starts at 1 because the cable below needs d1 and d2 to exist, so count must be at
    // least 2. The devices form a grid 1000 columns wide: number 2500 lands at x 60000 and y 280.
    for (int i = 1; i <= count; ++i)
        devices.push_back(
            pcRecord(i, std::to_string(i % 1000 * 120), std::to_string(i / 1000 * 140)));
    return networkOf(devices, cableRecord("c1", "d1", "d2"));
}

// Takes the container by value, so the caller's text stays as it was. The position counts Base64
// characters, not decoded bytes.
std::string payloadChanged(std::string container, std::size_t at) {
    // The Base64 line starts after the 13 characters of the format line; 'A' and 'B' differ in
    // one bit of the decoded byte.
    auto& c = container[13 + at];
    // An 'A' becomes 'B' and anything else becomes 'A', so the character is certain to change and
    // the new one is still in the Base64 alphabet.
    c = c == 'A' ? 'B' : 'A';
    return container;
}

// Every network that opens goes through the engine, the canvas and the checker.
void exercise(const model::Network& network, const std::string& documentText) {
    const model::GlobalSettings settings;
    const auto derived = editor::derive(network, settings);
    const editor::Selection selection;
    // Needs at least one device, which callers check beforehand. With a single device, both rounds
    // draw the same view.
    for (const auto* device : {&network.devices.front(), &network.devices.back()}) {
        // A view centred on the device, so far-away devices are drawn too.
        const editor::CanvasView view{1, 500 - device->x, 350 - device->y};
        // The canvas is 1000 by 700 at scale 1. A device at x 120 gets an offset of 380, which
        // puts it at 500, the middle of the width.
        const auto scene = scene::buildCanvasScene({network,
                                                    derived,
                                                    settings,
                                                    selection,
                                                    view,
                                                    1000,
                                                    700,
                                                    true,
                                                    {},
                                                    {},
                                                    {},
                                                    {},
                                                    nullptr,
                                                    0,
                                                    scene::estimatedTextWidth});
        EXPECT_FALSE(scene.world.empty());
    }

    // The checker gets its document from this map instead of from disk. The text must describe the
    // same network as the first parameter, because the commands below take their ids and addresses
    // from that network.
    std::map<std::string, std::string> files{{"n.json", documentText}};
    cli::CheckEnvironment environment;
    environment.readFile = [&files](const std::string& path) -> std::optional<std::string> {
        // at() throws for an unknown path, so a command that tries to read any file but n.json
        // makes the test fail.
        return files.at(path);
    };
    // A constant reply time keeps the output of ping independent of chance.
    environment.replyTime = [] { return 1; };
    const auto& first = network.devices.front();
    const auto& last = network.devices.back();
    // A device without an address is looked for by its label, so the commands still have a target
    // after the address was removed or had the wrong type.
    const std::string lastAddress = last.config.ipAddress.value_or(last.label);
    // The last device is pinged both by address and by id. In a network with one device, first and
    // last are the same, so the device addresses itself.
    const std::vector<std::vector<std::string>> commands{
        {"table"},
        {"status", "--json"},
        {"ping", first.id, lastAddress},
        {"ping", first.id, last.id},
        {"browse", first.id, lastAddress},
        {"browse", first.id, "www.school.test"},
        {"console", first.id, "enable", "show ip interface brief"},
    };
    for (const auto& command : commands) {
        auto args = command;
        // The checker expects the file name before the command, for example n.json, ping, d1,
        // 10.0.0.3.
        args.insert(args.begin(), "n.json");
        const auto result = cli::runCheck(args, environment);
        // Other exit codes are accepted, since a ping or a page request may well fail in a damaged
        // network. Failing to open the document is not, as it was written from a network that had
        // opened.
        EXPECT_NE(result.exitCode, cli::kCannotOpen) << command[0] << ": " << result.err;
    }
}

struct HostileFile {
    const char* name;
    // A function instead of a finished string, so the large texts are built when their own case
    // runs and not while the test program starts.
    std::function<std::string()> fileText; // the whole .zyp file
    std::string_view message;              // empty: opens
};

class HostileFiles : public ::testing::TestWithParam<HostileFile> {};

TEST_P(HostileFiles, OpenWithTheirMessageOrSurviveEverything) {
    const auto& file = GetParam();
    const auto key = testKey();
    const auto text = file.fileText();
    const auto opened = openProjectText("bestand.zyp", text, &key);
    // A file that should open has an empty expected message, so an unexpected refusal shows up
    // here as a difference in text.
    if (const auto* failure = std::get_if<OpenFailure>(&opened)) {
        EXPECT_EQ(failure->message, file.message);
        return;
    }
    // The reverse case: the file opened although a refusal was expected. Stopping here keeps the
    // rest from running on it.
    ASSERT_TRUE(file.message.empty()) << "opened, expected: " << file.message;
    const auto& network = std::get<OpenedNetwork>(opened).network;
    // Must come before exercise(), which takes the first and the last device without checking.
    ASSERT_FALSE(network.devices.empty());
    // The network is written out again as plain document text, since the checker is given a
    // document here and not the encrypted container.
    exercise(network, writeTabDocument(network));
}

const HostileFile kHostileFiles[] = {
    {"nested_10000_deep",
     [] {
         // The deep nesting sits in a member that has nothing to do with the network, yet the
         // whole text must be refused as unreadable.
         return sealed(R"({"devices": [], "cables": [], "x": )" + std::string(10000, '[') +
                       std::string(10000, ']') + "}");
     },
     messages::kNotJson},
    {"hundred_thousand_devices", [] { return sealed(manyDevices(100000)); }, {}},
    {"ten_megabyte_label",
     [] {
         auto text = networkOf({pcRecord(1), pcRecord(2)});
         // The label of the first device is the one place where this text occurs, as the other
         // label is PC-2. Its four characters make way for 10485760 others.
         const auto at = text.find("PC-1");
         return sealed(text.replace(at, 4, std::string(10 << 20, 'x')));
     },
     {}},
    {"extreme_coordinates",
     [] {
         // The third device has the largest finite double as x and the smallest positive one as y,
         // and the second has negative zero written in two ways. The cables link these positions,
         // so drawing them has to cope with the extreme distances.
         return sealed(
             networkOf({pcRecord(1, "1e308", "-1e308"), pcRecord(2, "-0", "-0.0"),
                        pcRecord(3, "1.7976931348623157e308", "4.9e-324")},
                       cableRecord("c1", "d1", "d2") + "," + cableRecord("c2", "d2", "d3")));
     },
     {}},
    {"duplicate_ids",
     [] {
         // Two devices share the id d1, and the cables reuse ids that devices already have. The
         // second cable runs from port 0 of d1 back to that same port.
         return sealed(
             networkOf({pcRecord(1), pcRecord(1), pcRecord(2)},
                       cableRecord("d1", "d1", "d2") + "," + cableRecord("d2", "d1", "d1")));
     },
     {}},
    {"duplicate_member_names",
     [] {
         // The last of equal names counts.
         return sealed(R"({"devices": [{"id": 5, "id": "d1", "type": "PC", "type": "SWITCH",
             "label": "A", "x": "0", "x": 0, "y": 0, "config": [], "config": {}}], "cables": []})");
     },
     {}},
    {"invalid_utf8_in_a_label",
     [] {
         auto text = networkOf({pcRecord(1)});
         // Replacing zero characters inserts the bytes inside the label string. C0 AF is an
         // overlong form of the slash, which UTF-8 forbids.
         return sealed(text.replace(text.find("PC-1"), 0, "\xc0\xaf"));
     },
     messages::kNotJson},
    {"invalid_utf8_outside_strings", [] { return sealed(networkOf({pcRecord(1)}) + "\xff"); },
     messages::kNotJson},
    {"byte_order_mark", [] { return sealed("\xEF\xBB\xBF" + networkOf({pcRecord(1)})); }, {}},
    {"byte_order_mark_before_container",
     [] { return "\xEF\xBB\xBF" + sealed(networkOf({pcRecord(1)})); },
     {}},
    {"crlf_line_ends",
     [] {
         std::string crlf;
         // Replaces each line feed by a carriage return and a line feed. JSON counts both as white
         // space between values, so the document keeps its meaning.
         for (const char c : networkOf({pcRecord(1), pcRecord(2)}, cableRecord("c", "d1", "d2")))
             crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return sealed(crlf);
     },
     {}},
    {"nul_and_garbage_after_the_document",
     [] { return sealed(networkOf({pcRecord(1)}) + std::string("\0garbage", 8)); },
     messages::kNotJson},
    {"truncated_payload",
     [] {
         // Half of the file is gone, while the format line at the start and a line end at the
         // close remain.
         const auto whole = sealed(networkOf({pcRecord(1)}));
         return whole.substr(0, whole.size() / 2) + "\n";
     },
     messages::kInvalidContainer},
    {"payload_cut_by_one_group",
     [] {
         const auto whole = sealed(networkOf({pcRecord(1)}));
         // Takes off five characters and puts a line end back, so the text becomes four characters
         // shorter. That is the length of one Base64 group, so the loss cannot be noticed from an
         // incomplete group.
         return whole.substr(0, whole.size() - 5) + "\n";
     },
     messages::kInvalidContainer},
    {"altered_vector", [] { return payloadChanged(sealed(networkOf({pcRecord(1)})), 2); },
     messages::kInvalidContainer},
    {"altered_ciphertext", [] { return payloadChanged(sealed(networkOf({pcRecord(1)})), 40); },
     messages::kInvalidContainer},
    {"altered_tag",
     [] {
         const auto whole = sealed(networkOf({pcRecord(1)}));
         // payloadChanged adds 13 to the position, so subtracting it here makes the position count
         // from the end of the file: the sixth character from the end is changed.
         return payloadChanged(whole, whole.size() - 13 - 6);
     },
     messages::kInvalidContainer},
};

INSTANTIATE_TEST_SUITE_P(OpenProject, HostileFiles, ::testing::ValuesIn(kHostileFiles),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Values of another type for a member: one plain value and one container, both different from
// the type the member has.
std::vector<Json> otherTypes(const Json& value) {
    if (value.is_string())
        return {7, Json::object()};
    // The text "7" looks like a number, so this also shows whether a reader silently converts
    // text.
    if (value.is_number())
        return {"7", Json::array()};
    if (value.is_boolean())
        return {"ja", nullptr};
    if (value.is_object())
        return {Json::array(), "x"};
    if (value.is_array())
        return {Json::object(), 1};
    // What remains here is null, which is replaced by a number and an object.
    return {1, Json::object()};
}

// Every document made by replacing one member or array element of `document` with a value of
// another type.
void withEachValueRetyped(Json& document, Json& at, const std::function<void()>& visit) {
    // Handles one value in place: it tries each replacement, restores the original and then goes
    // down into it. The outermost value is never replaced itself, as only members and elements are
    // passed to this.
    const auto retype = [&](Json& slot) {
        // A copy and not a reference, because the slot is overwritten before the original is
        // needed again.
        const Json original = slot;
        for (auto& other : otherTypes(original)) {
            slot = std::move(other);
            visit();
        }
        // Restoring comes before descending. Otherwise the original's own members would not be
        // reached, and later documents would contain more than one change.
        slot = original;
        withEachValueRetyped(document, slot, visit);
    };
    if (at.is_object()) {
        // Replacing values while looping is possible because no member is added or removed and
        // each value is restored before the next one.
        for (auto& [key, value] : at.items())
            retype(value);
    } else if (at.is_array()) {
        for (auto& element : at)
            retype(element);
    }
}

TEST(HostileFiles, EveryMemberWithTheWrongType) {
    for (const char* scenario : {"home-router", "vlans-enterprise-router"}) {
        // Dereferenced without a check, so both scenarios must be readable JSON to begin with.
        auto document = *model::parseJsonText(scenarioText(scenario));
        int opened = 0;
        int refused = 0;
        withEachValueRetyped(document, document, [&] {
            // Turned into text during the visit, since the change is undone as soon as the visit
            // returns.
            const auto text = model::writeJsonText(document, 2);
            const auto result = readDocumentText(text);
            if (const auto* failure = std::get_if<OpenFailure>(&result)) {
                // A wrong type never makes the text unreadable; at worst it holds no network.
                EXPECT_EQ(failure->message, messages::kNoNetwork) << text;
                ++refused;
                return;
            }
            ++opened;
            const auto& network = std::get<OpenedNetwork>(result).network;
            // What opens is written back as it was read.
            const auto written = writeTabDocument(network);
            // Writing, reading and writing again must give identical text. This compares two
            // written forms and not the input, because members of the wrong type may have been
            // left out on the first reading.
            const auto again = readDocumentText(written);
            // Ends this visit only, so the remaining replacements are still tried. It also
            // protects the std::get below.
            ASSERT_TRUE(std::holds_alternative<OpenedNetwork>(again)) << written;
            EXPECT_EQ(writeTabDocument(std::get<OpenedNetwork>(again).network), written);
            // A document may open with no devices at all, and exercise() needs at least one.
            if (!network.devices.empty())
                exercise(network, written);
        });
        // Both outcomes occur: required members refuse the file, the others read as absent.
        EXPECT_GT(opened, 100) << scenario;
        // Lower bounds instead of exact counts, so the scenarios may change a little. They catch a
        // walk that visits almost nothing or a reader that gives the same answer to everything.
        EXPECT_GT(refused, 10) << scenario;
    }
}

} // namespace
} // namespace zyp::files
