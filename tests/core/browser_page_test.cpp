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

} // namespace
} // namespace zyp::inspector
