// Inputs that once broke a fuzz target, replayed through the same drivers: each must now run to
// the end with every invariant holding. A kept input is a file under fuzz_regressions/<driver>/.

#include "model/whole_file.h"
#include "open_file_driver.h"
#include "router_console_driver.h"
#include "workspace_driver.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace zyp::fuzz {
namespace {

// Carries a failed invariant out of a driver as an exception, so the test can report it and the
// remaining inputs still run.
struct BrokenInvariant {
    std::string what;
};

struct KeptInput {
    std::string driver;
    std::filesystem::path file;
};

// Collects the kept files of each driver. A driver without a folder is skipped, as iterating a
// missing directory would throw.
std::vector<KeptInput> keptInputs() {
    const auto root = std::filesystem::path(ZYP_TEST_SOURCE_DIR) / "fuzz_regressions";
    std::vector<KeptInput> inputs;
    for (const auto* driver : {"open_file", "router_console", "workspace"}) {
        if (!std::filesystem::is_directory(root / driver))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(root / driver))
            inputs.push_back({driver, entry.path()});
    }
    // Directory iteration has no specified order; sorting by path keeps the test order the same
    // between runs.
    std::sort(inputs.begin(), inputs.end(),
              [](const auto& a, const auto& b) { return a.file < b.file; });
    return inputs;
}

class FuzzRegressionTest : public ::testing::TestWithParam<KeptInput> {
protected:
    void SetUp() override {
        // The handler is shared by the whole program, so the previous one is remembered here and
        // put back in TearDown; otherwise later tests would run with the throwing one.
        m_previous = brokenInvariantHandler();
        brokenInvariantHandler() = [](const char* what) { throw BrokenInvariant{what}; };
    }
    void TearDown() override { brokenInvariantHandler() = m_previous; }

private:
    void (*m_previous)(const char*) = nullptr;
};

TEST_P(FuzzRegressionTest, RunsToTheEndWithEveryInvariantHolding) {
    const auto& kept = GetParam();
    const auto input = model::readWholeFile(kept.file.string());
    ASSERT_TRUE(input.has_value()) << kept.file;
    // The keys must match the folder names in keptInputs; at() throws for a name that is not
    // listed.
    const std::map<std::string, std::function<void(std::string_view)>> drivers{
        {"open_file", driveOpenFile},
        {"router_console", driveRouterConsole},
        {"workspace", driveWorkspace}};
    try {
        drivers.at(kept.driver)(*input);
    } catch (const BrokenInvariant& broken) {
        ADD_FAILURE() << broken.what;
    }
}

// No kept input is no failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzRegressionTest);
INSTANTIATE_TEST_SUITE_P(
    KeptInputs, FuzzRegressionTest, ::testing::ValuesIn(keptInputs()), [](const auto& testInfo) {
        // gtest accepts only letters, digits and underscores here, and names must be unique. A
        // file "a-1.bin" for workspace becomes "workspace_a_1", so files of one driver need stems
        // that still differ after this replacement.
        std::string name = testInfo.param.driver + "_" + testInfo.param.file.stem().string();
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

} // namespace
} // namespace zyp::fuzz
