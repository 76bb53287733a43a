// Search over the help articles and the tree the help browser shows for it.

#include "help/help_browser.h"
#include "help/help_search.h"

#include <gtest/gtest.h>

namespace zyp::help {
namespace {

// The text as typed in the search field and the query it must become.
struct QueryCase {
    const char* name;
    const char* fieldText;
    const char* query;
};

class SearchQuery : public ::testing::TestWithParam<QueryCase> {};

TEST_P(SearchQuery, IsTrimmedAndLowerCased) {
    EXPECT_EQ(searchQuery(GetParam().fieldText), GetParam().query);
}

// Blanks, tabs and line breaks go from both ends, but the blank inside "dns server" stays.
// Lower-casing reaches beyond ASCII, as É and Ł show, and it leaves accents in place.
INSTANTIATE_TEST_SUITE_P(Texts, SearchQuery,
                         ::testing::Values(QueryCase{"Plain", "icmp", "icmp"},
                                           QueryCase{"Capitals", "ICMP", "icmp"},
                                           QueryCase{"Blanks", "  \t dns server \n", "dns server"},
                                           QueryCase{"OnlyBlanks", "   ", ""},
                                           QueryCase{"AccentedCapital", "ÉÉN", "één"},
                                           QueryCase{"AccentKept", "Kopiëren", "kopiëren"},
                                           QueryCase{"LatinExtended", "ŁÓDŹ", "łódź"},
                                           QueryCase{"OtherScriptsUnchanged", "→ ⌘", "→ ⌘"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Lists the titles of the articles a query finds, per category label.
std::vector<std::pair<std::string, std::vector<std::string>>> found(std::string_view fieldText) {
    // A new browser for each call, so no earlier search text can influence the result. Going
    // through the browser checks the grouping by category as well as the matching.
    HelpBrowser browser;
    browser.setSearchText(fieldText);
    std::vector<std::pair<std::string, std::vector<std::string>>> shown;
    for (const auto& row : browser.tree().categories) {
        std::vector<std::string> titles;
        for (const auto* article : row.articles)
            titles.push_back(article->title);
        // Categories are added even if their list of titles is empty, so an empty category in the
        // tree would show up as a difference in the comparison.
        shown.emplace_back(row.category->label, titles);
    }
    return shown;
}

TEST(HelpSearch, IcmpFindsTheArticlesAboutPingAndFirewalls) {
    using Shown = decltype(found(""));
    // Order counts for the categories and for the articles within them, and an extra category
    // without matches would fail too.
    EXPECT_EQ(found("icmp"), (Shown{{"Servers", {"Servers en rollen", "Firewall"}},
                                    {"Theorie", {"Ping en ICMP"}},
                                    {"Probleemoplossing", {"Ping-meldingen"}}}));
}

TEST(HelpSearch, FindsBodyTextAndAccentsInEitherCase) {
    const auto stroom = *findArticle("stroom")->article;
    // These two checks establish that the word occurs in the searched text but not in the title or
    // summary, so the match below must come from the body.
    EXPECT_EQ(searchText(stroom).find("opstarttijd") == std::string::npos, false);
    EXPECT_EQ(lowerCased(stroom.title + stroom.summary).find("opstarttijd"), std::string::npos);
    EXPECT_TRUE(articleMatches(stroom, searchQuery("OPSTARTTIJD")));
    const auto& vlans = *findArticle("vlans")->article;
    // The capital É must be lowered to é for this match. The next query leaves the accents out and
    // must not match, since accents are significant.
    EXPECT_TRUE(articleMatches(vlans, searchQuery("EÉN SWITCH")));
    EXPECT_FALSE(articleMatches(vlans, searchQuery("een switch verdelen")));
}

// The parts of an article are joined with one blank, so a query may run from the end of one
// part into the start of the next, and every kind of block takes part.
TEST(HelpSearch, MatchesAcrossPartBoundariesOfEveryBlockKind) {
    const Article article{"proef",
                          "Titel",
                          "Samenvatting.",
                          {heading("Kop"), paragraph("Alinea"), bullets({"punt een", "punt twee"}),
                           steps({"stap"}),
                           table({"Kolom A", "Kolom B"}, {{"cel 1", ""}, {"cel 2", "cel 3"}})}};
    // The key "proef" is not part of the searched text. The empty cell after "cel 1" still gets
    // its joining blank, which explains the two blanks before "cel 2".
    EXPECT_EQ(searchText(article), "titel samenvatting. kop alinea punt een punt twee stap kolom "
                                   "a kolom b cel 1  cel 2 cel 3");
    // These queries go to articleMatches without passing through searchQuery, so they are written
    // in lower case here.
    for (const char* query : {"samenvatting. kop", "alinea punt", "een punt twee stap",
                              "stap kolom a", "kolom b cel 1", "cel 1  cel 2"})
        EXPECT_TRUE(articleMatches(article, query)) << query;
    // Without the joining blank the title and the summary would run together and this query would
    // match.
    EXPECT_FALSE(articleMatches(article, "titelsamenvatting"));
}

TEST(HelpSearch, NoMatchLeavesAnEmptyTree) {
    HelpBrowser browser;
    browser.setSearchText("xyz");
    const auto tree = browser.tree();
    // An empty tree alone is not enough: the flag must also say that the search found nothing.
    EXPECT_TRUE(tree.categories.empty());
    EXPECT_TRUE(tree.noMatches);
}

} // namespace
} // namespace zyp::help
