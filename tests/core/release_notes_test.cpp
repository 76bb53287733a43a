/*
 * Pins the built-in release notes: their versions and order, the number of items in each, that no
 * item is empty, and that the first entry carries the program's own version.
 */
#include "app_info.h"
#include "editor/release_notes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zyp::editor {
namespace {

TEST(ReleaseNotes, ElevenVersionsNewestFirstStartingAtTheProgramsVersion) {
    std::vector<std::string_view> versions;
    std::vector<std::size_t> counts;
    for (const auto& note : releaseNotes()) {
        versions.push_back(note.version);
        counts.push_back(note.items.size());
        for (const auto item : note.items)
            EXPECT_FALSE(item.empty()) << note.version;
    }
    EXPECT_EQ(versions, (std::vector<std::string_view>{"v0.3.2", "v0.3.1", "v0.3.0", "v0.2.6",
                                                       "v0.2.5", "v0.2.4", "v0.2.3", "v0.2.b",
                                                       "v0.2a", "v0.2", "v0.1"}));
    // Matched by position with the versions above, so v0.3.0 has ten items.
    EXPECT_EQ(counts, (std::vector<std::size_t>{5, 2, 10, 8, 8, 5, 6, 6, 5, 8, 5}));
    // A new version number without its notes would head the list with last version's news.
    EXPECT_EQ(std::string(releaseNotes().front().version), "v" + std::string(kVersion));
    // Entry 1 is v0.3.1 and has two items, so this is its last.
    EXPECT_EQ(releaseNotes()[1].items[1], "Het versienummer in de titelbalk en in dit venster "
                                          "komt nu automatisch uit één plek.");
}

} // namespace
} // namespace zyp::editor
