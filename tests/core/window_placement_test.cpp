#include "inspector/window_placement.h"

#include <gtest/gtest.h>
#include <ostream>

namespace zyp::editor {

// GoogleTest finds this through the namespace of PixelRect, so it has to stay in zyp::editor.
void PrintTo(const PixelRect& rect, std::ostream* out) {
    *out << "(" << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << ")";
}

} // namespace zyp::editor

namespace zyp::inspector {
namespace {

using model::DeviceType;

struct FloatCase {
    const char* name;
    DeviceType type;
    PixelPoint floatPos;
    int contentHeight;
    PixelSize window;
    PixelRect expected;
    int top = 0; // the first row below the menu bar
};

class FloatingRect : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatingRect, FollowsTypeContentAndWindow) {
    const auto& c = GetParam();
    EXPECT_EQ(floatingRect(c.type, c.floatPos, c.contentHeight, c.window, c.top), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FloatingRect,
    ::testing::Values(
        FloatCase{"pc", DeviceType::Pc, {420, 90}, 500, {1280, 900}, {420, 90, 440, 500}},
        FloatCase{"server", DeviceType::Server, {420, 90}, 500, {1280, 900}, {420, 90, 680, 500}},
        FloatCase{"consumerRouter",
                  DeviceType::RouterConsumer,
                  {100, 90},
                  500,
                  {1280, 900},
                  {100, 90, 880, 500}},
        FloatCase{"switch", DeviceType::Switch, {420, 90}, 300, {1280, 900}, {420, 90, 440, 300}},
        // 92 % of 800 is 736; the right limit is 800 - 736 - 8 = 56.
        FloatCase{"widthCappedByWindow",
                  DeviceType::RouterConsumer,
                  {420, 90},
                  300,
                  {800, 600},
                  {56, 90, 736, 300}},
        // 85 % of 600 is 510; its footer stays inside at 600 - 510 - 8 = 82.
        FloatCase{"heightCappedByWindow",
                  DeviceType::Pc,
                  {100, 90},
                  900,
                  {800, 600},
                  {100, 82, 440, 510}},
        FloatCase{"leftEdgeKept8pxInside",
                  DeviceType::Pc,
                  {-300, 90},
                  300,
                  {1280, 900},
                  {8, 90, 440, 300}},
        // 1280 - 440 - 8 = 832.
        FloatCase{"rightEdgeKept8pxInside",
                  DeviceType::Pc,
                  {2000, 90},
                  300,
                  {1280, 900},
                  {832, 90, 440, 300}},
        FloatCase{"exactlyAtTheRightLimit",
                  DeviceType::Pc,
                  {832, 90},
                  300,
                  {1280, 900},
                  {832, 90, 440, 300}},
        // 92 % of 100 is 92: the range from 8 to 100 - 92 - 8 = 0 is empty.
        FloatCase{
            "tooNarrowForBothMargins", DeviceType::Pc, {50, 90}, 300, {100, 600}, {8, 90, 92, 300}},
        // Header and footer stay inside: above the top the header could not be grabbed again,
        // below the bottom "Opslaan" could not be reached.
        FloatCase{"topKeptBelowTheMenuBar",
                  DeviceType::Pc,
                  {420, -250},
                  300,
                  {1280, 900},
                  {420, 30, 440, 300},
                  30},
        // 900 - 300 - 8 = 592.
        FloatCase{"bottomKept8pxInside",
                  DeviceType::Pc,
                  {420, 2000},
                  300,
                  {1280, 900},
                  {420, 592, 440, 300}},
        FloatCase{"exactlyAtTheBottomLimit",
                  DeviceType::Pc,
                  {420, 592},
                  300,
                  {1280, 900},
                  {420, 592, 440, 300}},
        // Slot 2's start place at 1280 x 900 with a tall window: 900 - 765 - 8 = 127.
        FloatCase{"slot2StartPlaceLiftedToShowTheFooter",
                  DeviceType::Pc,
                  {420, 420},
                  1200,
                  {1280, 900},
                  {420, 127, 440, 765}},
        // A router at 800 x 600: 85 % is 510, 600 - 510 - 8 = 82.
        FloatCase{"routerAt800x600",
                  DeviceType::RouterEnterprise,
                  {300, 133},
                  900,
                  {800, 600},
                  {300, 82, 440, 510}},
        // 85 % of 360 is 306; 360 - 306 - 8 = 46 lies above the top of 60: the header wins.
        FloatCase{"tooShortForBothTheTopWins",
                  DeviceType::Pc,
                  {100, 200},
                  900,
                  {800, 360},
                  {100, 60, 440, 306},
                  60}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Covers x from 920 to 1280 and y from 70 to 900.
constexpr PixelRect kPanel{920, 70, 360, 830};

TEST(WindowDrag, NothingMovesUntilThePointerIsMoreThan4PxAway) {
    // The grab offset is the press minus the window corner: (500 - 420, 100 - 90) = (80, 10).
    const auto drag = pressWindowHeader({500, 100}, {420, 90});
    for (const PixelPoint near :
         {PixelPoint{504, 100}, PixelPoint{500, 96}, PixelPoint{502, 103}, PixelPoint{497, 98}}) {
        // Every point is tried from the untouched press state. The first two are exactly 4 px
        // away, the others about 3.6, and the threshold has to be exceeded, not just reached.
        const auto step = moveWindowDrag(drag, near, kPanel);
        EXPECT_FALSE(step.floatTo) << near.x << "," << near.y;
        EXPECT_FALSE(step.drag.moving);
        EXPECT_FALSE(docksOnRelease(step.drag, near, kPanel));
    }
    // 3 and 4 make 5 px: past the threshold, and the window follows with its grab offset.
    const auto step = moveWindowDrag(drag, {503, 104}, kPanel);
    // The position is optional and is dereferenced next.
    ASSERT_TRUE(step.floatTo);
    EXPECT_EQ(*step.floatTo, (PixelPoint{423, 94}));
    EXPECT_TRUE(step.drag.moving);
}

TEST(WindowDrag, OnceMovingEveryStepFollowsAlsoBackNearThePress) {
    auto drag = pressWindowHeader({500, 100}, {420, 90});
    // The returned state must be carried on, as it records that the threshold was passed. The next
    // point is 1 px from the press and would not start a drag by itself.
    drag = moveWindowDrag(drag, {560, 100}, kPanel).drag;
    const auto back = moveWindowDrag(drag, {501, 100}, kPanel);
    ASSERT_TRUE(back.floatTo);
    EXPECT_EQ(*back.floatTo, (PixelPoint{421, 90}));
}

TEST(WindowDrag, HoversAndDocksOnlyOverThePanel) {
    // A docked window: its corner lies in the panel when the drag starts.
    auto drag = pressWindowHeader({1000, 120}, {930, 110});
    // 10 px down starts the drag with the pointer still over the panel. The pointer decides, not
    // the window corner.
    auto step = moveWindowDrag(drag, {1000, 130}, kPanel);
    EXPECT_TRUE(step.drag.hoveringPanel);
    EXPECT_TRUE(docksOnRelease(step.drag, {1000, 130}, kPanel));

    step = moveWindowDrag(step.drag, {600, 300}, kPanel);
    EXPECT_FALSE(step.drag.hoveringPanel);
    // The grab offset is (70, 10), so (600, 300) puts the corner at (530, 290).
    EXPECT_EQ(*step.floatTo, (PixelPoint{530, 290}));
    EXPECT_FALSE(docksOnRelease(step.drag, {600, 300}, kPanel));
    // The panel's left edge belongs to it, the window's right edge does not.
    EXPECT_TRUE(docksOnRelease(step.drag, {920, 300}, kPanel));
    // The release is judged by the pointer position passed in: the state still says the panel is
    // not hovered, yet 920 docks and 919 does not.
    EXPECT_FALSE(docksOnRelease(step.drag, {919, 300}, kPanel));
    EXPECT_FALSE(docksOnRelease(step.drag, {1280, 300}, kPanel));
}

TEST(WindowDrag, WithoutAPressNothingHappens) {
    const auto step = moveWindowDrag({}, {600, 300}, kPanel);
    EXPECT_FALSE(step.floatTo);
    // The pointer is over the panel, but a state without a press does not dock.
    EXPECT_FALSE(docksOnRelease({}, {1000, 300}, kPanel));
}

} // namespace
} // namespace zyp::inspector
