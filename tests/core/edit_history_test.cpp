/*
 * Checks how the undo past is trimmed to a maximum number of steps and a budget of records.
 * Numbered entries of chosen sizes go in oldest first, and the snapshots that remain show which
 * steps were kept.
 */
#include "editor/edit_history.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zyp::editor {
namespace {

// An entry whose network holds `devices` devices, told apart by its snapshot.
HistoryEntry entry(int step, std::size_t devices) {
    HistoryEntry e;
    e.network.devices.resize(devices);
    e.snapshot = std::to_string(step);
    return e;
}

TEST(EditHistory, PastKeepsTheNewestStepsWithinTheLimitAndTheBudget) {
    struct Case {
        const char* what;
        std::vector<std::size_t> sizes; // oldest first
        std::size_t budget;
        std::vector<std::string> kept;
    };
    // Sizes are added from the newest step back. With {3, 3, 3} and budget 6, 3 + 3 just fits and
    // a third 3 would make 9. With {1, 50, 1} the count stops at 50, so step 0 goes too although
    // it is small: the past must stay unbroken.
    const std::vector<Case> cases = {
        {"within both", {3, 3, 3}, 100, {"0", "1", "2"}},
        {"budget reached exactly", {3, 3, 3}, 6, {"1", "2"}},
        {"a large old step goes", {50, 1, 1}, 10, {"1", "2"}},
        {"a large step in between stops the count", {1, 50, 1}, 10, {"2"}},
        {"the newest step stays whatever its size", {1, 1, 50}, 10, {"2"}},
    };
    for (const auto& c : cases) {
        std::vector<HistoryEntry> past;
        for (std::size_t i = 0; i < c.sizes.size(); ++i)
            past.push_back(entry(static_cast<int>(i), c.sizes[i]));
        trimPast(past, c.budget);
        std::vector<std::string> kept;
        for (const auto& e : past)
            kept.push_back(e.snapshot);
        EXPECT_EQ(kept, c.kept) << c.what;
    }

    std::vector<HistoryEntry> past;
    for (int i = 0; i < 150; ++i)
        past.push_back(entry(i, 0));
    trimPast(past, kHistoryRecordBudget);
    ASSERT_EQ(past.size(), kHistoryLimit);
    // Empty networks leave only the step limit at work: of steps 0 to 149 the oldest 50 go.
    EXPECT_EQ(past.front().snapshot, "50");
}

} // namespace
} // namespace zyp::editor
