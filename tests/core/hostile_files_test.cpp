// Files a student may bring from anywhere: each one opens, or is refused with its message; and
// whatever opens goes through everything that reads a network (derive, the canvas scene and every
// command of the checker) without crashing.

#include "cli/check_runner.h"
#include "editor/derive.h"
#include "editor/workspace.h"
#include "files/document_text.h"
#include "files/open_project.h"
#include "hostile_file_cases.h"
#include "model/json_text.h"
#include "model/shown_text.h"
#include "model/whole_file.h"
#include "scene/canvas_scene.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>
#include <variant>

namespace zyp::files {
namespace {

using model::Json;
using namespace hostile;

std::string scenarioText(const char* name) {
    // The build must define ZYP_TEST_SOURCE_DIR as the directory that holds the scenarios folder.
    const auto path =
        std::filesystem::path(ZYP_TEST_SOURCE_DIR) / "scenarios" / name / "network.json";
    return model::readWholeFile(path.string()).value();
}

// Every network that opens goes through the engine, the canvas and the checker.
void exercise(const model::Network& network, const std::string& documentText) {
    const model::GlobalSettings settings;
    const auto derived = editor::derive(network, settings);
    const editor::Selection selection;
    for (const auto* device : {&network.devices.front(), &network.devices.back()}) {
        // A view centred on the device, so far-away devices are drawn too.
        const editor::CanvasView view{1, 500 - device->x, 350 - device->y};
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
        // However long a name in the file, what is measured and drawn is short.
        for (const auto& item : scene.world) {
            if (const auto* text = std::get_if<scene::TextShape>(&item.shape)) {
                EXPECT_LE(text->text.size(), 4 * model::kShownTextLength + 8);
            }
        }
    }

    std::map<std::string, std::string> files{{"n.json", documentText}};
    cli::CheckEnvironment environment;
    environment.readFile = [&files](const std::string& path) -> std::optional<std::string> {
        return files.at(path);
    };
    environment.replyTime = [] { return 1; };
    const auto& first = network.devices.front();
    const auto& last = network.devices.back();
    const std::string lastAddress = last.config.ipAddress.value_or(last.label);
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
        args.insert(args.begin(), "n.json");
        const auto result = cli::runCheck(args, environment);
        EXPECT_NE(result.exitCode, cli::kCannotOpen) << command[0] << ": " << result.err;
    }
}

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

// What a path names is read only when it is a regular file of at most the limit; a pipe without
// a writer, a device without end and a huge file are refused at once, with the reason shown.
class HostileEntries : public ::testing::TestWithParam<HostileEntry> {};

TEST_P(HostileEntries, AreRefusedUnread) {
    const auto folder = std::filesystem::path(::testing::TempDir()) /
                        ("hostile-" + std::string(GetParam().name) + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto at = folder / "netwerk.zyp";
    GetParam().make(at);
    const auto read = model::readRegularFile(at, kMaxProjectFileBytes);
    EXPECT_FALSE(read.bytes);
    EXPECT_EQ(read.reason, GetParam().reason);
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(OpenPath, HostileEntries, ::testing::ValuesIn(kHostileEntries),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(HostileEntries, RegularFilesUpToTheLimitAreRead) {
    const auto at = std::filesystem::path(::testing::TempDir()) /
                    ("regular-" + std::to_string(::getpid()) + ".zyp");
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{100000}}) {
        const std::string content(size, 'n');
        { std::ofstream(at, std::ios::binary) << content; }
        EXPECT_EQ(model::readRegularFile(at, 100000).bytes, content) << size;
    }
    { std::ofstream(at, std::ios::binary) << std::string(100001, 'n'); }
    EXPECT_EQ(model::readRegularFile(at, 100000).reason, model::tooLargeReason(100000));
    std::filesystem::remove(at);
    EXPECT_EQ(model::readRegularFile(at, 100000).reason, "bestand of map niet gevonden");
}

} // namespace
} // namespace zyp::files
