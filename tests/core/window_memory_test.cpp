// The main window's remembered place: the settings text both ways, and the fit to the screen it
// returns to, never off it and never larger than it.

#include "editor/window_memory.h"

#include <gtest/gtest.h>

namespace zyp::editor {
namespace {

TEST(WindowMemory, TextRoundTripsAndRefusesWhatIsNotAPlace) {
    const WindowMemory memory{{-1200, 40, 1024, 700}, true};
    EXPECT_EQ(windowMemoryText(memory), "-1200 40 1024 700 1");
    EXPECT_EQ(parseWindowMemory(windowMemoryText(memory)), memory);
    EXPECT_EQ(parseWindowMemory("10 20 800 600 0"), (WindowMemory{{10, 20, 800, 600}, false}));
    for (const char* bad :
         {"", "10 20 800 600", "10 20 800 600 0 1", "10 20 0 600 0", "10 20 800 -5 0",
          "10 20 800 600 2", "10 20 800x600 0", "a 20 800 600 0", "10 20 800 600 0x"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseWindowMemory(bad));
    }
}

TEST(WindowMemory, FitsTheWindowOnTheScreen) {
    // A 1366 x 768 laptop whose panel takes the top 32 px, and a second screen left of it.
    const PixelRect laptop{0, 32, 1366, 736};
    const PixelRect left{-1920, 0, 1920, 1080};
    const struct {
        const char* name;
        std::optional<PixelRect> remembered;
        PixelRect screen;
        PixelRect expected;
    } cases[] = {
        {"firstStartCentred", std::nullopt, laptop, {283, 100, 800, 600}},
        {"firstStartOnASmallerScreen", std::nullopt, {0, 0, 720, 560}, {0, 0, 720, 560}},
        {"keptWhereItWas", PixelRect{100, 80, 1024, 640}, laptop, {100, 80, 1024, 640}},
        {"onTheOtherScreen", PixelRect{-1800, 50, 1600, 900}, left, {-1800, 50, 1600, 900}},
        {"offTheRightPulledBack", PixelRect{1200, 100, 800, 600}, laptop, {566, 100, 800, 600}},
        {"aboveThePanelPulledDown", PixelRect{100, -300, 800, 600}, laptop, {100, 32, 800, 600}},
        {"largerThanTheScreenShrunk", PixelRect{-50, -50, 1920, 1080}, laptop, {0, 32, 1366, 736}},
        // The window's least size wins over a tiny screen: its top left corner stays on it.
        {"tinyScreen", PixelRect{100, 100, 800, 600}, {0, 0, 400, 300}, {0, 0, 480, 360}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fitToScreen(c.remembered, c.screen, 800, 600, 480, 360), c.expected);
    }
}

} // namespace
} // namespace zyp::editor
