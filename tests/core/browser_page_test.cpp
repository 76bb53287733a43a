// The Webbrowser tab's own rules: what a request does to the tab's state, which shortcut buttons a
// network gives, and how much of a large page is rendered.

#include "inspector/browser_page.h"
#include "network_builder.h"

#include <gtest/gtest.h>

namespace zyp::inspector {
namespace {

using testing::NetworkBuilder;

TEST(BrowserState, ARequestShowsLoadingAndTheTrimmedText) {
    BrowserState state;
    state.view = PageView::Source;
    EXPECT_EQ(startNavigation(state, "  \t "), std::nullopt);
    EXPECT_EQ(state.phase, BrowserPhase::Idle);
    EXPECT_EQ(state.view, PageView::Source);

    EXPECT_EQ(startNavigation(state, "  Web.Test \n"), "Web.Test");
    EXPECT_EQ(state.address, "Web.Test");
    EXPECT_EQ(state.phase, BrowserPhase::Loading);
    EXPECT_EQ(state.view, PageView::Page);

    sim::PageState page;
    page.status = sim::PageStatus::Ok;
    page.title = "PC-2";
    answerNavigation(state, page);
    EXPECT_EQ(state.phase, BrowserPhase::Answered);
    EXPECT_EQ(state.page.title, "PC-2");

    // A blank request leaves the answered page as it is.
    EXPECT_EQ(startNavigation(state, ""), std::nullopt);
    EXPECT_EQ(state.phase, BrowserPhase::Answered);
}

TEST(BrowserShortcuts, OnePerDeviceWebInterfaceThenTheInternet) {
    NetworkBuilder b;
    const auto router = b.add("router", "Thuis");
    b.add("router", "Tweede"); // only the first consumer router has a button
    const auto sw = b.add("switch", "Kern");
    b.managed(sw, {1, 1});
    b.device(sw).managementIp = "10.0.0.2";
    b.add("switch", "Dom"); // unmanaged: none
    const auto er = b.add("enterprise-router", "ER");
    b.setInterface(er, 0, "10.1.0.1", "255.255.255.0", true); // shut down
    b.setInterface(er, 1, "geen adres", "255.255.255.0");
    b.setInterface(er, 2, "10.3.0.1", "255.255.255.0");
    const auto bare = b.add("enterprise-router", "Leeg");
    for (int port = 0; port < 3; ++port)
        b.setInterface(bare, port, "", "");
    const auto server = b.addStatic("server-generic", "Srv", "10.0.0.9");
    auto& roles = b.device(server).config.serverRoles;
    roles.emplace();
    roles->oobManagement = model::OobManagement{true, "10.9.9.9", "255.255.255.0", "", {}};
    b.device(router).config.ipMode = "static";
    b.device(router).config.ipAddress = "192.168.1.1";

    using S = BrowserShortcut;
    EXPECT_EQ(browserShortcuts(b.network), (std::vector<S>{{"Router", "192.168.1.1"},
                                                           {"Kern WebGUI", "10.0.0.2"},
                                                           {"ER WebGUI", "10.3.0.1"},
                                                           {"Leeg WebGUI", std::nullopt},
                                                           {"Srv OOB", "10.9.9.9"},
                                                           {"Internet (ISP)", "internet"}}));

    // A router that gets its address by DHCP leads to the internet.
    b.device(router).config.ipMode = "dhcp";
    EXPECT_EQ(browserShortcuts(b.network).front(), (S{"Router", "internet"}));
    EXPECT_EQ(browserShortcuts(model::Network{}), (std::vector<S>{{"Internet (ISP)", "internet"}}));
}

TEST(RenderedHtml, ALargePageIsCutAtACharacterBoundary) {
    EXPECT_FALSE(renderedHtml("<p>kort</p>", 11).cut);
    EXPECT_EQ(renderedHtml("<p>kort</p>", 11).html, "<p>kort</p>");
    // "é" is two bytes; a cut after its first byte moves back before it.
    const auto cut = renderedHtml("abcé", 4);
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.html, "abc");
    EXPECT_EQ(renderedHtml("abcdé", 4).html, "abcd");
}

std::string repeated(std::string_view part, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += part;
    return text;
}

std::string nestedTables(std::size_t levels) {
    return repeated("<table><tr><td>x", levels) + repeated("</td></tr></table>", levels);
}

// Pages that would keep the page view busy are told apart from school pages in one pass; each
// limit is tried just below and just above.
TEST(PageTooComplex, TellsPagesThatWouldHoldUpTheWindow) {
    const struct {
        const char* name;
        std::string html;
        bool tooComplex;
    } cases[] = {
        {"a school page", "<h1>Welkom</h1><p>Lokaal <b>12</b></p><ul><li>een<li>twee</ul>", false},
        {"three tables in each other", nestedTables(3), false},
        {"four tables in each other", nestedTables(4), true},
        {"twenty tables in each other", nestedTables(20), true},
        {"tables in capitals", repeated("<TABLE><TR><TD>", 5), true},
        {"tables one after the other", repeated("<table><tr><td>x</td></tr></table>", 100), false},
        {"150 cells", "<table>" + repeated("<tr><td>a</td><td>b</td></tr>", 75) + "</table>",
         false},
        {"151 cells",
         "<table>" + repeated("<tr><td>a</td><td>b</td></tr>", 75) + "<tr><td>c</td></tr></table>",
         true},
        {"100 levels", repeated("<div>", 100) + "x" + repeated("</div>", 100), false},
        {"101 levels", repeated("<div>", 101) + "x" + repeated("</div>", 101), true},
        {"open inline elements add levels", repeated("<font size=7>", 101), true},
        {"open list items add none", "<ul>" + repeated("<li>punt", 500) + "</ul>", false},
        {"4000 elements", repeated("<br>", 4000), false},
        {"4001 elements", repeated("<br>", 4001), true},
        {"a word of 300 bytes", "<p>" + std::string(300, 'x') + "</p>", false},
        {"a word of 301 bytes", "<p>" + std::string(301, 'x') + "</p>", true},
        {"a paragraph of 16000 bytes",
         "<p>" + repeated("woord ", 2666) + "<b>abcd</b></p><p>" + repeated("woord ", 2666), false},
        {"a paragraph of 16001 bytes", "<p>" + repeated("woord ", 2666) + "<b>abcde</b></p>", true},
        {"4000 bytes in tables",
         repeated("<table><tr><td>" + repeated("veld ", 80) + "</table>", 10), false},
        {"4001 bytes in tables",
         repeated("<table><tr><td>" + repeated("veld ", 80) + "</table>", 10) + "<table><tr><td>!",
         true},
        {"tags inside a comment count not", "<!--" + nestedTables(20) + "-->", false},
        {"an unclosed comment", "<!--" + nestedTables(20), false},
        {"a lone angle bracket is text", "1 < 2 en " + nestedTables(2), false},
        {"a tag without end", "<table", false},
        {"stray closing tags hide no level", repeated("<table><tr><td></div></span>", 5), true},
        {"a slash does not close a table", repeated("<table border=1/>", 5), true},
        {"a closed table closes what it holds", repeated("<table><tr><td><div>x</table>", 100),
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageTooComplex(c.html), c.tooComplex) << c.name;
    EXPECT_TRUE(renderedHtml(nestedTables(20)).tooComplex);
    EXPECT_FALSE(renderedHtml("<p>kort</p>").tooComplex);
}

// Only lines longer than the width are broken, after each width bytes and never inside a
// character; line ends of the page stay where they were.
TEST(SourceLines, BreaksOnlyLongLines) {
    EXPECT_EQ(sourceLines("<p>kort</p>\n<p>ook</p>", 12), "<p>kort</p>\n<p>ook</p>");
    EXPECT_EQ(sourceLines("abcdefgh\nabc", 3), "abc\ndef\ngh\nabc");
    EXPECT_EQ(sourceLines("abcdef", 3), "abc\ndef");
    EXPECT_EQ(sourceLines("ab\xc3\xa9"
                          "cd",
                          3),
              "ab\xc3\xa9\ncd");
    EXPECT_EQ(sourceLines(""), "");
}

} // namespace
} // namespace zyp::inspector
