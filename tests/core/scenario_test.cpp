// Every folder under tests/core/scenarios holds a network document and the zyp-check commands to
// run on it, each followed by the output it must give. Set ZYP_UPDATE_SCENARIOS=1 to write the
// current outputs back into the files (then read the change before committing it).

#include "cli/check_runner.h"
#include "model/whole_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace zyp::cli {
namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = fs::path(ZYP_TEST_SOURCE_DIR) / "scenarios";

// Splits a command line at blanks; double quotes keep blanks inside one argument.
std::vector<std::string> splitArguments(std::string_view line) {
    std::vector<std::string> args;
    std::string current;
    bool quoted = false;
    bool any = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any)
                args.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any)
        args.push_back(current);
    return args;
}

struct Check {
    std::string command;
    std::string expected;
};

std::vector<Check> readChecks(const std::string& text) {
    std::vector<Check> checks;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with("$ ")) {
            checks.push_back({line.substr(2), ""});
        } else if (!checks.empty()) {
            checks.back().expected += line + "\n";
        }
    }
    // One empty line separates a block from the next command.
    for (auto& check : checks) {
        if (check.expected.ends_with("\n\n"))
            check.expected.pop_back();
    }
    return checks;
}

std::string shown(const CheckResult& result) {
    std::string text = result.out;
    if (!result.err.empty())
        text += "[stderr] " + result.err;
    if (result.exitCode != 0)
        text += "[exit " + std::to_string(result.exitCode) + "]\n";
    return text;
}

files::ProjectKey scenarioKey() {
    files::ProjectKey key;
    key.bytes.fill(7);
    return key;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, CommandsGiveTheirRecordedOutput) {
    const auto folder = kScenarios / GetParam();
    const auto checksFile = folder / "checks.txt";
    const auto checks = readChecks(model::readWholeFile(checksFile).value_or(""));
    ASSERT_FALSE(checks.empty()) << checksFile;

    static const auto key = scenarioKey();
    CheckEnvironment environment;
    environment.readFile = [&](const std::string& path) {
        return model::readWholeFile(fs::path(path).is_absolute() ? path : (folder / path).string());
    };
    environment.projectKey = [] { return &key; };
    environment.replyTime = [] { return 1; };

    const bool update = std::getenv("ZYP_UPDATE_SCENARIOS") != nullptr;
    std::string rewritten;
    for (const auto& check : checks) {
        auto args = splitArguments(check.command);
        // The scenario's own network unless the line names a file or starts with an option.
        const bool namesFile =
            !args.empty() &&
            (args[0].ends_with(".json") || args[0].ends_with(".zyp") || args[0].starts_with("-"));
        if (!namesFile)
            args.insert(args.begin(), "network.json");
        const auto actual = shown(runCheck(args, environment));
        if (!update) {
            EXPECT_EQ(actual, check.expected) << GetParam() << ": " << check.command;
        }
        rewritten += "$ " + check.command + "\n" + actual + "\n";
    }
    if (update)
        std::ofstream(checksFile, std::ios::binary) << rewritten;
}

std::vector<std::string> scenarioNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kScenarios)) {
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Scenario, ::testing::ValuesIn(scenarioNames()),
                         [](const auto& testInfo) {
                             std::string name = testInfo.param;
                             for (auto& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
} // namespace zyp::cli
