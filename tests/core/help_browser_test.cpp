// The help browser's state: which article is selected and which categories are expanded while
// the student browses and searches.

#include "help/help_browser.h"

#include <gtest/gtest.h>

namespace zyp::help {
namespace {

// The keys come in the order of the tree's rows, not in the order in which categories were opened,
// so expected lists must follow the reading order.
std::vector<std::string> expandedKeys(const HelpBrowser& browser) {
    std::vector<std::string> keys;
    for (const auto& row : browser.tree().categories) {
        if (row.expanded)
            keys.push_back(row.category->key);
    }
    return keys;
}

using Keys = std::vector<std::string>;

TEST(HelpBrowser, OpensOnTheFirstArticleWithOnlyItsCategoryExpanded) {
    const HelpBrowser browser;
    EXPECT_EQ(browser.selectedSlug(), "snelstartgids");
    ASSERT_TRUE(browser.selected());
    EXPECT_EQ(browser.selected()->article->title, "Snelstartgids");
    EXPECT_EQ(expandedKeys(browser), Keys{"aan-de-slag"});
    const auto tree = browser.tree();
    ASSERT_EQ(tree.categories.size(), 7u);
    EXPECT_EQ(tree.categories[2].articles.size(), 8u);
    EXPECT_FALSE(tree.noMatches);
}

struct OpeningCase {
    const char* name;
    const char* slug;
    const char* expanded;
    // Whether selected() has a value, that is, whether the slug belongs to an article.
    bool shown;
};

class HelpBrowserOpening : public ::testing::TestWithParam<OpeningCase> {};

// An unknown slug is kept as the selected slug while selected() stays empty, and the first
// category is expanded instead.
TEST_P(HelpBrowserOpening, ExpandsTheCategoryOfTheGivenArticle) {
    const HelpBrowser browser(GetParam().slug);
    EXPECT_EQ(browser.selectedSlug(), GetParam().slug);
    EXPECT_EQ(expandedKeys(browser), Keys{GetParam().expanded});
    EXPECT_EQ(browser.selected().has_value(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Slugs, HelpBrowserOpening,
    ::testing::Values(OpeningCase{"Known", "dhcp-server", "servers", true},
                      OpeningCase{"Last", "browser-fouten", "probleemoplossing", true},
                      OpeningCase{"Unknown", "bestaat-niet", "aan-de-slag", false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct FollowCase {
    const char* name;
    const char* startSlug;
    const char* fieldText;
    const char* selectedAfter;
};

class HelpBrowserFollowsSearch : public ::testing::TestWithParam<FollowCase> {};

// A selection that already matches stays, as ping-fouten does for icmp. With no match, or with
// blanks alone, nothing moves.
TEST_P(HelpBrowserFollowsSearch, SelectsTheFirstMatchOnlyWhenTheSelectionDoesNotMatch) {
    HelpBrowser browser(GetParam().startSlug);
    browser.setSearchText(GetParam().fieldText);
    EXPECT_EQ(browser.selectedSlug(), GetParam().selectedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, HelpBrowserFollowsSearch,
    ::testing::Values(FollowCase{"IcmpFromQuickStart", "snelstartgids", "icmp", "servers"},
                      FollowCase{"IcmpKeepsAMatchingSelection", "ping-fouten", "icmp",
                                 "ping-fouten"},
                      FollowCase{"NoMatchKeepsTheSelection", "stroom", "xyz", "stroom"},
                      FollowCase{"BlanksAreNoSearch", "stroom", "   ", "stroom"},
                      FollowCase{"BodyTextFindsStroom", "snelstartgids", "opstarttijd", "stroom"},
                      FollowCase{"UnknownSlugFollows", "bestaat-niet", "icmp", "servers"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The selection follows only when the trimmed query changes: a student who picks another
// article while searching keeps it when a blank is typed.
TEST(HelpBrowser, SelectionFollowsOnlyAChangedQuery) {
    // The query icmp moves the selection to servers, and stroom is then picked by hand although it
    // does not match. The trailing blank trims to the same query, so stroom stays; icm is a new
    // query, so the selection moves again.
    HelpBrowser browser;
    browser.setSearchText("icmp");
    browser.select("stroom");
    browser.setSearchText("icmp ");
    EXPECT_EQ(browser.selectedSlug(), "stroom");
    browser.setSearchText("icm");
    EXPECT_EQ(browser.selectedSlug(), "servers");
}

TEST(HelpBrowser, AQueryExpandsEveryShownCategoryWhateverTheSet) {
    HelpBrowser browser;
    // Collapses the one category that was open, so the three expected below are not left over from
    // the start. The query in capitals finds the same articles as icmp does.
    browser.toggleCategory("aan-de-slag");
    browser.setSearchText("ICMP");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(expandedKeys(browser), (Keys{"servers", "theorie", "probleemoplossing"}));
}

TEST(HelpBrowser, ClearingTheQueryRestoresTheExpansionPlusSelectedCategories) {
    HelpBrowser browser;
    browser.toggleCategory("theorie");
    // Leaves theorie as the one open category before the search. The search then adds servers
    // through the article it selects, and picking ping-fouten adds probleemoplossing; aan-de-slag
    // must remain closed after the query is cleared.
    browser.toggleCategory("aan-de-slag");
    browser.setSearchText("icmp"); // selects "Servers en rollen"
    browser.select("ping-fouten");
    browser.setSearchText("");
    EXPECT_EQ(expandedKeys(browser), (Keys{"servers", "theorie", "probleemoplossing"}));
    EXPECT_EQ(browser.selectedSlug(), "ping-fouten");
    // The expanded keys equal those shown during the search, so the row count is what proves that
    // the full tree is back.
    EXPECT_EQ(browser.tree().categories.size(), 7u);
}

TEST(HelpBrowser, CategoryHeadersToggleAndSelectingExpands) {
    HelpBrowser browser;
    browser.toggleCategory("aan-de-slag");
    browser.toggleCategory("theorie");
    EXPECT_EQ(expandedKeys(browser), Keys{"theorie"});
    browser.toggleCategory("theorie");
    EXPECT_EQ(expandedKeys(browser), Keys{});
    browser.select("webserver");
    EXPECT_EQ(expandedKeys(browser), Keys{"servers"});
    // An unknown slug replaces the selection but neither opens nor closes a category.
    browser.select("onbekend");
    EXPECT_FALSE(browser.selected());
    EXPECT_EQ(expandedKeys(browser), Keys{"servers"});
}

} // namespace
} // namespace zyp::help
