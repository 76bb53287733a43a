// The list of recent projects: newest first, each once, at most eight, and its settings text.

#include "editor/recent_files.h"

#include <gtest/gtest.h>

namespace zyp::editor {
namespace {

using List = std::vector<std::string>;

TEST(RecentFiles, NewestFirstEachOnceAtMostEight) {
    const struct {
        const char* name;
        List before;
        std::string path;
        List after;
    } cases[] = {
        {"first", {}, "/a.zyp", {"/a.zyp"}},
        {"inFront", {"/a.zyp", "/b.zyp"}, "/c.zyp", {"/c.zyp", "/a.zyp", "/b.zyp"}},
        {"movedToTheFront",
         {"/a.zyp", "/b.zyp", "/c.zyp"},
         "/c.zyp",
         {"/c.zyp", "/a.zyp", "/b.zyp"}},
        {"theOldestDrops",
         {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"},
         "/9",
         {"/9", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withRecentFile(c.before, c.path), c.after);
    }
    EXPECT_EQ(withoutRecentFile({"/a.zyp", "/b.zyp"}, "/a.zyp"), List{"/b.zyp"});
    EXPECT_EQ(withoutRecentFile({"/a.zyp"}, "/x.zyp"), List{"/a.zyp"});
}

TEST(RecentFiles, TextRoundTripsAndToleratesAHandEditedOne) {
    const List list{"/home/anna/net werk.zyp", "C:\\klas\\b.zyp"};
    EXPECT_EQ(parseRecentFiles(recentFilesText(list)), list);
    EXPECT_EQ(parseRecentFiles(""), List{});
    // Empty lines, a repeat and more than eight: each once, the first eight.
    EXPECT_EQ(parseRecentFiles("/a\n\n/a\n/b\n/c\n/d\n/e\n/f\n/g\n/h\n/i"),
              (List{"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h"}));
    EXPECT_EQ(missingRecentFileMessage("/a.zyp"),
              "Het bestand /a.zyp bestaat niet meer (verplaatst of verwijderd) en is uit de "
              "recente bestanden gehaald.");
}

} // namespace
} // namespace zyp::editor
